#pragma once
// `PROGRAM --pdf FILE...`: one PDF per saved file, NAME.EXT.pdf in the
// current directory, with the exit codes of --report.
#include <string>

#include "kit/core/command_line.h"
#include "kit/core/report_document.h"

namespace kit {

// `extension` has its dot (".TLV"): a folder among the FILEs stands for its
// files with it, and "-" for the names on standard input, as for --scores.
Command pdfCommand(const std::string& program, const std::string& extension, DocumentOfFile document);

}  // namespace kit
