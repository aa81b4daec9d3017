/*
 * Writes, reads and removes whole files. A write goes to a temporary file beside the target, which
 * is then renamed over it, so a reader finds the old contents or the new, not a mixture. The
 * temporary's name carries the writer's process number; the sweep for abandoned temporaries parses
 * that name, so the two must agree on its form. One watcher, shared by the process, hears of a
 * replacement beforehand and can take over a removal.
 */
#include "common/atomic_file.h"

#include "common/os_error.h"

#include <dirent.h>
#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <charconv>
#include <ctime>
#include <vector>

namespace common {
namespace {

// Takes the error number as an argument because the callers' close and unlink may change errno
// before the message is made.
Failure reason(std::string_view what, const std::string& path, int err) { return failure(osError(what, path, err)); }

// "JDOE.BRN" gives ".", "/a" gives "/", and "a/b/c" gives "a/b".
std::string directoryOf(const std::string& path) {
  auto slash = path.rfind('/');
  if (slash == std::string::npos) return ".";
  if (slash == 0) return "/";
  return path.substr(0, slash);
}

constexpr std::string_view kTemporaryMark = ".tmp";
constexpr std::size_t kRandomPart = 6;  // mkstemp's XXXXXX
// A younger temporary is left alone even if its writer cannot be found.
constexpr std::time_t kAbandonedAfterSeconds = 60;

// Not owned here: the watcher has to live until another one, or null for none, is set.
FileWatcher* gWatcher = nullptr;

}  // namespace

// Returns the watcher set before, so that a caller can put it back.
FileWatcher* watchFiles(FileWatcher* watcher) {
  FileWatcher* before = gWatcher;
  gWatcher = watcher;
  return before;
}

// Uses the effective ids, the ones file access is judged by. The first getgroups call gives the
// count; if the second fails, its -1 becomes an empty list.
Writer Writer::self() {
  Writer w;
  w.uid = ::geteuid();
  w.gid = ::getegid();
  const int n = ::getgroups(0, nullptr);
  if (n > 0) {
    w.groups.resize(static_cast<std::size_t>(n));
    w.groups.resize(static_cast<std::size_t>(std::max(0, ::getgroups(n, w.groups.data()))));
  }
  return w;
}

// The first class that fits decides alone: an owner with mode 0466 is refused although group and
// others may write. Root needs one write bit somewhere, so 0444 stops it too.
bool mayReplace(mode_t mode, uid_t owner, gid_t group, const Writer& writer) {
  if (writer.uid == 0) return (mode & 0222) != 0;
  if (owner == writer.uid) return (mode & S_IWUSR) != 0;
  const bool inGroup =
      group == writer.gid || std::find(writer.groups.begin(), writer.groups.end(), group) != writer.groups.end();
  return (mode & (inGroup ? S_IWGRP : S_IWOTH)) != 0;
}

// ".JDOE.BRN.tmp1234-aB3xY9" gives 1234. The last ".tmp" counts, as the file's own name may
// contain one.
std::optional<long> temporaryWriter(std::string_view name) {
  // "." NAME ".tmp" PID "-" XXXXXX
  const std::size_t mark = name.rfind(kTemporaryMark);
  if (name.size() < 2 || name[0] != '.' || mark == std::string_view::npos || mark < 2) return std::nullopt;
  const std::string_view rest = name.substr(mark + kTemporaryMark.size());
  const std::size_t dash = rest.find('-');
  if (dash == std::string_view::npos || dash == 0 || rest.size() - dash - 1 != kRandomPart) return std::nullopt;
  long pid = 0;
  const auto [p, ec] = std::from_chars(rest.data(), rest.data() + dash, pid);
  // Refuses trailing characters and numbers too large for a long. Zero is refused because kill
  // would take it for the caller's own process group.
  if (ec != std::errc() || p != rest.data() + dash || pid <= 0) return std::nullopt;
  for (char c : rest.substr(dash + 1))
    if (!((c >= '0' && c <= '9') || (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'))) return std::nullopt;
  return pid;
}

int removeAbandonedTemporaries(const std::string& directory) {
  const std::string dir = directory.empty() ? "." : directory;
  DIR* d = ::opendir(dir.c_str());
  if (d == nullptr) return 0;
  const uid_t me = ::geteuid();
  const std::time_t now = std::time(nullptr);
  int removed = 0;
  while (const dirent* e = ::readdir(d)) {
    const std::optional<long> pid = temporaryWriter(e->d_name);
    if (!pid) continue;
    const std::string path = dir + "/" + e->d_name;
    struct stat st {};
    // lstat does not follow a link, so a link with a matching name is passed over, as are other
    // users' files.
    if (::lstat(path.c_str(), &st) != 0 || !S_ISREG(st.st_mode) || st.st_uid != me) continue;
    if (now - st.st_mtime < kAbandonedAfterSeconds) continue;
    // EPERM: the process is there, someone else's.
    if (*pid == ::getpid() || ::kill(static_cast<pid_t>(*pid), 0) == 0 || errno != ESRCH) continue;
    if (::unlink(path.c_str()) == 0) ++removed;
  }
  ::closedir(d);
  return removed;
}

Result<void> writeFileAtomic(const std::string& path, std::string_view bytes) {
  // A rename would replace the file whatever its permissions: a file this
  // user may not write is kept as it is; one it may write keeps its mode.
  struct stat old {};
  const bool replacing = ::lstat(path.c_str(), &old) == 0 && S_ISREG(old.st_mode);
  if (replacing && !mayReplace(old.st_mode, old.st_uid, old.st_gid, Writer::self()))
    return failure("Cannot write " + path + ": the file is read-only");
  // Called before anything is written, while the old contents are still in place.
  if (replacing && gWatcher) gWatcher->replacing(path);
  std::string dir = directoryOf(path);
  std::string base = path.substr(path.rfind('/') == std::string::npos ? 0 : path.rfind('/') + 1);
  // The writer's number in the name lets a later start tell the temporary
  // of a writer killed midway from one being written now.
  std::string tmpl = (dir == "." && path.find('/') == std::string::npos ? std::string() : dir + "/") + "." + base +
                     std::string(kTemporaryMark) + std::to_string(::getpid()) + "-" + std::string(kRandomPart, 'X');
  // mkstemp writes the chosen characters over the X's, so it needs a writable buffer ending in a
  // null.
  std::vector<char> name(tmpl.begin(), tmpl.end());
  name.push_back('\0');
  int fd = ::mkstemp(name.data());
  if (fd < 0) return reason("Cannot write", path, errno);
  std::string tmp(name.data());
  // mkstemp makes the file 0600; data files are ordinary documents.
  mode_t mode = old.st_mode & 0777;
  // The mask can be read only by setting it, so it is put back at once. With mask 022 a new file
  // gets 0666 & ~022 = 0644.
  if (!replacing) {
    const mode_t mask = ::umask(0);
    ::umask(mask);
    mode = 0666 & ~mask;
  }
  ::fchmod(fd, mode);
  size_t done = 0;
  while (done < bytes.size()) {
    // write may take fewer bytes than offered; the loop goes on from where it stopped.
    ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
    if (n < 0) {
      if (errno == EINTR) continue;
      int err = errno;
      ::close(fd);
      ::unlink(tmp.c_str());
      return reason("Cannot write", path, err);
    }
    done += static_cast<size_t>(n);
  }
  // The data go to disk before the rename, so that a crash does not leave the new name on
  // unwritten contents. EINVAL means that the file cannot be synced, and is let pass.
  if (::fsync(fd) != 0 && errno != EINVAL) {
    int err = errno;
    ::close(fd);
    ::unlink(tmp.c_str());
    return reason("Cannot write", path, err);
  }
  // close can still report a write error, so it is checked before the old file is replaced.
  if (::close(fd) != 0) {
    int err = errno;
    ::unlink(tmp.c_str());
    return reason("Cannot write", path, err);
  }
  if (::rename(tmp.c_str(), path.c_str()) != 0) {
    int err = errno;
    ::unlink(tmp.c_str());
    return reason("Cannot write", path, err);
  }
  return success();
}

Result<std::string> readWholeFile(const std::string& path, std::size_t maxBytes) {
  // O_NONBLOCK: opening a FIFO with no writer must not hang; it is refused below.
  int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOCTTY);
  if (fd < 0) {
    return reason("Cannot read", path, errno);
  }
  struct stat st {};
  // Checks the opened file itself, not the path, which could meanwhile name another one.
  if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
    ::close(fd);
    return failure("Cannot read " + path + (S_ISDIR(st.st_mode) ? ": is a directory" : ": not a regular file"));
  }
  std::string out;
  char buf[8192];
  for (;;) {
    ssize_t n = ::read(fd, buf, sizeof buf);
    if (n < 0) {
      if (errno == EINTR) continue;
      const int err = errno;
      ::close(fd);
      return reason("Cannot read", path, err);
    }
    if (n == 0) break;
    out.append(buf, static_cast<size_t>(n));
    // Checked while reading, so a file that grows is stopped as well; exactly maxBytes is still
    // accepted.
    if (out.size() > maxBytes) {
      ::close(fd);
      return failure("Cannot read " + path + ": too large (more than " + std::to_string(maxBytes) + " bytes)");
    }
  }
  ::close(fd);
  return out;
}

Result<void> removeFile(const std::string& path) {
  // A watcher that returns true has dealt with the file, and nothing is unlinked here.
  if (gWatcher && gWatcher->removing(path)) return success();
  if (::unlink(path.c_str()) != 0) return reason("Cannot remove", path, errno);
  return success();
}

// "a.brn" passes, "../a.brn" does not. A null character is refused because a C path would end
// there.
bool isPlainFileName(std::string_view name) {
  return !name.empty() && name != "." && name != ".." &&
         name.find('/') == std::string_view::npos && name.find('\0') == std::string_view::npos;
}

}  // namespace common
