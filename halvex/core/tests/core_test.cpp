/*
 * Checks the way from sixteen answers to a printed report, and to a saved file and back, without a
 * screen. The scoring cases pin the band edges, the report cases compare exact lines and bytes,
 * and the data file cases feed the decoder whole, short, foreign and random contents. The text
 * cases check the built-in wordings and the file that can replace them. The tests share no state
 * and can run in any order.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "halvex/core/datafile.h"
#include "halvex/core/report.h"
#include "halvex/core/scoring.h"
#include "halvex/core/tests/answers.h"
#include "halvex/core/texts.h"
#include "tests/support/temp_dir.h"

namespace halvex {
namespace {

using test_answers::answersSumming;
using test_answers::everyAnswer;

// The cases stand in pairs on either side of each band edge, 24 and 25, 30 and 31, 35 and 36, with
// the lowest and highest totals at the ends. Each total is made into answers and added up again,
// so a case also checks totalOf() on its own number.
TEST(Scoring, TotalAndBandSentenceAtEachBoundary) {
  struct Case {
    int total;
    const char* sentence;
  };
  const Case cases[] = {
      {0, "This score suggests average anxiety sensitivity."},
      {24, "This score suggests average anxiety sensitivity."},
      {25, "This score suggests above average anxiety sensitivity."},
      {30, "This score suggests above average anxiety sensitivity."},
      {31, "This score suggests high anxiety sensitivity."},
      {35, "This score suggests high anxiety sensitivity."},
      {36, "This score suggests very high anxiety sensitivity.."},
      {64, "This score suggests very high anxiety sensitivity.."},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.total);
    EXPECT_EQ(totalOf(answersSumming(c.total)), c.total);
    EXPECT_EQ(interpretationOf(c.total), c.sentence);
  }
  Answers mixed{0, 1, 2, 3, 4, 0, 1, 2, 3, 4, 0, 1, 2, 3, 4, 4};
  EXPECT_EQ(totalOf(mixed), 34);
}

// Gives each item a wording as short as R1 and the credits a row of Cs, so that the expected
// report does not change when the placeholder wordings do. The item prefix and the credits' full
// width of 73 are kept, as the layout relies on them.
InstrumentTexts shortTexts() {
  InstrumentTexts t = defaultTexts();
  for (int n = 1; n <= 16; ++n) t.itemReport[n - 1] = itemPrefix(n) + "R" + std::to_string(n);
  t.reportCredits = std::string(73, 'C');
  return t;
}

TEST(Report, WholeReportLineByLine) {
  // Items 1 and 5 "Very Much", 2 "Much", 3 "Some", 4 "A Little", the rest
  // "Very Little": total 4+3+2+1+4 = 14.
  Answers a{};
  a[0] = 4, a[1] = 3, a[2] = 2, a[3] = 1, a[4] = 4;
  ReportInput in = scoredInput(ReportDate{1990, 3, 7}, "Smith", a);
  ASSERT_EQ(in.total, 14);
  // The bar under the scale holds total + 1 stars, 15 for a total of 14, because the cell of zero
  // is filled too. Within a group the items keep their own order, 1 before 5. Lines of one space
  // and empty lines differ in the printed bytes, so neither may be exchanged for the other.
  const std::vector<std::string> expected = {
      "HALVEX Version 1.0                                     Report Date:   3-7-1990",
      std::string(80, '_'),
      " ",
      "",
      "                 Halvex",
      "",
      " ",
      "    Client:  Smith",
      "",
      " ",
      "    Score: 14",
      "",
      " ",
      "    Interpretation: This score suggests average anxiety sensitivity.",
      "",
      " ",
      "",
      " ",
      "    0        10        20        30        40        50        60",
      "    |-----------------------|-----|----|-----------------------------|",
      "    ***************",
      "    |------ Average --------|Above|High|------ Very High ------------|",
      "",
      " ",
      "",
      " ",
      "Item Detail - Grouped from highest to lowest endorsement: ",
      " ",
      "Items answered:  VERY MUCH ",
      "  1.  R1",
      "  5.  R5",
      " ",
      "Items answered:  MUCH ",
      "  2.  R2",
      " ",
      "Items answered:  SOME ",
      "  3.  R3",
      "",
      "Items answered:  A LITTLE ",
      "  4.  R4",
      " ",
      "Items answered:  VERY LITTLE ",
      "  6.  R6",
      "  7.  R7",
      "  8.  R8",
      "  9.  R9",
      "  10. R10",
      "  11. R11",
      "  12. R12",
      "  13. R13",
      "  14. R14",
      "  15. R15",
      "  16. R16",
      "",
      " ",
      std::string(73, 'C'),
      std::string(78, '_'),
      "\f",
  };
  EXPECT_EQ(reportLines(in, shortTexts()), expected);
}

TEST(Report, BytesEndEveryLineWithCrLfAndEmptyGroupsKeepTheirHeadings) {
  ReportInput in = scoredInput(ReportDate{2026, 12, 22}, "X", everyAnswer(4));
  const std::string bytes = reportBytes(in, shortTexts());
  // A date of ten characters fills the first line to 80 columns; with CR LF that makes the 82
  // bytes compared.
  EXPECT_EQ(bytes.substr(0, 82),
            "HALVEX Version 1.0                                     Report Date:   12-22-2026\r\n");
  EXPECT_EQ(bytes.substr(bytes.size() - 3), "\f\r\n");
  EXPECT_NE(bytes.find("\r\n    " + std::string(65, '*') + "\r\n"), std::string::npos);
  // With all items under VERY MUCH the other headings are followed directly by their closing line,
  // which is empty after SOME and VERY LITTLE and a single space after A LITTLE.
  EXPECT_NE(bytes.find("Items answered:  SOME \r\n\r\nItems answered:  A LITTLE \r\n \r\n"
                       "Items answered:  VERY LITTLE \r\n\r\n \r\n"),
            std::string::npos);
  // No bare line feed anywhere.
  for (std::size_t i = 0; i < bytes.size(); ++i)
    if (bytes[i] == '\n') {
      ASSERT_TRUE(i > 0 && bytes[i - 1] == '\r') << i;
    }
}

// Apostrophes, hyphens, spaces, digits and brackets are dropped first and the rest is then cut to
// eight characters: O'Brien-Smith gives OBrienSm, where cutting first would give OBrien. A name
// with nothing left becomes noname.
TEST(DataFile, NameRule) {
  struct Case {
    const char* name;
    const char* file;
  };
  const Case cases[] = {
      {"O'Brien-Smith", "OBrienSm.HVX"}, {"van der Berg", "vanderBe.HVX"}, {"123", "noname.HVX"},
      {"", "noname.HVX"},                {"Smith", "Smith.HVX"},          {"a[b\\c]d^e_f`g{", "abcd^e_f.HVX"},
      {"   ", "noname.HVX"},             {" Li ", "Li.HVX"},
  };
  for (const Case& c : cases) EXPECT_EQ(dataFileName(c.name), c.file) << c.name;
}

TEST(DataFile, WritesNamePlusSixteenAnswerLines) {
  std::string expected = "Smith\r\n";
  for (int i = 0; i < 16; ++i) expected += "2\r\n";
  const std::string bytes = encodeDataFile("Smith", everyAnswer(2));
  EXPECT_EQ(bytes, expected);
  // Seven bytes for the name line and sixteen times three for the answers: 7 + 48 = 55.
  EXPECT_EQ(bytes.size(), 55u);

  std::string error;
  Answers mixed{0, 1, 2, 3, 4, 0, 1, 2, 3, 4, 0, 1, 2, 3, 4, 4};
  auto back = decodeDataFile(encodeDataFile("van der Berg", mixed), error);
  ASSERT_TRUE(back) << error;
  EXPECT_EQ(back->lastName, "van der Berg");
  EXPECT_EQ(back->answers, mixed);
}

// A missing answer line counts as 0, and on a present one the first character decides: 31 is read
// as 3, while x, an empty line and a leading space give 0. None of these files is refused.
TEST(DataFile, ShortAndDamagedFilesGiveZeroForWhatIsMissing) {
  struct Case {
    const char* what;
    std::string bytes;
    std::string name;
    Answers answers;
  };
  const std::string name100(100, 'n');
  const Case cases[] = {
      {"empty file", "", "", Answers{}},
      {"name only, no line end", "Ann", "Ann", Answers{}},
      {"three answers", "Ann\r\n4\r\n3\r\n2\r\n", "Ann", Answers{4, 3, 2}},
      {"line feeds only", "Ann\n1\n2\n", "Ann", Answers{1, 2}},
      {"non-digit, empty and long lines", "Ann\r\nx\r\n\r\n31\r\n 4\r\n", "Ann", Answers{0, 0, 3, 0}},
      {"long name kept to 80", name100 + "\r\n1\r\n", std::string(80, 'n'), Answers{1}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    std::string error;
    auto got = decodeDataFile(c.bytes, error);
    ASSERT_TRUE(got) << error;
    EXPECT_EQ(got->lastName, c.name);
    EXPECT_EQ(got->answers, c.answers);
  }
}

// A digit above 4 refuses the whole file, unlike a letter or an empty line, which reads as 0. The
// wrong digit stands on the line of item 7, and the error must name that item.
TEST(DataFile, DigitsFiveToNineRefuseTheFile) {
  for (char d : std::string("56789")) {
    std::string bytes = "Ann\r\n";
    for (int i = 1; i <= 16; ++i) bytes += (i == 7 ? std::string(1, d) : "1") + "\r\n";
    std::string error;
    EXPECT_FALSE(decodeDataFile(bytes, error)) << d;
    EXPECT_NE(error.find("item 7"), std::string::npos) << error;
  }
}

TEST(DataFile, OtherFilesAreNoHalvexFiles) {
  // A saved file has its full seventeen lines, each ended, so one more line end is already an
  // eighteenth line, even with nothing on it.
  const std::string saved = encodeDataFile("Ann", Answers{});
  const struct {
    const char* what;
    std::string bytes;
  } refused[] = {
      {"an eighteenth line", saved + "1\r\n"},
      {"an empty eighteenth line", saved + "\r\n"},
      {"a rating program's many lines", "1\r\n12\r\nSMITH\r\n" + std::string(60, '0') + [] {
         std::string more;
         for (int i = 0; i < 20; ++i) more += "\r\n";
         return more;
       }()},
      {"a NUL in the name", std::string("A\0n\r\n1\r\n", 7)},
      {"binary bytes in the name", std::string("\x06SMITH\x00\x00\r\n", 10)},
      {"an escape in the name", "A\x1b[2J\r\n1\r\n"},
      {"a tab in the name", "A\tB\r\n"},
      {"a carriage return inside the name", "A\rB\r\n"},
      {"a lone carriage return before the line end", "Ann\r\r\n"},
  };
  for (const auto& c : refused) {
    SCOPED_TRACE(c.what);
    std::string error;
    EXPECT_FALSE(decodeDataFile(c.bytes, error));
    EXPECT_EQ(error, "not a halvex data file");
  }
  // Seventeen lines, bytes of 32 and up in the name, and control bytes on
  // the answer lines (which only their first character counts) are a file.
  std::string error;
  EXPECT_TRUE(decodeDataFile(saved, error)) << error;
  EXPECT_TRUE(decodeDataFile("O'Br\xe9n ~\x7f\r\n1\x01\r\n", error)) << error;
}

TEST(DataFile, RandomBytesNeverGiveAnAnswerOutsideZeroToFour) {
  std::uint32_t seed = 12345;
  // The generator starts from a fixed seed, so a failing round comes back on the next run. It
  // returns bits 16 to 23 of its state.
  auto next = [&seed] {
    seed = seed * 1103515245u + 12345u;
    return static_cast<unsigned char>(seed >> 16);
  };
  for (int round = 0; round < 2000; ++round) {
    std::string bytes(next() % 120, '\0');
    // Mostly digits and line ends, so that many files get far enough to be read.
    for (char& c : bytes) {
      // Of the 256 values of r, 100 give a digit, 60 a line feed, 30 a carriage return and the
      // other 66 a freshly drawn byte.
      const unsigned char r = next();
      c = r < 100 ? static_cast<char>('0' + r % 10) : r < 160 ? '\n' : r < 190 ? '\r' : static_cast<char>(next());
    }
    std::string error;
    const auto got = decodeDataFile(bytes, error);
    if (!got) {
      EXPECT_NE(error, "");
      continue;
    }
    EXPECT_LE(got->lastName.size(), 80u);
    for (int a : got->answers) {
      ASSERT_GE(a, 0);
      ASSERT_LE(a, 4);
    }
  }
}

TEST(Texts, PlaceholdersKeepTheLayoutRules) {
  const InstrumentTexts t = defaultTexts();
  for (const std::string& line : t.instructions) EXPECT_LE(line.size(), kInstructionWidth);
  for (int n = 1; n <= 16; ++n) {
    SCOPED_TRACE(n);
    const auto& rows = t.itemScreen[n - 1];
    ASSERT_EQ(rows.size(), (n == 2 || n == 9) ? 2u : 1u);
    // Written from column 7, the wording starts at column 11.
    const std::string number = std::to_string(n) + ".";
    // The number and the spaces after it fill four characters whether it has one digit or two, so
    // the wording starts at index 4 for item 1 as for item 10.
    EXPECT_EQ(rows[0].substr(0, number.size()), number);
    EXPECT_EQ(rows[0].find_first_not_of(' ', number.size()), 4u);
    if (rows.size() == 2) {
      EXPECT_EQ(rows[1].find_first_not_of(' '), 4u);
    }
    for (const std::string& r : rows) EXPECT_LE(r.size(), 67u);
    EXPECT_EQ(t.itemReport[n - 1].substr(0, 4), rows[0].substr(0, 4));
    EXPECT_LE(t.itemReport[n - 1].size(), 80u);
  }
  EXPECT_EQ(t.reportCredits.size(), 73u);
}

TEST(Texts, FileReplacesTheKeysItGives) {
  std::string error;
  // The content opens with a byte order mark and mixes a comment, an empty line and both kinds of
  // line end, none of which may count as an error.
  const InstrumentTexts t = applyTextFile(
      "\xEF\xBB\xBF# comment\r\n\r\ninstruction3=Choose one.\r\nitem9=9.  Nine\r\nitem9.2=    more  \r\n"
      "report12=12. Twelve\ncredits.report=Short\n",
      error);
  EXPECT_EQ(error, "");
  EXPECT_EQ(t.instructions[2], "Choose one.");
  EXPECT_EQ(t.itemScreen[8], (std::vector<std::string>{"9.  Nine", "    more  "}));
  EXPECT_EQ(t.itemReport[11], "12. Twelve");
  EXPECT_EQ(t.reportCredits, "Short" + std::string(68, ' '));
  EXPECT_EQ(t.instructions[0], defaultTexts().instructions[0]);
}

TEST(Texts, MalformedFileFallsBackToPlaceholders) {
  // One fault spoils the whole file: the first content begins with a correct instruction1, and
  // still the instructions must equal the placeholders. The overlong values are one character past
  // their limits, 75 for 74 and 74 for 73.
  const std::string bad[] = {
      "instruction1=ok\nno equals sign\n",
      "instrution1=typo\n",
      "item1=1.  a\nitem1=1.  b\n",
      "item1=1. one space only\n",
      "item10=10.  two spaces\n",
      "item2.2=   three spaces\n",
      "item3.2=    item 3 has one row\n",
      "instruction1=" + std::string(75, 'x') + "\n",
      "item4=4.  tab\there\n",
      "credits.report=" + std::string(74, 'c') + "\n",
  };
  const InstrumentTexts placeholders = defaultTexts();
  for (const std::string& content : bad) {
    SCOPED_TRACE(content);
    std::string error;
    const InstrumentTexts t = applyTextFile(content, error);
    EXPECT_NE(error, "");
    EXPECT_EQ(t.instructions, placeholders.instructions);
    EXPECT_EQ(t.itemScreen, placeholders.itemScreen);
  }
}

TEST(Texts, AnAbsentFileIsSilentAnUnreadableOneIsNot) {
  const test_support::TempDir dir("halvex-texts");
  std::filesystem::create_directory(dir.path() / "HALVEX.TXT");  // there, but no file to read
  std::string error;
  loadInstrumentTexts(dir.file("ABSENT.TXT"), error);
  EXPECT_EQ(error, "");
  const InstrumentTexts t = loadInstrumentTexts(dir.file("HALVEX.TXT"), error);
  EXPECT_NE(error.find("HALVEX.TXT not used"), std::string::npos) << error;
  EXPECT_EQ(t.itemScreen, defaultTexts().itemScreen);
}

}  // namespace
}  // namespace halvex
