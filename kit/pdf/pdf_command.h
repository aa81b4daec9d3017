#pragma once
// `PROGRAM --pdf FILE...`: one PDF per saved file, NAME.EXT.pdf in the
// current directory, with the exit codes of --report.
#include <string>

#include "kit/core/command_line.h"
#include "kit/core/report_document.h"

namespace kit {

Command pdfCommand(const std::string& program, DocumentOfFile document);

}  // namespace kit
