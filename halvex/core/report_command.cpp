/*
 * Loads a saved file for reporting and writes its report to the given streams.
 */
#include "halvex/core/report_command.h"

#include <ostream>

#include "halvex/core/datafile.h"
#include "halvex/core/document.h"

namespace halvex {

std::optional<DataFile> loadSaved(const std::string& path, std::string& message) {
  std::string error;
  std::optional<DataFile> data = readDataFile(path, error);
  // Read errors already name the path but decoding errors do not, so it is added only when absent.
  if (!data) message = error.find(path) != std::string::npos ? error : path + ": " + error;
  return data;
}

int runReportCommand(const std::string& path, std::ostream& out, std::ostream& err, ReportDate today) {
  return kit::writeReportOf("halvex", path, documentOfFile(path, today), out, err);
}

}  // namespace halvex
