/*
 * Checks the printed page and the result screen against output worked out by hand. Each test
 * builds responses, scores them with scoreTest and hands the Score to reportLines or resultScreen.
 * The page tests take the Subject from the same fields they print, so the two agree; the screen
 * tests need no fields and make the Subject directly. The factor sets and norms are the
 * instrument's own, so a change to either can alter the numbers expected here.
 */
#include "quillam/core/report.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "quillam/core/results.h"
#include "quillam/core/tests/answers.h"

namespace quillam {
namespace {

using test_answers::everyAnswer;
using test_answers::setItems;

// Item texts short enough to write the expected lines out by hand.
InstrumentTexts shortTexts() {
  InstrumentTexts t = defaultTexts();
  for (int n = 1; n <= kSelfItems; ++n) t.selfItems[n - 1] = "S" + std::to_string(n);
  for (int n = 1; n <= kTeacherItems; ++n) t.teacherItems[n - 1] = "T" + std::to_string(n);
  // The three credits differ from one another, so a comparison fails if the page takes the
  // screen's credits or swaps its own two.
  t.reportHeaderCredits = "Credits one";
  t.reportCredits = "Credits two";
  t.headerCredits = "  (header credits)";
  return t;
}

// The item's text in 71 characters, then what follows it.
std::string itemRow(const std::string& text, const std::string& rest) {
  // The text may not be longer than 71 characters, or the unsigned subtraction would wrap. The
  // short names have three at most, so "T20" gets 68 blanks.
  return text + std::string(71 - text.size(), ' ') + rest;
}

// The indexes are one below the field numbers: f[2] is kNameField, 3. The print field, f[5], is
// filled in but has no line on the page.
ratingshell::StartupFields hand(const std::string& form, const std::string& age, const std::string& sex) {
  ratingshell::StartupFields f;
  f[0] = form;
  f[1] = age;
  f[2] = "JDOE";
  f[3] = sex;
  f[4] = "Peer conflict";
  f[5] = "Y";
  f[6] = "3 May 2026";
  f[7] = "Quiet in class";
  f[8] = "Reads well";
  return f;
}

// Teacher form, girl of 15: all 3s, Appropriate all 5s; item 2 "0", item 10
// and item 46 empty, item 20 answered 4. Fills: item 2 the mean 3, item 10
// the mean 5, item 46 the mean 4. Raws 126 and 100; s = 126 + 100 + 4 + 4,
// TOTAL = 234 - 200 + 120 = 154. T 63.88, 73.67, (154 - 135) / 4.04 + 50 = 54.70.
TEST(Report, HandWorkedTeacherReportLineByLine) {
  ratingshell::Responses r = everyAnswer(Form::Teacher, "3");
  // The 5s go in before the exceptions below, because item 10 is in this list and would otherwise
  // get its 5 back.
  const int appropriate[] = {1, 10, 18, 19, 25, 26, 28, 33, 34, 37, 39, 40, 41, 45, 47, 50, 51, 54, 56, 59};
  for (int item : appropriate) r[item - 1] = "5";
  setItems(r, {2}, "0");
  setItems(r, {10, 46}, "");
  setItems(r, {20}, "4");
  const ratingshell::StartupFields fields = hand("T", "15", "F");
  // The flag must be true for unanswered items to be filled, and three of them stay within the
  // limit of 8. The first factor is then 41 x 3 + 3 = 126 and the second 19 x 5 + 5 = 100.
  const Score s = scoreTest(*subjectOf(fields), r, true);
  ASSERT_FALSE(s.unscoreable);

  std::vector<std::string> want = {
      "QUILLAM Version 2.0                            Credits one",
      std::string(80, '_'),
      " ",
      "Self /  Teacher  :   T",
      "Age              :   15",
      "Name or ID Code  :   JDOE",
      "Sex              :   F",
      "Referral Reason  :   Peer conflict",
      "Test Date        :   3 May 2026",
      "Comments         :   Quiet in class",
      "   \"             :   Reads well",
      " ",
      " ",
      " ",
      "Factors                                   Raw     T Score ",
      "---------------                          ------  ---------",
      "Inappropriate Social Skills               126        64",
      "Appropriate Social Skills                 100        74",
      "TOTAL SCORE                               154        55",
      "",
      "",
      "Inappropriate Social Skills",
      std::string(42, '-'),
  };
  // These 42 items, the 20 above and the miscellaneous items 20 and 46 make up the form's 64, with
  // no item in two sections.
  const int inappropriate[] = {2,  3,  4,  5,  6,  7,  8,  9,  11, 12, 13, 14, 15, 16, 17, 21, 22, 23, 24, 27, 29,
                               30, 31, 32, 35, 36, 38, 42, 43, 44, 48, 49, 52, 53, 55, 57, 58, 60, 61, 62, 63, 64};
  for (int item : inappropriate)
    want.push_back(itemRow("T" + std::to_string(item), item == 2 ? "0* 3 used" : "3"));
  want.push_back("");
  want.push_back("Appropriate Social Skills");
  want.push_back(std::string(42, '-'));
  // Item 10 was left empty, so the star follows the padded text directly, where item 2 shows its
  // "0" first.
  for (int item : appropriate) want.push_back(itemRow("T" + std::to_string(item), item == 10 ? "* 5 used" : "5"));
  want.push_back("");
  want.push_back("Miscellaneous");
  want.push_back(std::string(42, '-'));
  want.push_back(itemRow("T20", "4"));
  want.push_back(itemRow("T46", ""));  // the miscellaneous items show no fill
  for (const char* line : {"", "CAUTION:", "Consult the QUILLAM Manual to interpret the significance of these results.",
                           "Additional evaluation may be necessary to determine if these results are valid.", "", "",
                           "Credits two"})
    want.push_back(line);
  want.push_back(std::string(78, '_'));
  want.push_back("\f");

  const std::vector<std::string> got = reportLines(fields, s, shortTexts());
  // This check is fatal because the loop below reads got at every index of want.
  ASSERT_EQ(got.size(), want.size());
  for (std::size_t i = 0; i < want.size(); ++i) EXPECT_EQ(got[i], want[i]) << "line " << i + 1;

  // CR LF follows each line, the form feed's included. The bytes are joined from want, so they do
  // not depend on what reportLines gave.
  std::string bytes;
  for (const std::string& line : want) bytes += line + "\r\n";
  EXPECT_EQ(printerBytes(got), bytes);
}

TEST(Report, SelfSectionsShowItem59AsScoredAndEveryFill) {
  ratingshell::Responses r = everyAnswer(Form::Self, "3");
  // An answer other than 3 shows that item 59 is really set aside: if it were kept, its line would
  // end in 5.
  setItems(r, {59}, "5");
  setItems(r, {15, 38, 49, 54}, "0");  // Jealous without an answer: 2 each
  setItems(r, {27}, "");                // reversed, miscellaneous
  const ratingshell::StartupFields fields = hand("S", "10", "M");
  // Five unanswered items are still scoreable. The Jealous items have no answer to average, so
  // they carry the marker 999 until standardizationValue gives them 2, the Self value for sets
  // other than 1 and 3.
  const Score s = scoreTest(*subjectOf(fields), r, true);
  const std::vector<std::string> got = reportLines(fields, s, shortTexts());
  // The search compares whole lines, so it passes over the score lines, which carry padding and
  // numbers after the name, and stops at the section title.
  auto after = [&](const std::string& title) {
    return std::find(got.begin(), got.end(), title) - got.begin();
  };
  // Section titles in order, the first without its final "s".
  std::vector<std::ptrdiff_t> at;
  for (const char* title :
       {"Appropriate Social Skill", "Inappropriate Assertiveness", "Impulsive", "Overconfident", "Jealous",
        "Miscellaneous"})
    at.push_back(after(title));
  EXPECT_TRUE(std::is_sorted(at.begin(), at.end()));
  // A title that is missing gives got.size(), the highest index possible. Sorted positions with
  // the last one in range therefore mean that all six titles were found.
  ASSERT_LT(at.back(), static_cast<std::ptrdiff_t>(got.size()));
  // Item 59 is the last of the first section: answer set aside, scored 3.
  EXPECT_EQ(got[at[0] + 1 + 23], itemRow("S59", "* 3 used"));
  // A dashed line follows each title, so the nth item of a section is at the title plus 1 + n:
  // S15, the first, at + 2 and S54, the fourth, at + 5.
  EXPECT_EQ(got[at[4] + 2], itemRow("S15", "0* 2 used"));
  EXPECT_EQ(got[at[4] + 5], itemRow("S54", "0* 2 used"));
  // Miscellaneous: 1, 18, 25, 26, 27, ... item 27 unanswered shows no fill.
  EXPECT_EQ(got[at[5] + 2], itemRow("S1", "3"));
  EXPECT_EQ(got[at[5] + 6], itemRow("S27", ""));
  EXPECT_EQ(got[at[5] + 10], itemRow("S51", "3"));
  // The blank line right after S51 shows that the section ends with its ninth item.
  EXPECT_EQ(got[at[5] + 11], "");
}

// Nothing is unanswered here, so the missing flag is false and no fill is worked out.
TEST(ResultScreen, WhatIsWrittenWhere) {
  const Score s = scoreTest(Subject{Form::Teacher, 10, true}, everyAnswer(Form::Teacher, "3"), false);
  const kit::ScreenLayout screen = resultScreen(s, shortTexts());
  ASSERT_EQ(screen.frames.size(), 1u);
  EXPECT_EQ(screen.frames[0].left, 6);
  EXPECT_EQ(screen.frames[0].top, 4);
  EXPECT_EQ(screen.frames[0].right, 72);
  EXPECT_EQ(screen.frames[0].bottom, 21);
  // Colours are written as number pairs and not as the named constants, so a changed constant
  // makes the test fail too.
  EXPECT_EQ(screen.frames[0].colour, (kit::Colour{15, 1}));
  const std::vector<kit::PlacedText> want = {
      {3, 2, "QUILLAM Version 2.0  (header credits)", {14, 4}},
      {59, 2, " [ Raw / T   ]   ", {14, 4}},
      {10, 6, " Factors                                   Raw     T Score ", {15, 1}},
      {10, 7, " ---------------                          ------  ---------", {15, 1}},
      // Boy of 10, all 3s: 126 -> 61.88, 60 -> 43.17, 192 - 120 + 120 = 192 -> 62.67.
      {11, 8, "Inappropriate Social Skills               126        62", {15, 1}},
      {11, 9, "Appropriate Social Skills                  60        43", {15, 1}},
      {11, 10, "TOTAL SCORE                               192        63", {15, 1}},
      {10, 16, "Note:  T scores are standardized scores with a mean of 50", {14, 1}},
      {10, 17, "       and a standard deviation of 10.  ", {14, 1}},
      {10, 19, "  A T score of 40 = 16%tile     A T score of 50 = 50%tile", {14, 1}},
      {10, 20, "  A T score of 60 = 84%tile     A T score of 70 = 98%tile", {14, 1}},
      {2, 22, "CAUTION:" + std::string(68, ' '), {14, 1}},
      {2, 23, "Consult the QUILLAM Manual to interpret the significance of these results.", {14, 1}},
      {2, 24, "Additional evaluation may be necessary to determine if these results are valid", {14, 1}},
      {33, 25, "Press a Key", {14, 4}},
  };
  // Comparing the whole list also checks the order of the texts and that no unscoreable notice is
  // among them.
  EXPECT_EQ(screen.texts, want);
}

TEST(ResultScreen, UnscoreableShowsDashesAndTheBlinkingNotice) {
  // The flag matters here: unanswered items are counted only when it is true. With it the count is
  // 62, well over 8; with false it would stay 0 and the test would pass as scoreable.
  const Score s = scoreTest(Subject{Form::Self, 10, true}, ratingshell::Responses(kGridItems), true);
  ASSERT_TRUE(s.unscoreable);
  const kit::ScreenLayout screen = resultScreen(s, defaultTexts());
  std::vector<kit::PlacedText> lines;
  for (const kit::PlacedText& t : screen.texts)
    if (t.column == 11 || t.row == 14) lines.push_back(t);
  // Column 11 holds only score lines and row 14 only the notice, so the filter keeps five factors,
  // the TOTAL and the notice.
  ASSERT_EQ(lines.size(), 7u);
  EXPECT_EQ(lines[0].text, "Appropriate Social Skills                  --        --");
  EXPECT_EQ(lines[5].row, 13);
  EXPECT_EQ(lines[5].text, "TOTAL SCORE                                --        --");
  EXPECT_EQ(lines[6], (kit::PlacedText{19, 14, " UNSCOREABLE: Too many items missing. ", {4, 15}}));
}

}  // namespace
}  // namespace quillam
