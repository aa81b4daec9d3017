#include "halvex/core/report_command.h"

#include <ostream>

#include "halvex/core/datafile.h"
#include "halvex/core/texts.h"
#include "kit/core/command_line.h"
#include "kit/core/command_output.h"

namespace halvex {

int runReportCommand(const std::string& path, std::ostream& out, std::ostream& err, ReportDate today) {
  std::string error;
  const std::optional<DataFile> data = readDataFile(path, error);
  if (!data) {
    const bool named = error.find(path) != std::string::npos;
    kit::commandFailure(err, "halvex", named ? error : path + ": " + error);
    return kit::kExitFileFailed;
  }
  std::string textsError;
  const InstrumentTexts texts = loadInstrumentTexts(kTextFileName, textsError);
  if (!textsError.empty()) kit::commandFailure(err, "halvex", textsError);
  const std::string bytes = reportBytes(scoredInput(today, data->lastName, data->answers), texts);
  return kit::writeReport(out, err, "halvex", bytes);
}

}  // namespace halvex
