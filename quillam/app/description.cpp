/*
 * Describes the Quillam instrument to the general rating shell: its startup labels and entry
 * rules, title, grid, online entry, scoring and load check. The description starts from the
 * shell's standard one and is then overridden part by part. What depends on the form is a callback
 * that is given the startup fields, so it follows the form chosen at the time of the call. The
 * callbacks that need the instrument's texts share one copy of them.
 */
#include "quillam/app/description.h"

#include <memory>

#include "quillam/core/instrument.h"
#include "quillam/core/document.h"
#include "quillam/core/report.h"
#include "quillam/core/results.h"
#include "quillam/core/scoring.h"
#include "kit/screen_layout.h"
#include "ratingshell/app/instrument_texts.h"
#include "ratingshell/app/look.h"
#include "ratingshell/app/standard.h"

namespace quillam {

namespace {

using ratingshell::Field;

namespace look = ratingshell::look;
namespace colour = kit::colour;

// A form is always chosen before the grid or the results are shown; the
// Teacher form's 64 cells are the whole grid.
Form formIn(const ratingshell::StartupFields& fields) {
  // kFormField counts from 1 and the fields from 0, hence the - 1.
  return formOf(fields[kFormField - 1]).value_or(Form::Teacher);
}

// Turns a key into the text stored in a cell: '3' gives "3", while '6' or a letter gives nothing.
// 0 is accepted as the mark for an item not answered.
std::optional<std::string> cellCode(int key) {
  if (key >= '0' && key <= '5') return std::string(1, static_cast<char>(key));
  return std::nullopt;
}

// Only the first line depends on the form. Its two versions are padded so that "Esc" follows 35
// characters in both: 27 + 8 for Self, 30 + 5 for Teacher.
std::vector<kit::PlacedText> gridHelp(const ratingshell::StartupFields& fields) {
  const kit::Colour a = colour::kWhiteOnRed;
  return {
      {7, 11,
       formIn(fields) == Form::Self ? "Self-Form  Data Entry Help:        Esc to Return to Startup Data."
                                    : "Teacher-Form  Data Entry Help:     Esc to Return to Startup Data.",
       a},
      {9, 13, "Enter:   1,  2,  3,  4,  5,   (or 0 for items not answered).", a},
      {9, 14, "Use Del or Spacebar to Erase items or type over the entry.", a},
      {9, 15, "Home moves to upper left corner    End to lower right corner", a},
      {7, 17, "Items unanswered will be scored at their factor mean unless all", a},
      {7, 18, "items for a factor are 0, then the standardization mean is used.", a},
      {7, 19, "Note: leaving blanks may distort factor and TOTAL scores.", a},
      {33, 25, "Press a Key", colour::kYellowOnRed},
  };
}

}  // namespace

ratingshell::InstrumentDescription description(const InstrumentTexts& texts) {
  // The callbacks below can outlive both this call and the caller's texts, so they hold this copy
  // by shared pointer and not the reference.
  const auto shared = std::make_shared<const InstrumentTexts>(texts);
  // This has to come first: the assignments below replace parts of it, and whatever they leave
  // alone keeps its standard value.
  ratingshell::InstrumentDescription d =
      ratingshell::standardDescription(headerText(texts), kExtension, kFileLayout);
  d.itemCount = [](const ratingshell::StartupFields& fields) { return itemCount(formIn(fields)); };

  d.labels[Field::Form] = "Teacher/Self    (T/S)  [.]";
  d.labels[Field::Age] = "Student Age      (XX)  [..]";
  // The shell's field names do not match their use here: Race holds the referral reason, and
  // Facility and Retardation hold two lines of comments.
  d.labels[Field::Race] = "Referral Reason        [..............................]";
  d.labels[Field::Facility] = "Comments               [..............................]";
  // The quote is a ditto mark under "Comments". 2 + 1 + 20 = 23 characters stand before the
  // bracket, as in the other labels, so the brackets line up.
  d.labels[Field::Retardation] = "  \"" + std::string(20, ' ') + "[" + std::string(30, '.') + "]";
  // Each of these lines is padded with spaces to 58 characters; keep that width when rewording
  // one.
  d.contextLines[Field::Form] = "Enter a T to score Teacher Form or S to score Self Form.  ";
  d.contextLines[Field::Age] = "Enter   Student Age  in range from 4 through 18.          ";
  d.contextLines[Field::Sex] = "Enter Sex of Child    M = Male  F = Female, required.     ";
  d.contextLines[Field::Race] = "Enter a referral reason (optional)                        ";
  d.contextLines[Field::TestDate] = "Enter Test Date         (optional)                        ";
  d.contextLines[Field::Facility] = "Enter comments          (optional)                        ";
  d.contextLines[Field::Retardation] = "Enter comments          (optional)                        ";
  d.rules.field1Values = "ST";
  d.rules.field1Message = "<< Error:  a T or S is needed to continue.    ";
  d.rules.ageRequired = true;
  d.rules.ageMissingMessage = "<< Error:  Student Age is needed to continue. ";
  // The age context line and ageMessage spell the range out as 4 through 18, so a change to these
  // constants needs both texts changed as well.
  d.rules.ageMin = kMinAge;
  d.rules.ageMax = kMaxAge;
  d.rules.ageMessage = "<< Error:  Age must be in range 4 through 18. ";
  d.rules.sexRequired = true;
  d.helpFrame = platform::Rect{5, 5, 73, 23};
  d.help.form = {10, 9, "Enter \"S\" for Self Form (or) \"T\" for Teacher, required.", colour::kWhiteOnRed};

  d.title = ratingshell::standardTitle(kVersion, texts.titleCredits1, texts.titleCredits2);
  // Read after standardTitle has filled in the title, so that the lines added here match its
  // panel.
  const std::uint8_t panel = d.title.panelAttribute;
  d.title.title = {12, 8, "    Quillam ", panel};
  d.title.lines.push_back({12, 10, "QUILLAM", panel, 55});
  d.title.clearScreen = true;

  d.grid.columns = 5;
  // The same for both forms, unlike itemCount, which follows the form chosen.
  d.grid.printedItems = kGridItems;
  d.grid.cellCode = cellCode;
  // The bounds are the real answers, 1 to 5; the 0 that cellCode also accepts lies outside them.
  d.grid.toneHz = [](std::string_view v) { return ratingshell::cellToneFor(v, "1", "5"); };
  d.grid.helpLines = gridHelp;

  ratingshell::OnlineParameters online;
  online.legend = "1 = NOT AT ALL   2 = A LITTLE   3 = SOME   4 = MUCH OF THE TIME   5 = VERY MUCH ";
  online.itemLine = [shared](const ratingshell::StartupFields& fields, int item) {
    return itemLine(*shared, formIn(fields), item);
  };
  online.helpLines = [shared](const ratingshell::StartupFields& fields) {
    const kit::Colour a = colour::kWhiteOnRed;
    std::vector<kit::PlacedText> lines = {
        {5, 8, "Data Entry Help:                Esc to Return to Startup Data.", a},
        {5, 14, "Enter:   1,  2,  3,  4,  5,   (or 0 for items not answered).", a},
        {5, 16, "1= NOT AT ALL  2= A LITTLE  3= SOME  4= MUCH OF THE TIME  5= VERY MUCH", a},
        {5, 18, "Use Del or Spacebar to Erase items or type over the entry.", a},
        {5, 19, "Use Up or Down Arrow keys at the bottom or top of the screen to move", a},
        {5, 20, "between the three screens.  You will automatically advance to the next", a},
        {5, 21, "question as you enter a number or press the Enter key.", a},
    };
    // The instruction goes on rows 10 + i, between the heading on row 8 and the entry line on row
    // 14. That leaves room for four lines, rows 10 to 13; a fifth would land on row 14.
    const auto& text = instruction(*shared, formIn(fields));
    for (int i = 0; i < kInstructionLines; ++i) lines.push_back({5, 10 + i, text[static_cast<std::size_t>(i)], a});
    return lines;
  };
  d.online = online;

  d.printing = {30, 22, " Printing.... ", colour::kBlinkingRedOnGrey};

  d.score = [shared](const ratingshell::ScoringInput& in) {
    // If the fields do not make up a subject, scoring still gets one, with the form from formIn
    // and the lowest age.
    const Subject subject = subjectOf(in.fields).value_or(Subject{formIn(in.fields), kMinAge, false});
    // The score is worked out here, once; the two callbacks receive it to show it on screen and to
    // build the report. The report's callback copies the fields because in is only a reference and
    // may be gone when it runs.
    return ratingshell::scoredTest(
        scoreTest(subject, in.sets.at(0), in.itemsMissing.at(0)),
        [shared](platform::Console& console, const Score& s) {
          ratingshell::showResultLayout(console, resultScreen(s, *shared));
        },
        [shared, fields = in.fields](const Score& s) { return reportDocument(fields, s, *shared); });
  };
  // "0 to 5" names the range that cellCode accepts at the keyboard; the two must change together.
  d.checkLoad = ratingshell::invalidResponseCheck(firstInvalidResponse, "0 to 5");
  return d;
}

// The ratingshell:: prefix is needed, as the bare name would find this function first. Problems
// are reported through error.
InstrumentTexts loadInstrumentTexts(std::string& error) {
  return ratingshell::loadInstrumentTexts(kTextFileName, defaultTexts, textSlots, error);
}

}  // namespace quillam
