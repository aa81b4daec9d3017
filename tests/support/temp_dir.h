#pragma once
// Test support: a directory of the test's own, and the current directory
// moved into it for a while. Header-only so any test target can use it.
#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <stdexcept>
#include <string>
#include <string_view>

namespace test_support {

// A fresh directory under the system's temporary directory, removed with
// everything in it afterwards (even when a test left it read-only).
class TempDir {
 public:
  explicit TempDir(std::string_view prefix = "suite") {
    std::string pattern = (std::filesystem::temp_directory_path() / (std::string(prefix) + "-XXXXXX")).string();
    if (::mkdtemp(pattern.data()) == nullptr) throw std::runtime_error("mkdtemp failed");
    path_ = std::filesystem::canonical(pattern);
  }
  ~TempDir() {
    std::error_code ec;
    for (auto it = std::filesystem::recursive_directory_iterator(path_, ec);
         !ec && it != std::filesystem::recursive_directory_iterator(); it.increment(ec)) {
      if (it->is_directory(ec)) std::filesystem::permissions(it->path(), std::filesystem::perms::owner_all,
                                                            std::filesystem::perm_options::add, ec);
    }
    std::filesystem::permissions(path_, std::filesystem::perms::owner_all, std::filesystem::perm_options::add, ec);
    std::filesystem::remove_all(path_, ec);
  }
  TempDir(const TempDir&) = delete;
  TempDir& operator=(const TempDir&) = delete;

  const std::filesystem::path& path() const { return path_; }
  std::string str() const { return path_.string(); }
  // With a trailing "/", as the programs and the picker show directories.
  std::string slashed() const { return path_.string() + "/"; }
  std::string file(std::string_view name) const { return (path_ / std::string(name)).string(); }

  void write(std::string_view name, std::string_view bytes) const {
    std::ofstream out(file(name), std::ios::binary);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  }
  std::string read(std::string_view name) const {
    std::ifstream in(file(name), std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
  }
  bool exists(std::string_view name) const { return std::filesystem::exists(path_ / std::string(name)); }

 private:
  std::filesystem::path path_;
};

// Makes a directory current for its lifetime, for code that works in the
// current directory as the programs do.
class CurrentDirectory {
 public:
  explicit CurrentDirectory(const std::filesystem::path& dir) : previous_(std::filesystem::current_path()) {
    std::filesystem::current_path(dir);
  }
  ~CurrentDirectory() {
    std::error_code ec;
    std::filesystem::current_path(previous_, ec);
  }
  CurrentDirectory(const CurrentDirectory&) = delete;
  CurrentDirectory& operator=(const CurrentDirectory&) = delete;

 private:
  std::filesystem::path previous_;
};

// A test's own directory, made current while the test runs, for programs
// that work in the directory they were started from.
class CurrentTempDir : public TempDir {
 public:
  explicit CurrentTempDir(std::string_view prefix = "suite") : TempDir(prefix) {}

 private:
  CurrentDirectory inside_{path()};
};

}  // namespace test_support
