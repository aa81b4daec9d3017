/*
 * Builds the `--pdf` command by giving documentCommand its option, help text, naming rule and a
 * writer that turns one document into a file.
 */
#include "kit/pdf/pdf_command.h"

#include <iostream>

#include "kit/pdf/pdf_report.h"

namespace kit {

Command pdfCommand(const std::string& program, const std::string& extension, DocumentOfFile document) {
  // writePdf gets no options here, so paper and creation date come from the system's settings or
  // their defaults.
  return documentCommand(
      "--pdf",
      {"write the report of each saved file as a PDF, its chart of the scores first, to FILE.pdf in the current "
       "directory (FILE without its folder); a FILE may be a folder (its *" + extension +
       " files) or - (the names on standard input, one a line); with LPT1 naming a file that ends in .pdf, the "
       "screens' print writes the PDF there"},
      program, extension, std::move(document), pdfNameFor,
      [](const ReportDocument& d, const std::string& path) { return writePdf(d, path); }, std::cin);
}

}  // namespace kit
