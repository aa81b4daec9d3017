/*
 * Builds the document of a saved subject and hands it to the kit's report writer, whose result is
 * returned as the exit code.
 */
#include "pellivar/core/report_command.h"

#include "pellivar/core/document.h"

namespace pellivar {

int runReportCommand(const std::string& subjectFile, std::ostream& out, std::ostream& err,
                     const InstrumentTexts& texts) {
  return kit::writeReportOf("pellivar", subjectFile, documentOfFile(subjectFile, texts), out, err);
}

}  // namespace pellivar
