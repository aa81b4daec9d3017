#pragma once
// The "LPT1" printer stream. The destination comes from the environment
// setting LPT1: a file path (appended, through links too), or "|command" to
// pipe each report to a command such as lp. Without it, LPT1.PRN in the
// current directory, appended, so no report is ever lost; being nobody's
// explicit choice, it is refused when it is a symbolic link. Every byte
// passes unchanged.
//
// A command fails the print when it ends badly or stops reading before the
// whole report is in; once it has ended, whatever it left running in its
// process group is ended too.
//
// A print never blocks for good: a file, FIFO or device that has not taken
// the report within `Limits::file`, or a command that has not taken it and
// ended within `Limits::command`, fails the print; the command's process
// group is ended then.
#include <chrono>
#include <string>
#include <string_view>

#include "common/result.h"

namespace platform {

// How long a print may take before it fails.
struct PrinterLimits {
  std::chrono::milliseconds file{5000};      // a file, FIFO or device: opened and written
  std::chrono::milliseconds command{30000};  // a command: the report taken and the command ended
};

class Printer {
 public:
  using Limits = PrinterLimits;

  static constexpr const char* kDefaultFile = "LPT1.PRN";

  // The destination named by LPT1, or LPT1.PRN.
  static Printer fromEnvironment(Limits limits = {});
  explicit Printer(std::string destination, Limits limits = {})
      : destination_(std::move(destination)), limits_(limits) {}

  // Sends one whole report; the reason when it could not be sent (the
  // destination could not be opened or written in time, or the command
  // failed or did not end in time).
  common::Result<void> print(std::string_view bytes) const;

  const std::string& destination() const { return destination_; }
  const Limits& limits() const { return limits_; }

  // Ends the process group of a printer command still running. Only
  // async-signal-safe calls: for the handler of a signal that ends the
  // program, so that no command outlives it.
  static void endRunningCommand();

 private:
  std::string destination_;
  Limits limits_;
  bool followLink_ = true;  // false for the default file only
};

}  // namespace platform
