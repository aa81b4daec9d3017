#include "vorka/core/texts.h"

#include "common/numtext.h"

namespace vorka {

std::string itemPrefix(int item) { return std::to_string(item) + (item < 10 ? ".  " : ". "); }

InstrumentTexts defaultTexts() {
  InstrumentTexts t;
  for (int n = 1; n <= kItemCount; ++n)
    t.items[n - 1] = itemPrefix(n) + "Item " + std::to_string(n) + " (wording supplied with the instrument)";
  for (int i = 0; i < kInstructionLines; ++i) {
    const std::string line = ", line " + std::to_string(i + 1) + " of 3 (placeholder)";
    t.selfInstruction[i] = "Answering instruction for Self-Report" + line;
    t.othersInstruction[i] = "Answering instruction for Rating-by-Others" + line;
  }
  t.headerCredits = "   (credits placeholder)";
  t.reportHeaderCredits = "(credits placeholder)";
  t.reportCredits = "(Credits line of the report, supplied with the instrument)";
  t.titleCredits1 = "   (Credits line supplied with the instrument)";
  t.titleCredits2 = "   (Second credits line supplied with the instrument)";
  return t;
}

std::string itemLine(const InstrumentTexts& texts, int item) {
  return common::leftJustify(texts.items[static_cast<std::size_t>(item - 1)], static_cast<int>(kItemTextWidth));
}

const std::array<std::string, kInstructionLines>& instructionOf(const InstrumentTexts& texts, Form form) {
  return form == Form::Self ? texts.selfInstruction : texts.othersInstruction;
}

std::string headerText(const InstrumentTexts& texts) { return kHeaderPrefix + texts.headerCredits; }

std::vector<TextSlot> textSlots(InstrumentTexts& t) {
  std::vector<TextSlot> slots;
  for (int n = 1; n <= kItemCount; ++n)
    slots.push_back({"item" + std::to_string(n), &t.items[n - 1], kItemTextWidth, itemPrefix(n)});
  for (int i = 0; i < kInstructionLines; ++i) {
    slots.push_back({"instruction.self" + std::to_string(i + 1), &t.selfInstruction[i], kInstructionWidth, ""});
    slots.push_back({"instruction.others" + std::to_string(i + 1), &t.othersInstruction[i], kInstructionWidth, ""});
  }
  slots.push_back({"credits.header", &t.headerCredits, kHeaderCreditsWidth, ""});
  slots.push_back({"credits.reportheader", &t.reportHeaderCredits, kReportHeaderCreditsWidth, ""});
  slots.push_back({"credits.report", &t.reportCredits, kReportCreditsWidth, ""});
  slots.push_back({"credits.title1", &t.titleCredits1, kTitleCreditsWidth, ""});
  slots.push_back({"credits.title2", &t.titleCredits2, kTitleCreditsWidth, ""});
  return slots;
}

}  // namespace vorka
