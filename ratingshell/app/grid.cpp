// The item grid: numbered cells in columns of 15, the cursor's movement,
// entry, erasing, help, entry over several sets in turn, and on-line answering.
#include <string>

#include "common/numtext.h"
#include "platform/keys.h"
#include "kit/focus.h"
#include "kit/screen_layout.h"
#include "ratingshell/app/look.h"
#include "ratingshell/app/shell.h"

namespace ratingshell {

namespace key = platform::key;
using platform::BoxStyle;
using platform::Rect;
using platform::Screen;

namespace {

// A cell's mark stands at x = 14, 24 and so on; its number is drawn four columns left of the mark
// and its value two columns right. Rows 6 to 20 hold the 15 items of a column, so the two row
// limits and kPerColumn must change together.
constexpr int kFirstX = 14;
constexpr int kTopRow = 6;
constexpr int kBottomRow = 20;
constexpr int kPerColumn = 15;
constexpr std::uint8_t kHorizontalLine = 196;  // of a single-line frame

int lastX(int columns) { return kFirstX + 10 * (columns - 1); }

}  // namespace

// Items run down each column before the next begins. Item 17 gives column 16 / 15 = 1 and row 6 +
// 16 % 15 = 7, so its mark stands at 24,7.
GridPosition gridPositionOf(int item) {
  const int column = (item - 1) / kPerColumn;
  return GridPosition{kFirstX + 10 * column, kTopRow + (item - 1) % kPerColumn, item};
}

// Steps over the whole grid and takes no item count, so it can land on a cell past the form's last
// item; runGrid guards those cells. With 4 columns, item 60 at 44,20 goes on to item 1.
GridPosition gridDown(GridPosition p, int columns) {
  if (p.y == kBottomRow && p.x == lastX(columns)) return GridPosition{kFirstX, kTopRow, 1};
  if (p.y == kBottomRow) return GridPosition{p.x + 10, kTopRow, p.item + 1};
  return GridPosition{p.x, p.y + 1, p.item + 1};
}

// At the top row the cursor wraps within its column, so item 16 goes to 30 and not to 15. The top
// of the last column is the exception: it goes to the form's last item, wherever that stands.
GridPosition gridUp(GridPosition p, int columns, int itemCount) {
  if (p.y == kTopRow && p.x == lastX(columns)) return gridPositionOf(itemCount);
  if (p.y == kTopRow) return GridPosition{p.x, kBottomRow, p.item + kPerColumn - 1};
  return GridPosition{p.x, p.y - 1, p.item - 1};
}

GridPosition gridRight(GridPosition p, int columns) {
  if (p.x == lastX(columns)) return GridPosition{kFirstX, p.y, p.item - kPerColumn * (columns - 1)};
  return GridPosition{p.x + 10, p.y, p.item + kPerColumn};
}

GridPosition gridLeft(GridPosition p, int columns) {
  if (p.x == kFirstX) return GridPosition{lastX(columns), p.y, p.item + kPerColumn * (columns - 1)};
  return GridPosition{p.x - 10, p.y, p.item - kPerColumn};
}

// A response list shorter than the form counts as missing too, so the check needs no padding
// beforehand.
bool Program::anyMissing(const Responses& responses) const {
  const int count = itemCount();
  for (int i = 0; i < count; ++i) {
    const std::string empty;
    const std::string& r = static_cast<std::size_t>(i) < responses.size() ? responses[static_cast<std::size_t>(i)] : empty;
    if (r.empty() || (d.grid.zeroIsBlank && r == "0")) return true;
  }
  return false;
}

bool Program::missingDataNote(platform::Console& console, const Responses& responses) {
  const bool missing = anyMissing(responses);
  if (missing) {
    errorBeep(console);
    // The note stands on the bottom border over the middle of the credits;
    // the border takes the credits' place while it shows, so that no end of
    // them stands beside it.
    Screen& s = console.screen();
    const Rect bottom{2, 25, 79, 25};
    const platform::SavedRect under = s.save(bottom);
    if (!d.screenCredits.empty()) s.fill(bottom, kHorizontalLine, colour::kWhiteOnBlue.attr());
    message(console, kit::PlacedText{18, 25, "  NOTE:  Data Items Missing:  Press a Key  ", d.noteColour});
    s.restore(under);
    console.refresh();
  }
  return missing;
}

void drawGridBase(Screen& s, const InstrumentDescription& d) {
  const GridParameters& g = d.grid;
  drawFramedScreen(s, d, "   [ Data Entry ]   ");
  for (int r = kTopRow; r <= kBottomRow; ++r) {
    for (int c = 0; c < g.columns; ++c) {
      const int number = r - kTopRow + 1 + kPerColumn * c;
      if (number > g.printedItems) continue;
      s.write(10 + 10 * c, r, std::to_string(number), colour::kWhiteOnBlue.attr());
      if (g.dotAfterNumber) s.write(16 + 10 * c, r, ".", colour::kWhiteOnBlue.attr());
    }
  }
  if (g.drawExtras) g.drawExtras(s);
}

namespace {

void helpWindow(platform::Console& console, Rect frame, const std::vector<kit::PlacedText>& lines) {
  Screen& s = console.screen();
  // The whole screen is kept, not just the frame, because a line may lie outside it: the on-line
  // help puts one on row 25 under a frame that ends on row 23.
  const Screen before = s;
  s.fill(frame, ' ', colour::kWhiteOnRed.attr());
  s.box(frame, BoxStyle::DoubleHorizontal, colour::kWhiteOnRed.attr());
  for (const kit::PlacedText& p : lines) kit::draw(s, p);
  if (lines.empty()) console.readKey();
  else kit::readKeyAt(console, lines.front().column, lines.front().row);
  s.copyCellsFrom(before);
  // Keys typed ahead behind the window must not reach the grid as answers.
  console.flushKeys();
}

}  // namespace

void Program::drawGridCells(Screen& s) {
  const GridParameters& g = d.grid;
  const Responses& responses = gridResponses();
  for (int item = 1; item <= g.printedItems; ++item) {
    const GridPosition p = gridPositionOf(item);
    const std::string& v = static_cast<std::size_t>(item) <= responses.size() ? responses[static_cast<std::size_t>(item - 1)] : "";
    s.write(p.x + 2, p.y, v.empty() ? g.emptySign : v, colour::kYellowOnBlue.attr());
  }
}

EntryEnd Program::runSets(platform::Console& console) {
  // Each set in turn, each grid editing a copy that goes back to its set
  // when the grid is left; Esc goes back at once, and the next entry
  // starts again at the first set.
  const int count = d.entrySets->count(fields);
  EntryEnd end = EntryEnd::Scoring;
  for (currentSet = 1; currentSet <= count && end == EntryEnd::Scoring; ++currentSet) {
    const std::size_t set = static_cast<std::size_t>(currentSet - 1);
    working = sets[set];
    end = runGrid(console);
    // Stored however the grid ended, so ratings typed before Esc are kept.
    sets[set] = working;
  }
  // Zero marks that no set is being edited. The recovery snapshot lays working over a stored set
  // only while currentSet is 1 or more, so a stale number here could put old ratings over newer
  // ones.
  currentSet = 0;
  return end;
}

// Edits the responses in place until Esc or F2. With several sets, runSets must have set
// currentSet and working first, since the title, the responses and the missing flag depend on
// them.
EntryEnd Program::runGrid(platform::Console& console) {
  Screen& s = console.screen();
  const GridParameters& g = d.grid;
  s.copyCellsFrom(gridImage);
  s.setCursorShape(platform::CursorShape::Hidden);

  if (severalSets()) s.writeCentred(4, d.entrySets->title(currentSet), colour::kWhiteOnRed.attr());
  drawGridCells(s);
  Responses& responses = gridResponses();
  const int count = itemCount();
  GridPosition at{kFirstX, kTopRow, 1};
  s.put(at.x, at.y, look::kMark, colour::kYellowOnBlue.attr());
  s.setCursor(at.x, at.y);

  // The cursor may stand past the last item: on a form of 50 with 4 columns, Right from item 40
  // lands on 55. There the value reads as empty, and typing and erasing change nothing.
  const auto inCount = [&](const GridPosition& p) { return p.item >= 1 && p.item <= count; };
  const auto valueAt = [&](const GridPosition& p) -> std::string {
    return inCount(p) ? responses[static_cast<std::size_t>(p.item - 1)] : std::string();
  };
  // Blanks the old mark while at still names the old cell, then moves. The flush drops keys typed
  // ahead, so a held key doesn't run on across the grid.
  const auto moveTo = [&](GridPosition next, bool tone) {
    s.put(at.x, at.y, ' ', colour::kWhiteOnBlue.attr());
    at = next;
    s.put(at.x, at.y, look::kMark, colour::kYellowOnBlue.attr());
    s.setCursor(at.x, at.y);
    console.flushKeys();
    if (tone) cellTone(console, valueAt(at), !inCount(at));
  };
  const std::size_t set = severalSets() ? static_cast<std::size_t>(currentSet - 1) : 0;

  for (;;) {
    const int k = console.readKey();
    if (k == key::Down || k == key::Enter) {
      moveTo(gridDown(at, g.columns), true);
    } else if (k == key::Up) {
      moveTo(gridUp(at, g.columns, count), true);
    } else if (k == key::Right) {
      moveTo(gridRight(at, g.columns), true);
    } else if (k == key::Left) {
      moveTo(gridLeft(at, g.columns), true);
    } else if (k == key::Home) {
      moveTo(gridPositionOf(1), true);
    } else if (k == key::End) {
      moveTo(gridPositionOf(count), true);
    } else if (k == key::Del || k == ' ') {
      if (inCount(at)) {
        responses[static_cast<std::size_t>(at.item - 1)].clear();
        s.write(at.x + 2, at.y, g.eraseSign, colour::kYellowOnBlue.attr());
      }
      if (k == ' ') moveTo(gridDown(at, g.columns), false);
    } else if (k == key::F1) {
      if (g.helpLines) helpWindow(console, Rect{5, 9, 73, 23}, g.helpLines(fields));
    } else if (k == key::Esc) {
      return EntryEnd::Startup;
    } else if (k == key::F2) {
      // Only F2 renews this set's flag; Esc leaves the earlier one. Missing items are noted but
      // don't keep the entry from going on to scoring.
      itemsMissing[set] = missingDataNote(console, responses);
      return EntryEnd::Scoring;
    } else if (k >= 32 && k < 128 && inCount(at)) {
      // Space was taken above, so cellCode sees keys 33 to 127. A key it refuses leaves the cell
      // and the cursor as they are.
      if (const std::optional<std::string> code = g.cellCode(k)) {
        responses[static_cast<std::size_t>(at.item - 1)] = *code;
        cellTone(console, *code, false);
        s.write(at.x + 2, at.y, *code, colour::kYellowOnBlue.attr());
        moveTo(gridDown(at, g.columns), true);
      }
    }
  }
}

// ---- on-line administration ----

namespace {

constexpr int kItemsPerScreen = 22;
constexpr int kOnlineTop = 3;
constexpr int kOnlineBottom = 24;
constexpr int kOnlineMark = 75;
constexpr int kOnlineAnswer = 77;

}  // namespace

// Esc keeps the answers, which are already in the set, and returns to start-up; only F7, which the
// text doesn't name, goes on to scoring.
EntryEnd Program::finishedScreen(platform::Console& console) {
  Screen& s = console.screen();
  s.clearAll(colour::kPlain.attr());
  s.box(Rect{10, 4, 70, 20}, BoxStyle::Double, colour::kYellowOnBlack.attr());
  s.writeCentred(10, "Data Entry is now completed.  ", colour::kYellowOnBlack.attr());
  s.writeCentred(12, "Please tell the examiner that you are finished. ", colour::kYellowOnBlack.attr());
  s.writeCentred(17, "(To return to the Questions, Press Esc and then F2)", colour::kYellowOnBlack.attr());
  kit::focusOn(s, 11, 10);
  for (;;) {
    const int answer = console.readKey();
    if (answer == key::Esc) return EntryEnd::Startup;
    if (answer == key::F7) return EntryEnd::Scoring;
  }
}

// Answers go straight into the first set, with no working copy. The questions fill three screens:
// the first two take 22 items each whatever the form's count, so the set must hold at least 44
// responses, and the third runs from 45 to the count.
EntryEnd Program::runOnline(platform::Console& console) {
  Screen& s = console.screen();
  const OnlineParameters& o = *d.online;
  Responses& answers = sets[0];
  const int count = itemCount();
  int screen = 1;
  int y = kOnlineTop;
  // Row 5 of screen 2 gives 22 + 5 - 3 + 1 = item 25.
  const auto itemAt = [&](int r) { return kItemsPerScreen * (screen - 1) + r - kOnlineTop + 1; };
  const auto lastItemOf = [&](int n) { return n == 3 ? count : kItemsPerScreen * n; };
  const auto drawLine = [&](int r, std::uint8_t attribute) {
    const int item = itemAt(r);
    // Rows past the last item stay blank: with 60 items the third screen ends on row 18. The
    // cursor can still move onto those rows.
    if (item > lastItemOf(screen)) return;
    // The wording fills columns 4 to 74 whatever its own width, so that the
    // mark (75) and the answer (77) stand before and inside the brackets.
    s.write(4, r, common::leftJustify(o.itemLine(fields, item), kOnlineMark - 4) + " [.]", attribute);
    const std::string& v = answers[static_cast<std::size_t>(item - 1)];
    if (!v.empty()) s.write(kOnlineAnswer, r, v, colour::kYellowOnBlue.attr());
  };
  // The current line in the marked colour, with the mark and the cursor on it.
  const auto markLine = [&] {
    drawLine(y, colour::kYellowOnBlue.attr());
    // drawLine writes a space in this column, so the mark has to come after it.
    s.put(kOnlineMark, y, look::kMark, colour::kYellowOnBlue.attr());
    s.setCursor(4, y);
  };
  const auto show = [&](int n) {
    // Both are set before any drawing, because itemAt and drawLine work from them.
    screen = n;
    y = kOnlineTop;
    s.clearAll(colour::kWhiteOnBlue.attr());
    s.write(1, 1, o.legend, colour::kYellowOnRed.attr());
    s.box(Rect{1, 2, 80, 25}, BoxStyle::Single, colour::kWhiteOnBlue.attr());
    for (int r = kOnlineTop; r <= kOnlineBottom; ++r) drawLine(r, colour::kWhiteOnBlue.attr());
    s.write(18, 25, "F1-Help   F2-Continue   Esc-Startup Screen", colour::kYellowOnBlue.attr());
    markLine();
  };
  const auto moveTo = [&](int r) {
    drawLine(y, colour::kWhiteOnBlue.attr());
    s.put(kOnlineMark, y, ' ', colour::kWhiteOnBlue.attr());
    y = r;
    markLine();
  };
  const auto down = [&] {
    if (y == kOnlineBottom) {
      errorBeep(console);
      // Screens 1, 2 and 3 lead to 2, 3 and 1; show puts the cursor on the top row.
      show(screen % 3 + 1);
    } else {
      moveTo(y + 1);
    }
  };
  s.setCursorShape(platform::CursorShape::Hidden);
  show(1);
  for (;;) {
    const int k = console.readKey();
    const int item = itemAt(y);
    const bool inCount = item <= lastItemOf(screen);
    if (k == key::Down || k == key::Enter) {
      down();
    } else if (k == key::Up) {
      if (y == kOnlineTop) {
        errorBeep(console);
        // Going up a screen also lands on its top row, not its bottom.
        show(screen == 1 ? 3 : screen - 1);
      } else {
        moveTo(y - 1);
      }
    } else if (k == key::Del || k == ' ') {
      if (inCount) {
        answers[static_cast<std::size_t>(item - 1)].clear();
        s.write(kOnlineAnswer, y, ".", colour::kYellowOnBlue.attr());
      }
      if (k == ' ') down();
    } else if (k == key::F1) {
      std::vector<kit::PlacedText> lines = o.helpLines(fields);
      lines.push_back(kit::PlacedText{28, 25, "    Press a Key    ", colour::kYellowOnRed});
      helpWindow(console, Rect{3, 6, 76, 23}, lines);
    } else if (k == key::Esc) {
      return EntryEnd::Startup;
    } else if (k == key::F2) {
      itemsMissing[0] = missingDataNote(console, answers);
      return finishedScreen(console);
    } else if (k >= 32 && k < 128 && inCount) {
      if (const std::optional<std::string> code = d.grid.cellCode(k)) {
        answers[static_cast<std::size_t>(item - 1)] = *code;
        cellTone(console, *code, false);
        s.write(kOnlineAnswer, y, *code, colour::kYellowOnBlue.attr());
        down();
      }
    }
  }
}

}  // namespace ratingshell
