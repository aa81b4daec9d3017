/*
 * Compares the printed report, line by line and including trailing spaces, with text worked out by
 * hand. The first tests take single pieces: the two heading lines, paragraph breaking, the symptom
 * review, profile cells and the text file of credits. The whole-report tests fill a TestData, pass
 * it to reportLines and compare the result with the lines that assemble builds from an Expected,
 * which holds the parts that depend on the subject. The fixed parts stand in assemble alone, so a
 * change of layout is made there and in the line sums of the last test.
 */
#include "tolvane/core/report.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace tolvane {
namespace {

using Lines = std::vector<std::string>;

std::string sp(int n) { return std::string(static_cast<std::size_t>(n), ' '); }
// The text must not be longer than the width: the subtraction is unsigned and would wrap to a huge
// count.
std::string pad(const std::string& s, std::size_t width) { return s + std::string(width - s.size(), ' '); }
const std::string kRule(79, '-');
// A missing profile cell is five characters wide, like " 0.50", so the columns stay aligned.
const std::string kD = " ----";

// A first-page measure line: the caption padded to 20, then the numbers part.
std::string m(const std::string& caption, const std::string& rest) { return pad(caption, 20) + rest; }
// A caption standing alone still keeps its padding to 20, because the lines are compared with
// their trailing spaces.
std::string title(const std::string& caption) { return pad(caption, 20); }

// Labels are 14 characters and the 13 cells 5 each, so a full row is 14 + 65 = 79 characters, the
// width of the rule.
std::string profile(const std::string& label, const std::vector<std::string>& cells) {
  std::string line = label;
  for (const auto& c : cells) line += c;
  return line;
}

// Fixed credits keep the expected pages independent of the default wording of those three lines.
// The other texts remain the defaults.
InstrumentTexts testTexts() {
  InstrumentTexts t = defaultTexts();
  t.reportCredits1 = "CREDITS ONE";
  t.reportCredits2 = "CREDITS TWO";
  t.reportCredits3 = "CREDITS THREE";
  return t;
}

// What differs between subjects; everything else of the three pages is fixed.
struct Expected {
  std::string subjectLine;
  std::string examinerLine;
  Lines pageOne;     // the 44 lines
  // The only block whose length varies, since sentences wrap: 12 lines when all data are missing,
  // 17 for the one coded story below.
  Lines paragraphs;  // captions and paragraph lines
  Lines symptoms;    // the 20 review lines
  Lines table;       // the 13 measure table lines
  Lines profiles;    // the 11 rows
  std::string blank1, blank2;
};

Lines assemble(const Expected& e) {
  // Nine lines come before the measures. An empty string and a single space are different lines
  // here, because the printer receives the space as a byte of its own.
  Lines out = {"                      TOLVANE", " ", e.subjectLine, "", e.examinerLine, "",
               "MEASURE                RAW    T   POSSIBLE INTERPRETATIONS", kRule, " "};
  out.insert(out.end(), e.pageOne.begin(), e.pageOne.end());
  // Six lines close page one, the form feed being a line by itself, and three open page two. The
  // last test counts on these numbers.
  out.insert(out.end(), {" ", " ", "THESE DATA ARE INTENDED TO SERVE AS ONLY ONE PART OF AN OVERALL EVALUATION.",
                         "ADDITIONAL EVALUATIONS ARE NECESSARY TO DETERMINE THE VALIDITY OR INVALIDITY",
                         "OF THESE DATA FOR ANY GIVEN INDIVIDUAL.", "\f",
                         "MEASURE             ATTITUDES (based on comparison with norms)           Page 2", kRule, " "});
  out.insert(out.end(), e.paragraphs.begin(), e.paragraphs.end());
  // Eight lines stand between the paragraphs and the symptom review, again counted by the last
  // test.
  out.insert(out.end(), {kRule, "", "                        DIAGNOSTIC SYMPTOM REVIEW", "",
                         "  0= average or below average      1= above average        2= very high",
                         "     score for this symptom           symptom score           symptom score", "", ""});
  out.insert(out.end(), e.symptoms.begin(), e.symptoms.end());
  out.insert(out.end(), {"\f", "                            PSYCHOMETRIC DATA                            Page 3", " ",
                         "SCALE                    RAW    T   SCALE                  RAW    T", kRule, " "});
  out.insert(out.end(), e.table.begin(), e.table.end());
  // The column headings are read downwards: the second spells MALES, the fifth CHILD'N. Their
  // letters start at offset 17 and repeat every 5 characters, which puts each one over the first
  // decimal of its cell.
  out.insert(out.end(), {kRule, "", "INTERPERSONAL PROFILES (Raw scores for 13 types of character)", " ",
                         "                 H    M    F    P    C    S    S    L    F    S    I    E    B",
                         "                 E    A    E    A    H    I    P    O    R    U    N    Q    L",
                         "                 R    L    M    R    I    B    O    V    I    P    F    U    A",
                         "                 O    E    A    E    L    S    U    E    E    E    E    A    C",
                         "                 S    S    L    N    D         S    R    N    R    R    L    K",
                         "                           E    T    '         E    S    D    '    '    S    S",
                         "                           S    S    N         S         S    S    S          ", ""});
  out.insert(out.end(), e.profiles.begin(), e.profiles.end());
  // The closing form feed is the third, so each page ends with one.
  out.insert(out.end(), {" ", kRule, e.blank1, " ", e.blank2, kRule, " ", "CREDITS ONE", kRule, "", "",
                         "CREDITS TWO", "CREDITS THREE", "\f"});
  return out;
}

void expectSameLines(const Lines& actual, const Lines& expected) {
  // The sizes must agree before the loop indexes both lists. ASSERT leaves this helper at once,
  // whereas EXPECT goes on, so one run shows all the lines that differ.
  ASSERT_EQ(actual.size(), expected.size());
  for (std::size_t i = 0; i < expected.size(); ++i)
    EXPECT_EQ(actual[i], expected[i]) << "report line " << i + 1;
}

const std::string kAnger = "  Anger                 ";
// The review templates with the digits of each entry in place, as laid out by hand.
Lines symptomLinesWith(char anger, char denial, char extPos, const std::string& impulsivityAndBlank,
                       char hostility, const std::string& totals) {
  // One hostility digit goes into two entries, under the psychotic and the paranoid traits. The
  // Impulsivity line shares its row with Total Blank, and the last Black/White Thinking part holds
  // the raw total and its T score, so those arguments carry their own spacing.
  return {
      pad("Affective Disorder", 59),
      kAnger + anger + sp(34),
      "  Sadness               0                Substance Abuse Proneness",
      std::string("  Critical of Others    0                  Denial        ") + denial + "        ",
      "  Pessimism             0                  Passivity     0        ",
      "  Unsuccessful          0                  Weak Feelings 0        ",
      sp(59),
      pad("Psychotic Traits", 59),
      std::string("  Ext. Pos. Outcomes    ") + extPos + sp(34),
      "  Ext. Pos. Ratings     0                Performance Anxiety or   ",
      "  Negativism            0                Passive-Aggression       ",
      "  Impulsivity           " + impulsivityAndBlank,
      std::string("  Hostility             ") + hostility + sp(34),
      sp(59),
      "Paranoid Traits                             *Total Symptom Score:",
      "  Suspicious            0                     Raw score  T score ",
      "  Black/White Thinking  0" + totals,
      "  Critical of Others    0                                         ",
      std::string("  Hostility             ") + hostility + "                *General measure of \"behavior",
      "  Demeaning             0                 disorder\" or \"psychopathology\"",
  };
}

TEST(ReportLines, SubjectAndExaminerLines) {
  SubjectRecord s;
  s.name = "JSMITH";
  s.age = 34;
  s.race = "White";
  s.sex = "M";
  s.examiner = "Dr Jones";
  s.testDate = "1 May 1990";
  std::string line = subjectLine(s);
  // The name and the age take the place of blanks, so the captions after them do not move. The
  // race is instead put in between two spaces: an empty one leaves both of them after "Race:", and
  // "White" ends up with one on either side.
  EXPECT_EQ(line, "Subject: JSMITH      Sex:   MALE     Age: 34    Race: White ");
  // Positions from find count from 0, so 9, 42 and 54 are the printed columns 10, 43 and 55.
  EXPECT_EQ(line.find("JSMITH"), 9u);
  EXPECT_EQ(line.find("34"), 42u);
  EXPECT_EQ(line.find("White"), 54u);
  // The examiner fills a fixed slot, so the date caption starts at offset 10 + 8 + 19 = 37. The
  // date is followed by five spaces, with or without a date entered.
  EXPECT_EQ(examinerLine(s), "Examiner: Dr Jones" + sp(19) + "Date of Testing: 1 May 1990" + sp(5));

  // FEMALE at columns 27 to 32; the race still goes in at column 55.
  for (const char* female : {"F", "f"}) {
    s.sex = female;
    line = subjectLine(s);
    // The slot for the sex is six characters wide, and MALE is set to its right with two blanks
    // before it. FEMALE fills it completely, so the age stays where it was.
    EXPECT_EQ(line.find("FEMALE"), 26u);
    EXPECT_EQ(line, "Subject: JSMITH      Sex: FEMALE     Age: 34    Race: White ");
  }
  // An eight-character name fills columns 10 to 17; "Sex:" stays at 22.
  s.name = "ABCDEFGH";
  s.sex = "m";
  line = subjectLine(s);
  EXPECT_EQ(line.substr(0, 25), "Subject: ABCDEFGH    Sex:");
  // Nothing entered: the template with age 0.
  EXPECT_EQ(subjectLine(SubjectRecord{}), "Subject:             Sex:   MALE     Age: 0     Race:  ");
  EXPECT_EQ(examinerLine(SubjectRecord{}), "Examiner:                            Date of Testing:      ");
}

TEST(ReportLines, ParagraphPrinterBreaksAfterTheLastSpaceUpTo60) {
  const std::string indent = sp(20);
  const std::string sixty(60, 'a');
  // Exactly 60 characters still fit on one line, even without a space to break at.
  EXPECT_EQ(paragraphLines(sixty), Lines{indent + sixty});
  // 61 characters, last space at 55: 55 and 6.
  const std::string first = std::string(30, 'a') + " " + std::string(23, 'b') + " ";
  // The space that ends a line is kept on it, so the pieces without their indents join up to the
  // original text.
  EXPECT_EQ(paragraphLines(first + "cccccc"), (Lines{indent + first, indent + "cccccc"}));
  // No space among characters 2 to 60: cut at 60. A space at character 1 does not count.
  const std::string spaceFirst = " " + std::string(64, 'x');
  // The text has 65 characters. Breaking after its leading space would give a line with nothing
  // but that space, so the cut falls at 60 and leaves 5.
  EXPECT_EQ(paragraphLines(spaceFirst), (Lines{indent + spaceFirst.substr(0, 60), indent + std::string(5, 'x')}));
  // A space at character 61 is past the limit.
  const std::string late = std::string(10, 'a') + " " + std::string(49, 'b') + " tail";
  // Characters 1 to 60 are ten a's, a space and 49 b's, so the break goes back to the space at 11.
  // The rest, 49 + 5 = 54 characters, fits on the second line.
  EXPECT_EQ(paragraphLines(late), (Lines{indent + std::string(10, 'a') + " ", indent + std::string(49, 'b') + " tail"}));
  // Empty text gives no line, not an indented blank one.
  EXPECT_TRUE(paragraphLines("").empty());
}

TEST(ReportLines, SymptomEntriesShiftTheirLinesButTheTTotalStaysAt61) {
  std::array<int, 22> scores{};
  // Slots 19 to 21 hold the totals: Total Blank, the raw symptom total and its T score. Slots 1
  // and 16 are the Anger and Denial entries checked below.
  scores[19] = 104;
  scores[20] = 15;
  scores[21] = 73;
  scores[1] = 2;
  scores[16] = 1;
  const Lines lines = symptomLines(scores);
  ASSERT_EQ(lines.size(), 20u);
  EXPECT_EQ(lines[1], kAnger + "2" + sp(34));
  EXPECT_EQ(lines[3], "  Critical of Others    0                  Denial        1        ");
  EXPECT_EQ(lines[11], "  Impulsivity           0                  Total Blank   104        ");
  // The raw total starts at offset 25 + 24 = 49. With two digits it is followed by nine spaces,
  // with one digit by ten, and either way the T score begins at offset 60.
  EXPECT_EQ(lines[16], "  Black/White Thinking  0" + sp(24) + "15" + sp(9) + "73" + sp(4));
  EXPECT_EQ(lines[16].find("73"), 60u);
}

TEST(ReportLines, ProfileCellsAndPrinterBytes) {
  EXPECT_EQ(profileCell(0.5), " 0.50");
  EXPECT_EQ(profileCell(0.0), " 0.00");
  EXPECT_EQ(profileCell(5.25), " 5.25");
  // 0.125 is exact in binary, so this is a true half, and it must go up to 0.13. Rounding halves
  // to the even digit would give 0.12.
  EXPECT_EQ(profileCell(0.125), " 0.13");
  EXPECT_EQ(profileCell(kMissingRaw), kD);
  // Each line gets a carriage return and line feed, the form feed too, so a page break reaches the
  // printer as three bytes.
  EXPECT_EQ(printerBytes({"A", "", " ", "\f"}), "A\r\n\r\n \r\n\f\r\n");
}

TEST(InstrumentTextFile, ReplacesWhatItGivesAndBlanksThePlaceholdersThatPointToIt) {
  const InstrumentTexts base = defaultTexts();
  std::string error;
  // A line starting with # is skipped although it contains "=", and an empty line is skipped as
  // well. The carriage return is dropped, but spaces around a value are kept. The 64 characters of
  // the last line are the longest value accepted for that key.
  const InstrumentTexts t = applyTextFile("# comment=ignored\n"
                                          "credits1=  Our own line  \r\n"
                                          "\n"
                                          "ack3=Third line\n"
                                          "screencredits=" + std::string(64, 'x'),  // no final newline
                                          error);
  EXPECT_EQ(error, "");
  EXPECT_EQ(t.reportCredits1, "  Our own line  ");
  EXPECT_EQ(t.screenCredits, std::string(64, 'x'));
  ASSERT_EQ(t.acknowledgements.size(), 12u);
  // Keys count from 1 and the vector from 0, so ack3 lands at index 2. The highest key is ack12,
  // to match the 12 entries.
  EXPECT_EQ(t.acknowledgements[2], "Third line");
  // "set credits2 in TOLVANE.TXT" and "Supply them in TOLVANE.TXT" would
  // stand next to the licensed lines.
  EXPECT_EQ(t.reportCredits2, "");
  EXPECT_EQ(t.acknowledgements[5], "");
  EXPECT_EQ(t.acknowledgements[0], "");
}

TEST(InstrumentTextFile, AMalformedFileIsNamedAndChangesNothing) {
  struct Case {
    std::string content, says;
  };
  // The first entry and the repeated key have a valid line before the bad one, so they show that
  // earlier values are given up too. The length cases are one character over their limits of 64,
  // 49 and 79. The last entry passes its length of 8 because it begins with a zero byte, where a
  // plain C string would end. Its key is unknown too, but the complaint is about the characters,
  // so that test comes first.
  const Case cases[] = {
      {"credits1=ok\ncredits2\n", "line 2, no \"=\""},
      {"credits3=bad\tvalue\n", "line 1, not printable ASCII"},
      {"colour=blue\n", "line 1, unknown key \"colour\""},
      {"ack13=too far\n", "line 1, unknown key \"ack13\""},
      {"ack1=a\nack1=b\n", "line 2, \"ack1\" given twice"},
      {"screencredits=" + std::string(65, 'x'), "line 1, longer than 64 characters"},
      {"ack2=" + std::string(50, 'x'), "line 1, longer than 49 characters"},
      {"credits1=" + std::string(80, 'x'), "line 1, longer than 79 characters"},
      {std::string("\0\xff=\x01\n=\n\n", 8), "line 1, not printable ASCII"},
  };
  const InstrumentTexts base = defaultTexts();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.says);
    std::string error;
    const InstrumentTexts t = applyTextFile(c.content, error);
    // The whole message is compared, so a file with several bad lines must report just the first.
    EXPECT_EQ(error, "TOLVANE.TXT not used: " + c.says);
    EXPECT_EQ(t.reportCredits1, base.reportCredits1);
    EXPECT_EQ(t.screenCredits, base.screenCredits);
    EXPECT_EQ(t.acknowledgements, base.acknowledgements);
  }
  // A missing file gives the placeholders and no word.
  std::string error;
  // A file that is not there is a normal case, unlike a malformed one, so the error text stays
  // empty.
  EXPECT_EQ(loadInstrumentTexts("no-such-directory/TOLVANE.TXT", error).reportCredits1, base.reportCredits1);
  EXPECT_EQ(error, "");
}

// No coded story: every measure missing, every share " ----".
TEST(WholeReport, AllStoriesBlank) {
  TestData data;  // sex empty: printed and scored as male
  const Lines lines = reportLines(data, testTexts());
  // reportLines writes the assumed sex back into the data it is given, so a caller sees "M"
  // afterwards where the field was empty.
  EXPECT_EQ(data.subject.sex, "M");

  // This and the next string are 14 characters wide. After a caption of 20 the interpretation
  // therefore starts at offset 34, which is also the indent of its continuation lines.
  const std::string pct = "  ---%  ---   ";
  const std::string num = "  ---   ---   ";
  const std::string md = "Missing data.";
  const std::string b = sp(20);
  Expected e;
  e.subjectLine = "Subject:             Sex:   MALE     Age: 0     Race:  ";
  e.examinerLine = "Examiner:                            Date of Testing:      ";
  // Lines without figures still differ in width: most blank ones have 20 spaces, the one after
  // Black/White think. has 34. The sentence on hostile actions is printed even without data, with
  // "(cannot be determined)" in place of each group.
  e.pageOne = {title("HOSTILITY"),
               m(" Feelings", pct + md),
               m(" Actions", pct + "Perpetrators of hostile actions tend to be"),
               sp(34) + "(cannot be determined); victims tend to be",
               sp(34) + "(cannot be determined).",
               b,
               title("EXTREME THINKING"),
               m(" Total Outcomes", pct + md),
               m(" Total Ratings", pct),
               b,
               title("MOOD"),
               m(" Happy", num + md),
               b,
               b,
               title("OUTLOOK"),
               m(" Av. Outcome", num + md),
               b,
               title("IMPULSIVITY"),
               m(" Strong Feelings", pct + md),
               m(" Impulsivity", num + md),
               b,
               b,
               title("DENIAL"),
               m(" Pos. Ex. Outcomes", pct + md),
               m(" Pos. Ex. Ratings", pct),
               b,
               title("SUSPICIOUSNESS"),
               m(" Trustworthy", num + md),
               m(" Black/White think.", num),
               sp(34),
               title("ACTIVITY LEVEL"),
               m(" Initiates Actions", pct + md),
               m(" Initiates Feelings", pct),
               b,
               title("LEADERSHIP"),
               m(" Leadership", num + md),
               b,
               title("NEGATIVISM"),
               m(" Neg. Ex. Outcomes", pct + md),
               m(" Neg. Ex. Ratings", pct + md),
               b,
               title("EVALUATIVE STYLE"),
               m(" Gen. Attitude", num + md),
               b};
  e.paragraphs = {"IDENTIFICATION ", b + "Global evaluation of heroes is generally (missing data).",
                  "PARENTS ",        b + "Global evaluation of parents is generally (missing data).",
                  "CHILDREN ",       b + "Global evaluation of children is generally (missing data).",
                  "MALES    ",       b + "Global evaluation of males is generally (missing data).",
                  "FEMALES  ",       b + "Global evaluation of females is generally (missing data).",
                  "SOCIAL ATTITUDES", b + "Global evaluation of others is generally (missing data)."};
  // Total Blank 8 + 8 + (0 + 8) + (0 + 8) + (8 + 64) = 104; raw total 0;
  // T (0 - 4.86) / 3.46 x 10 + 50 = 35.95 -> 36.
  e.symptoms = symptomLinesWith('0', '0', '0', "0                  Total Blank   104        ", '0',
                                sp(24) + "0" + sp(10) + "36" + sp(3));
  // The left half of a table row is a caption of 22 characters and these 13, 35 in all. Rows
  // without figures on the left are padded to 35 as well, so the right half begins at the same
  // offset. HONEST has a raw score but no T.
  const std::string missingLeft = "  ---%  ---  ";
  e.table = {
      "HOSTILE FEELINGS      " + missingLeft + "AVERAGE OUTCOME         ---  ---",
      "HOSTILE ACTIONS       " + missingLeft + "CHARACTER DISTINCTION   ---  ---",
      "STRONG FEELINGS       " + missingLeft,
      "INITIATES FEELINGS    " + missingLeft + "EVALUATIVE STYLE        ---  ---",
      "INITIATES ACTIONS     " + missingLeft + "  SMART                 ---  ---",
      "EXTREME OUTCOMES:                  " "  KIND                  ---  ---",
      "  POSITIVE            " + missingLeft + "  CAPABLE               ---  ---",
      "  NEGATIVE            " + missingLeft + "  CARING                ---  ---",
      "  TOTAL               " + missingLeft + "  SUCCESSFUL            ---  ---",
      "EXTREME RATINGS:                   " "HAPPY                   ---  ---",
      "  POSITIVE            " + missingLeft + "TRUSTWORTHY             ---  ---",
      "  NEGATIVE            " + missingLeft + "A LEADER                ---  ---",
      "  TOTAL               " + missingLeft + "HONEST (Experimental)   ---",
  };
  const std::vector<std::string> none(13, kD);
  for (const char* label : {"HOSTILE FEEL. ", "HOSTILE ACTS  ", "PERPETRATES HA", "INITIATES FEEL", "INITIATES ACTS",
                            "STRONG FEEL.  ", "EVAL. STYLE   ", "HONEST        ", "A LEADER      ", "HAPPY         ",
                            "TRUSTWORTHY   "})
    e.profiles.push_back(profile(label, none));
  // An untouched story counts once under each heading, ratings included, so all the counts are 8.
  // The symptom review's Total Blank counts 8 more for each such story, the 64 in the sum above.
  e.blank1 = "ITEMS LEFT BLANK: STORY:     8   OUTCOME:   8     RELATIONSHIPS:   8   HERO:  8";
  e.blank2 = "                  FEELINGS:  8   ACTIONS:   8     RATING SCALES:   8";
  expectSameLines(lines, assemble(e));
}

// One two-character story, the other seven untouched; every figure below is
// worked out by hand from the coding rules, the male norms and factors.
//   Story 1: hero 1, outcome 5.
//   Character 1: relationship D (a parent, male, superior), feelings C
//     (hostile, initiated, strong), actions A (hostile, initiated,
//     perpetrated), Smart 2 (reversed 6), Kind 6.
//   Character 2: relationship a (a child, male, inferior), feelings empty,
//     actions b (hostile, suffered), Smart 2 (reversed 6), Kind 3.
TEST(WholeReport, OneCodedStory) {
  TestData data;
  data.subject.sex = "M";
  data.subject.age = 34;
  data.subject.name = "JSMITH";
  data.subject.race = "White";
  data.subject.examiner = "Dr Jones";
  data.subject.testDate = "1 May 1990";
  // Stories are numbered from 1 here.
  StoryRecord& s = storyAt(data.stories, 1);
  s.charCount = "2";
  s.hero = 1;
  s.outcome = 5;
  s.relation12 = "D";
  s.feeling12 = "C";
  s.action12 = "A";
  // Nine scales with 0 for one left blank, so each character has two ratings and seven blanks.
  s.ratings1 = {2, 6, 0, 0, 0, 0, 0, 0, 0};
  s.relation21 = "a";
  // The empty feeling counts in the share of hostile feelings, which is why that is 1 of 2, or
  // 50%. It is left out of the strong and initiated shares, which come to 100%, and it adds one to
  // the blank feelings.
  s.feeling21 = "";
  s.action21 = "b";
  s.ratings2 = {2, 3, 0, 0, 0, 0, 0, 0, 0};
  const Lines lines = reportLines(data, testTexts());

  const std::string md = "Missing data.";
  // Also the indent of the paragraph lines, which hold up to 60 characters. "Global evaluation of
  // heroes is generally in accordance with " is exactly 60 with its last space. The same words
  // with "parents" make 61, so there "with" moves to the next line.
  const std::string b = sp(20);
  Expected e;
  e.subjectLine = "Subject: JSMITH      Sex:   MALE     Age: 34    Race: White ";
  e.examinerLine = "Examiner: Dr Jones" + sp(19) + "Date of Testing: 1 May 1990" + sp(5);
  // Measures (raw; T = (raw - mean) / sd x 10 + 50 with the male norms):
  //  1 feelings C and empty (Z): 1/2, T 73.0    2 actions A, B: 1.0, T 89.4
  //  3 C strong, Z nowhere: 1.0, T 67.9          4 C initiated: 1.0, T 61.2
  //  5 A initiated, B received: 0.5, T 44.1      6 one outcome, a 5: 1.0, T 94.9
  //  7 0, T 43.5    8 1.0, T 85.4    9, 10, 11: no rating at a pole: 0, T 38.2, 41.9, 36.6
  // 12 5.0, T 77.3  13 (0 + 3) / 1 / 9 = 0.33, T 36.4
  // 15 Smart 8 - 2 = 6, T 59.8   16 Kind (6 + 3) / 2 = 4.5, T 41.3
  // 14 (6 + 4.5 + 8 + 8 + 8) / 5 = 6.9, T 75.3   17 to 23 no ratings: missing.
  // Impulsivity d = |1.0 - 0.5| = 0.5, T (0.5 - 0.08) / 0.2 x 10 + 50 = 71,
  // actions above feelings: reduced control. Activity (61.2 + 44.1) / 2 = 52.6: average.
  // Perpetration shares: males 1/2, parents 1/1, females none, children 0/1.
  e.pageOne = {title("HOSTILITY"),
               m(" Feelings", "   50%   73   Projects a great deal of hostility."),
               m(" Actions", "  100%   89   Perpetrators of hostile actions tend to be"),
               sp(34) + "parents; victims tend to be",
               sp(34) + "children.",
               b,
               title("EXTREME THINKING"),
               m(" Total Outcomes", "  100%   85   Strong tendency toward extreme thinking."),
               m(" Total Ratings", "    0%   37   "),
               b,
               title("MOOD"),
               m(" Happy", "  ---   ---   " + md),
               b,
               b,
               title("OUTLOOK"),
               m(" Av. Outcome", "  5.0    77   Much optimism expressed in stories."),
               b,
               title("IMPULSIVITY"),
               m(" Strong Feelings", "  100%   68   Very high score for strong impulses."),
               m(" Impulsivity", "  0.5    71   Projects reduced impulse control."),
               b,
               b,
               title("DENIAL"),
               m(" Pos. Ex. Outcomes", "  100%   95   Very high score for use of denial."),
               m(" Pos. Ex. Ratings", "    0%   38   "),
               b,
               title("SUSPICIOUSNESS"),
               m(" Trustworthy", "  ---   ---   " + md),
               m(" Black/White think.", "  0.3    36   "),
               sp(34),
               title("ACTIVITY LEVEL"),
               m(" Initiates Actions", "   50%   44   Projects average activity level."),
               m(" Initiates Feelings", "  100%   61   "),
               b,
               title("LEADERSHIP"),
               m(" Leadership", "  ---   ---   " + md),
               b,
               title("NEGATIVISM"),
               m(" Neg. Ex. Outcomes", "    0%   43   No evidence of extreme negativism."),
               m(" Neg. Ex. Ratings", "    0%   42   No evidence of unusual tendency to demean."),
               b,
               title("EVALUATIVE STYLE"),
               m(" Gen. Attitude", "  6.9    75   Projects a very accepting attitude toward others."),
               b};
  // Groups (male factors): heroes Smart 6 x 0.72 = 4.32 and Kind 6 x 0.74 = 4.44, both 4;
  // parents 4.2 and 4.14, both 4; males 4.38 (4) and 3.465 (3), mean 3.5 -> 4;
  // children 4.56 (5) and 2.22 (2), mean 3.5 -> 4; females nothing. Every group
  // with a character has hostile shares near 1: very hostile. Others: very
  // accepting style, T(1) 73: very hostile.
  e.paragraphs = {"IDENTIFICATION ",
                  b + "Global evaluation of heroes is generally in accordance with ",
                  b + "norms. They are seen as very hostile. ",
                  "PARENTS ",
                  b + "Global evaluation of parents is generally in accordance ",
                  b + "with norms. They are seen as very hostile. ",
                  "CHILDREN ",
                  b + "Global evaluation of children is generally in accordance ",
                  b + "with norms. They are seen as very hostile. ",
                  "MALES    ",
                  b + "Global evaluation of males is generally in accordance with ",
                  b + "norms. They are seen as very hostile. ",
                  "FEMALES  ",
                  b + "Global evaluation of females is generally (missing data).",
                  "SOCIAL ATTITUDES",
                  b + "Global evaluation of others is generally very positive. ",
                  b + "They are seen as very hostile. "};
  // Anger 2 (T 73), Denial 2, Ext. Pos. Outcomes 2, Impulsivity 2, Hostility 2.
  // Total Blank 7 + 7 + (1 + 7) + (0 + 7) + (21 + 56) = 106; raw total
  // 12 - (0 + 2 + 2) = 8; T (8 - 4.86) / 3.46 x 10 + 50 = 59.1 -> 59.
  e.symptoms = symptomLinesWith('2', '2', '2', "2                  Total Blank   106        ", '2',
                                sp(24) + "8" + sp(10) + "59" + sp(3));
  // These are the measures of page one again, some under other names, and with Smart and Kind
  // added. CHARACTER DISTINCTION is the Black/White figure: the two characters differ by 0 on
  // Smart and 3 on Kind, and 3 / 9 = 0.33 prints as 0.3. Impulsivity appears on page one only.
  e.table = {
      "HOSTILE FEELINGS         50%   73  AVERAGE OUTCOME         5.0   77",
      "HOSTILE ACTIONS         100%   89  CHARACTER DISTINCTION   0.3   36",
      "STRONG FEELINGS         100%   68  ",
      "INITIATES FEELINGS      100%   61  EVALUATIVE STYLE        6.9   75",
      "INITIATES ACTIONS        50%   44    SMART                 6.0   60",
      "EXTREME OUTCOMES:                    KIND                  4.5   41",
      "  POSITIVE              100%   95    CAPABLE               ---  ---",
      "  NEGATIVE                0%   43    CARING                ---  ---",
      "  TOTAL                 100%   85    SUCCESSFUL            ---  ---",
      "EXTREME RATINGS:                   HAPPY                   ---  ---",
      "  POSITIVE                0%   38  TRUSTWORTHY             ---  ---",
      "  NEGATIVE                0%   42  A LEADER                ---  ---",
      "  TOTAL                   0%   37  HONEST (Experimental)   ---",
  };
  // The profiles leave out what is blank, unlike page one. The males' hostile feelings are 1.00,
  // since character 2 has no feeling to count, where page one shows 50%. EVAL. STYLE averages the
  // rated scales alone: (6 + 6) / 2 = 6.00 for character 1, (6 + 3) / 2 = 4.50 for character 2,
  // and 5.25 for the males, who include both.
  const std::string one = " 1.00";
  // Columns: heroes (character 1), males (both), females, parents (1), children (2),
  // siblings, spouses, lovers, friends, superiors (1), inferiors (2), equals, blacks.
  e.profiles = {
      profile("HOSTILE FEEL. ", {one, one, kD, one, kD, kD, kD, kD, kD, one, kD, kD, kD}),
      profile("HOSTILE ACTS  ", {one, one, kD, one, one, kD, kD, kD, kD, one, one, kD, kD}),
      profile("PERPETRATES HA", {one, " 0.50", kD, one, " 0.00", kD, kD, kD, kD, one, " 0.00", kD, kD}),
      profile("INITIATES FEEL", {one, one, kD, one, kD, kD, kD, kD, kD, one, kD, kD, kD}),
      profile("INITIATES ACTS", {one, " 0.50", kD, one, " 0.00", kD, kD, kD, kD, one, " 0.00", kD, kD}),
      profile("STRONG FEEL.  ", {one, one, kD, one, kD, kD, kD, kD, kD, one, kD, kD, kD}),
      profile("EVAL. STYLE   ", {" 6.00", " 5.25", kD, " 6.00", " 4.50", kD, kD, kD, kD, " 6.00", " 4.50", kD, kD}),
      profile("HONEST        ", std::vector<std::string>(13, kD)),
      profile("A LEADER      ", std::vector<std::string>(13, kD)),
      profile("HAPPY         ", std::vector<std::string>(13, kD)),
      profile("TRUSTWORTHY   ", std::vector<std::string>(13, kD)),
  };
  e.blank1 = "ITEMS LEFT BLANK: STORY:     7   OUTCOME:   7     RELATIONSHIPS:   7   HERO:  7";
  // Feelings are 7 untouched stories and the empty one of character 2. Ratings are 7 untouched
  // stories, once each, and 2 x 7 blank scales: 21.
  e.blank2 = "                  FEELINGS:  8   ACTIONS:   7     RATING SCALES:  21";
  expectSameLines(lines, assemble(e));
}

TEST(WholeReport, FemaleSubjectUsesFemaleNormsAndLine) {
  TestData data;
  data.subject.sex = "f";
  const Lines lines = reportLines(data, testTexts());
  EXPECT_EQ(lines[2], "Subject:             Sex: FEMALE     Age: 0     Race:  ");
  // Female symptom norm 5.47 / 3.9: (0 - 5.47) / 3.9 x 10 + 50 = 35.97 -> 36;
  // the review's line 17 is report line 9 + 44 + 6 + 3 + 12 + 8 + 17.
  EXPECT_EQ(lines[9 + 44 + 6 + 3 + 12 + 8 + 16], "  Black/White Thinking  0" + sp(24) + "0" + sp(10) + "36" + sp(3));
  // A sex that was entered is left as typed, in lower case here. Only an empty one is replaced.
  EXPECT_EQ(data.subject.sex, "f");
}

}  // namespace
}  // namespace tolvane
