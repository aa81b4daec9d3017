/*
 * Tells the rating shell how to run brunnel, from the start-up fields and item grid to scoring,
 * result screens and report. description() starts from the shell's standard description and then
 * overrides it member by member, so the order of assignments matters. Its score callback passes
 * the entered ratings to scoreRaters and gives the shell two further callbacks, one showing the
 * two result screens in turn and one building the report document. Stored callbacks can outlive
 * the call, so they hold the texts and screen images by shared pointer.
 */
#include "brunnel/app/description.h"

#include <memory>

#include "brunnel/core/document.h"
#include "brunnel/core/report.h"
#include "brunnel/core/report_command.h"
#include "brunnel/core/scoring.h"
#include "brunnel/core/screens.h"
#include "kit/focus.h"
#include "kit/screen_layout.h"
#include "ratingshell/app/instrument_texts.h"
#include "ratingshell/app/look.h"
#include "ratingshell/app/standard.h"

namespace brunnel {

namespace {

using ratingshell::Field;

namespace look = ratingshell::look;
namespace colour = kit::colour;
using platform::Rect;
using platform::Screen;

// Clears every cell to white on blue first, so cells the layout does not touch still have a
// defined look when the image is copied to the display.
Screen built(const ScreenLayout& fixed) {
  Screen s;
  s.clearAll(colour::kWhiteOnBlue.attr());
  kit::draw(s, fixed);
  return s;
}

// The two result screens, built once off the display when the program
// starts and restored at each showing before their values are written.
struct ResultImages {
  Screen scores;
  Screen dual;
};

// The image goes down before the values, since copying it later would wipe them out. Keys still
// queued after the awaited one are flushed, so they cannot dismiss the screen shown next.
void showOver(platform::Console& console, const Screen& image, const std::vector<kit::PlacedText>& values) {
  Screen& s = console.screen();
  s.copyCellsFrom(image);
  for (const kit::PlacedText& t : values) kit::draw(s, t);
  kit::readKeyAt(console, 2, 2);
  console.flushKeys();
}

// Accepts the same three ratings that checkResponses allows in a file; any other key gives no
// code.
std::optional<std::string> cellCode(int key) {
  if (key == '0' || key == '1' || key == '2') return std::string(1, static_cast<char>(key));
  return std::nullopt;
}

void drawGridExtras(Screen& s) {
  // The black block is the panel's shadow, shifted one column left and one row down. It has to
  // come first, because the red panel then covers all but its left and bottom edges.
  s.clear(Rect{50, 8, 77, 19}, colour::kBlack.attr());
  s.clear(Rect{51, 7, 78, 18}, colour::kWhiteOnRed.attr());
  s.box(Rect{51, 7, 78, 18}, platform::BoxStyle::Single, colour::kWhiteOnRed.attr());
  const kit::Colour a = colour::kWhiteOnRed;
  s.write(53, 8, "Data Entry Help:", a.attr());
  s.write(53, 10, "    0 = No Problem", a.attr());
  s.write(53, 11, "    1 = Problem", a.attr());
  s.write(53, 12, "    2 = Major Problem", a.attr());
  s.write(53, 14, "Del or Spacebar to Erase", a.attr());
  s.write(53, 16, "   Home to upper left", a.attr());
  s.write(53, 17, "   End to lower right", a.attr());
  s.writeCentred(23, "F2- Continue     Esc- Startup Screen", colour::kYellowOnBlue.attr());
}

}  // namespace

ratingshell::InstrumentDescription description(const InstrumentTexts& texts) {
  // The callbacks need a copy of their own, as the caller's texts may be gone by the time a report
  // is built.
  const auto shared = std::make_shared<const InstrumentTexts>(texts);
  const auto images =
      std::make_shared<const ResultImages>(ResultImages{built(scoreScreenFixed(texts)), built(dualScreenFixed(texts))});
  ratingshell::InstrumentDescription d =
      ratingshell::standardDescription(std::string(kHeader), kExtension, kFileLayout);
  d.itemCount = [](const ratingshell::StartupFields&) { return kItemCount; };

  d.innerFrameRight = 75;
  d.headerColour = colour::kWhiteOnRed;
  d.screenCredits = texts.screenCredits;
  d.contextColour = colour::kWhiteOnRed;
  d.noteColour = colour::kWhiteOnRed;
  d.messageRow = 24;
  d.keyLineCentred = true;

  d.labels[Field::Form] = "Rater Number    (1/2)  [.]";
  d.labels[Field::Age] = "Client  Age      (XX)  [..]";
  d.contextLines[Field::Form] = "Enter 1 to score by a single Rater, 2 to score by 2 Raters";
  d.contextLines[Field::Age] = "Enter   Child's Age              (optional)               ";
  d.contextLines[Field::Sex] = "Enter Sex of Child    M = Male  F = Female, (optional)    ";
  d.contextLines[Field::Race] = "Enter Race of Child               (optional)              ";
  d.rules.field1Values = "12";
  d.rules.field1Message = "<< Error:  a  1 or 2 is needed to continue.   ";
  d.help.form = {10, 9, "Enter \"1\" for Single Rater (or) \"2\" for two Raters, required.", colour::kWhiteOnRed};
  d.help.clearKey.text = "F5   Clear data to rate another child.";
  d.help.pressAKey = {33, 24, "Press a Key", colour::kWhiteOnRed};
  d.loadWindow = ratingshell::shadowedPickerWindow("  Position Cursor and Select:  FILE TO LOAD    ");
  d.removeWindow = ratingshell::shadowedPickerWindow("  Position Cursor and Select:  FILE TO REMOVE  ");
  d.tellsPickOutcome = false;

  // This replaces the whole title, so the two changes below must follow it; the first also reads
  // the panel attribute set here.
  d.title = ratingshell::standardTitle(kVersion, texts.titleCredits1, texts.titleCredits2);
  d.title.title = {20, 9, std::string(kTitle), d.title.panelAttribute};
  d.title.clearScreen = false;

  d.grid.columns = 4;
  d.grid.printedItems = kItemCount;
  d.grid.dotAfterNumber = true;
  d.grid.emptySign = ".";
  d.grid.eraseSign = ". ";
  // A 0 is a real rating and must look different from an empty cell, which scoring treats as
  // missing.
  d.grid.zeroIsBlank = false;
  d.grid.cellCode = cellCode;
  d.grid.toneHz = [](std::string_view v) { return ratingshell::cellToneFor(v, "1", "2"); };
  d.grid.drawExtras = drawGridExtras;
  d.grid.helpLines = nullptr;  // the help stands on the grid screen

  d.online.reset();
  // Only a Form field of "2" asks for a second set of entries; any other value gives one.
  d.entrySets = ratingshell::EntrySets{
      [](const ratingshell::StartupFields& fields) { return field(fields, Field::Form) == "2" ? 2 : 1; },
      [](int rater) { return rater == 1 ? "[ Rater 1 ]" : "[ Rater 2 ]"; }};
  d.clearBeforeScoring.reset();
  const std::string printing = " Printing.... ";
  d.printing = {platform::Screen::centredColumn(printing), 21, printing, colour::kBlinkingRedOnGrey};

  // With one rater itemsMissing.at(1) is not read but sets.at(1) still is, so both response sets
  // must be present. The report callback copies the fields, so it does not depend on `in` staying
  // alive.
  d.score = [shared, images](const ratingshell::ScoringInput& in) {
    const bool single = in.fields[0] == "1";
    return ratingshell::scoredTest(
        scoreRaters(in.fields[0], in.sets.at(0), in.sets.at(1), in.itemsMissing.at(0),
                    !single && in.itemsMissing.at(1)),
        [images, single](platform::Console& console, const Scores& s) {
          showOver(console, images->scores, scoreScreenValues(s, single));
          showOver(console, images->dual, dualScreenValues(cutoffList(s)));
        },
        [shared, fields = in.fields](const Scores& s) { return reportDocument(fields, s, *shared); });
  };
  // A rating the grid could not store would otherwise be scored as no
  // problem without a word.
  d.checkLoad = [](const ratingshell::RatingFile& file) { return checkResponses(file.sets); };
  return d;
}

InstrumentTexts loadInstrumentTexts(std::string& error) {
  return ratingshell::loadInstrumentTexts(kTextFileName, defaultTexts, textEntries, error);
}

}  // namespace brunnel
