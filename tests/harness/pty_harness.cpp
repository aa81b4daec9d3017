/*
 * Starts a program under forkpty and plays the terminal for it, so that tests can type keys and
 * look at the resulting screen. Bytes read from the pseudo-terminal's master are logged and fed to
 * libvterm, whose callbacks record cursor, modes and bells, and send device replies back to the
 * program. Output moves only while a caller waits, sends or pumps, since there is no background
 * thread; the screen queries show the state as of the last read. The session's state sits in one
 * heap object shared by the methods and the callbacks, and the child's status is collected once
 * and then kept.
 */
#include "tests/harness/pty_harness.h"

#include <fcntl.h>
#include <poll.h>
#include <pty.h>
#include <signal.h>
#include <sys/ioctl.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <termios.h>
#include <unistd.h>
#include <vterm.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <stdexcept>
#include <thread>

#include "common/cp437.h"
#include "platform/keys.h"
#include "platform/screen.h"

namespace harness {
namespace {

using Clock = std::chrono::steady_clock;

// How long output may keep arriving after the program has ended or
// stopped.
constexpr int kLastOutputMs = 250;

// Whole milliseconds left until `t`; 0 or less once it has come.
int msUntil(Clock::time_point t) {
  // The cast cuts towards zero, so 0.9 ms left gives 0 and the waiting loops treat the deadline as
  // reached.
  return static_cast<int>(std::chrono::duration_cast<std::chrono::milliseconds>(t - Clock::now()).count());
}

// The bytes xterm sends for each of the programs' key codes.
std::string keyBytes(int code) {
  namespace key = platform::key;
  switch (code) {
    case key::Enter: return "\r";
    case key::Esc: return "\x1b";
    case key::Backspace: return "\x7f";
    case key::Tab: return "\t";
    case key::ShiftTab: return "\x1b[Z";
    // The literal is split because a hex escape takes every hex digit after it: "\x1be" would be
    // read as one number, and 'd' has the same problem below.
    case key::AltE: return "\x1b" "e";
    case key::AltD: return "\x1b" "d";
    case key::F1: return "\x1bOP";
    case key::F2: return "\x1bOQ";
    case key::F3: return "\x1bOR";
    case key::F4: return "\x1bOS";
    case key::F5: return "\x1b[15~";
    case key::F6: return "\x1b[17~";
    case key::F7: return "\x1b[18~";
    case key::F8: return "\x1b[19~";
    case key::F9: return "\x1b[20~";
    case key::F10: return "\x1b[21~";
    case key::Home: return "\x1b[H";
    case key::End: return "\x1b[F";
    case key::Up: return "\x1b[A";
    case key::Down: return "\x1b[B";
    case key::Right: return "\x1b[C";
    case key::Left: return "\x1b[D";
    case key::PgUp: return "\x1b[5~";
    case key::PgDn: return "\x1b[6~";
    case key::Ins: return "\x1b[2~";
    case key::Del: return "\x1b[3~";
    case key::CtrlLeft: return "\x1b[1;5D";
    case key::CtrlRight: return "\x1b[1;5C";
    case key::CtrlHome: return "\x1b[1;5H";
    case key::CtrlEnd: return "\x1b[1;5F";
    // Mouse in SGR mode: press and release at the top-left cell.
    case key::MouseLeftButton: return "\x1b[<0;1;1M\x1b[<0;1;1m";
    case key::MouseRightButton: return "\x1b[<2;1;1M\x1b[<2;1;1m";
    // A wheel step is a press with no release, unlike the buttons above.
    case key::MouseUp: return "\x1b[<64;1;1M";
    case key::MouseDown: return "\x1b[<65;1;1M";
    case key::MouseLeft: return "\x1b[<66;1;1M";
    case key::MouseRight: return "\x1b[<67;1;1M";
    default: break;
  }
  // Plain characters are sent as they are, 'b' (98) as the one byte "b". Codes outside 1-126
  // without a case above throw instead of sending something wrong.
  if (code >= 1 && code < 127) return std::string(1, static_cast<char>(code));
  throw std::invalid_argument("no terminal sequence for key code " + std::to_string(code));
}

// Turns a libvterm colour into a palette index, or -1 for the default. `foreground` chooses which
// default flag is tested, as the two are separate bits.
int colourIndex(const VTermColor& c, bool foreground) {
  if (foreground ? VTERM_COLOR_IS_DEFAULT_FG(&c) : VTERM_COLOR_IS_DEFAULT_BG(&c)) return -1;
  if (VTERM_COLOR_IS_INDEXED(&c)) return c.indexed.idx;
  return -2;  // direct RGB: not something these programs send
}

}  // namespace

// An empty SUITE_BIN_DIR counts as unset. Without it the path is worked out from the running test
// binary.
std::string binaryPath(std::string_view program) {
  if (const char* dir = std::getenv("SUITE_BIN_DIR"); dir != nullptr && *dir != '\0')
    return std::string(dir) + "/" + std::string(program);
  // Test binaries live in build/tests, programs in build/bin.
  std::error_code ec;
  const auto self = std::filesystem::read_symlink("/proc/self/exe", ec);
  // Drops the file name and one directory: build/tests/x gives build, then build/bin/<program>.
  if (!ec) return (self.parent_path().parent_path() / "bin" / std::string(program)).string();
  return "bin/" + std::string(program);
}

// The state behind a session. libvterm holds its address as the callbacks' user pointer, so it
// must not move and must outlive `vt`.
struct PtySession::Impl {
  int master = -1;
  pid_t pid = -1;
  bool exited = false;
  int status = -1;
  bool eof = false;
  VTerm* vt = nullptr;
  VTermScreen* vs = nullptr;
  // The size the row and dump loops use; resize() changes it together with the emulator's own.
  int rows = 25;
  int cols = 80;
  VTermPos cursor{0, 0};
  bool cursorVisible = true;
  int cursorShape = VTERM_PROP_CURSORSHAPE_BLOCK;
  std::string output;
  bool altScreen = false;
  int mouse = 0;
  int bells = 0;
  Clock::time_point lastEsc{};
  // Set when the last send was a lone Esc; the next send then waits, counting from `lastEsc`.
  bool escPending = false;

  // Positions are 0-based here; cursorColumn() and cursorRow() add the 1.
  static int onMoveCursor(VTermPos pos, VTermPos, int visible, void* user) {
    auto* self = static_cast<Impl*>(user);
    self->cursor = pos;
    self->cursorVisible = visible != 0;
    return 1;
  }
  static int onProp(VTermProp prop, VTermValue* val, void* user) {
    auto* self = static_cast<Impl*>(user);
    switch (prop) {
      case VTERM_PROP_ALTSCREEN: self->altScreen = val->boolean != 0; break;
      case VTERM_PROP_MOUSE: self->mouse = val->number; break;
      case VTERM_PROP_CURSORVISIBLE: self->cursorVisible = val->boolean != 0; break;
      case VTERM_PROP_CURSORSHAPE: self->cursorShape = val->number; break;
      default: break;
    }
    return 1;
  }
  static int onBell(void* user) {
    ++static_cast<Impl*>(user)->bells;
    return 1;
  }
  // Answers the terminal gives (device reports) go back to the program.
  static void onOutput(const char* s, size_t len, void* user) {
    auto* self = static_cast<Impl*>(user);
    // A write may take only part of the reply, so the loop goes on with the rest. It runs inside
    // vterm_input_write, while output is being read.
    while (len > 0 && self->master >= 0) {
      const ssize_t n = ::write(self->master, s, len);
      if (n <= 0) {
        if (n < 0 && errno == EINTR) continue;
        return;
      }
      s += n;
      len -= static_cast<size_t>(n);
    }
  }

  // Reads what is there, waiting at most `ms` for the first bytes.
  bool readSome(int ms) {
    // After the end of output poll would return at once, so a short sleep keeps the waiting loops
    // from spinning while the program has yet to be reaped.
    if (eof) {
      if (ms > 0) std::this_thread::sleep_for(std::chrono::milliseconds(std::min(ms, 20)));
      return false;
    }
    pollfd fd{master, POLLIN, 0};
    const int r = ::poll(&fd, 1, ms);
    if (r <= 0) return false;
    char buf[4096];
    const ssize_t n = ::read(master, buf, sizeof buf);
    if (n <= 0) {
      // Nothing was read this time but the terminal is still open, so `eof` stays unset. False
      // therefore means "no bytes now", not "no more to come".
      if (n < 0 && (errno == EINTR || errno == EAGAIN)) return false;
      eof = true;  // EIO: the program and everything it started closed the terminal
      return false;
    }
    // The raw bytes are kept as well as parsed: settle() and bytesRead() go by this length.
    output.append(buf, static_cast<std::size_t>(n));
    vterm_input_write(vt, buf, static_cast<size_t>(n));
    vterm_screen_flush_damage(vs);
    return true;
  }

  // Collects the exit status without waiting, or waits for it when `block` is set. The kernel
  // hands it out once and may then reuse the pid, so `exited` guards against asking again.
  bool reap(bool block) {
    if (exited) return true;
    int st = 0;
    const pid_t r = ::waitpid(pid, &st, block ? 0 : WNOHANG);
    if (r == pid) {
      exited = true;
      // Exit code 3 gives 3; death by SIGKILL (9) gives 128 + 9 = 137, as a shell reports it.
      status = WIFEXITED(st) ? WEXITSTATUS(st) : WIFSIGNALED(st) ? 128 + WTERMSIG(st) : -1;
      return true;
    }
    return false;
  }
};

PtySession::PtySession(const std::string& program, const std::vector<std::string>& args,
                       const std::string& workingDir,
                       const std::vector<std::pair<std::string, std::string>>& env)
    : impl_(new Impl) {
  // Everything the child needs is prepared before fork: only exec-safe calls after it.
  std::vector<std::string> argvStore;
  argvStore.push_back(program);
  argvStore.insert(argvStore.end(), args.begin(), args.end());
  std::vector<char*> argv;
  // These pointers lead into argvStore's strings, so argvStore must not change from here until
  // exec.
  for (auto& a : argvStore) argv.push_back(a.data());
  argv.push_back(nullptr);

  winsize ws{};
  ws.ws_row = 25;
  ws.ws_col = 80;
  // The child gets the new terminal as its controlling terminal and as standard input, output and
  // error, with the size already set.
  const pid_t pid = ::forkpty(&impl_->master, nullptr, nullptr, &ws);
  if (pid < 0) {
    // The destructor does not run when a constructor throws, so the state is released here.
    delete impl_;
    throw std::runtime_error(std::string("forkpty failed: ") + std::strerror(errno));
  }
  if (pid == 0) {
    // A failed chdir shows up as exit status 126 and a failed exec as 127. _exit skips the exit
    // handlers and buffered output copied from the test process.
    if (!workingDir.empty() && ::chdir(workingDir.c_str()) != 0) ::_exit(126);
    // Tests end programs with SIGQUIT too; no core file is wanted of them.
    rlimit core{};
    if (::getrlimit(RLIMIT_CORE, &core) == 0) {
      core.rlim_cur = 0;
      ::setrlimit(RLIMIT_CORE, &core);
    }
    // A terminal as a user has it: a real TERM, UTF-8, colours allowed, and no
    // size variables that would override the terminal's own.
    ::setenv("TERM", "xterm-256color", 1);
    ::setenv("LC_ALL", "C.UTF-8", 1);
    ::unsetenv("NO_COLOR");
    ::unsetenv("LINES");
    ::unsetenv("COLUMNS");
    // Set last, so a caller's values win over the defaults above.
    for (const auto& [name, value] : env) ::setenv(name.c_str(), value.c_str(), 1);
    ::execv(argv[0], argv.data());
    ::_exit(127);
  }
  // Only the parent gets here. Its master is marked close-on-exec so that programs started by
  // later sessions do not hold this terminal open.
  impl_->pid = pid;
  ::fcntl(impl_->master, F_SETFD, FD_CLOEXEC);

  impl_->vt = vterm_new(25, 80);
  vterm_set_utf8(impl_->vt, 1);
  vterm_output_set_callback(impl_->vt, &Impl::onOutput, impl_);
  impl_->vs = vterm_obtain_screen(impl_->vt);
  // Static because libvterm keeps the pointer and does not copy the table; it is shared by all
  // sessions, with `impl_` telling them apart.
  static const VTermScreenCallbacks callbacks = [] {
    VTermScreenCallbacks cb{};
    cb.movecursor = &Impl::onMoveCursor;
    cb.settermprop = &Impl::onProp;
    cb.bell = &Impl::onBell;
    return cb;
  }();
  vterm_screen_set_callbacks(impl_->vs, &callbacks, impl_);
  // libvterm has an alternate buffer only if asked for one; without it the programs' switch to
  // that screen would not be followed.
  vterm_screen_enable_altscreen(impl_->vs, 1);
  vterm_screen_reset(impl_->vs, 1);
}

PtySession::~PtySession() {
  if (!impl_->exited && impl_->pid > 0) {
    ::kill(impl_->pid, SIGKILL);
    // Waits for the killed child so that no zombie is left; SIGKILL also ends a stopped program.
    impl_->reap(true);
  }
  if (impl_->master >= 0) ::close(impl_->master);
  impl_->master = -1;
  // Freed before `impl_`, which its callbacks point to.
  vterm_free(impl_->vt);
  delete impl_;
}

void PtySession::send(std::string_view bytes) {
  // A lone Esc must reach the program before what follows, or the two would
  // read as one Alt key or sequence: give its escape delay time to pass.
  if (impl_->escPending) {
    // Counted from the Esc itself: if 100 ms have already gone by, only 50 remain. Output is read
    // meanwhile, and the wait is at least 1 ms a turn so a remainder cut to 0 does not spin.
    const auto until = impl_->lastEsc + std::chrono::milliseconds(150);
    while (Clock::now() < until) impl_->readSome(std::max(1, msUntil(until)));
    impl_->escPending = false;
  }
  std::string_view rest = bytes;
  while (!rest.empty()) {
    const ssize_t n = ::write(impl_->master, rest.data(), rest.size());
    if (n < 0) {
      if (errno == EINTR) continue;
      if (errno == EAGAIN) {
        impl_->readSome(10);
        continue;
      }
      return;  // the program has gone; waitForExit will tell
    }
    rest.remove_prefix(static_cast<std::size_t>(n));
  }
  // Only a send of exactly one Esc counts, also by way of sendKey(); "\x1b[A" is complete in
  // itself and needs no pause.
  if (bytes == "\x1b") {
    impl_->escPending = true;
    impl_->lastEsc = Clock::now();
  }
}

void PtySession::sendKey(int code) { send(keyBytes(code)); }

bool PtySession::waitForText(std::string_view text, int timeoutMs) {
  // The rows are joined by newlines, so text that wraps from one row to the next is not found.
  return waitUntil([text](const PtySession& s) { return s.dump().find(text) != std::string::npos; }, timeoutMs);
}

bool PtySession::waitUntil(const std::function<bool(const PtySession&)>& done, int timeoutMs) {
  const auto deadline = Clock::now() + std::chrono::milliseconds(timeoutMs);
  for (;;) {
    // Checked before any read, so a condition that already holds succeeds even with a timeout of
    // 0.
    if (done(*this)) return true;
    const int left = msUntil(deadline);
    if (left <= 0) return false;
    impl_->readSome(std::min(left, 50));
  }
}

void PtySession::pump(int ms) {
  const auto deadline = Clock::now() + std::chrono::milliseconds(ms);
  // Lasts the full time even when output has arrived, as one read may bring only part of it.
  for (int left = msUntil(deadline); left > 0; left = msUntil(deadline)) impl_->readSome(left);
}

bool PtySession::settle(int quietMs, int timeoutMs) {
  const auto deadline = Clock::now() + std::chrono::milliseconds(timeoutMs);
  for (;;) {
    const std::size_t before = impl_->output.size();
    // One byte anywhere in this window calls for another whole window. The deadline is looked at
    // only between windows, so the last one may run past it.
    pump(quietMs);
    if (impl_->output.size() == before) return true;
    if (msUntil(deadline) <= 0) return false;
  }
}

std::string PtySession::row(int r) const {
  std::string s;
  for (int c = 0; c < impl_->cols; ++c) {
    VTermScreenCell cell{};
    if (!vterm_screen_get_cell(impl_->vs, VTermPos{r - 1, c}, &cell)) {
      s += ' ';
      continue;
    }
    // A cell with nothing written in it holds 0; it becomes a space so that columns keep their
    // place.
    if (cell.chars[0] == 0) {
      s += ' ';
      continue;
    }
    if (cell.chars[0] == static_cast<std::uint32_t>(-1)) continue;  // right half of a wide character
    // A cell can hold a base character followed by combining ones, ended by 0 unless the array is
    // full.
    for (int i = 0; i < VTERM_MAX_CHARS_PER_CELL && cell.chars[i] != 0; ++i) s += common::encodeUtf8(cell.chars[i]);
  }
  return s;
}

std::string PtySession::dump() const {
  std::string s;
  for (int r = 1; r <= impl_->rows; ++r) {
    s += row(r);
    if (r < impl_->rows) s += '\n';
  }
  return s;
}

int PtySession::waitForExit(int timeoutMs) {
  const auto deadline = Clock::now() + std::chrono::milliseconds(timeoutMs);
  for (;;) {
    if (impl_->reap(false)) {
      // Take the last output (the terminal being restored) before answering.
      while (impl_->readSome(kLastOutputMs)) {
      }
      return impl_->status;
    }
    const int left = msUntil(deadline);
    if (left <= 0) return -1;
    // Reading goes on while the program lives; otherwise it could block on a full terminal buffer
    // and never exit.
    impl_->readSome(std::min(left, 20));
  }
}

PtySession::CellStyle PtySession::style(int col, int row) const {
  CellStyle st;
  VTermScreenCell cell{};
  // A cell outside the screen gives the default style, not an error.
  if (!vterm_screen_get_cell(impl_->vs, VTermPos{row - 1, col - 1}, &cell)) return st;
  st.foreground = colourIndex(cell.fg, true);
  st.background = colourIndex(cell.bg, false);
  st.bold = cell.attrs.bold;
  st.blink = cell.attrs.blink;
  st.reverse = cell.attrs.reverse;
  st.underline = cell.attrs.underline != 0;
  return st;
}

int PtySession::cursorColumn() const { return impl_->cursor.col + 1; }
int PtySession::cursorRow() const { return impl_->cursor.row + 1; }
bool PtySession::cursorVisible() const { return impl_->cursorVisible; }
PtySession::CursorStyle PtySession::cursorStyle() const {
  switch (impl_->cursorShape) {
    case VTERM_PROP_CURSORSHAPE_UNDERLINE: return CursorStyle::Underline;
    case VTERM_PROP_CURSORSHAPE_BAR_LEFT: return CursorStyle::Bar;
    default: return CursorStyle::Block;
  }
}
bool PtySession::alternateScreen() const { return impl_->altScreen; }
bool PtySession::mouseReporting() const { return impl_->mouse != VTERM_PROP_MOUSE_NONE; }
int PtySession::bells() const { return impl_->bells; }
std::size_t PtySession::bytesRead() const { return impl_->output.size(); }
const std::string& PtySession::output() const { return impl_->output; }

bool PtySession::waitForStop(int timeoutMs) {
  const auto deadline = Clock::now() + std::chrono::milliseconds(timeoutMs);
  for (;;) {
    int st = 0;
    // WUNTRACED makes waitpid report stops as well as exits, which reap() does not ask for.
    if (!impl_->exited && ::waitpid(impl_->pid, &st, WUNTRACED | WNOHANG) == impl_->pid) {
      if (WIFSTOPPED(st)) {
        // What it wrote before it stopped (the terminal given back) can
        // still be on its way through the kernel on a busy machine; a
        // stopped program writes nothing more, so a pause ends it.
        while (impl_->readSome(kLastOutputMs)) {
        }
        return true;
      }
      // The program ended instead of stopping. This call used up its status, so it is stored for a
      // later waitForExit().
      impl_->exited = true;
      impl_->status = WIFEXITED(st) ? WEXITSTATUS(st) : WIFSIGNALED(st) ? 128 + WTERMSIG(st) : -1;
      return false;
    }
    const int left = msUntil(deadline);
    if (left <= 0 || impl_->exited) return false;
    impl_->readSome(std::min(left, 20));
  }
}

// The master's modes are those of the program's side of the terminal.
bool PtySession::lineModes() const {
  termios t{};
  if (::tcgetattr(impl_->master, &t) != 0) return false;
  // Both flags must be set; a failed query also answers false.
  return (t.c_lflag & ICANON) != 0 && (t.c_lflag & ECHO) != 0;
}

void PtySession::shellTakesTerminal(std::string_view text) {
  termios t{};
  if (::tcgetattr(impl_->master, &t) == 0) {
    t.c_lflag |= ICANON | ECHO | ISIG | IEXTEN;
    t.c_iflag |= ICRNL;
    t.c_oflag |= OPOST | ONLCR;
    ::tcsetattr(impl_->master, TCSANOW, &t);
  }
  // Goes straight to the emulator, past the terminal's line handling: `text` needs its own "\r\n",
  // and it is not counted in output() or bytesRead().
  vterm_input_write(impl_->vt, text.data(), text.size());
  vterm_screen_flush_damage(impl_->vs);
}

void PtySession::resize(int columns, int rows) {
  impl_->rows = rows;
  impl_->cols = columns;
  // The emulator is resized before the kernel is told, so that the program's redraw lands on a
  // screen of the new size. libvterm takes rows first, this method columns first.
  vterm_set_size(impl_->vt, rows, columns);
  winsize ws{};
  ws.ws_row = static_cast<unsigned short>(rows);
  ws.ws_col = static_cast<unsigned short>(columns);
  ::ioctl(impl_->master, TIOCSWINSZ, &ws);  // the kernel tells the program by SIGWINCH
}

void PtySession::signal(int sig) {
  // Once reaped, the pid may belong to another process, so nothing is sent. The signal goes to the
  // program alone, not to its process group.
  if (!impl_->exited && impl_->pid > 0) ::kill(impl_->pid, sig);
}

}  // namespace harness
