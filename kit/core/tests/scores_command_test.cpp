// --scores: the table's shape, rows in the order given, damaged files among
// good ones, the exit codes and --columns.
#include <gtest/gtest.h>

#include <sstream>

#include "kit/core/scores_command.h"
#include "kit/core/tests/line_run.h"
#include "tests/support/temp_dir.h"

namespace kit {
namespace {

// A program whose files are named for what they hold.
ScoresTable fakeTable() {
  ScoresTable t;
  t.particulars = {"name", "age"};
  t.scores = {"total_raw", "total_t"};
  // The path alone decides the row, and no file is opened: GOOD, FLAT, and damaged for whatever
  // else is asked for.
  t.row = [](const std::string& path) {
    ScoresRow r;
    if (path == "GOOD") {
      // The comma and the quotes in the name force CSV quoting. The status is left at its default,
      // which the table shows as "ok", and the empty second score must still give a cell.
      r.particulars = {"Smith, \"Jo\"", "34"};
      r.scores = {"12", ""};
    } else if (path == "FLAT") {
      r.status = RowStatus::Unscoreable;
      // An unscoreable row has particulars but no scores, so the table itself has to fill the
      // score cells with blanks to keep the row as wide as the header.
      r.particulars = {"FLAT", "9"};
    } else {
      r.status = RowStatus::Damaged;
      r.reason = path + ": no such file";
    }
    return r;
  };
  return t;
}

using line_test::Outcome;

// The program's command line with --scores on the fake table.
CommandLine lineWithScores() {
  CommandLine line = standardCommandLine("prog", "1.0", {"screens"}, {"report"},
                                         [](const std::string&, std::ostream&, std::ostream&) { return 0; });
  line.commands.push_back(scoresCommand("prog", fakeTable()));
  return line;
}

Outcome run(const std::vector<std::string>& args) { return line_test::runLine(lineWithScores(), args); }

// The command adds "file" in front and "status" between the particulars and the scores; the other
// names are the table's own, in its order.
const std::string kHeader = "file,name,age,status,total_raw,total_t\r\n";

TEST(ScoresCommand, OneRowPerFileInTheOrderGiven) {
  // GOOD is given twice to show that a repeated file is neither merged nor moved.
  const Outcome r = run({"--scores", "GOOD", "FLAT", "GOOD"});
  EXPECT_EQ(r.code, kExitDone);
  EXPECT_EQ(r.out, kHeader +
                       "GOOD,\"Smith, \"\"Jo\"\"\",34,ok,12,\r\n"
                       "FLAT,FLAT,9,unscoreable,,\r\n"
                       "GOOD,\"Smith, \"\"Jo\"\"\",34,ok,12,\r\n");
  EXPECT_EQ(r.err, "");
}

TEST(ScoresCommand, ADamagedFileKeepsItsRowAndFailsOnlyAtTheEnd) {
  // The third name holds an escape sequence that clears a terminal. The file cell keeps the name's
  // bytes, while the reason, in the status cell and on the error stream, shows the escape byte as
  // \x1B.
  const Outcome r = run({"--scores", "GONE", "GOOD", "B\x1b[2J"});
  // The damaged first file sets the exit code, yet the rows after it are still written.
  EXPECT_EQ(r.code, kExitFileFailed);
  EXPECT_EQ(r.out, kHeader +
                       "GONE,,,damaged: GONE: no such file,,\r\n"
                       "GOOD,\"Smith, \"\"Jo\"\"\",34,ok,12,\r\n"
                       "B\x1b[2J,,,damaged: B\\x1B[2J: no such file,,\r\n");
  EXPECT_EQ(r.err, "prog: GONE: no such file\nprog: B\\x1B[2J: no such file\n");
}

TEST(ScoresCommand, ColumnsAreListedOnePerLine) {
  const Outcome r = run({"--scores", "--columns"});
  EXPECT_EQ(r.code, kExitDone);
  EXPECT_EQ(r.out, "file\nname\nage\nstatus\ntotal_raw\ntotal_t\n");
}

TEST(ScoresCommand, BadArgumentsWriteNoTable) {
  // In order: no file at all, --columns together with a file, a misspelt switch after a file, and
  // an unknown switch where a file should be.
  const std::vector<std::string> bad[] = {
      {"--scores"}, {"--scores", "--columns", "GOOD"}, {"--scores", "GOOD", "--colums"}, {"--scores", "--x"}};
  for (const auto& args : bad) {
    SCOPED_TRACE(args.back());
    const Outcome r = run(args);
    EXPECT_EQ(r.code, kExitBadArguments);
    EXPECT_EQ(r.out, "");
    // The first newline is also the last character, so the message is one line. For empty text
    // both sides would be npos, which the next check rules out.
    EXPECT_EQ(r.err.find('\n'), r.err.size() - 1) << r.err;
    EXPECT_NE(r.err.find("try prog --help"), std::string::npos) << r.err;
  }
}

TEST(ScoresCommand, AFailedWriteIsNoSuccessAndStopsTheReading) {
  ScoresTable table = fakeTable();
  int read = 0;
  // The capture copies the old table.row before the assignment replaces it, so the inner call
  // reaches the fake row and not this wrapper again.
  table.row = [&read, row = table.row](const std::string& path) {
    ++read;
    return row(path);
  };
  std::ostringstream out, err;
  // The stream has failed before the first write, so already the header cannot be written and the
  // count of files read must stay at 0.
  out.setstate(std::ios::badbit);
  EXPECT_EQ(runScores("prog", table, {"GOOD", "GOOD"}, out, err), kExitFileFailed);
  EXPECT_EQ(read, 0);
  EXPECT_EQ(err.str(), "prog: cannot write the table to standard output\n");
}

// Particulars as a subject could type them, in a table whose every column
// kind is there: identifying, kept, scores.
ScoresTable particularsTable() {
  ScoresTable t;
  t.extension = ".TST";
  t.particulars = {"form", "sex", "age", "name", "race", "test_date", "examiner", "facility", "comments1", "notes2", "referral"};
  t.scores = {"total_raw"};
  t.row = [](const std::string& path) {
    ScoresRow r;
    // The name is searched for within the path, so a folder in front of it makes no difference.
    if (path.find("GONE") != std::string::npos) {
      r.status = RowStatus::Damaged;
      r.reason = path + ": no such file";
      return r;
    }
    // The cells start with the characters a spreadsheet may take for the start of a formula:
    // equals, plus, minus, at and tab. The score starts with a minus too, but has to stay a
    // number.
    r.particulars = {"S", "M", "12", "=2+3", "+x", "-1", "@me", "\tfac", "=HYPERLINK(\"x\")", "ok", "why"};
    r.scores = {"-3"};
    return r;
  };
  return t;
}

Outcome runParticulars(const std::vector<std::string>& args, const std::string& input = "") {
  // The stream plays standard input for the "-" argument. It is declared before the command line
  // so that it outlives the run that reads from it.
  std::istringstream in(input);
  CommandLine line = standardCommandLine("prog", "1.0", {"screens"}, {"report"},
                                         [](const std::string&, std::ostream&, std::ostream&) { return 0; });
  line.commands.push_back(scoresCommand("prog", particularsTable(), in));
  return line_test::runLine(line, args);
}

TEST(ScoresCommand, TextCellsNeverBecomeFormulasAndScoresStayNumbers) {
  // The file's name starts with "=" as well, so the file cell needs the same guard as the
  // particulars. The apostrophe goes in before CSV quoting, which is why it stands inside the
  // quotes of the HYPERLINK cell.
  const Outcome r = runParticulars({"--scores", "=A.TST"});
  EXPECT_EQ(r.code, kExitDone);
  EXPECT_EQ(r.out,
            "file,form,sex,age,name,race,test_date,examiner,facility,comments1,notes2,referral,status,total_raw\r\n"
            "'=A.TST,S,M,12,'=2+3,'+x,'-1,'@me,'\tfac,\"'=HYPERLINK(\"\"x\"\")\",ok,why,ok,-3\r\n");
}

TEST(ScoresCommand, AnonymisedTablesKeepOnlyWhatIdentifiesNoOne) {
  const std::string header = "seq,form,sex,age,status,total_raw\r\n";
  // Eleven particulars shrink to form, sex and age, and a running number replaces the file name.
  // The damaged file uses up number 2, so numbers still match the order given, and its status
  // loses the reason because that would name the file.
  const Outcome r = runParticulars({"--scores", "--anonymise", "B.TST", "GONE.TST", "A.TST"});
  EXPECT_EQ(r.code, kExitFileFailed);
  EXPECT_EQ(r.out, header +
                       "1,S,M,12,ok,-3\r\n"
                       "2,,,,damaged,\r\n"
                       "3,S,M,12,ok,-3\r\n");
  EXPECT_EQ(r.err, "prog: GONE.TST: no such file\n");  // the examiner's screen still names the file

  const Outcome columns = runParticulars({"--scores", "--anonymise", "--columns"});
  EXPECT_EQ(columns.out, "seq\nform\nsex\nage\nstatus\ntotal_raw\n");
  // The switch alone is refused for want of a file, and it is refused after a file name too: it
  // has to stand before the files.
  for (const std::vector<std::string>& bad :
       {std::vector<std::string>{"--scores", "--anonymise"}, {"--scores", "A.TST", "--anonymise"}}) {
    const Outcome b = runParticulars(bad);
    EXPECT_EQ(b.code, kExitBadArguments) << bad.back();
    EXPECT_EQ(b.out, "");
  }
}

TEST(ScoresCommand, NamesComeFromTheInputOrAFolderUnderOneHeader) {
  const test_support::TempDir dir("scores");
  // The content does not matter, since the fake row looks at the path alone. The names test the
  // extension: "a.tst" must match ".TST" in spite of its case, and "C.TXT" must not.
  for (const char* name : {"B.TST", "a.tst", "C.TXT"}) dir.write(name, "x");
  const std::string header = "seq,form,sex,age,status,total_raw\r\n";
  // With "-" the names are read from the input, one per line, and go through the same numbering
  // and damage handling as names on the command line.
  const Outcome fromInput = runParticulars({"--scores", "--anonymise", "-"}, "X.TST\nGONE.TST\n");
  EXPECT_EQ(fromInput.out, header + "1,S,M,12,ok,-3\r\n2,,,,damaged,\r\n");

  const Outcome fromFolder = runParticulars({"--scores", dir.str()});
  EXPECT_EQ(fromFolder.code, kExitDone);
  EXPECT_EQ(fromFolder.out.find("file,"), 0u);
  EXPECT_EQ(fromFolder.out.find("\r\nfile,"), std::string::npos);  // one header row
  const std::size_t b = fromFolder.out.find(dir.str() + "/B.TST,");
  const std::size_t a = fromFolder.out.find(dir.str() + "/a.tst,");
  EXPECT_NE(b, std::string::npos);
  EXPECT_NE(a, std::string::npos);
  // "B" is byte 66 and "a" is byte 97, so the upper-case name comes first.
  EXPECT_LT(b, a);  // by name, as the bytes sort
  EXPECT_EQ(fromFolder.out.find("C.TXT"), std::string::npos);
}

TEST(ScoresCommand, HeaderKeysFromPrintedNames) {
  // Letters become lower case, a run of other characters becomes a single underscore, and padding
  // at either end leaves none: the colon and space in "Factor 2: Peers" give one underscore
  // between "2" and "peers".
  EXPECT_EQ(headerKey("Anger/Self-Control   "), "anger_self_control");
  EXPECT_EQ(headerKey(" TOTAL SCORE  "), "total_score");
  EXPECT_EQ(headerKey("Factor 2: Peers"), "factor_2_peers");
}

TEST(ScoresCommand, TheUsageShowsTheSwitch) {
  const CommandLine line = lineWithScores();
  EXPECT_NE(usage(line).find("prog --scores FILE...  write one CSV table"), std::string::npos) << usage(line);
  EXPECT_NE(usage(line).find("(prog --scores --columns lists its columns)"), std::string::npos);
}

}  // namespace
}  // namespace kit
