#include "halvex/core/report_command.h"

#include <ostream>

#include "halvex/core/datafile.h"
#include "halvex/core/texts.h"
#include "kit/core/command_line.h"
#include "kit/core/command_output.h"

namespace halvex {

std::optional<DataFile> loadSaved(const std::string& path, std::string& message) {
  std::string error;
  std::optional<DataFile> data = readDataFile(path, error);
  if (!data) message = error.find(path) != std::string::npos ? error : path + ": " + error;
  return data;
}

int runReportCommand(const std::string& path, std::ostream& out, std::ostream& err, ReportDate today) {
  std::string error;
  const std::optional<DataFile> data = loadSaved(path, error);
  if (!data) {
    kit::commandFailure(err, "halvex", error);
    return kit::kExitFileFailed;
  }
  std::string textsError;
  const InstrumentTexts texts = loadInstrumentTexts(kTextFileName, textsError);
  if (!textsError.empty()) kit::commandFailure(err, "halvex", textsError);
  const std::string bytes = reportBytes(scoredInput(today, data->lastName, data->answers), texts);
  return kit::writeReport(out, err, "halvex", bytes);
}

}  // namespace halvex
