#pragma once
// Reading the program's text files line by line.
#include <string_view>

namespace halvex {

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

}  // namespace halvex
