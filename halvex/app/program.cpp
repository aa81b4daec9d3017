// Start-up, the main loop and the way out.
#include "halvex/app/look.h"
#include "halvex/app/program.h"

namespace halvex {

void startUp(platform::Console& console, Program& p) {
  console.screen().setCursorShape(platform::CursorShape::Hidden);
  p.colour = console.isColour();
  p.reviewMode = false;
  p.loadedFromFile = false;
  p.lastName.clear();
  p.answers.fill(0);
  rebuildPageImages(p);
  buildFinishedImage(p);
  buildResultsImage(p);
}

void mainLoop(platform::Console& console, Program& p) {
  while (!p.quitRequested) {
    if (!p.reviewMode) {
      p.screen = 0;
      if (!runIntroduction(console, p)) break;
    }
    do {
      ++p.screen;
      if (p.screen <= 4) {
        runPage(console, p);
      } else if (p.screen == kFinishedScreen) {
        runFinished(console, p);
      } else {
        showResults(console, p);
      }
    } while (p.screen != kResultsScreen);
    runFunctionBar(console, p);
  }
}

int runHalvex(platform::Console& console, Program& p) {
  startUp(console, p);
  showTitle(console, p);
  if (!p.textsError.empty()) showFailure(console, p.textsError);
  mainLoop(console, p);
  platform::Screen& s = console.screen();
  s.setCursorShape(platform::CursorShape::Underline);
  s.clearAll(look::kPlain);
  s.setCursor(1, 1);
  console.refresh();
  return 0;
}

}  // namespace halvex
