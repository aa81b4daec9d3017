#pragma once
// The one way a program names a file in its data directory.
#include <string>
#include <string_view>

namespace common {

// `name` in `directory`: "" is the current directory; a directory without
// its final "/" gets one.
inline std::string inDirectory(std::string_view directory, std::string_view name) {
  std::string path(directory);
  if (!path.empty() && path.back() != '/') path += '/';
  return path + std::string(name);
}

}  // namespace common
