#include "pellivar/core/report_command.h"

#include <ostream>

#include "kit/core/command_line.h"
#include "kit/core/messages.h"
#include "pellivar/core/datafiles.h"
#include "pellivar/core/report.h"

namespace pellivar {

int runReportCommand(const std::string& subjectFile, std::ostream& out, std::ostream& err,
                     const InstrumentTexts& texts) {
  TestData data;
  if (auto error = loadData(subjectFile, data)) {
    // A name stored in a damaged file reaches the message: shown, never obeyed.
    err << "pellivar: " << kit::printable(*error) << '\n';
    return kit::kExitFileFailed;
  }
  const std::string bytes = printerBytes(reportLines(data, texts));
  out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  out.flush();
  if (!out) {
    err << "pellivar: cannot write the report to standard output\n";
    return kit::kExitFileFailed;
  }
  return kit::kExitDone;
}

}  // namespace pellivar
