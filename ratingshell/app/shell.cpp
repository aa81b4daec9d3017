// The main loop every rating program runs: start-up screen, item entry,
// scoring, result screens and the report, until F10.
#include "ratingshell/app/shell.h"

#include "common/atomic_file.h"
#include "kit/pdf/pdf_report.h"
#include "kit/title.h"
#include "kit/screen_layout.h"
#include "kit/viewer.h"
#include "platform/keys.h"
#include "ratingshell/app/look.h"

namespace ratingshell {

using platform::BoxStyle;
using platform::Rect;

// One pass of entry, scoring, results and printing. Every Startup return leaves before scoring,
// and mainLoop then shows the start-up screen again.
void Program::enterAndScore(platform::Console& console) {
  platform::Screen& s = console.screen();
  if (severalSets()) {
    if (runSets(console) == EntryEnd::Startup) return;
  } else {
    // Field 11 "Y" and onlineAvailable give three paths: on-line answering when both hold, the
    // grid when the field isn't "Y", and neither when it is "Y" but the option is off. noted keeps
    // the first path from checking for missing items twice.
    bool noted = false;
    if (onlineAvailable && onlineChosen()) {
      if (runOnline(console) == EntryEnd::Startup) return;
      noted = true;
    }
    if (!onlineChosen()) {
      if (runGrid(console) == EntryEnd::Startup) return;
    } else {
      s.clearAll(colour::kWhiteOnBlue.attr());
      s.box(Rect{1, 1, 80, 25}, BoxStyle::Single, colour::kWhiteOnBlue.attr());
      s.box(Rect{6, 4, d.innerFrameRight, 22}, BoxStyle::Single, colour::kWhiteOnBlue.attr());
      // A file saved with field 11 "Y" comes here without the grid: its
      // responses get the check leaving the grid gives them.
      if (!noted) itemsMissing[0] = missingDataNote(console, sets[0]);
    }
  }
  if (d.clearBeforeScoring) s.clear(*d.clearBeforeScoring, colour::kWhiteOnBlue.attr());

  const ScoredTest test = d.score(ScoringInput{fields, sets, itemsMissing});
  if (test.showResults) test.showResults(console);
  // An unscoreable test has still shown its results by now; it is only kept from the printer.
  if (!printWanted() || test.unscoreable) return;
  print(console, test);
}

void Program::print(platform::Console& console, const ScoredTest& test) {
  platform::Screen& s = console.screen();
  const kit::PlacedText& p = d.printing;
  const platform::SavedRect under =
      s.save(Rect{p.column, p.row, p.column + static_cast<int>(p.text.size()) - 1, p.row});
  kit::draw(s, p);
  // Without this the notice might not be seen while printReport runs.
  console.refresh();
  const common::Result<void> printed = io.printReport(test.reportDocument());
  s.restore(under);
  if (!printed.ok()) failure(console, "Not printed: ", printed.error());
}

// Scores the current fields and sets for the viewer without any entry, leaving itemsMissing
// untouched.
void Program::view(platform::Console& console) {
  if (!fieldsPass(console)) return;
  // The missing-data flags as leaving each grid would set them, kept apart
  // from the ones the last entry left.
  std::vector<bool> missing = itemsMissing;
  const std::size_t entered = severalSets() ? static_cast<std::size_t>(d.entrySets->count(fields)) : 1;
  // Sets beyond those the fields ask for keep their copied flags.
  for (std::size_t set = 0; set < entered; ++set) missing[set] = anyMissing(sets[set]);
  const ScoredTest test = d.score(ScoringInput{fields, sets, missing});
  kit::ViewerActions actions;
  // test is borrowed, so it must live until the viewer has returned.
  actions.print = [this, &test](platform::Console& c) { print(c, test); };
  actions.refuse = [this](platform::Console& c) { errorBeep(c); };
  // A name that can't be a plain file name leaves the PDF name unset.
  if (const std::string& code = field(fields, Field::Name); common::isPlainFileName(code))
    actions.pdfFile = kit::pdfNameFor(ratingFileName(code, d.extension));
  kit::showReportViewer(console, test.reportDocument(), actions);
}

void Program::mainLoop(platform::Console& console) {
  while (runStartup(console) != platform::key::F10) enterAndScore(console);
}

int runRatingProgram(platform::Console& console, const InstrumentDescription& d, kit::Services io,
                     bool onlineAvailable, kit::Recovery recovery) {
  kit::showTitle(console, d.title);
  Program program(d, std::move(io), onlineAvailable);
  if (!d.textsProblem.empty()) program.failure(console, "", d.textsProblem);
  program.recovery = std::move(recovery);
  // The hooks hold program's address, so recovery starts only once program stands in its final
  // place and before any entry can change the data.
  program.recovery.start(console, program.recoveryHooks());
  program.mainLoop(console);
  // Reached once F10 has ended the main loop.
  program.recovery.discard();
  console.screen().clearAll(colour::kPlain.attr());
  console.screen().setCursorShape(platform::CursorShape::Underline);
  console.screen().setCursor(1, 1);
  console.refresh();
  return 0;
}

}  // namespace ratingshell
