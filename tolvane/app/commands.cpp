#include "tolvane/app/commands.h"

#include "textkit/picker.h"
#include "tolvane/app/screens.h"
#include "tolvane/core/datafiles.h"
#include "tolvane/core/report.h"

namespace tolvane {
namespace {

using platform::attr;
using platform::BoxStyle;
using platform::Rect;

// The window Load and Remove stand the file picker on.
void openPickerWindow(platform::Console& console, const char* prompt) {
  platform::Screen& s = console.screen();
  s.openWindow(Rect{5, 3, 75, 21}, BoxStyle::Single, attr(15, 1), true, attr(0, 0));
  s.write(15, 17, prompt, attr(14, 1));
  s.write(15, 19, "  Note:  Press SPACEBAR to widen display area.", attr(14, 1));
}

// The chosen subject file, or nothing (after the beep) when the picker
// ended without one.
std::optional<std::string> pickSubjectFile(platform::Console& console, const ProgramState& state,
                                           const char* prompt) {
  openPickerWindow(console, prompt);
  const textkit::PickResult picked =
      textkit::PickFile(console, inDirectory(state, kSubjectMask), state.colourDisplay);
  const bool chosen = picked.status == textkit::PickChosen && !picked.path.empty();
  if (!chosen) beep(console);
  console.screen().closeWindow();
  if (!chosen) return std::nullopt;
  return picked.path;
}

}  // namespace

void printCommand(platform::Console& console, ProgramState& state) {
  platform::Screen& s = console.screen();
  s.openWindow(Rect{9, 10, 75, 14}, BoxStyle::Double, state.colours.window.attr());
  s.write(27, 12, "  Printing.... one moment please.", state.colours.window.attr());
  console.refresh();
  // Scoring writes "M" into an empty sex; a report that never reached the
  // printer leaves the record as the examiner typed it.
  const SubjectRecord before = state.data.subject;
  const std::string bytes = printerBytes(reportLines(state.data, state.texts));
  const std::optional<std::string> failed = state.printer.print(bytes);
  s.closeWindow();
  if (failed) {
    state.data.subject = before;
    showFailure(console, *failed);
  }
}

void saveCommand(platform::Console& console, ProgramState& state) {
  // "NONAME" and "M" go into the record only with a save that happened.
  const SubjectRecord before = state.data.subject;
  if (auto failed = saveData(state.data, state.directory)) {
    state.data.subject = before;
    showFailure(console, *failed);
    return;
  }
  beep(console);
  showMessageAt(console, 26, 13, "Data Saved:  Press a Key", state.colours.window.attr());
}

void loadCommand(platform::Console& console, ProgramState& state) {
  const auto chosen = pickSubjectFile(console, state, "  Position Cursor and Select:  FILE TO LOAD  ");
  if (!chosen) return;
  if (auto failed = loadData(*chosen, state.data, state.directory)) showFailure(console, *failed);
}

void removeCommand(platform::Console& console, ProgramState& state) {
  const auto chosen = pickSubjectFile(console, state, "  Position Cursor and Select:  FILE TO REMOVE  ");
  if (!chosen) return;
  if (auto failed = removeData(*chosen)) showFailure(console, *failed);
}

void clearCommand(ProgramState& state) { clearAll(state.data); }

}  // namespace tolvane
