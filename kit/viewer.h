#pragma once
// The report on screen: a text profile of the measures over the printed
// lines, scrolled with the cursor keys, over whatever screen the examiner
// came from, which stands again exactly as it was after Esc.
#include <functional>
#include <string>
#include <vector>

#include "kit/colours.h"
#include "kit/core/report_document.h"
#include "platform/console.h"

namespace kit {

// What the viewer's keys do beyond scrolling. The print runs over the
// viewer, which is drawn again when it returns; an empty one is refused.
struct ViewerActions {
  // F2: the program's own print command, its notice and failure messages
  // included, so that a print from here is the same as anywhere else.
  std::function<void(platform::Console&)> print;
  // F3: the PDF of the report written to this file (the data file's name
  // with ".pdf"); refused while empty.
  std::string pdfFile;
  // A refused key: the program's own beep, which its sound switch may
  // silence; the kit's error beep when empty.
  std::function<void(platform::Console&)> refuse;
};

// Runs the viewer until Esc. Nothing of the report is printed or written
// unless F2 or F3 is pressed, and an unscoreable test offers neither.
void showReportViewer(platform::Console& console, const ReportDocument& document, const ViewerActions& actions);

// The rows the viewer scrolls through, `width` cells each: the particulars,
// the profile, its legend and notes, then the printed lines with a rule
// after each page (or the reason an unscoreable test gives). On a `plain`
// display, where shades show as spaces, the average band is drawn in ":".
using ViewerRow = std::vector<platform::Cell>;
std::vector<ViewerRow> viewerRows(const ReportDocument& document, const ColourScheme& colours, int width,
                                  bool plain = false);

}  // namespace kit
