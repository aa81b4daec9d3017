// Which analysis counts each rating measure reads, scale by scale.
#include <gtest/gtest.h>

#include <string>

#include "tolvane/core/analysis.h"
#include "tolvane/core/scoring.h"

namespace tolvane {
namespace {

MeasureResults scoreMale(const Stories& stories) {
  SubjectRecord subject;
  const Norms norms = selectNorms(subject);
  return scoreMeasures(stories, norms, analyseCharacters(stories, subject.sex));
}

// Each rating measure is missing exactly when its own scale has no rating in
// the analysis; a mix-up of two scales' missing sources would go unnoticed
// with every scale rated or none.
TEST(RatingMeasures, EachRatingMeasureFollowsItsOwnScale) {
  struct Row {
    RatingScale scale;
    int measure;
    bool evaluative;  // scales 1, 2, 3, 4 and 9 make EvaluativeStyle present
  };
  const Row rows[] = {
      {RatingScale::Smart, 15, true},       {RatingScale::Kind, 16, true},
      {RatingScale::Capable, 17, true},     {RatingScale::Caring, 18, true},
      {RatingScale::Honest, 23, false},     {RatingScale::Leader, 22, false},
      {RatingScale::Happy, 20, false},      {RatingScale::Trustworthy, 21, false},
      {RatingScale::Successful, 19, true},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.measure);
    Stories stories{};
    StoryRecord& s = storyAt(stories, 1);
    s.charCount = "1";
    s.ratings1[static_cast<std::size_t>(scaleIndex(row.scale))] = 4;  // 4 reversed is still 4
    const MeasureResults r = scoreMale(stories);
    for (int n = 15; n <= 23; ++n) EXPECT_EQ(r.missing(n), n != row.measure) << n;
    EXPECT_EQ(r.missing(14), !row.evaluative);
    // Kind and Honest score the mean, the other scales 8 - mean: 4 either way.
    EXPECT_EQ(r.score(row.measure).raw, 4);
    EXPECT_EQ(r.text(row.measure).raw, "4.0");
    for (int n : {9, 10, 11}) EXPECT_FALSE(r.missing(n)) << n;
    EXPECT_TRUE(r.missing(13));
  }
}

// Feelings P and Q enter only the analysis's base of the hostile share, and
// action Q only that of the hostile-actions share, so measures 1 and 2 are
// scored while 3, 4 and 5 are missing.
TEST(RatingMeasures, FeelingsPAndQScoreOnlyTheHostileShare) {
  Stories stories{};
  StoryRecord& s = storyAt(stories, 1);
  s.charCount = "2";
  s.feeling12 = "p";
  s.feeling21 = "Q";
  s.action12 = "q";
  s.action21 = "q";
  const MeasureResults r = scoreMale(stories);
  // P hostile, Q in the other class: 1 / 2; T (0.5 - 0.1785) / 0.1397 x 10 + 50 = 73.01.
  EXPECT_FALSE(r.missing(1));
  EXPECT_EQ(r.text(1).raw, "50");
  EXPECT_EQ(r.text(1).t, "73");
  // Q, Q in the other class: 0 / 2; T (0 - 0.2592) / 0.1878 x 10 + 50 = 36.20.
  EXPECT_FALSE(r.missing(2));
  EXPECT_EQ(r.text(2).raw, "0");
  EXPECT_EQ(r.text(2).t, "36");
  for (int n : {3, 4, 5}) EXPECT_TRUE(r.missing(n)) << n;
}

}  // namespace
}  // namespace tolvane
