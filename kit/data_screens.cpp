/*
 * Draws the shared parts of the data-entry screens on a character screen and runs the short
 * dialogues on top of them. Rectangles are left, top, right, bottom, counted from 1. Drawing a
 * frame wipes the whole screen, so labels and guide texts come after it. What appears for a while
 * gives back the area it covered: the key line and the messages through a saved rectangle, the
 * help and the printing notice by closing their window.
 */
#include "kit/data_screens.h"

#include <algorithm>
#include <string>

#include "kit/focus.h"
#include "kit/picker_window.h"
#include "kit/sounds.h"

namespace kit {

using platform::attr;
using platform::BoxStyle;
using platform::Rect;

namespace {

// The order matters: the border goes over the cleared screen, and the credits then overwrite part
// of its bottom row. Callers write their row 1 texts over the top border in the same way.
void drawDataFrame(platform::Screen& s, const ColourScheme& c, std::string_view credits) {
  s.clearAll(attr(15, 0));
  s.clear(Rect{2, 2, 79, 24}, c.onScreen(15));
  s.box(Rect{1, 1, 80, 25}, BoxStyle::Single, c.onScreen(c.border));
  // The width of 78 leaves the two corners of the border standing.
  s.writeCentred(25, cut(credits, 78), c.onScreen(c.frame));
}

}  // namespace

void writeRows(platform::Screen& s, int col, std::initializer_list<RowText> rows, std::uint8_t attribute) {
  for (const RowText& r : rows) s.write(col, r.row, r.text, attribute);
}

void drawStartupFrame(platform::Screen& s, const ColourScheme& c, std::string_view credits,
                      std::string_view versionTag) {
  drawDataFrame(s, c, credits);
  s.write(5, 1, versionTag, c.onScreen(c.frame));
  s.writeCentred(1, " Startup Data ", c.onScreen(c.title));
  s.write(64, 1, " ESC to Exit ", c.onScreen(c.frame));
  writeRows(s, 5,
            {{3, "Sex "}, {4, "Age "}, {5, "Name "}, {6, "Race    "}, {7, "Date    "}, {8, "Examiner"},
             {9, "Notes   "}, {10, "Notes   "}},
            c.onScreen(c.label));
}

void writeStartupGuide(platform::Screen& s, const ColourScheme& c, std::string_view instrument) {
  // RowText only views its text, so the joined line needs an owner that lives until the rows are
  // written.
  const std::string manual = std::string(instrument) + " manual for actual scoring and interpretational guidelines. ";
  writeRows(s, 9,
            {
                {16, "entries for sex, age and name are required.  When finished with "},
                {17, "this screen,  press ESC to continue to the Main data entry screen."},
                {18, "(You may return to Startup Data entry by pressing the ESC key.)"},
                {20, "You may press F1 for Help from the Main data entry screen, for an"},
                {21, "an overview of your function key options.  Please consult your "},
                {22, manual},
            },
            c.onScreen(c.label));
}

void drawEntryFrame(platform::Screen& s, const ColourScheme& c, std::string_view credits) {
  drawDataFrame(s, c, credits);
  s.write(3, 1, " F1-Help ", c.onScreen(c.frame));
  s.write(69, 1, " F10-Quit ", c.onScreen(c.frame));
}

void KeyLine::show(platform::Screen& s, std::string_view text, std::uint8_t attribute) {
  const Rect line{2, 1, 79, 1};
  // Saved before the line is cleared. A second show without a hide between would save the key line
  // itself as the covered area, so the two must alternate.
  under = s.save(line);
  s.clear(line, attribute);
  s.write(2, 1, text, attribute);
  shown = true;
}

void KeyLine::hide(platform::Screen& s) {
  // Without this test a hide with no show before it would put back a rectangle that was not saved
  // or is out of date.
  if (!shown) return;
  s.restore(under);
  shown = false;
}

void showEntryHelp(platform::Console& console, int titleColumn, std::uint8_t attribute,
                   std::initializer_list<RowText> own) {
  constexpr int kTextColumn = 11;
  platform::Screen& s = console.screen();
  s.openWindow(Rect{7, 2, 74, 24}, BoxStyle::Single, attribute);
  s.write(titleColumn, 2, " HELP ", attribute);
  writeRows(s, kTextColumn,
            {
                {4, "/  -  To Toggle Function Key Help Line at top of screen."},
                {5, "F2 -  PRINT report on printer. "},
                {6, "F3 -  SAVE Current Data to Disk.     "},
                {7, "F4 -  LOAD previously saved data from disk."},
                {8, "F5 -  REMOVE previously Saved Data from disk."},
                {10, "F9 -  CLEAR current data from memory."},
                {11, "F10-  QUIT to DOS. "},
                {12, "ESC-  Return to Startup Data screen."},
                {17, "To move between fields use the arrows keys, press Enter, or"},
                {18, "when you make an entry, you will jump to the next field."},
                {20, "Context sensitive help for each field is shown at the"},
                {21, "bottom as you move between fields"},
                {23, "Note: Print any screen directly by pressing the PrtScrn key."},
            },
            attribute);
  // The program's own rows come last and would overwrite a shared row of the same number. Inside
  // the window, rows 3, 9, 13 to 16, 19 and 22 are free.
  writeRows(s, kTextColumn, own, attribute);
  // The key only ends the help; its value is dropped, and the cursor waits on the first help line.
  readKeyAt(console, kTextColumn, 4);
  s.closeWindow();
  // Keys typed ahead while the window stood must not act on the entry screen behind it.
  console.flushKeys();
}

int showMessageAt(platform::Console& console, int col, int row, std::string_view text, std::uint8_t attribute) {
  platform::Screen& s = console.screen();
  // At least one column, so that an empty text still gives a proper rectangle to save.
  const int len = std::max(1, static_cast<int>(text.size()));
  // The right edge stops at the last column: 20 characters from column 70 would end at 89 and are
  // cut to kColumns.
  const platform::SavedRect under = s.save(Rect{col, row, std::min(platform::kColumns, col + len - 1), row});
  s.write(col, row, text, attribute);
  const int key = readKeyAt(console, col, row);
  // The area is put back before the key is returned, so the caller may draw at once.
  s.restore(under);
  console.flushKeys();
  return key;
}

common::Result<void> printUnderNotice(platform::Console& console, std::uint8_t attribute,
                                      const std::function<common::Result<void>()>& send) {
  platform::Screen& s = console.screen();
  s.openWindow(Rect{9, 10, 75, 14}, BoxStyle::Double, attribute);
  s.write(27, 12, "  Printing.... one moment please.", attribute);
  // Nothing here waits for a key, so the notice has to be brought to the terminal before `send`
  // takes over.
  console.refresh();
  // The result is held back until the window is closed, so a failed print also leaves the screen
  // as it was.
  common::Result<void> sent = send();
  s.closeWindow();
  return sent;
}

std::optional<std::string> pickSubjectFile(platform::Console& console, const Services& io, std::string_view mask,
                                           const char* prompt) {
  const PickerWindow window{Rect{5, 3, 75, 21},
                            attr(15, 1),
                            attr(0, 0),
                            15,
                            attr(14, 1),
                            {{17, prompt}, {19, "  Note:  Press SPACEBAR to widen display area."}}};
  const textkit::PickResult picked =
      pickInWindow(console, window, io.pick, io.inDirectory(mask), [&console](const textkit::PickResult& r) {
        if (!chosen(r)) sound::errorBeep(console);
      });
  if (!chosen(picked)) return std::nullopt;
  return pathFromCurrent(picked.path);
}

}  // namespace kit
