// The terminal console's display: the 80x25 screen written from the model
// in the terminal's colours, only what changed and in one write, and the
// notice shown while the terminal is too small for it.
#include "platform/terminal_console.h"

#include <sys/ioctl.h>
#include <term.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <string_view>

#include "platform/terminal_internal.h"

#undef lines
#undef columns

namespace platform {
namespace terminal {
namespace {
int gTerminalRows = kRows;
}  // namespace
void setTerminalRows(int rows) { gTerminalRows = rows; }
int terminalRows() { return gTerminalRows; }
}  // namespace terminal

namespace {

// The cursor-style parameter (DECSCUSR) for a shape: a steady underline, or a
// steady block for both block shapes, the nearest a terminal has to a half block.
int cursorStyleOf(CursorShape shape) { return shape == CursorShape::Underline ? 4 : 2; }

// DOS palette order (black, blue, green, cyan, red, magenta, brown, grey)
// to the terminal's (ANSI) colour numbers.
constexpr short kDosToAnsi[8] = {0, 4, 2, 6, 1, 5, 3, 7};

// Words of `paragraph` in lines of at most `width` characters; false when a
// word is longer than that.
bool wrapInto(std::string_view paragraph, std::size_t width, std::vector<std::string>& out) {
  std::string line;
  while (!paragraph.empty()) {
    const std::size_t space = paragraph.find(' ');
    const std::string_view word = paragraph.substr(0, space);
    paragraph = space == std::string_view::npos ? std::string_view() : paragraph.substr(space + 1);
    if (word.empty()) continue;
    if (word.size() > width) return false;
    if (!line.empty() && line.size() + 1 + word.size() > width) {
      out.push_back(line);
      line.clear();
    }
    if (!line.empty()) line += ' ';
    line += word;
  }
  if (!line.empty()) out.push_back(line);
  return true;
}

}  // namespace

std::vector<std::string> tooSmallNotice(int columns, int rows) {
  const std::string needed = std::to_string(kColumns) + "x" + std::to_string(kRows);
  const std::string has = std::to_string(columns) + "x" + std::to_string(rows);
  // From the whole sentences down to the bare size needed; the first that
  // fits is shown.
  const std::vector<std::vector<std::string>> forms = {
      {"This program needs a terminal of at least " + std::to_string(kColumns) + " columns and " +
           std::to_string(kRows) + " lines.",
       "This one has " + std::to_string(columns) + " columns and " + std::to_string(rows) + " lines.",
       "Please make it larger."},
      {"Needs at least " + needed + ", this one is " + has + ".", "Please make it larger."},
      {"Needs " + needed + ", has " + has + "."},
      {"Needs " + needed},
      {needed},
  };
  if (columns < 1 || rows < 1) return {};
  const auto width = static_cast<std::size_t>(columns);
  for (const auto& form : forms) {
    std::vector<std::string> lines;
    bool fits = true;
    for (const std::string& paragraph : form) fits = fits && wrapInto(paragraph, width, lines);
    if (fits && lines.size() <= static_cast<std::size_t>(rows)) return lines;
  }
  // Narrower than the size itself: its two numbers on two lines, or one
  // character a line, as far as there is room.
  const std::string across = std::to_string(kColumns);
  const std::string down = std::to_string(kRows);
  std::vector<std::string> lines;
  if (width >= across.size() + 1 && width >= down.size()) lines = {across + "x", down};
  else if (width >= across.size() && width >= down.size()) lines = {across, down};
  else
    for (char c : needed) lines.emplace_back(1, c);
  lines.resize(std::min(lines.size(), static_cast<std::size_t>(rows)));
  return lines;
}

void TerminalConsole::chooseLooks(int colours, int pairs) {
  const char* noColour = std::getenv("NO_COLOR");
  const bool canColour = (noColour == nullptr || *noColour == '\0') && colours > 0 && pairs > 0 &&
                         ((!terminal::capability("setaf").empty() && !terminal::capability("setab").empty()) ||
                          (!terminal::capability("setf").empty() && !terminal::capability("setb").empty()));
  // Sixteen foregrounds when the terminal has the colours and room for all
  // 128 combinations; else bright through bold. A terminal that counts just
  // the 64 combinations shows grey on black in its own default colours.
  bool sixteen = canColour && colours >= 16 && pairs >= 128;
  const int combos = sixteen ? 128 : 64;
  colour_ = canColour && pairs >= combos;
  const bool greyOnBlackIsDefault = colour_ && pairs <= combos;
  std::array<terminal::Look, 256> looks{};
  std::array<bool, 256> blank{};
  for (int a = 0; a < 256; ++a) {
    const int fg = a & 15;
    const int bg = (a >> 4) & 7;
    terminal::Look& l = looks[static_cast<std::size_t>(a)];
    l.blink = (a & 0x80) != 0;
    if (colour_) {
      l.fg = static_cast<short>(kDosToAnsi[fg & 7] + (sixteen && fg >= 8 ? 8 : 0));
      l.bg = kDosToAnsi[bg];
      l.bold = !sixteen && fg >= 8;
      if (greyOnBlackIsDefault && (fg & 7) == 7 && bg == 0) l.fg = l.bg = -1;
    } else {
      // One colour: light backgrounds read as reverse video, bright as bold,
      // blue on black as underline, black on black as nothing.
      l.reverse = bg != 0;
      l.bold = fg >= 8;
      l.underline = (fg & 7) == 1 && bg == 0;
      blank[static_cast<std::size_t>(a)] = (fg & 7) == 0 && bg == 0;
    }
  }
  writer_.setLooks(looks);
  writer_.setBlank(blank);
}

void TerminalConsole::readTerminalSize() {
  winsize ws{};
  if (::ioctl(STDOUT_FILENO, TIOCGWINSZ, &ws) == 0 && ws.ws_row > 0 && ws.ws_col > 0) {
    termRows_ = ws.ws_row;
    termColumns_ = ws.ws_col;
  } else {
    termRows_ = std::max(1, tigetnum(const_cast<char*>("lines")));
    termColumns_ = std::max(1, tigetnum(const_cast<char*>("cols")));
  }
  writer_.setTerminalColumns(termColumns_);
  terminal::setTerminalRows(termRows_);
}

void TerminalConsole::repaintAll() {
  clearFirst_ = true;
  shownValid_ = false;
  shownCursor_ = -1;
  shownStyle_ = -1;
  writer_.forget();
}

bool TerminalConsole::tooSmall() const { return termRows_ < kRows || termColumns_ < kColumns; }

void TerminalConsole::showTooSmall() {
  out_.clear();
  out_ += sgr0_;
  out_ += clear_;
  const std::vector<std::string> lines = tooSmallNotice(termColumns_, termRows_);
  const int count = static_cast<int>(lines.size());
  const int top = std::max(0, (termRows_ - count) / 2);
  for (int i = 0; i < count; ++i) {
    const int len = static_cast<int>(lines[i].size());
    if (const char* moved = tiparm(cup_.c_str(), top + i, std::max(0, (termColumns_ - len) / 2))) out_ += moved;
    out_ += lines[i];
  }
  out_ += civis_;
  send(out_);
  shownCursor_ = 0;
  // Whatever the terminal shows now, the screen is drawn whole once it fits.
  clearFirst_ = true;
  shownValid_ = false;
  writer_.forget();
}

void TerminalConsole::present() {
  if (!active_) return;
  if (terminal::gResized) handleResize();
  if (tooSmall()) {
    showTooSmall();
    return;
  }
  out_.clear();
  if (clearFirst_) {
    out_ += sgr0_;
    out_ += clear_;
    writer_.forget();
    shownValid_ = false;
    clearFirst_ = false;
  }
  const int col = screen_.cursorColumn();
  const int row = screen_.cursorRow();
  // The cursor ends where the model has it, shown or not: screen readers
  // follow it.
  writer_.update(screen_.cells(), shown_, shownValid_, col, row, out_);
  shown_ = screen_.cells();
  shownValid_ = true;

  int want = 0;
  if (col >= 1 && col <= kColumns && row >= 1 && row <= kRows) {
    switch (screen_.cursorShape()) {
      case CursorShape::Hidden: want = 0; break;
      case CursorShape::Underline: want = 1; break;
      case CursorShape::HalfBlock:
      case CursorShape::FullBlock: want = 2; break;
    }
  }
  if (want != shownCursor_) {
    out_ += want == 0 ? civis_ : want == 1 ? cnorm_ : (cvvis_.empty() ? cnorm_ : cvvis_);
    shownCursor_ = want;
  }
  // Visibility alone tells the shapes apart only by blinking on xterm-like
  // terminals; where the terminal can set a cursor style, set it.
  if (want != 0 && !cursorStyle_.empty()) {
    const int style = cursorStyleOf(screen_.cursorShape());
    if (style != shownStyle_) {
      if (const char* seq = tiparm(cursorStyle_.c_str(), style)) out_ += seq;
      shownStyle_ = style;
    }
  }
  if (!out_.empty()) send(out_);
}

}  // namespace platform
