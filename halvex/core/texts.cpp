#include "halvex/core/texts.h"

#include <filesystem>
#include <map>
#include <optional>

#include "common/atomic_file.h"
#include "common/lines.h"

namespace halvex {
namespace {

const char* const kNumberWords[kItemCount] = {"one",    "two",     "three",    "four",
                                              "five",   "six",     "seven",    "eight",
                                              "nine",   "ten",     "eleven",   "twelve",
                                              "thirteen", "fourteen", "fifteen", "sixteen"};

bool printable(std::string_view s) {
  for (unsigned char c : s)
    if (c < 32 || c > 126) return false;
  return true;
}

bool startsWith(std::string_view s, std::string_view prefix) { return s.substr(0, prefix.size()) == prefix; }

// Where a key's value goes and the rule it must keep.
struct Slot {
  std::string* target;
  std::size_t width;
  std::string prefix;  // required start, may be empty
};

std::map<std::string, Slot> slotsOf(InstrumentTexts& t) {
  std::map<std::string, Slot> slots;
  for (int i = 0; i < kInstructionLines; ++i)
    slots["instruction" + std::to_string(i + 1)] = {&t.instructions[i], kInstructionWidth, ""};
  for (int n = 1; n <= kItemCount; ++n) {
    slots["item" + std::to_string(n)] = {&t.itemScreen[n - 1][0], kItemScreenWidth, itemPrefix(n)};
    if (itemScreenRows(n) == 2)
      slots["item" + std::to_string(n) + ".2"] = {&t.itemScreen[n - 1][1], kItemScreenWidth, "    "};
    slots["report" + std::to_string(n)] = {&t.itemReport[n - 1], kItemReportWidth, itemPrefix(n)};
  }
  slots["credits.title1"] = {&t.titleCredits1, kTitleCreditsWidth1, ""};
  slots["credits.title2"] = {&t.titleCredits2, kTitleCreditsWidth2, ""};
  slots["credits.screen"] = {&t.screenCredits, kScreenCreditsWidth, ""};
  slots["credits.report"] = {&t.reportCredits, kReportCreditsWidth, ""};
  return slots;
}

}  // namespace

int itemScreenRows(int item) { return item == 2 || item == 9 ? 2 : 1; }

std::string itemPrefix(int item) { return std::to_string(item) + (item < 10 ? ".  " : ". "); }

InstrumentTexts defaultTexts() {
  InstrumentTexts t;
  for (int i = 0; i < kInstructionLines; ++i)
    t.instructions[i] = "(Answering instructions, line " + std::to_string(i + 1) +
                        " of 6, supplied with the instrument.)";
  for (int n = 1; n <= kItemCount; ++n) {
    const std::string word = kNumberWords[n - 1];
    if (itemScreenRows(n) == 2) {
      t.itemScreen[n - 1] = {itemPrefix(n) + "Item " + word + " (wording supplied with the instrument,",
                             "    continued on a second row)"};
    } else {
      t.itemScreen[n - 1] = {itemPrefix(n) + "Item " + word + " (wording supplied with the instrument)"};
    }
    t.itemReport[n - 1] = itemPrefix(n) + "Item " + word + " (report wording supplied with the instrument)";
  }
  t.titleCredits1 = "   (Credits line supplied with the instrument)";
  t.titleCredits2 = "   (Second credits line supplied with the instrument)";
  t.screenCredits = " (Credits line supplied with the instrument) ";
  t.reportCredits = "(Credits line of the report, supplied with the instrument)";
  t.reportCredits.resize(kReportCreditsWidth, ' ');
  return t;
}

InstrumentTexts applyTextFile(std::string_view content, std::string& error) {
  error.clear();
  InstrumentTexts texts = defaultTexts();
  std::map<std::string, Slot> slots = slotsOf(texts);
  std::map<std::string, bool> seen;
  int lineNo = 0;
  // Editors that mark their files as UTF-8 put these three bytes first.
  std::size_t pos = content.substr(0, 3) == "\xEF\xBB\xBF" ? 3 : 0;
  auto reject = [&](const std::string& why) {
    error = std::string(kTextFileName) + " not used: line " + std::to_string(lineNo) + ", " + why;
    return defaultTexts();
  };
  while (pos < content.size()) {
    const std::string_view line = common::takeLine(content, pos);
    ++lineNo;
    if (line.empty() || line.front() == '#') continue;
    const std::size_t eq = line.find('=');
    if (eq == std::string_view::npos) return reject("no \"=\"");
    const std::string key(line.substr(0, eq));
    const std::string_view value = line.substr(eq + 1);
    auto slot = slots.find(key);
    if (slot == slots.end()) return reject("unknown key \"" + key + "\"");
    if (seen[key]) return reject("\"" + key + "\" given twice");
    seen[key] = true;
    if (!printable(value)) return reject("not printable ASCII");
    if (value.size() > slot->second.width)
      return reject("longer than " + std::to_string(slot->second.width) + " characters");
    const std::string& prefix = slot->second.prefix;
    // The wording must start right after the prefix so it lines up at column 11.
    if (!prefix.empty() && (!startsWith(value, prefix) || value.size() == prefix.size() || value[prefix.size()] == ' '))
      return reject("wants \"" + prefix + "\" then wording");
    *slot->second.target = std::string(value);
  }
  texts.reportCredits.resize(kReportCreditsWidth, ' ');
  return texts;
}

InstrumentTexts loadInstrumentTexts(const std::string& path, std::string& error) {
  error.clear();
  std::string readError;
  std::optional<std::string> content = common::readWholeFile(path, common::kTextFileCap, readError);
  if (!content) {
    // No file at all is the usual case and needs no word; one that is there
    // but unreadable does.
    std::error_code ec;
    if (std::filesystem::exists(path, ec)) error = std::string(kTextFileName) + " not used: " + readError;
    return defaultTexts();
  }
  return applyTextFile(*content, error);
}

}  // namespace halvex
