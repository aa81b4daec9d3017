#include "pellivar/app/commands.h"

#include "kit/data_screens.h"
#include "kit/sounds.h"
#include "pellivar/app/screens.h"
#include "pellivar/core/datafiles.h"
#include "pellivar/core/document.h"
#include "pellivar/core/report.h"
#include "textkit/form.h"

namespace pellivar {
namespace {

using kit::showMessageAt;

// The program's own subject files through the kit's picker.
std::optional<std::string> pickSubjectFile(platform::Console& console, const ProgramState& state,
                                           const char* prompt) {
  return kit::pickSubjectFile(console, state.io, kSubjectMask, prompt);
}

}  // namespace

void printCommand(platform::Console& console, ProgramState& state) {
  // Scoring writes "M" into an empty sex and 7 into an empty age; a report
  // that never reached the printer leaves the record as the examiner typed it.
  const SubjectRecord before = state.data.subject;
  const std::optional<std::string> failed = kit::printUnderNotice(console, state.colours.window.attr(), [&] {
    return state.io.printReport(reportDocument(state.data, state.texts));
  });
  if (failed) {
    state.data.subject = before;
    showFailure(console, state, *failed);
  }
}

void saveCommand(platform::Console& console, ProgramState& state) {
  // "NONAME" and "M" go into the record only with a save that happened.
  const SubjectRecord before = state.data.subject;
  if (auto failed = saveData(state.data, state.io.directory)) {
    state.data.subject = before;
    showFailure(console, state, *failed);
    return;
  }
  state.recovery.settled();
  kit::sound::twoTone(console);
  showMessageAt(console, 22, 13, "***  Data Saved:  Press a Key  ***", state.colours.window.attr());
}

void loadCommand(platform::Console& console, ProgramState& state) {
  const auto chosen = pickSubjectFile(console, state, "  Position Cursor and Select:  FILE TO LOAD  ");
  if (!chosen) return;
  if (auto failed = loadData(*chosen, state.data, state.io.directory))
    showFailure(console, state, *failed);
  else
    state.recovery.settled();
}

void removeCommand(platform::Console& console, ProgramState& state) {
  const auto chosen = pickSubjectFile(console, state, "  Position Cursor and Select:  FILE TO REMOVE  ");
  if (!chosen) return;
  if (auto failed = removeData(*chosen)) showFailure(console, state, *failed);
}

void clearCommand(ProgramState& state) {
  clearAll(state.data);
  state.recovery.settled();
}

kit::RecoveryHooks recoveryHooks(ProgramState& state) {
  kit::RecoveryHooks hooks;
  hooks.snapshot = kit::formSnapshot(state.engine, [&state] {
    return kit::recovery::Parts{encodeSubject(state.data.subject), encodeAnswers(state.data.drawingAnswers)};
  });
  hooks.restore = [&state](const kit::recovery::Parts& parts) -> std::optional<std::string> {
    if (parts.size() != 2) return "not a subject and answer file";
    TestData data;
    if (auto bad = decodeSubject(parts[0], data.subject)) return "subject: " + *bad;
    if (auto bad = decodeAnswers(parts[1], data.drawingAnswers)) return *bad;
    state.data = std::move(data);
    return std::nullopt;
  };
  hooks.subject = [&state] { return state.data.subject.name; };
  hooks.style = kMessageStyle;
  hooks.show = [&state](platform::Console& console, std::string_view line) { showLine(console, state, line); };
  return hooks;
}

}  // namespace pellivar
