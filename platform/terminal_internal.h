#pragma once
// What the pieces of the terminal console share: terminfo look-ups, the
// mode-switch sequences, and the state the signal handlers may touch. Only
// the terminal console's own files include this.
#include <signal.h>

#include <string>

namespace platform::terminal {

constexpr const char* kMouseOn = "\x1b[?1000h\x1b[?1006h";
constexpr const char* kMouseOff = "\x1b[?1006l\x1b[?1000l";

// Terminals with xterm's meta mode (terminfo smm) send Alt+letter as a byte
// with the eighth bit set (a UTF-8 "å" for Alt+E) unless told to put Esc in
// front; the user's own setting is saved first and put back on the way out.
constexpr const char* kAltEscapeOn = "\x1b[?1036;1039s\x1b[?1036;1039h";
constexpr const char* kAltEscapeOff = "\x1b[?1036;1039r";

// A terminfo string capability of the current terminal, or empty.
std::string capability(const char* name);
bool hasAltEscapeMode();

// The terminal's height as the display last read it (where a signal handler
// leaves the cursor).
void setTerminalRows(int rows);
int terminalRows();

// Set by SIGWINCH; the wake pipe's read end then becomes readable, so a
// wait for keys or for time notices the resize at once.
extern volatile sig_atomic_t gResized;
int wakeFd();
void drainWake();
// Opens the wake pipe and starts catching SIGWINCH; stopResizeSignal puts
// the default back.
void catchResizeSignal();
void stopResizeSignal();

// Rebuilds what a fatal-signal handler sends to give the terminal back (it
// depends on the terminal's size) and lets the handler use it.
// `mouse`: whether mouse reporting was switched on and must be switched off.
void armSignalRestore(bool mouse);
// From here on a signal handler leaves the terminal alone.
void disarmSignalRestore();
// Saves the terminal modes a signal handler puts back.
void saveTerminalModes();

}  // namespace platform::terminal
