#pragma once
// The program as the examiner meets it: the form shell with the drawing
// questionnaire's description (its screens, its subject and answer files,
// its texts) and the entry form's own keys.
#include "formshell/app/program.h"
#include "pellivar/app/state.h"
#include "platform/console.h"

namespace pellivar {

// The program's description for the form shell, bound to `state`.
formshell::Description description(Program& state);

// A fresh start on this console: cleared records, the colour scheme chosen
// from the display, quit not requested.
void prepareState(platform::Console& console, Program& state);

// Start-up form, entry form, back, until the entry form ends with quit requested.
void runMainLoop(platform::Console& console, Program& state);

// The whole run: title, why PELLIVAR.TXT was not used (when it was not),
// prepareState, main loop, the cleared screen at the end. Returns the exit
// code (0).
int runPellivar(platform::Console& console, Program& state);

}  // namespace pellivar
