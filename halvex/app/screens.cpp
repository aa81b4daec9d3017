// What the subject sees: the title screen, the introduction with the name
// prompt, the four item pages with their help, the finished screen, and the
// results screen.
#include <string>

#include "halvex/app/look.h"
#include "halvex/app/program.h"
#include "halvex/core/report.h"
#include "kit/focus.h"
#include "kit/sounds.h"
#include "platform/keys.h"
#include "textkit/lineeditor.h"

namespace halvex {

namespace key = platform::key;
using platform::BoxStyle;
using platform::Rect;
using platform::Screen;

namespace look {

// The order matters: the clear and the box come first, and the title bar, the rule on row 3 and
// the credits are written over them. The credits share row 25 with the box's bottom edge.
void drawFrame(Screen& s, std::string_view tag, bool withHelp, std::string_view credits) {
  s.clear(Rect{1, 1, 80, 25}, kFrame);
  s.box(Rect{1, 1, 80, 25}, BoxStyle::Single, kFrame);
  s.fill(Rect{2, 2, 79, 2}, ' ', kTitleBar);
  s.write(3, 2, " HALVEX Version  " + std::string(kVersion) + " ", kTitleBar);
  s.write(59, 2, tag, kTitleBar);
  if (withHelp) s.writeCentred(2, "F1 - Help", kTitleBar);
  s.fill(Rect{2, 3, 79, 3}, 196, kFrame);
  s.writeCentred(25, credits, kFrame);
}

// The text starts at column 28 and the window's right edge is column 54, so more than 26
// characters would run over the edge. closeOnKey closes the window opened here.
void notice(platform::Console& console, std::string_view text) {
  Screen& s = console.screen();
  s.openWindow(Rect{26, 16, 54, 18}, BoxStyle::Single, kTitleBar, true, kShadow);
  s.write(28, 17, text, kTitleBar);
  closeOnKey(console, 28, 17);
}

// The cursor waits on the message's first letter at (col,row).
void closeOnKey(platform::Console& console, int col, int row) {
  // The flush follows the key read, so keys typed ahead do not act on the screen underneath once
  // the window is gone. Call this only with a window open, since it ends by closing one.
  kit::readKeyAt(console, col, row);
  console.flushKeys();
  console.screen().closeWindow();
}

// The first two lines fall inside the panel (rows 7 to 13). Those at rows 16 and 18 lie below it
// but still within the window, which ends at row 20.
kit::TitleSequence titleSequence(const InstrumentTexts& texts) {
  kit::TitleSequence t;
  t.fillAttribute = kFrame;
  t.window = Rect{10, 4, 70, 20};
  t.windowAttribute = kYellow;
  t.shadowAttribute = kShadow;
  t.growStepMs = 12;
  t.panel = Rect{12, 7, 68, 13};
  t.panelAttribute = kPanel;
  t.title = {26, 8, "  Vantrel-Oskbury-Dane  HALVEX  ", kPanel};
  t.lines = {
      {13, 10, "                       HALVEX                       ", kPanel},
      {13, 12, texts.titleCredits1, kPanel},
      {31, 16, "   Version  " + std::string(kVersion) + "   ", kPanel},
      {12, 18, texts.titleCredits2, kPanel},
  };
  t.promptAttribute = kPanel;
  return t;
}

kit::PickerWindow pickerWindow(std::string_view purpose) {
  return kit::PickerWindow{Rect{5, 4, 75, 22},
                           kFrame,
                           kShadow,
                           15,
                           kYellow,
                           {{16, std::string(purpose)},
                            {18, "  Press ESC to exit, if no file is wanted. "},
                            {20, "  Note:  Press SPACEBAR to widen display area."}}};
}

}  // namespace look

namespace {

// Written from column 3, which puts each phrase inside its box: "Very Little" starts at column 9,
// one right of box column 8, and "Some" at 39, inside the box at 34. Changing the spacing means
// changing kBoxColumns and kHighlightTexts too.
constexpr std::string_view kPhraseRow =
    "      Very Little    A little       Some         Much       Very Much";
// Indexed by answer value. Each text is 11 characters, padded so that its letters land exactly on
// those of kPhraseRow when written one column right of the box's left edge.
constexpr std::string_view kHighlightTexts[5] = {"Very Little", "  A Little ", "    Some   ", "    Much   ",
                                                 "  Very Much"};

constexpr std::string_view kHowToChoose[3] = {
    "You will choose a phrase by using the arrow keys to move the choice box",
    "over the phrase you want, and then pressing the Enter key.  Your choice ",
    "will then be highlighted - dark letters on a light background. ",
};

// First row of each item's text, the same on every page.
constexpr int kItemTextRows[4] = {5, 10, 15, 20};
// Indexed by page and position, both from 0. The box top is one row above the phrase, so a phrase
// at row 7 leaves one text row (5), while those at 8 and 13 leave two (5-6 and 10-11).
constexpr int kPhraseRows[4][4] = {{7, 13, 17, 22}, {7, 12, 17, 22}, {8, 12, 17, 22}, {7, 12, 17, 22}};

// Pages count from 1 and are not range-checked; callers wrap 0 and 5 round before calling.
Stage pageStage(int page) { return kPageStages[static_cast<std::size_t>(page - 1)]; }

std::string pageTag(int page) { return " [  Page " + std::to_string(page) + " of 4  ] "; }

// The inverse of kBoxColumns: column 47 gives 3. A column not in the table gives 0.
int valueOfColumn(int column) {
  for (int v = 0; v < 5; ++v)
    if (kBoxColumns[v] == column) return v;
  return 0;
}

// The cursor goes with the box, to the first letter of the phrase in it.
void drawBox(Screen& s, int column, int row) {
  // The box is 14 columns wide and three rows high, with the phrase on its middle row. Box columns
  // are 13 apart, so neighbouring boxes would share an edge column.
  s.box(Rect{column, row, column + 13, row + 2}, BoxStyle::Single, look::kYellow);
  kit::focusOn(s, column + 1, row + 1);
}

// Blanks the border cells alone, so the phrase and its highlight inside the box survive. The rows
// above and below a phrase must therefore hold no text under the box, or moving it would wipe that
// text.
void eraseBox(Screen& s, int column, int row) {
  s.fill(Rect{column, row, column + 13, row}, ' ', look::kYellow);
  s.fill(Rect{column, row + 2, column + 13, row + 2}, ' ', look::kYellow);
  s.put(column, row + 1, ' ', look::kYellow);
  s.put(column + 13, row + 1, ' ', look::kYellow);
}

// The value indexes two five-entry tables unchecked, so it must be 0 to 4.
void highlight(Screen& s, int row, int value) {
  s.write(kBoxColumns[value] + 1, row, kHighlightTexts[value], look::kHighlight);
}

// Leaving a page keeps what the subject sees as the page's image.
void leavePage(platform::Console& console, Program& p, int page) {
  // The box is erased before the copy; otherwise the image would keep it, and runPage would show a
  // second one beside the box it draws at the first item.
  eraseBox(console.screen(), p.boxColumn, p.boxRow);
  p.images[page - 1].copyCellsFrom(console.screen());
}

void subjectHelp(platform::Console& console, const Program& p) {
  Screen& s = console.screen();
  const std::uint8_t a = look::kTitleBar;
  s.openWindow(Rect{2, 4, 79, 23}, BoxStyle::DoubleHorizontal, a);
  s.writeCentred(4, " Help ", a);
  // Rows 6 to 12 are free for these lines; more than seven would run into the text that starts at
  // row 13.
  for (int i = 0; i < kInstructionLines; ++i) s.write(5, 6 + i, p.texts.instructions[i], a);
  for (int i = 0; i < 3; ++i) s.write(5, 13 + i, kHowToChoose[i], a);
  s.write(5, 17, "When you answer the last question on each screen, you will move to the", a);
  s.write(5, 18, "next screen. Pressing the PgUp / PgDn keys will also move between screens.", a);
  s.write(5, 20, "Pressing the HOME key will move to page 1.  If you are checking responses,", a);
  s.write(5, 21, "pressing the END key will move to the end, when you are finished.", a);
  s.writeCentred(23, " Press a Key ", a);
  look::closeOnKey(console, 5, 6);
}

}  // namespace

// Both arguments count from 1 and are not checked. Page 1, position 2 gives row 13, so its box top
// is 12.
int phraseRow(int page, int position) { return kPhraseRows[page - 1][position - 1]; }

// Works without knowing the page, because the box tops of all pages fall between the same limits:
// 6 or 7, 11 or 12, 16, and 21.
int positionOfBoxRow(int boxRow) {
  if (boxRow <= 10) return 1;
  if (boxRow <= 15) return 2;
  if (boxRow <= 20) return 3;
  return 4;
}

void showTitle(platform::Console& console, const Program& p) { kit::showTitle(console, look::titleSequence(p.texts)); }

// Draws from the texts and p.answers alone, replacing whatever leavePage had stored in the image.
void buildPageImage(Program& p, int page) {
  Screen& s = p.images[page - 1];
  look::drawFrame(s, pageTag(page), true, p.texts.screenCredits);
  for (int pos = 1; pos <= 4; ++pos) {
    // Items run from 1 to 16 across the pages: page 3, position 2 is item 10, held in answers[9].
    const int item = 4 * (page - 1) + pos;
    const auto& rows = p.texts.itemScreen[item - 1];
    for (std::size_t r = 0; r < rows.size(); ++r)
      s.write(7, kItemTextRows[pos - 1] + static_cast<int>(r), rows[r], look::kFrame);
    const int row = phraseRow(page, pos);
    s.write(3, row, kPhraseRow, look::kYellow);
    // Unanswered items hold 0, the value of "Very Little", so without this condition a new subject
    // would find that phrase already highlighted.
    if (p.loadedFromFile) highlight(s, row, p.answers[item - 1]);
  }
}

// Needed after the answers are replaced from outside runPage, which shows the images and never
// reads p.answers.
void rebuildPageImages(Program& p) {
  for (int page = 1; page <= 4; ++page) buildPageImage(p, page);
}

void buildFinishedImage(Program& p) {
  Screen& s = p.images[kFinishedImage];
  look::drawFrame(s, " [   Finished     ] ", false, p.texts.screenCredits);
  s.write(15, 7, "Thank you.   You are now finished with the HALVEX ", look::kYellow);
  s.writeCentred(9, "Please notify the examiner.", look::kYellow);
  s.write(15, 13, "Or,  to change any of your answers, press ESC and ", look::kYellow);
  s.write(15, 14, "use the PgUp / PgDn keys to move between screens.", look::kYellow);
  s.write(15, 16, "Press the END key when you are finished, to return", look::kYellow);
  s.write(15, 17, "to this screen.", look::kYellow);
}

// Holds just the fixed parts; showResults copies it and writes the score, ruler and bar on top, so
// rows 5 to 15 are left free here.
void buildResultsImage(Program& p) {
  Screen& s = p.images[kResultsImage];
  look::drawFrame(s, " [ Results        ] ", true, p.texts.screenCredits);
  std::string caution = "CAUTION:";
  caution.resize(76, ' ');
  s.write(2, 18, caution, look::kYellow);
  s.write(2, 19, "Consult the  HALVEX  Manual to interpret the significance of these results.", look::kYellow);
  s.write(2, 20, "Additional evaluation may be necessary to determine if these results are valid", look::kYellow);
}

// Draws straight on the console instead of from an image. Since the editor starts from p.lastName,
// a name already there is offered again.
Stage runIntroduction(platform::Console& console, Program& p) {
  Screen& s = console.screen();
  look::drawFrame(s, " [ Introduction   ] ", false, p.texts.screenCredits);
  p.quitRequested = false;
  console.numLockOff();
  for (int i = 0; i < kInstructionLines; ++i) s.write(5, 5 + i, p.texts.instructions[i], look::kFrame);
  for (int i = 0; i < 3; ++i) s.write(5, 12 + i, kHowToChoose[i], look::kFrame);
  s.write(5, 16, "When you answer the last question on each screen, you will jump to the", look::kFrame);
  s.write(5, 17, "next screen.  Pressing the PgUp / PgDn keys will also move between screens.", look::kFrame);

  // The prompt is 45 characters from column 5, so it ends at column 49, right before the field at
  // column 50.
  s.write(5, 20, "Please type your LAST NAME, and press enter  ", p.colour ? look::kFrame : look::kMonoPrompt);
  textkit::LineEditorOptions field;
  field.column = 50;
  field.row = 20;
  field.width = 20;
  field.attribute = p.colour ? look::kField : look::kMonoField;
  field.fill = 250;
  field.ignoredKeys = {key::MouseUp, key::MouseDown};
  field.beepHertz = kit::sound::kRefusedKeyClick.hertz;
  field.beepMs = kit::sound::kRefusedKeyClick.milliseconds;
  for (;;) {
    // The editor leaves the field showing its result, which is lastName
    // (cut to the field) either way.
    const textkit::LineEditorResult r = textkit::editLine(console, p.lastName, field);
    // Esc leaves p.lastName as it was; quitRequested tells the caller why the run ends.
    if (!r.accepted) {
      p.quitRequested = true;
      return Stage::Ended;
    }
    p.lastName = r.text;
    // An empty name is not accepted: the loop simply opens the field again.
    if (!p.lastName.empty()) return Stage::Page1;
  }
}

// Shows the page's stored image and starts the box at the first item's leftmost phrase, whatever
// has been answered. The box position lives in p and is the only record of the current item. Each
// return is preceded by leavePage, so the highlights are there when the page is shown again.
Stage runPage(platform::Console& console, Program& p, int page) {
  Screen& s = console.screen();
  s.copyCellsFrom(p.images[page - 1]);
  p.boxColumn = kBoxColumns[0];
  p.boxRow = phraseRow(page, 1) - 1;
  drawBox(s, p.boxColumn, p.boxRow);
  if (p.reviewMode) s.writeCentred(24, " Examiner Review:   PgUp  /  PgDn  /  END ", look::kTitleBar);

  // The old box must be erased while p still holds its position, so the new one is stored only
  // afterwards.
  auto moveBox = [&](int column, int row) {
    eraseBox(s, p.boxColumn, p.boxRow);
    p.boxColumn = column;
    p.boxRow = row;
    drawBox(s, p.boxColumn, p.boxRow);
  };
  for (;;) {
    const int k = console.readKey();
    const int pos = positionOfBoxRow(p.boxRow);
    switch (k) {
      case key::Up:
      case key::MouseUp:
        // Up from the first item wraps to the fourth. Rows are looked up, not computed, because
        // their spacing differs between pages.
        moveBox(p.boxColumn, phraseRow(page, pos == 1 ? 4 : pos - 1) - 1);
        break;
      case key::Down:
      case key::MouseDown:
        moveBox(p.boxColumn, phraseRow(page, pos == 4 ? 1 : pos + 1) - 1);
        break;
      case key::Right:
      case key::MouseRight:
        // Steps of 13 follow kBoxColumns, so 34 goes to 47, and 60 wraps to 8. Any other step
        // would leave a column valueOfColumn does not know.
        moveBox(p.boxColumn == 60 ? 8 : p.boxColumn + 13, p.boxRow);
        break;
      case key::Left:
      case key::MouseLeft:
        moveBox(p.boxColumn == 8 ? 60 : p.boxColumn - 13, p.boxRow);
        break;
      case key::Enter:
      case key::MouseLeftButton: {
        const int row = p.boxRow + 1;
        const int value = valueOfColumn(p.boxColumn);
        // Rewriting the whole row removes an earlier choice's highlight but also overwrites sides
        // of the box, so the box is drawn again. The new highlight must come after the row, or it
        // would be lost.
        s.write(3, row, kPhraseRow, look::kYellow);
        drawBox(s, p.boxColumn, p.boxRow);
        highlight(s, row, value);
        // Page 2, position 3 stores at index 4 * 1 + 3 - 1 = 6, which is item 7.
        p.answers[4 * (page - 1) + pos - 1] = value;
        if (pos == 4) {
          leavePage(console, p, page);
          return page == 4 ? Stage::Finished : pageStage(page + 1);
        }
        // The box keeps its column, so repeated Enter gives the following items the same answer.
        moveBox(p.boxColumn, phraseRow(page, pos + 1) - 1);
        break;
      }
      case key::PgUp:
        leavePage(console, p, page);
        return pageStage(page == 1 ? 4 : page - 1);
      case key::PgDn:
        leavePage(console, p, page);
        return pageStage(page == 4 ? 1 : page + 1);
      case key::Home:
        leavePage(console, p, page);
        return Stage::Page1;
      case key::End:
        leavePage(console, p, page);
        return Stage::Finished;
      case key::F1:
        subjectHelp(console, p);
        break;
      default:
        break;  // ignored without a sound
    }
  }
}

Stage runFinished(platform::Console& console, Program& p) {
  console.screen().copyCellsFrom(p.images[kFinishedImage]);
  kit::focusOn(console.screen(), 2, 9);
  for (;;) {
    const int k = console.readKey();
    if (k == key::Esc || k == key::MouseRightButton) return Stage::Page1;
    if (k == key::F7) return Stage::Results;
  }
}

void showResults(platform::Console& console, Program& p) {
  Screen& s = console.screen();
  s.copyCellsFrom(p.images[kResultsImage]);
  // Computed anew on each showing, so answers changed since the last one count.
  p.total = totalOf(p.answers);
  p.interpretation = interpretationOf(p.total);
  s.writeCentred(5, "Halvex", look::kYellow);
  s.writeCentred(7, "Score: " + std::to_string(p.total), look::kYellow);
  s.write(7, 9, "Interpretation: " + p.interpretation, look::kYellow);
  s.write(7, 12, "0        10        20        30        40        50        60", look::kYellow);
  s.write(7, 13, "|-----------------------|-----|----|-----------------------------|", look::kYellow);
  s.fill(Rect{7, 14, 71, 14}, ' ', look::kBarCell);
  // Every total the screens can produce lies in 0..64; the clamp keeps the
  // bar on its ruler whatever happens.
  const int total = p.total < 0 ? 0 : (p.total > 64 ? 64 : p.total);
  if (total <= 34) {
    // Column 7 stands for 0, so the bar has total + 1 cells: a total of 10 fills columns 7 to 17,
    // and 0 still shows one cell.
    s.fill(Rect{7, 14, 7 + total, 14}, 177, look::kBarCell);
  } else {
    s.fill(Rect{7, 14, 42, 14}, 178, look::kBarCell);
    // Column 43 stands for 36, where Very High begins. A total of 36 adds one cell in kBlinking
    // and 64 reaches column 71, while 35 stops at column 42 with none.
    if (total > 35) s.fill(Rect{43, 14, 43 + total - 36, 14}, 178, look::kBlinking);
  }
  s.write(7, 15, "|------ Average --------|Above|High|------ Very High ------------|", look::kYellow);
  kit::focusOn(s, 7, 7);
  // No key is read here, so the finished screen is put on display explicitly.
  console.refresh();
}

}  // namespace halvex
