#include "pellivar/core/texts.h"

#include <charconv>
#include <system_error>

#include "common/numtext.h"
#include "kit/core/text_file.h"

namespace pellivar {
namespace {

// Each item's topic, which names its placeholders.
constexpr std::array<const char*, kItemCount + 1> kTopics = {
    "",
    "Age",
    "Weight",
    "Years in school",
    "Race",
    "Marital status",
    "Liked by children",
    "Liked by men",
    "Liked by women",
    "Liked by animals",
    "Likes to hurt others",
    "Knows what he or she wants",
    "Uses alcohol or drugs",
    "Adventurous",
    "Competent",
    "Sympathetic",
    "Sneaky",
    "Unhappy",
    "A leader",
    "Kind",
    "A bully",
    "Strong",
    "A winner",
    "Trustworthy",
    "Strange",
    "Good-looking",
    "Helpless",
};

constexpr const char* kRatingHelp = "  5 = very much   4 = much   3 = average   2 = little   1 = very little  ";

// Item n parsed from the digits after a key's prefix, within low..high.
int numberAfter(std::string_view key, std::string_view prefix, int low, int high) {
  if (key.substr(0, prefix.size()) != prefix) return 0;
  const std::string_view digits = key.substr(prefix.size());
  if (digits.empty() || digits.front() == '0') return 0;
  int n = 0;
  const auto [end, ec] = std::from_chars(digits.data(), digits.data() + digits.size(), n);
  if (ec != std::errc() || end != digits.data() + digits.size() || n < low || n > high) return 0;
  return n;
}

std::size_t questionMax(int item) {
  switch (item) {
    case static_cast<int>(Particular::Race):
      return 24;
    case static_cast<int>(Particular::Marital):
      return 30;
    default:
      return item < kFirstRating ? 72 : 43;
  }
}

std::string at(const std::array<std::string, kItemCount + 1>& texts, int n) {
  return texts.at(static_cast<std::size_t>(n));
}

// The report marks item 20 as experimental in its caption.
constexpr const char* kExperimental = "(Experimental)";

// Every key of the file bound to its place in `texts`. A key the file does
// not give keeps its placeholder.
std::vector<kit::TextKey> keysOf(InstrumentTexts& texts) {
  std::vector<kit::TextKey> keys;
  for (const TextKey& k : textKeys())
    keys.push_back({k.key, textFor(texts, k.key), k.maxLength, "", false, k.key == "report20" ? kExperimental : ""});
  return keys;
}

}  // namespace

InstrumentTexts defaultTexts() {
  InstrumentTexts t;
  for (int n = 1; n <= kItemCount; ++n) {
    t.questions[static_cast<std::size_t>(n)] = std::string(kTopics[static_cast<std::size_t>(n)]) + " (placeholder)";
    if (n < kFirstRating) continue;
    t.reportCaptions[static_cast<std::size_t>(n)] = kTopics[static_cast<std::size_t>(n)];
  }
  t.reportCaptions[20] += std::string(" ") + kExperimental;
  t.particularCaptions = {"", "Age", "Weight", "Yrs school", "Race", "Marital"};
  t.titleCredits1 = "[Credits placeholder: set credits.title1]";
  t.titleCredits2 = "[Credits placeholder: set credits.title2]";
  t.welcomeCredits = "on the instrument's manual (credits placeholder).";
  t.screenCredits = "Pellivar - credits placeholder";
  t.reportCredits1 = "[Acknowledgement line placeholder - set credits.report1 in PELLIVAR.TXT]";
  t.reportCredits2 = "[Publisher line placeholder - set credits.report2 in PELLIVAR.TXT]";
  t.reportCredits3 = "[Publisher line placeholder - set credits.report3 in PELLIVAR.TXT]";
  return t;
}

const std::vector<TextKey>& textKeys() {
  static const std::vector<TextKey> keys = [] {
    std::vector<TextKey> k;
    for (int n = 1; n <= kItemCount; ++n) k.push_back({"question" + std::to_string(n), questionMax(n)});
    for (int n = 1; n < kFirstRating; ++n) k.push_back({"caption" + std::to_string(n), 12});
    for (int n = kFirstRating; n <= kItemCount; ++n) k.push_back({"report" + std::to_string(n), 29});
    k.push_back({"credits.title1", 60});
    k.push_back({"credits.title2", 59});
    k.push_back({"credits.welcome", 71});
    k.push_back({"credits.screen", 40});
    k.push_back({"credits.report1", 79});
    k.push_back({"credits.report2", 79});
    k.push_back({"credits.report3", 79});
    return k;
  }();
  return keys;
}

std::string* textFor(InstrumentTexts& t, std::string_view key) {
  if (int n = numberAfter(key, "question", 1, kItemCount)) return &t.questions[static_cast<std::size_t>(n)];
  if (int n = numberAfter(key, "caption", 1, kFirstRating - 1))
    return &t.particularCaptions[static_cast<std::size_t>(n)];
  if (int n = numberAfter(key, "report", kFirstRating, kItemCount))
    return &t.reportCaptions[static_cast<std::size_t>(n)];
  if (key == "credits.title1") return &t.titleCredits1;
  if (key == "credits.title2") return &t.titleCredits2;
  if (key == "credits.welcome") return &t.welcomeCredits;
  if (key == "credits.screen") return &t.screenCredits;
  if (key == "credits.report1") return &t.reportCredits1;
  if (key == "credits.report2") return &t.reportCredits2;
  if (key == "credits.report3") return &t.reportCredits3;
  return nullptr;
}

InstrumentTexts applyTextFile(std::string_view content, std::string& error) {
  InstrumentTexts texts = defaultTexts();
  error = kit::applyTextFile(kTextFileName, content, keysOf(texts));
  return texts;
}

InstrumentTexts loadInstrumentTexts(const std::string& path, std::string& error) {
  InstrumentTexts texts = defaultTexts();
  error = kit::loadTextFile(path, kTextFileName, keysOf(texts));
  return texts;
}

std::string questionRow(const InstrumentTexts& texts, int item) {
  const std::string number = std::to_string(item) + ".";
  return common::leftJustify(number, 4) + at(texts.questions, item);
}

std::string particularCaption(const InstrumentTexts& texts, int item) {
  return common::leftJustify(std::to_string(item) + ". " + texts.particularCaptions.at(static_cast<std::size_t>(item)),
                             15);
}

std::string fieldHelp(const InstrumentTexts& texts, int field) {
  const int item = field <= kItemCount ? field : field - kItemCount;
  if (item >= kFirstRating) return kRatingHelp;
  std::string help = "  " + std::to_string(item) + ".  " + at(texts.questions, item);
  if (item == static_cast<int>(Particular::Race)) help += " 1= black. 2= hisp. 3= orien. 4= white 5= other.";
  if (item == static_cast<int>(Particular::Marital)) help += " 1= sing. 2= marr. 3= div. 4= sep. 5= oth.";
  return help;
}

}  // namespace pellivar
