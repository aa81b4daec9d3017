// The start-up screen: its fields and keys, help, the F2 check, and the
// file commands save, load and remove.
#include <algorithm>
#include <cctype>
#include <string>

#include "common/atomic_file.h"
#include "kit/core/kept.h"
#include "kit/core/messages.h"
#include "kit/focus.h"
#include "kit/screen_layout.h"
#include "platform/keys.h"
#include "ratingshell/app/look.h"
#include "ratingshell/app/shell.h"

namespace ratingshell {

namespace key = platform::key;
using platform::BoxStyle;
using platform::Rect;
using platform::Screen;

namespace {

// Maximum lengths of the fields, in file order.
constexpr std::array<std::size_t, indexOf(Field::Online) + 1> kFieldWidth = {1, 2, 8, 1, 30, 1, 30, 30, 30, 1, 1};
// The width limits what is typed and shown, not what is stored: a loaded file can put a longer
// value in memory.
constexpr std::size_t widthOf(Field f) { return kFieldWidth[indexOf(f)]; }
// The mark uses the first of the two blanks before a label's bracket at column 34, so erasing it
// with a space damages nothing.
constexpr int kValueColumn = 35;
constexpr int kMarkColumn = 32;
// Fields this short show their whole value or refuse F2.
constexpr std::size_t kShortField = 8;

// Like the yes/no message below, 46 characters long, so that from column 34 it ends at column 79,
// inside the frame.
constexpr std::string_view kNameMessage = "<< Error:  Name or ID Code needed to continue.";
// The yes/no fields take one key; a file may hold more.
constexpr std::string_view kYesMessage = "<< Error:  a Y, an N or nothing is needed.    ";

char upper(int c) { return static_cast<char>(std::toupper(c)); }

// True for an empty string, so a caller that needs a digit must test for emptiness itself.
bool allDigits(std::string_view s) {
  for (char c : s)
    if (c < '0' || c > '9') return false;
  return true;
}

// The character field `field` stores for key `c`, or nothing when it
// refuses it.
std::optional<char> accepted(const InstrumentDescription& d, Field field, int c) {
  // Letters for the first field, sex and the yes/no fields are stored in upper case, which is what
  // checkFields and the "Y" tests of Program compare with. Fields without a case of their own take
  // every character the key loop passes on.
  switch (field) {
    case Field::Form:
      // The screen takes, in either case, just what F2 lets through.
      if (d.rules.field1Values.find(upper(c)) != std::string::npos) return upper(c);
      return std::nullopt;
    case Field::Age:
      if (c >= '0' && c <= '9') return static_cast<char>(c);
      return std::nullopt;
    case Field::Name:
      if (c == '.') return std::nullopt;
      if ((c >= 'A' && c <= 'z') || (c >= '0' && c <= '9') || c == ' ' || c == '-') return static_cast<char>(c);
      return std::nullopt;
    case Field::Sex:
      if (upper(c) == 'F' || upper(c) == 'M') return upper(c);
      return std::nullopt;
    case Field::Printer:
    case Field::SoundOff:
    case Field::Online:
      if (upper(c) == 'N' || upper(c) == 'Y') return upper(c);
      return std::nullopt;
    default:
      return static_cast<char>(c);
  }
}

}  // namespace

// The description is held by reference and must outlive the program. On-line entry needs both the
// caller's wish and a description that has it. clearAll has to run here because it creates the
// response sets that gridResponses indexes.
Program::Program(const InstrumentDescription& description, kit::Services services, bool online)
    : d(description), io(std::move(services)), onlineAvailable(online && description.online.has_value()) {
  drawStartupBase(startupImage, d);
  drawGridBase(gridImage, d);
  clearAll();
}

void Program::click(platform::Console& console) const {
  if (!soundOff()) kit::sound::play(console, look::kClick);
}

void Program::errorBeep(platform::Console& console) const {
  if (!soundOff()) kit::sound::play(console, look::kErrorBeep);
}

// When no tone is due, or sound is off, it waits just as long as the tone would have lasted, so
// the pace of entry stays the same.
void Program::cellTone(platform::Console& console, std::string_view value, bool pastItemCount) const {
  const int hz = pastItemCount || value.empty() || !d.grid.toneHz ? 0 : d.grid.toneHz(value);
  if (hz > 0 && !soundOff())
    console.tone(hz, look::kCellToneMs);
  else
    console.delay(look::kCellToneMs);
}

// Makes no sound itself; callers beep first where they want it. The text must not be empty, since
// the saved area runs from its first to its last column: 24 characters at column 20 cover columns
// 20 to 43.
void Program::message(platform::Console& console, const kit::PlacedText& text) const {
  Screen& s = console.screen();
  const Rect area{text.column, text.row, text.column + static_cast<int>(text.text.size()) - 1, text.row};
  const platform::SavedRect under = s.save(area);
  kit::draw(s, text);
  kit::readKeyAt(console, text.column, text.row);
  s.restore(under);
  console.flushKeys();
  // The screen without the message is shown when the program next waits:
  // a caller may discard keys once more (a save does), and a key typed
  // once the message is seen gone must not be among them.
}

void Program::failure(platform::Console& console, std::string_view what, std::string_view reason) const {
  // Paths shorten first; only when the cause would still be cut does
  // "Not saved: " make room for it.
  std::string line = kit::failureLine(std::string(what) + std::string(reason), kFailureStyle);
  // An ending of "..." before the suffix shows that the reason itself was cut. The line is then
  // built again from the reason alone, with `what` passed as the style's prefix.
  if (line.ends_with("..." + std::string(kFailureStyle.suffix)))
    line = kit::failureLine(reason, kit::MessageStyle{what, kFailureStyle.suffix, kFailureStyle.width});
  notice(console, line);
}

void Program::notice(platform::Console& console, std::string_view line) const {
  // Starts at column 24, or further left when the line would pass column 79: 30 characters stay at
  // 24, 70 start at 10, and the full 78 start at 2, clear of the frame's corners.
  const int column = std::max(2, std::min(24, 80 - static_cast<int>(line.size())));
  errorBeep(console);
  message(console, kit::PlacedText{column, d.messageRow, std::string(line), d.noteColour});
}

// Leaves every set with one empty response per line of the layout, so items can be indexed without
// a size check. It touches neither the recovery copy nor the screen; callers see to both.
void Program::clearAll() {
  fields = StartupFields{};
  sets.assign(static_cast<std::size_t>(d.layout.responseSets),
              Responses(static_cast<std::size_t>(d.layout.linesPerSet)));
  working = Responses(static_cast<std::size_t>(d.layout.linesPerSet));
  currentSet = 0;
  itemsMissing.assign(sets.size(), false);
}

// ---- the screen ----

namespace {

// Cuts an overlong value from a file to the field's width. A shorter value leaves the cells after
// it as they are, so the label's dots still show there.
void writeValue(Screen& s, Field field, const std::string& value) {
  s.write(kValueColumn, rowOf(field), value.substr(0, widthOf(field)), colour::kYellowOnBlue.attr());
}

}  // namespace

void drawFramedScreen(Screen& s, const InstrumentDescription& d, std::string_view tag) {
  s.clearAll(colour::kWhiteOnBlue.attr());
  s.box(Rect{1, 1, 80, 25}, BoxStyle::Single, colour::kWhiteOnBlue.attr());
  s.box(Rect{6, 4, d.innerFrameRight, 22}, BoxStyle::Single, colour::kWhiteOnBlue.attr());
  s.write(3, 2, d.header, d.headerColour.attr());
  s.write(59, 2, tag, d.headerColour.attr());
  // Row 25 is the outer frame's bottom line, so the credits must be written after the box or it
  // would overwrite them.
  if (!d.screenCredits.empty()) s.writeCentred(25, d.screenCredits, colour::kWhiteOnBlue.attr());
}

void drawStartupBase(Screen& s, const InstrumentDescription& d) {
  drawFramedScreen(s, d, " [ Startup  Data ]  ");
  const std::string keys = "F1-Help F2-Continue F3-Save F4-Load F5-Clear F6-Remove F10-Quit";
  if (d.keyLineCentred)
    s.writeCentred(23, keys, colour::kYellowOnBlue.attr());
  else
    s.write(8, 23, keys, colour::kYellowOnBlue.attr());
}

// Redraws everything from the fields in memory and moves back to the first row, so after a save,
// load, clear or remove the user starts at the top again.
void Program::drawStartup(platform::Console& console) {
  Screen& s = console.screen();
  s.copyCellsFrom(startupImage);
  s.setCursorShape(platform::CursorShape::Hidden);
  // lastRow() leaves the on-line row out when on-line entry is not available, so its label is then
  // neither drawn nor reachable.
  for (int r = kFirstFieldRow; r <= lastRow(); ++r) {
    const Field f = fieldOnRow(r);
    s.write(11, r, d.labels[f], colour::kWhiteOnBlue.attr());
    writeValue(s, f, field(fields, f));
  }
  row = kFirstFieldRow;
  s.put(kMarkColumn, row, look::kMark, colour::kYellowOnBlue.attr());
  s.setCursor(kValueColumn, row);
  s.write(10, 19, d.contextLines[Field::Form], d.contextColour.attr());
}

// Returns only the first problem found: missing entries come before wrong age or sex values, and
// overlong short fields come last. Column 34 puts the message over the field's bracket and value.
std::optional<FieldProblem> Program::checkFields() const {
  const StartupRules& r = d.rules;
  const std::string& f1 = field(fields, Field::Form);
  const std::string& age = field(fields, Field::Age);
  const std::string& sex = field(fields, Field::Sex);
  const auto problem = [](Field f, std::string_view message) { return FieldProblem{34, rowOf(f), std::string(message)}; };
  // The size test comes first so that f1[0] is read only when there is exactly one character.
  if (f1.size() != 1 || r.field1Values.find(f1[0]) == std::string::npos) return problem(Field::Form, r.field1Message);
  if (r.ageRequired && age.empty()) return problem(Field::Age, r.ageMissingMessage);
  if (field(fields, Field::Name).empty()) return problem(Field::Name, kNameMessage);
  const bool sexGiven = sex == "M" || sex == "F";
  if (r.sexRequired && !sexGiven) return problem(Field::Sex, r.sexMessage);
  // An empty age gets here only when the rules do not require one, and it passes. With ageMax at 0
  // any number of digits is accepted here and ageMin is not applied either.
  if (!age.empty()) {
    bool fits = allDigits(age);
    if (fits && r.ageMax > 0) {
      // A file can hold up to 40 digits, too many for any number type.
      const std::size_t first = std::min(age.find_first_not_of('0'), age.size());
      const std::string_view digits = std::string_view(age).substr(first);
      // Leading zeros are dropped first: "007" becomes 7 and "000" becomes an empty string, taken
      // as 0. More than three remaining digits count as ageMax + 1, which fails the range without
      // calling std::stoi on a number it could not hold.
      const int years = digits.size() > 3 ? r.ageMax + 1 : digits.empty() ? 0 : std::stoi(std::string(digits));
      fits = years >= r.ageMin && years <= r.ageMax;
    }
    if (!fits) return problem(Field::Age, r.ageMessage);
  }
  // Reached with a wrong value only when sex is optional; a required one was refused above.
  if (!sex.empty() && !sexGiven) return problem(Field::Sex, r.sexMessage);
  // A file can hold more than a short field shows; acting on a value the
  // examiner cannot see (an age "012" shown as "01", a name saved under
  // more letters than it shows) would mislead, so the whole field must fit.
  for (int row = kFirstFieldRow; row <= lastRow(); ++row) {
    // This loop's `row` hides the member of that name, so the check does not move the cursor. Long
    // fields such as the comments are skipped and may hold more than they show.
    const Field f = fieldOnRow(row);
    if (widthOf(f) > kShortField || field(fields, f).size() <= widthOf(f)) continue;
    switch (f) {
      case Field::Form: return problem(f, r.field1Message);
      case Field::Age: return problem(f, r.ageMessage);
      case Field::Name: return problem(f, kNameMessage);
      case Field::Sex: return problem(f, r.sexMessage);
      default: return problem(f, kYesMessage);
    }
  }
  return std::nullopt;
}

// Each key acts on the field of the current row and changes `fields` directly, so there is nothing
// to commit on leaving. Only F2 with its checks passed and F10 return; the other keys keep the
// loop going.
int Program::runStartup(platform::Console& console) {
  drawStartup(console);
  Screen& s = console.screen();
  // Erases the old mark while `row` still names its place, then moves. Mark, cursor and context
  // line have to change together with `row`.
  const auto moveTo = [&](int next) {
    click(console);
    s.put(kMarkColumn, row, ' ', colour::kWhiteOnBlue.attr());
    row = next;
    s.put(kMarkColumn, row, look::kMark, colour::kYellowOnBlue.attr());
    s.setCursor(kValueColumn, row);
    s.write(10, 19, d.contextLines[fieldOnRow(row)], d.contextColour.attr());
  };
  const auto nextRow = [&] { return row == lastRow() ? kFirstFieldRow : row + 1; };
  for (;;) {
    const Field current = fieldOnRow(row);
    // Taken anew for every key, because the last one may have moved to another row.
    std::string& value = field(fields, current);
    const std::size_t width = widthOf(current);
    const int k = console.readKey();
    if (k == key::Down || k == key::Enter) {
      moveTo(nextRow());
    } else if (k == key::Up) {
      moveTo(row == kFirstFieldRow ? lastRow() : row - 1);
    } else if (k >= 32 && k <= 125) {
      const std::optional<char> c = accepted(d, current, k);
      // A full field refuses further characters; so does one that a file filled past its width,
      // until enough is deleted.
      if (!c || value.size() >= width) {
        errorBeep(console);
        continue;
      }
      value += *c;
      writeValue(s, current, value);
      // Filling a field moves on by itself: one accepted key does it in a one-character field, the
      // eighth in the name. From the last row it goes round to the first.
      if (value.size() >= width) moveTo(nextRow());
    } else if (k == key::Backspace) {
      if (value.empty()) {
        errorBeep(console);
        continue;
      }
      value.pop_back();
      // The added dot restores the cell of the erased character: "AB" becomes "A" and is shown as
      // "A.". If a file's value still fills the width, writeValue cuts the dot off again.
      writeValue(s, current, value.substr(0, width) + ".");
    } else if (k == key::Del) {
      // Writes dots over the full width, since writing an empty value would leave the old
      // characters on screen.
      s.write(kValueColumn, row, std::string(width, '.'), colour::kYellowOnBlue.attr());
      value.clear();
    } else if (k == key::F1) {
      help(console);
    } else if (k == key::F2) {
      // A failed check leaves row, mark and fields as they were, so the user can correct the entry
      // at once.
      if (!fieldsPass(console)) continue;
      s.put(kMarkColumn, row, ' ', colour::kWhiteOnBlue.attr());
      return key::F2;
    } else if (k == key::F3) {
      save(console);
    } else if (k == key::F4) {
      load(console);
    } else if (k == key::F5) {
      // keepUnsaved has to come before clearAll, while the entries are still in memory; settled
      // follows once they are gone.
      recovery.keepUnsaved();
      clearAll();
      recovery.settled();
      drawStartup(console);
    } else if (k == key::F6) {
      remove(console);
    } else if (k == key::F8) {
      view(console);
    } else if (k == key::F10) {
      s.put(kMarkColumn, row, ' ', colour::kWhiteOnBlue.attr());
      return key::F10;
    }
  }
}

bool Program::fieldsPass(platform::Console& console) {
  const std::optional<FieldProblem> p = checkFields();
  if (!p) return true;
  errorBeep(console);
  message(console, kit::PlacedText{p->column, p->row, p->message, colour::kWhiteOnBlack});
  return false;
}

void Program::help(platform::Console& console) {
  Screen& s = console.screen();
  // Copies the whole screen, so closing the help brings back the mark and the values exactly, and
  // `row` stays where it was, unlike after a file command.
  const Screen before = s;
  s.fill(d.helpFrame, ' ', colour::kWhiteOnRed.attr());
  s.box(d.helpFrame, BoxStyle::DoubleHorizontal, colour::kWhiteOnRed.attr());
  const StartupHelp& h = d.help;
  // The on-line line is left out when that entry is not available, matching the fields shown.
  for (const kit::PlacedText* p : {&h.heading, &h.name, &h.printer, &h.sound, &h.sex, &h.continueKey, &h.saveKey, &h.loadKey,
                          &h.clearKey, &h.removeKey, &h.quitKey, &h.form, &h.online, &h.pressAKey})
    if (p != &h.online || onlineAvailable) kit::draw(s, *p);
  kit::readKeyAt(console, h.heading.column, h.heading.row);
  s.copyCellsFrom(before);
  console.flushKeys();
}

// ---- files ----

void Program::save(platform::Console& console) {
  // Three outcomes: no name, a name that cannot serve as a file name, or a write attempt. All end
  // with the waiting keys discarded and the screen redrawn from the first row.
  const std::string& code = field(fields, Field::Name);
  if (code.empty()) {
    errorBeep(console);
    message(console, kit::PlacedText{24, d.messageRow, "File NAME NEEDED:  Press a Key", d.noteColour});
  } else if (!common::isPlainFileName(code)) {
    // Only a file read from disk can hold such a name; the screen cannot type it.
    failure(console, "Not saved: ", "the name \"" + kit::printable(code) + "\" is not a plain file name");
  } else {
    RatingFile file{fields, sets};
    const std::string path = io.inDirectory(ratingFileName(code, d.extension));
    // Must be set up before the file is written and finished after it. A failure in keeping is
    // reported by itself and does not stop the save from being reported as done.
    kit::Keeping keeping(io.kept);
    const common::Result<void> saved = common::writeFileAtomic(path, encodeRatingFile(file, d.layout));
    if (const common::Result<void> kept = keeping.finish(); !kept.ok()) failure(console, "", kept.error());
    if (!saved.ok()) {
      failure(console, "Not saved: ", saved.error());
    } else {
      // Only a completed write settles the recovery copy; after a failed one the entries still
      // count as unsaved.
      recovery.settled();
      errorBeep(console);
      message(console, kit::PlacedText{20, d.messageRow, "Data Saved:  Press a Key", d.noteColour});
    }
  }
  console.flushKeys();
  drawStartup(console);
}

// The file is read and then taken into memory as two steps, and either can refuse it. Memory is
// unchanged in both cases, so the fields redrawn afterwards are the earlier ones.
void Program::load(platform::Console& console) {
  const textkit::PickResult picked = kit::pickInWindow(console, d.loadWindow, io.pick, io.inDirectory(d.mask));
  const bool chosen = kit::chosen(picked);
  // Starts as success, so a cancelled pick is not treated as a failed load.
  common::Result<void> loaded = common::success();
  if (chosen) {
    const std::string path = kit::pathFromCurrent(picked.path);
    std::string error;
    std::optional<RatingFile> file = readRatingFile(path, d.layout, error);
    if (!file)
      loaded = common::failure(error);
    else if (const common::Result<void> taken = takeFile(*file); !taken.ok())
      loaded = common::failure(path + ": " + taken.error());
    if (loaded.ok()) recovery.settled();
  }
  // The redraw comes before the message: it replaces the picker, and the message saves and puts
  // back what it covers.
  drawStartup(console);
  if (!loaded.ok()) {
    failure(console, "Not loaded: ", loaded.error());
  } else if (d.tellsPickOutcome) {
    errorBeep(console);
    message(console, kit::PlacedText{24, d.messageRow, chosen ? "Data Loaded:  Press a Key" : "No file Chosen:  Press a Key",
                            d.noteColour});
  }
}

// Works on the disk file only; the fields and responses in memory stay, even when they came from
// the erased file.
void Program::remove(platform::Console& console) {
  const textkit::PickResult picked = kit::pickInWindow(console, d.removeWindow, io.pick, io.inDirectory(d.mask));
  const bool chosen = kit::chosen(picked);
  common::Result<void> removed = common::success();
  common::Result<void> kept = common::success();
  if (chosen) {
    kit::Keeping keeping(io.kept);
    removed = common::removeFile(kit::pathFromCurrent(picked.path));
    kept = keeping.finish();
  }
  drawStartup(console);
  if (!kept.ok()) failure(console, "", kept.error());
  if (!removed.ok()) {
    failure(console, "Not removed: ", removed.error());
  } else if (chosen || d.tellsPickOutcome) {
    errorBeep(console);
    message(console, kit::PlacedText{24, d.messageRow, chosen ? "File Erased:  Press a Key" : "No file Chosen:  Press a Key",
                            d.noteColour});
  }
}

}  // namespace ratingshell
