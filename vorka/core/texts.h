#pragma once
// The texts this program leaves to the instrument's publisher (item
// wordings, the answering instruction of each form, credits lines), kept in
// one table. The built-in values are neutral placeholders; textSlots names
// each one under the key a `key=value` text file gives it, with the layout
// rule the value must keep.
#include <array>
#include <cstddef>
#include <string>
#include <vector>

#include "kit/core/text_file.h"
#include "ratingshell/core/credits.h"
#include "vorka/core/instrument.h"

namespace vorka {

inline constexpr const char* kTextFileName = "VORKA.TXT";
inline constexpr int kInstructionLines = 3;

// Layout limits the screens and the report rely on.
inline constexpr std::size_t kItemTextWidth = 69;        // number and wording, padded to this
inline constexpr std::size_t kInstructionWidth = 70;     // on-line help rows 10 to 12

// The credits lines, as quillam has them, come from the rating shell.
struct InstrumentTexts : ratingshell::CreditTexts {
  // Items 1 to 56: "N.  " or "NN. " and the wording; both forms share them.
  std::array<std::string, kItemCount> items;
  std::array<std::string, kInstructionLines> selfInstruction;
  std::array<std::string, kInstructionLines> othersInstruction;
};

// "N.  " for items 1-9, "NN. " for 10-56.
std::string itemPrefix(int item);

// The built-in placeholders.
InstrumentTexts defaultTexts();

// Item `item` (1-based) as the report and the on-line screens show it:
// padded with spaces, or cut, to 69 characters.
std::string itemLine(const InstrumentTexts& texts, int item);

// The answering instruction of a form, three lines.
const std::array<std::string, kInstructionLines>& instructionOf(const InstrumentTexts& texts, Form form);

// The header on row 2 of every framed screen.
std::string headerText(const InstrumentTexts& texts);

// One replaceable text: the key naming it in a text file, where it lives,
// its longest allowed value and the start it must keep (the item number).
using TextSlot = kit::TextKey;

// Every text of `texts` by key: item1 .. item56, instruction.self1 ..
// instruction.self3, instruction.others1 .. instruction.others3,
// credits.header, credits.reportheader, credits.report, credits.title1,
// credits.title2.
std::vector<TextSlot> textSlots(InstrumentTexts& texts);

}  // namespace vorka
