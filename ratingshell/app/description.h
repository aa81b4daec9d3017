#pragma once
// What makes the rating-scale shell into one program: its constants and
// texts, where its screens differ, its item grid, its on-line
// administration (when it has one) and its instrument module. Each program
// fills one of these in its own folder; the shell reads nothing else of it.
#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "common/result.h"
#include "kit/core/report_document.h"
#include "kit/core/screen_layout.h"
#include "kit/picker_window.h"
#include "kit/title.h"
#include "platform/console.h"
#include "ratingshell/core/datafile.h"

namespace ratingshell {

inline constexpr Field kLastShownField = Field::SoundOff;  // then Field::Online, when offered
inline constexpr int kFirstFieldRow = 6;                   // field k on row k + 5

constexpr int rowOf(Field f) { return kFirstFieldRow + static_cast<int>(indexOf(f)); }
constexpr Field fieldOnRow(int row) { return fieldAt(static_cast<std::size_t>(row - kFirstFieldRow)); }

// One value for each field of the start-up screen, looked up by the field.
template <class T>
struct PerField {
  std::array<T, indexOf(Field::Online) + 1> values{};
  T& operator[](Field f) { return values[indexOf(f)]; }
  const T& operator[](Field f) const { return values[indexOf(f)]; }
};

// The start-up screen's help window (F1), one line for each thing it
// explains, drawn in this order.
struct StartupHelp {
  kit::PlacedText heading;
  kit::PlacedText name;
  kit::PlacedText printer;
  kit::PlacedText sound;
  kit::PlacedText sex;
  kit::PlacedText continueKey;  // F2 ... F10
  kit::PlacedText saveKey;
  kit::PlacedText loadKey;
  kit::PlacedText clearKey;
  kit::PlacedText removeKey;
  kit::PlacedText quitKey;
  kit::PlacedText form;    // field 1, in the program's own words
  kit::PlacedText online;  // shown only while on-line administration is available
  kit::PlacedText pressAKey;
};

// What the start-up screen's F2 check found: the message and where it goes.
struct FieldProblem {
  int column = 34;
  int row = 6;
  std::string message;
};

// The rules of the F2 check beyond "field 3 not empty". Field 1 must hold
// one of `field1Values` (what the screen stores); field 2, when not empty,
// must be all digits and, with a range, within it; field 4, when not empty,
// M or F. The required flags add the "empty" checks of fields 2 and 4.
struct StartupRules {
  std::string field1Values;        // "12", "ST", "OS"; the keys it takes, either case
  std::string field1Message;       // "<< Error:  a  1 or 2 is needed to continue.   "
  bool ageRequired = false;
  std::string ageMissingMessage;   // shown at 34,7 when required and empty
  int ageMin = 0, ageMax = 0;      // a range when ageMax > 0
  std::string ageMessage;          // not digits, or out of the range
  bool sexRequired = false;
  std::string sexMessage;          // at 34,9: empty when required, or not M/F
};

// One cell's key: the code it stores, or nothing when the grid ignores it.
using CellCode = std::function<std::optional<std::string>(int key)>;

struct GridParameters {
  int columns = 4;        // cursor marks at x = 14, 24, ... (4 or 5 columns)
  int printedItems = 60;  // the numbers printed in the grid text
  bool dotAfterNumber = false;  // a "." six columns right of each number
  std::string emptySign = " ";  // an empty cell
  std::string eraseSign = "  "; // what Del and Space write
  bool zeroIsBlank = false;     // "0" counts as missing in the missing-data note
  CellCode cellCode;
  std::function<int(std::string_view value)> toneHz;  // 0: no tone
  // The fixed drawing beyond frames and numbers: help panel, key line.
  std::function<void(platform::Screen&)> drawExtras;
  // F1's help window lines for the current fields; none: F1 does nothing.
  std::function<std::vector<kit::PlacedText>(const StartupFields&)> helpLines;
};

// On-line administration, for the programs that have it.
struct OnlineParameters {
  std::string legend;  // row 1 of each screen, yellow on red
  // Item `item`'s line for the current form, padded to its width.
  std::function<std::string(const StartupFields&, int item)> itemLine;
  // The help window's lines at column 5 (rows 8 to 21), the form's
  // instruction included.
  std::function<std::vector<kit::PlacedText>(const StartupFields&)> helpLines;
};

// Item entry over several response sets, one grid after the other (two
// raters, say): how many sets the start-up fields ask for, and the title
// centred on row 4 over each set's grid (1-based).
struct EntrySets {
  std::function<int(const StartupFields&)> count;
  std::function<std::string(int set)> title;
};

// What the shell hands the instrument module to score.
struct ScoringInput {
  const StartupFields& fields;
  const std::vector<Responses>& sets;     // as stored, in file order
  const std::vector<bool>& itemsMissing;  // one flag per set, as the note set it
};

// One scored test: whether it may be printed, its result screens and its
// report as a document.
struct ScoredTest {
  bool unscoreable = false;
  std::function<void(platform::Console&)> showResults;  // each screen waits for a key
  std::function<kit::ReportDocument()> reportDocument;  // the printed lines and the profile
};

struct InstrumentDescription {
  // --- constants
  std::string header;     // row 2 of the framed screens, credits included
  std::string extension;  // ".VRK"
  std::string mask;       // "*.VRK"
  FileLayout layout;      // response sets and lines per set
  // Items of the current form (quillam's differ by form).
  std::function<int(const StartupFields&)> itemCount;

  // --- how the framed screens look
  int innerFrameRight = 72;          // 75 in brunnel
  kit::Colour headerColour;  // row 2 texts
  std::string screenCredits;         // centred on row 25 when not empty
  kit::Colour contextColour; // the context line at 10,19
  kit::Colour noteColour;       // missing-data note and file messages
  int messageRow = 25;               // save, load and remove messages
  bool keyLineCentred = false;       // start-up key line centred, else from column 8

  // --- the start-up screen
  PerField<std::string> labels;        // at column 11 of the field's row
  PerField<std::string> contextLines;  // at 10,19 while the field is current
  StartupRules rules;
  platform::Rect helpFrame;
  StartupHelp help;
  // Load and remove: the window the picker stands on, and whether the
  // outcome is told ("Data Loaded", "No file Chosen").
  kit::PickerWindow loadWindow;
  kit::PickerWindow removeWindow;
  bool tellsPickOutcome = true;

  // --- the title
  kit::TitleSequence title;
  // Why the instrument-text file was not used, told once after the title.
  std::string textsProblem;

  // --- item entry
  GridParameters grid;
  std::optional<OnlineParameters> online;  // quillam and vorka
  // Several sets entered in turn; without, the grid edits the one set.
  std::optional<EntrySets> entrySets;
  // Main loop: the inner area cleared before scoring (quillam, vorka).
  std::optional<platform::Rect> clearBeforeScoring;
  kit::PlacedText printing;  // " Printing.... "

  // --- the instrument module
  std::function<ScoredTest(const ScoringInput&)> score;
  // Whether a file just read can be loaded, beyond its layout; why not
  // (responses the grid could not have stored) when it cannot.
  std::function<common::Result<void>(const RatingFile&)> checkLoad;
};

}  // namespace ratingshell
