#pragma once
// The whole program's state and its screens: administration, results and
// the examiner's function-key bar, run on a Console.
#include <array>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "halvex/core/scoring.h"
#include "halvex/core/texts.h"
#include "platform/console.h"
#include "textkit/picker.h"

namespace halvex {

// What the program needs from outside the screen, so tests can stand in.
struct Services {
  // Sends one whole report to the printer stream; a reason on failure.
  std::function<std::optional<std::string>(std::string_view bytes)> print;
  // Chooses a data file (the shared file picker).
  std::function<textkit::PickResult(platform::Console&, std::string_view mask)> pick;
};

// The printer named by the LPT1 setting and the shared file picker.
Services defaultServices();

// Indices of the off-screen images.
inline constexpr int kFinishedImage = 4;
inline constexpr int kResultsImage = 5;

// Screen numbers: 1-4 item pages, 5 finished, 6 results, 0 before page 1.
inline constexpr int kFinishedScreen = 5;
inline constexpr int kResultsScreen = 6;

struct Program {
  InstrumentTexts texts = defaultTexts();
  Services io;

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

// State reset and the six images built (start-up steps 2 and 3).
void startUp(platform::Console& console, Program& p);
void showTitle(platform::Console& console, const Program& p);
// Builds page 1-4 into its image, highlighting the answers when
// p.loadedFromFile is set.
void buildPageImage(Program& p, int page);
void rebuildPageImages(Program& p);
// Introduction and name prompt; false when Esc ended the prompt.
bool runIntroduction(platform::Console& console, Program& p);
// Shows page p.screen and runs its keys until it is left; p.screen is then
// the screen before the one to show next.
void runPage(platform::Console& console, Program& p);
void runFinished(platform::Console& console, Program& p);
void showResults(platform::Console& console, Program& p);

enum class BarOutcome { Quit, Review, NewAdministration };
BarOutcome runFunctionBar(platform::Console& console, Program& p);

// The main loop, until quitRequested.
void mainLoop(platform::Console& console, Program& p);

// A one-line message in a small window that waits for a key.
void showMessage(platform::Console& console, std::string_view text);

}  // namespace halvex
