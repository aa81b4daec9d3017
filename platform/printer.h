#pragma once
// The "LPT1" printer stream. The destination comes from the environment
// setting LPT1: a file path (appended), or "|command" to pipe each report to
// a command such as lp. Without it, LPT1.PRN in the current directory,
// appended, so no report is ever lost. Every byte passes unchanged.
#include <optional>
#include <string>
#include <string_view>

namespace platform {

class Printer {
 public:
  // The destination named by LPT1, or LPT1.PRN.
  static Printer fromEnvironment();
  explicit Printer(std::string destination) : destination_(std::move(destination)) {}

  // Sends one whole report. Returns a readable reason on failure (the
  // destination could not be opened or written, or the command failed).
  std::optional<std::string> print(std::string_view bytes) const;

  const std::string& destination() const { return destination_; }

 private:
  std::string destination_;
};

}  // namespace platform
