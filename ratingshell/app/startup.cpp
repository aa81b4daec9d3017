// The start-up screen: its fields and keys, help, the F2 check, and the
// file commands save, load and remove.
#include <algorithm>
#include <cctype>
#include <string>

#include "common/atomic_file.h"
#include "kit/core/messages.h"
#include "platform/keys.h"
#include "ratingshell/app/look.h"
#include "ratingshell/app/shell.h"

namespace ratingshell {

namespace key = platform::key;
using platform::BoxStyle;
using platform::Rect;
using platform::Screen;

namespace {

// Maximum lengths of fields 1 to 11.
constexpr std::array<std::size_t, kOnlineField> kFieldWidth = {1, 2, 8, 1, 30, 1, 30, 30, 30, 1, 1};
// Labels start at column 11 and have their "[" as 24th character, at column 34, so values start
// just after it. A label with its bracket elsewhere would be overwritten.
constexpr int kValueColumn = 35;
// Falls on the blanks before the bracket, so erasing the mark with a space damages no label.
constexpr int kMarkColumn = 32;

// The row's label when on-line administration is offered; the help's
// words for the choice.
constexpr std::string_view kOnlineLabel = "Give Test on-line (Y)  [.]";

// std::toupper is defined only for EOF and unsigned char values; runStartup() passes keys from 32
// to 125.
char upper(int c) { return static_cast<char>(std::toupper(c)); }

// True for an empty string, so callers deal with a blank value first.
bool allDigits(std::string_view s) {
  for (char c : s)
    if (c < '0' || c > '9') return false;
  return true;
}

// The character field `field` stores for key `c`, or nothing when it
// refuses it.
std::optional<char> accepted(const InstrumentDescription& d, int field, int c) {
  // Letters for the one-character fields are stored as capitals because the rest of the shell
  // compares with "Y", "M" and "F" exactly. Length is not looked at here; runStartup() checks it
  // against kFieldWidth.
  switch (field) {
    case 1:
      // The screen takes, in either case, just what F2 lets through.
      if (d.rules.field1Values.find(upper(c)) != std::string::npos) return upper(c);
      return std::nullopt;
    case 2:
      if (c >= '0' && c <= '9') return static_cast<char>(c);
      return std::nullopt;
    case 3:
      if (c == '.') return std::nullopt;
      if ((c >= 'A' && c <= 'z') || (c >= '0' && c <= '9') || c == ' ' || c == '-') return static_cast<char>(c);
      return std::nullopt;
    case 4:
      if (upper(c) == 'F' || upper(c) == 'M') return upper(c);
      return std::nullopt;
    case 6:
    case 10:
    case 11:
      if (upper(c) == 'N' || upper(c) == 'Y') return upper(c);
      return std::nullopt;
    // Free text: fields 5, 7, 8 and 9 take whatever printable key runStartup() passes on.
    default:
      return static_cast<char>(c);
  }
}

}  // namespace

// `d` is kept as a reference, so the description has to outlive the shell. On-line administration
// needs both the caller's wish and a description that has an on-line part. clearAll() comes last
// and gives the response sets their size, which gridResponses() relies on when it takes sets[0].
Shell::Shell(const InstrumentDescription& description, kit::Services services, bool online)
    : d(description), io(std::move(services)), onlineAvailable(online && description.online.has_value()) {
  drawStartupBase(startupImage, d);
  drawGridBase(gridImage, d);
  clearAll();
}

void Shell::click(platform::Console& console) const {
  if (!soundOff()) kit::sound::play(console, look::kClick);
}

void Shell::errorBeep(platform::Console& console) const {
  if (!soundOff()) kit::sound::play(console, look::kErrorBeep);
}

void Shell::cellTone(platform::Console& console, std::string_view value, bool pastItemCount) const {
  // A pitch of 0 stands for silence: a cell past the item count, an empty value, or a program
  // without a toneHz function.
  const int hz = pastItemCount || value.empty() || !d.grid.toneHz ? 0 : d.grid.toneHz(value);
  if (hz > 0 && !soundOff())
    console.tone(hz, look::kCellToneMs);
  else
    console.delay(look::kCellToneMs);
}

void Shell::message(platform::Console& console, const Placed& text) const {
  Screen& s = console.screen();
  // The last column is included, hence the - 1: 24 characters written at column 20 cover columns
  // 20 to 43.
  const Rect area{text.column, text.row, text.column + static_cast<int>(text.text.size()) - 1, text.row};
  const platform::SavedRect under = s.save(area);
  s.write(text.column, text.row, text.text, text.attribute);
  console.readKey();
  s.restore(under);
  // Keys typed ahead while the message stood would otherwise act as commands or land in a field.
  console.flushKeys();
  console.refresh();
}

void Shell::failure(platform::Console& console, std::string_view what, std::string_view reason) const {
  // Paths shorten first; only when the cause would still be cut does
  // "Not saved: " make room for it.
  std::string line = kit::failureLine(std::string(what) + std::string(reason), kFailureStyle);
  // Dots right before the suffix show that the line was cut. The second try hands `what` over as
  // part of the style instead of the text, so that it can give way to the reason.
  if (line.ends_with("..." + std::string(kFailureStyle.suffix)))
    line = kit::failureLine(reason, kit::MessageStyle{what, kFailureStyle.suffix, kFailureStyle.width});
  notice(console, line);
}

void Shell::notice(platform::Console& console, std::string_view line) const {
  // Starts at column 24, or further left if the line would pass column 79, but not left of 2. A
  // 40-character line stays at 24, one of 60 starts at 20, and a full 78 fills columns 2 to 79,
  // between the outer frame's sides.
  const int column = std::max(2, std::min(24, 80 - static_cast<int>(line.size())));
  errorBeep(console);
  message(console, Placed{column, d.messageRow, std::string(line), d.noteAttribute});
}

// Used by the constructor and by F5. Setting currentRater to 0 also matters to the recovery
// snapshot, which puts `working` into a rater's set only while a rater is current.
void Shell::clearAll() {
  fields = StartupFields{};
  sets.assign(static_cast<std::size_t>(d.layout.responseSets),
              Responses(static_cast<std::size_t>(d.layout.linesPerSet)));
  working = Responses(static_cast<std::size_t>(d.layout.linesPerSet));
  currentRater = 0;
  itemsMissing.assign(sets.size(), false);
}

// ---- the screen ----

namespace {

// Only the display is cut to the field's width; a longer value from a file stays whole in memory.
// Nothing is cleared behind the value, so a caller that shortens it has to put the dots back.
void writeValue(Screen& s, int field, const std::string& value) {
  const std::size_t width = kFieldWidth[static_cast<std::size_t>(field - 1)];
  s.write(kValueColumn, field + kFirstFieldRow - 1, value.substr(0, width), look::kYellowOnBlue);
}

}  // namespace

// The order matters: clearing wipes the whole screen, and the credits on row 25 are written over
// the outer frame's bottom line.
void drawFramedScreen(Screen& s, const InstrumentDescription& d, std::string_view tag) {
  s.clearAll(look::kWhiteOnBlue);
  s.box(Rect{1, 1, 80, 25}, BoxStyle::Single, look::kWhiteOnBlue);
  s.box(Rect{6, 4, d.innerFrameRight, 22}, BoxStyle::Single, look::kWhiteOnBlue);
  s.write(3, 2, d.header, d.headerAttribute);
  s.write(59, 2, tag, d.headerAttribute);
  if (!d.screenCredits.empty()) s.writeCentred(25, d.screenCredits, look::kWhiteOnBlue);
}

void drawStartupBase(Screen& s, const InstrumentDescription& d) {
  drawFramedScreen(s, d, " [ Startup  Data ]  ");
  const std::string keys = "F1-Help F2-Continue F3-Save F4-Load F5-Clear F6-Remove F10-Quit";
  if (d.keyLineCentred)
    s.writeCentred(23, keys, look::kYellowOnBlue);
  else
    s.write(8, 23, keys, look::kYellowOnBlue);
}

void Shell::drawStartup(platform::Console& console) {
  Screen& s = console.screen();
  // Wipes whatever a picker or the grid left, so the labels and values have to be written after
  // it.
  s.copyCellsFrom(startupImage);
  s.setCursorShape(platform::CursorShape::Hidden);
  for (int f = 1; f <= kShownFields; ++f) {
    // The label brings back the field's dots before the value goes over them, so a shorter value
    // leaves no remains of the old one.
    s.write(11, f + kFirstFieldRow - 1, d.labels[static_cast<std::size_t>(f - 1)], look::kWhiteOnBlue);
    writeValue(s, f, fields[static_cast<std::size_t>(f - 1)]);
  }
  if (onlineAvailable) {
    s.write(11, kOnlineField + kFirstFieldRow - 1, kOnlineLabel, look::kWhiteOnBlue);
    writeValue(s, kOnlineField, fields[kOnlineField - 1]);
  }
  // Each redraw returns to field 1, whose context line is written below; a save, load, removal or
  // clearing therefore loses the user's row.
  row = kFirstFieldRow;
  s.put(kMarkColumn, row, look::kMark, look::kYellowOnBlue);
  s.write(10, 19, d.contextLines[0], d.contextAttribute);
}

// Returns the first problem found, with the place to show it. Missing entries are looked for
// before the age and an optional sex are checked for sense, and F2 goes on only when nothing is
// returned.
std::optional<FieldProblem> Shell::checkFields() const {
  const StartupRules& r = d.rules;
  const std::string& f1 = fields[0];
  const std::string& age = fields[1];
  const std::string& sex = fields[3];
  // The length is tested first, so f1[0] is read only when there is exactly one character.
  if (f1.size() != 1 || r.field1Values.find(f1[0]) == std::string::npos) return FieldProblem{34, 6, r.field1Message};
  if (r.ageRequired && age.empty()) return FieldProblem{34, 7, r.ageMissingMessage};
  if (fields[2].empty()) return FieldProblem{34, 8, "<< Error:  Name or ID Code needed to continue."};
  const bool sexGiven = sex == "M" || sex == "F";
  if (r.sexRequired && !sexGiven) return FieldProblem{34, 9, r.sexMessage};
  if (!age.empty()) {
    bool fits = allDigits(age);
    // An ageMax of 0 turns the range check off; digits alone are then enough.
    if (fits && r.ageMax > 0) {
      // A file can hold up to 40 digits, too many for any number type.
      const std::size_t first = std::min(age.find_first_not_of('0'), age.size());
      // Leading zeros are dropped so that the length tells the size: "007" becomes "7". For "000"
      // the search finds nothing, min() gives the full length, and the empty rest counts as 0.
      const std::string_view digits = std::string_view(age).substr(first);
      // More than three digits count as too old without being converted, so std::stoi cannot
      // overflow: "1234" gives ageMax + 1. This holds for an ageMax of up to 999.
      const int years = digits.size() > 3 ? r.ageMax + 1 : digits.empty() ? 0 : std::stoi(std::string(digits));
      fits = years >= r.ageMin && years <= r.ageMax;
    }
    if (!fits) return FieldProblem{34, 7, r.ageMessage};
  }
  // An optional sex may be left blank, but a value read from a file still has to be M or F.
  if (!sex.empty() && !sexGiven) return FieldProblem{34, 9, r.sexMessage};
  return std::nullopt;
}

int Shell::runStartup(platform::Console& console) {
  drawStartup(console);
  Screen& s = console.screen();
  // Clears the mark while `row` still names the old row, then draws the mark and context line for
  // the new one.
  const auto moveTo = [&](int next) {
    click(console);
    s.put(kMarkColumn, row, ' ', look::kWhiteOnBlue);
    row = next;
    s.put(kMarkColumn, row, look::kMark, look::kYellowOnBlue);
    s.write(10, 19, d.contextLines[static_cast<std::size_t>(row - kFirstFieldRow)], d.contextAttribute);
  };
  // Wraps to field 1 after the last row, which is the on-line field's only when that is offered.
  const auto nextRow = [&] { return row == lastRow() ? kFirstFieldRow : row + 1; };
  for (;;) {
    // Worked out afresh for each key, since moving, and commands that redraw the screen, change
    // `row`.
    const int field = row - kFirstFieldRow + 1;
    std::string& value = fields[static_cast<std::size_t>(field - 1)];
    const std::size_t width = kFieldWidth[static_cast<std::size_t>(field - 1)];
    const int k = console.readKey();
    if (k == key::Down || k == key::Enter) {
      moveTo(nextRow());
    } else if (k == key::Up) {
      moveTo(row == kFirstFieldRow ? lastRow() : row - 1);
    } else if (k >= 32 && k <= 125) {
      const std::optional<char> c = accepted(d, field, k);
      // A full field refuses further keys instead of replacing its text, so a "Y" has to be erased
      // before an "N" can be typed.
      if (!c || value.size() >= width) {
        errorBeep(console);
        continue;
      }
      value += *c;
      writeValue(s, field, value);
      // Filling the field moves on by itself: one key is enough in the one-character fields, two
      // digits in the age.
      if (value.size() >= width) moveTo(nextRow());
    } else if (k == key::Backspace) {
      if (value.empty()) {
        errorBeep(console);
        continue;
      }
      value.pop_back();
      // Puts a dot where the removed character stood: "AB" becomes "A.".
      writeValue(s, field, value.substr(0, width) + ".");
    } else if (k == key::Del) {
      s.write(kValueColumn, row, std::string(width, '.'), look::kYellowOnBlue);
      value.clear();
    } else if (k == key::F1) {
      help(console);
    } else if (k == key::F2) {
      // A problem keeps the user on this screen, with the message laid over the field concerned
      // until a key is pressed.
      if (const std::optional<FieldProblem> p = checkFields()) {
        errorBeep(console);
        message(console, Placed{p->column, p->row, p->message, look::kWhiteOnBlack});
        continue;
      }
      s.put(kMarkColumn, row, ' ', look::kWhiteOnBlue);
      return key::F2;
    } else if (k == key::F3) {
      save(console);
    } else if (k == key::F4) {
      load(console);
    } else if (k == key::F5) {
      clearAll();
      // Called once the fields are empty, as save() and load() do after they have succeeded.
      recovery.settled();
      drawStartup(console);
    } else if (k == key::F6) {
      remove(console);
    } else if (k == key::F10) {
      s.put(kMarkColumn, row, ' ', look::kWhiteOnBlue);
      // No field check is made on the way out; mainLoop() ends on this key, and runRatingProgram()
      // then discards the recovery copy.
      return key::F10;
    }
  }
}

void Shell::help(platform::Console& console) {
  Screen& s = console.screen();
  // A copy of the whole screen, so closing the help leaves the mark and the current row where they
  // were, unlike a call to drawStartup().
  const Screen before = s;
  s.fill(d.helpFrame, ' ', look::kWhiteOnRed);
  s.box(d.helpFrame, BoxStyle::DoubleHorizontal, look::kWhiteOnRed);
  for (const Placed& p : d.helpLines) s.write(p.column, p.row, p.text, p.attribute);
  if (onlineAvailable) s.write(d.onlineHelpLine.column, d.onlineHelpLine.row, d.onlineHelpLine.text, d.onlineHelpLine.attribute);
  s.write(d.helpPressAKey.column, d.helpPressAKey.row, d.helpPressAKey.text, d.helpPressAKey.attribute);
  console.readKey();
  s.copyCellsFrom(before);
  console.flushKeys();
}

// ---- files ----

void Shell::save(platform::Console& console) {
  const std::string& code = fields[2];
  if (code.empty()) {
    errorBeep(console);
    message(console, Placed{24, d.messageRow, "File NAME NEEDED:  Press a Key", d.noteAttribute});
  } else if (!common::isPlainFileName(code)) {
    // Only a file read from disk can hold such a name; the screen cannot type it.
    failure(console, "Not saved: ", "the name \"" + kit::printable(code) + "\" is not a plain file name");
  } else {
    RatingFile file{fields, sets};
    const std::string path = io.inDirectory(ratingFileName(code, d.extension));
    // The result is the reason for a failure, or nothing when the file was written.
    if (const std::optional<std::string> failed = common::writeFileAtomic(path, encodeRatingFile(file, d.layout))) {
      failure(console, "Not saved: ", *failed);
    } else {
      // Reached only after a successful write, so a failed save does not settle the recovery copy.
      recovery.settled();
      errorBeep(console);
      message(console, Placed{20, d.messageRow, "Data Saved:  Press a Key", d.noteAttribute});
    }
  }
  console.flushKeys();
  // Runs after failures too, and puts the user back on field 1.
  drawStartup(console);
}

void Shell::load(platform::Console& console) {
  const textkit::PickResult picked = kit::pickInWindow(console, d.loadWindow, io.pick, io.inDirectory(d.mask));
  const bool chosen = kit::chosen(picked);
  std::optional<std::string> problem;
  if (chosen) {
    const std::string path = kit::pathFromCurrent(picked.path);
    std::string error;
    // The error from reading is shown as it stands, while a refusal by takeFile() gets the path
    // put in front. In both cases the subject in memory stays unchanged.
    std::optional<RatingFile> file = readRatingFile(path, d.layout, error);
    if (!file)
      problem = error;
    else if (std::optional<std::string> why = takeFile(*file))
      problem = path + ": " + *why;
    if (!problem) recovery.settled();
  }
  // Comes before any message: the picker has covered the screen, and message() puts back whatever
  // it finds beneath it. It also shows the fields just loaded.
  drawStartup(console);
  if (problem) {
    failure(console, "Not loaded: ", *problem);
  } else if (d.tellsPickOutcome) {
    errorBeep(console);
    message(console, Placed{24, d.messageRow, chosen ? "Data Loaded:  Press a Key" : "No file Chosen:  Press a Key",
                            d.noteAttribute});
  }
}

void Shell::remove(platform::Console& console) {
  const textkit::PickResult picked = kit::pickInWindow(console, d.removeWindow, io.pick, io.inDirectory(d.mask));
  const bool chosen = kit::chosen(picked);
  std::optional<std::string> failed;
  // Only the file goes; the fields and responses in memory stay and can be saved again with F3.
  if (chosen) failed = common::removeFile(kit::pathFromCurrent(picked.path));
  drawStartup(console);
  if (failed) {
    // `failed` can be set only when a file was chosen, so a pick given up goes on to the branch
    // below, which speaks of it only if tellsPickOutcome is set.
    failure(console, "Not removed: ", *failed);
  } else if (chosen || d.tellsPickOutcome) {
    errorBeep(console);
    message(console, Placed{24, d.messageRow, chosen ? "File Erased:  Press a Key" : "No file Chosen:  Press a Key",
                            d.noteAttribute});
  }
}

}  // namespace ratingshell
