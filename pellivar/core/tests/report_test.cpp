#include "pellivar/core/report.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "common/numtext.h"
#include "pellivar/core/tests/hand_fixture.h"

namespace pellivar {
namespace {

using common::leftJustify;
using common::rightJustify;

// 79 characters, the width of the page 2 heading as well: 8 + 65 + 6.
const std::string kRule(79, '-');

std::string sp(int n) { return std::string(static_cast<std::size_t>(n), ' '); }

// Expected table lines, each with the page's 10-space indent.
std::string title(const std::string& caption) { return sp(10) + leftJustify(caption, 34); }
// A table gap is not an empty string but 44 spaces, the indent of 10 plus an empty caption padded
// to 34.
std::string blank() { return sp(44); }
// The widths add up to 10 + 34 + 5 + 3 + 5 + 4 + 5 + 2 + 5 = 73.
std::string cells(const std::string& caption, const std::string& f, const std::string& m, const std::string& average,
                  const std::string& t) {
  return sp(10) + leftJustify(caption, 34) + rightJustify(f, 5) + sp(3) + rightJustify(m, 5) + sp(4) +
         rightJustify(average, 5) + sp(2) + rightJustify(t, 5);
}
// A scale has no value per drawing. The 17 spaces stand for the two drawing columns and their
// gaps, 5 + 3 + 5 + 4, so the average and the T score stay in line with those of the items.
std::string scale(const std::string& caption, const std::string& average, const std::string& t) {
  return sp(10) + leftJustify(caption, 34) + sp(17) + rightJustify(average, 5) + sp(2) + rightJustify(t, 5);
}

// Sex and age keep their columns whatever the length of the name: 9 for the heading and 12 for the
// name put "Sex:" at column 22. MALE is padded on the left to the width of FEMALE, and a one-digit
// age gets one more space after it. The race is inserted, so the line grows with it.
TEST(SubjectLine, FillsTheTemplateByOverwritingAndInserting) {
  struct Case {
    const char* sex;
    const char* name;
    int age;
    const char* race;
    const char* line;
  };
  const Case cases[] = {
      {"F", "JKLEE", 34, "White", "Subject: JKLEE       Sex: FEMALE     Age: 34    Race: White "},
      {"f", "A", 7, "", "Subject: A           Sex: FEMALE     Age: 7     Race:  "},
      {"M", "ABCDEFGH", 99, "other", "Subject: ABCDEFGH    Sex:   MALE     Age: 99    Race: other "},
      {"m", "", 10, "x", "Subject:             Sex:   MALE     Age: 10    Race: x "},
  };
  for (const Case& c : cases) {
    SubjectRecord s;
    s.sex = c.sex;
    s.name = c.name;
    s.age = c.age;
    s.race = c.race;
    const std::string line = subjectLine(s);
    EXPECT_EQ(line, c.line) << c.sex << c.name;
    // FEMALE and MALE keep the 55 characters before the race.
    EXPECT_EQ(line.size(), 55 + std::string(c.race).size()) << c.sex << c.name;
  }
}

// The examiner's name overwrites blanks, so the date heading does not move. The date is inserted,
// and the five spaces behind it remain even when it is empty.
TEST(ExaminerLine, FillsTheTemplate) {
  SubjectRecord s;
  s.examiner = "Dr Jones";
  s.testDate = "1 May 1990";
  EXPECT_EQ(examinerLine(s), "Examiner: Dr Jones                   Date of Testing: 1 May 1990     ");
  EXPECT_EQ(examinerLine(SubjectRecord{}), "Examiner:                            Date of Testing:      ");
}

// The number takes five columns with one digit or two, and the result is padded to 34: 5 + 3 + 26
// for "Six", 5 + 29 for the longest caption here.
TEST(ItemCaption, NumberThenCaptionFromColumnSix) {
  InstrumentTexts texts = defaultTexts();
  texts.reportCaptions[6] = "Six";
  texts.reportCaptions[22] = "A caption of 29 characters ..";
  EXPECT_EQ(itemCaption(texts, 6), " 6.  Six" + sp(26));
  EXPECT_EQ(itemCaption(texts, 22), " 22. A caption of 29 characters ..");
  const std::string experimental = itemCaption(defaultTexts(), 20);
  EXPECT_EQ(experimental.size(), 34u);
  EXPECT_NE(experimental.find("(Experimental)"), std::string::npos);
}

// An item's average covers the drawings that answered it: item 6 gives (5 + 4) / 2 = 4.50, while
// item 8, answered for one drawing, gives 4.00 and not 2.00. Item 9 has no answer and stays out of
// the scale: (4.50 + 3.50 + 4.00) / 3 = 4.00. DENIAL pools the drawings: (9 + 2) / (18 + 15) =
// 0.33. There are no extreme answers the unfavourable way, so DEMEANING prints dashes instead of a
// zero.
TEST(Report, HandWorkedSubjectFirstPage) {
  TestData data = test_fixture::klee();
  const std::vector<std::string> lines = reportLines(data, defaultTexts());
  const std::vector<std::string> page1 = {
      sp(29) + "PELLIVAR  ",
      " ",
      "     Subject: KLEE        Sex:   MALE     Age: 10    Race: other ",
      "",
      "     Examiner: Dr Jones                   Date of Testing: 1 May 1990     ",
      "",
      "                                             Female  Male     Ave.   T ",
      "          MEASURE                            Drawing Drawing  Score  Score",
      kRule,
      title("FEELS ACCEPTED"),
      cells(" 6.  Liked by children", "5", "4", "4.50", "57"),
      cells(" 7.  Liked by men", "4", "3", "3.50", "50"),
      cells(" 8.  Liked by women", "4", "---", "4.00", "53"),
      cells(" 9.  Liked by animals", "---", "---", "----", "----"),
      scale("   ACCEPTANCE SCALE:", "4.00", "55"),
      blank(),
      title("MASTERY"),
      cells(" 11. Knows what he or she wants", "5", "4", "4.50", "57"),
      cells(" 13. Adventurous", "3", "4", "3.50", "49"),
      cells(" 14. Competent", "4", "4", "4.00", "53"),
      cells(" 18. A leader", "3", "2", "2.50", "44"),
      cells(" 21. Strong", "4", "3", "3.50", "49"),
      cells(" 22. A winner", "3", "3", "3.00", "44"),
      scale("   MASTERY SCALE:", "3.50", "49"),
      blank(),
      title("BASIC TRUST"),
      cells(" 15. Sympathetic", "5", "4", "4.50", "56"),
      cells(" 19. Kind", "5", "4", "4.50", "56"),
      cells(" 23. Trustworthy", "5", "4", "4.50", "57"),
      scale("   BASIC TRUST SCALE:", "4.50", "57"),
      blank(),
      title("ANTISOCIAL BEHAVIOR"),
      cells(" 10. Likes to hurt others", "1", "2", "1.50", "46"),
      cells(" 16. Sneaky", "2", "1", "1.50", "41"),
      cells(" 20. A bully (Experimental)", "2", "---", "2.00", "----"),
      blank(),
      title("ATTITUDE TOWARD SUBSTANCE USE"),
      cells(" 12. Uses alcohol or drugs", "1", "---", "1.00", "42"),
      blank(),
      title("MOOD"),
      cells(" 17. Unhappy", "1", "2", "1.50", "46"),
      blank(),
      title("STRANGENESS"),
      cells(" 24. Strange", "1", "1", "1.00", "41"),
      blank(),
      // Female: 18 of the 19 answered, 9 extreme the favourable way; male 15 and 2.
      cells("DENIAL", "9", "2", "0.33", "42"),
      blank(),
      cells("DEMEANING", "---", "---", "----", "----"),
      blank(),
      scale("EXTREME THINKING", "0.33", "32"),
      blank(),
      title("EXPERIMENTAL ITEMS"),
      cells(" 25. Good-looking", "4", "3", "3.50", "----"),
      cells(" 26. Helpless", "---", "2", "2.00", "----"),
      " ",
      "  THESE DATA ARE INTENDED TO SERVE AS ONLY ONE PART OF AN OVERALL EVALUATION.",
      "  ADDITIONAL DATA AND PROFESSIONAL JUDGEMENT ARE NECESSARY TO DETERMINE THE ",
      "  VALIDITY OR INVALIDITY OF THESE RESULTS FOR ANY GIVEN INDIVIDUAL.",
      "\f",
  };
  // Stops the test before the loop could read past the end of a report that is too short.
  ASSERT_GE(lines.size(), page1.size());
  for (std::size_t i = 0; i < page1.size(); ++i) EXPECT_EQ(lines[i], page1[i]) << "page 1, line " << i + 1;

  // The columns stand where the page's headings put them.
  const std::string& item6 = lines[10];
  // Checks the columns with plain numbers, because the helpers above would hide a width that was
  // wrong in both places.
  EXPECT_EQ(item6.size(), 73u);
  EXPECT_EQ(item6.substr(44, 5), "    5");   // columns 45-49
  EXPECT_EQ(item6.substr(52, 5), "    4");   // 53-57
  EXPECT_EQ(item6.substr(61, 5), " 4.50");   // 62-66
  EXPECT_EQ(item6.substr(68, 5), "   57");   // 69-73
}

// Uses its own credit texts, so the three credit lines are known whatever the defaults say. The
// male drawing has no weight, schooling or race, and those captions are still printed, with
// nothing after them.
TEST(Report, HandWorkedSubjectSecondPage) {
  TestData data = test_fixture::klee();
  InstrumentTexts texts = defaultTexts();
  texts.reportCredits1 = "Credits one";
  texts.reportCredits2 = "Credits two";
  texts.reportCredits3 = "Credits three";
  const std::vector<std::string> lines = reportLines(data, texts);
  const std::vector<std::string> page2 = {
      "Pellivar" + sp(65) + "Page 2",
      kRule,
      "",
      "",
      "     This information may be relevant for evaluating the subject's perceived ",
      "     similarity with a character(s):",
      "",
      "",
      "",
      "          FEMALE DRAWING   (Items 1 - 5)",
      sp(10) + std::string(30, '-'),
      "          Her age            :   34",
      "          Her weight         :   120",
      "          Her yrs in school  :   12",
      "          Her race           :   oriental",
      "          Her marital status :   married",
      "",
      "",
      "",
      "          MALE DRAWING     (Items 1 - 5)",
      sp(10) + std::string(30, '-'),
      "          His age            :   40",
      "          His weight         :   ",
      "          His yrs in school  :   ",
      "          His race           :   ",
      "          His marital status :   other",
      "", "", "", "", "", "",
      kRule,
      " ",
      "Credits one",
      kRule,
      "", "", "", "", "",
      "Credits two",
      "Credits three",
      "\f",
  };
  // Page 1 is 9 heading lines, 45 table lines and 5 closing lines, the last of them the form feed.
  // The total is compared exactly, so extra lines after page 2 fail as well.
  const std::size_t page1Lines = 9 + 45 + 5;
  ASSERT_EQ(lines.size(), page1Lines + page2.size());
  for (std::size_t i = 0; i < page2.size(); ++i)
    EXPECT_EQ(lines[page1Lines + i], page2[i]) << "page 2, line " << i + 1;
}

// Unanswered items must not be scored as zeros, and the missing result has to carry through from
// items to scales and count measures. The answers themselves stay untouched; the defaults go into
// the sex and the age alone.
TEST(Report, NothingEnteredPrintsDashesAndWritesTheDefaultsBack) {
  TestData data;
  const std::vector<std::string> lines = reportLines(data, defaultTexts());
  EXPECT_EQ(data.subject.sex, "M");
  EXPECT_EQ(data.subject.age, 7);
  EXPECT_EQ(data.drawingAnswers, DrawingAnswers{});
  EXPECT_EQ(lines[2], "     Subject:             Sex:   MALE     Age: 7     Race:  ");
  // Offsets after the 9 count table lines from 0: a title, items 6 to 9, then the scale at 5.
  // DENIAL, DEMEANING and EXTREME THINKING follow at 36, 38 and 40.
  EXPECT_EQ(lines[9 + 1], cells(" 6.  Liked by children", "---", "---", "----", "----"));
  EXPECT_EQ(lines[9 + 5], scale("   ACCEPTANCE SCALE:", "----", "----"));
  EXPECT_EQ(lines[9 + 36], cells("DENIAL", "---", "---", "----", "----"));
  EXPECT_EQ(lines[9 + 38], cells("DEMEANING", "---", "---", "----", "----"));
  EXPECT_EQ(lines[9 + 40], scale("EXTREME THINKING", "----", "----"));
  // Page 2: every particular's caption stands alone.
  EXPECT_EQ(lines[59 + 11], "          Her age            :   ");
  EXPECT_EQ(lines[59 + 25], "          His marital status :   ");
}

TEST(Report, AFemaleSubjectAndOneDrawingAnswered) {
  TestData data;
  data.subject.sex = "f";
  data.subject.age = 12;
  answerAt(data.drawingAnswers, kFemaleDrawing, 6) = 5;
  const std::vector<std::string> lines = reportLines(data, defaultTexts());
  // Only an empty sex is replaced; a lower-case letter is understood but kept as it was entered.
  EXPECT_EQ(data.subject.sex, "f");
  EXPECT_EQ(lines[2], "     Subject:             Sex: FEMALE     Age: 12    Race:  ");
  // (5 - 4.08) / 1.00 x 10 + 50 = 59.2 with the F 8-13 norms.
  EXPECT_EQ(lines[10], cells(" 6.  Liked by children", "5", "---", "5.00", "59"));
  // One favourable item, answered 5: DENIAL 1/1.
  EXPECT_EQ(lines[9 + 36], cells("DENIAL", "1", "---", "1.00", "70"));  // (1 - 0.57) / 0.21 x 10 + 50 = 70.48
}

// The race code 3 is the control that does have a word. 9 and -1 lie beyond either end of the
// codes and must print nothing, so the word lookup cannot use a code as an index unchecked.
TEST(Report, CodesWithoutAWordLeaveTheCaptionAlone) {
  TestData data;
  answerAt(data.drawingAnswers, kFemaleDrawing, 4) = 3;
  answerAt(data.drawingAnswers, kMaleDrawing, 4) = 9;  // only memory, never a file, could hold it
  answerAt(data.drawingAnswers, kMaleDrawing, 5) = -1;
  const std::vector<std::string> lines = reportLines(data, defaultTexts());
  EXPECT_EQ(lines[59 + 14], "          Her race           :   oriental");
  EXPECT_EQ(lines[59 + 24], "          His race           :   ");
  EXPECT_EQ(lines[59 + 25], "          His marital status :   ");
}

// Empty lines and the form feed get the same ending as text, and the last line has one too.
TEST(PrinterBytes, EveryLineEndsInCarriageReturnAndLineFeed) {
  EXPECT_EQ(printerBytes({"a", "", " ", "\f"}), "a\r\n\r\n \r\n\f\r\n");
}

}  // namespace
}  // namespace pellivar
