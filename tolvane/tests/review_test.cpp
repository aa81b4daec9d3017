// Screen details checked against the layouts by hand.
#include <gtest/gtest.h>

#include "walk.h"

namespace tolvane::testing {
namespace {

using platform::attr;

// A dictionary with nothing to show says so in a box no wider than a real
// dictionary's, so the group name at (12,4) stays readable beside it.
TEST(ReviewDictionaryNotice, MissingOrEmptyFileKeepsTheGroupNameInView) {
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
    EXPECT_EQ(s.at(12, 4).attr, attr(15, 4));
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

// A save or print that fails leaves the record as typed: no "NONAME" and no
// "M" written back for a command that did not happen.
TEST(ReviewFailedCommands, EmptyNameAndSexStayEmpty) {
  struct Case {
    const char* what;
    int key;
  };
  for (const Case c : {Case{"save", key::F3}, Case{"print", key::F2}}) {
    Walk w;
    w.state.data.stories[0].charCount = "1";
    w.state.directory = w.dir.slashed() + "no-such-directory/";
    w.state.printer = platform::Printer(w.dir.file("no-such-directory/LPT1.PRN"));
    w.press({key::Esc, c.key});
    const std::size_t shown = w.press({'x'});
    w.press({key::Esc});
    const std::size_t startup = w.press({key::Esc});
    w.press({key::F10});
    w.run();
    EXPECT_NE(w.rowAt(shown, 23).find("Press a Key."), std::string::npos) << c.what;
    EXPECT_EQ(w.state.data.subject.name, "") << c.what;
    EXPECT_EQ(w.state.data.subject.sex, "") << c.what;
    EXPECT_EQ(w.textAt(startup, 20, 3, 1), kEmpty) << c.what;
    EXPECT_EQ(w.textAt(startup, 20, 5, 6), kEmpty + kEmpty + kEmpty + kEmpty + kEmpty + kEmpty) << c.what;
  }
}

}  // namespace
}  // namespace tolvane::testing
