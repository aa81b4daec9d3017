// The screens through a scripted console: an administration from the title
// to the function-key bar, the page keys, review, load, and the results bar.
#include <gtest/gtest.h>

#include "halvex/core/report.h"
#include "walk.h"

namespace halvex::testing {
namespace {

using platform::attr;
using platform::Screen;

constexpr std::uint8_t kYellow = attr(14, 1);
constexpr std::uint8_t kHighlight = attr(1, 7);
constexpr std::uint8_t kWhiteOnRed = attr(15, 4);

// The box's four corners at (column,row).
bool boxAt(const Screen& s, int column, int row) {
  return s.at(column, row).ch == 218 && s.at(column + 13, row).ch == 191 && s.at(column, row + 2).ch == 192 &&
         s.at(column + 13, row + 2).ch == 217;
}

// The highlight of `value` on a phrase row: its text in blue on light grey.
void expectHighlight(const Screen& s, int row, int value) {
  const char* texts[] = {"Very Little", "  A Little ", "    Some   ", "    Much   ", "  Very Much"};
  const int col = 8 + 13 * value + 1;
  EXPECT_EQ(s.text(row, col, 11), texts[value]) << "row " << row;
  for (int c = col; c < col + 11; ++c) EXPECT_EQ(s.at(c, row).attr, kHighlight) << "row " << row << " col " << c;
}

void expectNoHighlight(const Screen& s, int row) {
  EXPECT_EQ(s.text(row, 3, 69), "      Very Little    A little       Some         Much       Very Much");
  for (int c = 3; c <= 71; ++c) EXPECT_NE(s.at(c, row).attr, kHighlight) << "row " << row << " col " << c;
}

// The tag on the title bar, up to its "]" and the space after it.
std::string tag(const Screen& s) {
  const std::string t = s.text(2, 59, 20);
  return t.substr(0, t.rfind(']') + 2);
}

std::vector<std::string> splitLines(const std::string& bytes) {
  std::vector<std::string> lines;
  std::size_t pos = 0;
  for (std::size_t end; (end = bytes.find("\r\n", pos)) != std::string::npos; pos = end + 2)
    lines.push_back(bytes.substr(pos, end - pos));
  return lines;
}

TEST(Administration, TitleToResultsPrintSaveQuit) {
  Walk w;
  // 0+1+2+3+4 three times, then 4: total 34, "high".
  const Answers answers{0, 1, 2, 3, 4, 0, 1, 2, 3, 4, 0, 1, 2, 3, 4, 4};
  const std::size_t title = w.press({'x'});
  const std::size_t intro = w.type("Smith");
  w.press({key::Enter});
  const std::size_t page1 = w.press({});  // the first choice's keys follow
  w.answerAll(answers);
  const std::size_t finished = w.press({key::F7});
  const std::size_t bar = w.press({key::F2});
  w.press({key::F3});
  const std::size_t saved = w.press({'k'});
  const std::size_t end = w.press({key::F10});
  ASSERT_EQ(w.run(), 0);

  // Title: the window, its shadow, the revealed title, the prompt on row 24.
  const Screen& t = w.at(title);
  EXPECT_TRUE(shadowedWindowAt(t, platform::Rect{10, 4, 70, 20}));
  EXPECT_EQ(t.at(9, 21).ch, 219);
  EXPECT_EQ(t.at(68, 21).ch, 219);
  EXPECT_EQ(t.at(69, 21).ch, 178);
  EXPECT_EQ(t.at(1, 1).ch, 178);
  EXPECT_EQ(t.text(8, 26, 32), "  Vantrel-Oskbury-Dane  HALVEX  ");
  EXPECT_EQ(t.at(26, 8).attr, attr(14, 0));
  EXPECT_EQ(t.text(10, 13, 52), "                       HALVEX                       ");
  EXPECT_EQ(t.text(16, 31, 18), "   Version  1.0   ");
  EXPECT_EQ(t.text(24, 33, 13), " Press a Key ");
  // 32 reveal steps of 20 ms at 500 Hz, each followed by 30 ms of silence.
  const auto& tones = w.console.tones();
  ASSERT_GE(tones.size(), 34u);
  for (int k = 0; k < 32; ++k) {
    EXPECT_EQ(tones[k], (platform::ScriptedConsole::Tone{500, 20, 0}));
    if (k > 0) {
      EXPECT_EQ(tones[k].startMs - tones[k - 1].startMs, 50);
    }
  }

  // Introduction: frame, texts, prompt and the empty field.
  const Screen& in = w.at(intro);
  EXPECT_EQ(in.text(2, 3, 21), " HALVEX Version  1.0 ");
  EXPECT_EQ(tag(in), " [ Introduction   ] ");
  EXPECT_EQ(in.at(2, 2).attr, kWhiteOnRed);
  EXPECT_EQ(in.at(40, 3).ch, 196);
  EXPECT_EQ(in.text(12, 5, 71), "You will choose a phrase by using the arrow keys to move the choice box");
  EXPECT_EQ(in.text(17, 5, 75), "next screen.  Pressing the PgUp / PgDn keys will also move between screens.");
  EXPECT_EQ(in.text(20, 5, 45), "Please type your LAST NAME, and press enter  ");
  for (int c = 50; c < 70; ++c) {
    EXPECT_EQ(in.at(c, 20).ch, 250);
    EXPECT_EQ(in.at(c, 20).attr, attr(4, 7));
  }

  // Page 1 as first shown: items, phrase rows, the box on item 1.
  const Screen& p1 = w.at(page1);
  EXPECT_EQ(tag(p1), " [  Page 1 of 4  ] ");
  EXPECT_EQ(p1.text(2, 36, 9), "F1 - Help");
  EXPECT_EQ(p1.text(5, 7, 4), "1.  ");
  EXPECT_EQ(p1.text(11, 7, 4), "    ");
  EXPECT_NE(p1.at(11, 11).ch, ' ');
  for (int row : {13, 17, 22}) expectNoHighlight(p1, row);
  EXPECT_EQ(p1.text(7, 9, 11), "Very Little");
  EXPECT_EQ(p1.at(9, 7).attr, kYellow);
  EXPECT_TRUE(boxAt(p1, 8, 6));

  // The stored page images keep the answers chosen.
  expectHighlight(w.program.images[0], 7, 0);
  expectHighlight(w.program.images[0], 13, 1);
  expectHighlight(w.program.images[0], 17, 2);
  expectHighlight(w.program.images[0], 22, 3);
  expectHighlight(w.program.images[3], 22, 4);
  EXPECT_EQ(w.program.answers, answers);

  EXPECT_EQ(w.at(finished).text(7, 15, 50), "Thank you.   You are now finished with the HALVEX ");
  EXPECT_EQ(tag(w.at(finished)), " [   Finished     ] ");

  // Results and the bar over them.
  const Screen& r = w.at(bar);
  EXPECT_EQ(tag(r), " [ Results        ] ");
  EXPECT_EQ(r.text(5, 37, 6), "Halvex");
  EXPECT_EQ(r.text(7, 36, 9), "Score: 34");
  EXPECT_EQ(r.text(9, 7, 61), "Interpretation: This score suggests high anxiety sensitivity.");
  EXPECT_EQ(r.text(18, 2, 76), "CAUTION:" + std::string(68, ' '));
  EXPECT_EQ(r.text(23, 6, 69), " F2-Print  F3-Save  F4-Load  F5-Clear  F6-Remove  F7-Review  F10-Quit");
  EXPECT_EQ(r.at(5, 22).ch, 218);
  EXPECT_EQ(r.at(76, 24).ch, 217);

  // The report: the printed bytes are the report of this subject.
  const std::vector<std::string> lines = splitLines(w.printed);
  ASSERT_GE(lines.size(), 47u);
  EXPECT_EQ(lines[0], "HALVEX Version 1.0                                     Report Date:   12-22-2026");
  EXPECT_EQ(lines[7], "    Client:  Smith");
  EXPECT_EQ(lines[10], "    Score: 34");
  EXPECT_EQ(lines[13], "    Interpretation: This score suggests high anxiety sensitivity.");
  EXPECT_EQ(lines[20], "    " + std::string(35, '*'));
  EXPECT_EQ(lines[28], "Items answered:  VERY MUCH ");
  EXPECT_EQ(lines[29], "  5.  " + defaultTexts().itemReport[4].substr(4));
  EXPECT_EQ(w.printed.substr(w.printed.size() - 3), "\f\r\n");

  // Saved, with the two-tone signal and the notice.
  EXPECT_EQ(w.dir.read("Smith.HVX"), dataFileBytes("Smith", answers));
  ASSERT_EQ(tones.size(), 34u);
  EXPECT_EQ(tones[32], (platform::ScriptedConsole::Tone{800, 150, 0}));
  EXPECT_EQ(tones[33], (platform::ScriptedConsole::Tone{600, 100, 0}));
  EXPECT_EQ(w.at(saved).text(17, 28, 25), "Data Saved:   Press a Key");
  EXPECT_EQ(w.at(end), w.at(bar));  // the notice put back what it covered

  // The screen is left cleared, with the normal cursor.
  for (int row = 1; row <= 25; ++row) EXPECT_EQ(w.console.screen().text(row), std::string(80, ' '));
  EXPECT_EQ(w.console.screen().at(1, 1).attr, attr(7, 0));
  EXPECT_EQ(w.console.screen().cursorShape(), platform::CursorShape::Underline);
}

TEST(Pages, BoxMovesWrapAndChoosingReplacesTheHighlight) {
  Walk w;
  w.startWithName("A");
  const std::size_t start = w.press({key::Up});
  const std::size_t up = w.press({key::Left});
  const std::size_t left = w.press({key::Down});
  const std::size_t down = w.press({key::Right});
  const std::size_t right = w.press({key::MouseRight});
  const std::size_t mouseRight = w.press({key::MouseDown});
  const std::size_t mouseDown = w.press({key::MouseLeftButton});  // chooses "A little" for item 2
  const std::size_t chosen = w.press({key::Left, key::MouseUp, key::Enter});  // then "Very Little"
  const std::size_t rechosen = w.press({'z', key::Esc, key::MouseRightButton, key::F10, key::F1});
  const std::size_t help = w.press({'k'});
  const std::size_t afterHelp = w.press({key::PgDn});
  EXPECT_THROW(w.run(), platform::ScriptExhausted);

  EXPECT_TRUE(boxAt(w.at(start), 8, 6));
  EXPECT_TRUE(boxAt(w.at(up), 8, 21));         // Up from the first item: the fourth
  EXPECT_EQ(w.at(up).at(8, 6).ch, ' ');        // the old place erased
  EXPECT_EQ(w.at(up).at(8, 6).attr, kYellow);
  EXPECT_TRUE(boxAt(w.at(left), 60, 21));      // Left from column 8: column 60
  EXPECT_TRUE(boxAt(w.at(down), 60, 6));       // Down from the fourth item: the first
  EXPECT_TRUE(boxAt(w.at(right), 8, 6));       // Right from column 60: column 8
  EXPECT_TRUE(boxAt(w.at(mouseRight), 21, 6));
  EXPECT_TRUE(boxAt(w.at(mouseDown), 21, 12));

  const Screen& c = w.at(chosen);
  expectHighlight(c, 13, 1);
  EXPECT_TRUE(boxAt(c, 21, 16));               // moved down, same column
  const Screen& rc = w.at(rechosen);
  expectHighlight(rc, 13, 0);
  EXPECT_EQ(rc.text(13, 22, 11), "  A little ");  // the phrase row is back
  EXPECT_NE(rc.at(24, 13).attr, kHighlight);
  EXPECT_TRUE(boxAt(rc, 8, 16));
  EXPECT_EQ(w.program.answers[1], 0);

  // Keys with no meaning on a page change nothing; F1 opens the help.
  const Screen& h = w.at(help);
  EXPECT_EQ(h.at(2, 4).ch, 213);
  EXPECT_EQ(h.at(79, 23).ch, 190);
  EXPECT_EQ(h.at(2, 10).ch, 179);
  EXPECT_EQ(h.text(4, 37, 6), " Help ");
  EXPECT_EQ(h.text(6, 5, 74), defaultTexts().instructions[0] +
                                  std::string(74 - defaultTexts().instructions[0].size(), ' '));
  EXPECT_EQ(h.text(13, 5, 71), "You will choose a phrase by using the arrow keys to move the choice box");
  EXPECT_EQ(h.text(21, 5, 65), "pressing the END key will move to the end, when you are finished.");
  EXPECT_EQ(h.text(23, 34, 13), " Press a Key ");
  EXPECT_EQ(h.at(5, 20).attr, kWhiteOnRed);
  EXPECT_EQ(w.at(afterHelp), w.at(rechosen));
}

TEST(Pages, PageKeysKeepEachPagesHighlights) {
  Walk w;
  w.startWithName("A");
  w.press({key::Right, key::Right, key::Enter});  // item 1 "Some"
  const std::size_t toPage2 = w.press({key::PgDn});
  const std::size_t page2 = w.press({key::PgDn});
  const std::size_t page3 = w.press({key::Down});
  const std::size_t page3down = w.press({key::PgUp});
  const std::size_t back2 = w.press({key::PgUp});
  const std::size_t back1 = w.press({key::PgUp});
  const std::size_t wrapped4 = w.press({key::PgDn});
  const std::size_t wrapped1 = w.press({key::End});
  const std::size_t finished = w.press({'a', key::Enter, key::F1, key::Esc});
  const std::size_t again = w.press({key::Home});
  const std::size_t home = w.press({key::End, key::MouseRightButton});
  const std::size_t mouseEsc = w.press({});
  w.press({key::End, key::F7});
  const std::size_t results = w.press({key::F10});
  ASSERT_EQ(w.run(), 0);

  expectHighlight(w.at(toPage2), 7, 2);
  EXPECT_EQ(tag(w.at(page2)), " [  Page 2 of 4  ] ");
  EXPECT_TRUE(boxAt(w.at(page2), 8, 6));
  // Page 3: item 9 on rows 5-6, so its phrase row is 8 and the box starts on row 7.
  const Screen& p3 = w.at(page3);
  EXPECT_EQ(tag(p3), " [  Page 3 of 4  ] ");
  EXPECT_EQ(p3.text(5, 7, 4), "9.  ");
  EXPECT_EQ(p3.text(6, 7, 4), "    ");
  EXPECT_EQ(p3.text(10, 7, 4), "10. ");
  EXPECT_EQ(p3.text(8, 9, 11), "Very Little");
  EXPECT_TRUE(boxAt(p3, 8, 7));
  EXPECT_TRUE(boxAt(w.at(page3down), 8, 11));
  EXPECT_EQ(tag(w.at(back2)), " [  Page 2 of 4  ] ");
  EXPECT_EQ(tag(w.at(back1)), " [  Page 1 of 4  ] ");
  expectHighlight(w.at(back1), 7, 2);
  EXPECT_EQ(tag(w.at(wrapped4)), " [  Page 4 of 4  ] ");
  EXPECT_EQ(tag(w.at(wrapped1)), " [  Page 1 of 4  ] ");
  EXPECT_EQ(tag(w.at(finished)), " [   Finished     ] ");
  EXPECT_EQ(w.at(finished).text(2, 36, 9), std::string(9, ' '));  // no "F1 - Help" there
  // Keys other than Esc and F7 do nothing on the finished screen; Esc goes to page 1.
  EXPECT_EQ(tag(w.at(again)), " [  Page 1 of 4  ] ");
  expectHighlight(w.at(again), 7, 2);
  EXPECT_EQ(tag(w.at(home)), " [  Page 1 of 4  ] ");
  EXPECT_EQ(tag(w.at(mouseEsc)), " [  Page 1 of 4  ] ");
  EXPECT_EQ(w.at(results).text(7, 36, 8), "Score: 2");
}

TEST(Pages, PgDnFourTimesLeavesEveryAnswerZero) {
  Walk w;
  w.startWithName("A");
  w.press({key::PgDn, key::PgDn, key::PgDn, key::PgDn});
  const std::size_t back = w.press({key::End, key::F7});
  const std::size_t results = w.press({key::F2, key::F10});
  ASSERT_EQ(w.run(), 0);
  EXPECT_EQ(tag(w.at(back)), " [  Page 1 of 4  ] ");
  const Screen& r = w.at(results);
  EXPECT_EQ(r.text(7, 36, 8), "Score: 0");
  EXPECT_EQ(r.text(9, 7, 64), "Interpretation: This score suggests average anxiety sensitivity.");
  EXPECT_EQ(r.at(7, 14).ch, 177);
  EXPECT_EQ(r.at(8, 14).ch, ' ');
  const std::vector<std::string> lines = splitLines(w.printed);
  // 47 lines, less the five item lines of the groups, plus sixteen items.
  ASSERT_EQ(lines.size(), 47u - 5u + 16u);
  EXPECT_EQ(lines[20], "    *");
  EXPECT_EQ(lines[28], "Items answered:  VERY MUCH ");
  EXPECT_EQ(lines[29], " ");
  EXPECT_EQ(lines[30], "Items answered:  MUCH ");
  EXPECT_EQ(lines[36], "Items answered:  VERY LITTLE ");
  for (int i = 0; i < 16; ++i) EXPECT_EQ(lines[37 + i], "  " + defaultTexts().itemReport[i]);
}

TEST(Review, ChangedAnswersShowOnlyTheNewValues) {
  Walk w;
  w.startWithName("Rev");
  w.answerAll(everyAnswer(4));
  const std::size_t first = w.press({key::F7});  // results, then the bar
  const std::size_t bar = w.press({key::F7});    // review
  const std::size_t review = w.press({key::Enter, key::Enter, key::Enter, key::Enter});  // page 1 all "Very Little"
  const std::size_t page2 = w.press({key::End});
  w.press({key::F7});
  const std::size_t second = w.press({key::F2});
  const std::size_t back = w.press({key::F10});
  ASSERT_EQ(w.run(), 0);
  (void)first;

  const Screen& r1 = w.at(bar);
  EXPECT_EQ(r1.text(7, 36, 9), "Score: 64");
  EXPECT_EQ(r1.at(71, 14).attr, 244);

  // Review starts at page 1, with the banner, the answers still highlighted.
  const Screen& p = w.at(review);
  EXPECT_EQ(tag(p), " [  Page 1 of 4  ] ");
  EXPECT_EQ(p.text(24, 19, 42), " Examiner Review:   PgUp  /  PgDn  /  END ");
  EXPECT_EQ(p.at(19, 24).attr, kWhiteOnRed);
  expectHighlight(p, 7, 4);
  EXPECT_FALSE(w.program.reviewMode);  // the bar cleared it again
  EXPECT_EQ(tag(w.at(page2)), " [  Page 2 of 4  ] ");
  EXPECT_EQ(w.at(page2).text(24, 19, 42), " Examiner Review:   PgUp  /  PgDn  /  END ");

  // 64 - 16 = 48: 36 plain cells (values 0-35), 13 blinking (values 36-48,
  // columns 43-55), the rest clear.
  const Screen& r2 = w.at(second);
  EXPECT_EQ(r2.text(7, 36, 9), "Score: 48");
  EXPECT_EQ(r2.text(9, 7, 67), "Interpretation: This score suggests very high anxiety sensitivity..");
  for (int c = 43; c <= 55; ++c) EXPECT_EQ(r2.at(c, 14).attr, 244) << c;
  for (int c = 56; c <= 71; ++c) {
    EXPECT_EQ(r2.at(c, 14).ch, ' ') << c;
    EXPECT_EQ(r2.at(c, 14).attr, attr(15, 0)) << c;
  }
  EXPECT_EQ(splitLines(w.printed)[10], "    Score: 48");
  EXPECT_EQ(w.at(back), w.at(second));
}

TEST(Load, HighlightsTheLoadedAnswersAndCutsTheName) {
  Walk w;
  const std::string longName = "Abcdefghijklmnopqrstuvwxy";  // 25 characters
  const Answers loaded{4, 3, 2, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 4};
  w.dir.write("Abcdefgh.HVX", dataFileBytes(longName, loaded));
  w.pickResult = {(w.dir.path() / "Abcdefgh.HVX").string(), textkit::PickChosen};
  w.startWithName("First");
  w.press({key::End, key::F7, key::F4});
  const std::size_t prompt = w.press({key::Enter});
  const std::size_t page1 = w.press({key::End});
  w.press({key::F7});
  const std::size_t results = w.press({key::F3, 'k', key::F10});
  ASSERT_EQ(w.run(), 0);

  ASSERT_EQ(w.masks, std::vector<std::string>{"*.HVX"});
  const Screen& pick = w.pickShots.at(0);
  EXPECT_EQ(pick.text(16, 15, 47), "  Position Cursor and Select:  FILE TO LOAD    ");
  EXPECT_EQ(pick.text(18, 15, 43), "  Press ESC to exit, if no file is wanted. ");
  EXPECT_EQ(pick.text(20, 15, 46), "  Note:  Press SPACEBAR to widen display area.");
  EXPECT_EQ(pick.at(5, 4).ch, 218);
  EXPECT_EQ(pick.at(4, 5).ch, 219);

  const Screen& in = w.at(prompt);
  EXPECT_EQ(tag(in), " [ Introduction   ] ");
  EXPECT_EQ(in.text(20, 50, 20), "Abcdefghijklmnopqrst");
  EXPECT_EQ(in.text(20, 70, 1), " ");

  const Screen& p = w.at(page1);
  expectHighlight(p, 7, 4);
  expectHighlight(p, 13, 3);
  expectHighlight(p, 17, 2);
  expectHighlight(p, 22, 1);
  expectHighlight(w.program.images[1], 7, 0);
  expectHighlight(w.program.images[3], 22, 4);
  EXPECT_FALSE(w.program.loadedFromFile);
  EXPECT_EQ(w.at(results).text(7, 36, 9), "Score: 14");

  // Enter at the prompt stored the cut name, and the save writes it.
  EXPECT_EQ(w.program.lastName, "Abcdefghijklmnopqrst");
  EXPECT_EQ(w.dir.read("Abcdefgh.HVX"), dataFileBytes("Abcdefghijklmnopqrst", loaded));
}

TEST(Prompt, EscEndsTheProgramAndAnEmptyNameIsNotAccepted) {
  {
    Walk w;
    w.press({'x', key::Esc});
    ASSERT_EQ(w.run(), 0);
    EXPECT_TRUE(w.program.quitRequested);
    EXPECT_EQ(w.console.keysLeft(), 0u);
    EXPECT_EQ(w.console.screen().text(20), std::string(80, ' '));
  }
  {
    // Enter on an empty field asks again; F1 beeps, mouse-up is ignored
    // silently; the right mouse button is Esc.
    Walk w;
    w.press({'x', key::Enter, key::F1, key::MouseUp});
    const std::size_t again = w.press({key::MouseRightButton});
    ASSERT_EQ(w.run(), 0);
    EXPECT_EQ(w.at(again).text(20, 5, 45), "Please type your LAST NAME, and press enter  ");
    const auto& tones = w.console.tones();
    ASSERT_EQ(tones.size(), 33u);
    EXPECT_EQ(tones.back(), (platform::ScriptedConsole::Tone{500, 50, 0}));
  }
  {
    // A monochrome display: the prompt white on black, the field black on light grey.
    Walk w;
    w.console.setColour(false);
    const std::size_t prompt = w.press({'x', key::Esc}) + 1;
    ASSERT_EQ(w.run(), 0);
    EXPECT_EQ(w.at(prompt).at(5, 20).attr, attr(15, 0));
    EXPECT_EQ(w.at(prompt).at(50, 20).attr, attr(0, 7));
    EXPECT_EQ(w.at(prompt).at(69, 20).attr, attr(0, 7));
  }
  {
    // After a load, Esc at the prompt still ends the program.
    Walk w;
    w.dir.write("Ann.HVX", dataFileBytes("Ann", Answers{}));
    w.pickResult = {"Ann.HVX", textkit::PickChosen};
    w.startWithName("B");
    w.press({key::End, key::F7, key::F4});
    const std::size_t prompt = w.press({key::Esc});
    ASSERT_EQ(w.run(), 0);
    EXPECT_EQ(w.at(prompt).text(20, 50, 3), "Ann");
    EXPECT_EQ(w.program.lastName, "Ann");
  }
}

TEST(Results, BarCharactersAndAttributes) {
  for (int total : {0, 34, 35, 36, 64}) {
    SCOPED_TRACE(total);
    platform::ScriptedConsole con;
    Program p;
    startUp(con, p);
    p.answers = answersSumming(total);
    showResults(con, p);
    const Screen& s = con.screen();
    for (int col = 7; col <= 71; ++col) {
      const int v = col - 7;
      platform::Cell want{' ', attr(15, 0)};
      if (total <= 34 && v <= total) want = {177, attr(15, 0)};
      if (total >= 35 && v <= 35) want = {178, attr(15, 0)};
      if (total >= 35 && v > 35 && v <= total) want = {178, 244};
      EXPECT_EQ(s.at(col, 14), want) << "column " << col;
    }
    EXPECT_EQ(s.text(12, 7, 61), "0        10        20        30        40        50        60");
    EXPECT_EQ(s.text(13, 7, 66), "|-----------------------|-----|----|-----------------------------|");
    EXPECT_EQ(s.text(15, 7, 66), "|------ Average --------|Above|High|------ Very High ------------|");
    // The value sits at column 7 + v: the bars of the band line at 0, 24, 30, 35, 65.
    for (int v : {0, 24, 30, 35, 65}) EXPECT_EQ(s.at(7 + v, 13).ch, '|') << v;
    EXPECT_EQ(s.at(7 + 60, 12).ch, '0');
    EXPECT_EQ(p.total, total);
  }
}

}  // namespace
}  // namespace halvex::testing
