/*
 * Paints the program's own text over frames supplied by the kit, and shows the messages that wait
 * for a key. Positions are fixed columns and rows counted from 1, and later writes cover earlier
 * ones, so the order of drawing matters. The data screens take their colours from the scheme in
 * `state`, while the title, the acknowledgements and the rule messages use fixed attributes.
 */
#include "tolvane/app/screens.h"

#include <string>

#include "kit/focus.h"
#include "kit/sounds.h"
#include "tolvane/core/report_command.h"

namespace tolvane {
namespace {

using kit::cut;
using kit::writeRows;
using platform::attr;
using platform::BoxStyle;
using platform::Rect;

constexpr int kSlideLineMs = 50;
constexpr int kExplodeStepMs = 10;

// Cutting the text to the width first keeps the offset from going negative. An odd spare column
// falls on the right: 10 characters between columns 16 and 64 have 39 to spare and start at 16 +
// 19 = 35.
void centreIn(platform::Screen& s, int left, int right, int row, std::string_view text,
              std::uint8_t attribute) {
  const int width = right - left + 1;
  const std::string t = cut(text, static_cast<std::size_t>(width));
  s.write(left + (width - static_cast<int>(t.size())) / 2, row, t, attribute);
}

}  // namespace

void beep(platform::Console& console) { kit::sound::errorBeep(console); }

kit::TitleSequence titleSequence(const InstrumentTexts& texts) {
  kit::TitleSequence t;
  t.fillAttribute = attr(15, 1);
  t.window = Rect{10, 4, 75, 20};
  t.windowAttribute = attr(14, 1);
  t.shadowAttribute = attr(0, 0);
  t.growStepMs = kExplodeStepMs;
  t.panel = Rect{13, 7, 72, 13};
  t.panelAttribute = attr(14, 0);
  t.title = {26, 8, " Tolvane ", attr(14, 0)};
  // The credits line's last value, 64, equals the columns 11 to 74 between the window's sides at
  // 10 and 75.
  t.lines = {
      {13, 11, "                         TLV                         ", attr(14, 0)},
      {31, 16, "   Version  " + std::string(kVersion) + "    ", attr(14, 1)},
      {11, 18, texts.screenCredits, attr(14, 1), 64},
  };
  t.promptAttribute = attr(14, 0);
  t.keepPrompt = true;  // it stands until the acknowledgements slide over it
  return t;
}

void showTitleScreens(platform::Console& console, const Program& state) {
  platform::Screen& s = console.screen();
  // The cursor is hidden for the whole sequence; at the end it is set to Underline, whatever its
  // shape was before.
  s.setCursorShape(platform::CursorShape::Hidden);
  kit::showTitle(console, titleSequence(state.texts));

  // The acknowledgements panel, drawn off screen, then brought in line by line.
  platform::Screen panel;
  panel.fill(Rect{}, 178, attr(15, 1));
  // Painted from back to front: once the panel and its box are drawn, only column 14 and row 20 of
  // the black area still show, as a shadow to the left and below.
  panel.clear(Rect{14, 7, 64, 20}, attr(0, 0));
  panel.clear(Rect{16, 7, 64, 18}, attr(15, 4));
  panel.box(Rect{15, 6, 65, 19}, BoxStyle::Single, attr(15, 4));
  // Twelve lines fill rows 7 to 18, all the room inside the box; further lines are dropped.
  for (int i = 0; i < static_cast<int>(state.texts.acknowledgements.size()) && i < 12; ++i)
    centreIn(panel, 16, 64, 7 + i, state.texts.acknowledgements[static_cast<std::size_t>(i)],
             attr(15, 4));
  // Copies finished rows to the real screen, pausing after each one. The two calls together cover
  // rows 6 to 25, 20 rows at 50 ms or about one second, and leave rows 1 to 5 of the title screen
  // standing.
  auto slide = [&](int from, int to) {
    for (int row = from; row <= to; ++row) {
      for (int col = 1; col <= platform::kColumns; ++col) {
        const platform::Cell cell = panel.at(col, row);
        s.put(col, row, cell.ch, cell.attr);
      }
      console.delay(kSlideLineMs);
    }
  };
  slide(6, 14);
  slide(15, 25);
  // Has to be saved before the prompt overwrites it. Columns 33 to 45 match the prompt's 13
  // characters, so a longer prompt needs a wider rectangle.
  const platform::SavedRect under = s.save(Rect{33, 24, 45, 24});
  s.write(33, 24, " Press a Key ", attr(15, 0));
  kit::readKeyAt(console, 33, 24);
  kit::titlePromptStands(s, under);
  s.setCursorShape(platform::CursorShape::Underline);
}

void drawStartupScreen(platform::Console& console, const Program& state) {
  platform::Screen& s = console.screen();
  const kit::ColourScheme& c = state.colours;
  kit::drawStartupFrame(s, c, state.texts.screenCredits, " TLV Version  " + std::string(kVersion) + " ");
  const std::uint8_t label = c.onScreen(c.label);
  writeRows(s, 9,
            {
                {12, "Welcome to the Tolvane scoring program,"},
                {13, "a breakthrough in objective scoring of an apperceptive measure."},
                {15, "To score the TLV,  first enter the Startup Data, above.  Note:  "},
            },
            label);
  kit::writeStartupGuide(s, c, "TLV");
}

void drawStoryScreen(platform::Console& console, const Program& state) {
  platform::Screen& s = console.screen();
  const kit::ColourScheme& c = state.colours;
  kit::drawEntryFrame(s, c, state.texts.screenCredits);
  // Drawn before the box so that the box's sides cover its ends at columns 10 and 74.
  for (int col = 10; col <= 74; ++col) s.put(col, 13, 196, c.onScreen(15));
  s.box(Rect{10, 3, 74, 22}, BoxStyle::Double, c.onScreen(15));
  s.write(20, 2, "CHARACTER 1             ", c.highlight.attr());
  s.write(48, 2, "CHARACTER 2 (IF NEEDED)  ", c.highlight.attr());
  // Read downwards, each letter column spells one field's name: the third, at screen column 16,
  // gives OUTCOME. The 27 columns must stay in line with the field positions below them.
  static const char* const headings[] = {
      "C H O   R F A   S M C C D L H T S   R F A   S M C C D L H T S",
      "H E U   E E C   M E A A I E A R U   E E C   M E A A I E A R U",
      "A R T   L E T   A A P R S A P U C   L E T   A A P R S A P U C",
      "R O C   A L I   R N A I H D P S C   A L I   R N A I H D P S C",
      "A   O   T I O   T   B N O E Y T E   T I O   T   B N O E Y T E",
      "C   M   I N N       L G N R     S   I N N       L G N R     S",
      "T   E   O G S       E   E       S   O G S       E   E       S",
      "E       N S             S           N S             S        ",
      "R       S               T           S               T        ",
  };
  // The nine heading rows occupy 4 to 12, directly above the line on row 13.
  for (int i = 0; i < 9; ++i) s.write(12, 4 + i, headings[i], c.onScreen(14));
  // Stories 1 to 8 take rows 14 to 21, numbered left of the box; one digit is enough only while
  // there are at most nine.
  for (int story = 1; story <= kStoryCount; ++story)
    s.put(7, 13 + story, static_cast<std::uint8_t>('0' + story), c.highlight.attr());
}

void showHelpWindow(platform::Console& console, const Program& state) {
  // The title centred on the screen.
  kit::showEntryHelp(console, platform::Screen::centredColumn(" HELP "), state.colours.window.attr(), {
      {9, "F7 -  Invoke DICTIONARY from Relations, Feelings, Actions"},
      {14, "If no name was given in Startup Data entry then data will"},
      {15, "be saved to NONAME.TLV "},
  });
}

// The beep comes first because the message then waits for a key.
void showRuleMessage(platform::Console& console, std::string_view text) {
  beep(console);
  kit::showMessageAt(console, 4, 23, text, platform::attr(15, 0));
}

void showFailure(platform::Console& console, std::string_view what) {
  showRuleMessage(console, kit::failureLine(what, kMessageStyle));
}

}  // namespace tolvane
