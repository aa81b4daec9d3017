// Start-up, the main loop and the way out.
#include "halvex/app/look.h"
#include "halvex/app/program.h"

namespace halvex {

void startUp(platform::Console& console, Program& p) {
  console.screen().setCursorShape(platform::CursorShape::Hidden);
  p.colour = console.isColour();
  p.reviewMode = false;
  // Has to be false before the page images are built, or every item would show its zero answer as
  // a choice already made.
  p.loadedFromFile = false;
  p.lastName.clear();
  p.answers.fill(0);
  rebuildPageImages(p);
  buildFinishedImage(p);
  buildResultsImage(p);
}

namespace {

Stage runStage(platform::Console& console, Program& p, Stage stage) {
  switch (stage) {
    case Stage::Introduction:
      return runIntroduction(console, p);
    case Stage::Page1:
      return runPage(console, p, 1);
    case Stage::Page2:
      return runPage(console, p, 2);
    case Stage::Page3:
      return runPage(console, p, 3);
    case Stage::Page4:
      return runPage(console, p, 4);
    case Stage::Finished:
      return runFinished(console, p);
    case Stage::Results:
      // showResults returns without waiting for a key, so the bar is drawn over the results at
      // once and does the waiting.
      showResults(console, p);
      return Stage::FunctionBar;
    case Stage::FunctionBar:
      return runFunctionBar(console, p);
    case Stage::Ended:
      break;
  }
  return Stage::Ended;
}

int run(platform::Console& console, Program& p) {
  startUp(console, p);
  showTitle(console, p);
  if (!p.textsError.empty()) showFailure(console, p.textsError);
  // Recovery comes after startUp, which would wipe a restored name and answers, and before
  // mainLoop, whose introduction offers the name.
  p.recovery.start(console, recoveryHooks(p));
  mainLoop(console, p);
  platform::Screen& s = console.screen();
  s.setCursorShape(platform::CursorShape::Underline);
  s.clearAll(look::kPlain);
  s.setCursor(1, 1);
  console.refresh();
  return 0;
}

}  // namespace

void mainLoop(platform::Console& console, Program& p) {
  // The stage is stored in p.screen before the next one runs, so the state names the screen being
  // shown, and Ended is there when the loop stops.
  p.screen = Stage::Introduction;
  while (p.screen != Stage::Ended) p.screen = runStage(console, p, p.screen);
}

int runHalvex(platform::Console& console, Program& p) {
  if (console.isColour()) return run(console, p);
  // Drawn on blue, the pages would show in reverse video from edge to edge
  // and a chosen answer would differ only by brightness.
  platform::MappedConsole monochrome(console, look::monochromeMap());
  // The wrapper is a local that draws on the real console, so everything in the run, the title and
  // the final clearing included, goes through the colour table.
  return run(monochrome, p);
}

}  // namespace halvex
