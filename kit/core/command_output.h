#pragma once
// What a command-line command writes when it is done: the report on standard
// output, or one line on standard error. Every program's --report goes
// through these, so a stored name can never reach the terminal as a control
// sequence and a failed output is never reported as success.
#include <iosfwd>
#include <string_view>

namespace kit {

// "PROGRAM: reason" on `err`, the reason made printable, one line.
void commandFailure(std::ostream& err, std::string_view program, std::string_view reason);

// Writes `bytes` to `out` and flushes it: kExitDone, or one line on `err`
// and kExitFileFailed when the output fails (a full disk, a closed pipe).
int writeReport(std::ostream& out, std::ostream& err, std::string_view program, std::string_view bytes);

}  // namespace kit
