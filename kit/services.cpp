/*
 * Builds the callables a program prints and picks files with, and routes a report through them.
 * When LPT1 names a PDF, defaultServices also sets printDocument, which printReport then prefers
 * to the stream. The printing closures own what they capture, so they can outlive the call that
 * made them.
 */
#include "kit/services.h"

#include <cstdlib>
#include <filesystem>

#include "kit/pdf/pdf_report.h"

namespace kit {

PrintFunction printTo(platform::Printer printer) {
  return [printer = std::move(printer)](std::string_view bytes) { return printer.print(bytes); };
}

common::Result<void> Services::printReport(const ReportDocument& document) const {
  if (printDocument) return printDocument(document);
  // Calling an empty std::function would throw, so a missing printer becomes a failure result.
  if (!print) return common::failure("no printer");
  return print(printerBytes(document));
}

PickFunction filePicker() {
  return [](platform::Console& console, std::string_view mask) { return textkit::PickFile(console, mask); };
}

DocumentPrintFunction printPdfTo(std::string path) {
  return [path = std::move(path)](const ReportDocument& document) { return writePdf(document, path); };
}

bool namesPdf(std::string_view destination) {
  // The size test comes first because front() needs a non-empty view.
  if (destination.size() <= 4 || destination.front() == '|') return false;
  std::string end(destination.substr(destination.size() - 4));
  for (char& c : end) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return end == ".pdf";
}

Services defaultServices() {
  Services io{printTo(platform::Printer::fromEnvironment()), filePicker(), ""};
  const char* lpt1 = std::getenv("LPT1");
  if (lpt1 && namesPdf(lpt1)) io.printDocument = printPdfTo(lpt1);
  io.kept = KeptCopies::fromEnvironment("");
  return io;
}

std::string pathFromCurrent(const std::string& path) {
  std::error_code ec;
  const std::string cwd = std::filesystem::current_path(ec).string();
  if (ec || cwd.empty()) return path;
  // The closing slash stops /data from matching /database/x, while /data/a.txt becomes a.txt.
  const std::string lead = cwd.back() == '/' ? cwd : cwd + "/";
  if (path.size() > lead.size() && path.compare(0, lead.size(), lead) == 0) return path.substr(lead.size());
  return path;
}

}  // namespace kit
