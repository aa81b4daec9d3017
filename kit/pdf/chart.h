#pragma once
// The chart page of a report's profile: the program, the subject's
// particulars and the scores at a glance, drawn in black and greys so that
// it reads the same printed in black and white.
//   - T scores: a row per measure on a T axis of 20 to 100, the 40-60 band
//     shaded, lines at 30, 40, 50, 60 and 70, each value a point with its
//     number; beyond the axis at the edge with an arrow; missing as the
//     report's mark; cut-offs as bars, rows at their cut-off in bold.
//   - raw sums with a range: a bar per measure against its range.
//   - a total with bands: the total on the band ruler.
#include <cairo.h>

#include <string>

#include "kit/core/report_document.h"
#include "kit/pdf/text.h"

namespace kit {

struct ChartPage {
  double width = 0, height = 0;  // points
  std::string font;
};

void drawChartPage(cairo_t* cr, const FontSession& fonts, const ReportDocument& document, const ChartPage& page);

}  // namespace kit
