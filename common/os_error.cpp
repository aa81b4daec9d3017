#include "common/os_error.h"

#include <cctype>
#include <cerrno>
#include <cstring>

namespace common {

std::string osErrorText(int err) {
  // The system's own text for the rest, in the same lower case; "no such
  // file" because a missing data file is by far the most common failure and
  // "or directory" only confuses it.
  if (err == ENOENT) return "no such file";
  std::string text = std::strerror(err);
  if (!text.empty()) text[0] = static_cast<char>(std::tolower(static_cast<unsigned char>(text[0])));
  return text;
}

std::string osError(std::string_view action, std::string_view path, int err) {
  std::string line(action);
  line += ' ';
  line += path;
  line += ": ";
  line += osErrorText(err);
  return line;
}

}  // namespace common
