#pragma once
// The whole program's state and its screens: administration, results and
// the examiner's function-key bar, run on a Console.
#include <array>
#include <string>
#include <string_view>

#include "halvex/core/scoring.h"
#include "halvex/core/texts.h"
#include "kit/services.h"
#include "platform/console.h"

namespace halvex {

// Indices of the off-screen images: pages 1-4 are 0-3.
inline constexpr int kFinishedImage = 4;
inline constexpr int kResultsImage = 5;

// Screen numbers: 1-4 item pages, 5 finished, 6 results, 0 before page 1.
inline constexpr int kFinishedScreen = 5;
inline constexpr int kResultsScreen = 6;

// The five box columns, one per answer value 0-4.
inline constexpr std::array<int, 5> kBoxColumns = {8, 21, 34, 47, 60};

struct Program {
  InstrumentTexts texts = defaultTexts();
  // Why the instrument-text file was not used, when one was there.
  std::string textsError;
  kit::Services io;  // printer, file picker, data directory

  std::string lastName;
  Answers answers{};
  int screen = 0;
  bool reviewMode = false;
  bool loadedFromFile = false;
  bool quitRequested = false;
  bool colour = true;

  // The choice box: its column (8, 21, 34, 47, 60) and top row.
  int boxColumn = 8;
  int boxRow = 6;

  // Pages 1-4, the finished screen and the results base image.
  std::array<platform::Screen, 6> images;

  // Computed each time the results are shown; the report prints these.
  int total = 0;
  std::string interpretation;
};

// The whole run: start-up, title screen, main loop, and the screen left
// cleared. Returns the exit code (0).
int runHalvex(platform::Console& console, Program& program);

// ---- The pieces, for tests ----

// Hidden cursor, colours from the display, the state reset and the six
// images built: what the run does before the title.
void startUp(platform::Console& console, Program& p);
void showTitle(platform::Console& console, const Program& p);
// Builds page 1-4 into its image, highlighting the answers when
// p.loadedFromFile is set.
void buildPageImage(Program& p, int page);
void rebuildPageImages(Program& p);
void buildFinishedImage(Program& p);
void buildResultsImage(Program& p);
// Introduction and name prompt; false when Esc ended the prompt (and
// quitRequested is then set).
bool runIntroduction(platform::Console& console, Program& p);
// Shows page p.screen and runs its keys until it is left; p.screen is then
// the screen before the one to show next.
void runPage(platform::Console& console, Program& p);
// Shows the finished screen and waits for Esc (p.screen := 0) or F7
// (p.screen := kFinishedScreen, so the results come next).
void runFinished(platform::Console& console, Program& p);
void showResults(platform::Console& console, Program& p);

// Row of the phrase and of the box top for a position 1-4 on a page.
int phraseRow(int page, int position);
// Position 1-4 on its page for a box top row.
int positionOfBoxRow(int boxRow);

// The examiner's bar until F10 (quitRequested set), F7 (reviewMode set), F5
// or a successful load; the main loop reads those flags.
void runFunctionBar(platform::Console& console, Program& p);

// The commands of the bar, each run over the results screen.
void printReport(platform::Console& console, Program& p);
void saveData(platform::Console& console, Program& p);
// True when a file was loaded (the bar then ends).
bool loadData(platform::Console& console, Program& p);
void removeData(platform::Console& console, Program& p);

// The main loop, until quitRequested.
void mainLoop(platform::Console& console, Program& p);

// A one-line message in a small window that waits for a key; `text` should
// end with "Press a Key".
void showMessage(platform::Console& console, std::string_view text);
// A failure reason shown as such a message (kit::failureLine in
// look::kMessageStyle).
void showFailure(platform::Console& console, std::string_view reason);

}  // namespace halvex
