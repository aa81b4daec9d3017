#include "pellivar/core/report_command.h"

#include <ostream>

#include "kit/core/command_line.h"
#include "kit/core/command_output.h"
#include "pellivar/core/datafiles.h"
#include "pellivar/core/report.h"

namespace pellivar {

int runReportCommand(const std::string& subjectFile, std::ostream& out, std::ostream& err,
                     const InstrumentTexts& texts) {
  TestData data;
  if (auto error = loadData(subjectFile, data)) {
    // A name stored in a damaged file reaches the message: shown, never obeyed.
    kit::commandFailure(err, "pellivar", *error);
    return kit::kExitFileFailed;
  }
  const std::string bytes = printerBytes(reportLines(data, texts));
  return kit::writeReport(out, err, "pellivar", bytes);
}

}  // namespace pellivar
