/*
 * Decides whether a start goes on to the screens or runs one command, and gives the exit code. A
 * CommandLine is a table that standardCommandLine fills and a program extends; usage and
 * runCommandLine both read it, so an added switch is accepted and shown in the help alike. The
 * main() overload gathers the arguments and the environment variable and hands them to the other
 * overload, which returns nothing for the screens and a code otherwise. That one checks the number
 * of operands before it calls a command's run.
 */
#include "kit/core/command_line.h"

#include <algorithm>
#include <cstdlib>
#include <iostream>
#include <ostream>

#include "kit/core/command_output.h"
#include "kit/core/file_list.h"
#include "kit/core/messages.h"
#include "kit/core/version.h"

namespace kit {
namespace {

// Only the last operand name is looked at, and it needs at least one character before the dots:
// "..." alone does not count.
bool takesMany(const std::vector<std::string>& operands) {
  return !operands.empty() && operands.back().size() > 3 &&
         operands.back().compare(operands.back().size() - 3, 3, "...") == 0;
}

// With {"FILE..."} one operand or five fit and none does not; with {"FILE"} exactly one fits.
bool operandsFit(const Command& c, std::size_t given) {
  return takesMany(c.operands) ? given >= c.operands.size() : given == c.operands.size();
}

struct Form {
  std::string synopsis;
  std::vector<std::string> help;
};

bool isScreenSwitch(const CommandLine& line, std::string_view word) {
  return std::any_of(line.screenSwitches.begin(), line.screenSwitches.end(),
                     [word](const ScreenSwitch& s) { return s.name == word; });
}

// For " --plain  --no-mouse " the words are cut at 1 to 8 and 10 to 20; the search from 20 then
// finds only blanks and ends the loop. A last word with no blank after it has its end clipped to
// the size of the text.
std::vector<std::string> wordsOf(std::string_view text) {
  std::vector<std::string> words;
  std::size_t at = 0;
  while (at < text.size()) {
    const std::size_t start = text.find_first_not_of(" \t\n", at);
    if (start == std::string_view::npos) break;
    const std::size_t end = std::min(text.find_first_of(" \t\n", start), text.size());
    words.emplace_back(text.substr(start, end - start));
    at = end;
  }
  return words;
}

// Keeps the order first given, so a switch named both in the variable and on the command line
// stays at its earlier place, once.
void choose(ScreenChoice& choice, const std::string& name) {
  if (!choice.has(name)) choice.switches.push_back(name);
}

std::vector<Form> formsOf(const CommandLine& line) {
  std::vector<Form> forms{{line.program, line.screenHelp}};
  for (const ScreenSwitch& s : line.screenSwitches) forms.push_back({line.program + " " + s.name, s.help});
  for (const Command& c : line.commands) {
    std::string synopsis = line.program + " " + c.name;
    for (const std::string& o : c.operands) synopsis += " " + o;
    forms.push_back({synopsis, c.help});
  }
  forms.push_back({line.program + " --help", {"show this help"}});
  forms.push_back({line.program + " --version", {"show the version"}});
  return forms;
}

}  // namespace

bool ScreenChoice::has(std::string_view name) const {
  return std::find(switches.begin(), switches.end(), name) != switches.end();
}

CommandLine standardCommandLine(std::string program, std::string_view version, std::vector<std::string> screenHelp,
                                std::vector<std::string> reportHelp, ReportCommand report) {
  CommandLine line{std::move(program), version, std::move(screenHelp), {}, {}};
  line.screenSwitches = {
      {"--plain", {"the screens with ASCII frames, no shade fill and", "the title at once, for screen readers"}},
      {"--no-mouse", {"the screens with the mouse left to the terminal,", "so that its own selection works"}},
  };
  // Reading operands[0] relies on operandsFit, which lets runCommandLine call this only with
  // exactly one operand.
  line.commands.push_back(Command{"--report", {"FILE"}, std::move(reportHelp),
                                  [report](const std::vector<std::string>& operands, std::ostream& out,
                                           std::ostream& err) { return report(operands[0], out, err); }});
  return line;
}

Command documentCommand(std::string name, std::vector<std::string> help, std::string program, std::string extension,
                        DocumentOfFile document, std::function<std::string(const std::string&)> pdfName,
                        DocumentWriter write, std::istream& in) {
  // `in` is held by reference and must outlive the returned Command; the other parameters are
  // copied or moved into it.
  return Command{std::move(name), {"FILE..."}, std::move(help),
                 [program, extension, document, pdfName, write, &in](const std::vector<std::string>& operands,
                                                                    std::ostream&, std::ostream& err) {
                   const common::Result<std::vector<std::string>> files =
                       expandFileOperands(operands, extension, in);
                   // When the operands cannot be expanded, the command ends before any document is
                   // made.
                   if (!files.ok()) {
                     commandFailure(err, program, files.error());
                     return kExitFileFailed;
                   }
                   bool failed = false, unscoreable = false;
                   for (const std::string& file : *files) {
                     const FileDocument made = document(file);
                     for (const std::string& warning : made.warnings) commandFailure(err, program, warning);
                     if (!made.document) {
                       commandFailure(err, program, made.error);
                       failed = true;
                     } else if (made.document->unscoreable) {
                       commandFailure(err, program, file + ": " + made.document->reason);
                       unscoreable = true;
                     } else if (const common::Result<void> written = write(*made.document, pdfName(file));
                                !written.ok()) {
                       commandFailure(err, program, written.error());
                       failed = true;
                     }
                   }
                   // A failed file outweighs an unscoreable one: of three files, one damaged, one
                   // unscoreable and one written, the result is kExitFileFailed.
                   return failed ? kExitFileFailed : unscoreable ? kExitUnscoreable : kExitDone;
                 }};
}

std::string usage(const CommandLine& line) {
  const std::vector<Form> forms = formsOf(line);
  std::size_t column = 0;
  for (const Form& f : forms) column = std::max(column, f.synopsis.size());
  column += 2;
  const std::string lead = "Usage: ";
  // The usage is read in the same terminal as the screens: a description
  // with a line too long for the columns left is laid out again as one
  // paragraph, broken at spaces.
  const std::size_t room = kUsageWidth > lead.size() + column + 20 ? kUsageWidth - lead.size() - column : 20;
  std::string text;
  for (std::size_t i = 0; i < forms.size(); ++i) {
    const Form& f = forms[i];
    std::vector<std::string> pieces = f.help;
    // One line over `room` is enough to join and rewrap the whole description; otherwise its own
    // line breaks stay. If "halvex --report FILE" (20 characters) is the longest synopsis, the
    // column is 22 and the room 80 - 7 - 22 = 51.
    if (std::any_of(pieces.begin(), pieces.end(), [room](const std::string& h) { return h.size() > room; })) {
      std::string paragraph;
      for (const std::string& h : f.help) paragraph += (paragraph.empty() ? "" : " ") + h;
      pieces.clear();
      std::string_view rest = paragraph;
      while (rest.size() > room) {
        // The search starts at index `room` itself, so a piece followed by a space can fill the
        // room exactly. With no usable space the word is split at `room`, which also makes sure
        // that each round shortens `rest` and the loop ends.
        std::size_t cut = rest.rfind(' ', room);
        if (cut == std::string_view::npos || cut == 0) cut = room;
        pieces.emplace_back(rest.substr(0, cut));
        rest.remove_prefix(cut);
        while (!rest.empty() && rest.front() == ' ') rest.remove_prefix(1);
      }
      pieces.emplace_back(rest);
    }
    text += i == 0 ? lead : std::string(lead.size(), ' ');
    text += f.synopsis;
    for (std::size_t h = 0; h < pieces.size(); ++h) {
      // The first piece follows the synopsis on its line and is padded only by the difference;
      // later pieces start on a fresh line and need the full column. With a column of 22, "halvex
      // --plain" gets 8 spaces.
      const std::size_t at = h == 0 ? f.synopsis.size() : 0;
      if (h > 0) text += "\n" + std::string(lead.size(), ' ');
      text += std::string(column - at, ' ') + pieces[h];
    }
    text += "\n";
  }
  if (!line.screenSwitches.empty())
    text += "\nScreen switches go together in any order; those in " + std::string(kScreenOptionsVariable) +
            "\n(such as SCORING_OPTIONS=\"--plain --no-mouse\") are taken on every start.\n";
  return text;
}

std::optional<int> runCommandLine(const CommandLine& line, const std::vector<std::string>& args, std::ostream& out,
                                  std::ostream& err, ScreenChoice* screens, std::string_view optionsVariable) {
  // True for an empty list as well, so a start without arguments comes here. The variable is read
  // only on this path: a bad word in it stops the screens but not --report or --help. `screens` is
  // set only once every word has been accepted.
  if (std::all_of(args.begin(), args.end(), [&line](const std::string& a) { return isScreenSwitch(line, a); })) {
    ScreenChoice choice;
    for (const std::string& word : wordsOf(optionsVariable)) {
      if (!isScreenSwitch(line, word)) {
        err << line.program << ": " << kScreenOptionsVariable << " has \"" << printable(word)
            << "\", which is no screen switch here; try " << line.program << " --help\n";
        return kExitBadArguments;
      }
      choose(choice, word);
    }
    for (const std::string& a : args) choose(choice, a);
    if (screens) *screens = std::move(choice);
    return std::nullopt;
  }
  const std::string& first = args[0];
  // Some argument is no screen switch, or the branch above would have returned, so args[0] exists.
  // Here a screen switch leads something else, as in "--plain --report FILE".
  if (isScreenSwitch(line, first)) {
    err << line.program << ": " << first << " goes with the screens and other screen switches only; try "
        << line.program << " --help\n";
    return kExitBadArguments;
  }
  const std::vector<std::string> rest(args.begin() + 1, args.end());
  // With anything after it, --help does not match here and goes on to the search of the commands,
  // as --version does below.
  if (first == "--help" && rest.empty()) {
    out << usage(line);
    // The flush brings out a write error still hidden in the buffer, so a full disk gives
    // kExitFileFailed instead of success.
    return out.flush() ? kExitDone : kExitFileFailed;
  }
  if (first == "--version" && rest.empty()) {
    out << line.program << " " << line.version << " (" << kSuitePackage << " " << kSuiteVersion << ")\n";
    return out.flush() ? kExitDone : kExitFileFailed;
  }
  for (const Command& c : line.commands) {
    if (c.name != first) continue;
    if (operandsFit(c, rest.size())) return c.run(rest, out, err);
    err << line.program << ": " << c.name << " wants";
    for (const std::string& o : c.operands) err << " " << o;
    err << "; try " << line.program << " --help\n";
    return kExitBadArguments;
  }
  err << line.program << ": unknown argument \"" << printable(first) << "\"; try " << line.program << " --help\n";
  return kExitBadArguments;
}

std::optional<int> runCommandLine(const CommandLine& line, int argc, char** argv, std::ostream& out, std::ostream& err,
                                  ScreenChoice* screens) {
  // Control bytes are escaped only when `out` is std::cout itself and that is a terminal; another
  // stream, such as a string stream, gets its bytes unchanged. `shown` has to live until the call
  // below returns, since the commands write through it.
  CommandOutput shown(out, &out == &std::cout && CommandOutput::standardOutputIsTerminal());
  const char* options = std::getenv(kScreenOptionsVariable);
  // An argc of 0 gives an empty list instead of stepping past the end of argv. getenv returns null
  // for an unset variable, and a string_view must not be built from null.
  return runCommandLine(line, std::vector<std::string>(argv + (argc > 0 ? 1 : 0), argv + argc), shown.stream(), err,
                        screens, options != nullptr ? std::string_view(options) : std::string_view());
}

}  // namespace kit
