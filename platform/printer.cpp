#include "platform/printer.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/ioctl.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <exception>
#include <thread>

#include "common/os_error.h"
#include "platform/scoped_signals.h"

namespace platform {
namespace {

using common::failure;
using common::Result;

using Clock = std::chrono::steady_clock;

// The process group of the printer command now running, or 0.
volatile sig_atomic_t gCommandGroup = 0;

// How much of a command's standard error is kept for the reason.
constexpr std::size_t kErrorTextCap = 512;
// How long a command has to end after SIGTERM before it is killed.
constexpr std::chrono::milliseconds kTermGrace{500};
// How often a wait for something without a descriptor (a FIFO's reader,
// a command's end) looks again.
constexpr std::chrono::milliseconds kTick{10};

std::string within(std::chrono::milliseconds limit) {
  const long long ms = limit.count();
  if (ms % 1000 != 0) return "within " + std::to_string(ms) + " ms";
  return "within " + std::to_string(ms / 1000) + (ms == 1000 ? " second" : " seconds");
}

// Milliseconds left until `deadline`, for poll(); 0 once it has passed.
int msLeft(Clock::time_point deadline) {
  const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now()).count();
  return static_cast<int>(std::clamp<long long>(left, 0, 1 << 30));
}

// Opens a printer file without blocking on a FIFO or device. A FIFO that
// nobody reads yet is tried again until the deadline. Without `followLink`
// a final symbolic link is refused: the default file in a shared folder must
// not send reports to wherever someone else pointed it.
int openPrinterFile(const std::string& path, bool followLink, std::chrono::milliseconds limit,
                    Clock::time_point deadline, std::string& reason) {
  const int flags = O_WRONLY | O_APPEND | O_CREAT | O_CLOEXEC | O_NONBLOCK | O_NOCTTY | (followLink ? 0 : O_NOFOLLOW);
  for (;;) {
    const int fd = ::open(path.c_str(), flags, 0666);
    if (fd >= 0) return fd;
    const int err = errno;
    if (err == EINTR) continue;
    struct stat st {};
    if (!followLink && err == ELOOP && ::lstat(path.c_str(), &st) == 0 && S_ISLNK(st.st_mode)) {
      reason = "printer file " + path + " is a symbolic link; set LPT1 to print through it";
      return -1;
    }
    const bool fifo = err == ENXIO && ::stat(path.c_str(), &st) == 0 && S_ISFIFO(st.st_mode);
    if (!fifo) {
      reason = common::osError("Cannot open", path, err);
      return -1;
    }
    if (Clock::now() >= deadline) {
      reason = "nothing read printer " + path + " " + within(limit);
      return -1;
    }
    std::this_thread::sleep_for(kTick);
  }
}

// Writes everything to a non-blocking descriptor by the deadline. False with
// errno set on failure, ETIMEDOUT when time ran out.
bool writeAllBy(int fd, std::string_view bytes, Clock::time_point deadline) {
  while (!bytes.empty()) {
    const ssize_t n = ::write(fd, bytes.data(), bytes.size());
    if (n >= 0) {
      bytes.remove_prefix(static_cast<std::size_t>(n));
      continue;
    }
    if (errno == EINTR) continue;
    if (errno != EAGAIN) return false;
    pollfd p{fd, POLLOUT, 0};
    if (msLeft(deadline) == 0 || ::poll(&p, 1, msLeft(deadline)) == 0) {
      errno = ETIMEDOUT;
      return false;
    }
  }
  return true;
}

Result<void> printToFile(const std::string& path, bool followLink, std::string_view bytes,
                         std::chrono::milliseconds limit) {
  const auto deadline = Clock::now() + limit;
  std::string reason;
  const int fd = openPrinterFile(path, followLink, limit, deadline, reason);
  if (fd < 0) return failure(reason);
  if (!writeAllBy(fd, bytes, deadline)) {
    const int err = errno;
    ::close(fd);
    if (err == ETIMEDOUT) return failure("printer " + path + " did not take the report " + within(limit));
    return failure(common::osError("Cannot write", path, err));
  }
  if (::close(fd) != 0) return failure(common::osError("Cannot write", path, errno));
  return common::success();
}

// The first line of what the command wrote on its standard error.
std::string firstLine(const std::string& said) {
  std::string s = said.substr(0, said.find('\n'));
  while (!s.empty() && s.back() == '\r') s.pop_back();
  return s;
}

// A started command: its descriptors, and its process group for as long as
// it may run.
class RunningCommand {
 public:
  RunningCommand() = default;
  ~RunningCommand() {
    closeFd(input);
    closeFd(errors);
    closeFd(unread);
    if (pid > 0 && !ended) stop();
    gCommandGroup = 0;
  }
  RunningCommand(const RunningCommand&) = delete;
  RunningCommand& operator=(const RunningCommand&) = delete;

  static void closeFd(int& fd) {
    if (fd >= 0) ::close(fd);
    fd = -1;
  }

  // Whether the command has ended; `status` holds how. It stays unreaped, so
  // that its process group cannot pass to another process before the rest
  // of the group is ended.
  bool exited() {
    if (ended || exitSeen) return true;
    siginfo_t info{};
    const int r = ::waitid(P_PID, static_cast<id_t>(pid), &info, WEXITED | WNOHANG | WNOWAIT);
    if (r == 0 && info.si_pid == pid) {
      exitSeen = true;
    } else if (r < 0 && errno == ECHILD) {
      ended = true;
      status = -1;
    }
    return ended || exitSeen;
  }

  // Collects the command once it has exited, ending what it left running in
  // its group (a child put in the background) first.
  void finish() {
    if (ended) return;
    ::kill(-pid, SIGTERM);
    reap();
    const auto until = Clock::now() + kTermGrace;
    while (::kill(-pid, 0) == 0 && Clock::now() < until) std::this_thread::sleep_for(kTick);
    ::kill(-pid, SIGKILL);
  }

  // Ends the whole process group: politely first, then for certain.
  void stop() {
    ::kill(-pid, SIGTERM);
    const auto until = Clock::now() + kTermGrace;
    while (!exited() && Clock::now() < until) std::this_thread::sleep_for(kTick);
    ::kill(-pid, SIGKILL);
    reap();
  }

  // Keeps the start of what arrives on the command's standard error; the
  // rest is read and dropped, so that a chattering command cannot stall.
  void readErrors() {
    char buf[1024];
    for (;;) {
      const ssize_t n = ::read(errors, buf, sizeof buf);
      if (n > 0) {
        said.append(buf, std::min(static_cast<std::size_t>(n), kErrorTextCap - std::min(kErrorTextCap, said.size())));
        continue;
      }
      if (n < 0 && errno == EINTR) continue;
      if (n == 0 || errno != EAGAIN) closeFd(errors);
      return;
    }
  }

  // Bytes written into the command's input that it never read.
  std::size_t leftUnread() const {
    int n = 0;
    return unread >= 0 && ::ioctl(unread, FIONREAD, &n) == 0 && n > 0 ? static_cast<std::size_t>(n) : 0;
  }

  pid_t pid = -1;
  int input = -1;   // the command's standard input, ours to write
  int errors = -1;  // its standard error, ours to read
  // Our own hold on the read end of its input: what is still in the pipe
  // when it ends is what it did not take.
  int unread = -1;
  bool exitSeen = false;  // exited, not yet collected
  bool ended = false;     // collected
  int status = 0;
  std::string said;
  std::size_t sent = 0;  // bytes of the report written into its input
  int writeErr = 0;

 private:
  void reap() {
    while (!ended) {
      int st = 0;
      const pid_t r = ::waitpid(pid, &st, 0);
      if (r == pid || (r < 0 && errno != EINTR)) {
        ended = true;
        status = r == pid ? st : -1;
      }
    }
  }
};

// Starts `command` under the shell in a process group of its own, its
// standard input a pipe from us, its output thrown away and its errors kept.
Result<void> spawn(const std::string& command, RunningCommand& run) {
  const auto failed = [&](int err) { return failure(common::osError("Cannot start printer command", command, err)); };
  int in[2];
  if (::pipe2(in, O_CLOEXEC) != 0) return failed(errno);
  run.input = in[1];
  run.unread = in[0];
  // The command's messages are kept for the reason; they must not reach the
  // terminal, where they would scribble over the screen.
  int err[2];
  if (::pipe2(err, O_CLOEXEC) != 0) return failed(errno);
  run.errors = err[0];
  const int devNull = ::open("/dev/null", O_WRONLY | O_CLOEXEC);

  const pid_t pid = ::fork();
  if (pid == 0) {
    // A group of its own, so that it and everything it starts can be ended
    // together, and no signal meant for the program's terminal reaches it.
    ::setpgid(0, 0);
    ::dup2(in[0], 0);
    if (devNull >= 0) ::dup2(devNull, 1);
    ::dup2(err[1], 2);
    // Signals the program ignores would stay ignored in the command.
    ::signal(SIGPIPE, SIG_DFL);
    ::signal(SIGXFSZ, SIG_DFL);
    sigset_t none;
    sigemptyset(&none);
    ::sigprocmask(SIG_SETMASK, &none, nullptr);
    ::execl("/bin/sh", "sh", "-c", command.c_str(), static_cast<char*>(nullptr));
    ::_exit(127);
  }
  const int forkErr = errno;
  ::close(err[1]);
  if (devNull >= 0) ::close(devNull);
  if (pid < 0) return failed(forkErr);
  run.pid = pid;
  ::setpgid(pid, pid);  // also here: whichever of the two runs first
  gCommandGroup = pid;
  ::fcntl(run.input, F_SETFL, O_NONBLOCK);
  ::fcntl(run.errors, F_SETFL, O_NONBLOCK);
  return common::success();
}

// Writes the report into the command and reads its errors until it exits
// or the deadline passes; the input is closed once all of it is in.
void pump(RunningCommand& run, std::string_view bytes, Clock::time_point deadline) {
  std::string_view left = bytes;
  if (left.empty()) RunningCommand::closeFd(run.input);
  while (!run.exited()) {
    const int remaining = msLeft(deadline);
    if (remaining == 0) break;
    const int wait = std::min<int>(remaining, static_cast<int>(kTick.count()));
    pollfd fds[2];
    nfds_t n = 0;
    if (run.input >= 0) fds[n++] = pollfd{run.input, POLLOUT, 0};
    if (run.errors >= 0) fds[n++] = pollfd{run.errors, POLLIN, 0};
    if (n == 0) {
      std::this_thread::sleep_for(std::chrono::milliseconds(wait));
      continue;
    }
    if (::poll(fds, n, wait) <= 0) continue;
    if (run.errors >= 0) run.readErrors();
    if (run.input < 0) continue;
    const ssize_t w = ::write(run.input, left.data(), left.size());
    if (w > 0) {
      left.remove_prefix(static_cast<std::size_t>(w));
      run.sent += static_cast<std::size_t>(w);
    } else if (w < 0 && errno != EAGAIN && errno != EINTR) {
      run.writeErr = errno;
      RunningCommand::closeFd(run.input);
      continue;
    }
    if (left.empty()) RunningCommand::closeFd(run.input);  // end of the report for the command
  }
}

// Whether the command took the whole report and ended well; why the print
// failed when it did not. What the command said and how it ended come
// first, the command itself last, so that a message cut short for its row
// gives up the command's end first.
Result<void> diagnose(RunningCommand& run, const std::string& command, std::size_t total,
                      std::chrono::milliseconds limit) {
  const std::string of = " from printer command " + command;
  if (!run.exited()) {
    const bool written = run.sent == total;
    run.stop();
    return failure(std::string("printer command did not ") + (written ? "end " : "take the report ") + within(limit) +
                   " and was stopped: " + command);
  }
  run.finish();
  gCommandGroup = 0;
  if (run.errors >= 0) run.readErrors();
  const std::string said = firstLine(run.said);
  const auto failed = [&](const std::string& how) { return (said.empty() ? how : said + " (" + how + ")") + of; };

  const int status = run.status;
  if (status == -1) return failure("lost track of printer command " + command);
  if (WIFSIGNALED(status)) return failure(failed("signal " + std::to_string(WTERMSIG(status))));
  if (WIFEXITED(status) && WEXITSTATUS(status) != 0)
    return failure(failed("exit status " + std::to_string(WEXITSTATUS(status))));
  if (run.writeErr != 0 && run.writeErr != EPIPE)
    return failure(common::osError("Cannot write to printer command", command, run.writeErr));
  // Ended well, yet it stopped reading before the end: most of the report
  // went nowhere.
  const std::size_t taken = run.sent - std::min(run.sent, run.leftUnread());
  if (taken < total)
    return failure("only " + std::to_string(taken) + " of the report's " + std::to_string(total) +
                   " bytes were taken by printer command " + command);
  return common::success();
}

Result<void> printToCommand(const std::string& command, std::string_view bytes, std::chrono::milliseconds limit) {
  if (command.find_first_not_of(" \t") == std::string::npos) return failure("no printer command after \"|\"");
  const auto deadline = Clock::now() + limit;
  RunningCommand run;
  if (Result<void> started = spawn(command, run); !started.ok()) return started;
  pump(run, bytes, deadline);
  return diagnose(run, command, bytes.size(), limit);
}

}  // namespace

Printer Printer::fromEnvironment(Limits limits) {
  const char* value = std::getenv("LPT1");
  if (value != nullptr && *value != '\0') return Printer(value, limits);
  Printer file(kDefaultFile, limits);
  file.followLink_ = false;
  return file;
}

common::Result<void> Printer::print(std::string_view bytes) const {
  // A reader that goes away (a FIFO's, a command's) gives EPIPE and a
  // failed print instead of ending the program.
  ScopedSignals sigpipeIgnored({SIGPIPE}, SIG_IGN);
  try {
    if (!destination_.empty() && destination_[0] == '|')
      return printToCommand(destination_.substr(1), bytes, limits_.command);
    if (destination_.empty()) return failure("no printer destination");
    return printToFile(destination_, followLink_, bytes, limits_.file);
  } catch (const std::exception& e) {
    return failure(std::string("printing failed: ") + e.what());
  } catch (...) {
    return failure("printing failed");
  }
}

void Printer::endRunningCommand() {
  const pid_t group = gCommandGroup;
  if (group > 0) ::kill(-group, SIGKILL);
}

}  // namespace platform
