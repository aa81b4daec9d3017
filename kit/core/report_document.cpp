/*
 * Gives a finished report document its outward forms: the byte stream for a printer, the lines
 * split into pages, and the messages and exit code of a command-line report. writeReportOf takes a
 * file the caller has already loaded and passes the printer's bytes on once warnings, errors and
 * an unscoreable test are dealt with.
 */
#include "kit/core/report_document.h"

#include "common/lines.h"
#include "common/subject.h"
#include "kit/core/command_line.h"
#include "kit/core/command_output.h"

namespace kit {

std::string printerBytes(const ReportDocument& document) { return common::printerBytes(document.lines); }

std::vector<std::vector<std::string>> reportPages(const ReportDocument& document, std::size_t linesPerPage) {
  std::vector<std::vector<std::string>> pages(1);
  for (const std::string& line : document.lines) {
    if (line == kPageBreak) {
      pages.emplace_back();
      continue;
    }
    // The cut waits for the next line, so 66 lines followed by a page break make one page, not a
    // page and an empty one. A `linesPerPage` of 0 turns the cutting off.
    if (linesPerPage > 0 && pages.back().size() == linesPerPage) pages.emplace_back();
    pages.back().push_back(line);
  }
  // Only the last page is dropped: two breaks in a row keep a blank page between them. A document
  // without lines ends up with no pages.
  if (pages.back().empty()) pages.pop_back();
  return pages;
}

std::vector<std::string> subjectParticulars(const common::SubjectRecord& subject) {
  std::vector<std::string> out{"Subject: " + subject.name,
                               std::string("Sex: ") + (common::isFemale(subject.sex) ? "FEMALE" : "MALE"),
                               "Age: " + std::to_string(subject.age)};
  if (!subject.race.empty()) out.push_back("Race: " + subject.race);
  if (!subject.examiner.empty()) out.push_back("Examiner: " + subject.examiner);
  if (!subject.testDate.empty()) out.push_back("Date of Testing: " + subject.testDate);
  return out;
}

std::string trimmedLabel(std::string_view label) {
  const std::size_t first = label.find_first_not_of(' ');
  if (first == std::string_view::npos) return "";
  const std::size_t last = label.find_last_not_of(' ');
  return std::string(label.substr(first, last - first + 1));
}

int writeReportOf(std::string_view program, const std::string& path, const FileDocument& file, std::ostream& out,
                  std::ostream& err) {
  for (const std::string& warning : file.warnings) commandFailure(err, program, warning);
  if (!file.document) {
    commandFailure(err, program, file.error);
    return kExitFileFailed;
  }
  if (file.document->unscoreable) {
    commandFailure(err, program, path + ": " + file.document->reason);
    return kExitUnscoreable;
  }
  return writeReport(out, err, program, printerBytes(*file.document));
}

}  // namespace kit
