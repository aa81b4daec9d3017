#pragma once
// Text editing with 1-based positions, the way the reports place values
// into their fixed line templates: deleting past the end removes what is
// there, inserting past the end appends.
#include <string>
#include <string_view>

namespace common {

inline void deleteAt(std::string& s, int p, int count) {
  if (p < 1 || p > static_cast<int>(s.size()) || count <= 0) return;
  s.erase(static_cast<std::size_t>(p - 1), static_cast<std::size_t>(count));
}

inline void insertAt(std::string& s, int p, std::string_view text) {
  if (p < 1) p = 1;
  if (p > static_cast<int>(s.size()) + 1) p = static_cast<int>(s.size()) + 1;
  s.insert(static_cast<std::size_t>(p - 1), text);
}

// `text` written over the template from `p` on; past the end it is appended.
inline void overwriteAt(std::string& s, int p, std::string_view text) {
  deleteAt(s, p, static_cast<int>(text.size()));
  insertAt(s, p, text);
}

}  // namespace common
