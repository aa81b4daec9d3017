/*
 * Runs a modal list over the screen and returns the key that closed it with the number of the
 * highlighted entry. runListBox saves the covered area and the cursor, then alternates a full draw
 * with one key until Enter or Esc, and puts both back. Other keys go to ListBox::handle, which
 * changes only the highlight and the first visible entry, so the next draw shows their effect.
 * Sizes are worked out once at construction and the entries are held by reference, so the list
 * must stay unchanged meanwhile.
 */
#include "textkit/listbox.h"

#include <algorithm>

#include "platform/keys.h"

namespace textkit {

namespace key = platform::key;

namespace {

constexpr std::uint8_t kMarkLeft = 16, kMarkRight = 17, kArrowUp = 24, kArrowDown = 25;

class ListBox {
 public:
  ListBox(platform::Screen& screen, const std::vector<std::string>& entries, const ListBoxLayout& layout,
          const ListBoxStyle& style)
      : scr_(screen), entries_(entries), style_(style), geo_(listBoxGeometry(entries, layout)) {}

  int count() const { return static_cast<int>(entries_.size()); }
  bool fits() const { return count() <= geo_.lines; }

  // Scrolls no further than needed to keep the highlight visible: with 8 lines and entry 1 on top,
  // going to entry 9 puts entry 2 on top.
  void setHighlight(int n) {
    hi_ = count() == 0 ? 0 : std::clamp(n, 1, count());
    if (hi_ == 0) return;
    if (hi_ < first_) first_ = hi_;
    if (hi_ > first_ + geo_.lines - 1) first_ = hi_ - geo_.lines + 1;
  }

  int highlight() const { return hi_; }

  void draw() {
    scr_.box(geo_.box, platform::BoxStyle::Single, style_.border);
    for (int i = 0; i < geo_.lines; ++i) {
      int n = first_ + i;
      int row = geo_.box.top + 1 + i;
      std::string text = n <= count() ? entries_[static_cast<std::size_t>(n - 1)] : std::string();
      text = text.substr(0, static_cast<std::size_t>(geo_.textWidth));
      // One space past the longest text makes the line textWidth + 5 characters, which exactly
      // fills the box between its borders.
      text.resize(static_cast<std::size_t>(geo_.textWidth) + 1, ' ');
      std::string line = "   " + text + " ";
      bool lit = n == hi_;
      if (lit) {
        line.front() = static_cast<char>(kMarkLeft);
        line.back() = static_cast<char>(kMarkRight);
      }
      scr_.write(geo_.box.left + 1, row, line, lit ? style_.highlight : style_.normal);
      if (lit) scr_.setCursor(geo_.box.left + 4, row);  // the highlighted entry's first letter
    }
    // Drawn after the box, whose fresh border has wiped the arrows of the previous draw.
    if (first_ > 1) scr_.put(geo_.box.right, geo_.box.top + 1, kArrowUp, style_.border);
    if (first_ + geo_.lines - 1 < count()) scr_.put(geo_.box.right, geo_.box.top + geo_.lines, kArrowDown, style_.border);
  }

  void handle(int k) {
    const int n = count();
    if (n == 0) return;
    const int lines = geo_.lines;
    switch (k) {
      case key::Up:
        // Wrapping round the ends happens only when all entries are visible; a scrolling list
        // stops there.
        if (hi_ > 1) setHighlight(hi_ - 1);
        else if (fits()) setHighlight(n);
        break;
      case key::Down:
        if (hi_ < n) setHighlight(hi_ + 1);
        else if (fits()) setHighlight(1);
        break;
      case key::PgUp:
        if (fits()) {
          setHighlight(1);
        } else {
          first_ = std::max(1, first_ - lines);
          setHighlight(std::max(1, hi_ - lines));
        }
        break;
      case key::PgDn:
        if (fits()) {
          setHighlight(n);
        } else {
          // Moving the page before the highlight keeps the highlight on its row: of 30 entries in
          // 10 lines, top 1 and highlight 3 become 11 and 13. On the last page the top stays at 21
          // and the highlight goes to 30.
          first_ = std::min(n - lines + 1, first_ + lines);
          setHighlight(std::min(n, hi_ + lines));
        }
        break;
      case key::Home:
        setHighlight(1);
        break;
      case key::End:
        setHighlight(n);
        break;
      default:
        break;
    }
  }

  const ListBoxGeometry& geometry() const { return geo_; }

 private:
  platform::Screen& scr_;
  const std::vector<std::string>& entries_;
  ListBoxStyle style_;
  ListBoxGeometry geo_;
  int hi_ = 0;
  int first_ = 1;
};

}  // namespace

ListBoxGeometry listBoxGeometry(const std::vector<std::string>& entries, const ListBoxLayout& layout) {
  ListBoxGeometry g;
  for (const auto& e : entries) g.textWidth = std::max(g.textWidth, static_cast<int>(e.size()));
  // An entry too long for the screen is cut, so the box always fits.
  g.textWidth = std::min(g.textWidth, platform::kColumns - 7);
  // The inner max keeps the upper bound from falling below 1, which std::clamp requires.
  g.lines = std::clamp(static_cast<int>(entries.size()), 1, std::max(1, layout.maxLines));
  const int width = g.textWidth + 7;
  const int left = layout.column > 0 ? layout.column : (platform::kColumns - width) / 2;
  g.box = platform::Rect{left, layout.top, left + width - 1, layout.top + g.lines + 1};
  return g;
}

ListBoxResult runListBox(platform::Console& console, const std::vector<std::string>& entries,
                         const ListBoxLayout& layout, const ListBoxStyle& style, int initial) {
  platform::Screen& scr = console.screen();
  ListBox box(scr, entries, layout, style);
  const platform::SavedRect under = scr.save(box.geometry().box);
  const platform::CursorShape shape = scr.cursorShape();
  const int savedCol = scr.cursorColumn(), savedRow = scr.cursorRow();
  scr.setCursorShape(platform::CursorShape::Hidden);
  box.setHighlight(initial);
  ListBoxResult result;
  for (;;) {
    box.draw();
    int k = console.readKey();
    if (k == key::Enter || k == key::Esc) {
      // Esc also returns the highlighted entry's number, so the caller must look at the key to
      // tell a choice from a cancel.
      result = ListBoxResult{k, box.highlight()};
      break;
    }
    box.handle(k);
  }
  scr.restore(under);
  scr.setCursorShape(shape);
  scr.setCursor(savedCol, savedRow);
  return result;
}

}  // namespace textkit
