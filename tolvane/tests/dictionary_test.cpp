// The response dictionaries: file format, and the browser reached with F7.
#include <gtest/gtest.h>

#include <filesystem>

#include "tolvane/app/dictionary.h"
#include "walk.h"

namespace tolvane::testing {
namespace {

// A selectable line: the phrase padded so that the code ends in column 20.
std::string entry(const std::string& phrase, const std::string& code) {
  std::string line = phrase;
  line.resize(20 - code.size(), ' ');
  return line + code;
}

// Five lines: a heading, three phrases coded in column 20, one in column 19.
std::string relationFile() {
  return "Family\r\n" + entry("parent of", "a") + "\r\n" + entry("friend of", "b") + "\r\n" +
         entry("rival of", "y1") + "\r\n" + "stranger to       z";  // final line without an ending
}

TEST(DictionaryFormat, LinesAndLimits) {
  struct Case {
    std::string content;
    std::vector<std::string> entries;
  };
  const std::string longLine = "abcdefghijklmnopqrstuvwxy";  // 25 characters
  const Case cases[] = {
      {"one\r\ntwo\r\n", {"one", "two"}},
      {"one\r\ntwo", {"one", "two"}},
      {"one\r\n\r\nthree", {"one", "", "three"}},
      {longLine + "\r\nnext", {"abcdefghijklmnopqrst", "next"}},
      {"", {}},
  };
  for (const Case& c : cases) EXPECT_EQ(parseDictionary(c.content), c.entries) << c.content;

  std::string many;
  for (int i = 1; i <= 300; ++i) many += "line " + std::to_string(i) + "\r\n";
  const std::vector<std::string> read = parseDictionary(many);
  ASSERT_EQ(read.size(), 255u);
  EXPECT_EQ(read.back(), "line 255");
}

TEST(DictionaryFormat, SelectableEntries) {
  struct Case {
    std::string text;
    bool selectable;
  };
  const Case cases[] = {
      {entry("parent of", "a"), true},       {entry("rival of", "y3"), true},
      {"seventeen chars a", false},          {std::string(17, ' ') + "b", true},
      {entry("rival of", "y4"), false},      {entry("phrase", "Q"), true},
      {"a phrase of twenty  ", false},       {entry("number", "0"), false},
  };
  for (const Case& c : cases) EXPECT_EQ(isSelectableEntry(c.text), c.selectable) << "[" << c.text << "]";
}

TEST(DictionaryBrowser, RelationshipCodeY1PutsTheDigit) {
  Walk w;
  w.dir.write("RELATION.DIC", relationFile());
  w.press({key::Esc});
  goTo(w, 4);
  w.press({key::F7});
  const std::size_t list = w.press({key::Down, key::Down, key::Down});
  const std::size_t enter = w.press({key::Enter});
  const std::size_t after = w.press({key::F10});
  w.run();

  const platform::Screen& s = w.at(list);
  EXPECT_EQ(s.text(2, platform::Screen::centredColumn(" DICTIONARY HELP "), 17), " DICTIONARY HELP ");
  EXPECT_EQ(s.text(4, 12, 13), "RELATIONSHIPS");
  EXPECT_EQ(s.text(8, 12, 12), "Scroll up/dn");
  EXPECT_EQ(s.text(8, 57, 11), "PgUp / PgDn");
  // Five entries of at most 20 characters: a box of 27 columns from 26, rows 3 to 9.
  EXPECT_EQ(s.at(26, 3).ch, 218);
  EXPECT_EQ(s.at(52, 9).ch, 217);
  EXPECT_EQ(s.at(26, 10).ch, ' ');
  EXPECT_EQ(s.at(27, 4).ch, 16);  // the highlighted first entry
  EXPECT_EQ(s.text(5, 30, 20), entry("parent of", "a"));
  EXPECT_EQ(w.at(enter).at(27, 7).ch, 16);  // on the y1 line

  EXPECT_EQ(w.state.data.stories[0].relation12, "1");
  EXPECT_EQ(w.at(after).cursorColumn(), 22);  // moved on to the feelings
  EXPECT_EQ(w.beeps(), 0);
}

TEST(DictionaryBrowser, ShortListWrapsAndColumnNineteenCodesWork) {
  Walk w;
  w.dir.write("RELATION.DIC", relationFile());
  w.press({key::Esc});
  goTo(w, 16);  // character 2's relationship
  w.press({key::F7, key::Up, key::Enter});  // Up on the first wraps to the fifth
  w.press({key::F10});
  w.run();
  EXPECT_EQ(w.state.data.stories[0].relation21, "z");
}

TEST(DictionaryBrowser, EscOrAHeadingLeavesTheField) {
  Walk w;
  w.dir.write("RELATION.DIC", relationFile());
  w.state.data.stories[0].relation12 = "b";
  w.press({key::Esc});
  goTo(w, 4);
  w.press({key::F7, key::Down, key::Esc});  // Esc: nothing chosen
  w.press({key::F7, key::Enter});           // the heading cannot be chosen
  const std::size_t after = w.press({key::F10});
  w.run();
  EXPECT_EQ(w.state.data.stories[0].relation12, "b");
  EXPECT_EQ(w.beeps(), 2);  // the engine refuses the F7 that stays
  EXPECT_EQ(w.at(after).cursorColumn(), 20);
}

TEST(DictionaryBrowser, LongListScrollsWithArrowMarks) {
  Walk w;
  std::string feelings;
  for (int i = 1; i <= 40; ++i)
    feelings += entry("feeling " + std::to_string(i), std::string(1, static_cast<char>('a' + i % 26))) + "\r\n";
  w.dir.write("FEELINGS.DIC", feelings);
  w.press({key::Esc});
  goTo(w, 17);  // character 2's feelings
  w.press({key::F7});
  const std::size_t first = w.press({key::Down});
  for (int i = 0; i < 18; ++i) w.press({key::Down});
  const std::size_t scrolled = w.press({key::Down});  // from line 20: scrolls by one
  const std::size_t enter = w.press({key::Enter});
  w.press({key::F10});
  w.run();

  const platform::Screen& s = w.at(first);
  EXPECT_EQ(s.text(4, 12, 8), "FEELINGS");
  EXPECT_EQ(s.text(4, 22, 4), "    ");  // no actions prompt here
  EXPECT_EQ(s.at(26, 3).ch, 218);
  EXPECT_EQ(s.at(26, 24).ch, 192);  // 20 lines, rows 4 to 23
  EXPECT_EQ(s.at(52, 23).ch, 25);   // more below
  EXPECT_EQ(s.at(52, 4).ch, 179);   // nothing above yet
  EXPECT_EQ(w.at(scrolled).at(27, 23).ch, 16);  // entry 20 on the last line
  EXPECT_EQ(w.at(enter).at(52, 4).ch, 24);      // one entry hidden above now
  EXPECT_EQ(w.at(enter).text(23, 30, 10), "feeling 21");
  EXPECT_EQ(w.state.data.stories[0].feeling21, std::string(1, 'a' + 21 % 26));
}

TEST(DictionaryBrowser, ActionsAskForTheHalfFirst) {
  Walk w;
  w.dir.write("ACTION1.DIC", entry("attacks", "a") + "\r\n");
  w.dir.write("ACTION2.DIC", entry("kisses", "k") + "\r\n");
  w.press({key::Esc});
  goTo(w, 6);
  w.press({key::F7});
  const std::size_t menu = w.press({key::Enter});  // "a - j": ACTION1.DIC
  w.press({key::Enter});                           // its one entry
  for (int i = 7; i < 18; ++i) w.press({key::Right});
  w.press({key::F7, key::Down, key::Esc, key::Enter});  // Esc on the menu keeps "k - z"
  w.press({key::F10});
  w.run();
  const platform::Screen& s = w.at(menu);
  EXPECT_EQ(s.text(4, 12, 7), "ACTIONS");
  EXPECT_EQ(s.text(4, 22, 36), "Word begins with letter (choose) :  ");
  EXPECT_EQ(s.text(4, 58, 5), "a - j");
  EXPECT_EQ(s.text(5, 58, 5), "k - z");
  EXPECT_EQ(s.at(58, 4).attr, platform::attr(0, 7));  // the first item starts highlighted
  EXPECT_EQ(s.at(58, 5).attr, platform::attr(7, 0));
  EXPECT_EQ(s.at(22, 4).attr, platform::attr(15, 0));
  EXPECT_EQ(w.state.data.stories[0].action12, "a");
  EXPECT_EQ(w.state.data.stories[0].action21, "k");
}

TEST(DictionaryBrowser, MissingFileShowsANotice) {
  Walk w;
  w.press({key::Esc});
  goTo(w, 4);
  w.press({key::F7});
  const std::size_t list = w.press({key::Enter});
  w.press({key::F10});
  w.run();
  EXPECT_NE(w.rowAt(list, 4).find("(no entries:"), std::string::npos);
  EXPECT_NE(w.rowAt(list, 5).find("RELATION.DIC"), std::string::npos);
  EXPECT_EQ(w.state.data.stories[0].relation12, "");
}

TEST(DictionaryBrowser, MissingFileDoesNotShowAnEarlierDictionary) {
  Walk w;
  w.dir.write("FEELINGS.DIC", entry("glad", "g") + "\r\n");
  w.press({key::Esc});
  goTo(w, 5);
  w.press({key::F7, key::Esc, key::Left});  // FEELINGS read, then back to relationship
  w.press({key::F7});
  const std::size_t list = w.press({key::Enter});
  w.press({key::F10});
  w.run();
  EXPECT_EQ(w.rowAt(list, 4).find("glad"), std::string::npos);
  EXPECT_EQ(w.state.data.stories[0].relation12, "");
}

TEST(DictionaryBrowser, UnreadableFileShowsAMessageAndTheProgramGoesOn) {
  Walk w;
  std::filesystem::create_directory(w.dir.path() / "RELATION.DIC");  // exists, cannot be read as text
  w.state.data.stories[0].relation12 = "b";
  w.press({key::Esc});
  goTo(w, 4);
  w.press({key::F7});
  const std::size_t shown = w.press({'x'});
  w.type("c");  // the field still takes typing
  w.press({key::F10});
  w.run();
  const std::string row = w.rowAt(shown, 23);
  EXPECT_NE(row.find("RELATION.DIC"), std::string::npos);
  EXPECT_NE(row.find("Press a Key."), std::string::npos);
  EXPECT_EQ(w.rowAt(shown, 2).find("DICTIONARY"), std::string::npos);  // the browser is closed
  EXPECT_EQ(w.state.data.stories[0].relation12, "c");
}

// A dictionary with nothing to show says so in a box no wider than a real
// dictionary's, so the group name at (12,4) stays readable beside it.
TEST(DictionaryNotice, MissingOrEmptyFileKeepsTheGroupNameInView) {
  struct Case {
    int k;
    std::string heading;
    std::string fileContent;
    std::string fileName;  // empty: no file at all
    std::vector<std::string> lines;
    int left, right;  // box columns: width = longest line + 7, left = (80 - width) / 2
  };
  const Case cases[] = {
      // " RELATION.DIC" is 13 long: width 20, columns 30 to 49.
      {4, "RELATIONSHIPS", "", "", {"(no entries:", " RELATION.DIC", " not found)"}, 30, 49},
      // " FEELINGS.DIC)" is 14 long: width 21, columns 29 to 49.
      {17, "FEELINGS", "", "FEELINGS.DIC", {"(no entries in", " FEELINGS.DIC)"}, 29, 49},
  };
  for (const Case& c : cases) {
    Walk w;
    if (!c.fileName.empty()) w.dir.write(c.fileName, c.fileContent);
    w.press({key::Esc});
    goTo(w, c.k);
    w.press({key::F7});
    const std::size_t list = w.press({key::Enter});
    w.press({key::F10});
    w.run();
    const platform::Screen& s = w.at(list);
    EXPECT_EQ(s.text(4, 12, static_cast<int>(c.heading.size())), c.heading) << c.heading;
    EXPECT_EQ(s.at(12, 4).attr, platform::attr(15, 4));
    EXPECT_EQ(s.at(c.left, 3).ch, 218) << c.heading;
    EXPECT_EQ(s.at(c.right, 3).ch, 191) << c.heading;
    const int bottom = 4 + static_cast<int>(c.lines.size());
    EXPECT_EQ(s.at(c.left, bottom).ch, 192) << c.heading;
    EXPECT_EQ(s.at(c.right, bottom).ch, 217) << c.heading;
    for (std::size_t i = 0; i < c.lines.size(); ++i)
      EXPECT_EQ(s.text(4 + static_cast<int>(i), c.left + 4, static_cast<int>(c.lines[i].size())), c.lines[i]);
    EXPECT_EQ(w.beeps(), 1);  // Enter on the notice chooses nothing: the F7 stays and is refused
    EXPECT_EQ(w.state.data.stories[0].relation12, "");
    EXPECT_EQ(w.state.data.stories[0].feeling21, "");
  }
}

}  // namespace
}  // namespace tolvane::testing
