#include "platform/printer.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <exception>

#include "platform/scoped_signals.h"

namespace platform {
namespace {

std::string errnoText(int err) { return std::strerror(err); }

// Writes everything; false with errno set on failure.
bool writeAll(int fd, std::string_view bytes) {
  while (!bytes.empty()) {
    const ssize_t n = ::write(fd, bytes.data(), bytes.size());
    if (n < 0) {
      if (errno == EINTR) continue;
      return false;
    }
    bytes.remove_prefix(static_cast<std::size_t>(n));
  }
  return true;
}

std::optional<std::string> printToFile(const std::string& path, std::string_view bytes) {
  const int fd = ::open(path.c_str(), O_WRONLY | O_APPEND | O_CREAT | O_CLOEXEC, 0666);
  if (fd < 0) return "cannot open printer " + path + ": " + errnoText(errno);
  if (!writeAll(fd, bytes)) {
    const int err = errno;
    ::close(fd);
    return "cannot write to printer " + path + ": " + errnoText(err);
  }
  if (::close(fd) != 0) return "cannot write to printer " + path + ": " + errnoText(errno);
  return std::nullopt;
}

// The first line the command wrote on its standard error, if any.
std::string firstLine(std::FILE* f) {
  if (f == nullptr) return {};
  std::rewind(f);
  char buf[200];
  if (std::fgets(buf, sizeof buf, f) == nullptr) return {};
  std::string s = buf;
  while (!s.empty() && (s.back() == '\n' || s.back() == '\r')) s.pop_back();
  return s;
}

std::optional<std::string> printToCommand(const std::string& command, std::string_view bytes) {
  if (command.find_first_not_of(" \t") == std::string::npos) return std::string("no printer command after \"|\"");

  // SIGPIPE ignored while we write into the command, so a command that stops
  // reading gives EPIPE instead of ending the program.
  ScopedSignals sigpipeIgnored({SIGPIPE}, SIG_IGN);
  int in[2];
  if (::pipe2(in, O_CLOEXEC) != 0) return "cannot start printer command " + command + ": " + errnoText(errno);
  // The command's messages are kept for the reason; they must not reach the
  // terminal, where they would scribble over the screen.
  std::FILE* errors = std::tmpfile();
  const int devNull = ::open("/dev/null", O_WRONLY | O_CLOEXEC);

  const pid_t pid = ::fork();
  if (pid < 0) {
    const int err = errno;
    ::close(in[0]);
    ::close(in[1]);
    if (errors) std::fclose(errors);
    if (devNull >= 0) ::close(devNull);
    return "cannot start printer command " + command + ": " + errnoText(err);
  }
  if (pid == 0) {
    ::dup2(in[0], 0);
    if (devNull >= 0) ::dup2(devNull, 1);
    if (errors) ::dup2(fileno(errors), 2);
    else if (devNull >= 0) ::dup2(devNull, 2);
    ::signal(SIGPIPE, SIG_DFL);  // an ignored signal would be inherited
    ::execl("/bin/sh", "sh", "-c", command.c_str(), static_cast<char*>(nullptr));
    ::_exit(127);
  }
  ::close(in[0]);
  if (devNull >= 0) ::close(devNull);
  const bool written = writeAll(in[1], bytes);
  const int writeErr = errno;
  ::close(in[1]);

  int status = 0;
  while (::waitpid(pid, &status, 0) < 0) {
    if (errno != EINTR) {
      status = -1;
      break;
    }
  }
  std::string said = firstLine(errors);
  if (errors) std::fclose(errors);
  if (!said.empty()) said = ": " + said;

  if (status == -1) return "printer command " + command + " was lost";
  if (WIFSIGNALED(status))
    return "printer command " + command + " was stopped by signal " + std::to_string(WTERMSIG(status)) + said;
  if (WIFEXITED(status) && WEXITSTATUS(status) != 0)
    return "printer command " + command + " failed with exit status " + std::to_string(WEXITSTATUS(status)) + said;
  if (!written) {
    if (writeErr == EPIPE) return "printer command " + command + " did not take the whole report";
    return "cannot write to printer command " + command + ": " + errnoText(writeErr);
  }
  return std::nullopt;
}

}  // namespace

Printer Printer::fromEnvironment() {
  const char* value = std::getenv("LPT1");
  if (value == nullptr || *value == '\0') return Printer("LPT1.PRN");
  return Printer(value);
}

std::optional<std::string> Printer::print(std::string_view bytes) const {
  try {
    if (!destination_.empty() && destination_[0] == '|') return printToCommand(destination_.substr(1), bytes);
    if (destination_.empty()) return std::string("no printer destination");
    return printToFile(destination_, bytes);
  } catch (const std::exception& e) {
    return std::string("printing failed: ") + e.what();
  } catch (...) {
    return std::string("printing failed");
  }
}

}  // namespace platform
