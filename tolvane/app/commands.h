#pragma once
// The commands of the story screen's function keys that reach beyond the
// screen: print (F2), save (F3), load (F4), remove (F5) and clear (F9).
// Each shows its own windows and messages and closes them again; a failure
// shows one line that waits for a key and leaves everything in memory as it
// was.
#include "platform/console.h"
#include "tolvane/app/state.h"

namespace tolvane {

// F2: scores the data afresh and sends the three pages to the printer while
// the "Printing...." window stands.
void printCommand(platform::Console& console, ProgramState& state);

// F3: writes "<name>.TLV" and "<name>.TL2" ("NONAME" and "M" written back
// into the record first) and confirms with "Data Saved:  Press a Key".
void saveCommand(platform::Console& console, ProgramState& state);

// F4: a subject file chosen with the file picker, and the story file named
// after the name stored inside it, replace the data in memory.
void loadCommand(platform::Console& console, ProgramState& state);

// F5: deletes a chosen subject file and its story file; memory untouched.
void removeCommand(platform::Console& console, ProgramState& state);

// F9: every text empty, every number 0. No confirmation.
void clearCommand(ProgramState& state);

// What the recovery copy keeps: the two data files, with what is typed in
// the current field; taken up as a load.
kit::RecoveryHooks recoveryHooks(ProgramState& state);

}  // namespace tolvane
