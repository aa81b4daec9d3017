#pragma once
// The program as the examiner meets it: the form shell with the story
// test's description (its screens, its subject and story files, its texts)
// and the story form's own keys.
#include "formshell/app/program.h"
#include "platform/console.h"
#include "tolvane/app/state.h"

namespace tolvane {

// The program's description for the form shell, bound to `state`.
formshell::Description description(Program& state);

// A fresh start on this console: cleared records, colour scheme chosen from
// the display, quit not requested.
void prepareState(platform::Console& console, Program& state);

// The story form's key hook (one key on field `field`).
void storyKeyHook(platform::Console& console, Program& state, int& key, int& field, int& refresh);

// Start-up form, story form, back, until F10 on the story form.
void runMainLoop(platform::Console& console, Program& state);

// The whole run: title screens, why the text file was not used (when it
// was not), prepareState, main loop, the cleared screen at the end. Returns
// the exit code (0).
int runTolvane(platform::Console& console, Program& state);

// The recovery copy's hooks: the two data files, with what is typed in the
// current field; taken up as a load.
kit::RecoveryHooks recoveryHooks(Program& state);

// The commands of the story screen's function keys that reach beyond the
// screen: print (F2), save (F3), load (F4), remove (F5).
void printCommand(platform::Console& console, Program& state);
void loadCommand(platform::Console& console, Program& state);

}  // namespace tolvane
