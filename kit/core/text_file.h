#pragma once
// The instrument-text file every program reads over its built-in
// placeholders: one `key=value` per line, LF or CR LF, blank lines and lines
// starting with "#" skipped, the value everything after the first "=" with
// its spaces kept.
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace kit {

// One key a program accepts and the place its value goes.
struct TextKey {
  std::string key;
  std::string* target;
  std::size_t width;   // the room the value has on screen or paper
  std::string prefix{};  // when not empty, the value starts with it and then a non-space
  // A placeholder that points to the file ("supplied in TOLVANE.TXT"): it is
  // emptied when a file is used that does not give this key, so it never
  // stands next to a licensed text.
  bool pointsToFile = false;
  std::string suffix{};  // when not empty, the value ends with it (a mark the report relies on)
};

// Applies `content` to the keys' targets. The whole file is checked first:
// a line without "=", an unknown or repeated key, a byte outside printable
// ASCII, a value longer than its width, without its prefix or without its
// suffix leaves every
// target as it was and returns the one message, "FILE not used: line N,
// why". Returns "" when the file was used.
std::string applyTextFile(std::string_view fileName, std::string_view content, const std::vector<TextKey>& keys);

// The file at `path` applied as above, read through the bounded reader. No
// file there is the usual case: nothing changes and "" comes back. A file
// that is there but cannot be read changes nothing and gives "FILE not used:
// reason".
std::string loadTextFile(const std::string& path, std::string_view fileName, const std::vector<TextKey>& keys);

}  // namespace kit
