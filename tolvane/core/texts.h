#pragma once
// The texts this program leaves to the instrument's publisher (credits lines
// and the acknowledgements panel), kept in one table. Built-in neutral
// placeholders can be replaced at run time by the text file TOLVANE.TXT in the
// current directory: one `key=value` per line, "#" starts a comment line.
#include <string>
#include <string_view>
#include <vector>

namespace tolvane {

inline constexpr const char* kTextFileName = "TOLVANE.TXT";
inline constexpr int kAcknowledgementLines = 12;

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

// Applies the `key=value` lines of a text file over `base`. Keys:
// credits1, credits2, credits3, screencredits, ack1 .. ack12. Blank lines and
// lines starting with "#" are skipped; so is a line without "=", with an
// unknown key, or with a control character in its value, so a damaged file
// can only fall back to what `base` already held. Values keep their spaces,
// lose a trailing carriage return and are cut to 79 characters so that a
// printed line stays within the paper.
InstrumentTexts applyTextFile(InstrumentTexts base, std::string_view content);

// defaultTexts() with the file at `path` applied when it can be read; a
// missing or unreadable file gives the placeholders.
InstrumentTexts loadInstrumentTexts(const std::string& path = kTextFileName);

}  // namespace tolvane
