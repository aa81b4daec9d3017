#pragma once
// The rating-scale shell on a Console: title, start-up screen with its
// commands, item grid or on-line administration, scoring, result screens and
// the printed report, in the main loop every rating program shares.
#include <optional>
#include <string>
#include <vector>

#include "kit/recovery.h"
#include "kit/services.h"
#include "platform/console.h"
#include "ratingshell/app/description.h"

namespace ratingshell {

// Where the grid's cursor stands: the mark's column x (14, 24, ...), row y
// (6 to 20) and the item number these give, which may lie past the item
// count.
struct GridPosition {
  int x = 14;
  int y = 6;
  int item = 1;
  bool operator==(const GridPosition&) const = default;
};

// The movement rules, for `columns` columns and `itemCount` items.
GridPosition gridDown(GridPosition p, int columns);
GridPosition gridUp(GridPosition p, int columns, int itemCount);
GridPosition gridRight(GridPosition p, int columns);
GridPosition gridLeft(GridPosition p, int columns);
GridPosition gridPositionOf(int item);  // item 1 at 14,6, 16 at 24,6, ...

// What the two screens share: the frames, the header with `tag` (the
// screen's name) at its right, and the credits line when there is one.
void drawFramedScreen(platform::Screen& s, const InstrumentDescription& d, std::string_view tag);
// The fixed parts of the two screens: the above, the key line and, for the
// grid, the item numbers and the program's extras.
void drawStartupBase(platform::Screen& s, const InstrumentDescription& d);
void drawGridBase(platform::Screen& s, const InstrumentDescription& d);

// How item entry ended.
enum class EntryEnd { Startup, Scoring };

struct Program {
  const InstrumentDescription& d;
  kit::Services io;
  bool onlineAvailable = false;

  StartupFields fields;
  std::vector<Responses> sets;     // as saved
  // With several entry sets the grid edits a copy of the current one
  // (1-based; 0 while no grid is open), put back when the grid is left.
  Responses working;
  int currentSet = 0;
  std::vector<bool> itemsMissing;  // per set
  int row = kFirstFieldRow;        // the start-up screen's current row

  // The fixed parts of the start-up and grid screens, built off the
  // display when the shell starts; every visit restores them.
  platform::Screen startupImage;
  platform::Screen gridImage;

  Program(const InstrumentDescription& description, kit::Services services, bool online = false);

  bool soundOff() const { return field(fields, Field::SoundOff) == "Y"; }
  bool printWanted() const { return field(fields, Field::Printer) == "Y"; }
  bool onlineChosen() const { return field(fields, Field::Online) == "Y"; }
  bool severalSets() const { return d.entrySets.has_value(); }
  int itemCount() const { return d.itemCount(fields); }
  // The responses the grid shows: the working copy with several entry
  // sets, else the one set.
  Responses& gridResponses() { return severalSets() ? working : sets[0]; }
  int lastRow() const { return rowOf(onlineAvailable ? Field::Online : kLastShownField); }

  // --- sounds, all silent while field 10 is "Y"
  void click(platform::Console& console) const;
  void errorBeep(platform::Console& console) const;
  void cellTone(platform::Console& console, std::string_view value, bool pastItemCount) const;

  // --- messages: written at their place, one key awaited, what they
  // covered put back, waiting keys discarded.
  void message(platform::Console& console, const kit::PlacedText& text) const;
  // A failure in the program's style ("...:  Press a Key") on the message
  // row: what did not happen ("Not saved: "), given up first when the
  // line is short of room, then why.
  static constexpr kit::MessageStyle kFailureStyle{"", ":  Press a Key", 78};
  void failure(platform::Console& console, std::string_view what, std::string_view reason) const;
  // A line already in that style, shown the same way.
  void notice(platform::Console& console, std::string_view line) const;

  // --- the recovery copy: the data file with the grid's working copy in its
  // rater's place; taken up as a load.
  kit::Recovery recovery;  // off unless the program's entry turns it on
  kit::RecoveryHooks recoveryHooks();
  // Takes `file` into memory as a load does; why the program refuses it
  // when it does (memory then unchanged).
  common::Result<void> takeFile(const RatingFile& file);

  // --- the start-up screen
  void clearAll();
  void drawStartup(platform::Console& console);
  // Runs the start-up keys; returns F2 (checks passed) or F10.
  int runStartup(platform::Console& console);
  std::optional<FieldProblem> checkFields() const;
  // The check of F2: true when it passes, else its message shown.
  bool fieldsPass(platform::Console& console);
  void help(platform::Console& console);
  void save(platform::Console& console);
  void load(platform::Console& console);
  void remove(platform::Console& console);

  // --- item entry
  // The grid of the current set; with several sets, each in turn.
  EntryEnd runGrid(platform::Console& console);
  EntryEnd runSets(platform::Console& console);
  void drawGridCells(platform::Screen& s);
  EntryEnd runOnline(platform::Console& console);
  // The screen that ends on-line answering: Esc back to the start-up
  // screen, F7 on to the scores.
  EntryEnd finishedScreen(platform::Console& console);
  // The missing-data note over `responses`: sets and returns the flag.
  bool missingDataNote(platform::Console& console, const Responses& responses);
  bool anyMissing(const Responses& responses) const;
  // One test after F2: entry, then scoring, results and
  // printing unless entry went back to the start-up screen.
  void enterAndScore(platform::Console& console);
  // F8 on the start-up screen: the test in memory scored as F2 would score
  // it after its item entry, and its report shown on screen in place of the
  // result screens and the print. Nothing in memory changes.
  void view(platform::Console& console);
  // A scored test's report to the printer, " Printing.... " meanwhile.
  void print(platform::Console& console, const ScoredTest& test);

  // The whole run after the title: start-up screen, entry, scoring, until F10.
  void mainLoop(platform::Console& console);
};

// The title, clearing, the main loop and the screen left cleared. Returns 0.
int runRatingProgram(platform::Console& console, const InstrumentDescription& d, kit::Services io,
                     bool onlineAvailable, kit::Recovery recovery = {});

}  // namespace ratingshell
