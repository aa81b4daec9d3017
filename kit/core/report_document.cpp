#include "kit/core/report_document.h"

namespace kit {

std::string printerBytes(const ReportDocument& document) {
  std::size_t size = 0;
  for (const std::string& line : document.lines) size += line.size() + 2;
  std::string bytes;
  bytes.reserve(size);
  for (const std::string& line : document.lines) {
    bytes += line;
    bytes += "\r\n";
  }
  return bytes;
}

std::vector<std::vector<std::string>> reportPages(const ReportDocument& document, std::size_t linesPerPage) {
  std::vector<std::vector<std::string>> pages(1);
  for (const std::string& line : document.lines) {
    if (line == kPageBreak) {
      pages.emplace_back();
      continue;
    }
    if (linesPerPage > 0 && pages.back().size() == linesPerPage) pages.emplace_back();
    pages.back().push_back(line);
  }
  if (pages.back().empty()) pages.pop_back();
  return pages;
}

}  // namespace kit
