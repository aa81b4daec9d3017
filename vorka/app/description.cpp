/*
 * Fills in the rating shell's standard description with vorka's labels, help, title, item grid,
 * on-line screens and scoring. The shell gets mostly callbacks, which work out their result from
 * the start-up fields at the time they are called, so help and scoring follow the form then
 * entered. Those that need the instrument texts share one read-only copy. Scoring runs from the
 * responses to a Scores value, from which both the result screen and the report document are made.
 */
#include "vorka/app/description.h"

#include <memory>

#include "kit/screen_layout.h"
#include "ratingshell/app/instrument_texts.h"
#include "ratingshell/app/standard.h"
#include "vorka/core/document.h"
#include "vorka/core/report.h"
#include "vorka/core/results.h"
#include "vorka/core/scoring.h"

namespace vorka {

namespace {

using ratingshell::Field;


// A form field that is empty or holds neither O nor S counts as Self, so help can be drawn before
// a form has been entered.
Form formIn(const ratingshell::StartupFields& fields) { return formOf(field(fields, Field::Form)).value_or(Form::Self); }

}  // namespace

ratingshell::InstrumentDescription description(const InstrumentTexts& texts) {
  // The callbacks outlive this call and perhaps the caller's `texts`, so they hold shared
  // ownership of a copy. Capturing the reference instead could leave it dangling.
  const auto shared = std::make_shared<const InstrumentTexts>(texts);
  ratingshell::InstrumentDescription d =
      ratingshell::standardDescription(headerText(texts), kExtension, kFileLayout);
  d.itemCount = [](const ratingshell::StartupFields&) { return kItemCount; };

  d.labels[Field::Form] = "Other / Self    (O/S)  [.]";
  d.labels[Field::Age] = "Client  Age      (XX)  [..]";
  d.contextLines[Field::Form] = "Enter O to score Rating-by-Others  S to score Self-Rating ";
  d.contextLines[Field::Age] = "Enter   Client  Age               (optional)              ";
  d.contextLines[Field::Sex] = "Enter Sex of Client   M = Male  F = Female, (optional)    ";
  d.contextLines[Field::Race] = "Enter Race of Client              (optional)              ";
  // These letters must stay the ones formOf accepts; another letter let in here would be treated
  // as Self by formIn.
  d.rules.field1Values = "OS";
  d.rules.field1Message = "<< Error:  an O or S is needed to continue.   ";
  const Colour help = kit::colour::kWhiteOnRed;
  d.help.form = {10, 9, "Enter \"S\" for Self-Report (or) \"O\" for Rating-by-Other, required.", help};
  d.help.sex.text = "Enter a \"M\" for Male or \"F\" for Female, for sex of client.";

  d.title = ratingshell::standardTitle(kVersion, texts.titleCredits1, texts.titleCredits2);
  // The standard title is assigned as a whole just before, so changes to it have to come after
  // that line or they would be lost. The panel attribute is taken from it to keep the added lines
  // in its colours.
  const std::uint8_t panel = d.title.panelAttribute;
  d.title.title = {12, 8, " Vorka ", panel};
  d.title.lines.push_back({12, 10, "VORKA", panel, 55});
  d.title.clearScreen = true;

  d.grid.columns = kGridColumns;
  d.grid.printedItems = kItemCount;
  d.grid.cellCode = cellCode;
  d.grid.toneHz = cellToneHz;
  d.grid.helpLines = [](const ratingshell::StartupFields& fields) {
    std::vector<PlacedText> lines = gridHelpLines(formIn(fields));
    lines.push_back(kPressAKey);
    return lines;
  };

  ratingshell::OnlineParameters online;
  online.legend = kOnlineLegend;
  online.itemLine = [shared](const ratingshell::StartupFields&, int item) { return itemLine(*shared, item); };
  online.helpLines = [shared, help](const ratingshell::StartupFields& fields) {
    std::vector<kit::PlacedText> lines;
    for (const HelpLine& h : onlineHelpLines()) lines.push_back({5, h.row, h.text, help});
    const auto& instruction = instructionOf(*shared, formIn(fields));
    // The form's instruction starts at row 10, in the gap that onlineHelpLines leaves between its
    // rows 8 and 14.
    for (int i = 0; i < kInstructionLines; ++i) lines.push_back({5, 10 + i, instruction[i], help});
    return lines;
  };
  d.online = online;

  d.printing = kPrinting;

  // The test is scored once, and the same Scores goes to the screen and the report. The report
  // callback captures the fields and responses by value because it may run after `in` is gone.
  // at() throws if the input has no response set.
  d.score = [shared](const ratingshell::ScoringInput& in) {
    const ratingshell::Responses& responses = in.sets.at(0);
    return ratingshell::scoredTest(
        scoreResponses(responses, formIn(in.fields), in.itemsMissing.at(0)),
        [shared](platform::Console& console, const Scores& s) {
          ratingshell::showResultLayout(console, resultScreen(s, *shared));
        },
        [shared, fields = in.fields, responses](const Scores& s) {
          return reportDocument(fields, responses, s, *shared);
        });
  };
  // Uses the same rule as the grid's stored codes; an empty response also passes, though the
  // message names only 0, Y and N.
  d.checkLoad = ratingshell::invalidResponseCheck(firstInvalidResponse, "0, Y or N");
  return d;
}

InstrumentTexts loadInstrumentTexts(std::string& error) {
  return ratingshell::loadInstrumentTexts(kTextFileName, defaultTexts, textSlots, error);
}

}  // namespace vorka
