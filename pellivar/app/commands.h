#pragma once
// The entry screen's commands that reach beyond the screen: print (F2),
// save (F3), load (F4), remove (F5) and clear (F9). Each closes the windows
// it opens; a failure shows one line that waits for a key and leaves the
// data in memory as they were.
#include "pellivar/app/state.h"
#include "platform/console.h"

namespace pellivar {

// F2: scores afresh and sends both pages to the printer while the
// "Printing...." window stands.
void printCommand(platform::Console& console, ProgramState& state);

// F3: writes "<name>.PLV" and "<name>.PL2" ("NONAME" and "M" written back
// into the record first) and confirms.
void saveCommand(platform::Console& console, ProgramState& state);

// F4: a subject file chosen with the file picker, and the answer file named
// after the name stored inside it, replace the data in memory.
void loadCommand(platform::Console& console, ProgramState& state);

// F5: deletes a chosen subject file and its answer file; memory untouched.
void removeCommand(platform::Console& console, ProgramState& state);

// F9: the particulars and both drawings emptied, without asking.
void clearCommand(ProgramState& state);

// What the recovery copy keeps: the two data files, with what is typed in
// the current field taken as stored.
kit::RecoveryHooks recoveryHooks(ProgramState& state);

}  // namespace pellivar
