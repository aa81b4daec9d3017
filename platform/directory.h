#pragma once
// Directory listings for the file picker. Paths use "/"; masks such as
// "*.HVX" match case-insensitively, as on the file system the programs
// were made for.
#include <cstdint>
#include <ctime>
#include <string>
#include <string_view>
#include <vector>

#include "common/result.h"

namespace platform {

struct DirEntry {
  std::string name;       // the whole name as on disk
  bool directory = false;
  bool readOnly = false;  // no write permission bit for this user's class
  bool hidden = false;    // dot files
  std::uint64_t size = 0;
  std::time_t modified = 0;
};

struct Listing {
  std::vector<DirEntry> directories;  // ".." first unless at the root; "." never
  std::vector<DirEntry> files;        // matching the mask, in the file system's order
};

// The listing of `path`; a readable reason when it cannot be read.
common::Result<Listing> listDirectory(const std::string& path, std::string_view mask);

// DOS-style mask match: "*" any run, "?" one character, case-insensitive;
// "*.*" matches every name.
bool matchesMask(std::string_view name, std::string_view mask);

// The current working directory, "/"-separated, without a trailing "/"
// except for the root.
std::string currentDirectory();

}  // namespace platform
