/*
 * Builds the placeholder texts, lists them as replaceable slots and hands finished lines to the
 * screens and the report. textSlots points into the same object that itemLine, instruction and
 * headerText read, so a value written through a slot shows in their later results. Callers number
 * items from 1; the arrays behind them start at 0.
 */
#include "quillam/core/texts.h"

#include "common/numtext.h"

namespace quillam {

// The width of 4 keeps wordings aligned: 7 gives "7.  " and 62 gives "62. ".
std::string itemPrefix(int item) { return common::leftJustify(std::to_string(item) + ".", 4); }

InstrumentTexts defaultTexts() {
  InstrumentTexts t;
  // Assigns the credits base alone; the item and instruction arrays are filled below.
  static_cast<ratingshell::CreditTexts&>(t) = ratingshell::defaultCredits();
  for (int n = 1; n <= kSelfItems; ++n)
    t.selfItems[n - 1] = itemPrefix(n) + "Self form item " + std::to_string(n) + " (placeholder wording)";
  for (int n = 1; n <= kTeacherItems; ++n)
    t.teacherItems[n - 1] = itemPrefix(n) + "Teacher form item " + std::to_string(n) + " (placeholder wording)";
  for (int i = 0; i < kInstructionLines; ++i) {
    const std::string line = ", line " + std::to_string(i + 1) + " of 3 (placeholder).";
    t.selfInstruction[i] = "Self form answering instruction" + line;
    t.teacherInstruction[i] = "Teacher form answering instruction" + line;
  }
  return t;
}

// The slots hold pointers into t, so t must outlive them and stay in place.
std::vector<TextSlot> textSlots(InstrumentTexts& t) {
  std::vector<TextSlot> slots;
  for (int n = 1; n <= kSelfItems; ++n)
    slots.push_back({"self" + std::to_string(n), &t.selfItems[n - 1], kItemTextWidth, itemPrefix(n)});
  for (int n = 1; n <= kTeacherItems; ++n)
    slots.push_back({"teacher" + std::to_string(n), &t.teacherItems[n - 1], kItemTextWidth, itemPrefix(n)});
  for (int i = 0; i < kInstructionLines; ++i) {
    const std::string number = std::to_string(i + 1);
    slots.push_back({"instruction.self" + number, &t.selfInstruction[i], kInstructionWidth, ""});
    slots.push_back({"instruction.teacher" + number, &t.teacherInstruction[i], kInstructionWidth, ""});
  }
  ratingshell::appendCreditKeys(t, slots);
  return slots;
}

std::string itemLine(const InstrumentTexts& texts, Form form, int item) {
  // The item must lie in the form's own range, 1 to kSelfItems or 1 to kTeacherItems.
  const std::string& text = form == Form::Self ? texts.selfItems[item - 1] : texts.teacherItems[item - 1];
  return common::leftJustify(text, static_cast<int>(kItemTextWidth));
}

const std::array<std::string, kInstructionLines>& instruction(const InstrumentTexts& texts, Form form) {
  return form == Form::Self ? texts.selfInstruction : texts.teacherInstruction;
}

std::string headerText(const InstrumentTexts& texts) { return kHeaderStart + texts.headerCredits; }

}  // namespace quillam
