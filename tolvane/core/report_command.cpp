/*
 * Hands the kit's shared report writer this program's name and the document built from the subject
 * file.
 */
#include "tolvane/core/report_command.h"

#include "tolvane/core/document.h"

namespace tolvane {

int runReportCommand(const std::string& subjectFile, std::ostream& out, std::ostream& err) {
  return kit::writeReportOf("tolvane", subjectFile, documentOfFile(subjectFile), out, err);
}

}  // namespace tolvane
