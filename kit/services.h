#pragma once
// What a program needs from outside the screen, in one place so that tests
// can stand in for it: the printer, the file picker and the directory the
// data files live in.
#include <functional>
#include <string>
#include <string_view>

#include "common/result.h"
#include "kit/core/kept.h"
#include "kit/core/paths.h"
#include "kit/core/report_document.h"
#include "platform/console.h"
#include "platform/printer.h"
#include "textkit/picker.h"

namespace kit {

// Sends one whole report; a readable reason on failure.
using PrintFunction = std::function<common::Result<void>(std::string_view bytes)>;
// Prints one whole report document in a form of its own (a PDF); a
// readable reason on failure.
using DocumentPrintFunction = std::function<common::Result<void>(const ReportDocument& document)>;
// Chooses a data file for a mask (the shared file picker).
using PickFunction = std::function<textkit::PickResult(platform::Console&, std::string_view mask)>;

struct Services {
  PrintFunction print;
  PickFunction pick;
  // Where data files are written and looked for: "" (the current directory)
  // or a directory.
  std::string directory;
  // When set, a report is printed through this instead of as the printer
  // stream through `print`.
  DocumentPrintFunction printDocument = nullptr;
  // Where what a save replaces or a remove removes is kept first (off
  // unless turned on: the screens keep copies, tests ask for them).
  KeptCopies kept = {};

  // A program's print command: the document through `printDocument`, else
  // its printer stream through `print`; a readable reason on failure.
  common::Result<void> printReport(const ReportDocument& document) const;

  // `name` in the data directory.
  std::string inDirectory(std::string_view name) const { return kit::inDirectory(directory, name); }
};

// Printing to one destination (a file, or "|command").
PrintFunction printTo(platform::Printer printer);
// Printing as a PDF written to `path`, replacing the file.
DocumentPrintFunction printPdfTo(std::string path);
// True when a printer destination names a PDF file (it ends in ".pdf", in
// any case).
bool namesPdf(std::string_view destination);
// The shared file picker, in the console's colours.
PickFunction filePicker();

// The printer named by LPT1 (read once, here), the shared file picker in the
// console's colours, and the current directory with its kept copies (unless
// the environment switch turns them off). An LPT1 that names a PDF file
// prints each report as a PDF there instead of the text stream.
Services defaultServices();

// `path` as messages show it: without the current directory in front when
// it lies there (the picker hands back whole paths), else as it is.
std::string pathFromCurrent(const std::string& path);

}  // namespace kit
