#include "kit/services.h"

#include <filesystem>

namespace kit {

PrintFunction printTo(platform::Printer printer) {
  return [printer = std::move(printer)](std::string_view bytes) { return printer.print(bytes); };
}

std::optional<std::string> Services::printReport(const ReportDocument& document) const {
  if (printDocument) return printDocument(document);
  if (!print) return "no printer";
  return print(printerBytes(document));
}

PickFunction filePicker() {
  return [](platform::Console& console, std::string_view mask) { return textkit::PickFile(console, mask); };
}

Services defaultServices() { return Services{printTo(platform::Printer::fromEnvironment()), filePicker(), ""}; }

std::string pathFromCurrent(const std::string& path) {
  std::error_code ec;
  const std::string cwd = std::filesystem::current_path(ec).string();
  if (ec || cwd.empty()) return path;
  const std::string lead = cwd.back() == '/' ? cwd : cwd + "/";
  if (path.size() > lead.size() && path.compare(0, lead.size(), lead) == 0) return path.substr(lead.size());
  return path;
}

}  // namespace kit
