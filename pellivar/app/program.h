#pragma once
// The program as the examiner meets it: the title, the loop between the
// start-up form and the entry form, and the entry form's key hook.
#include "pellivar/app/state.h"
#include "platform/console.h"

namespace pellivar {

// A fresh start on this console: cleared records, the colour scheme chosen
// from the display, quit not requested.
void prepareState(platform::Console& console, ProgramState& state);

// The entry form's key hook (one key on entry field `field`).
void entryKeyHook(platform::Console& console, ProgramState& state, int& key, int field, int& refresh);

// Start-up form, entry form, back, until the entry form ends with quit requested.
void runMainLoop(platform::Console& console, ProgramState& state);

// The whole run: title, why PELLIVAR.TXT was not used (when it was not),
// prepareState, main loop, the cleared screen at the end. Returns the exit
// code (0).
int runPellivar(platform::Console& console, ProgramState& state);

}  // namespace pellivar
