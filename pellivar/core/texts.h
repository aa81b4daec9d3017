#pragma once
// The texts this program leaves to the instrument's publisher, kept in one
// table: the questions of the 26 items, the screen captions of items 1 to 5,
// the report captions of items 6 to 26 and the credits lines. The built-in
// texts are neutral placeholders named after each item's topic.
//
// A licensed user replaces them with the text file PELLIVAR.TXT in the
// current directory, one `key=value` per line. Keys (textKeys() lists them
// with their longest value):
//   question1 .. question26  the question of each item: items 6..26 stand on
//                            the entry screen from column 7 (43); items 1..5
//                            are shown in their help line (1-3: 72; 4: 24 and
//                            5: 30, as their code lists follow)
//   caption1 .. caption5     the screen caption of items 1..5 after "N. " (12)
//   report6 .. report26      the report caption of items 6..26 from column 6
//                            (29); report20 ends with "(Experimental)"
//   credits.title1           title screen, row 12 (60)
//   credits.title2           title screen, row 18 (59)
//   credits.welcome          the start-up screen's row 13, ending the
//                            welcome sentence (71)
//   credits.screen           row 25 of both data screens (40)
//   credits.report1 .. 3     the report's acknowledgement line and its two
//                            publisher lines (79)
#include <array>
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "pellivar/core/records.h"

namespace pellivar {

inline constexpr const char* kTextFileName = "PELLIVAR.TXT";

struct InstrumentTexts {
  std::array<std::string, kItemCount + 1> questions;       // [1..26]
  std::array<std::string, 6> particularCaptions;           // [1..5], without the number
  std::array<std::string, kItemCount + 1> reportCaptions;  // [6..26]
  std::string titleCredits1;
  std::string titleCredits2;
  std::string welcomeCredits;
  std::string screenCredits;
  std::string reportCredits1;
  std::string reportCredits2;
  std::string reportCredits3;
};

// The built-in placeholders.
InstrumentTexts defaultTexts();

// Every key of the text file and the longest value it takes.
struct TextKey {
  std::string key;
  std::size_t maxLength;
};
const std::vector<TextKey>& textKeys();

// The text a key names, or nullptr for an unknown key.
std::string* textFor(InstrumentTexts& texts, std::string_view key);

// Reads a text file of `key=value` lines (the keys above) over the
// placeholders, through the kit's loader (kit/core/text_file.h). Keys not in
// the file keep their placeholder. Any malformed line (no "=", an unknown or
// repeated key, a character outside printable ASCII, a value longer than its
// key allows, a report20 not ending in "(Experimental)") rejects the whole
// file: the result is then the placeholders and `error` names the line.
InstrumentTexts applyTextFile(std::string_view content, std::string& error);

// defaultTexts() with the file at `path` applied when it can be read and is
// well formed; `error` is set when a file was there but not used (a missing
// file is the usual case and leaves `error` empty).
InstrumentTexts loadInstrumentTexts(const std::string& path, std::string& error);

// Item n's row on the entry screen from column 3: the number, a point and
// the question from column 7 ("6.  ...", "12. ...").
std::string questionRow(const InstrumentTexts& texts, int item);

// The 15-character screen caption of item n (1..5): "N. " and the caption.
std::string particularCaption(const InstrumentTexts& texts, int item);

// The help line of entry field f (1..52).
std::string fieldHelp(const InstrumentTexts& texts, int field);

}  // namespace pellivar
