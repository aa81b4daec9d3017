#pragma once
// The texts this program leaves to the instrument's publisher (item
// wordings of both forms, the answering instruction of each form, credits
// lines), kept in one table of neutral placeholders. Every entry has a key, a
// width and a required start (textSlots), so a plain `key=value` file can
// replace any of them.
#include <array>
#include <cstddef>
#include <string>
#include <vector>

#include "kit/core/text_file.h"
#include "quillam/core/instrument.h"
#include "ratingshell/core/credits.h"

namespace quillam {

inline constexpr const char* kTextFileName = "QUILLAM.TXT";
inline constexpr int kInstructionLines = 3;

// Layout limits the screens and the report rely on.
inline constexpr std::size_t kItemTextWidth = 71;        // number in 4, then the wording
inline constexpr std::size_t kInstructionWidth = 70;     // on-line help, rows 10 to 12 from column 5

// The credits lines, as vorka has them, come from the rating shell.
struct InstrumentTexts : ratingshell::CreditTexts {
  // "N.  wording" (items 1-9) or "NN. wording"; padded to 71 where used.
  std::array<std::string, kSelfItems> selfItems;
  std::array<std::string, kTeacherItems> teacherItems;
  // The on-line help's answering instruction of each form.
  std::array<std::string, kInstructionLines> selfInstruction;
  std::array<std::string, kInstructionLines> teacherInstruction;
};

// The item number left-aligned in four characters: "1.  ", "12. ".
std::string itemPrefix(int item);

// The built-in placeholders.
InstrumentTexts defaultTexts();

// One replaceable entry: its key, where its value goes, its longest value and
// the text the value must start with (may be empty).
using TextSlot = kit::TextKey;

// Every entry of `texts`. Keys: self1 .. self62, teacher1 .. teacher64 (the
// whole line, starting with itemPrefix), instruction.self1 .. 3,
// instruction.teacher1 .. 3, credits.header, credits.reportheader,
// credits.report, credits.title1, credits.title2.
std::vector<TextSlot> textSlots(InstrumentTexts& texts);

// The item's line of the form, padded (or cut) to 71 characters.
std::string itemLine(const InstrumentTexts& texts, Form form, int item);

// The three instruction lines of the form.
const std::array<std::string, kInstructionLines>& instruction(const InstrumentTexts& texts, Form form);

// "QUILLAM Version 2.0" followed by the header credits.
std::string headerText(const InstrumentTexts& texts);

}  // namespace quillam
