#include "tolvane/core/report_command.h"

#include <ostream>

#include "tolvane/core/datafiles.h"
#include "tolvane/core/report.h"
#include "tolvane/core/texts.h"

namespace tolvane {

int runReportCommand(const std::string& subjectFile, std::ostream& out, std::ostream& err) {
  TestData data;
  if (auto error = loadData(subjectFile, data)) {
    err << "tolvane: " << *error << '\n';
    return 1;
  }
  const std::string bytes = printerBytes(reportLines(data, loadInstrumentTexts()));
  out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  out.flush();
  if (!out) {
    err << "tolvane: cannot write the report to standard output\n";
    return 1;
  }
  return 0;
}

}  // namespace tolvane
