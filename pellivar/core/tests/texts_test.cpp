#include "pellivar/core/texts.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

namespace pellivar {
namespace {

TEST(Texts, EveryKeyNamesItsOwnTextAndThePlaceholdersFit) {
  InstrumentTexts texts = defaultTexts();
  std::set<const std::string*> seen;
  for (const TextKey& k : textKeys()) {
    std::string* text = textFor(texts, k.key);
    ASSERT_NE(text, nullptr) << k.key;
    EXPECT_TRUE(seen.insert(text).second) << k.key << " shares its text";
    EXPECT_FALSE(text->empty()) << k.key;
    EXPECT_LE(text->size(), k.maxLength) << k.key;
  }
  // 26 questions, 5 captions, 21 report captions, 7 credits lines.
  EXPECT_EQ(seen.size(), 59u);
  for (const char* unknown : {"question0", "question27", "question06", "question", "caption6", "report5",
                              "report27", "credits.report4", "credits", "Question1"})
    EXPECT_EQ(textFor(texts, unknown), nullptr) << unknown;
  *textFor(texts, "report20") = "Bully (Experimental)";
  EXPECT_EQ(texts.reportCaptions[20], "Bully (Experimental)");
}

TEST(Texts, ScreenRowsAndHelpLines) {
  InstrumentTexts texts = defaultTexts();
  texts.questions[4] = "Race?";
  texts.questions[6] = "Six?";
  texts.questions[12] = "Twelve?";
  texts.particularCaptions[2] = "Weight";
  EXPECT_EQ(questionRow(texts, 6), "6.  Six?");
  EXPECT_EQ(questionRow(texts, 12), "12. Twelve?");
  EXPECT_EQ(particularCaption(texts, 2), "2. Weight      ");
  EXPECT_EQ(fieldHelp(texts, 4), "  4.  Race? 1= black. 2= hisp. 3= orien. 4= white 5= other.");
  EXPECT_EQ(fieldHelp(texts, 30), fieldHelp(texts, 4));
  const std::string rating = "  5 = very much   4 = much   3 = average   2 = little   1 = very little  ";
  EXPECT_EQ(fieldHelp(texts, 6), rating);
  EXPECT_EQ(fieldHelp(texts, 52), rating);
  // The longest questions still leave every help line within row 24.
  const InstrumentTexts longest = [] {
    InstrumentTexts t = defaultTexts();
    for (const TextKey& k : textKeys()) *textFor(t, k.key) = std::string(k.maxLength, 'x');
    return t;
  }();
  for (int field = 1; field <= kFieldCount; ++field) EXPECT_LE(fieldHelp(longest, field).size(), 78u) << field;
  for (int item = 6; item <= kItemCount; ++item) EXPECT_LE(questionRow(longest, item).size(), 47u) << item;
}

}  // namespace
}  // namespace pellivar
