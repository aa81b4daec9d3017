#pragma once
// Runs a program as a real process in an 80x25 pseudo-terminal and reads its
// output through a terminal emulator into a screen, for end-to-end walks.
#include <cstddef>
#include <functional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace harness {

// build/bin/<program>, found through SUITE_BIN_DIR.
std::string binaryPath(std::string_view program);

// How long a wait gives the program unless told otherwise. A sanitizer
// build on a busy two-core machine can take seconds over what takes
// milliseconds here; a wait ends as soon as its condition holds, so only a
// failing test pays for the margin.
inline constexpr int kWaitMs = 20000;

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

  // Bytes as a terminal sends them. After a lone Esc the next bytes wait
  // longer than the programs' escape delay, so the two never merge into one
  // Alt key or sequence.
  void send(std::string_view bytes);
  // One of the programs' key codes (platform/keys.h), sent as xterm sends it.
  void sendKey(int code);

  // Reads output until `text` is somewhere on the screen; false after the
  // timeout.
  bool waitForText(std::string_view text, int timeoutMs = kWaitMs);
  // Reads output until `done` holds for the screen; false after the timeout.
  // For screens whose last-drawn part is known (the bottom row, a colour).
  bool waitUntil(const std::function<bool(const PtySession&)>& done, int timeoutMs = kWaitMs);
  // Reads whatever output comes within `ms`.
  void pump(int ms);
  // Reads output until none has come for `quietMs` (giving up after
  // `timeoutMs`): for a screen drawn in several steps, before it is kept
  // for a comparison or its bytes are counted.
  bool settle(int quietMs = 300, int timeoutMs = kWaitMs);

  // Row 1-25 as UTF-8 text, trailing spaces kept (80 cells).
  std::string row(int row) const;
  std::string dump() const;  // 25 rows joined by '\n'
  // True when row 1-25 holds `text` somewhere.
  bool rowHas(int row, std::string_view text) const { return this->row(row).find(text) != std::string::npos; }

  // Waits for the program to end; its exit status, or -1 after the timeout.
  // A program killed by a signal gives 128 + the signal number.
  int waitForExit(int timeoutMs = kWaitMs);

  // Colours and attributes of one cell (column 1-80, row 1-25) as the
  // terminal shows them: palette indexes (0-255, ANSI order), -1 for the
  // terminal's default colour.
  struct CellStyle {
    int foreground = -1;
    int background = -1;
    bool bold = false;
    bool blink = false;
    bool reverse = false;
    bool underline = false;
  };
  CellStyle style(int col, int row) const;

  // The cursor as the terminal shows it (1-based).
  int cursorColumn() const;
  int cursorRow() const;
  bool cursorVisible() const;
  // The cursor's style as set by the program (DECSCUSR).
  enum class CursorStyle { Block, Underline, Bar };
  CursorStyle cursorStyle() const;

  // Terminal modes the program set and must reset on the way out.
  bool alternateScreen() const;
  bool mouseReporting() const;
  // Times the program rang the bell.
  int bells() const;
  // Bytes of output read so far, and the bytes themselves.
  std::size_t bytesRead() const;
  const std::string& output() const;

  // Waits until the program has stopped (SIGTSTP, SIGSTOP); false after the
  // timeout.
  bool waitForStop(int timeoutMs = kWaitMs);
  // Whether the terminal reads lines and echoes them, as a shell's commands
  // get it; a full-screen program turns both off.
  bool lineModes() const;
  // What a shell does with the terminal while the program is stopped: puts
  // its line modes back and writes `text` on the screen.
  void shellTakesTerminal(std::string_view text);

  // Changes the terminal size, as a user dragging the window would.
  void resize(int columns, int rows);
  // Sends a signal to the program.
  void signal(int sig);

 private:
  struct Impl;
  Impl* impl_;
};

}  // namespace harness
