/*
 * Carries out print, save, load, remove and clear on the record in memory and the files on disk.
 * Print and save can change the subject while they work, so both keep a copy and put it back on
 * failure. Save, load and clear settle the recovery state once they have succeeded, while print
 * and remove leave it alone. The recovery hooks turn the same record into two encoded parts and
 * back.
 */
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
  // Only a failure puts the subject back; after a successful print the sex and age that scoring
  // filled in stay in the record.
  if (failed) {
    state.data.subject = before;
    showFailure(console, state, *failed);
  }
}

void saveCommand(platform::Console& console, ProgramState& state) {
  // "NONAME" and "M" go into the record only with a save that happened.
  const SubjectRecord before = state.data.subject;
  if (const common::Result<void> saved = saveData(state.data, state.io.directory); !saved.ok()) {
    state.data.subject = before;
    showFailure(console, state, saved.error());
    return;
  }
  state.recovery.settled();
  kit::sound::twoTone(console);
  showMessageAt(console, 22, 13, "***  Data Saved:  Press a Key  ***", state.colours.window.attr());
}

void loadCommand(platform::Console& console, ProgramState& state) {
  const auto chosen = pickSubjectFile(console, state, "  Position Cursor and Select:  FILE TO LOAD  ");
  if (!chosen) return;
  if (const common::Result<void> loaded = loadData(*chosen, state.data, state.io.directory); !loaded.ok())
    showFailure(console, state, loaded.error());
  else
    state.recovery.settled();
}

void removeCommand(platform::Console& console, ProgramState& state) {
  const auto chosen = pickSubjectFile(console, state, "  Position Cursor and Select:  FILE TO REMOVE  ");
  if (!chosen) return;
  // Recovery is not settled here, because deleting files says nothing about whether the data in
  // memory have been saved.
  if (const common::Result<void> removed = removeData(*chosen); !removed.ok()) showFailure(console, state, removed.error());
}

void clearCommand(ProgramState& state) {
  clearAll(state.data);
  state.recovery.settled();
}

// The hooks hold `state` by reference, so it must outlive them.
kit::RecoveryHooks recoveryHooks(ProgramState& state) {
  kit::RecoveryHooks hooks;
  hooks.snapshot = kit::formSnapshot(state.engine, [&state] {
    // The order matters: restore below reads the subject from part 0 and the answers from part 1.
    return kit::recovery::Parts{encodeSubject(state.data.subject), encodeAnswers(state.data.drawingAnswers)};
  });
  hooks.restore = [&state](const kit::recovery::Parts& parts) -> std::optional<std::string> {
    if (parts.size() != 2) return "not a subject and answer file";
    // Both parts are decoded into a local record first, so a bad second part cannot leave the
    // program with a new subject beside the old drawings.
    TestData data;
    if (const auto bad = decodeSubject(parts[0], data.subject); !bad.ok()) return "subject: " + bad.error();
    if (const auto bad = decodeAnswers(parts[1], data.drawingAnswers); !bad.ok()) return bad.error();
    state.data = std::move(data);
    return std::nullopt;
  };
  hooks.subject = [&state] { return state.data.subject.name; };
  hooks.style = kMessageStyle;
  hooks.show = [&state](platform::Console& console, std::string_view line) { showLine(console, state, line); };
  return hooks;
}

}  // namespace pellivar
