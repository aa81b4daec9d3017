/*
 * Supplies the wording of the instrument: placeholders first, then whatever PELLIVAR.TXT replaces,
 * then the formatted rows and help lines built from the result. keysOf is the one table tying each
 * file key to a string and its limits; key listing, lookup and both loading functions go through
 * it, so a new text needs its entry there and a default in defaultTexts. The length limits in that
 * table are what keep the formatted lines within the screen, since the formatting functions do not
 * cut long questions.
 */
#include "pellivar/core/texts.h"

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

// The limits come from the help line, which has 78 columns and spends 6 on the number. Race adds
// 48 columns of choices, leaving 24; Marital adds 42, leaving 30; the other particulars have the
// full 72. Rating questions are never put in a help line, so their 43 is set by the question row
// instead. Lengthening a choice list in fieldHelp means lowering the limit here.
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

// Throws std::out_of_range for a number past the last item; a negative one becomes a huge index
// and throws too.
std::string at(const std::array<std::string, kItemCount + 1>& texts, int n) {
  return texts.at(static_cast<std::size_t>(n));
}

// The report marks item 20 as experimental in its caption.
constexpr const char* kExperimental = "(Experimental)";

// Every key of the file bound to its place in `texts`, with the longest
// value it takes. A key the file does not give keeps its placeholder.
std::vector<kit::TextKey> keysOf(InstrumentTexts& t) {
  // The targets point into t, so the list must not be used after t is gone. Slot 0 of the arrays
  // is unused and gets no key.
  std::vector<kit::TextKey> k;
  for (int n = 1; n <= kItemCount; ++n)
    k.push_back({"question" + std::to_string(n), &t.questions[static_cast<std::size_t>(n)], questionMax(n)});
  // 12 characters plus the "2. " in front fill the 15 columns of particularCaption.
  for (int n = 1; n < kFirstRating; ++n)
    k.push_back({"caption" + std::to_string(n), &t.particularCaptions[static_cast<std::size_t>(n)], 12});
  for (int n = kFirstRating; n <= kItemCount; ++n)
    k.push_back({"report" + std::to_string(n), &t.reportCaptions[static_cast<std::size_t>(n)], 29, "", false,
                 n == 20 ? kExperimental : ""});
  k.push_back({"credits.title1", &t.titleCredits1, 60});
  k.push_back({"credits.title2", &t.titleCredits2, 59});
  k.push_back({"credits.welcome", &t.welcomeCredits, 71});
  k.push_back({"credits.screen", &t.screenCredits, 40});
  k.push_back({"credits.report1", &t.reportCredits1, 79});
  k.push_back({"credits.report2", &t.reportCredits2, 79});
  k.push_back({"credits.report3", &t.reportCredits3, 79});
  return k;
}

}  // namespace

InstrumentTexts defaultTexts() {
  InstrumentTexts t;
  for (int n = 1; n <= kItemCount; ++n) {
    t.questions[static_cast<std::size_t>(n)] = std::string(kTopics[static_cast<std::size_t>(n)]) + " (placeholder)";
    // The particulars have no report caption; their slots stay empty.
    if (n < kFirstRating) continue;
    t.reportCaptions[static_cast<std::size_t>(n)] = kTopics[static_cast<std::size_t>(n)];
  }
  // Has to follow the loop, which assigns the bare topic. The suffix is the same ending keysOf
  // demands of a replacement, giving "A bully (Experimental)".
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
  // Built once, on first use. Only the key and the limit are kept, because the targets point into
  // scratch, which is destroyed when the lambda returns.
  static const std::vector<TextKey> keys = [] {
    InstrumentTexts scratch;
    std::vector<TextKey> out;
    for (const kit::TextKey& k : keysOf(scratch)) out.push_back({k.key, k.width});
    return out;
  }();
  return keys;
}

// Returns a pointer into t, valid as long as t is, or null for an unknown key. The table is
// rebuilt and searched in order on each call.
std::string* textFor(InstrumentTexts& t, std::string_view key) {
  for (const kit::TextKey& k : keysOf(t))
    if (k.key == key) return k.target;
  return nullptr;
}

InstrumentTexts applyTextFile(std::string_view content, std::string& error) {
  InstrumentTexts texts = defaultTexts();
  // keysOf binds to the local texts, so values land directly over the placeholders. error is
  // overwritten on every call and is empty on success.
  error = kit::applyTextFile(kTextFileName, content, keysOf(texts));
  return texts;
}

// Works like applyTextFile but reads the file itself; a file that does not exist leaves the
// placeholders and an empty error.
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
  // Fields number the items twice over, so field 30 is item 4 again.
  const int item = field <= kItemCount ? field : field - kItemCount;
  // Ratings share one line and return before any question is looked up.
  if (item >= kFirstRating) return kRatingHelp;
  std::string help = "  " + std::to_string(item) + ".  " + at(texts.questions, item);
  if (item == static_cast<int>(Particular::Race)) help += " 1= black. 2= hisp. 3= orien. 4= white 5= other.";
  if (item == static_cast<int>(Particular::Marital)) help += " 1= sing. 2= marr. 3= div. 4= sep. 5= oth.";
  return help;
}

}  // namespace pellivar
