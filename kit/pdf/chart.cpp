/*
 * Draws a report's score profile as one page with Cairo: a head, one of three charts, and the
 * notes. drawChartPage picks the chart from the data, and the T chart and the bars share layRows
 * to spread headings and measures over the height they have. Positions are handed down the page as
 * y, which grows downwards. Later paint covers earlier paint, so shading comes first and numbers
 * last. Grey level, line width and dash stay set in the cairo_t, so each step sets what it needs.
 */
#include "kit/pdf/chart.h"

#include <algorithm>
#include <cmath>

#include "kit/pdf/text.h"

namespace kit {
namespace {

constexpr double kMargin = 42;
// The ends of the T axis. Values outside are drawn at the nearer end as an arrow, still with their
// own number.
constexpr double kAxisLow = 20, kAxisHigh = 100;
constexpr double kBandLow = 40, kBandHigh = 60;
// 50 is drawn strongest, 30 and 70 are dashed, and 40 and 60 are the edges of the shaded band.
constexpr double kLines[] = {30, 40, 50, 60, 70};

// 0 is black and 1 is white.
void grey(cairo_t* cr, double level) { cairo_set_source_rgb(cr, level, level, level); }

void line(cairo_t* cr, double x0, double y0, double x1, double y1, double width) {
  cairo_set_line_width(cr, width);
  cairo_move_to(cr, x0, y0);
  cairo_line_to(cr, x1, y1);
  cairo_stroke(cr);
}

void box(cairo_t* cr, double x, double y, double w, double h) {
  cairo_rectangle(cr, x, y, w, h);
  cairo_fill(cr);
}

// Diagonal lines at 45 degrees: a stretch marked without a colour, seen the
// same in black and white.
void hatch(cairo_t* cr, double x, double y, double w, double h) {
  // A clip can only be made smaller, so without the save and restore everything drawn later would
  // be cut to this stretch.
  cairo_save(cr);
  cairo_rectangle(cr, x, y, w, h);
  cairo_clip(cr);
  cairo_set_line_width(cr, 0.5);
  // Each line moves h to the right as it climbs h, so the first must start h before the left edge
  // to fill the upper left corner. The clip removes what hangs over. For w 30 and h 10, d runs
  // from -10 to 28.4, which is 13 lines.
  for (double d = -h; d < w; d += 3.2) {
    cairo_move_to(cr, x + d, y + h);
    cairo_line_to(cr, x + d + h, y);
  }
  cairo_stroke(cr);
  cairo_restore(cr);
}

// A triangle pointing left or right, its tip at (x, y).
void arrow(cairo_t* cr, double x, double y, double size, bool right) {
  const double back = right ? x - size : x + size;
  cairo_move_to(cr, x, y);
  cairo_line_to(cr, back, y - size * 0.6);
  cairo_line_to(cr, back, y + size * 0.6);
  cairo_close_path(cr);
  cairo_fill(cr);
}

// An upward triangle, its tip at (x, y).
void pointer(cairo_t* cr, double x, double y, double size) {
  cairo_move_to(cr, x, y);
  cairo_line_to(cr, x - size * 0.6, y + size);
  cairo_line_to(cr, x + size * 0.6, y + size);
  cairo_close_path(cr);
  cairo_fill(cr);
}

// What the drawing steps need to write text. The fonts are held by reference and must outlive the
// pen. `text` uses the grey set before it, while `knockedOut` sets its own colours and leaves
// black behind.
struct Pen {
  cairo_t* cr;
  const FontSession& fonts;
  std::string font;
  double text(double x, double baseline, const std::string& s, double size, Align align = Align::Left,
              bool bold = false, bool italic = false) const {
    return fonts.drawText(cr, TextStyle{font, size, bold, italic}, x, baseline, toUtf8(s), align);
  }
  // Bold text on a white ground, so that the lines under it do not cross it.
  void knockedOut(double x, double baseline, const std::string& s, double size, Align align) const {
    const TextStyle style{font, size, true, false};
    const std::string utf8 = toUtf8(s);
    const double w = fonts.width(style, utf8);
    // The left edge of the text, for the white ground: a text 20 wide at x 100 starts at 100, 90
    // or 80 for left, centre and right.
    const double left = align == Align::Left ? x : align == Align::Centre ? x - w / 2 : x - w;
    cairo_set_source_rgb(cr, 1, 1, 1);
    // The ground reaches 0.8 of the size above the baseline and 0.2 below it, so for size 10 it is
    // 8 up and 2 down, with 1 to spare at each side.
    cairo_rectangle(cr, left - 1, baseline - size * 0.8, w + 2, size * 1.0);
    cairo_fill(cr);
    cairo_set_source_rgb(cr, 0, 0, 0);
    fonts.drawText(cr, style, x, baseline, utf8, align);
  }
};

// The head: the program and its version, the title, the particulars in two
// columns, a rule. Returns where the chart may begin.
double drawHead(const Pen& pen, const ReportDocument& d, const ChartPage& page, const std::string& heading) {
  cairo_t* cr = pen.cr;
  grey(cr, 0);
  double y = kMargin + 12;
  pen.text(kMargin, y, d.program + " " + d.version, 14, Align::Left, true);
  pen.text(page.width - kMargin, y, heading, 11, Align::Right, true);
  y += 18;
  pen.text(kMargin, y, d.title, 11, Align::Left, true);
  y += 6;
  const double half = (page.width - 2 * kMargin) / 2;
  for (std::size_t i = 0; i < d.particulars.size(); ++i) {
    // Only even indexes move down, so two particulars share a line and five take three lines.
    if (i % 2 == 0) y += 12;
    pen.text(kMargin + (i % 2 == 0 ? 0 : half), y, d.particulars[i], 8.5);
  }
  y += 10;
  line(cr, kMargin, y, page.width - kMargin, y, 0.8);
  return y + 14;
}

// Notes under a chart, one line each, in bold.
double drawNotes(const Pen& pen, const std::vector<std::string>& notes, double y) {
  // `y` is the baseline before the first note. Each note moves it by 14, a step that drawTChart
  // counts on when it reserves room. Without notes it comes back unchanged.
  grey(pen.cr, 0);
  for (const std::string& note : notes) {
    y += 14;
    pen.text(kMargin, y, note, 10, Align::Left, true);
  }
  return y;
}

// The rows of a chart: group headings where the group changes, then the
// measures, each with the centre of its line.
struct Row {
  bool heading;
  std::string text;
  // An index into the measures, of use only when `heading` is false; headings carry 0.
  std::size_t measure;
  double centre;
};

std::vector<Row> layRows(const std::vector<ProfileMeasure>& measures, double top, double bottom) {
  std::vector<Row> rows;
  std::string group;
  for (std::size_t i = 0; i < measures.size(); ++i) {
    // The group starts empty, so measures without a group at the top get no heading.
    if (measures[i].group != group) {
      group = measures[i].group;
      // A group named after the measure before it (the parts of a score
      // listed under it) stands under that row, as the report has it.
      const bool underRow = i > 0 && !group.empty() && measures[i - 1].label == group;
      // A return from a group to no group adds a heading with empty text: a blank row, which also
      // ends the joined line in the T chart.
      if (!underRow && (!group.empty() || i > 0)) rows.push_back({true, group, 0, 0});
    }
    rows.push_back({false, measures[i].label, i, 0});
  }
  // Rows share the height but are at most 17 apart: 30 rows in 420 get 14 each, while 10 rows get
  // 17 and leave the rest empty. The maximum with 1 avoids a division by zero when there are no
  // rows.
  const double pitch = std::min(17.0, (bottom - top) / std::max<std::size_t>(rows.size(), 1));
  // A second pass, because the distance depends on how many headings were added.
  for (std::size_t r = 0; r < rows.size(); ++r) rows[r].centre = top + pitch * (static_cast<double>(r) + 0.5);
  return rows;
}

void drawTChart(const Pen& pen, const ReportDocument& d, const ChartPage& page, double top) {
  cairo_t* cr = pen.cr;
  const std::vector<ProfileMeasure>& ms = d.profile.measures;
  const bool anyCutoff = std::any_of(ms.begin(), ms.end(), [](const ProfileMeasure& m) { return m.cutoff; });
  // Kept free below the rows for the legend and the notes, at 14 a note: two notes make 45 + 28 =
  // 73.
  const double legendRoom = 45 + 14.0 * static_cast<double>(d.profile.notes.size());
  const double axisLeft = kMargin + 200, axisRight = page.width - kMargin - 34;
  // Maps a T score to the page in a straight line; T 60 is (60 - 20) / 80, the middle of the axis.
  const auto xOf = [&](double t) { return axisLeft + (t - kAxisLow) / (kAxisHigh - kAxisLow) * (axisRight - axisLeft); };

  // The scale above the rows.
  const double scaleY = top + 8;
  const double rowsTop = scaleY + 8, rowsBottom = page.height - kMargin - 30 - legendRoom;
  std::vector<Row> rows = layRows(ms, rowsTop, rowsBottom);
  // Read back from the first two centres. A lone row has no neighbour and takes the upper limit of
  // layRows.
  const double pitch = rows.size() > 1 ? rows[1].centre - rows[0].centre : 17;
  const double chartBottom = rows.empty() ? rowsTop : rows.back().centre + pitch / 2;

  grey(cr, 0.86);
  box(cr, xOf(kBandLow), rowsTop, xOf(kBandHigh) - xOf(kBandLow), chartBottom - rowsTop);
  for (const double t : kLines) {
    grey(cr, t == 50 ? 0.25 : 0.55);
    const double dash[] = {2, 2};
    if (t == 30 || t == 70) cairo_set_dash(cr, dash, 2, 0);
    line(cr, xOf(t), rowsTop, xOf(t), chartBottom, t == 50 ? 0.9 : 0.5);
    // The dash would otherwise stay on for the solid lines that follow.
    cairo_set_dash(cr, nullptr, 0, 0);
  }
  grey(cr, 0);
  line(cr, axisLeft, rowsTop, axisRight, rowsTop, 0.6);
  line(cr, axisLeft, chartBottom, axisRight, chartBottom, 0.6);
  line(cr, axisLeft, rowsTop, axisLeft, chartBottom, 0.6);
  line(cr, axisRight, rowsTop, axisRight, chartBottom, 0.6);
  for (int t = 20; t <= 100; t += 10) pen.text(xOf(t), scaleY, std::to_string(t), 8, Align::Centre);
  pen.text(axisLeft - 16, scaleY, "T score", 8, Align::Right, true);

  // Rows: labels, cut-offs and the texts in place of a point; then each
  // group's points joined; then the points with their numbers on top.
  const double size = std::min(9.0, pitch * 0.62);
  struct Point {
    // `x` is already held within the axis, while `value` keeps the true score, which later decides
    // between dot and arrow and the side for the number.
    double x, y, value;
    const ProfileMeasure* m;
  };
  // One group exists from the start, so that measures before the first heading have somewhere to
  // go.
  std::vector<std::vector<Point>> groups(1);
  for (const Row& row : rows) {
    const double base = row.centre + size * 0.35;
    if (row.heading) {
      // A new group at each heading keeps the joining line from crossing it. Parts listed under
      // their own score have no heading, so they are joined to that score.
      groups.emplace_back();
      grey(cr, 0);
      pen.text(kMargin, base, row.text, size, Align::Left, true);
      continue;
    }
    const ProfileMeasure& m = ms[row.measure];
    grey(cr, 0);
    pen.text(kMargin + (m.group.empty() ? 0 : 8), base, m.label, size, Align::Left, m.atCutoff);
    if (m.cutoff && *m.cutoff <= kAxisHigh) {
      // The stretch at or above the cut-off, hatched, with a bar where it starts.
      const double x = xOf(std::max(*m.cutoff, kAxisLow)), h = pitch * 0.56;
      grey(cr, 0.45);
      hatch(cr, x, row.centre - h / 2, axisRight - x, h);
      grey(cr, 0);
      line(cr, x, row.centre - pitch * 0.42, x, row.centre + pitch * 0.42, 1.6);
    } else if (m.cutoff) {
      grey(cr, 0.2);
      pen.text(axisRight + 3, base, "cut-off " + std::to_string(static_cast<int>(std::lround(*m.cutoff))), size * 0.75,
               Align::Left, false, true);
    }
    if (m.kind == MeasureKind::Raw) {
      grey(cr, 0.2);
      pen.text(axisLeft + 6, base, "raw " + m.text, size, Align::Left, false, true);
      // A raw sum has no place on the T axis, so no point is added, and the line joins the
      // measures before and after it directly. A missing value below is treated the same way.
      continue;
    }
    if (!m.value) {
      grey(cr, 0.2);
      pen.text(axisLeft + 6, base, m.missingMark + " (missing)", size, Align::Left, false, true);
      continue;
    }
    groups.back().push_back({xOf(std::clamp(*m.value, kAxisLow, kAxisHigh)), row.centre, *m.value, &m});
  }
  grey(cr, 0.35);
  cairo_set_line_width(cr, 0.7);
  // The inner test adds 1 to the index instead of taking 1 from the size, which would wrap round
  // for a group without points.
  for (const std::vector<Point>& g : groups)
    for (std::size_t i = 0; i + 1 < g.size(); ++i) {
      cairo_move_to(cr, g[i].x, g[i].y);
      cairo_line_to(cr, g[i + 1].x, g[i + 1].y);
    }
  cairo_stroke(cr);
  grey(cr, 0);
  for (const std::vector<Point>& g : groups)
    for (const Point& p : g) {
      // The arrow's tip stands at the axis end: a score of 104 points right at 100 and still shows
      // its own number.
      if (p.value < kAxisLow || p.value > kAxisHigh) {
        arrow(cr, p.x, p.y, 6, p.value > kAxisHigh);
      } else {
        // An arc is joined by a line to the current point if there is one, so a fresh sub-path
        // keeps the dot separate from what was drawn before.
        cairo_new_sub_path(cr);
        cairo_arc(cr, p.x, p.y, 2.8, 0, 2 * M_PI);
        cairo_fill(cr);
      }
      // The number beside the point, on the side with room.
      const double base = p.y + size * 0.35;
      // Above 90 the number goes to the left of the point, as it could run past the right end of
      // the axis.
      if (p.value > 90)
        pen.knockedOut(p.x - 8, base, p.m->text, size, Align::Right);
      else
        pen.knockedOut(p.x + 6, base, p.m->text, size, Align::Left);
    }

  // The legend.
  grey(cr, 0);
  double y = chartBottom + 16;
  const TextStyle small{pen.font, 8, false, false};
  // This text is UTF-8 already, so it goes to the fonts directly and not through Pen::text, which
  // converts its input.
  pen.fonts.drawText(cr, small, kMargin, y,
                     "\xe2\x97\x8f T score   \xe2\x96\xb6 beyond the axis, at its edge   shaded: T 40 to 60",
                     Align::Left);
  if (anyCutoff) {
    y += 11;
    pen.fonts.drawText(cr, small, kMargin, y, "hatched from the bar: at or above the cut-off; in bold: reached",
                       Align::Left);
  }
  drawNotes(pen, d.profile.notes, y + 4);
}

void drawBars(const Pen& pen, const ReportDocument& d, const ChartPage& page, double top) {
  cairo_t* cr = pen.cr;
  const std::vector<ProfileMeasure>& ms = d.profile.measures;
  const double barLeft = kMargin + 200, barRight = page.width - kMargin - 90;
  // The rows get at most 308 of height, less on a low page. Up to 18 rows therefore keep the full
  // distance of 17, and 19 get about 16.
  std::vector<Row> rows = layRows(ms, top + 14, std::min(page.height - kMargin - 60, top + 14 + 22.0 * 14));
  const double pitch = rows.size() > 1 ? rows[1].centre - rows[0].centre : 22;
  grey(cr, 0);
  pen.text(barLeft, top + 4, "raw sum against the number of items", 8, Align::Left, true);
  for (const Row& row : rows) {
    const double base = row.centre + 3.2;
    grey(cr, 0);
    if (row.heading) {
      pen.text(kMargin, base, row.text, 9, Align::Left, true);
      continue;
    }
    const ProfileMeasure& m = ms[row.measure];
    pen.text(kMargin + (m.group.empty() ? 0 : 8), base, m.label, 9);
    // drawChartPage sends only measures with both bounds and high above low here, so the division
    // below is not by zero.
    const double low = m.low.value_or(0), high = m.high.value_or(1);
    // A missing value counts as the low end and gives an empty bar, with the measure's text still
    // printed beside it.
    const double value = std::clamp(m.value.value_or(low), low, high);
    const double h = pitch * 0.55, y = row.centre - h / 2;
    // The filled share of the frame: 5 in a range of 0 to 20 fills a quarter.
    const double fill = (value - low) / (high - low) * (barRight - barLeft);
    grey(cr, 0.3);
    box(cr, barLeft, y, fill, h);
    // The frame with a tick per item (per seven for a long range).
    grey(cr, 0);
    cairo_set_line_width(cr, 0.7);
    cairo_rectangle(cr, barLeft, y, barRight - barLeft, h);
    cairo_stroke(cr);
    const double span = high - low;
    // A range of 14 gets a tick at each item, 13 in all; a range of 21 gets ticks at 7 and 14. The
    // ends have none, as the frame marks them.
    const double step = span > 14 ? 7 : 1;
    grey(cr, 0.5);
    for (double t = low + step; t < high; t += step) {
      const double x = barLeft + (t - low) / span * (barRight - barLeft);
      line(cr, x, y + h * 0.65, x, y + h, 0.5);
    }
    grey(cr, 0);
    const int of = static_cast<int>(std::lround(high));
    pen.text(barRight + 8, base, m.text + " of " + std::to_string(of), 9, Align::Left, true);
  }
  drawNotes(pen, d.profile.notes, rows.empty() ? top : rows.back().centre + pitch);
}

void drawRuler(const Pen& pen, const ReportDocument& d, const ChartPage& page, double top) {
  cairo_t* cr = pen.cr;
  // Only the first measure is drawn. This and the bounds taken from the bands need at least one
  // measure and one band, which drawChartPage checks before it calls.
  const ProfileMeasure& m = d.profile.measures.front();
  // Without bounds of its own the measure takes the outer edges of the bands, so those have to be
  // listed from low to high.
  const double low = m.low.value_or(d.profile.bands.front().from);
  const double high = m.high.value_or(d.profile.bands.back().to);
  const double left = kMargin + 10, right = page.width - kMargin - 10;
  const auto xOf = [&](double v) { return left + (v - low) / (high - low) * (right - left); };
  const double y = top + 60, h = 30;

  // The bands, lighter to darker, each named inside; the total's band framed
  // heavier.
  const double shades[] = {1.0, 0.87, 0.75, 0.63};
  for (std::size_t b = 0; b < d.profile.bands.size(); ++b) {
    const ProfileBand& band = d.profile.bands[b];
    // A band that reaches past the measure's range is cut at the ruler's end.
    const double x0 = xOf(std::max(band.from, low)), x1 = xOf(std::min(band.to, high));
    // The fourth shade also serves the bands after it, so the index stays within the array.
    grey(cr, shades[std::min<std::size_t>(b, 3)]);
    box(cr, x0, y, x1 - x0, h);
    grey(cr, 0);
    cairo_set_line_width(cr, band.name == m.band ? 2.2 : 0.7);
    cairo_rectangle(cr, x0, y, x1 - x0, h);
    cairo_stroke(cr);
    pen.text((x0 + x1) / 2, y + h / 2 + 3.5, band.name, 9, Align::Centre, band.name == m.band);
  }
  grey(cr, 0);
  // Marks go up in tens from the low end, not from round numbers: 5 to 40 is marked at 5, 15, 25
  // and 35.
  for (int v = static_cast<int>(low); v <= static_cast<int>(high); v += 10) {
    line(cr, xOf(v), y - 5, xOf(v), y, 0.6);
    pen.text(xOf(v), y - 8, std::to_string(v), 8, Align::Centre);
  }
  if (m.value) {
    // A total outside the range is marked at the nearer end, while the text below it stays as the
    // report has it.
    const double x = xOf(std::clamp(*m.value, low, high));
    line(cr, x, y - 2, x, y + h + 2, 2);
    pointer(cr, x, y + h + 3, 9);
    pen.text(x, y + h + 26, m.label + ": " + m.text, 11, Align::Centre, true);
  }
  // Written even when there is no value to point at, so the page still carries the measure's text
  // and band.
  pen.text(kMargin, y + h + 52, m.label + " " + m.text + " of " + std::to_string(static_cast<int>(high)) + ": " + m.band,
           10, Align::Left, true);
  drawNotes(pen, d.profile.notes, y + h + 56);
}

}  // namespace

void drawChartPage(cairo_t* cr, const FontSession& fonts, const ReportDocument& d, const ChartPage& page) {
  const Pen pen{cr, fonts, page.font};
  const std::vector<ProfileMeasure>& ms = d.profile.measures;
  // Bands take precedence: a profile that has them gets the ruler even if its measures would also
  // do for bars.
  const bool ruler = !d.profile.bands.empty() && !ms.empty();
  // all_of is true for no measures at all, hence the test for empty, which sends such a profile to
  // the T chart. A single measure that is not raw or lacks a usable range sends the whole profile
  // there too, where raw sums appear as text.
  const bool bars = !ms.empty() && std::all_of(ms.begin(), ms.end(), [](const ProfileMeasure& m) {
    return m.kind == MeasureKind::Raw && m.low && m.high && *m.high > *m.low;
  });
  const double top = drawHead(pen, d, page, "Score profile");
  if (ruler)
    drawRuler(pen, d, page, top);
  else if (bars)
    drawBars(pen, d, page, top);
  else
    drawTChart(pen, d, page, top);
}

}  // namespace kit
