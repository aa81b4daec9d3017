#include "pellivar/core/report_command.h"

#include <ostream>

#include "kit/core/messages.h"
#include "pellivar/core/datafiles.h"
#include "pellivar/core/report.h"

namespace pellivar {

int runReportCommand(const std::string& subjectFile, std::ostream& out, std::ostream& err,
                     const InstrumentTexts& texts) {
  TestData data;
  if (auto error = loadData(subjectFile, data)) {
    err << "pellivar: " << kit::printable(*error) << '\n';
    return 1;
  }
  const std::string bytes = printerBytes(reportLines(data, texts));
  out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  out.flush();
  if (!out) {
    err << "pellivar: cannot write the report to standard output\n";
    return 1;
  }
  return 0;
}

}  // namespace pellivar
