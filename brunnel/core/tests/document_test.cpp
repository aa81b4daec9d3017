/*
 * Checks the report document built from scored ratings: its report lines, its title, the profile
 * of 21 measures with cutoffs converted to T scores, and the decision note. The ratings go through
 * the real scoring first, so a change in scoring shows up here as well. The last test covers the
 * other outcome, where a reason takes the place of the lines.
 */
#include "brunnel/core/document.h"

#include <gtest/gtest.h>

#include "brunnel/core/report.h"
#include "brunnel/core/tests/fixture.h"

namespace brunnel {
namespace {

using test::ratings;

// Fifteen start-up fields in file order. The first is the number of raters, and the third, JDOE,
// is what the document's title must equal.
ratingshell::StartupFields fields() {
  return {"1", "12", "JDOE", "M", "White", "Y", "1 May 1990", "North School", "Mild", "", "", "", "", "", ""};
}

// Scale 1 rated 2, 2, 1, 1 with item 2 empty (raw 8, T 71), Crying Spells
// rated 2 (T 81), Enuresis left empty, everything else 0.
Scores handWorked() {
  // The four ratings of scale 1 add up to 6 with a mean of 1.5; the empty item counts as 2, which
  // gives raw 8. The flag must be true, or the empty items would be neither filled in nor marked.
  return scoreSingleRater(ratings({{2, ""}, {26, "2"}, {27, "2"}, {30, "1"}, {56, "1"}, {14, "2"}, {18, ""}}), true);
}

TEST(Document, ProfileHoldsTheTScoresWithCutoffsOnTheTScale) {
  const kit::ReportDocument d = reportDocument(fields(), handWorked(), defaultTexts());
  EXPECT_EQ(d.lines, reportLines(fields(), handWorked(), defaultTexts()));
  EXPECT_EQ(d.title, "JDOE");
  ASSERT_EQ(d.profile.measures.size(), 21u);

  struct Case {
    int k;
    const char* label;
    const char* group;
    const char* text;
    double cutoffT;  // (cutoff - mean) / SD * 10 + 50, by hand
    bool atCutoff;
  };
  const Case cases[] = {
      {1, "Anger/Self-Control", "Scales", "71", 63.8095, true},     // (6 - 2.23) / 2.73
      {2, "Anxiety Disorder", "Scales", "44", 74.1071, false},      // (5 - 0.95) / 1.68
      {11, "Crying Spells", "Other Behaviors", "81", 72.2222, true},  // (1.5 - 0.30) / 0.54
      {12, "Enuresis/Encopresis", "Other Behaviors", "---", 66.9231, false},
      {21, "TOTAL SCORE", "", "46", 59.5671, false},                // (29 - 15.96) / 13.63
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.k);
    // Measure numbers start at 1 and the array at 0, hence k - 1.
    const kit::ProfileMeasure& m = d.profile.measures[static_cast<std::size_t>(c.k - 1)];
    EXPECT_EQ(m.label, c.label);
    EXPECT_EQ(m.group, c.group);
    EXPECT_EQ(m.text, c.text);
    EXPECT_EQ(m.kind, kit::MeasureKind::T);
    // A measure without a score shows "---" and has no value, but it still carries its cutoff, as
    // Enuresis does here.
    EXPECT_EQ(m.value.has_value(), std::string(c.text) != "---");
    ASSERT_TRUE(m.cutoff.has_value());
    EXPECT_NEAR(*m.cutoff, c.cutoffT, 1e-3);
    EXPECT_EQ(m.atCutoff, c.atCutoff);
  }
  EXPECT_NEAR(*d.profile.measures[0].value, 71.1355, 1e-3);  // (8 - 2.23) / 2.73
  // One scale at cutoff and TOTAL below 29: negative.
  EXPECT_EQ(d.profile.notes,
            std::vector<std::string>{"The subject tests negative for dual diagnosis on all scoring criteria."});
}

TEST(Document, TwoScalesAtCutoffShowThePositiveDecision) {
  // With every item rated 2, Anger/Self-Control has raw 10 against its cutoff of 6, Anxiety
  // Disorder 10 against 5, and TOTAL 60 x 2 = 120 against 29.
  const Scores s = scoreSingleRater(ratings({}, "2"), false);
  const kit::ReportDocument d = reportDocument(fields(), s, defaultTexts());
  EXPECT_EQ(d.profile.notes,
            std::vector<std::string>{"The subject tests positive for dual diagnosis based on these scores."});
}

TEST(Document, AnUnscoreableTestHasNoLinesOnlyItsReason) {
  // An item empty in each of scales 1 to 4, the others rated 0: no mean, so
  // four scales without a score.
  const Scores s = scoreSingleRater(ratings({{2, ""}, {1, ""}, {16, ""}, {9, ""}}), true);
  ASSERT_TRUE(s.unscoreable);
  const kit::ReportDocument d = reportDocument(fields(), s, defaultTexts());
  EXPECT_TRUE(d.unscoreable);
  EXPECT_TRUE(d.lines.empty());
  // The reason is the score screen's notice without the spaces around it.
  EXPECT_EQ(d.reason, "UNSCOREABLE: Too many items missing.");
}

}  // namespace
}  // namespace brunnel
