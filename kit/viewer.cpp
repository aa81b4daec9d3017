/*
 * Shows a scored report on a full text screen and lets the user scroll it, print it or save it as
 * a PDF. viewerRows first lays out the whole document as a list of coloured cell rows:
 * particulars, profile, then the pages of the report. Viewer builds that list once and copies a
 * slice of it to the screen before each key it reads, so scrolling only moves an index.
 * showReportViewer wraps this loop in a full-screen window and a guard that puts back the windows
 * and the cursor on the way out. An unscoreable document yields its reason in place of the profile
 * and pages, and its print and PDF keys are refused.
 */
#include "kit/viewer.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <string_view>

#include "common/numtext.h"
#include "kit/core/messages.h"
#include "kit/data_screens.h"
#include "kit/focus.h"
#include "kit/pdf/pdf_report.h"
#include "kit/sounds.h"
#include "platform/keys.h"

namespace kit {

using platform::Cell;
using platform::Rect;

namespace {

namespace key = platform::key;

// Code page 437 characters of the profile.
constexpr std::uint8_t kDot = 250;       // the axis outside the average band
constexpr std::uint8_t kShade = 176;     // the average band, T 40-60
constexpr std::uint8_t kMark = 254;      // the value
constexpr std::uint8_t kBlock = 219;     // a raw score's bar
constexpr std::uint8_t kBar = 179;       // a cut-off
constexpr std::uint8_t kBeyondLow = 17;  // a value beyond the axis, drawn at its edge
constexpr std::uint8_t kBeyondHigh = 16;
constexpr std::uint8_t kRule = 196;
constexpr std::uint8_t kRuleStart = 195, kRuleCross = 197, kRuleEnd = 180;

// The columns of a profile row (from 0): the label, the axis of 41 cells
// (T 20 to 100, two points a cell), the number and a note. Labels get 22
// columns, and up to 30 when no row needs the note.
constexpr int kLabelX = 1, kLabelWidth = 22, kWideLabelWidth = 30;
constexpr int kAxisCells = 41, kNumberWidth = 6, kNoteWidth = 7;

// With the usual 22 label columns the axis starts at 24, numbers end before 72 and the note takes
// 73 to 79, the last column of an 80-column screen. With 30 label columns the number itself ends
// at 79, which is why wide labels are possible only when no row has a note.
struct Columns {
  int labelWidth = kLabelWidth;
  int axisX() const { return kLabelX + labelWidth + 1; }
  int numberEnd() const { return axisX() + kAxisCells + 1 + kNumberWidth; }  // one past its last cell
  int noteX() const { return numberEnd() + 1; }
};
// Both ends of the band belong to it, so T 40 and T 60 are drawn as average.
constexpr double kAxisLow = 20, kAxisHigh = 100, kBandLow = 40, kBandHigh = 60;

// The attributes a row can use, worked out once from the colour scheme. bandFill is a character
// rather than a colour, so that a plain display can swap it.
struct Look {
  std::uint8_t text, label, heading, rule, axis, band, mark, cutoff;
  std::uint8_t bandFill = kShade;
};

Look lookOf(const ColourScheme& c) {
  // The values are positional: their order must follow the fields of Look, and since they share
  // one type a mix-up would still compile.
  return Look{c.onScreen(c.frame),  c.onScreen(c.label),  c.onScreen(c.title),  c.onScreen(c.border),
              c.onScreen(7),        c.onScreen(c.border), c.highlight.attr(),   c.onScreen(c.label)};
}

// Collects rows of equal width, filled with blanks in a given attribute. Text is then put over the
// blanks, later writes covering earlier ones.
class Rows {
 public:
  Rows(int width, std::uint8_t blank) : width_(width), blank_(blank) {}

  // The reference holds only until the next add(), which may move the rows in memory. Finish
  // writing a row before adding another.
  ViewerRow& add() {
    rows_.emplace_back(static_cast<std::size_t>(width_), Cell{' ', blank_});
    return rows_.back();
  }
  void addText(std::string_view text, std::uint8_t a, int x = 0) { put(add(), x, text, a); }

  void put(ViewerRow& row, int x, std::string_view text, std::uint8_t a) const {
    for (char ch : text) put(row, x++, static_cast<std::uint8_t>(ch), a);
  }
  void put(ViewerRow& row, int x, std::uint8_t ch, std::uint8_t a) const {
    // Cells outside the row are dropped silently, so callers may write long notes or labels
    // without checking the edge.
    if (x >= 0 && x < width_) row[static_cast<std::size_t>(x)] = Cell{ch, a};
  }
  int width() const { return width_; }
  // Leaves the collection empty, so it is the last call on it.
  std::vector<ViewerRow> take() { return std::move(rows_); }

 private:
  int width_;
  std::uint8_t blank_;
  std::vector<ViewerRow> rows_;
};

// Words of `text` in lines of at most `width` characters (a longer word cut).
std::vector<std::string> wrap(std::string_view text, std::size_t width) {
  std::vector<std::string> lines;
  std::string line;
  std::size_t at = 0;
  while (at < text.size()) {
    const std::size_t space = std::min(text.find(' ', at), text.size());
    // The part of a word beyond the width is lost, not carried to the next line. Runs of spaces
    // give empty words, which are skipped, so they shrink to one space.
    const std::string_view word = text.substr(at, std::min(space - at, width));
    at = space + 1;
    if (word.empty()) continue;
    if (!line.empty() && line.size() + 1 + word.size() > width) {
      lines.push_back(line);
      line.clear();
    }
    if (!line.empty()) line += ' ';
    line += word;
  }
  if (!line.empty()) lines.push_back(line);
  return lines;
}

// Whole numbers print without decimals and others with one: 60 gives "60", 3.6 gives "3.6".
std::string numberText(double v) { return common::formatFixed(v, v == std::floor(v) ? 0 : 1); }

// The cell of `v` on an axis of `cells` cells from `low` to `high`.
int cellOf(double v, double low, double high, int cells) {
  // An empty or reversed range would divide by zero or run backwards, so everything lands on the
  // first cell.
  if (high <= low) return 0;
  // The first cell stands for `low` and the last for `high`, hence cells - 1: T 50 on the 41-cell
  // axis gives 30 x 40 / 80 = 15. Values outside the range are not clamped here; callers clamp or
  // test them first.
  return static_cast<int>(common::roundHalfAway((v - low) * (cells - 1) / (high - low)));
}

// Scale numbers every `step` from `low`, each ending on its value's cell.
void writeScale(Rows& out, ViewerRow& row, int x, double low, double high, int cells, double step,
                std::uint8_t a) {
  // The small allowance keeps the final number when repeated adding of a fractional step lands
  // just above `high`.
  for (double v = low; v <= high + 1e-9; v += step) {
    const std::string n = numberText(v);
    // Right-aligned on its cell: 100 on the T axis belongs to cell 40, so its three digits take
    // cells 38 to 40.
    out.put(row, x + cellOf(v, low, high, cells) - static_cast<int>(n.size()) + 1, n, a);
  }
}

// A step for scale numbers at least eight cells apart.
double scaleStep(double low, double high, int cells) {
  // For 0 to 65 on 66 cells a cell is one point, so 1, 2 and 5 are too close and 10 is chosen. A
  // range too wide for the listed steps falls back to its two ends.
  const double perCell = (high - low) / std::max(1, cells - 1);
  for (double step : {1.0, 2.0, 5.0, 10.0, 20.0, 50.0, 100.0, 200.0, 500.0, 1000.0})
    if (step / perCell >= 8) return step;
  return high - low;
}

// The report's own text wins over the number, so the profile shows a value as the report words it;
// the number is formatted only when that text is empty.
std::string shownValue(const ProfileMeasure& m) {
  if (!m.value) return m.missingMark;
  return m.text.empty() ? numberText(*m.value) : m.text;
}

void writeLabel(Rows& out, ViewerRow& row, const ProfileMeasure& m, const Columns& at, const Look& look) {
  out.put(row, kLabelX, cut(m.label, static_cast<std::size_t>(at.labelWidth)), look.label);
}

void writeNumberAndNote(Rows& out, ViewerRow& row, const ProfileMeasure& m, const std::string& number,
                        const Columns& at, const Look& look) {
  // Right-aligned in its six columns. A longer number starts one column after the axis and grows
  // to the right instead of covering the axis.
  out.put(row, std::max(at.axisX() + kAxisCells + 1, at.numberEnd() - static_cast<int>(number.size())), number,
          look.text);
  // There is room for one note, and reaching the cut-off takes precedence over the band name.
  if (m.atCutoff) out.put(row, at.noteX(), "cut-off", look.mark);
  else if (!m.band.empty()) out.put(row, at.noteX(), m.band, look.label);
}

// Draws in layers on one row: the axis with its band, then the cut-off, then the value. On a
// shared cell the value therefore hides the cut-off.
void tRow(Rows& out, const ProfileMeasure& m, const Columns& at, const Look& look) {
  ViewerRow& row = out.add();
  writeLabel(out, row, m, at, look);
  for (int i = 0; i < kAxisCells; ++i) {
    // Two T points a cell: cells 10 to 20 carry T 40 to 60 and get the band character.
    const double t = kAxisLow + 2 * i;
    const bool band = t >= kBandLow && t <= kBandHigh;
    out.put(row, at.axisX() + i, band ? look.bandFill : kDot, band ? look.band : look.axis);
  }
  // A cut-off off the axis is left out, as its cell would fall among the labels or numbers.
  if (m.cutoff && *m.cutoff >= kAxisLow && *m.cutoff <= kAxisHigh)
    out.put(row, at.axisX() + cellOf(*m.cutoff, kAxisLow, kAxisHigh, kAxisCells), kBar, look.cutoff);
  if (m.value) {
    const double v = *m.value;
    std::uint8_t ch = kMark;
    if (v < kAxisLow) ch = kBeyondLow;
    if (v > kAxisHigh) ch = kBeyondHigh;
    // Clamping pins an outlying value to the edge: T 112 is drawn on cell 40, T 15 on cell 0, both
    // as arrows.
    out.put(row, at.axisX() + cellOf(std::clamp(v, kAxisLow, kAxisHigh), kAxisLow, kAxisHigh, kAxisCells), ch,
            look.mark);
  }
  writeNumberAndNote(out, row, m, shownValue(m), at, look);
}

// A raw score as a bar against its range (the number of its items); one
// without a range only as its number.
void rawRow(Rows& out, const ProfileMeasure& m, const Columns& at, const Look& look) {
  ViewerRow& row = out.add();
  writeLabel(out, row, m, at, look);
  if (!m.high) {
    writeNumberAndNote(out, row, m, shownValue(m), at, look);
    return;
  }
  // A missing lower limit counts as 0.
  const double low = m.low.value_or(0);
  const double high = *m.high;
  int filled = 0;
  if (m.value && high > low)
    filled = static_cast<int>(common::roundHalfAway(std::clamp((*m.value - low) / (high - low), 0.0, 1.0) * kAxisCells));
  for (int i = 0; i < kAxisCells; ++i)
    out.put(row, at.axisX() + i, i < filled ? kBlock : kDot, i < filled ? look.mark : look.axis);
  // A score above its range would look the same as a full bar, so the last cell turns into an
  // arrow.
  if (m.value && *m.value > high) out.put(row, at.axisX() + kAxisCells - 1, kBeyondHigh, look.mark);
  if (m.cutoff && *m.cutoff >= low && *m.cutoff <= high && high > low) {
    // Uses the bar's measure, so the mark stands just after a bar of the same value: 3 of 10 fills
    // cells 0 to 11 and a cut-off of 3 sits on cell 12. At the top of the range the sum gives 41,
    // hence the limit to the last cell.
    const int cell = std::min(kAxisCells - 1, static_cast<int>(common::roundHalfAway((*m.cutoff - low) / (high - low) * kAxisCells)));
    out.put(row, at.axisX() + cell, kBar, look.cutoff);
  }
  std::string number = shownValue(m);
  // A missing score keeps its bare mark, without a range behind it.
  if (m.value) number += "/" + numberText(high);
  writeNumberAndNote(out, row, m, number, at, look);
}

// A raw score on the ruler of the program's bands: the scale, the band
// line, the bar from the lowest value to the score, the band names.
// The band line marks each band's upper end, its last value, and runs to the
// end of the last band, as the results screen draws it (0, 24, 30, 35, 65).
void rulerRows(Rows& out, const ProfileMeasure& m, const std::vector<ProfileBand>& bands, const Look& look) {
  // `bands` must not be empty here; onRuler sees to that for the call in profileRows.
  const double low = m.low.value_or(bands.front().from);
  // A band's `to` is one past its last value, yet the ruler runs up to it: bands ending at 65 give
  // a high of 65 even when the measure's own top is 64.
  const double high = std::max(m.high.value_or(bands.back().to - 1), bands.back().to);
  const int x = kLabelX + 1;
  // One cell a point while that fits: 0 to 65 takes 66 cells. On 80 columns at most 76 are
  // available, and a wider range is squeezed into them.
  const int cells = std::min(static_cast<int>(high - low) + 1, out.width() - x - 2);
  std::string head = m.label + "  " + shownValue(m);
  if (m.value && !m.band.empty()) head += "  " + m.band;
  out.addText(head, look.label, kLabelX);
  writeScale(out, out.add(), x, low, high, cells, scaleStep(low, high, cells), look.text);
  ViewerRow& line = out.add();
  for (int i = 0; i < cells; ++i) out.put(line, x + i, kRule, look.text);
  out.put(line, x, kRuleStart, look.text);
  out.put(line, x + cells - 1, kRuleEnd, look.text);
  // The last band gets no cross because the end of the line already marks it. A band from 25 to 31
  // is marked at 30, its last value.
  for (std::size_t b = 0; b + 1 < bands.size(); ++b)
    out.put(line, x + cellOf(bands[b].to - 1, low, high, cells), kRuleCross, look.text);
  // The row is added even without a score, so the ruler keeps its height.
  ViewerRow& bar = out.add();
  if (m.value) {
    const int last = cellOf(std::clamp(*m.value, low, high), low, high, cells);
    // The cell of the score is included, so 34 from 0 fills 35 cells and the lowest score still
    // shows one.
    for (int i = 0; i <= last; ++i) out.put(bar, x + i, kBlock, look.mark);
  }
  ViewerRow& names = out.add();
  for (std::size_t i = 0; i < bands.size(); ++i) {
    const ProfileBand& b = bands[i];
    // Between the marks on either side of the band.
    const int from = i == 0 ? 0 : cellOf(std::max(bands[i - 1].to - 1, low), low, high, cells);
    const int to = i + 1 == bands.size() ? cells - 1 : cellOf(std::min(b.to - 1, high), low, high, cells);
    // The marks themselves are not available to the name: between 24 and 30 there are 5 cells,
    // just enough for "Above". A longer name is cut, and a band without free cells shows none.
    const int room = std::max(0, to - from - 1);
    const std::string name = cut(b.name, static_cast<std::size_t>(room));
    out.put(names, x + from + 1 + (room - static_cast<int>(name.size())) / 2, name, look.label);
  }
}

// T scores keep their own axis even in a profile that has bands.
bool onRuler(const ProfileMeasure& m, const Profile& p) { return !p.bands.empty() && m.kind == MeasureKind::Raw; }

// Looks through the measures before drawing, because the column layout, the scale and the legend
// depend on all of them together.
void profileRows(Rows& out, const Profile& profile, const Look& look) {
  const auto& ms = profile.measures;
  const bool anyT = std::any_of(ms.begin(), ms.end(), [](const ProfileMeasure& m) { return m.kind == MeasureKind::T; });
  const bool anyCutoff = std::any_of(ms.begin(), ms.end(), [](const ProfileMeasure& m) { return m.cutoff.has_value(); });
  const bool anyBelow = std::any_of(ms.begin(), ms.end(), [](const ProfileMeasure& m) {
    return m.kind == MeasureKind::T && m.value && *m.value < kAxisLow;
  });
  const bool anyAbove = std::any_of(ms.begin(), ms.end(), [](const ProfileMeasure& m) {
    return m.kind == MeasureKind::T && m.value && *m.value > kAxisHigh;
  });
  const bool anyNote = std::any_of(ms.begin(), ms.end(), [&profile](const ProfileMeasure& m) {
    return m.atCutoff || (!m.band.empty() && !onRuler(m, profile));
  });
  std::size_t longest = 0;
  for (const ProfileMeasure& m : ms)
    if (!onRuler(m, profile)) longest = std::max(longest, m.label.size());
  Columns at;
  // A longest label of 27 gives 27 columns, one of 40 gives 30 and is cut. With a note present the
  // width stays at 22.
  if (!anyNote) at.labelWidth = std::clamp(static_cast<int>(longest), kLabelWidth, kWideLabelWidth);
  if (anyT) {
    ViewerRow& scale = out.add();
    out.put(scale, kLabelX, "T score", look.heading);
    writeScale(out, scale, at.axisX(), kAxisLow, kAxisHigh, kAxisCells, 10, look.text);
  }
  std::string group;
  for (const ProfileMeasure& m : ms) {
    // A heading appears when the group changes from the last one named. Measures without a group
    // do not reset it, and a group that returns after another is headed again.
    if (!m.group.empty() && m.group != group) {
      out.addText(m.group, look.heading, kLabelX);
      group = m.group;
    }
    if (onRuler(m, profile)) rulerRows(out, m, profile.bands, look);
    else if (m.kind == MeasureKind::T) tRow(out, m, at, look);
    else rawRow(out, m, at, look);
  }
  if (anyT || anyCutoff) {
    ViewerRow& legend = out.add();
    int x = kLabelX;
    auto item = [&](std::uint8_t ch, std::uint8_t a, std::string_view what) {
      out.put(legend, x, ch, a);
      out.put(legend, x + 2, what, look.text);
      // Moves past the sign, a space, the caption and a gap of three, so items that do not apply
      // leave no hole.
      x += 2 + static_cast<int>(what.size()) + 3;
    };
    if (anyT) {
      item(kMark, look.mark, "T score");
      item(look.bandFill, look.band, "average band, T 40-60");
    }
    // The legend shows the arrows the rows show, so that a value below the
    // axis is not left without its key.
    if (anyBelow && anyAbove) {
      // Two arrows share one caption: the low one is placed here and item() puts the high one
      // right beside it.
      out.put(legend, x, kBeyondLow, look.mark);
      ++x;
    }
    if (anyBelow || anyAbove) item(anyAbove ? kBeyondHigh : kBeyondLow, look.mark, "beyond the axis");
    if (anyCutoff) item(kBar, look.cutoff, "cut-off");
  }
  for (const std::string& note : profile.notes) out.addText(note, look.label, kLabelX);
}

void ruleRow(Rows& out, std::string_view caption, const Look& look) {
  ViewerRow& row = out.add();
  for (int i = 0; i < out.width(); ++i) out.put(row, i, kRule, look.rule);
  const std::string text = " " + std::string(caption) + " ";
  // Written over the finished rule, with the caption's own spaces separating it from the line.
  out.put(row, (out.width() - static_cast<int>(text.size())) / 2, text, look.rule);
}

}  // namespace

std::vector<ViewerRow> viewerRows(const ReportDocument& document, const ColourScheme& colours, int width,
                                  bool plain) {
  Look look = lookOf(colours);
  if (plain) look.bandFill = ':';
  Rows out(width, look.text);
  // The particulars side by side, as many to a row as fit.
  const std::size_t room = static_cast<std::size_t>(width - 2 * kLabelX);
  std::string line;
  for (const std::string& p : document.particulars) {
    // The 3 is the gap put between two particulars; without it a row could run past its margin.
    if (!line.empty() && line.size() + 3 + p.size() > room) {
      out.addText(line, look.label, kLabelX);
      line.clear();
    }
    line += (line.empty() ? "" : "   ") + cut(p, room);
  }
  if (!line.empty()) out.addText(line, look.label, kLabelX);
  const bool particulars = !document.particulars.empty();
  // Returns before the profile and pages, so rows_ in Viewer then holds just the particulars, a
  // blank row and the reason.
  if (document.unscoreable) {
    out.add();
    for (const std::string& line : wrap(document.reason, static_cast<std::size_t>(width - 2 * kLabelX)))
      out.addText(line, look.mark, kLabelX);
    return out.take();
  }
  if (!document.profile.measures.empty()) {
    if (particulars) out.add();
    profileRows(out, document.profile, look);
  }
  const auto pages = reportPages(document);
  // Added even for a report without pages, so the list is never empty. Three pages of 60 lines
  // give 1 + 3 x 61 = 184 rows from here on.
  ruleRow(out, "report", look);
  for (std::size_t p = 0; p < pages.size(); ++p) {
    for (const std::string& line : pages[p]) out.addText(line, look.text);
    ruleRow(out, "end of page " + std::to_string(p + 1) + " of " + std::to_string(pages.size()), look);
  }
  return out.take();
}

namespace {

// Keeps references to the console, the document and the actions, which must outlive it. The rows
// are laid out once, so later changes to the document would not show.
class Viewer {
 public:
  Viewer(platform::Console& console, const ReportDocument& document, const ViewerActions& actions)
      : console_(console),
        document_(document),
        actions_(actions),
        colours_(ColourScheme::forDisplay(console.isColour())),
        rows_(viewerRows(document, colours_, platform::kColumns, console.plain())) {}

  void run() {
    for (;;) {
      // Redrawing before each key also covers whatever a command or message left on the screen, so
      // the commands need not tidy up for the viewer.
      draw();
      const int k = console_.readKey();
      switch (k) {
        case key::Esc: return;
        case key::Up: case key::MouseUp: scrollTo(top_ - 1); break;
        case key::Down: case key::MouseDown: scrollTo(top_ + 1); break;
        case key::PgUp: scrollTo(top_ - visible()); break;
        case key::PgDn: scrollTo(top_ + visible()); break;
        case key::Home: scrollTo(0); break;
        case key::End: scrollTo(lastTop()); break;
        case key::F1: help(); break;
        case key::F2: run(actions_.print); break;
        case key::F3: writePdfFile(); break;
        // Mouse clicks are ignored quietly, where other unknown keys are refused.
        case key::MouseLeft: case key::MouseRight: break;
        default: refuse();
      }
    }
  }

 private:
  static constexpr int kFirstRow = 2, kLastRow = platform::kRows - 1;
  static int visible() { return kLastRow - kFirstRow + 1; }
  // The top index at which the last row stands at the bottom: 193 rows less 23 visible gives 170.
  // A document shorter than the screen gives 0 and cannot scroll.
  int lastTop() const { return std::max(0, static_cast<int>(rows_.size()) - visible()); }
  // The one place that moves top_. Callers may pass any result, negative or past the end, and it
  // is brought back into range.
  void scrollTo(int top) { top_ = std::clamp(top, 0, lastTop()); }

  void run(const std::function<void(platform::Console&)>& action) {
    // An empty function means the program offers no such command; calling it would throw.
    if (!action || document_.unscoreable) {
      refuse();
      return;
    }
    action(console_);
  }

  void writePdfFile() {
    if (actions_.pdfFile.empty() || document_.unscoreable) {
      refuse();
      return;
    }
    const common::Result<void> written = writePdf(document_, actions_.pdfFile);
    // A failed write gives the refusal signal first, then its reason on the bottom row.
    if (!written.ok()) refuse();
    const MessageStyle style{"", "  Press a Key", static_cast<std::size_t>(platform::kColumns - 2)};
    const std::string line = written.ok() ? failureLine("Written to " + actions_.pdfFile, style)
                                          : failureLine("Not written: " + written.error(), style);
    showMessageAt(console_, 1, platform::kRows, " " + common::leftJustify(line, platform::kColumns - 1),
                  colours_.highlight.attr());
  }

  void refuse() {
    // A program's own refusal replaces the beep rather than adding to it.
    if (actions_.refuse) actions_.refuse(console_);
    else sound::errorBeep(console_);
  }

  void draw() {
    platform::Screen& s = console_.screen();
    const std::uint8_t bar = colours_.window.attr();
    s.clear(Rect{1, 1, platform::kColumns, 1}, bar);
    std::string head = " " + document_.program;
    if (!document_.title.empty()) head += "   " + document_.title;
    // Cut to 69 columns so that a long title leaves a blank column before "Esc back" at column 71.
    s.write(1, 1, cut(head, platform::kColumns - 11), bar);
    s.write(platform::kColumns - 9, 1, "Esc back", bar);
    for (int r = kFirstRow; r <= kLastRow; ++r) {
      // Screen row 2 shows rows_[top_], row 24 shows rows_[top_ + 22].
      const std::size_t i = static_cast<std::size_t>(top_ + r - kFirstRow);
      if (i < rows_.size()) {
        for (int c = 1; c <= platform::kColumns; ++c) {
          const Cell& cell = rows_[i][static_cast<std::size_t>(c - 1)];
          s.put(c, r, cell.ch, cell.attr);
        }
      } else {
        // Rows past the end are cleared explicitly; otherwise older contents would show below a
        // short document.
        s.clear(Rect{1, r, platform::kColumns, r}, colours_.onScreen(colours_.frame));
      }
    }
    s.clear(Rect{1, platform::kRows, platform::kColumns, platform::kRows}, bar);
    s.write(2, platform::kRows, "F1 Help   F2 Print   F3 PDF   Up Down PgUp PgDn Home End", bar);
    // Counted from 1 and limited to the real number of rows: a top of 170 in 193 rows reads
    // "171-193 of 193".
    const int shownTo = std::min(static_cast<int>(rows_.size()), top_ + visible());
    const std::string where = std::to_string(top_ + 1) + "-" + std::to_string(shownTo) + " of " +
                              std::to_string(rows_.size()) + " ";
    s.write(platform::kColumns + 1 - static_cast<int>(where.size()), platform::kRows, where, bar);
    // The top line shown is where reading goes on from.
    focusOn(s, 1, kFirstRow);
  }

  // The window saves what it covers, so closing it brings the viewer back without scrolling.
  void help() {
    platform::Screen& s = console_.screen();
    const std::uint8_t a = colours_.window.attr();
    s.openWindow(Rect{18, 7, 62, 18}, platform::BoxStyle::Single, a, true, platform::attr(0, 0));
    s.writeCentred(7, " Help ", a);
    writeRows(s, 21,
              {{9, "Up, Down     a line up or down"},
               {10, "PgUp, PgDn   a screen up or down"},
               {11, "Home, End    the top or the end"},
               {12, "F2           print the report"},
               {13, "F3           the report as a PDF file"},
               {14, "Esc          back where you were"},
               {16, "Only F2 prints, only F3 writes a file."}},
              a);
    s.writeCentred(18, " Press a Key ", a);
    console_.readKey();
    s.closeWindow();
    console_.flushKeys();
  }

  platform::Console& console_;
  const ReportDocument& document_;
  const ViewerActions& actions_;
  // Must stay declared before rows_: members are initialised in this order, and laying out the
  // rows reads the colours.
  ColourScheme colours_;
  std::vector<ViewerRow> rows_;
  int top_ = 0;
};

}  // namespace

void showReportViewer(platform::Console& console, const ReportDocument& document, const ViewerActions& actions) {
  platform::Screen& s = console.screen();
  // Read before the window opens and the cursor is hidden, since afterwards the caller's state is
  // gone.
  const int cursorCol = s.cursorColumn(), cursorRow = s.cursorRow();
  const platform::CursorShape shape = s.cursorShape();
  // The whole screen as a window: its close puts back every cell, also when
  // a guarded command unwinds past it.
  s.openWindow(Rect{}, platform::BoxStyle::Single, ColourScheme::forDisplay(console.isColour()).onScreen(7));
  s.setCursorShape(platform::CursorShape::Hidden);
  // Runs on a normal return and when an exception passes through. `depth` is taken with the
  // viewer's window already open, so the loop closes that window and those a command left above
  // it, but none of the caller's.
  struct Restore {
    platform::Screen& s;
    std::size_t depth;
    int col, row;
    platform::CursorShape shape;
    ~Restore() {
      while (s.windowDepth() >= depth && s.windowDepth() > 0) s.closeWindow();
      // Set after the windows are closed, so that closing them has no last word on the cursor.
      s.setCursor(col, row);
      s.setCursorShape(shape);
    }
  } restore{s, s.windowDepth(), cursorCol, cursorRow, shape};
  Viewer(console, document, actions).run();
}

}  // namespace kit
