/*
 * Draws the program's own screens and windows by filling in the kit's shared frames with this
 * questionnaire's wording. Texts that come from the instrument texts are mostly cut to a fixed
 * width here, so that a long one cannot run over its neighbours. The entry screen supplies only
 * the captions and headings around the fields, at places that must agree with entryPosition.
 */
#include "pellivar/app/screens.h"

#include <string>

#include "kit/sounds.h"
#include "pellivar/core/records.h"

namespace pellivar {
namespace {

using kit::cut;
using kit::writeRows;
using platform::attr;
using platform::Rect;

constexpr int kGrowStepMs = 10;
constexpr std::string_view kBannerText = " PELV Version ";

std::string versionText() { return " " + std::string(kVersion) + " "; }

}  // namespace

kit::TitleSequence titleSequence(const InstrumentTexts& texts) {
  const std::uint8_t text = attr(14, 0);
  kit::TitleSequence t;
  t.fillAttribute = attr(15, 1);
  t.window = Rect{10, 4, 75, 20};
  t.windowAttribute = attr(14, 1);
  t.shadowAttribute = attr(0, 0);
  t.growStepMs = kGrowStepMs;
  // The panel runs from column 13 to 72. Credits cut to 60 cells from column 13, or to 59 from
  // column 14, both end at column 72, level with its right edge.
  t.panel = Rect{13, 7, 72, 13};
  t.panelAttribute = text;
  t.title = {26, 8, "  Pellivar  ", text};
  t.lines = {
      {13, 10, std::string(24, ' ') + "PELV" + std::string(25, ' '), text},
      {13, 12, cut(texts.titleCredits1, 60), text},
      {31, 16, "   Version " + versionText() + "  ", text},
      {14, 18, cut(texts.titleCredits2, 59), text},
  };
  t.promptAttribute = text;
  t.keepPrompt = true;  // nothing takes it away; the start-up screen covers it
  return t;
}

// The cursor is hidden while the title runs and set to the underline afterwards, whatever shape it
// had before.
void showTitleScreen(platform::Console& console, const Program& state) {
  platform::Screen& s = console.screen();
  s.setCursorShape(platform::CursorShape::Hidden);
  kit::showTitle(console, titleSequence(state.texts));
  s.setCursorShape(platform::CursorShape::Underline);
}

void drawStartupScreen(platform::Console& console, const Program& state) {
  platform::Screen& s = console.screen();
  const kit::ColourScheme& c = state.colours;
  kit::drawStartupFrame(s, c, state.texts.screenCredits, std::string(kBannerText) + versionText());
  const std::uint8_t label = c.onScreen(c.label);
  // The credits start at column 9, so 71 cells take them to column 79.
  writeRows(s, 9,
            {
                {12, "Welcome to the Pellivar scoring program, based"},
                {13, cut(state.texts.welcomeCredits, 71)},
                {15, "To score the PELV,  first enter the Startup Data, above.  Note:"},
            },
            label);
  kit::writeStartupGuide(s, c, "PELV");
}

void drawEntryScreen(platform::Console& console, const Program& state) {
  platform::Screen& s = console.screen();
  const kit::ColourScheme& c = state.colours;
  kit::drawEntryFrame(s, c, state.texts.screenCredits);
  const std::uint8_t text = c.onScreen(14);
  // Item 6 goes on row 3 and item 26 on row 23, beside their fields. A question cut to 47 cells
  // from column 3 ends at column 49, which leaves a blank before the female field at 51.
  for (int item = kFirstRating; item <= kItemCount; ++item)
    s.write(3, item - 3, cut(questionRow(state.texts, item), 47), text);
  writeRows(s, 58, {{14, "Note: entries under "}}, text);
  writeRows(s, 60, {{15, "F = Female drawings,"}, {16, "M = Male drawings."}}, text);
  // These captions are not cut here: one longer than 16 characters would run into the female field
  // at column 73.
  for (int item = 1; item < kFirstRating; ++item) s.write(57, 2 + item, particularCaption(state.texts, item), text);
  // The spacing inside each heading puts its letters over the fields: F and M at columns 51 and 54
  // here, 73 and 77 below.
  s.write(51, 2, "F  M", attr(15, 0));
  s.write(73, 2, "F   M", attr(15, 0));
}

void showHelpWindow(platform::Console& console, const Program& state) {
  // The title centred in the window.
  kit::showEntryHelp(console, 38, state.colours.window.attr(), {
      {14, "If no name was given in Startup Data entry then data will be"},
      {15, "saved to NONAME.PLV  If no age is given then age 7 is used."},
  });
}

void showLine(platform::Console& console, const Program& state, std::string_view line) {
  kit::sound::errorBeep(console);
  // The line is set into a full row of spaces, so that the message covers the whole width of row
  // 23. Columns count from 1 and string positions from 0, so a line centred at column 31 goes in
  // at position 30.
  std::string row(platform::kColumns, ' ');
  row.replace(static_cast<std::size_t>(platform::Screen::centredColumn(line) - 1), line.size(), line);
  kit::showMessageAt(console, 1, 23, row, state.colours.highlight.attr());
}

}  // namespace pellivar
