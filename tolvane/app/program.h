#pragma once
// The program as the examiner meets it: title screens, the loop between the
// start-up form and the story form, and the story form's key hook.
#include "platform/console.h"
#include "tolvane/app/state.h"

namespace tolvane {

// A fresh start on this console: cleared records, colour scheme chosen from
// the display, quit not requested.
void prepareState(platform::Console& console, ProgramState& state);

// The story form's key hook (one key on field `field`).
void storyKeyHook(platform::Console& console, ProgramState& state, int& key, int& field, int& refresh);

// Start-up form, story form, back, until F10 on the story form.
void runMainLoop(platform::Console& console, ProgramState& state);

// The whole run: title screens, why the text file was not used (when it
// was not), prepareState, main loop, the cleared screen at the end. Returns
// the exit code (0).
int runTolvane(platform::Console& console, ProgramState& state);

}  // namespace tolvane
