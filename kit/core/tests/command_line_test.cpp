// The command line: one usage format, the built-in switches, a program's
// own switches, and the exit codes.
#include <gtest/gtest.h>

#include <sstream>

#include "kit/core/command_line.h"
#include "kit/core/version.h"
#include "kit/core/tests/line_run.h"

namespace kit {
namespace {

using line_test::Outcome;

// A program with one report handler that notes each path and opens nothing, so the file names in
// these tests need not exist. GoogleTest builds a new fixture for each test, so switches added to
// `line` and paths in `reported` do not reach the next one.
struct CommandLineTest : ::testing::Test {
  std::vector<std::string> reported;  // what --report was asked for
  CommandLine line = standardCommandLine("prog", "1.2", {"score on the screen"}, {"print FILE's report", "to standard output"},
                                         [this](const std::string& path, std::ostream& out, std::ostream&) {
                                           reported.push_back(path);
                                           out << "report\n";
                                           return kExitDone;
                                         });
  Outcome run(const std::vector<std::string>& args) { return line_test::runLine(line, args); }
};

// The longest form, "prog --report FILE", sets the column for all: 7 characters of margin, 18 of
// form and 2 spaces put every description after 27 characters. A description's further lines start
// there as well.
TEST_F(CommandLineTest, UsageLinesUpEveryFormsDescription) {
  EXPECT_EQ(usage(line),
            "Usage: prog                score on the screen\n"
            "       prog --plain        the screens with ASCII frames, no shade fill and\n"
            "                           the title at once, for screen readers\n"
            "       prog --no-mouse     the screens with the mouse left to the terminal,\n"
            "                           so that its own selection works\n"
            "       prog --report FILE  print FILE's report\n"
            "                           to standard output\n"
            "       prog --help         show this help\n"
            "       prog --version      show the version\n"
            "\n"
            "Screen switches go together in any order; those in SCORING_OPTIONS\n"
            "(such as SCORING_OPTIONS=\"--plain --no-mouse\") are taken on every start.\n");
  const Outcome help = run({"--help"});
  EXPECT_EQ(help.code, kExitDone);
  EXPECT_EQ(help.out, usage(line));
  const Outcome version = run({"--version"});
  EXPECT_EQ(version.code, kExitDone);
  EXPECT_EQ(version.out, "prog 1.2 (scoring-suite " + std::string(kit::kSuiteVersion) + ")\n");
}

// A long program name pushes the descriptions right; a description with a
// line that no longer fits an 80-column terminal is broken again at words,
// nothing lost; one that fits keeps its own lines.
TEST(Usage, ADescriptionTooLongForTheTerminalWrapsAtAWord) {
  CommandLine line = standardCommandLine(
      "longname", "1", {"score the questionnaire on the screen"},
      {"write the printed report of a saved subject file", "(FILE) to standard output"},
      [](const std::string&, std::ostream&, std::ostream&) { return kExitDone; });
  // The handler is left empty, since usage needs only the texts. In the result, "the screens with
  // ASCII frames, no shade fill and" has 48 characters, two too many, so its "and" moves down to
  // join the next line. "one" and "two" fit, and so stay on two lines.
  line.commands.push_back({"--scores", {"FILE..."}, {"one", "two"}, {}});
  // "       longname --scores FILE...  " puts the descriptions at column 35,
  // which leaves 46 characters.
  EXPECT_EQ(usage(line),
            "Usage: longname                   score the questionnaire on the screen\n"
            "       longname --plain           the screens with ASCII frames, no shade fill\n"
            "                                  and the title at once, for screen readers\n"
            "       longname --no-mouse        the screens with the mouse left to the\n"
            "                                  terminal, so that its own selection works\n"
            "       longname --report FILE     write the printed report of a saved subject\n"
            "                                  file (FILE) to standard output\n"
            "       longname --scores FILE...  one\n"
            "                                  two\n"
            "       longname --help            show this help\n"
            "       longname --version         show the version\n"
            "\n"
            "Screen switches go together in any order; those in SCORING_OPTIONS\n"
            "(such as SCORING_OPTIONS=\"--plain --no-mouse\") are taken on every start.\n");
}

TEST_F(CommandLineTest, NoArgumentsLeaveTheScreensToTheProgram) {
  // No value means that no command ran and the caller goes on to its screens, unlike any exit
  // code.
  EXPECT_EQ(run({}).code, std::nullopt);
  const Outcome report = run({"--report", "A.X"});
  EXPECT_EQ(report.code, kExitDone);
  EXPECT_EQ(report.out, "report\n");
  EXPECT_EQ(reported, std::vector<std::string>{"A.X"});
}

TEST_F(CommandLineTest, BadArgumentsAreOneLineAndExitTwo) {
  // In turn: an operand too few, one too many, one for a switch that takes none, an unknown
  // switch, a file name without a switch, and a terminal control sequence that must not be echoed
  // raw.
  const std::vector<std::string> bad[] = {
      {"--report"}, {"--report", "A", "B"}, {"--help", "x"}, {"--colour"}, {"A.X"}, {"\x1b[2J"}};
  for (const auto& args : bad) {
    SCOPED_TRACE(args[0]);
    const Outcome r = run(args);
    EXPECT_EQ(r.code, kExitBadArguments);
    EXPECT_EQ(r.out, "");
    // The first line end is the last character, so the message is exactly one line. An empty
    // message would pass this comparison, since npos equals 0 - 1 in size_t; the next check is the
    // one that rules it out.
    EXPECT_EQ(r.err.find('\n'), r.err.size() - 1) << r.err;
    EXPECT_NE(r.err.find("try prog --help"), std::string::npos) << r.err;
    EXPECT_EQ(r.err.find('\x1b'), std::string::npos);
  }
  // Even --report with two operands is refused before its handler is called.
  EXPECT_TRUE(reported.empty());
}

// Screen switches, from the variable and the command line, in any order and
// together, leave the program to its screens; with anything else, or a word
// in the variable that is no screen switch here, the line is refused.
TEST_F(CommandLineTest, ScreenSwitchesCombineFromTheVariableAndTheLine) {
  line.screenSwitches.push_back({"--online", {"administer on the screen"}});
  // What one line should leave behind: `code` without a value means on to the screens, and the
  // three flags are the resulting choice.
  struct Case {
    std::vector<std::string> args;
    std::string variable;
    std::optional<int> code;
    bool plain, mouse, online;
  };
  // The variable is split at spaces and tabs, and a switch given in both places is no error. Each
  // refused case expects the untouched defaults (not plain, mouse on, not online), even where a
  // valid --plain came first, so a refused line must leave no half-made choice.
  const Case cases[] = {
      {{}, "", std::nullopt, false, true, false},
      {{"--plain"}, "", std::nullopt, true, true, false},
      {{"--no-mouse", "--online", "--plain"}, "", std::nullopt, true, false, true},
      {{"--online"}, " --plain\t--no-mouse ", std::nullopt, true, false, true},
      {{"--plain"}, "--plain", std::nullopt, true, true, false},
      {{}, "--no-mouse", std::nullopt, false, false, false},
      {{}, "--plain --colour", kExitBadArguments, false, true, false},
      {{}, "--report", kExitBadArguments, false, true, false},
      {{"--plain", "--report", "A.X"}, "", kExitBadArguments, false, true, false},
      {{"--plain", "A.X"}, "", kExitBadArguments, false, true, false},
      {{"--report", "A.X", "--plain"}, "", kExitBadArguments, false, true, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::PrintToString(c.args) + " with \"" + c.variable + "\"");
    std::ostringstream out, err;
    ScreenChoice chosen;
    EXPECT_EQ(runCommandLine(line, c.args, out, err, &chosen, c.variable), c.code);
    EXPECT_EQ(chosen.plain(), c.plain);
    EXPECT_EQ(chosen.mouse(), c.mouse);
    EXPECT_EQ(chosen.has("--online"), c.online);
    EXPECT_EQ(out.str(), "");
    if (c.code) {
      EXPECT_EQ(err.str().find('\n'), err.str().size() - 1) << err.str();
      EXPECT_NE(err.str().find("try prog --help"), std::string::npos) << err.str();
    } else {
      EXPECT_EQ(err.str(), "");
    }
  }
  // A variable set for the screens leaves the commands alone.
  std::ostringstream out, err;
  // On the way to the screens --bogus would be refused; here a command is given, so the variable
  // is not judged, and no choice has to be passed either.
  EXPECT_EQ(runCommandLine(line, {"--report", "A.X"}, out, err, nullptr, "--bogus"), kExitDone);
  EXPECT_EQ(reported, std::vector<std::string>{"A.X"});
}

TEST_F(CommandLineTest, AProgramAddsItsOwnSwitches) {
  std::vector<std::string> scored;
  line.commands.push_back({"--scores", {"FILE..."}, {"score several files"},
                           [&scored](const std::vector<std::string>& files, std::ostream&, std::ostream&) {
                             scored = files;
                             return kExitUnscoreable;
                           }});
  // An empty operand list means the switch takes none, so the "x" below is refused, while
  // "FILE..." asks for at least one. The plain 7 shows that the handler's result comes back
  // unchanged.
  line.commands.push_back({"--online", {}, {"administer on the screen"},
                           [](const std::vector<std::string>&, std::ostream&, std::ostream&) { return 7; }});
  EXPECT_NE(usage(line).find("       prog --scores FILE...  score several files\n"), std::string::npos) << usage(line);
  EXPECT_EQ(run({"--scores", "A", "B"}).code, kExitUnscoreable);
  EXPECT_EQ(scored, (std::vector<std::string>{"A", "B"}));
  EXPECT_EQ(run({"--scores"}).code, kExitBadArguments);
  EXPECT_EQ(run({"--online"}).code, 7);
  EXPECT_EQ(run({"--online", "x"}).code, kExitBadArguments);
}

TEST_F(CommandLineTest, ADocumentPerFileWithTheWorstExitCode) {
  // G.DAT is written, B.DAT damaged, U.DAT unscoreable, W.DAT not writable.
  std::vector<std::string> written;
  // Read by the "-" case alone: the names are used up then, so a second such case would find none.
  std::istringstream names("G.DAT\n");
  const DocumentOfFile document = [](const std::string& path) {
    FileDocument f;
    if (path == "B.DAT") {
      f.error = "B.DAT: file is 3 bytes";
      return f;
    }
    // Each file but B.DAT gets a reason, yet it may show up only for the unscoreable one: the case
    // with G.DAT alone expects an empty `err`.
    f.document = ReportDocument{};
    f.document->unscoreable = path == "U.DAT";
    f.document->reason = "too many missing";
    return f;
  };
  line.commands.push_back(documentCommand(
      "--pdf", {"write PDFs"}, "prog", ".DAT", document, [](const std::string& file) { return file + ".pdf"; },
      [&written](const ReportDocument&, const std::string& path) -> common::Result<void> {
        // The writer sees the output path, so the input W.DAT is recognised by its name with .pdf
        // added.
        if (path == "W.DAT.pdf") return common::failure("Cannot write W.DAT.pdf: read-only");
        written.push_back(path);
        return common::success();
      },
      names));
  struct Case {
    std::vector<std::string> files;
    int code;
    std::string err;
  };
  // G.DAT comes last in the mixed cases to show that a failure does not stop the run. The code is
  // the worst met, not the last: a damaged file followed by an unscoreable and a good one still
  // gives kExitFileFailed.
  const Case cases[] = {
      {{"G.DAT"}, kExitDone, ""},
      {{"U.DAT", "G.DAT"}, kExitUnscoreable, "prog: U.DAT: too many missing\n"},
      {{"B.DAT", "U.DAT", "G.DAT"}, kExitFileFailed,
       "prog: B.DAT: file is 3 bytes\nprog: U.DAT: too many missing\n"},
      {{"W.DAT", "G.DAT"}, kExitFileFailed, "prog: Cannot write W.DAT.pdf: read-only\n"},
      {{"-"}, kExitDone, ""},  // the names on standard input
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.files.front());
    // The writer fills one list for all cases, so it has to start empty for the exact comparison
    // below.
    written.clear();
    std::vector<std::string> args{"--pdf"};
    args.insert(args.end(), c.files.begin(), c.files.end());
    const Outcome o = run(args);
    EXPECT_EQ(o.code, c.code);
    EXPECT_EQ(o.err, c.err);
    EXPECT_EQ(written, std::vector<std::string>{"G.DAT.pdf"}) << "the good file is written whatever came before";
  }
}

}  // namespace
}  // namespace kit
