#pragma once
// Whole-file reads and atomic writes for the programs' data files.
#include <optional>
#include <string>
#include <string_view>

namespace common {

// Writes `bytes` to `path` through a temporary file in the same directory,
// flushed and renamed over the target, so a reader never sees half a file and
// a failed save leaves the earlier file whole. Returns an error text, or
// nothing on success.
std::optional<std::string> writeFileAtomic(const std::string& path, std::string_view bytes);

// Reads a whole file. On failure returns nothing and sets `error`.
std::optional<std::string> readWholeFile(const std::string& path, std::string& error);

// Removes a file. Returns an error text, or nothing on success.
std::optional<std::string> removeFile(const std::string& path);

// True when `name` names a file in the current directory and nothing else:
// not empty, no "/", not "." or "..".
bool isPlainFileName(std::string_view name);

}  // namespace common
