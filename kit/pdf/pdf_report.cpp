/*
 * Turns a scored report document into PDF bytes and, through writePdf, into a file. renderPdf
 * first refuses an unscoreable document or a missing font, then has the report cut into pages, and
 * draws the chart page and those pages one after another on a single cairo surface that streams
 * into a string. PdfOptions supplies paper, font and date; paper and date fall back from the
 * environment to a default. Failures come back as a Result, so writePdf turns to the target path
 * only once it holds the complete bytes.
 */
#include "kit/pdf/pdf_report.h"

#include <cairo-pdf.h>
#include <cairo.h>

#include <algorithm>
#include <cctype>
#include <cstdlib>

#include "common/atomic_file.h"
#include "kit/pdf/chart.h"
#include "kit/pdf/text.h"

namespace kit {
namespace {

// A point is 1/72 inch and an inch 25.4 mm, so 210 mm come to 595.28 points.
constexpr double kMillimetre = 72.0 / 25.4;

std::string lowered(std::string_view s) {
  std::string out(s);
  // std::tolower is undefined for a negative char, hence the cast to unsigned char first.
  for (char& c : out) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return out;
}

// The first word of a papersize file: blank lines and # comments skipped.
std::string firstPaperName(const std::string& text) {
  std::size_t at = 0;
  while (at < text.size()) {
    std::size_t end = text.find('\n', at);
    if (end == std::string::npos) end = text.size();
    std::string line = text.substr(at, end - at);
    at = end + 1;
    const std::size_t first = line.find_first_not_of(" \t\r");
    if (first == std::string::npos || line[first] == '#') continue;
    const std::size_t last = line.find_first_of(" \t\r", first);
    return line.substr(first, last == std::string::npos ? std::string::npos : last - first);
  }
  // An empty name matches no entry in paperSizeNamed, so a file of comments alone leads to A4.
  return "";
}

// Collects what cairo writes.
cairo_status_t appendTo(void* closure, const unsigned char* data, unsigned int length) {
  // cairo may hand over the PDF in many pieces, so each is added at the end.
  static_cast<std::string*>(closure)->append(reinterpret_cast<const char*>(data), length);
  return CAIRO_STATUS_SUCCESS;
}

// ISO 8601 in UTC, as the PDF metadata takes it.
std::string isoDate(std::time_t t) {
  std::tm tm{};
  gmtime_r(&t, &tm);
  char text[32];
  std::strftime(text, sizeof text, "%Y-%m-%dT%H:%M:%SZ", &tm);
  return text;
}

// The printed pages: the margins hold the page number below the text; the
// font is as large as 66 lines and the widest line allow.
void drawReportPage(cairo_t* cr, const FontSession& fonts, const PaperSize& paper, const std::vector<std::string>& lines,
                    std::size_t columns, const std::string& font) {
  const double side = 15 * kMillimetre, top = 12 * kMillimetre, bottom = 16 * kMillimetre;
  // On A4 this is (841.89 - 34.02 - 45.35) / 66, about 11.55 points a line, which caps the font at
  // about 9.9 points; a wide report gets less, through the second term below.
  const double pitch = (paper.height - top - bottom) / kReportPageLines;
  const double size = std::min(pitch / 1.17, (paper.width - 2 * side) / (static_cast<double>(columns) * kMonoAdvance));
  TextStyle style{font, size, false, false};
  for (std::size_t i = 0; i < lines.size(); ++i) {
    // A blank line draws nothing but still counts in i, so the lines below keep their place.
    if (lines[i].find_first_not_of(' ') == std::string::npos) continue;
    fonts.drawText(cr, style, side, top + pitch * static_cast<double>(i) + size, toUtf8(lines[i]), Align::Left);
  }
}

void drawPageNumber(cairo_t* cr, const FontSession& fonts, const PaperSize& paper, int page, int pages, const std::string& font) {
  TextStyle style{font, 8, false, false};
  fonts.drawText(cr, style, paper.width / 2, paper.height - 7 * kMillimetre,
           "page " + std::to_string(page) + " of " + std::to_string(pages), Align::Centre);
}

}  // namespace

std::optional<PaperSize> paperSizeNamed(std::string_view name) {
  static const PaperSize sizes[] = {
      {"a4", 210 * kMillimetre, 297 * kMillimetre}, {"letter", 612, 792},
      {"legal", 612, 1008},                         {"a3", 297 * kMillimetre, 420 * kMillimetre},
      {"a5", 148 * kMillimetre, 210 * kMillimetre}, {"b5", 176 * kMillimetre, 250 * kMillimetre},
      {"executive", 522, 756},
  };
  const std::string wanted = lowered(name);
  for (const PaperSize& p : sizes)
    if (p.name == wanted) return p;
  return std::nullopt;
}

PaperSize systemPaperSize() {
  if (const char* env = std::getenv("PAPERSIZE"); env && *env)
    if (auto p = paperSizeNamed(env)) return *p;
  if (const common::Result<std::string> text = common::readWholeFile("/etc/papersize", 4096); text.ok())
    if (auto p = paperSizeNamed(firstPaperName(*text))) return *p;
  return *paperSizeNamed("a4");
}

std::time_t pdfCreationTime(const PdfOptions& options) {
  if (options.created) return *options.created;
  if (const char* env = std::getenv("SOURCE_DATE_EPOCH"); env && *env) {
    char* end = nullptr;
    // Only a whole, non-negative number counts: "12x" stops at the x and "-5" is below zero, so
    // both give the current time.
    const long long seconds = std::strtoll(env, &end, 10);
    if (end && *end == '\0' && seconds >= 0) return static_cast<std::time_t>(seconds);
  }
  return std::time(nullptr);
}

common::Result<std::string> renderPdf(const ReportDocument& document, const PdfOptions& options) {
  if (document.unscoreable) return common::failure("the test cannot be scored: " + document.reason);
  const FontSession fonts;
  if (const common::Result<void> font = fonts.checkFont(options.font); !font.ok()) return font.failure();

  const std::vector<std::vector<std::string>> pages = reportPages(document, kReportPageLines);
  // The widest line of all pages sets one font size for the whole report; the floor of 80 keeps
  // narrow reports from growing larger.
  std::size_t columns = 80;
  for (const auto& page : pages)
    for (const std::string& line : page) columns = std::max(columns, line.size());
  const int pageCount = static_cast<int>(pages.size()) + 1;

  std::string out;
  // The surface keeps the address of out and writes to it until it is finished, so out must
  // outlive it.
  cairo_surface_t* surface =
      cairo_pdf_surface_create_for_stream(appendTo, &out, options.paper.width, options.paper.height);
  cairo_pdf_surface_set_metadata(surface, CAIRO_PDF_METADATA_TITLE, toUtf8(document.title).c_str());
  const std::string creator = document.program + " " + document.version;
  cairo_pdf_surface_set_metadata(surface, CAIRO_PDF_METADATA_CREATOR, creator.c_str());
  const std::string created = isoDate(pdfCreationTime(options));
  cairo_pdf_surface_set_metadata(surface, CAIRO_PDF_METADATA_CREATE_DATE, created.c_str());
  cairo_pdf_surface_set_metadata(surface, CAIRO_PDF_METADATA_MOD_DATE, created.c_str());
  cairo_t* cr = cairo_create(surface);

  drawChartPage(cr, fonts, document, ChartPage{options.paper.width, options.paper.height, options.font});
  drawPageNumber(cr, fonts, options.paper, 1, pageCount, options.font);
  cairo_show_page(cr);
  for (std::size_t p = 0; p < pages.size(); ++p) {
    drawReportPage(cr, fonts, options.paper, pages[p], columns, options.font);
    // p counts from 0 and the chart is page 1, so the first report page is number 2.
    drawPageNumber(cr, fonts, options.paper, static_cast<int>(p) + 2, pageCount, options.font);
    cairo_show_page(cr);
  }
  cairo_destroy(cr);
  // Finishing writes the rest of the PDF into out; the status is read after it, to catch errors
  // from that last step, and before the surface is destroyed.
  cairo_surface_finish(surface);
  const cairo_status_t status = cairo_surface_status(surface);
  cairo_surface_destroy(surface);
  if (status != CAIRO_STATUS_SUCCESS)
    return common::failure(std::string("the PDF could not be drawn: ") + cairo_status_to_string(status));
  return out;
}

common::Result<void> writePdf(const ReportDocument& document, const std::string& path, const PdfOptions& options) {
  const common::Result<std::string> bytes = renderPdf(document, options);
  if (!bytes.ok()) return common::failure(path + ": " + bytes.error());
  return common::writeFileAtomic(path, *bytes);
}

std::string pdfNameFor(const std::string& dataFile) {
  const std::size_t slash = dataFile.find_last_of('/');
  return (slash == std::string::npos ? dataFile : dataFile.substr(slash + 1)) + ".pdf";
}

}  // namespace kit
