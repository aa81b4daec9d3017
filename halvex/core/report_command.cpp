#include "halvex/core/report_command.h"

#include <ostream>

#include "halvex/core/datafile.h"
#include "halvex/core/texts.h"
#include "kit/core/command_line.h"
#include "kit/core/messages.h"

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
    err << "halvex: " << kit::printable(error) << '\n';
    return kit::kExitFileFailed;
  }
  std::string textsError;
  const InstrumentTexts texts = loadInstrumentTexts(kTextFileName, textsError);
  if (!textsError.empty()) err << "halvex: " << kit::printable(textsError) << '\n';
  const std::string bytes = reportBytes(scoredInput(today, data->lastName, data->answers), texts);
  out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  out.flush();
  if (!out) {
    err << "halvex: cannot write the report to standard output\n";
    return kit::kExitFileFailed;
  }
  return kit::kExitDone;
}

}  // namespace halvex
