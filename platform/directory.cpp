#include "platform/directory.h"

#include <dirent.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cstring>
#include <vector>

namespace platform {

namespace {

char lower(char c) { return static_cast<char>(std::tolower(static_cast<unsigned char>(c))); }

// Classic wildcard match with backtracking on the last "*".
bool globMatch(std::string_view name, std::string_view mask) {
  std::size_t n = 0, m = 0, starM = std::string_view::npos, starN = 0;
  while (n < name.size()) {
    if (m < mask.size() && (mask[m] == '?' || lower(mask[m]) == lower(name[n]))) {
      ++n;
      ++m;
    } else if (m < mask.size() && mask[m] == '*') {
      starM = m++;
      starN = n;
    } else if (starM != std::string_view::npos) {
      m = starM + 1;
      n = ++starN;
    } else {
      return false;
    }
  }
  while (m < mask.size() && mask[m] == '*') ++m;
  return m == mask.size();
}

// Read-only is what the permission bits say for this user's class (owner,
// group, others), not what access() says: the superuser may write anything,
// yet a file without write permission is still one nobody means to change.
bool readOnlyByMode(const struct stat& st) {
  const uid_t uid = ::geteuid();
  if (st.st_uid == uid) return (st.st_mode & S_IWUSR) == 0;
  bool inGroup = st.st_gid == ::getegid();
  if (!inGroup) {
    std::vector<gid_t> groups(static_cast<std::size_t>(std::max(0, ::getgroups(0, nullptr))));
    if (!groups.empty()) {
      const int n = ::getgroups(static_cast<int>(groups.size()), groups.data());
      for (int i = 0; i < n && !inGroup; ++i) inGroup = groups[static_cast<std::size_t>(i)] == st.st_gid;
    }
  }
  if (inGroup) return (st.st_mode & S_IWGRP) == 0;
  return (st.st_mode & S_IWOTH) == 0;
}

std::string withSlash(const std::string& path) {
  if (path.empty()) return "./";
  return path.back() == '/' ? path : path + "/";
}

// The root is the directory that is its own parent.
bool isRoot(const std::string& dir) {
  struct stat self {}, parent {};
  if (::stat(dir.c_str(), &self) != 0 || ::stat((dir + "..").c_str(), &parent) != 0) return false;
  return self.st_dev == parent.st_dev && self.st_ino == parent.st_ino;
}

}  // namespace

bool matchesMask(std::string_view name, std::string_view mask) {
  if (mask == "*.*" || mask == "*") return true;
  return globMatch(name, mask);
}

std::optional<std::string> listDirectory(const std::string& path, std::string_view mask, Listing& out) {
  out = Listing{};
  const std::string dir = withSlash(path);
  DIR* d = ::opendir(dir.c_str());
  if (d == nullptr) return std::string("cannot read ") + dir + ": " + std::strerror(errno);
  const bool root = isRoot(dir);
  errno = 0;
  while (const dirent* e = ::readdir(d)) {
    const std::string name = e->d_name;
    if (name == ".") continue;
    if (name == ".." && root) continue;
    const std::string full = dir + name;
    struct stat st {};
    // stat, not lstat: a link to a file or a directory is listed as what it
    // points to; a dangling link is skipped.
    if (::stat(full.c_str(), &st) != 0) continue;
    DirEntry entry;
    entry.name = name;
    entry.directory = S_ISDIR(st.st_mode);
    entry.hidden = name.front() == '.' && name != "..";
    entry.readOnly = readOnlyByMode(st);
    entry.size = entry.directory ? 0 : static_cast<std::uint64_t>(st.st_size);
    entry.modified = st.st_mtime;
    if (entry.directory) {
      out.directories.push_back(std::move(entry));
    } else if (S_ISREG(st.st_mode) && matchesMask(name, mask)) {
      // Devices, pipes and sockets are never data files.
      out.files.push_back(std::move(entry));
    }
  }
  ::closedir(d);
  // ".." first, whatever the file system's order, as the parent always was.
  auto& dirs = out.directories;
  const auto up = std::find_if(dirs.begin(), dirs.end(), [](const DirEntry& e) { return e.name == ".."; });
  if (up != dirs.end()) std::rotate(dirs.begin(), up, up + 1);
  return std::nullopt;
}

std::string currentDirectory() {
  std::vector<char> buf(4096);
  while (::getcwd(buf.data(), buf.size()) == nullptr) {
    if (errno != ERANGE || buf.size() > (1u << 20)) return {};
    buf.resize(buf.size() * 2);
  }
  return std::string(buf.data());
}

}  // namespace platform
