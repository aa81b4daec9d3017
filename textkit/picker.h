#pragma once
// The file picker every program uses to choose a saved data file to load or
// remove. It lists a directory's subdirectories and the files matching a
// mask in a box on the screen, lets the examiner move a highlight, step into
// subdirectories and switch between a detailed and a wide layout, and puts
// the screen, the cursor position and the cursor shape back on every return.
//
// Paths use "/". Directory paths always end in "/"; a relative directory in
// the mask is taken from the current directory. The picker never changes the
// program's current directory.
#include <string>
#include <string_view>
#include <vector>

#include "platform/console.h"

namespace textkit {

// Why nothing was chosen, when nothing was. Every caller treats a status other
// than PickChosen as "nothing chosen".
enum PickStatus : int {
  PickChosen = 0,         // `path` holds the chosen file
  PickEscaped = 1,        // Esc or the right mouse button
  PickNoMemory = 2,       // the screen copy or the list could not be held
  PickNoEntries = 3,      // "No files found.... press any key" was shown
  PickUnreadableCwd = 99, // the current directory cannot be read
};

struct PickResult {
  std::string path;  // directory + name (+ "." + extension); empty unless chosen
  int status = PickEscaped;
};

// `mask`: at most 80 characters, e.g. "*.HVX", "data/*.TLV", "data/".
// Matching is case-insensitive. `colour` picks the colour or the monochrome
// set of colours.
PickResult PickFile(platform::Console& console, std::string_view mask, bool colour);
// As above, colours from console.isColour().
PickResult PickFile(platform::Console& console, std::string_view mask);

// ---- Pieces exposed for tests and for callers that show file details ----

// One listed entry as the picker holds it.
struct PickEntry {
  std::string fullName;   // the whole name on disk (returned when chosen)
  std::string name;       // before the last ".", 8 places; ".." whole
  std::string extension;  // after the last ".", 3 places
  bool directory = false;
  bool readOnly = false, hidden = false;
  // No file here has these (the listing never sets them); they stay so that
  // an entry can say everything the detail line has a letter for.
  bool system = false, archive = false;
  unsigned long long size = 0;
  // Local modification time, broken down.
  int year = 1980, month = 1, day = 1, hour = 0, minute = 0;
  // The name column when the listing had to tell this entry apart from
  // another that would look the same; empty otherwise.
  std::string shown;
};

// The 12-character name column: name, "." and extension when not empty,
// padded with spaces. A name longer than its 8 places shows its first 7
// characters and the mark "~"; an extension longer than 3 its first 2 and
// "~". (`shown` instead, when set.)
std::string pickNameText(const PickEntry& e);

// Sets `shown` on the marked entries that would look like another entry:
// they show their last characters after the mark, as many as it takes
// ("Longfi~e.HVX", "Longfi~2.HVX"), or else a number after it. Entries alike
// though shown whole ("bad?.hvx" twice) are numbered, all but the first.
void tellNamesApart(std::vector<PickEntry>& entries);
// The detailed layout's 51 characters: name, size or "<DIR>", date, 12-hour
// clock with "a"/"p", attribute letters "RHSA".
std::string pickDetailText(const PickEntry& e);

// How the mask splits into the directory listed (ending in "/") and the
// pattern. `cwd` is the current directory.
struct MaskParts {
  std::string directory;
  std::string pattern;
};
MaskParts splitMask(std::string_view mask, const std::string& cwd);

// The path shown on the box's top line: itself when it fits in
// `boxWidth` - 4 characters, else character 17 and its last
// `boxWidth` - 5 characters.
std::string shortenedPath(const std::string& path, int boxWidth);

}  // namespace textkit
