/*
 * Writes, reads and deletes whole files and reports failures as text. A write goes to a temporary
 * file beside the target, is flushed to disk and takes the target's name by rename as the last
 * step, so a failure before that leaves the old file as it was. The return values differ in sense:
 * an empty optional means success from writeFileAtomic and removeFile, but failure from
 * readWholeFile, which then fills `error`.
 */
#include "common/atomic_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <vector>

namespace common {
namespace {

std::string reason(const std::string& what, const std::string& path, int err) {
  return what + " " + path + ": " + std::strerror(err);
}

std::string directoryOf(const std::string& path) {
  auto slash = path.rfind('/');
  if (slash == std::string::npos) return ".";
  if (slash == 0) return "/";
  return path.substr(0, slash);
}

}  // namespace

std::optional<std::string> writeFileAtomic(const std::string& path, std::string_view bytes) {
  // A file whose write permissions were taken away is kept as it is, also
  // for root, whom access() would let through; one that may be written keeps
  // its mode when replaced.
  struct stat old {};
  // lstat does not follow a symbolic link, so a link counts as nothing to replace: the file gets a
  // new file's mode, and rename puts it in the link's place.
  const bool replacing = ::lstat(path.c_str(), &old) == 0 && S_ISREG(old.st_mode);
  if (replacing && (old.st_mode & 0222) == 0) return "Cannot write " + path + ": the file is read-only";
  std::string dir = directoryOf(path);
  std::string base = path.substr(path.rfind('/') == std::string::npos ? 0 : path.rfind('/') + 1);
  // Same directory as the target, because rename cannot cross file systems.
  std::string tmpl = (dir == "." && path.find('/') == std::string::npos ? std::string() : dir + "/") +
                     "." + base + ".tmpXXXXXX";
  std::vector<char> name(tmpl.begin(), tmpl.end());
  name.push_back('\0');
  int fd = ::mkstemp(name.data());
  if (fd < 0) return reason("Cannot write", path, errno);
  std::string tmp(name.data());
  // mkstemp makes the file 0600; data files are ordinary documents.
  mode_t mode = old.st_mode & 0777;
  if (!replacing) {
    // umask can only be read by setting it, so the second call puts it back. With 022 a new file
    // gets 0666 & ~022 = 0644.
    const mode_t mask = ::umask(0);
    ::umask(mask);
    mode = 0666 & ~mask;
  }
  ::fchmod(fd, mode);
  size_t done = 0;
  while (done < bytes.size()) {
    ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
    if (n < 0) {
      if (errno == EINTR) continue;
      // close and unlink may change errno, so it is kept first.
      int err = errno;
      ::close(fd);
      ::unlink(tmp.c_str());
      return reason("Cannot write", path, err);
    }
    done += static_cast<size_t>(n);
  }
  // EINVAL means this kind of file cannot be synced, which does not fail the write.
  if (::fsync(fd) != 0 && errno != EINVAL) {
    int err = errno;
    ::close(fd);
    ::unlink(tmp.c_str());
    return reason("Cannot write", path, err);
  }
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
  return std::nullopt;
}

std::optional<std::string> readWholeFile(const std::string& path, std::size_t maxBytes, std::string& error) {
  // O_NONBLOCK: opening a FIFO with no writer must not hang; it is refused below.
  int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOCTTY);
  if (fd < 0) {
    error = reason("Cannot read", path, errno);
    return std::nullopt;
  }
  struct stat st {};
  if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
    ::close(fd);
    error = "Cannot read " + path + (S_ISDIR(st.st_mode) ? ": is a directory" : ": not a regular file");
    return std::nullopt;
  }
  std::string out;
  char buf[8192];
  for (;;) {
    ssize_t n = ::read(fd, buf, sizeof buf);
    if (n < 0) {
      if (errno == EINTR) continue;
      error = reason("Cannot read", path, errno);
      ::close(fd);
      return std::nullopt;
    }
    if (n == 0) break;
    out.append(buf, static_cast<size_t>(n));
    // Exactly maxBytes is still accepted; testing after each chunk stops the read at most 8192
    // bytes past the limit.
    if (out.size() > maxBytes) {
      ::close(fd);
      error = "Cannot read " + path + ": too large (more than " + std::to_string(maxBytes) + " bytes)";
      return std::nullopt;
    }
  }
  ::close(fd);
  return out;
}

std::optional<std::string> removeFile(const std::string& path) {
  if (::unlink(path.c_str()) != 0) return reason("Cannot remove", path, errno);
  return std::nullopt;
}

// A NUL is refused because C calls would end the name there.
bool isPlainFileName(std::string_view name) {
  return !name.empty() && name != "." && name != ".." &&
         name.find('/') == std::string_view::npos && name.find('\0') == std::string_view::npos;
}

}  // namespace common
