#pragma once
// The texts this program leaves to the instrument's publisher (answering
// instructions, item wordings, credits lines), kept in one table. Built-in
// neutral placeholders can be replaced at run time by the text file
// HALVEX.TXT in the current directory (keys at applyTextFile).
#include <array>
#include <string>
#include <string_view>
#include <vector>

namespace halvex {

inline constexpr const char* kTextFileName = "HALVEX.TXT";
inline constexpr int kItemCount = 16;
inline constexpr int kInstructionLines = 6;

// Layout limits the screens and the report rely on.
inline constexpr std::size_t kInstructionWidth = 74;
inline constexpr std::size_t kItemScreenWidth = 67;
inline constexpr std::size_t kItemReportWidth = 80;
inline constexpr std::size_t kTitleCreditsWidth1 = 56;  // inside the title panel from column 13
inline constexpr std::size_t kTitleCreditsWidth2 = 58;  // inside the title window from column 12
inline constexpr std::size_t kScreenCreditsWidth = 78;  // over the bottom border, centred
inline constexpr std::size_t kReportCreditsWidth = 73;  // printed padded to exactly this

struct InstrumentTexts {
  std::array<std::string, kInstructionLines> instructions;
  // On-screen form of each item, one row (two for items 2 and 9).
  std::array<std::vector<std::string>, kItemCount> itemScreen;
  // One-line form of each item for the printed report.
  std::array<std::string, kItemCount> itemReport;
  std::string titleCredits1;  // title screen, row 12
  std::string titleCredits2;  // title screen, row 18
  std::string screenCredits;  // row 25 of every framed screen
  std::string reportCredits;  // the credits line of the report
};

// Number of on-screen rows of an item (1-based item number).
int itemScreenRows(int item);
// "N.  " for items 1-9, "NN. " for 10-16: the wording always starts four
// characters after the number's first digit.
std::string itemPrefix(int item);

// The built-in placeholders.
InstrumentTexts defaultTexts();

// Applies a text file in the kit's `key=value` format (kit/core/text_file.h)
// over the placeholders. Keys:
//   instruction1 .. instruction6       at most 74 characters
//   item1 .. item16                    on-screen row, at most 67 characters,
//                                      beginning with itemPrefix(n)
//   item2.2, item9.2                   second rows, beginning with four spaces
//   report1 .. report16                report line, at most 80 characters,
//                                      beginning with itemPrefix(n)
//   credits.title1 (56), credits.title2 (58), credits.screen (78),
//   credits.report (73)
// Keys not in the file keep their placeholder. A malformed file gives the
// placeholders and `error` says which line was wrong.
InstrumentTexts applyTextFile(std::string_view content, std::string& error);

// defaultTexts() with the file at `path` applied when it can be read and is
// well formed; `error` is set when a file was there but not used.
InstrumentTexts loadInstrumentTexts(const std::string& path, std::string& error);

}  // namespace halvex
