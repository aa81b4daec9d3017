// RFC 4180 quoting: which fields are quoted, and how.
#include <gtest/gtest.h>

#include "kit/core/csv.h"

namespace kit {
namespace {

// A comma, a double quote, CR or LF is enough on its own to bring quotes, and a quote inside is
// doubled, so a field of one quote becomes four characters.
TEST(Csv, FieldsAreQuotedOnlyWhenTheyMustBe) {
  const struct {
    std::string in, out;
  } cases[] = {
      {"", ""},
      {"SMITH", "SMITH"},
      {" 2.5 ", " 2.5 "},                     // spaces belong to the field
      {"Smith, J", "\"Smith, J\""},
      {"O\"Brien", "\"O\"\"Brien\""},
      {"\"", "\"\"\"\""},
      {"Smith, \"Jo\"", "\"Smith, \"\"Jo\"\"\""},
      {"two\r\nlines", "\"two\r\nlines\""},
      {"lf\nonly", "\"lf\nonly\""},
      {"cr\ronly", "\"cr\ronly\""},
      {"semi;colon", "semi;colon"},
      {"it's", "it's"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.in);
    EXPECT_EQ(csvField(c.in), c.out);
  }
}

TEST(Csv, TextThatASpreadsheetWouldRunIsMadePlainText) {
  const struct {
    std::string in, out;
  } cases[] = {
      {"=2+3", "'=2+3"},
      {"=HYPERLINK(\"x\")", "'=HYPERLINK(\"x\")"},
      {"+1", "'+1"},
      {"-SMITH", "'-SMITH"},
      {"@SUM(A1)", "'@SUM(A1)"},
      {"\tTAB", "'\tTAB"},
      {"\rCR", "'\rCR"},
      {"", ""},
      {"SMITH=2", "SMITH=2"},  // only the first character counts
      {" =2", " =2"},
      {"'quoted", "'quoted"},
      {"12", "12"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.in);
    EXPECT_EQ(csvText(c.in), c.out);
  }
  // The mark goes inside the quotes when the field needs them.
  EXPECT_EQ(csvField(csvText("=A1,B1")), "\"'=A1,B1\"");
}

TEST(Csv, ARecordIsItsFieldsJoinedByCommasAndEndsInCrLf) {
  // The second and last fields are empty but keep their commas, so the record still counts four
  // columns.
  EXPECT_EQ(csvRecord({"a", "", "b,c", ""}), "a,,\"b,c\",\r\n");
  EXPECT_EQ(csvRecord({"x"}), "x\r\n");
}

}  // namespace
}  // namespace kit
