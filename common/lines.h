#pragma once
// The one way text files are split into lines: LF or CR LF, and a last line
// without an ending still counts; and lines joined again with their endings.
#include <string>
#include <string_view>
#include <vector>

namespace common {

// The line of `text` starting at `pos`, without its line feed or a carriage
// return before it; `pos` moves to the start of the next line. Call while
// `pos` < text.size().
inline std::string_view takeLine(std::string_view text, std::size_t& pos) {
  const std::size_t end = text.find('\n', pos);
  std::string_view line = text.substr(pos, end == std::string_view::npos ? std::string_view::npos : end - pos);
  pos = end == std::string_view::npos ? text.size() : end + 1;
  if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
  return line;
}

// Every line of `text`, at most `limit` of them (the rest are not looked at).
inline std::vector<std::string_view> splitLines(std::string_view text, std::size_t limit = static_cast<std::size_t>(-1)) {
  std::vector<std::string_view> lines;
  std::size_t pos = 0;
  while (pos < text.size() && lines.size() < limit) lines.push_back(takeLine(text, pos));
  return lines;
}

// `lines` each followed by `ending`: CR LF for the printer and the data files.
inline std::string joinLines(const std::vector<std::string>& lines, std::string_view ending = "\r\n") {
  std::string text;
  for (const std::string& line : lines) {
    text += line;
    text += ending;
  }
  return text;
}

}  // namespace common
