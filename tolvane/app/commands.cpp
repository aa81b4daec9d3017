/*
 * Carries out the function-key actions that print, save, load, remove and clear the test data, and
 * supplies the hooks that keep a recovery copy of it. Printing and saving can fill in blanks in
 * the subject record, so both copy it beforehand and put it back on failure. Recovery is marked
 * settled after a successful save or load and after a clear; printing and removing leave it as it
 * was.
 */
#include "tolvane/app/commands.h"

#include "kit/data_screens.h"
#include "textkit/form.h"
#include "tolvane/app/screens.h"
#include "tolvane/core/datafiles.h"
#include "tolvane/core/document.h"
#include "tolvane/core/report.h"

namespace tolvane {
namespace {

using kit::showMessageAt;

// The program's own subject files through the kit's picker.
std::optional<std::string> pickSubjectFile(platform::Console& console, const ProgramState& state,
                                           const char* prompt) {
  return kit::pickSubjectFile(console, state.io, kSubjectMask, prompt);
}

}  // namespace

void printCommand(platform::Console& console, ProgramState& state) {
  // Scoring writes "M" into an empty sex; a report that never reached the
  // printer leaves the record as the examiner typed it.
  const SubjectRecord before = state.data.subject;
  const std::optional<std::string> failed = kit::printUnderNotice(console, state.colours.window.attr(), [&] {
    return state.io.printReport(reportDocument(state.data, state.texts));
  });
  // A value here is the error text. After a successful print the record is not put back, so an "M"
  // filled in by scoring stays in memory.
  if (failed) {
    state.data.subject = before;
    showFailure(console, *failed);
  }
}

void saveCommand(platform::Console& console, ProgramState& state) {
  // "NONAME" and "M" go into the record only with a save that happened.
  const SubjectRecord before = state.data.subject;
  if (const common::Result<void> saved = saveData(state.data, state.io.directory); !saved.ok()) {
    state.data.subject = before;
    showFailure(console, saved.error());
    return;
  }
  // Reached only when the write succeeded, because the failure branch has already returned; a
  // failed save therefore leaves recovery unsettled.
  state.recovery.settled();
  beep(console);
  showMessageAt(console, 26, 13, "Data Saved:  Press a Key", state.colours.window.attr());
}

void loadCommand(platform::Console& console, ProgramState& state) {
  const auto chosen = pickSubjectFile(console, state, "  Position Cursor and Select:  FILE TO LOAD  ");
  // No choice from the picker ends the command without a message or any change.
  if (!chosen) return;
  if (const common::Result<void> loaded = loadData(*chosen, state.data, state.io.directory); !loaded.ok())
    showFailure(console, loaded.error());
  else
    state.recovery.settled();
}

void removeCommand(platform::Console& console, ProgramState& state) {
  const auto chosen = pickSubjectFile(console, state, "  Position Cursor and Select:  FILE TO REMOVE  ");
  if (!chosen) return;
  // The data in memory stays even if it belongs to the subject just deleted, so recovery is not
  // settled here.
  if (const common::Result<void> removed = removeData(*chosen); !removed.ok()) showFailure(console, removed.error());
}

void clearCommand(ProgramState& state) {
  clearAll(state.data);
  state.recovery.settled();
}

// The hooks hold a reference to state, so state must outlive them.
kit::RecoveryHooks recoveryHooks(ProgramState& state) {
  kit::RecoveryHooks hooks;
  // The order of the parts is a contract with restore: subject first, stories second.
  hooks.snapshot = kit::formSnapshot(state.engine, [&state] {
    return kit::recovery::Parts{encodeSubject(state.data.subject), encodeStories(state.data.stories)};
  });
  hooks.restore = [&state](const kit::recovery::Parts& parts) -> std::optional<std::string> {
    if (parts.size() != 2) return "not a subject and story file";
    // Both parts are decoded into a local first. If the stories turn out bad after the subject
    // decoded well, the data in memory is still untouched.
    TestData data;
    if (const auto bad = decodeSubject(parts[0], data.subject); !bad.ok()) return "subject: " + bad.error();
    if (const auto bad = decodeStories(parts[1], data.stories); !bad.ok()) return bad.error();
    state.data = std::move(data);
    return std::nullopt;
  };
  hooks.subject = [&state] { return state.data.subject.name; };
  hooks.style = kMessageStyle;
  hooks.show = [](platform::Console& console, std::string_view line) { showRuleMessage(console, line); };
  return hooks;
}

}  // namespace tolvane
