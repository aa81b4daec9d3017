/*
 * Report bytes go out unchanged in one write, while failure lines pass through printable; a failed
 * stream gives kExitFileFailed.
 */
#include "kit/core/command_output.h"

#include <ostream>
#include <string>

#include "kit/core/command_line.h"
#include "kit/core/messages.h"

namespace kit {

void commandFailure(std::ostream& err, std::string_view program, std::string_view reason) {
  err << printable(program) << ": " << printable(reason) << '\n';
}

int writeReport(std::ostream& out, std::ostream& err, std::string_view program, std::string_view bytes) {
  out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  // Buffered bytes may fail only when flushed, so this precedes the test.
  out.flush();
  if (!out) {
    commandFailure(err, program, "cannot write the report to standard output");
    return kExitFileFailed;
  }
  return kExitDone;
}

}  // namespace kit
