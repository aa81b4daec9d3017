#pragma once
// The whole program's state and its screens: administration, results and
// the examiner's function-key bar, run on a Console.
#include <array>
#include <string>
#include <string_view>

#include "halvex/core/scoring.h"
#include "halvex/core/texts.h"
#include "kit/recovery.h"
#include "kit/services.h"
#include "platform/console.h"

namespace halvex {

// Indices of the off-screen images: pages 1-4 are 0-3.
inline constexpr int kFinishedImage = 4;
inline constexpr int kResultsImage = 5;

// The screens of the main loop, and its end. Each screen's function returns
// the one to show next:
//   Introduction  Page1 once a name is accepted; Ended on Esc
//   Page1-Page4   Enter on the fourth item: the next page, after Page4
//                 Finished; PgUp / PgDn: the previous / next page, Page1
//                 and Page4 wrapping round to each other; Home: Page1;
//                 End: Finished
//   Finished      Esc: Page1; F7: Results
//   Results       FunctionBar
//   FunctionBar   F7: Page1 in review mode; F5 or a load: Introduction;
//                 F10: Ended
enum class Stage { Introduction, Page1, Page2, Page3, Page4, Finished, Results, FunctionBar, Ended };

// The stages of item pages 1-4, in order.
inline constexpr std::array<Stage, 4> kPageStages = {Stage::Page1, Stage::Page2, Stage::Page3, Stage::Page4};

// The five box columns, one per answer value 0-4.
inline constexpr std::array<int, 5> kBoxColumns = {8, 21, 34, 47, 60};

struct Program {
  InstrumentTexts texts = defaultTexts();
  // Why the instrument-text file was not used, when one was there.
  std::string textsError;
  kit::Services io;  // printer, file picker, data directory
  kit::Recovery recovery;  // off unless main() turns it on

  std::string lastName;
  Answers answers{};
  Stage screen = Stage::Introduction;  // the screen shown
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
// Introduction and name prompt: Page1 once a name is accepted, Ended when
// Esc ended the prompt (quitRequested is then set).
Stage runIntroduction(platform::Console& console, Program& p);
// Shows item page 1-4 and runs its keys until it is left; returns the page
// or the finished screen to show next.
Stage runPage(platform::Console& console, Program& p, int page);
// Shows the finished screen and waits for Esc (Page1) or F7 (Results).
Stage runFinished(platform::Console& console, Program& p);
// Computes and shows the results; the bar comes next.
void showResults(platform::Console& console, Program& p);

// Row of the phrase and of the box top for a position 1-4 on a page.
int phraseRow(int page, int position);
// Position 1-4 on its page for a box top row.
int positionOfBoxRow(int boxRow);

// The examiner's bar until F10 (quitRequested set: Ended), F7 (reviewMode
// set: Page1), F5 or a successful load (Introduction).
Stage runFunctionBar(platform::Console& console, Program& p);

// What the recovery copy keeps of `p`: the data file, taken up as a load.
kit::RecoveryHooks recoveryHooks(Program& p);

// The commands of the bar, each run over the results screen.
void printReport(platform::Console& console, Program& p);
void saveData(platform::Console& console, Program& p);
// True when a file was loaded (the bar then ends).
bool loadData(platform::Console& console, Program& p);
void removeData(platform::Console& console, Program& p);

// The main loop: from the introduction, each screen in turn, until Ended.
void mainLoop(platform::Console& console, Program& p);

// A one-line message in a small window that waits for a key; `text` should
// end with "Press a Key".
void showMessage(platform::Console& console, std::string_view text);
// A failure reason shown as such a message (kit::failureLine in
// look::kMessageStyle).
void showFailure(platform::Console& console, std::string_view reason);

}  // namespace halvex
