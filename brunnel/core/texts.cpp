#include "brunnel/core/texts.h"

#include "common/numtext.h"
#include "ratingshell/core/credits.h"

namespace brunnel {

InstrumentTexts defaultTexts() {
  InstrumentTexts t;
  for (int i = 1; i <= kItemCount; ++i) t.itemNames[i - 1] = "Item " + std::to_string(i) + " (placeholder)";
  // The title's and the report's credits stand where quillam's and vorka's
  // do, with the same placeholders.
  const ratingshell::CreditTexts shared = ratingshell::defaultCredits();
  t.titleCredits1 = shared.titleCredits1;
  t.titleCredits2 = shared.titleCredits2;
  t.screenCredits = " (Credits line supplied with the instrument) ";
  t.reportCredits = shared.reportCredits;
  return t;
}

std::vector<TextEntry> textEntries(InstrumentTexts& texts) {
  std::vector<TextEntry> entries;
  for (int i = 1; i <= kItemCount; ++i)
    entries.push_back({"item" + std::to_string(i), &texts.itemNames[i - 1], kItemNameWidth, ""});
  // The title credits stay inside the title window (columns 12 to 68), the
  // screen credits inside the bottom frame, the report's within the paper.
  entries.push_back({"credits.title1", &texts.titleCredits1, ratingshell::kTitleCreditsWidth, ""});
  entries.push_back({"credits.title2", &texts.titleCredits2, ratingshell::kTitleCreditsWidth, ""});
  entries.push_back({"credits.screen", &texts.screenCredits, 78, ""});
  entries.push_back({"credits.report", &texts.reportCredits, ratingshell::kReportCreditsWidth, ""});
  return entries;
}

bool setText(InstrumentTexts& texts, std::string_view key, std::string_view value) {
  for (const TextEntry& e : textEntries(texts)) {
    if (e.key != key) continue;
    if (value.size() > e.width) return false;
    *e.target = std::string(value);
    return true;
  }
  return false;
}

std::string itemLabel(const InstrumentTexts& texts, int item) {
  const std::string number = common::leftJustify(std::to_string(item) + ".", 4);
  return common::leftJustify(number + texts.itemNames[item - 1], static_cast<int>(kLabelWidth));
}

}  // namespace brunnel
