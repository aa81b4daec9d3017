#include "kit/core/messages.h"

#include <vector>

namespace kit {
namespace {

constexpr std::string_view kGap = "...";

struct Word {
  std::size_t at, length;
};

// Paths in `text`: words holding a "/", without a ":" or "," ending them.
std::vector<Word> pathsIn(const std::string& text) {
  std::vector<Word> paths;
  std::size_t i = 0;
  while (i < text.size()) {
    if (text[i] == ' ') {
      ++i;
      continue;
    }
    std::size_t end = text.find(' ', i);
    if (end == std::string::npos) end = text.size();
    std::size_t length = end - i;
    while (length > 0 && (text[i + length - 1] == ':' || text[i + length - 1] == ',')) --length;
    if (text.substr(i, length).find('/') != std::string::npos) paths.push_back({i, length});
    i = end;
  }
  return paths;
}

// `path` in `length` characters (at least kGap and one on each side): its
// start, "...", and its end, the file name whole when it leaves a start.
std::string shortenPath(std::string_view path, std::size_t length) {
  const std::size_t keep = length - kGap.size();
  const std::size_t slash = path.rfind('/');
  const std::size_t name = slash == std::string_view::npos ? 0 : path.size() - slash;  // with its "/"
  const std::size_t tail = name < keep ? name : keep - keep / 2;
  return std::string(path.substr(0, keep - tail)) + std::string(kGap) + std::string(path.substr(path.size() - tail));
}

// Shortens paths, the longest first, until `text` fits `room`.
bool shortenPaths(std::string& text, std::size_t room) {
  constexpr std::size_t kShortest = 2 + kGap.size();
  for (;;) {
    if (text.size() <= room) return true;
    const std::vector<Word> paths = pathsIn(text);
    const Word* longest = nullptr;
    for (const Word& w : paths)
      if (w.length > kShortest && (!longest || w.length > longest->length)) longest = &w;
    if (!longest) return false;
    const std::size_t excess = text.size() - room;
    const std::size_t length = longest->length - excess < kShortest || excess >= longest->length
                                   ? kShortest
                                   : longest->length - excess;
    text.replace(longest->at, longest->length, shortenPath(text.substr(longest->at, longest->length), length));
  }
}

}  // namespace

std::string printable(std::string_view raw) {
  static constexpr char kHex[] = "0123456789ABCDEF";
  std::string out;
  out.reserve(raw.size());
  for (unsigned char c : raw) {
    if (c >= 32 && c <= 126) {
      out += static_cast<char>(c);
    } else {
      out += "\\x";
      out += kHex[c >> 4];
      out += kHex[c & 15];
    }
  }
  return out;
}

std::string failureLine(std::string_view reason, const MessageStyle& style) {
  std::string text = printable(reason);
  while (!text.empty() && (text.back() == '.' || text.back() == ' ')) text.pop_back();
  if (!text.empty() && text.front() >= 'a' && text.front() <= 'z') text.front() = static_cast<char>(text.front() - 'a' + 'A');
  const std::size_t room = style.width > style.suffix.size() ? style.width - style.suffix.size() : 0;
  const std::string suffix(style.suffix);
  if (style.prefix.size() + text.size() <= room) return std::string(style.prefix) + text + suffix;
  if (shortenPaths(text, room)) return text + suffix;
  // No path left to give way: keep whole words and say that more was there.
  const std::size_t limit = room > kGap.size() ? room - kGap.size() : 0;
  std::size_t cut = text.rfind(' ', limit);
  if (cut == std::string::npos || cut == 0) cut = limit;
  text.resize(cut);
  return text + std::string(kGap) + suffix;
}

}  // namespace kit
