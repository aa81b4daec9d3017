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

#include "vorka/core/instrument.h"

namespace vorka {

inline constexpr const char* kTextFileName = "VORKA.TXT";
inline constexpr int kInstructionLines = 3;

// Layout limits the screens and the report rely on.
inline constexpr std::size_t kItemTextWidth = 69;        // number and wording, padded to this
inline constexpr std::size_t kInstructionWidth = 70;     // on-line help rows 10 to 12
inline constexpr std::size_t kHeaderCreditsWidth = 37;   // after the 19-character header, before column 59
inline constexpr std::size_t kReportHeaderCreditsWidth = 33;  // after 47 characters of the report's first line
inline constexpr std::size_t kReportCreditsWidth = 80;
inline constexpr std::size_t kTitleCreditsWidth = 57;    // title window rows 12 and 18, from column 12

struct InstrumentTexts {
  // Items 1 to 56: "N.  " or "NN. " and the wording; both forms share them.
  std::array<std::string, kItemCount> items;
  std::array<std::string, kInstructionLines> selfInstruction;
  std::array<std::string, kInstructionLines> othersInstruction;
  std::string headerCredits;        // after the header text on row 2 of the screens
  std::string reportHeaderCredits;  // end of the report's first line
  std::string reportCredits;        // the credits line near the report's end
  std::string titleCredits1;        // title screen, 12,12
  std::string titleCredits2;        // title screen, 12,18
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
struct TextSlot {
  std::string key;
  std::string* value;
  std::size_t width;
  std::string prefix;
};

// Every text of `texts` by key: item1 .. item56, instruction.self1 ..
// instruction.self3, instruction.others1 .. instruction.others3,
// credits.header, credits.reportheader, credits.report, credits.title1,
// credits.title2.
std::vector<TextSlot> textSlots(InstrumentTexts& texts);

}  // namespace vorka
