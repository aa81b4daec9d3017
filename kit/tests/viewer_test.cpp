// The report viewer on the scripted console: the profile rows of a T-score
// and a raw-only report, scrolling through three pages, Esc putting back the
// screen underneath, F2 and F3, and an unscoreable test.
#include <gtest/gtest.h>

#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "kit/sounds.h"
#include "kit/viewer.h"
#include "platform/keys.h"
#include "platform/scripted_console.h"

namespace kit {
namespace {

namespace key = platform::key;
using platform::Screen;
using platform::ScriptedConsole;

ProfileMeasure tMeasure(std::string label, std::optional<double> value, std::string text) {
  ProfileMeasure m;
  m.label = std::move(label);
  m.group = "Measures";
  m.value = value;
  m.text = std::move(text);
  return m;
}

// Three printed pages of 60 lines, each ending with a form feed.
std::vector<std::string> threePages() {
  std::vector<std::string> lines;
  for (int p = 1; p <= 3; ++p) {
    for (int i = 1; i <= 60; ++i) lines.push_back("page " + std::to_string(p) + " line " + std::to_string(i));
    lines.push_back(kPageBreak);
  }
  return lines;
}

ReportDocument tDocument() {
  ReportDocument d;
  d.program = "tolvane";
  d.title = "SMITH";
  d.particulars = {"Sex: F", "Age: 34"};
  d.lines = threePages();
  d.profile.measures = {tMeasure("Hostility", 57, "57"), tMeasure("Warmth", std::nullopt, ""),
                        tMeasure("Extremes", 112, "112"), tMeasure("Low one", 15, "15")};
  return d;
}

ReportDocument rawDocument() {
  ReportDocument d;
  d.program = "vorka";
  d.title = "JONES";
  d.lines = {"one line", kPageBreak};
  ProfileMeasure m;
  m.label = "Factor A";
  m.group = "Factors";
  m.kind = MeasureKind::Raw;
  m.value = 3;
  m.text = "3";
  m.low = 0;
  m.high = 10;
  ProfileMeasure missing = m;
  missing.label = "Factor B";
  missing.value.reset();
  missing.missingMark = "---";
  ProfileMeasure unranged;  // a mean of ratings, printed as it is
  unranged.label = "Mean rating";
  unranged.group = "Factors";
  unranged.kind = MeasureKind::Raw;
  unranged.value = 3.6;
  unranged.text = "3.6";
  d.profile.measures = {m, missing, unranged};
  return d;
}

// The screen as it stood when each key was read.
struct Seen {
  std::vector<Screen> screens;
  explicit Seen(ScriptedConsole& c) {
    c.onKey([this](const Screen& s, int) { screens.push_back(s); });
  }
};

int countOf(const Screen& s, int row, std::uint8_t ch) {
  int n = 0;
  for (int c = 1; c <= platform::kColumns; ++c) n += s.at(c, row).ch == ch;
  return n;
}

TEST(Viewer, TScoreRowsMarkTheValueOnTheAxisWithTheAverageBand) {
  ScriptedConsole console({key::Esc});
  Seen seen(console);
  showReportViewer(console, tDocument(), {});
  const Screen& s = seen.screens.at(0);
  EXPECT_EQ(s.text(1, 1, 16), " tolvane   SMITH");
  EXPECT_EQ(s.text(1, 71, 8), "Esc back");
  EXPECT_EQ(s.text(2, 2, 16), "Sex: F   Age: 34");
  // The scale: each number's last digit over its value, T 20 at column 25
  // and T 100 at column 65, two points a cell.
  EXPECT_EQ(s.text(4, 24, 2), "20");
  EXPECT_EQ(s.text(4, 44, 2), "60");
  EXPECT_EQ(s.text(4, 63, 3), "100");
  EXPECT_EQ(s.text(5, 2, 8), "Measures");
  // T 57 lies (57 - 20) / 2 = 18.5 cells in, rounded away to 19: column 44.
  EXPECT_EQ(s.text(6, 2, 9), "Hostility");
  EXPECT_EQ(s.at(44, 6).ch, 254);
  EXPECT_EQ(countOf(s, 6, 254), 1);
  // The band T 40-60 is cells 10 to 20, columns 35 to 45.
  EXPECT_EQ(s.at(34, 6).ch, 250);
  EXPECT_EQ(s.at(35, 6).ch, 176);
  EXPECT_EQ(s.at(45, 6).ch, 176);
  EXPECT_EQ(s.at(46, 6).ch, 250);
  EXPECT_EQ(s.text(6, 71, 2), "57");
  // Missing: the axis without a mark, and the report's mark for the number.
  EXPECT_EQ(countOf(s, 7, 254), 0);
  EXPECT_EQ(s.text(7, 71, 2), "--");
  // Beyond the axis: at its edge, with the arrow that says which way.
  EXPECT_EQ(s.at(65, 8).ch, 16);
  EXPECT_EQ(s.text(8, 70, 3), "112");
  EXPECT_EQ(s.at(25, 9).ch, 17);
  EXPECT_NE(s.text(10).find("T score"), std::string::npos);  // the legend
  EXPECT_NE(s.text(11).find(" report "), std::string::npos);
  EXPECT_EQ(s.text(12, 1, 12), "page 1 line ");
}

TEST(Viewer, TheLegendShowsTheArrowsThatStandOnTheAxes) {
  struct Case {
    const char* what;
    std::vector<double> values;
    bool low, high;  // which arrows the legend must show
  };
  const Case cases[] = {
      {"a value below the axis only", {15, 50}, true, false},
      {"a value above it only", {50, 112}, false, true},
      {"both", {15, 112}, true, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    ReportDocument d = tDocument();
    d.profile.measures.clear();
    for (double v : c.values) d.profile.measures.push_back(tMeasure("M", v, std::to_string(static_cast<int>(v))));
    ScriptedConsole console({key::Esc});
    Seen seen(console);
    showReportViewer(console, d, {});
    const Screen& s = seen.screens.at(0);
    // Rows: particulars, empty, scale, group, the two measures, the legend.
    const int legend = 8;
    ASSERT_NE(s.text(legend).find("beyond the axis"), std::string::npos);
    EXPECT_EQ(countOf(s, legend, 17), c.low ? 1 : 0);
    EXPECT_EQ(countOf(s, legend, 16), c.high ? 1 : 0);
  }
}

TEST(Viewer, RawScoresShowBarsAgainstTheirRangeAndARulerForBands) {
  ScriptedConsole console({key::Esc});
  Seen seen(console);
  showReportViewer(console, rawDocument(), {});
  const Screen& s = seen.screens.at(0);
  EXPECT_EQ(s.text(2, 2, 7), "Factors");
  // 3 of 10 fills 0.3 x 41 = 12.3, so 12 cells, from column 25.
  EXPECT_EQ(s.at(25, 3).ch, 219);
  EXPECT_EQ(s.at(36, 3).ch, 219);
  EXPECT_EQ(s.at(37, 3).ch, 250);
  EXPECT_EQ(countOf(s, 3, 219), 12);
  EXPECT_EQ(s.text(3, 69, 4), "3/10");
  EXPECT_EQ(countOf(s, 4, 219), 0);
  EXPECT_EQ(s.text(4, 70, 3), "---");
  // Without a range: only the number.
  EXPECT_EQ(countOf(s, 5, 219), 0);
  EXPECT_EQ(countOf(s, 5, 250), 0);
  EXPECT_EQ(s.text(5, 70, 3), "3.6");
  EXPECT_EQ(s.text(5).find("T score"), std::string::npos);  // no T axis, no legend
  EXPECT_NE(s.text(6).find(" report "), std::string::npos);

  // A total on the ruler of four bands, one cell a point from 0 to 64.
  ReportDocument ruler = rawDocument();
  ProfileMeasure total;
  total.label = "Total";
  total.kind = MeasureKind::Raw;
  total.value = 34;
  total.text = "34";
  total.low = 0;
  total.high = 64;
  total.band = "High";
  ruler.profile.measures = {total};
  ruler.profile.bands = {{"Average", 0, 25}, {"Above", 25, 31}, {"High", 31, 36}, {"Very High", 36, 65}};
  ScriptedConsole again({key::Esc});
  Seen seenRuler(again);
  showReportViewer(again, ruler, {});
  const Screen& r = seenRuler.screens.at(0);
  EXPECT_EQ(r.text(2, 2, 15), "Total  34  High");
  EXPECT_EQ(r.text(3, 3, 1), "0");
  EXPECT_EQ(r.text(3, 62, 2), "60");  // 60 ends on column 3 + 60
  EXPECT_EQ(r.at(3, 4).ch, 195);
  // The band line as the results screen draws it: marks at the upper ends
  // 24, 30 and 35, the end at 65.
  EXPECT_EQ(r.at(27, 4).ch, 197);
  EXPECT_EQ(r.at(33, 4).ch, 197);
  EXPECT_EQ(r.at(38, 4).ch, 197);
  EXPECT_EQ(r.at(68, 4).ch, 180);
  EXPECT_EQ(countOf(r, 5, 219), 35);  // 0 to 34
  EXPECT_EQ(r.at(37, 5).ch, 219);
  EXPECT_NE(r.text(6).find("Average"), std::string::npos);
  EXPECT_NE(r.text(6).find("Very High"), std::string::npos);
}

TEST(Viewer, LongLabelsTakeTheNotesRoomWhenNoRowNeedsIt) {
  ReportDocument doc = tDocument();
  doc.particulars.clear();
  doc.profile.measures = {tMeasure("Inappropriate Social Skills", 50, "50")};
  ScriptedConsole console({key::Esc});
  Seen seen(console);
  showReportViewer(console, doc, {});
  // 27 columns of label, the axis after it: T 50 is 15 cells in, column 45.
  EXPECT_EQ(seen.screens.at(0).text(4, 2, 27), "Inappropriate Social Skills");
  EXPECT_EQ(seen.screens.at(0).at(45, 4).ch, 254);

  doc.profile.measures.push_back(tMeasure("Lies", 70, "70"));
  doc.profile.measures.back().atCutoff = true;
  ScriptedConsole withNote({key::Esc});
  Seen seenNote(withNote);
  showReportViewer(withNote, doc, {});
  EXPECT_EQ(seenNote.screens.at(0).text(4, 2, 23), "Inappropriate Social S ");
  EXPECT_EQ(seenNote.screens.at(0).text(5, 74, 7), "cut-off");
}

TEST(Viewer, ScrollsToTheEndOfAThreePageReportAndBack) {
  // 193 rows: 9 of profile, the report's rule, 3 x 60 lines, 3 page rules.
  ScriptedConsole console({key::End, key::Up, key::Home, key::PgDn, key::PgDn, key::PgUp, key::Down});
  for (int i = 0; i < 12; ++i) console.keys({key::PgDn});
  console.keys({key::Esc});
  Seen seen(console);
  showReportViewer(console, tDocument(), {});
  const auto& at = seen.screens;
  EXPECT_EQ(at[0].text(25, 69, 12), "1-23 of 193 ");
  EXPECT_NE(at[1].text(24).find(" end of page 3 of 3 "), std::string::npos);
  EXPECT_EQ(at[1].text(23, 1, 14), "page 3 line 60");
  EXPECT_EQ(at[1].text(25, 66, 15), "171-193 of 193 ");
  EXPECT_EQ(at[2].text(24, 1, 14), "page 3 line 60");  // one up
  EXPECT_EQ(at[3].text(2, 2, 6), "Sex: F");           // home
  EXPECT_EQ(at[5].text(2, 1, 14), "page 1 line 37");  // two screens down: row 46
  EXPECT_EQ(at[6].text(2, 1, 14), "page 1 line 14");
  EXPECT_EQ(at[7].text(2, 1, 14), "page 1 line 15");
  EXPECT_NE(at[9].text(2).find(" end of page 1 of 3 "), std::string::npos);  // row 70 at the top
  EXPECT_EQ(seen.screens.back().text(23, 1, 14), "page 3 line 60");  // PgDn stops at the end
  // The cursor on the top line's first letter, where reading goes on.
  EXPECT_EQ(std::make_pair(at[3].cursorColumn(), at[3].cursorRow()), std::make_pair(2, 2));
  EXPECT_EQ(std::make_pair(at[5].cursorColumn(), at[5].cursorRow()), std::make_pair(1, 2));
}

TEST(Viewer, EscPutsBackTheScreenUnderneathExactly) {
  ScriptedConsole console({key::PgDn, key::F1, 'x', key::Up, 'q', key::F3, key::Esc});
  Screen& s = console.screen();
  for (int r = 1; r <= platform::kRows; ++r)
    for (int c = 1; c <= platform::kColumns; ++c)
      s.put(c, r, static_cast<std::uint8_t>(32 + (r * 7 + c) % 200), static_cast<std::uint8_t>((r + c) % 128));
  s.openWindow(platform::Rect{10, 5, 40, 12}, platform::BoxStyle::Double, 0x4f, true);
  s.setCursor(12, 7);
  s.setCursorShape(platform::CursorShape::HalfBlock);
  const Screen before = s;
  Seen seen(console);
  showReportViewer(console, tDocument(), {});
  EXPECT_TRUE(s == before) << console.dump();
  EXPECT_EQ(s.windowDepth(), 1u);
  EXPECT_EQ(s.cursorColumn(), 12);
  EXPECT_EQ(s.cursorRow(), 7);
  EXPECT_EQ(s.cursorShape(), platform::CursorShape::HalfBlock);
  // F1's help stood over the viewer; 'q' and F3 without a PDF writer beep.
  EXPECT_NE(seen.screens.at(2).text(7).find(" Help "), std::string::npos);
  EXPECT_EQ(seen.screens.at(2).text(1, 1, 8), " tolvane");
  const std::vector<ScriptedConsole::Tone> beeps(2, {sound::kErrorBeep.hertz, sound::kErrorBeep.milliseconds, 0});
  EXPECT_EQ(console.tones(), beeps);
}

TEST(Viewer, F2PrintsThroughTheProgramsPrintAndTheViewerStandsAgain) {
  const ReportDocument doc = tDocument();
  std::string printed;
  int prints = 0;
  ViewerActions actions;
  // A print command as the programs have one: its notice in a window of
  // its own over whatever stands.
  actions.print = [&](platform::Console& c) {
    c.screen().openWindow(platform::Rect{9, 10, 75, 14}, platform::BoxStyle::Double, 0x4f);
    printed += printerBytes(doc);
    ++prints;
    c.screen().closeWindow();
  };
  ScriptedConsole console({key::PgDn, key::F2, key::Esc});
  Seen seen(console);
  showReportViewer(console, doc, actions);
  EXPECT_EQ(prints, 1);
  EXPECT_EQ(printed, printerBytes(doc));
  EXPECT_TRUE(seen.screens.at(2) == seen.screens.at(1));  // the same place, drawn again
  EXPECT_TRUE(console.tones().empty());
}

TEST(Viewer, F3WritesThePdfAndSaysWhereOrWhyNot) {
  char pattern[] = "/tmp/viewer-pdf-XXXXXX";
  ASSERT_NE(::mkdtemp(pattern), nullptr);
  const std::filesystem::path dir = pattern;
  ViewerActions actions;
  actions.pdfFile = (dir / "SMITH.TLV.pdf").string();
  ScriptedConsole console({key::F3, 'k', key::F3, 'k', key::Esc});
  Seen seen(console);
  const ReportDocument doc = tDocument();
  showReportViewer(console, doc, actions);
  std::ifstream in(actions.pdfFile, std::ios::binary);
  std::string head(5, '\0');
  in.read(head.data(), 5);
  EXPECT_EQ(head, "%PDF-");
  EXPECT_NE(seen.screens.at(1).text(25).find("Written to "), std::string::npos) << seen.screens.at(1).text(25);
  EXPECT_NE(seen.screens.at(1).text(25).find("SMITH.TLV.pdf  Press a Key"), std::string::npos);
  EXPECT_TRUE(seen.screens.at(2) == seen.screens.at(0));  // the message gone, the viewer as it was
  EXPECT_TRUE(console.tones().empty());

  // A folder that is not there: the reason, a beep, and the viewer goes on.
  actions.pdfFile = (dir / "missing" / "SMITH.TLV.pdf").string();
  ScriptedConsole failing({key::F3, 'k', key::Esc});
  Seen seenFailing(failing);
  showReportViewer(failing, doc, actions);
  EXPECT_NE(seenFailing.screens.at(1).text(25).find("Not written: "), std::string::npos)
      << seenFailing.screens.at(1).text(25);
  EXPECT_EQ(failing.tones().size(), 1u);
  EXPECT_TRUE(seenFailing.screens.at(2) == seenFailing.screens.at(0));
  std::filesystem::remove_all(dir);
}

TEST(Viewer, AnUnscoreableTestShowsItsReasonAndPrintsNothing) {
  ReportDocument doc;
  doc.program = "brunnel";
  doc.title = "DOE";
  doc.unscoreable = true;
  doc.reason = "Too many items were left unrated to score this test.";
  int calls = 0;
  ViewerActions actions;
  actions.print = [&](platform::Console&) { ++calls; };
  actions.pdfFile = "DOE.BRN.pdf";
  ScriptedConsole console({key::F2, key::F3, key::Esc});
  Seen seen(console);
  showReportViewer(console, doc, actions);
  EXPECT_EQ(calls, 0);
  EXPECT_EQ(console.tones().size(), 2u);
  const Screen& s = seen.screens.at(0);
  EXPECT_EQ(s.text(3, 2, doc.reason.size()), doc.reason);
  for (int r = 4; r <= 24; ++r) EXPECT_EQ(s.text(r), std::string(80, ' ')) << r;
}

TEST(Viewer, MonochromeKeepsTheProfileReadableByItsCharacters) {
  ScriptedConsole console({key::Esc});
  console.setColour(false);
  Seen seen(console);
  showReportViewer(console, tDocument(), {});
  const Screen& s = seen.screens.at(0);
  EXPECT_EQ(s.at(44, 6).ch, 254);
  EXPECT_EQ(s.at(35, 6).ch, 176);
  const ColourScheme mono = ColourScheme::monochrome();
  EXPECT_EQ(s.at(1, 1).attr, mono.window.attr());  // reverse header
  for (int c = 1; c <= platform::kColumns; ++c) EXPECT_LT(s.at(c, 6).attr & 0x70, 0x10) << c;  // black ground
}

// Shades show as spaces on a plain display, so there the average band is
// drawn in a sign that stays visible, cell for cell where the shade stands.
TEST(Viewer, ThePlainAverageBandStaysVisible) {
  const ColourScheme colours = ColourScheme::forDisplay(false);
  const std::vector<ViewerRow> shaded = viewerRows(tDocument(), colours, platform::kColumns);
  const std::vector<ViewerRow> plain = viewerRows(tDocument(), colours, platform::kColumns, true);
  ASSERT_EQ(shaded.size(), plain.size());
  int band = 0;
  for (std::size_t r = 0; r < shaded.size(); ++r)
    for (std::size_t c = 0; c < shaded[r].size(); ++c) {
      if (shaded[r][c].ch == 176) {
        ++band;
        EXPECT_EQ(plain[r][c].ch, ':') << r << "," << c;
      } else {
        EXPECT_EQ(plain[r][c].ch, shaded[r][c].ch) << r << "," << c;
      }
    }
  EXPECT_GT(band, 0);
}

}  // namespace
}  // namespace kit
