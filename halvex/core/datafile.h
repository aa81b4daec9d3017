#pragma once
// The subject's data file: the last name and the sixteen answers, one per
// line, each line ending in carriage return and line feed.
#include <optional>
#include <string>
#include <string_view>

#include "halvex/core/scoring.h"

namespace halvex {

inline constexpr const char* kDataFileExtension = ".HVX";
inline constexpr std::size_t kStoredNameLength = 80;
// A saved file has the name line and the sixteen answer lines.
inline constexpr std::size_t kDataFileLines = 17;
inline constexpr const char* kNotADataFile = "not a halvex data file";
// A saved file is at most 130 bytes; a little room for hand-edited ones.
inline constexpr std::size_t kDataFileCap = 4096;

// The letters of the name (characters "A" to "z" but "[", "\" and "]"),
// the first eight of them, or "noname"; then ".HVX".
std::string dataFileName(std::string_view lastName);

std::string encodeDataFile(std::string_view lastName, const Answers& answers);

struct DataFile {
  std::string lastName;
  Answers answers{};
};

// Line 1 gives the name (its first 80 characters); lines 2-17 give the
// answers from their first character. An empty or missing line, or one not
// starting with a digit, gives 0. A digit 5 to 9 is no answer at all: the
// file is refused (nothing returned, `error` says which item). A file of
// more than 17 lines, or a name line holding a control byte (below 32, the
// line end aside), is no halvex file at all: refused as kNotADataFile.
std::optional<DataFile> decodeDataFile(std::string_view bytes, std::string& error);

// Reads and decodes the file at `path`, as the load command and the report
// command both do; nothing and `error` when it cannot be read (the reason
// names the path) or is refused (the reason names the item).
std::optional<DataFile> readDataFile(const std::string& path, std::string& error);

}  // namespace halvex
