/*
 * Encodes and decodes recovery copies, names their files, decides when one is due and words the
 * messages about them. A copy is text framing around raw parts: a header naming the program, the
 * time, the number of parts, each part after its length, and a checksum over all of that.
 * decodeCopy reads the same layout in the same order and accepts nothing that differs from it, so
 * encodeCopy and decodeCopy must change together. Schedule only decides, from the data and the
 * time it is given; the writing and removing are left to its caller.
 */
#include "kit/core/recovery.h"

#include <algorithm>
#include <charconv>
#include <cstdio>

namespace kit::recovery {
namespace {

constexpr std::string_view kCopyEnd = ".recovery";
constexpr std::size_t kMaxParts = 16;

// The leading dot hides the file in ordinary listings. Copy, lock and damaged file of one instance
// share this stem and differ only in their ending.
std::string stem(std::string_view program, std::string_view instance) {
  return "." + std::string(program) + "-" + std::string(instance);
}

// FNV-1a: enough to tell a copy cut short or overwritten in part.
std::uint64_t checksum(std::string_view bytes) {
  // The standard 64-bit offset basis, with the FNV prime below; the multiplication is meant to
  // wrap. Other values would make copies already on disk fail their check.
  std::uint64_t h = 14695981039346656037ull;
  for (unsigned char c : bytes) {
    h ^= c;
    h *= 1099511628211ull;
  }
  return h;
}

// Sixteen lower-case digits, zeros in front included. decodeCopy compares the checksum as text, so
// width and case belong to the format.
std::string hex(std::uint64_t v) {
  char buf[17];
  std::snprintf(buf, sizeof buf, "%016llx", static_cast<unsigned long long>(v));
  return buf;
}

// Reads "<word> <number>\n" at `pos`; false when the line is not that.
bool numberLine(std::string_view bytes, std::size_t& pos, std::string_view word, std::int64_t& value) {
  const std::size_t end = bytes.find('\n', pos);
  if (end == std::string_view::npos) return false;
  const std::string_view line = bytes.substr(pos, end - pos);
  if (line.size() <= word.size() + 1 || line.substr(0, word.size()) != word || line[word.size()] != ' ') return false;
  const std::string_view digits = line.substr(word.size() + 1);
  const auto [p, ec] = std::from_chars(digits.data(), digits.data() + digits.size(), value);
  // from_chars takes a minus sign and stops at the first character that is no digit, so both are
  // refused here: "parts 2x" fails. pos moves only when the line is good.
  if (ec != std::errc() || p != digits.data() + digits.size() || value < 0) return false;
  pos = end + 1;
  return true;
}

std::string header(std::string_view program) { return std::string(program) + " recovery copy 1\n"; }

}  // namespace

std::string copyName(std::string_view program, std::string_view instance) {
  return stem(program, instance) + std::string(kCopyEnd);
}
std::string lockName(std::string_view program, std::string_view instance) { return stem(program, instance) + ".lock"; }
std::string damagedName(std::string_view program, std::string_view instance) {
  return stem(program, instance) + ".damaged";
}

namespace {

std::optional<std::string> instanceBetween(std::string_view program, std::string_view fileName, std::string_view end) {
  const std::string lead = "." + std::string(program) + "-";
  // The name must be longer than both ends together, so the instance is never empty and the two
  // cannot overlap. For program "HV", ".HV-12-3.recovery" gives "12-3".
  if (fileName.size() <= lead.size() + end.size() || fileName.substr(0, lead.size()) != lead ||
      fileName.substr(fileName.size() - end.size()) != end)
    return std::nullopt;
  const std::string_view instance = fileName.substr(lead.size(), fileName.size() - lead.size() - end.size());
  // Digits and dashes only, so that a program whose name begins with this one's is not mistaken
  // for it: ".HV-X-12.recovery" would leave "X-12" and is refused.
  for (char c : instance)
    if (!((c >= '0' && c <= '9') || c == '-')) return std::nullopt;
  return std::string(instance);
}

}  // namespace

std::optional<std::string> instanceOfCopy(std::string_view program, std::string_view fileName) {
  return instanceBetween(program, fileName, kCopyEnd);
}

std::optional<std::string> instanceOfLock(std::string_view program, std::string_view fileName) {
  return instanceBetween(program, fileName, ".lock");
}

// Each part goes after its length in bytes, so it may hold line feeds or any other byte without
// escaping. The number of parts must be 1 to kMaxParts, or decodeCopy refuses the copy.
std::string encodeCopy(std::string_view program, const Copy& copy) {
  std::string out = header(program);
  out += "written " + std::to_string(copy.writtenAt) + "\n";
  out += "parts " + std::to_string(copy.parts.size()) + "\n";
  for (const std::string& part : copy.parts) {
    out += std::to_string(part.size()) + "\n";
    out += part;
    out += "\n";
  }
  // The sum is taken before this line is appended, so it covers everything above the "end" line
  // and not the line itself.
  out += "end " + hex(checksum(out)) + "\n";
  return out;
}

// Returns the copy only when every byte is accounted for; otherwise `error` gets a short phrase
// that fits between the brackets of damagedReason.
std::optional<Copy> decodeCopy(std::string_view program, std::string_view bytes, std::string& error) {
  const std::string head = header(program);
  if (bytes.substr(0, head.size()) != head) {
    error = "not " + std::string(program) + "'s";
    return std::nullopt;
  }
  std::size_t pos = head.size();
  Copy copy;
  std::int64_t count = 0;
  if (!numberLine(bytes, pos, "written", copy.writtenAt) || !numberLine(bytes, pos, "parts", count) ||
      count < 1 || count > static_cast<std::int64_t>(kMaxParts)) {
    error = "header damaged";
    return std::nullopt;
  }
  for (std::int64_t i = 0; i < count; ++i) {
    const std::size_t end = bytes.find('\n', pos);
    std::size_t length = 0;
    const auto [p, ec] = std::from_chars(bytes.data() + pos, bytes.data() + (end == std::string_view::npos ? pos : end), length);
    // The order of the tests matters: a missing line end is ruled out before `end` is used in
    // arithmetic, and the length is compared with what is left before it is subtracted, so a huge
    // damaged length cannot wrap. For "3\nabc\n" at 0, end is 1, four bytes follow, and pos
    // becomes 6.
    if (end == std::string_view::npos || end == pos || ec != std::errc() || p != bytes.data() + end ||
        length > bytes.size() - end - 1 || bytes.size() - end - 1 - length < 1 || bytes[end + 1 + length] != '\n') {
      error = "cut short";
      return std::nullopt;
    }
    copy.parts.emplace_back(bytes.substr(end + 1, length));
    pos = end + 1 + length + 1;
  }
  const std::string tail = "end " + hex(checksum(bytes.substr(0, pos))) + "\n";
  // The whole rest is compared, so bytes after the "end" line make the copy invalid too.
  if (bytes.substr(pos) != tail) {
    error = bytes.substr(pos, 4) == "end " ? "checksum wrong" : "cut short";
    return std::nullopt;
  }
  return copy;
}

// Data with nothing unsaved needs no copy, so one on disk is removed at once, without waiting for
// the interval. Unsaved data equal to the copy on disk needs nothing. Otherwise writes are spaced
// by interval_, and a first one goes ahead at once. The number returned is the milliseconds still
// to wait, or -1: with an interval of 30000 and 12000 gone, 18000.
Schedule::Decision Schedule::atQuietMoment(const Parts& data, Clock::time_point now) const {
  if (!dirty(data)) return Decision{onDisk_ ? Step::Remove : Step::None, -1};
  if (onDisk_ && *onDisk_ == data) return Decision{};
  if (lastAttempt_) {
    const auto since = std::chrono::duration_cast<std::chrono::milliseconds>(now - *lastAttempt_);
    if (since < interval_) return Decision{Step::None, static_cast<int>((interval_ - since).count())};
  }
  return Decision{Step::Write, -1};
}

// Copies of instances still running are left out, as they are in use. The rest come newest first,
// and equal times keep the order they were found in.
std::vector<FoundCopy> staleCopies(std::vector<FoundCopy> found, const std::function<bool(const std::string&)>& running) {
  std::vector<FoundCopy> stale;
  for (FoundCopy& f : found)
    if (!running(f.instance)) stale.push_back(std::move(f));
  std::stable_sort(stale.begin(), stale.end(),
                   [](const FoundCopy& a, const FoundCopy& b) { return a.modified > b.modified; });
  return stale;
}

std::string whenText(const std::tm& local) {
  static constexpr const char* kMonths[] = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                            "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
  // Keeps a month out of range from reading past the table.
  const int month = std::clamp(local.tm_mon, 0, 11);
  char buf[32];
  std::snprintf(buf, sizeof buf, "%d %s %02d:%02d", local.tm_mday, kMonths[month], local.tm_hour, local.tm_min);
  return buf;
}

std::string offerLine(std::string_view subject, std::string_view when, std::string_view saveKey,
                      const MessageStyle& style) {
  const std::string from = " from " + std::string(when);
  const std::string key(saveKey);
  // Escaped before it is measured, since a byte shown as \xNN takes four columns.
  const std::string name = printable(subject);
  const auto line = [&](std::string_view shown, std::string_view ending) {
    return (shown.empty() ? "Unsaved data" : "Unsaved data of " + std::string(shown)) + from + std::string(ending);
  };
  const std::size_t room = style.width > style.suffix.size() ? style.width - style.suffix.size() : 0;
  const std::string suffix(style.suffix);
  // The suffix says what the window waits for and always stays: the end
  // is said shorter first, then the name is cut.
  for (const std::string& ending : {" restored:  " + key + " saves them", " restored: " + key + " saves"})
    if (line(name, ending).size() <= room) return line(name, ending) + suffix;
  const std::string ending = " restored: " + key + " saves";
  constexpr std::string_view kCut = "...";
  const std::size_t fixed = line("", ending).size() + 4;  // " of "
  // Cut only when at least one character of the name remains beside the mark; otherwise the line
  // goes without a name. With room 60 and fixed 52, the name keeps 60 - 52 - 3 = 5 characters.
  if (!name.empty() && room > fixed + kCut.size())
    return line(name.substr(0, room - fixed - kCut.size()) + std::string(kCut), ending) + suffix;
  return line("", ending) + suffix;
}

std::string cannotWriteReason(std::string_view error) {
  // The cause, without the hidden file's name, which says nothing to the
  // examiner.
  const std::size_t colon = error.rfind(": ");
  // Taken from the last ": ", so "Cannot write /x/.A: No space left on device" gives "No space
  // left on device"; an error without one is used whole.
  const std::string_view cause = colon == std::string_view::npos ? error : error.substr(colon + 2);
  return "Cannot keep a recovery copy: " + std::string(cause);
}

std::string damagedReason(std::string_view keptAs, std::string_view why) {
  // The cause before the name, both short, so that the whole line fits the
  // narrowest message row.
  return "Recovery copy (" + std::string(why) + ") kept as " + std::string(keptAs);
}

std::string notSetAsideReason(std::string_view copy, std::string_view error) {
  return "Damaged recovery copy " + std::string(copy) + " left as it is: " + std::string(error);
}

std::string damagedCountReason(std::size_t count) {
  return std::to_string(count) + " damaged recovery copies kept as .damaged";
}

std::string notSetAsideCountReason(std::size_t count, std::string_view error) {
  return std::to_string(count) + " damaged recovery copies left as they are: " + std::string(error);
}

}  // namespace kit::recovery
