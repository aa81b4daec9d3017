/*
 * Supplies the pieces that rating programs share: a filled-in description, two kinds of picker
 * window, a cell tone rule, a title sequence, a load check and the display of a result screen.
 * Nothing here keeps state; apart from showResultLayout, which works on the console at once, the
 * functions build values that a program can still change before use. standardDescription puts the
 * framed picker into both its load and remove windows, so a program that wants the shadowed one
 * replaces both afterwards. The start-up screen later reads the labels, context lines, rules and
 * help texts by field.
 */
#include "ratingshell/app/standard.h"

#include <cctype>
#include <string>
#include <utility>

#include "kit/focus.h"
#include "ratingshell/app/look.h"

namespace ratingshell {

using platform::Rect;

namespace {

// The cast to unsigned char is needed because std::tolower is undefined for negative values, which
// a plain char above 127 can be.
std::string lower(std::string_view s) {
  std::string out(s);
  for (char& c : out) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return out;
}

// Row 23 lies just below the inner frame, whose bottom line is on row 22.
void drawKeyLine(platform::Screen& s) {
  s.write(18, 23, "F1-Help   F2-Continue   Esc-Startup Screen", colour::kYellowOnBlue.attr());
}

}  // namespace

// Form and Age get no label here, and Form, Age, Sex and Race no context line, so a program has to
// set these on the returned description. The same goes for the help's form line and the rules for
// the first field.
InstrumentDescription standardDescription(std::string header, std::string_view extension, const FileLayout& layout) {
  InstrumentDescription d;
  // The lower-case name is for the texts only: ".VRK" gives "name.vrk" on screen, while the file
  // extension and the picker mask "*.VRK" keep the case passed in.
  const std::string name = "name" + lower(extension);
  d.header = std::move(header);
  d.layout = layout;
  d.extension = std::string(extension);
  d.mask = "*" + d.extension;
  d.innerFrameRight = 72;
  d.headerColour = colour::kYellowOnRed;
  d.contextColour = colour::kYellowOnRed;
  d.noteColour = colour::kYellowOnRed;
  d.messageRow = 25;
  d.keyLineCentred = false;

  // Labels are written at column 11 and each bracket is their 24th character, so it stands at
  // column 34 and the value starts at 35. A label of another length would part the brackets from
  // the typed text.
  d.labels[Field::Name] = "Name or ID Code        [........]";
  d.labels[Field::Sex] = "Sex             (M/F)  [.]";
  d.labels[Field::Race] = "Race                   [..............................]";
  d.labels[Field::Printer] = "Send to Printer   (Y)  [.]";
  d.labels[Field::TestDate] = "Test Date              [..............................]";
  d.labels[Field::Facility] = "Facility / Comments    [..............................]";
  d.labels[Field::Retardation] = "Level of Retardation   [..............................]";
  d.labels[Field::SoundOff] = "Turn off sound    (Y)  [.]";
  d.labels[Field::Online] = "Give Test on-line (Y)  [.]";
  // The start-up screen writes each context line over the last without clearing the row. The
  // trailing blanks make the shorter texts cover a longer one.
  d.contextLines[Field::Name] = "Enter a Name or ID Code. Data will be saved under " + name;
  d.contextLines[Field::Printer] = "Enter a Y to send report to PRINTER.                      ";
  d.contextLines[Field::TestDate] = "Enter Test Date                   (optional)              ";
  d.contextLines[Field::Facility] = "Enter Facility name or comments   (optional)              ";
  d.contextLines[Field::Retardation] = "Enter Level of Retardation        (optional)              ";
  d.contextLines[Field::SoundOff] = "Enter a Y to Turn Off the sound effects (beeps).          ";
  d.contextLines[Field::Online] = "Enter a Y to answer questions directly on the computer.   ";
  // Both texts are padded to 46 characters: shown from column 34 they reach column 79, just inside
  // the outer frame, and hide the whole field while they stand.
  d.rules.ageMessage = "<< Error:  Age must be given in digits.       ";
  d.rules.sexMessage = "<< Error:  an M or F is needed to continue.   ";

  const kit::Colour help = colour::kWhiteOnRed;
  d.helpFrame = Rect{5, 5, 76, 23};
  StartupHelp& h = d.help;
  h.heading = {9, 7, "Startup Data Entry Help:     Del or Back arrow to Edit entries.", help};
  h.name = {10, 10, "(A name entry is also required, and is saved as " + name + ")", help};
  h.printer = {10, 11, "Enter a \"Y\" for Send to Printer, to print a report.", help};
  h.sound = {10, 12, "Enter a \"Y\" for Turn off sound, to silence the beeps.", help};
  h.sex = {10, 13, "Enter a \"M\" for Male or \"F\" for Female, for sex of child.", help};
  h.continueKey = {14, 15, "F2   Continue on to next screen (enter scores).", help};
  h.saveKey = {14, 16, "F3   Save data to disk.", help};
  h.loadKey = {14, 17, "F4   Load data that was previously saved.", help};
  h.clearKey = {14, 18, "F5   Clear data to run a new student.", help};
  h.removeKey = {14, 19, "F6   Remove data from disk that was previously saved.", help};
  h.quitKey = {14, 20, "F10  Quit to System (DOS) Level.", help};
  h.online = {10, 14, "Enter a \"Y\" for Give Test on-line to answer test questions.", help};
  h.pressAKey = {33, 25, "Press a Key", colour::kYellowOnRed};

  d.loadWindow = framedPickerScreen("  Position Cursor and Select:  FILE to LOAD  ");
  d.removeWindow = framedPickerScreen("  Position Cursor and Select:  FILE to REMOVE  ");
  // With this set, the start-up screen also reports a pick that was cancelled and a load that
  // succeeded; failures are told either way.
  d.tellsPickOutcome = true;

  d.grid.emptySign = " ";
  d.grid.eraseSign = "  ";
  d.grid.zeroIsBlank = true;
  d.grid.drawExtras = drawKeyLine;

  // One cell inside the inner frame (6,4 to 72,22), so clearing it leaves the frame's lines
  // standing. A program that changes innerFrameRight must change this too.
  d.clearBeforeScoring = Rect{7, 5, 71, 21};
  return d;
}

kit::PickerWindow framedPickerScreen(std::string_view purpose) {
  // The frame covers the whole screen, so its shadow falls outside it.
  return kit::PickerWindow{Rect{1, 1, 80, 25},
                           colour::kWhiteOnBlue.attr(),
                           colour::kBlack.attr(),
                           15,
                           colour::kYellowOnRed.attr(),
                           {{3, std::string(purpose)}, {18, " Press ESC to exit, if no file is wanted. "}}};
}

// Smaller than the 80 by 25 screen, so that, unlike the framed screen's, its shadow has room to
// show.
kit::PickerWindow shadowedPickerWindow(std::string_view purpose) {
  return kit::PickerWindow{Rect{5, 4, 75, 22},
                           colour::kWhiteOnBlue.attr(),
                           colour::kBlack.attr(),
                           15,
                           colour::kYellowOnBlue.attr(),
                           {{16, std::string(purpose)},
                            {18, "  Press ESC to exit, if no file is wanted. "},
                            {20, "  Note:  Press SPACEBAR to widen display area."}}};
}

// Values are compared as text, not as numbers. With low "1" and high "5", "1" gives 70, "5" gives
// 150 and "3" gives 50; the 0 for an empty cell means no tone.
int cellToneFor(std::string_view value, std::string_view low, std::string_view high) {
  if (value.empty()) return 0;
  if (value == low) return 70;
  if (value == high) return 150;
  return 50;
}

kit::TitleSequence standardTitle(std::string_view version, const std::string& credits1, const std::string& credits2) {
  kit::TitleSequence t;
  t.fillAttribute = colour::kWhiteOnBlue.attr();
  t.window = Rect{10, 4, 70, 20};
  t.windowAttribute = colour::kYellowOnBlue.attr();
  t.shadowAttribute = colour::kBlack.attr();
  t.growStepMs = 12;
  t.panel = Rect{12, 7, 68, 13};
  t.panelAttribute = colour::kYellowOnBlack.attr();
  // panelAttribute must be set before this, since the credits lines copy it. The first credits
  // line falls inside the panel (rows 7 to 13), the second below it but still in the window.
  t.lines = {{31, 16, "   Version " + std::string(version) + "   ", colour::kYellowOnBlack.attr()},
             {12, 12, credits1, t.panelAttribute},
             {12, 18, credits2, t.panelAttribute}};
  t.promptColumn = 33;
  t.promptRow = 24;
  t.promptAttribute = colour::kYellowOnBlack.attr();
  return t;
}

std::function<common::Result<void>(const RatingFile&)> invalidResponseCheck(
    std::optional<int> (*firstInvalid)(const Responses&), std::string allowed) {
  // The returned function owns its copy of `allowed`, so it may outlive this call. Only the first
  // set is looked at, and at() throws if the file has none.
  return [firstInvalid, allowed = std::move(allowed)](const RatingFile& file) -> common::Result<void> {
    const Responses& responses = file.sets.at(0);
    // Item numbers count from 1, so item 3 is read from index 2; firstInvalid must never return 0.
    if (const std::optional<int> item = firstInvalid(responses))
      return common::failure("item " + std::to_string(*item) + " holds \"" +
                             responses[static_cast<std::size_t>(*item - 1)] + "\", not " + allowed);
    return common::success();
  };
}

// What stood underneath is not put back. Discarding the waiting keys keeps extra key presses from
// dismissing the next screen unseen.
void showResultLayout(platform::Console& console, const kit::ScreenLayout& layout) {
  kit::draw(console.screen(), layout);
  kit::readKeyAt(console, 2, 2);
  console.flushKeys();
}

}  // namespace ratingshell
