#pragma once
// The texts this program leaves to the instrument's publisher (credits lines
// and the acknowledgements panel), kept in one table. Built-in neutral
// placeholders can be replaced at run time by the text file TOLVANE.TXT in the
// current directory, in the kit's `key=value` format (kit/core/text_file.h).
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace tolvane {

inline constexpr const char* kTextFileName = "TOLVANE.TXT";
inline constexpr int kAcknowledgementLines = 12;

// The room each text has.
inline constexpr std::size_t kReportCreditsWidth = 79;  // a printed line within the paper
inline constexpr std::size_t kScreenCreditsWidth = 64;  // centred in the title window's columns 11 to 74
inline constexpr std::size_t kAcknowledgementWidth = 49;  // centred in the panel's columns 16 to 64

struct InstrumentTexts {
  // The three credits lines at the end of the printed report: an
  // acknowledgement line and two publisher lines.
  std::string reportCredits1;
  std::string reportCredits2;
  std::string reportCredits3;
  // The credits line of the title screen and of row 25 of the entry screens.
  std::string screenCredits;
  // The lines of the acknowledgements panel, kAcknowledgementLines of them.
  std::vector<std::string> acknowledgements;
};

// The built-in placeholders.
InstrumentTexts defaultTexts();

// Applies a text file over the placeholders. Keys: credits1, credits2,
// credits3 (79 characters), screencredits (64), ack1 .. ack12 (49). The
// credits and acknowledgement placeholders point to the file, so a file that
// is used blanks those it does not give. A malformed file gives the
// placeholders and `error` says which line was wrong.
InstrumentTexts applyTextFile(std::string_view content, std::string& error);

// defaultTexts() with the file at `path` applied when it is there; `error`
// is set when a file was there but not used.
InstrumentTexts loadInstrumentTexts(const std::string& path, std::string& error);

}  // namespace tolvane
