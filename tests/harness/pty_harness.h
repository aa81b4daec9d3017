#pragma once
// Runs a program as a real process in an 80x25 pseudo-terminal and reads its
// output through a terminal emulator into a screen, for end-to-end walks.
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace harness {

// build/bin/<program>, found through SUITE_BIN_DIR.
std::string binaryPath(std::string_view program);

class PtySession {
 public:
  // Starts `program` (a path) with `args` in `workingDir`, TERM=xterm-256color
  // plus `env`, in an 80x25 pseudo-terminal.
  PtySession(const std::string& program, const std::vector<std::string>& args,
             const std::string& workingDir,
             const std::vector<std::pair<std::string, std::string>>& env = {});
  ~PtySession();  // kills the program if it still runs
  PtySession(const PtySession&) = delete;
  PtySession& operator=(const PtySession&) = delete;

  // Bytes as a terminal sends them.
  void send(std::string_view bytes);
  // One of the programs' key codes (platform/keys.h), sent as xterm sends it.
  void sendKey(int code);

  // Reads output until `text` is somewhere on the screen; false after the
  // timeout.
  bool waitForText(std::string_view text, int timeoutMs = 5000);
  // Reads whatever output comes within `ms`.
  void pump(int ms);

  // Row 1-25 as UTF-8 text, trailing spaces kept (80 cells).
  std::string row(int row) const;
  std::string dump() const;  // 25 rows joined by '\n'

  // Waits for the program to end; its exit status, or -1 after the timeout.
  int waitForExit(int timeoutMs = 5000);

 private:
  struct Impl;
  Impl* impl_;
};

}  // namespace harness
