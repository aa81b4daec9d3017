/*
 * Checks the instrument's texts from key lookup through file loading to the finished screen lines.
 * The lookup tests write through the pointers textFor returns, which also lets them fill every
 * text to its limit and measure the resulting rows. The file tests compare against a fresh
 * defaultTexts(), because a key that is not given, or a file that is rejected, must leave the
 * placeholders in place. Errors come back through a string that is empty on success.
 */
#include "pellivar/core/texts.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <set>
#include <string>

#include "tests/support/temp_dir.h"

namespace pellivar {
namespace {

TEST(Texts, EveryKeyNamesItsOwnTextAndThePlaceholdersFit) {
  InstrumentTexts texts = defaultTexts();
  std::set<const std::string*> seen;
  for (const TextKey& k : textKeys()) {
    std::string* text = textFor(texts, k.key);
    ASSERT_NE(text, nullptr) << k.key;
    // insert reports false for a pointer already in the set, so two keys bound to the same string
    // fail here even if their contents differ.
    EXPECT_TRUE(seen.insert(text).second) << k.key << " shares its text";
    EXPECT_FALSE(text->empty()) << k.key;
    // The placeholders obey the same limits as values from a file, so the layout holds without
    // one.
    EXPECT_LE(text->size(), k.maxLength) << k.key;
  }
  // 26 questions, 5 captions, 21 report captions, 7 credits lines.
  EXPECT_EQ(seen.size(), 59u);
  // Near misses on each family: captions end at 5, report captions run from 6 to 26, numbers take
  // no leading zero, and case matters.
  for (const char* unknown : {"question0", "question27", "question06", "question", "caption6", "report5",
                              "report27", "credits.report4", "credits", "Question1"})
    EXPECT_EQ(textFor(texts, unknown), nullptr) << unknown;
  *textFor(texts, "report20") = "Bully (Experimental)";
  // The write above went through the returned pointer, so it must show up in texts itself and not
  // in a copy.
  EXPECT_EQ(texts.reportCaptions[20], "Bully (Experimental)");
}

TEST(Texts, ScreenRowsAndHelpLines) {
  InstrumentTexts texts = defaultTexts();
  texts.questions[4] = "Race?";
  texts.questions[6] = "Six?";
  texts.questions[12] = "Twelve?";
  texts.particularCaptions[2] = "Weight";
  // The number is padded to four columns, so one-digit and two-digit items start their text in the
  // same column.
  EXPECT_EQ(questionRow(texts, 6), "6.  Six?");
  EXPECT_EQ(questionRow(texts, 12), "12. Twelve?");
  EXPECT_EQ(particularCaption(texts, 2), "2. Weight      ");
  EXPECT_EQ(fieldHelp(texts, 4), "  4.  Race? 1= black. 2= hisp. 3= orien. 4= white 5= other.");
  // Fields past 26 are the same items a second time: 30 - 26 = 4, and 52 below is item 26.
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
  // The limits are exact for the particulars: Race takes 6 for the number, 24 for the question and
  // 48 for its choices, which is 78. A rating row takes 4 + 43 = 47.
  for (int field = 1; field <= kFieldCount; ++field) EXPECT_LE(fieldHelp(longest, field).size(), 78u) << field;
  for (int item = 6; item <= kItemCount; ++item) EXPECT_LE(questionRow(longest, item).size(), 47u) << item;
}


TEST(TextFile, ReplacesTheKeysItGivesAndKeepsThePlaceholdersOfTheRest) {
  // Mixes CRLF, LF and an unterminated last line, with a comment and a blank line to be skipped.
  // The spaces around the credits value belong to it and must survive.
  const std::string file =
      "# licensed texts\r\n"
      "\r\n"
      "question6=Do children like this person?\r\n"
      "report20=Pushes others (Experimental)\r\n"
      "credits.report2=  Publisher = Somebody  \n"
      "caption2=Weight";  // a last line without an ending
  // Starts out non-empty to show that a successful call clears an old message.
  std::string error = "stale";
  const InstrumentTexts texts = applyTextFile(file, error);
  EXPECT_EQ(error, "");
  EXPECT_EQ(texts.questions[6], "Do children like this person?");
  EXPECT_EQ(texts.reportCaptions[20], "Pushes others (Experimental)");
  EXPECT_EQ(texts.reportCredits2, "  Publisher = Somebody  ");
  EXPECT_EQ(texts.particularCaptions[2], "Weight");
  EXPECT_EQ(texts.questions[7], defaultTexts().questions[7]);
  EXPECT_EQ(texts.reportCredits1, defaultTexts().reportCredits1);
}

TEST(TextFile, AMalformedLineRejectsTheWholeFile) {
  struct Case {
    const char* lastLine;  // line 3, after two good ones
    const char* reason;
  };
  const Case cases[] = {
      {"question6 Do children like this person?", "no \"=\""},
      {"question27=Extra", "unknown key \"question27\""},
      {"question7=Again", "\"question7\" given twice"},
      {"credits.screen=Tab\there", "not printable ASCII"},
      // 43 characters fit from column 7 to the rating column; 44 do not.
      {"question8=12345678901234567890123456789012345678901234", "longer than 43 characters"},
      {"report26=123456789012345678901234567890", "longer than 29 characters"},
      {"report20=Pushes others", "wants \"(Experimental)\" at the end"},
  };
  for (const Case& c : cases) {
    const std::string file = std::string("question7=Liked by men?\n") +
                             "question9=123456789012345678901234567890123456789012\n" + c.lastLine + "\n";
    std::string error;
    const InstrumentTexts texts = applyTextFile(file, error);
    EXPECT_EQ(error, std::string("PELLIVAR.TXT not used: line 3, ") + c.reason) << c.lastLine;
    EXPECT_EQ(texts.questions[7], defaultTexts().questions[7]) << c.lastLine;
  }
}

TEST(TextFile, AMissingFileIsSilentAnUnreadableOneIsNot) {
  test_support::TempDir tmp{"pellivar-texts"};
  std::string error = "stale";
  InstrumentTexts texts = loadInstrumentTexts(tmp.file("PELLIVAR.TXT"), error);
  EXPECT_EQ(error, "");
  EXPECT_EQ(texts.questions[6], defaultTexts().questions[6]);

  tmp.write("PELLIVAR.TXT", "credits.screen=Licensed\r\n");
  texts = loadInstrumentTexts(tmp.file("PELLIVAR.TXT"), error);
  EXPECT_EQ(error, "");
  EXPECT_EQ(texts.screenCredits, "Licensed");

  // A directory under the file's name exists but cannot be read as text, which separates a failed
  // read from a missing file.
  std::filesystem::create_directory(tmp.file("DIR.TXT"));
  texts = loadInstrumentTexts(tmp.file("DIR.TXT"), error);
  EXPECT_NE(error, "");
  // The message has to fit on one line.
  EXPECT_EQ(error.find('\n'), std::string::npos);
  EXPECT_EQ(texts.screenCredits, defaultTexts().screenCredits);
}

}  // namespace
}  // namespace pellivar
