#include "platform/directory.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <vector>

#include "common/os_error.h"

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
// The user's groups are read once per listing, not once per file.
class Permissions {
 public:
  Permissions() : uid_(::geteuid()), gid_(::getegid()) {}

  bool readOnly(const struct stat& st) {
    if (st.st_uid == uid_) return (st.st_mode & S_IWUSR) == 0;
    if (inGroup(st.st_gid)) return (st.st_mode & S_IWGRP) == 0;
    return (st.st_mode & S_IWOTH) == 0;
  }

 private:
  bool inGroup(gid_t gid) {
    if (gid == gid_) return true;
    if (!groupsRead_) {
      groupsRead_ = true;
      groups_.resize(static_cast<std::size_t>(std::max(0, ::getgroups(0, nullptr))));
      if (!groups_.empty()) groups_.resize(static_cast<std::size_t>(std::max(0, ::getgroups(static_cast<int>(groups_.size()), groups_.data()))));
    }
    return std::find(groups_.begin(), groups_.end(), gid) != groups_.end();
  }

  uid_t uid_;
  gid_t gid_;
  bool groupsRead_ = false;
  std::vector<gid_t> groups_;
};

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

common::Result<Listing> listDirectory(const std::string& path, std::string_view mask) {
  Listing out;
  const std::string dir = withSlash(path);
  DIR* d = ::opendir(dir.c_str());
  if (d == nullptr) return common::failure(common::osError("Cannot read", dir, errno));
  const bool root = isRoot(dir);
  const int fd = ::dirfd(d);
  Permissions permissions;
  errno = 0;
  while (const dirent* e = ::readdir(d)) {
    const std::string_view name = e->d_name;
    if (name == ".") continue;
    if (name == ".." && root) continue;
    // What the file system already says is a plain file is judged by its
    // name first: a folder of thousands of other files costs no stat each.
    // Links and types the file system does not report may be directories.
    const bool matches = matchesMask(name, mask);
    if (e->d_type == DT_REG && !matches) continue;
    if (e->d_type != DT_DIR && e->d_type != DT_REG && e->d_type != DT_LNK && e->d_type != DT_UNKNOWN) continue;
    struct stat st {};
    // stat, not lstat: a link to a file or a directory is listed as what it
    // points to; a dangling link is skipped.
    if (::fstatat(fd, e->d_name, &st, 0) != 0) continue;
    const bool directory = S_ISDIR(st.st_mode);
    // Devices, pipes and sockets are never data files.
    if (!directory && !(S_ISREG(st.st_mode) && matches)) continue;
    DirEntry entry;
    entry.name = name;
    entry.directory = directory;
    entry.hidden = name.front() == '.' && name != "..";
    entry.readOnly = permissions.readOnly(st);
    entry.size = directory ? 0 : static_cast<std::uint64_t>(st.st_size);
    entry.modified = st.st_mtime;
    (directory ? out.directories : out.files).push_back(std::move(entry));
  }
  ::closedir(d);
  // ".." first, whatever the file system's order, as the parent always was.
  auto& dirs = out.directories;
  const auto up = std::find_if(dirs.begin(), dirs.end(), [](const DirEntry& e) { return e.name == ".."; });
  if (up != dirs.end()) std::rotate(dirs.begin(), up, up + 1);
  return out;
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
