/*
 * Builds the dated names of kept folders and reads them back, and uses that reading to decide
 * where a subject file's partner lies. The builder and the parser must agree on the layout
 * position by position, because partnerDirectory knows a kept folder by the parser accepting its
 * name.
 */
#include "common/kept_names.h"

#include <charconv>
#include <cstdio>

namespace common {
namespace {

// Reads `digits` digits at `pos` into `value`.
bool number(std::string_view s, std::size_t pos, std::size_t digits, int& value) {
  // Length and digits are checked first, since from_chars alone would take "-1" or stop early in
  // "1x".
  if (pos + digits > s.size()) return false;
  for (std::size_t i = pos; i < pos + digits; ++i)
    if (s[i] < '0' || s[i] > '9') return false;
  std::from_chars(s.data() + pos, s.data() + pos + digits, value);
  return true;
}

bool allDigits(std::string_view s) {
  if (s.empty()) return false;
  for (char c : s)
    if (c < '0' || c > '9') return false;
  return true;
}

}  // namespace

std::string keptFolderName(const std::tm& local, long pid, int n) {
  char buf[64];
  std::snprintf(buf, sizeof buf, "%04d-%02d-%02d_%02d%02d%02d_%ld", local.tm_year + 1900, local.tm_mon + 1,
                local.tm_mday, local.tm_hour, local.tm_min, local.tm_sec, pid);
  return n >= 2 ? std::string(buf) + "-" + std::to_string(n) : std::string(buf);
}

std::optional<std::time_t> keptFolderTime(std::string_view name) {
  // YYYY-MM-DD_HHMMSS_PID[-n]
  std::tm t{};
  int year = 0, month = 0;
  if (name.size() < 19 || name[4] != '-' || name[7] != '-' || name[10] != '_' || name[17] != '_') return std::nullopt;
  if (!number(name, 0, 4, year) || !number(name, 5, 2, month) || !number(name, 8, 2, t.tm_mday) ||
      !number(name, 11, 2, t.tm_hour) || !number(name, 13, 2, t.tm_min) || !number(name, 15, 2, t.tm_sec))
    return std::nullopt;
  // In "2027-01-04_164012_4242-2" the rest is "4242-2": the "2" must be digits, then "4242" is
  // checked as in a name without a suffix.
  std::string_view rest = name.substr(18);
  if (const std::size_t dash = rest.find('-'); dash != std::string_view::npos) {
    if (!allDigits(rest.substr(dash + 1))) return std::nullopt;
    rest = rest.substr(0, dash);
  }
  if (!allDigits(rest) || month < 1 || month > 12 || t.tm_mday < 1 || t.tm_mday > 31 || t.tm_hour > 23 ||
      t.tm_min > 59 || t.tm_sec > 60)
    return std::nullopt;
  t.tm_year = year - 1900;
  t.tm_mon = month - 1;
  // -1 lets mktime work out whether daylight saving applied; 0 would put summer times an hour off.
  t.tm_isdst = -1;
  const std::time_t at = std::mktime(&t);
  if (at == static_cast<std::time_t>(-1)) return std::nullopt;
  return at;
}

std::string partnerDirectory(const std::string& chosenPath, const std::string& directory) {
  const std::size_t slash = chosenPath.rfind('/');
  if (slash == std::string::npos || slash == 0) return directory;
  const std::string folder = chosenPath.substr(0, slash);
  const std::size_t up = folder.rfind('/');
  const std::string_view dated = std::string_view(folder).substr(up == std::string::npos ? 0 : up + 1);
  const std::string_view parent =
      up == std::string::npos ? std::string_view() : std::string_view(folder).substr(0, up);
  const std::size_t upper = parent.rfind('/');
  const std::string_view parentName = upper == std::string_view::npos ? parent : parent.substr(upper + 1);
  // "kept/2027-01-04_164012_4242/JONES.TLV" has the parent "kept" and a valid date, so its own
  // folder is returned. A dated folder under another parent does not count.
  if (up == std::string::npos || parentName != kKeptFolder || !keptFolderTime(dated)) return directory;
  return folder;
}

}  // namespace common
