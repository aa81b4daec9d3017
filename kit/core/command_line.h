#pragma once
// The command line every program takes: no arguments for the screens,
// --help, --version, --report FILE, and any switches a program adds, with
// one usage text and one set of exit codes.
#include <cstddef>
#include <functional>
#include <iosfwd>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "common/result.h"
#include "kit/core/report_document.h"

namespace kit {

// Exit codes of every program.
inline constexpr int kExitDone = 0;
inline constexpr int kExitFileFailed = 1;    // a file missing or damaged, or the output failed
inline constexpr int kExitBadArguments = 2;
inline constexpr int kExitUnscoreable = 3;   // the rating programs: data that cannot be scored

// A program's core answers `--report FILE` with this: the report on `out`,
// one line on `err` and kExitFileFailed when it cannot.
using ReportCommand = std::function<int(const std::string& path, std::ostream& out, std::ostream& err)>;

// One switch and what it does. `operands` names what follows it ("FILE",
// "FILE..."); a name ending in "..." takes one or more, else exactly one
// per name.
struct Command {
  std::string name;                   // "--report"
  std::vector<std::string> operands;  // {"FILE"}
  std::vector<std::string> help;      // one or more lines of the usage text
  std::function<int(const std::vector<std::string>& operands, std::ostream& out, std::ostream& err)> run;
};

// A switch for the screens: given alone or with other screen switches, in
// any order, it leaves the program to its screens, which then look at it.
struct ScreenSwitch {
  std::string name;               // "--plain"
  std::vector<std::string> help;  // one or more lines of the usage text
};

// The variable whose words are screen switches taken on every start, before
// those of the command line.
inline constexpr const char* kScreenOptionsVariable = "SCORING_OPTIONS";

// The screen switches a start was given, from the variable and the command
// line together.
struct ScreenChoice {
  std::vector<std::string> switches;  // each once, in the order first given
  bool has(std::string_view name) const;
  bool plain() const { return has("--plain"); }
  bool mouse() const { return !has("--no-mouse"); }
};

struct CommandLine {
  std::string program;                 // "halvex"
  std::string_view version;            // the program's one version constant, "1.0"
  std::vector<std::string> screenHelp; // what the program does with no arguments
  std::vector<ScreenSwitch> screenSwitches;  // --plain and --no-mouse, then the program's own
  std::vector<Command> commands;       // --help and --version are added by usage and run
};

// The usual command line: the screens with --plain and --no-mouse, --report
// FILE with `report`, and the built-in --help and --version. A program
// appends its own switches to `commands` and `screenSwitches` afterwards.
CommandLine standardCommandLine(std::string program, std::string_view version, std::vector<std::string> screenHelp,
                                std::vector<std::string> reportHelp, ReportCommand report);

// Writes a document to a path (the PDF writer): a one-line reason on failure.
using DocumentWriter = std::function<common::Result<void>(const ReportDocument& document, const std::string& path)>;

// `--pdf FILE...`: for each file, in the order given, its document written
// by `write` to `pdfName(file)`. A FILE may be a folder (its files ending in
// `extension`) or "-" (the names on `in`), as for --scores. A file missing
// or damaged, unscoreable or not written is one line on `err` and the
// others are still written; the result is kExitFileFailed when any file
// failed, else kExitUnscoreable when any was unscoreable, else kExitDone.
Command documentCommand(std::string name, std::vector<std::string> help, std::string program, std::string extension,
                        DocumentOfFile document, std::function<std::string(const std::string&)> pdfName,
                        DocumentWriter write, std::istream& in);

// The usage text: one line per form, the forms' descriptions in one column,
// every line at most kUsageWidth characters (a description wraps at spaces).
inline constexpr std::size_t kUsageWidth = 80;
std::string usage(const CommandLine& line);

// Runs the switch named in `args` (the arguments after the program's name).
// Nothing when there are none or only screen switches: the caller then runs
// the screens with the switches in `screens` (when given), those of
// `optionsVariable` (the words of SCORING_OPTIONS) first. Bad or unknown
// arguments, here or in the variable: one line and a pointer to --help on
// `err`, kExitBadArguments.
std::optional<int> runCommandLine(const CommandLine& line, const std::vector<std::string>& args, std::ostream& out,
                                  std::ostream& err, ScreenChoice* screens = nullptr,
                                  std::string_view optionsVariable = {});
// The same for main()'s arguments, with SCORING_OPTIONS from the environment.
std::optional<int> runCommandLine(const CommandLine& line, int argc, char** argv, std::ostream& out, std::ostream& err,
                                  ScreenChoice* screens = nullptr);

}  // namespace kit
