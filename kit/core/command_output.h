#pragma once
// What a command-line command writes when it is done: the report on standard
// output, or one line on standard error. Every program's --report goes
// through these, so a stored name can never reach the terminal as a control
// sequence and a failed output is never reported as success.
#include <iosfwd>
#include <memory>
#include <string_view>

namespace kit {

// "PROGRAM: reason" on `err`, the reason made printable, one line.
void commandFailure(std::ostream& err, std::string_view program, std::string_view reason);

// Writes `bytes` to `out` and flushes it: kExitDone, or one line on `err`
// and kExitFileFailed when the output fails (a full disk, a closed pipe).
int writeReport(std::ostream& out, std::ostream& err, std::string_view program, std::string_view bytes);

// A command's standard output. On a terminal, the bytes of a data file
// (a race field holding ESC ] 2 ; ... BEL ESC [ 2 J) must not retitle or
// clear the user's screen: every byte outside printable ASCII but a line's
// CR and LF and a page's form feed is shown as \xNN, as messages show them.
// Into a file or a pipe the bytes go as stored.
class CommandOutput {
 public:
  // `terminal`: whether `out` shows on a terminal.
  CommandOutput(std::ostream& out, bool terminal);
  ~CommandOutput();
  CommandOutput(const CommandOutput&) = delete;
  CommandOutput& operator=(const CommandOutput&) = delete;

  // What commands write to: `out` itself, or `out` through the escaping.
  std::ostream& stream() { return *stream_; }

  // Whether the process's standard output is a terminal.
  static bool standardOutputIsTerminal();

 private:
  struct Escaping;
  std::unique_ptr<Escaping> escaping_;
  std::unique_ptr<std::ostream> escaped_;
  std::ostream* stream_;
};

}  // namespace kit
