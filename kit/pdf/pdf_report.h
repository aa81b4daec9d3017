#pragma once
// A report document as a PDF: a chart page of its profile in front, then the
// printed pages, page for page, in an embedded monospaced font. The same
// document and creation date give the same bytes.
#include <ctime>
#include <optional>
#include <string>
#include <string_view>

#include "common/result.h"
#include "kit/core/report_document.h"

namespace kit {

// A sheet of paper in points (1/72 inch).
struct PaperSize {
  std::string name;
  double width = 0, height = 0;
};

// A paper named as PAPERSIZE and /etc/papersize name it ("a4", "letter",
// "legal", "a3", "a5", "b5", "executive"; any case), or nothing.
std::optional<PaperSize> paperSizeNamed(std::string_view name);

// The system's paper: PAPERSIZE, else the first name in /etc/papersize,
// else A4. A name not known counts as none.
PaperSize systemPaperSize();

// The font the pages are set in, and the package that brings it.
inline constexpr const char* kPdfFont = "DejaVu Sans Mono";
inline constexpr const char* kPdfFontPackage = "fonts-dejavu-core";

struct PdfOptions {
  PaperSize paper = systemPaperSize();
  // The creation date written into the metadata; nothing takes
  // SOURCE_DATE_EPOCH when it is set, else the current time.
  std::optional<std::time_t> created;
  std::string font = kPdfFont;
};

// The creation date PdfOptions stands for.
std::time_t pdfCreationTime(const PdfOptions& options);

// The bytes of the PDF of `document`; a one-line reason instead when it
// cannot be made (the font is not installed, the document is unscoreable,
// the drawing failed).
common::Result<std::string> renderPdf(const ReportDocument& document, const PdfOptions& options = {});

// The PDF of `document` written to `path` atomically: the file is the whole
// PDF or what it was before. A one-line reason on failure.
common::Result<void> writePdf(const ReportDocument& document, const std::string& path, const PdfOptions& options = {});

// Where the PDF of a data file goes: its name with ".pdf" added, in the
// current directory ("subjects/SMITH.TLV" -> "SMITH.TLV.pdf").
std::string pdfNameFor(const std::string& dataFile);

}  // namespace kit
