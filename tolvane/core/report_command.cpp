/*
 * Takes a saved subject from load through layout to one unformatted write; a failed load ends the
 * run, while a texts problem only adds a message.
 */
#include "tolvane/core/report_command.h"

#include <ostream>

#include "kit/core/command_line.h"
#include "kit/core/messages.h"
#include "tolvane/core/datafiles.h"
#include "tolvane/core/report.h"
#include "tolvane/core/texts.h"

namespace tolvane {

int runReportCommand(const std::string& subjectFile, std::ostream& out, std::ostream& err) {
  TestData data;
  if (auto error = loadData(subjectFile, data)) {
    err << "tolvane: " << kit::printable(*error) << '\n';
    return kit::kExitFileFailed;
  }
  std::string textsError;
  const InstrumentTexts texts = loadInstrumentTexts(kTextFileName, textsError);
  if (!textsError.empty()) err << "tolvane: " << kit::printable(textsError) << '\n';
  const std::string bytes = printerBytes(reportLines(data, texts));
  out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  // Flushing before the stream is tested brings out a failure that might otherwise show only when
  // buffered bytes leave, after the exit code was chosen.
  out.flush();
  if (!out) {
    err << "tolvane: cannot write the report to standard output\n";
    return kit::kExitFileFailed;
  }
  return kit::kExitDone;
}

}  // namespace tolvane
