/*
 * Runs the report from start to end: load the data file, load the texts, build the bytes in
 * memory, then write them. Nothing reaches `out` before the data file has been accepted.
 */
#include "halvex/core/report_command.h"

#include <ostream>

#include "halvex/core/datafile.h"
#include "halvex/core/texts.h"
#include "kit/core/command_line.h"
#include "kit/core/messages.h"

namespace halvex {

int runReportCommand(const std::string& path, std::ostream& out, std::ostream& err, ReportDate today) {
  std::string error;
  const std::optional<DataFile> data = readDataFile(path, error);
  if (!data) {
    // A refusal by the decoder names the item but not the file, so the path is put in front unless
    // the message already holds it.
    const bool named = error.find(path) != std::string::npos;
    err << "halvex: " << kit::printable(named ? error : path + ": " + error) << '\n';
    return kit::kExitFileFailed;
  }
  std::string textsError;
  const InstrumentTexts texts = loadInstrumentTexts(kTextFileName, textsError);
  if (!textsError.empty()) err << "halvex: " << kit::printable(textsError) << '\n';
  const std::string bytes = reportBytes(scoredInput(today, data->lastName, data->answers), texts);
  out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  // Flushing first lets a write error that was held back by buffering show in the test below.
  out.flush();
  if (!out) {
    err << "halvex: cannot write the report to standard output\n";
    return kit::kExitFileFailed;
  }
  return kit::kExitDone;
}

}  // namespace halvex
