#pragma once
// The pieces of the data-entry screens that the programs on the form engine
// draw alike: the frame, rows of fixed text, the function-key line, the help
// window, one-line messages that wait for a key, the printing notice and the
// file picker for a subject file.
#include <cstdint>
#include <functional>
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>

#include "common/result.h"
#include "kit/colours.h"
#include "kit/services.h"
#include "platform/console.h"

namespace kit {

// A fixed text on a row, for the screens and windows that show several.
struct RowText {
  int row;
  std::string_view text;
};
// Writes each text at column `col` of its row.
void writeRows(platform::Screen& s, int col, std::initializer_list<RowText> rows, std::uint8_t attribute);

// At most `width` characters of `text`.
inline std::string cut(std::string_view text, std::size_t width) { return std::string(text.substr(0, width)); }

// The data screens' frame: the screen cleared, the border, and the credits
// centred on row 25 (cut to the 78 columns inside the border).
//
// The start-up screen of the subject's particulars without the program's
// welcome text: the frame, `versionTag` at (5,1), " Startup Data ",
// " ESC to Exit " and the labels of the eight fields.
void drawStartupFrame(platform::Screen& s, const ColourScheme& c, std::string_view credits,
                      std::string_view versionTag);

// Under the start-up screen's welcome: how to go on from it, rows 16 to 22
// at column 9 in the label colour, ending on the manual of `instrument`.
void writeStartupGuide(platform::Screen& s, const ColourScheme& c, std::string_view instrument);

// The entry screen's frame: " F1-Help " and " F10-Quit " on the top border.
void drawEntryFrame(platform::Screen& s, const ColourScheme& c, std::string_view credits);

// The function-key line over row 1 and what it covers while it stands.
struct KeyLine {
  bool shown = false;
  platform::SavedRect under;
  void show(platform::Screen& s, std::string_view text, std::uint8_t attribute);
  // Puts back what the line covered; nothing when it is not shown.
  void hide(platform::Screen& s);
};

// F1's window on the entry screen: the keys every program has there, with
// `own` (its further keys and what a save without a name does) among them,
// and " HELP " at `titleColumn` of the top row, until a key is pressed; the
// keys still waiting are then dropped.
void showEntryHelp(platform::Console& console, int titleColumn, std::uint8_t attribute,
                   std::initializer_list<RowText> own);

// Writes `text` at (col,row) over what was there, waits for a key, puts the
// area back and drops the keys still waiting. Returns the key.
int showMessageAt(platform::Console& console, int col, int row, std::string_view text, std::uint8_t attribute);

// F2: "Printing.... one moment please." in its window while `send` runs;
// the window is closed again before the result is returned.
common::Result<void> printUnderNotice(platform::Console& console, std::uint8_t attribute,
                                      const std::function<common::Result<void>()>& send);

// F4 and F5: a subject file matching `mask` chosen with the file picker, in
// the window with `prompt` above the note on widening; the path as messages
// show it. Nothing (after the error beep) when the picker ended without one.
std::optional<std::string> pickSubjectFile(platform::Console& console, const Services& io, std::string_view mask,
                                           const char* prompt);

}  // namespace kit
