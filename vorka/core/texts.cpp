/*
 * Builds the placeholder texts, lays them out for display and lists them as slots through which a
 * text file can replace them. The slots point into the InstrumentTexts they were made from, so
 * that object must stay in place while they are used. Defaults and slots share itemPrefix, so a
 * built-in wording already has the start its slot demands.
 */
#include "vorka/core/texts.h"

#include "common/numtext.h"

namespace vorka {

// Both shapes are four characters long, which makes the wordings start in the same column.
std::string itemPrefix(int item) { return std::to_string(item) + (item < 10 ? ".  " : ". "); }

InstrumentTexts defaultTexts() {
  InstrumentTexts t;
  // Assigns the credits base alone; the members added by InstrumentTexts are filled below.
  static_cast<ratingshell::CreditTexts&>(t) = ratingshell::defaultCredits();
  for (int n = 1; n <= kItemCount; ++n)
    t.items[n - 1] = itemPrefix(n) + "Item " + std::to_string(n) + " (wording supplied with the instrument)";
  for (int i = 0; i < kInstructionLines; ++i) {
    const std::string line = ", line " + std::to_string(i + 1) + " of 3 (placeholder)";
    t.selfInstruction[i] = "Answering instruction for Self-Report" + line;
    t.othersInstruction[i] = "Answering instruction for Rating-by-Others" + line;
  }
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
  ratingshell::appendCreditKeys(t, slots);
  return slots;
}

}  // namespace vorka
