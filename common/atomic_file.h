#pragma once
// Whole-file reads and atomic writes for the programs' data files.
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace common {

// Instrument-text files and dictionaries are a few kilobytes; anything far
// larger is not one.
inline constexpr std::size_t kTextFileCap = 64 * 1024;

// Writes `bytes` to `path` through a temporary file in the same directory,
// flushed and renamed over the target, so a reader never sees half a file and
// a failed save leaves the earlier file whole. A file without any write
// permission bit is refused as read-only (whoever runs the program); a
// replaced file keeps its mode. Returns an error text, or nothing on success.
std::optional<std::string> writeFileAtomic(const std::string& path, std::string_view bytes);

// Reads a whole regular file of at most `maxBytes` bytes: the one way every
// program reads a file, so that a FIFO, a device or a huge stray file can
// neither block nor exhaust memory. Special files are opened without
// blocking and refused; a longer file is refused after reading `maxBytes`+1
// bytes. On failure returns nothing and sets `error`.
std::optional<std::string> readWholeFile(const std::string& path, std::size_t maxBytes, std::string& error);

// Removes a file. Returns an error text, or nothing on success.
std::optional<std::string> removeFile(const std::string& path);

// True when `name` names a file in the current directory and nothing else:
// not empty, no "/", not "." or "..".
bool isPlainFileName(std::string_view name);

}  // namespace common
