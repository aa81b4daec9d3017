#pragma once
// The texts this program leaves to the instrument's publisher (the short
// names of the 60 behaviour items and the credits lines), kept in one table.
// The built-in values are neutral placeholders; each entry has a key and a
// width so that a plain `key=value` text file can replace it.
#include <array>
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "brunnel/core/instrument.h"
#include "kit/core/text_file.h"

namespace brunnel {

inline constexpr const char* kTextFileName = "BRUNNEL.TXT";
inline constexpr std::size_t kLabelWidth = 32;     // number in 4 characters, then the name
inline constexpr std::size_t kItemNameWidth = 28;  // what is left of a label for the name

struct InstrumentTexts {
  std::array<std::string, kItemCount> itemNames;  // item 1 first, without the number
  std::string titleCredits1;  // title screen, 12,12
  std::string titleCredits2;  // title screen, 12,18
  std::string screenCredits;  // centred on row 25 of every framed screen
  std::string reportCredits;  // near the end of the report's second page
};

// One replaceable text: its key in the file, where it goes, its longest
// value; the kit's text key, so the text file reads straight into it.
using TextEntry = kit::TextKey;

// The built-in placeholders.
InstrumentTexts defaultTexts();

// Every replaceable text of `texts`, in file order: item1 .. item60 (the
// short name, at most 28 characters), credits.title1 (57), credits.title2
// (57), credits.screen (78), credits.report (80).
std::vector<TextEntry> textEntries(InstrumentTexts& texts);

// Sets the text under `key`; false, with nothing changed, for an unknown key
// or a value longer than its width.
bool setText(InstrumentTexts& texts, std::string_view key, std::string_view value);

// The 32-character label of item 1 to 60: "1.  " or "12. ", then the name,
// padded with spaces.
std::string itemLabel(const InstrumentTexts& texts, int item);

}  // namespace brunnel
