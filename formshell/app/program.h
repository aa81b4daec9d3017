#pragma once
// The shell the form-engine programs run on. It holds what every such
// program holds while it runs, the commands of the entry form's function
// keys over the program's own record (print, save, load, remove, clear),
// the recovery hooks, and the loop between the start-up form and the entry
// form. A program describes itself: its screens, its record with its files,
// its texts; its own Program adds the record and the texts to the shell's.
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "common/result.h"
#include "common/subject.h"
#include "kit/colours.h"
#include "kit/core/kept.h"
#include "kit/core/messages.h"
#include "kit/core/report_document.h"
#include "kit/data_screens.h"
#include "kit/recovery.h"
#include "kit/services.h"
#include "platform/console.h"
#include "platform/printer.h"
#include "textkit/form.h"

namespace formshell {

// What every form program holds while it runs, passed explicitly.
struct Program {
  kit::KeyLine keyLine;  // the function-key line over row 1
  bool quitRequested = false;
  kit::ColourScheme colours = kit::ColourScheme::colour();
  bool colourDisplay = true;
  std::string textsError;  // why the instrument-text file was not used, when one was there
  // Printer, file picker, and where the data files live.
  kit::Services io{kit::printTo(platform::Printer("LPT1.PRN")), kit::filePicker(), ""};
  kit::Recovery recovery;                 // off unless main() turns it on
  textkit::FormEngine* engine = nullptr;  // the form running, whose current field the copy reads
};

// A program's record with its files, as the commands reach it.
struct Record {
  std::string_view mask;  // the picker's "*.TLV"
  // The particulars: what print and save write into them is taken back
  // when the command fails.
  std::function<common::SubjectRecord&()> subject;
  std::function<kit::ReportDocument()> document;  // the report, scored afresh
  std::function<std::string()> subjectFile;       // the subject file a save writes ("SMITH.TLV")
  std::function<common::Result<void>(const std::string& directory)> save;
  std::function<common::Result<void>(const std::string& chosen, const std::string& directory)> load;
  std::function<common::Result<void>(const std::string& chosen)> remove;
  // The files a save would write now (names and bytes), for a kept copy.
  std::function<std::vector<kit::KeptCopies::File>()> keptFiles;
  std::function<void()> clear;  // every text empty, every number 0
  // The data files' images for the recovery copy, and taking them up as a
  // load would (all or nothing).
  std::function<kit::recovery::Parts()> parts;
  std::function<common::Result<void>(const kit::recovery::Parts&)> restore;
};

// What a program gives the shell.
struct Description {
  Record record;
  std::string_view keyLineText;
  kit::MessageStyle messageStyle;
  // A line in messageStyle on the message row, with the error beep, until
  // a key is pressed.
  std::function<void(platform::Console&, std::string_view line)> showLine;
  std::function<void(platform::Console&)> saved;  // the save's confirmation
  std::function<void(platform::Console&)> title;  // the title screens
  std::function<void(platform::Console&)> help;   // F1
  // The start-up form: drawn, defined and run to its end.
  std::function<void(platform::Console&, textkit::FormEngine&)> startupForm;
  // The entry form drawn and defined; the shell sets its key hook and runs it.
  std::function<void(platform::Console&, textkit::FormEngine&)> entryForm;
  int entryStartField = 1;
  // Whether F10 refused at a field that fails its check still quits when
  // the form ends next (else only an F10 that ended the form quits).
  bool quitStandsWhenRefused = false;
  // The entry form's keys up to 'z' other than '/', after the shell has
  // turned Left and Right into the moves to the neighbouring field.
  std::function<void(platform::Console&, int& key, int field, int& refresh)> typedKey;
  // A function key the shell has no command for (F6, F7), or nothing.
  std::function<void(platform::Console&, int& key, int field, int& refresh)> otherKey;
};

// A failure: kit::failureLine(what) in the program's style, shown as its lines are.
void showFailure(platform::Console& console, const Description& d, std::string_view what);

void showKeyLine(platform::Console& console, Program& p, const Description& d);
void hideKeyLine(platform::Console& console, Program& p);

// F2: the report to the printer under the "Printing...." notice.
void printCommand(platform::Console& console, Program& p, const Description& d);
// F3: the record's files written; "NONAME" and "M" stay in the record only
// when the save happened.
void saveCommand(platform::Console& console, Program& p, const Description& d);
// F4: a subject file chosen with the picker replaces the record.
void loadCommand(platform::Console& console, Program& p, const Description& d);
// F5: a chosen subject file and its partner deleted; the record untouched.
void removeCommand(platform::Console& console, Program& p, const Description& d);
// F8: the report on screen, scored as a print scores it; the particulars
// stay as typed, and F2 there prints as F2 here does.
void viewCommand(platform::Console& console, Program& p, const Description& d);
// F9: the record cleared, without asking.
void clearCommand(Program& p, const Description& d);

// What the recovery copy keeps: the record's files with what is typed in
// the current field; taken up as a load.
kit::RecoveryHooks recoveryHooks(Program& p, const Description& d);

// A fresh start on this console: the record cleared, the colour scheme
// chosen from the display, quit not requested.
void prepare(platform::Console& console, Program& p, const Description& d);

// The entry form's key hook: '/' shows or hides the key line, function keys
// run their commands (a command that throws costs only itself), other keys
// go to the program.
void entryKeyHook(platform::Console& console, Program& p, const Description& d, int& key, int field, int& refresh);

// Start-up form, entry form, back, until the entry form ends with quit requested.
void runMainLoop(platform::Console& console, Program& p, const Description& d);

// The whole run: title, why the text file was not used (when it was not),
// prepare, the recovery copy, the main loop, the cleared screen at the end.
// Returns the exit code (0).
int run(platform::Console& console, Program& p, const Description& d);

}  // namespace formshell
