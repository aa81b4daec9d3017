#include "tolvane/core/report_command.h"

#include <ostream>

#include "kit/core/command_line.h"
#include "kit/core/command_output.h"
#include "tolvane/core/datafiles.h"
#include "tolvane/core/report.h"
#include "tolvane/core/texts.h"

namespace tolvane {

int runReportCommand(const std::string& subjectFile, std::ostream& out, std::ostream& err) {
  TestData data;
  if (auto error = loadData(subjectFile, data)) {
    kit::commandFailure(err, "tolvane", *error);
    return kit::kExitFileFailed;
  }
  std::string textsError;
  const InstrumentTexts texts = loadInstrumentTexts(kTextFileName, textsError);
  if (!textsError.empty()) kit::commandFailure(err, "tolvane", textsError);
  const std::string bytes = printerBytes(reportLines(data, texts));
  return kit::writeReport(out, err, "tolvane", bytes);
}

}  // namespace tolvane
