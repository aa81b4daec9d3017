/*
 * Replaces a program's built-in texts with those of a key=value file, all or nothing. loadTextFile
 * reads the bytes and applyTextFile checks them line by line, collecting accepted values as views.
 * The targets are written only after the last line has passed, so a refusal halfway leaves no
 * mixture of old and new texts.
 */
#include "kit/core/text_file.h"

#include <filesystem>
#include <map>
#include <optional>
#include <set>

#include "common/atomic_file.h"
#include "common/lines.h"

namespace kit {
namespace {

bool printableAscii(std::string_view s) {
  for (unsigned char c : s)
    if (c < 32 || c > 126) return false;
  return true;
}

}  // namespace

std::string applyTextFile(std::string_view fileName, std::string_view content, const std::vector<TextKey>& keys) {
  std::map<std::string_view, const TextKey*> byName;
  // The map holds views of the key strings and pointers into `keys`, so that vector must not
  // change during the call.
  for (const TextKey& k : keys) byName[k.key] = &k;
  std::vector<std::pair<const TextKey*, std::string_view>> values;
  std::set<std::string_view> given;
  int lineNo = 0;
  // Editors that mark their files as UTF-8 put these three bytes first.
  std::size_t pos = content.substr(0, 3) == "\xEF\xBB\xBF" ? 3 : 0;
  // The line number is captured by reference, so a refusal names the line being read. Skipped
  // lines are counted too, which keeps the number equal to the one an editor shows.
  auto refuse = [&](const std::string& why) {
    return std::string(fileName) + " not used: line " + std::to_string(lineNo) + ", " + why;
  };
  while (pos < content.size()) {
    const std::string_view line = common::takeLine(content, pos);
    ++lineNo;
    if (line.empty() || line.front() == '#') continue;
    const std::size_t eq = line.find('=');
    if (eq == std::string_view::npos) return refuse("no \"=\"");
    const std::string_view name = line.substr(0, eq);
    const std::string_view value = line.substr(eq + 1);
    const auto found = byName.find(name);
    // Checked before the refusals that quote the name, so no control byte gets into a message.
    if (!printableAscii(name)) return refuse("not printable ASCII");
    if (found == byName.end()) return refuse("unknown key \"" + std::string(name) + "\"");
    if (!given.insert(name).second) return refuse("\"" + std::string(name) + "\" given twice");
    if (!printableAscii(value)) return refuse("not printable ASCII");
    const TextKey& key = *found->second;
    if (value.size() > key.width) return refuse("longer than " + std::to_string(key.width) + " characters");
    const std::string& prefix = key.prefix;
    // With the prefix "1." the value "1.Text" passes, while "1." and "1. Text" are refused. The
    // length is compared before the character after the prefix is looked at, so that index is in
    // range.
    if (!prefix.empty() && (value.substr(0, prefix.size()) != prefix || value.size() == prefix.size() ||
                            value[prefix.size()] == ' '))
      return refuse("wants \"" + prefix + "\" then wording");
    const std::string& suffix = key.suffix;
    if (!suffix.empty() && !value.ends_with(suffix))
      return refuse("wants \"" + suffix + "\" at the end");
    values.emplace_back(&key, value);
  }
  for (const auto& [key, value] : values) *key->target = std::string(value);
  // Runs only for an accepted file; after a refusal the pointing placeholders stay.
  for (const TextKey& k : keys)
    if (k.pointsToFile && !given.count(k.key)) k.target->clear();
  return "";
}

std::string loadTextFile(const std::string& path, std::string_view fileName, const std::vector<TextKey>& keys) {
  const common::Result<std::string> content = common::readWholeFile(path, common::kTextFileCap);
  if (!content.ok()) {
    std::error_code ec;
    // Asked only after the read failed, to tell an absent file from an unreadable one. The
    // error_code form does not throw when the path cannot be examined; it answers false, and that
    // counts as absent.
    if (std::filesystem::exists(path, ec)) return std::string(fileName) + " not used: " + content.error();
    return "";
  }
  return applyTextFile(fileName, *content, keys);
}

}  // namespace kit
