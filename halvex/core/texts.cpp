/*
 * Holds the built-in texts and lets a text file replace them key by key. Both loading functions
 * follow one path: start from defaultTexts, let keysOf tie each key to its place in that table,
 * have the kit write the values there, then bring the report's credits line back to its fixed
 * width. The kit's message goes to `error`, and an empty one means there is nothing to report.
 */
#include "halvex/core/texts.h"

#include "kit/core/text_file.h"

namespace halvex {
namespace {

// Indexed by item number minus one. If kItemCount grows, a word has to be added here, as an entry
// left out would be a null pointer.
const char* const kNumberWords[kItemCount] = {"one",    "two",     "three",    "four",
                                              "five",   "six",     "seven",    "eight",
                                              "nine",   "ten",     "eleven",   "twelve",
                                              "thirteen", "fourteen", "fifteen", "sixteen"};

// The keys of the file and the places their values go.
std::vector<kit::TextKey> keysOf(InstrumentTexts& t) {
  // The keys carry addresses inside `t`, so `t` must outlive them and its rows must not be resized
  // meanwhile. Every row must also exist beforehand, which is why callers pass a table filled by
  // defaultTexts.
  std::vector<kit::TextKey> keys;
  for (int i = 0; i < kInstructionLines; ++i)
    keys.push_back({"instruction" + std::to_string(i + 1), &t.instructions[i], kInstructionWidth, ""});
  for (int n = 1; n <= kItemCount; ++n) {
    keys.push_back({"item" + std::to_string(n), &t.itemScreen[n - 1][0], kItemScreenWidth, itemPrefix(n)});
    // Other items get no ".2" key, as there is no second row to point to.
    if (itemScreenRows(n) == 2)
      keys.push_back({"item" + std::to_string(n) + ".2", &t.itemScreen[n - 1][1], kItemScreenWidth, "    "});
    keys.push_back({"report" + std::to_string(n), &t.itemReport[n - 1], kItemReportWidth, itemPrefix(n)});
  }
  keys.push_back({"credits.title1", &t.titleCredits1, kTitleCreditsWidth1, ""});
  keys.push_back({"credits.title2", &t.titleCredits2, kTitleCreditsWidth2, ""});
  keys.push_back({"credits.screen", &t.screenCredits, kScreenCreditsWidth, ""});
  keys.push_back({"credits.report", &t.reportCredits, kReportCreditsWidth, ""});
  return keys;
}

}  // namespace

// keysOf and defaultTexts both ask this function, which keeps the number of keys and the number of
// rows in step.
int itemScreenRows(int item) { return item == 2 || item == 9 ? 2 : 1; }

std::string itemPrefix(int item) { return std::to_string(item) + (item < 10 ? ".  " : ". "); }

InstrumentTexts defaultTexts() {
  InstrumentTexts t;
  // The "6" in the wording is written out and has to follow kInstructionLines.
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
  InstrumentTexts texts = defaultTexts();
  error = kit::applyTextFile(kTextFileName, content, keysOf(texts));
  // Needed again after the file is applied, because its credits value may be shorter than the
  // padded placeholder it replaces.
  texts.reportCredits.resize(kReportCreditsWidth, ' ');
  return texts;
}

InstrumentTexts loadInstrumentTexts(const std::string& path, std::string& error) {
  InstrumentTexts texts = defaultTexts();
  // The path says where to read, while the fixed name is passed separately from it, along with the
  // keys.
  error = kit::loadTextFile(path, kTextFileName, keysOf(texts));
  texts.reportCredits.resize(kReportCreditsWidth, ' ');
  return texts;
}

}  // namespace halvex
