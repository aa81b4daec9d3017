#include "kit/core/messages.h"

#include <algorithm>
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

// The file name at the end of `path`, with its "/".
std::size_t nameLength(std::string_view path) {
  const std::size_t slash = path.rfind('/');
  return slash == std::string_view::npos ? 0 : path.size() - slash;
}

// `path` in `length` characters (at least kGap and one on each side): its
// start, "...", and its end, which keeps as much of the file name as it can.
std::string shortenPath(std::string_view path, std::size_t length) {
  const std::size_t keep = length - kGap.size();
  const std::size_t name = nameLength(path);
  const std::size_t tail = name == 0 ? keep - keep / 2 : (name <= keep ? name : keep - 1);
  return std::string(path.substr(0, keep - tail)) + std::string(kGap) + std::string(path.substr(path.size() - tail));
}

// Shortens paths, the longest first, until `text` fits `room` or none can
// give more. With `keepNames` a path gives way only down to "..." and its
// file name.
std::string shortenPaths(std::string text, std::size_t room, bool keepNames) {
  constexpr std::size_t kShortest = 2 + kGap.size();
  while (text.size() > room) {
    const Word* longest = nullptr;
    std::size_t floorOfLongest = 0;
    const std::vector<Word> paths = pathsIn(text);
    for (const Word& w : paths) {
      const std::string_view path = std::string_view(text).substr(w.at, w.length);
      const std::size_t floor = keepNames ? std::max(kShortest, kGap.size() + nameLength(path)) : kShortest;
      if (w.length > floor && (!longest || w.length > longest->length)) {
        longest = &w;
        floorOfLongest = floor;
      }
    }
    if (!longest) break;
    const std::size_t excess = text.size() - room;
    const std::size_t length = longest->length >= floorOfLongest + excess ? longest->length - excess : floorOfLongest;
    text.replace(longest->at, longest->length, shortenPath(text.substr(longest->at, longest->length), length));
  }
  return text;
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
  // Paths give way, their file names last; the cause stays whole when that
  // is enough.
  const std::string keepingNames = shortenPaths(text, room, true);
  if (keepingNames.size() <= room) return keepingNames + suffix;
  const std::string shortest = shortenPaths(text, room, false);
  if (shortest.size() <= room) return shortest + suffix;
  // Too long even so: the file names kept, then whole words up to the room
  // and a mark that more was there.
  text = keepingNames;
  const std::size_t limit = room > kGap.size() ? room - kGap.size() : 0;
  std::size_t cut = text.rfind(' ', limit);
  if (cut == std::string::npos || cut == 0) cut = limit;
  text.resize(cut);
  while (!text.empty() && (text.back() == ',' || text.back() == ':' || text.back() == ' ')) text.pop_back();
  return text + std::string(kGap) + suffix;
}

}  // namespace kit
