#pragma once
// The Console on a real terminal: the 80x25 screen in the terminal's
// top-left corner, written from the screen model with the terminal's own
// sequences (terminfo), keys decoded from the bytes the terminal sends, the
// bell for beeps, real waits. In four pieces: terminal_display.cpp (drawing),
// terminal_input.cpp (keys), terminal_signals.cpp (signals and resizes) and
// terminal_console.cpp (taking the terminal over and giving it back, sound,
// time).
#include <array>
#include <chrono>
#include <string>
#include <vector>

#include <termios.h>

#include "platform/console.h"
#include "platform/terminal_keys.h"
#include "platform/terminal_output.h"

namespace platform {

// The lines shown instead of the screen on a terminal of `columns` x `rows`
// that is too small for it: each line fits the width, and they fit the
// height, and they say what size is needed wherever there is room for it.
std::vector<std::string> tooSmallNotice(int columns, int rows);

class TerminalConsole : public Console {
 public:
  // Takes over the terminal on standard input and output; throws
  // std::runtime_error when there is none usable. Without options.mouse no
  // mouse mode is switched on, so the terminal keeps its own selection.
  explicit TerminalConsole(DisplayOptions options = {});
  ~TerminalConsole() override;
  TerminalConsole(const TerminalConsole&) = delete;
  TerminalConsole& operator=(const TerminalConsole&) = delete;

  // Gives the terminal back as it was (also done by the destructor). Safe to
  // call more than once.
  void restore();
  // The same from a signal handler: only async-signal-safe calls.
  static void restoreFromSignal();

  bool keyPressed() override;
  bool waitForKey(int milliseconds) override;
  void flushKeys() override;
  bool typedAhead() override { return keyPressed(); }
  void passWithoutWaiting(int milliseconds) override;
  void sound(int hertz) override;
  void noSound() override;
  bool isColour() const override { return colour_; }
  Date today() const override;

 protected:
  void present() override;
  int nextKey() override;
  void wait(int milliseconds) override;

 private:
  // How each attribute looks in the terminal's colours, or in one colour.
  void chooseLooks(int colours, int pairs);
  // The terminal's size as it says now.
  void readTerminalSize();
  // Everything drawn again from a cleared terminal at the next present().
  void repaintAll();
  // After the program was stopped and continued: the program's modes and
  // screen again, everything drawn anew.
  void retakeTerminal();
  // Sends `bytes` in one write (more only when the terminal takes part).
  void send(const std::string& bytes);
  bool tooSmall() const;
  void showTooSmall();
  void handleResize();
  // Moves the bytes waiting on the terminal into pending_; with a timeout
  // (ms, -1 forever) waits that long for the first. False when nothing came.
  bool readInput(int timeoutMs);
  void loadTerminfoKeys();

  KeyDecoder decoder_;
  std::string pending_;
  std::array<Cell, kColumns * kRows> shown_{};
  bool shownValid_ = false;
  bool clearFirst_ = false;  // the next present() clears the terminal first
  bool colour_ = false;
  terminal::OutputWriter writer_;
  std::string out_;  // one update's bytes
  int termColumns_ = kColumns, termRows_ = kRows;
  termios savedModes_{};
  termios rawModes_{};
  bool haveSavedModes_ = false;
  std::string civis_, cnorm_, cvvis_, clear_, smcup_, rmcup_, sgr0_, cup_, bel_;
  int shownCursor_ = -1;  // visibility last sent: 0 hidden, 1 normal, 2 very visible
  std::string cursorStyle_;       // terminfo Ss: set the cursor style, or empty
  std::string cursorStyleReset_;  // terminfo Se
  int shownStyle_ = -1;           // cursor style last sent
  bool altEscape_ = false;        // Esc-prefixed Alt keys switched on
  bool mouse_ = true;             // mouse reporting switched on
  bool active_ = false;
  int soundingHz_ = 0;
  std::chrono::steady_clock::time_point soundStart_;
  long soundWaitedMs_ = 0;  // waits asked for while the tone sounded
  bool soundWaited_ = false;
  std::chrono::steady_clock::time_point lastBell_;
};

}  // namespace platform
