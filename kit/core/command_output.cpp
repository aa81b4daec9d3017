/*
 * Writes a command's report and its one-line failures, and escapes control bytes bound for a
 * terminal. CommandOutput offers either the caller's own stream or a wrapper around that stream's
 * buffer, so a report sent elsewhere than a terminal keeps its exact bytes. The caller's stream
 * must outlive the CommandOutput, whose destructor flushes through it.
 */
#include "kit/core/command_output.h"

#include <unistd.h>

#include <ostream>
#include <streambuf>
#include <string>

#include "kit/core/command_line.h"
#include "kit/core/messages.h"

namespace kit {

void commandFailure(std::ostream& err, std::string_view program, std::string_view reason) {
  err << printable(program) << ": " << printable(reason) << '\n';
}

int writeReport(std::ostream& out, std::ostream& err, std::string_view program, std::string_view bytes) {
  out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  // Flushed before the test, because buffered output may fail only when it is pushed out.
  out.flush();
  if (!out) {
    commandFailure(err, program, "cannot write the report to standard output");
    return kExitFileFailed;
  }
  return kExitDone;
}

// Passes everything on to the real stream's buffer, control bytes escaped.
struct CommandOutput::Escaping : std::streambuf {
  explicit Escaping(std::streambuf* to) : target(to) {}

  static bool passes(unsigned char c) { return (c >= 32 && c <= 126) || c == '\r' || c == '\n' || c == '\f'; }

  // Sends passing runs whole and each other byte through printable. The result counts source
  // bytes: "ab", ESC, "cd" gives 5, however long the escaped form is.
  std::streamsize xsputn(const char* s, std::streamsize n) override {
    std::streamsize done = 0;
    while (done < n) {
      std::streamsize run = 0;
      while (done + run < n && passes(static_cast<unsigned char>(s[done + run]))) ++run;
      if (run > 0 && target->sputn(s + done, run) != run) return done;
      done += run;
      if (done == n) break;
      const std::string shown = printable(std::string_view(s + done, 1));
      if (target->sputn(shown.data(), static_cast<std::streamsize>(shown.size())) !=
          static_cast<std::streamsize>(shown.size()))
        return done;
      ++done;
    }
    return done;
  }
  // No put area is set, so single characters arrive here and are escaped like the rest. An eof
  // argument carries no character and reports success.
  int overflow(int c) override {
    if (traits_type::eq_int_type(c, traits_type::eof())) return traits_type::not_eof(c);
    const char ch = traits_type::to_char_type(c);
    return xsputn(&ch, 1) == 1 ? c : traits_type::eof();
  }
  int sync() override { return target->pubsync(); }

  std::streambuf* target;
};

CommandOutput::CommandOutput(std::ostream& out, bool terminal) : stream_(&out) {
  if (!terminal || out.rdbuf() == nullptr) return;
  escaping_ = std::make_unique<Escaping>(out.rdbuf());
  escaped_ = std::make_unique<std::ostream>(escaping_.get());
  stream_ = escaped_.get();
}

CommandOutput::~CommandOutput() {
  if (escaped_) escaped_->flush();
}

bool CommandOutput::standardOutputIsTerminal() { return ::isatty(STDOUT_FILENO) == 1; }

}  // namespace kit
