#include "halvex/core/datafile.h"

#include <vector>

#include "common/atomic_file.h"
#include "common/lines.h"

namespace halvex {

std::string dataFileName(std::string_view lastName) {
  std::string stem;
  for (char c : lastName) {
    if (stem.size() == 8) break;
    // "O'Brien-Smith" gives "OBrienSm". The range also lets through "^", "_" and "`", which lie
    // between "Z" and "a".
    if (c >= 'A' && c <= 'z' && c != '[' && c != '\\' && c != ']') stem += c;
  }
  if (stem.empty()) stem = "noname";
  return stem + kDataFileExtension;
}

std::string encodeDataFile(std::string_view lastName, const Answers& answers) {
  std::string bytes(lastName);
  bytes += "\r\n";
  for (int a : answers) {
    // One character per answer, so values must be single digits.
    bytes += static_cast<char>('0' + a);
    bytes += "\r\n";
  }
  return bytes;
}

namespace {

bool holdsControlBytes(std::string_view line) {
  for (const char c : line)
    if (static_cast<unsigned char>(c) < 32) return true;
  return false;
}

}  // namespace

std::optional<DataFile> decodeDataFile(std::string_view bytes, std::string& error) {
  error.clear();
  // One line more than a saved file has is enough to tell another
  // program's file (or anything else) from a short or hand-edited one.
  const std::vector<std::string_view> lines = common::splitLines(bytes, kDataFileLines + 1);
  if (lines.size() > kDataFileLines || (!lines.empty() && holdsControlBytes(lines[0]))) {
    error = kNotADataFile;
    return std::nullopt;
  }
  DataFile data;
  if (!lines.empty()) data.lastName = std::string(lines[0].substr(0, kStoredNameLength));
  for (int item = 1; item <= 16; ++item) {
    if (static_cast<std::size_t>(item) >= lines.size() || lines[item].empty()) continue;
    // Later characters are ignored: "12" counts as 1, and " 3" leaves the answer at 0.
    const char c = lines[item].front();
    if (c < '0' || c > '9') continue;
    if (c - '0' > kMaxAnswer) {
      error = "item " + std::to_string(item) + " holds " + std::string(1, c) + ", not 0 to 4";
      return std::nullopt;
    }
    data.answers[item - 1] = c - '0';
  }
  return data;
}

std::optional<DataFile> readDataFile(const std::string& path, std::string& error) {
  error.clear();
  const common::Result<std::string> bytes = common::readWholeFile(path, kDataFileCap);
  if (!bytes.ok()) {
    error = bytes.error();
    return std::nullopt;
  }
  return decodeDataFile(*bytes, error);
}

}  // namespace halvex
