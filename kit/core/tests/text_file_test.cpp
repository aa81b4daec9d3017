// The instrument-text loader: the whole file checked before anything is
// replaced, and placeholders that point to the file blanked once one is used.
#include <gtest/gtest.h>

#include <filesystem>

#include "kit/core/text_file.h"
#include "tests/support/temp_dir.h"

namespace kit {
namespace {

struct Texts {
  std::string title = "placeholder title";
  std::string hint = "supplied in X.TXT";
  std::string item = "1.  placeholder";
  std::string marked = "placeholder (Exp)";
  // The entries point into this object, so it has to outlive the list. Each key tries another
  // rule: a plain width, a pointer to the file, a prefix, a suffix.
  std::vector<TextKey> keys() {
    return {{"title", &title, 10, ""},
            {"hint", &hint, 20, "", true},
            {"item", &item, 12, "1.  "},
            {"marked", &marked, 20, "", false, "(Exp)"}};
  }
};

TEST(TextFile, AGoodFileReplacesWhatItGives) {
  Texts t;
  // One content mixes a byte order mark, a comment, a blank line, CR LF, LF and a last line
  // without an end. The spaces around Spaced belong to the value.
  EXPECT_EQ(applyTextFile("X.TXT", "\xEF\xBB\xBF# note\r\n\r\ntitle= Spaced \r\nmarked=Own (Exp)\nitem=1.  First",
                          t.keys()),
            "");
  EXPECT_EQ(t.marked, "Own (Exp)");
  EXPECT_EQ(t.title, " Spaced ");
  EXPECT_EQ(t.item, "1.  First");
  EXPECT_EQ(t.hint, "");  // a file is there: the pointer to it goes
}

TEST(TextFile, ALaterBadLineLeavesEveryPlaceholder) {
  struct Case {
    std::string content, error;
  };
  // Where a valid title=ok comes before the bad line, a loader that applied values as it read them
  // would leave "ok" in the title. The width case gives 11 characters for a room of 10.
  const Case cases[] = {
      {"title=ok\nhint\n", "X.TXT not used: line 2, no \"=\""},
      {"title=ok\ntitle=again\n", "X.TXT not used: line 2, \"title\" given twice"},
      {"title=12345678901\n", "X.TXT not used: line 1, longer than 10 characters"},
      {"item=1. one space\n", "X.TXT not used: line 1, wants \"1.  \" then wording"},
      {"item=1.   three\n", "X.TXT not used: line 1, wants \"1.  \" then wording"},
      {"title=\x1b[2J\n", "X.TXT not used: line 1, not printable ASCII"},
      {"other=x\n", "X.TXT not used: line 1, unknown key \"other\""},
      {"title=ok\nmarked=Own (Exp\n", "X.TXT not used: line 2, wants \"(Exp)\" at the end"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.content);
    Texts t;
    EXPECT_EQ(applyTextFile("X.TXT", c.content, t.keys()), c.error);
    EXPECT_EQ(t.title, "placeholder title");
    // A file that is used empties this hint when it does not give the key, so the text still
    // standing shows that a refused file does not count as used.
    EXPECT_EQ(t.hint, "supplied in X.TXT");
  }
}

TEST(TextFile, AbsentIsSilentUnreadableIsOneMessage) {
  const test_support::TempDir dir("kit-texts");
  Texts t;
  EXPECT_EQ(loadTextFile(dir.file("X.TXT"), "X.TXT", t.keys()), "");
  EXPECT_EQ(t.hint, "supplied in X.TXT");
  // A directory of that name exists but cannot be read as a file, which sets it apart from the
  // absent file above.
  std::filesystem::create_directory(dir.path() / "X.TXT");
  // Only the start is compared, because the rest is the reader's own reason.
  EXPECT_EQ(loadTextFile(dir.file("X.TXT"), "X.TXT", t.keys()).rfind("X.TXT not used: ", 0), 0u);
  dir.write("Y.TXT", "title=From file\n");
  EXPECT_EQ(loadTextFile(dir.file("Y.TXT"), "Y.TXT", t.keys()), "");
  EXPECT_EQ(t.title, "From file");
}

}  // namespace
}  // namespace kit
