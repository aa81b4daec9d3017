#pragma once
// What makes the rating-scale shell into vorka: the program's constants, its
// two forms, the start-up fields it reads, and the item grid's parameters
// (keys, stored codes, tones, help). Plain data and pure functions, so the
// screens only draw what is decided here.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "common/result.h"
#include "kit/core/screen_layout.h"
#include "ratingshell/core/datafile.h"

namespace vorka {

inline constexpr const char* kProgramName = "vorka";
inline constexpr const char* kVersion = "2.0";
// The header's fixed start; the screens append the header credits text.
inline const std::string kHeaderPrefix = std::string("VORKA  Version  ") + kVersion;
inline constexpr const char* kExtension = ".VRK";
inline constexpr const char* kFileMask = "*.VRK";
inline constexpr int kItemCount = 56;
inline constexpr ratingshell::FileLayout kFileLayout{1, kItemCount};  // 71 lines

// The start-up fields, by the shell's names for them.
using ratingshell::Field;
using ratingshell::field;

enum class Form { Self, Others };

// Field 1 as the start-up screen stores it: "S" Self-Report, "O"
// Rating-by-Others; anything else names no form.
std::optional<Form> formOf(std::string_view field1);

// A response counts as unanswered when it is empty or the blank mark "0".
bool isUnanswered(std::string_view response);
// Item `item` (1-based) of `responses`; a set shorter than the item count
// reads as empty there.
std::string_view responseOf(const ratingshell::Responses& responses, int item);
// The missing-data note's check when the grid is left for scoring: is any of
// items 1 to 56 unanswered?
bool anyItemMissing(const ratingshell::Responses& responses);

// A response the grid could have stored: empty, "0", "Y" or "N".
bool isValidResponse(std::string_view response);
// The first of `responses` the grid could not have stored (1-based), else
// nothing: a file holding one was not written by this program.
std::optional<int> firstInvalidResponse(const ratingshell::Responses& responses);

// Whether the start-up screen's F2 would take these fields; why not as one
// line without the screen's "<< Error:" marker: a form other than O or S, no
// name, an age that is not digits, a sex other than M or F (age and sex may
// be empty). Only a file can hold the last two.
common::Result<void> checkStartup(const ratingshell::StartupFields& fields);

// --- The item grid -------------------------------------------------------

inline constexpr int kGridColumns = 4;         // cursor marks at x 14, 24, 34, 44
inline constexpr int kGridLastColumnX = 44;    // End goes to 44,16: item 56
inline constexpr int kGridLastRow = 16;

// The code a key stores in a cell: "0" for 0, "Y" for 1 or Y, "N" for 2 or
// N (either case); nothing for any other key, which the grid ignores.
std::optional<std::string> cellCode(int key);

// The cell tone's pitch for the value under the cursor: 70 Hz for "Y",
// 150 Hz for "N", 50 Hz for any other value, 0 (silence, the 30 ms still
// pass) for an empty cell.
int cellToneHz(std::string_view value);

using kit::Colour;
using kit::Frame;
using kit::PlacedText;

// The grid's help window (F1): filled frame of double horizontal and single
// vertical lines from 5,9 to 73,23 in white on red, these lines, then
// "Press a Key" at 33,25 in yellow on red.
inline constexpr Frame kGridHelpFrame{5, 9, 73, 23, kit::colour::kWhiteOnRed};
std::vector<PlacedText> gridHelpLines(Form form);

// "Press a Key" under the help windows and the result screen.
inline const PlacedText kPressAKey{33, 25, "Press a Key", kit::colour::kYellowOnRed};

// Where the main loop shows " Printing.... " while the report is printed.
inline const PlacedText kPrinting{30, 21, " Printing.... ", kit::colour::kBlinkingRedOnGrey};

// --- On-line administration ----------------------------------------------
// The answers are yes or no, so the legend and the help's coding lines are
// this program's own, built on Y or 1 for yes, N or 2 for no and 0 for a
// blank.

// Row 1 of each on-line screen, at 1,1 in yellow on red, 78 characters.
inline const std::string kOnlineLegend =
    "   Y or 1 = YES                N or 2 = NO                0 = NOT ANSWERED    ";

// The on-line help window's fixed lines at column 5 in white on red (rows 8,
// 14, 16, 18 to 21); rows 10 to 12 hold the form's answering instruction
// from the instrument texts.
struct HelpLine {
  int row;
  std::string text;
};
const std::vector<HelpLine>& onlineHelpLines();

}  // namespace vorka
