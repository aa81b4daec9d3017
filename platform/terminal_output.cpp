#include "platform/terminal_output.h"

#include <term.h>

#include <algorithm>
#include <utility>

#undef lines
#undef columns

namespace platform::terminal {
namespace {

constexpr std::size_t kNever = static_cast<std::size_t>(-1) / 2;
// The most unchanged cells re-sent in place of a move.
constexpr int kMaxRewrite = 8;
// The shortest run of blanks erased in place of writing it: the erase and
// the move after it cost about ten bytes.
constexpr int kMinErase = 12;

// A capability with its parameters filled in; empty when the terminal
// does not have it.
std::string expand(const std::string& cap, int a) {
  if (cap.empty()) return {};
  const char* s = tiparm(cap.c_str(), a);
  return s ? std::string(s) : std::string();
}
std::string expand(const std::string& cap, int a, int b) {
  if (cap.empty()) return {};
  const char* s = tiparm(cap.c_str(), a, b);
  return s ? std::string(s) : std::string();
}

std::string repeated(const std::string& s, int n) {
  std::string out;
  if (s.empty() || n <= 0) return out;
  out.reserve(s.size() * static_cast<std::size_t>(n));
  for (int i = 0; i < n; ++i) out += s;
  return out;
}

// The shortest non-empty candidate, or `fallback`.
void keepShorter(std::string& best, bool& have, std::string candidate) {
  if (candidate.empty()) return;
  if (!have || candidate.size() < best.size()) {
    best = std::move(candidate);
    have = true;
  }
}

// ANSI colour order to the order of the old setf/setb capabilities.
constexpr int kAnsiToSetf[8] = {0, 4, 2, 6, 1, 5, 3, 7};

}  // namespace

bool sgrParams(std::string_view seq, std::string& params) {
  if (seq.size() < 3 || seq[0] != '\x1b' || seq[1] != '[' || seq.back() != 'm') return false;
  const std::string_view inner = seq.substr(2, seq.size() - 3);
  for (char c : inner)
    if ((c < '0' || c > '9') && c != ';') return false;
  params.assign(inner);
  return true;
}

OutputWriter::OutputWriter(Sequences seqs) : seq_(std::move(seqs)) {
  // After the first full reset, a plain "0" does what sgr0 does where sgr0
  // is (or ends in) the standard reset; the rest of such an sgr0 (a
  // character-set choice) never changes while the program runs.
  const std::string& r = seq_.sgr0;
  const auto endsWith = [&](std::string_view tail) {
    return r.size() >= tail.size() && std::string_view(r).substr(r.size() - tail.size()) == tail;
  };
  if (endsWith("\x1b[m") || endsWith("\x1b[0m")) resetParams_ = "0";
}

void OutputWriter::forget() {
  col_ = row_ = -1;
  lookKnown_ = false;
}

void OutputWriter::moveTo(int col, int row, std::string& out) {
  const int c = col - 1, r = row - 1;
  if (c == col_ && r == row_) return;
  std::string best;
  bool have = false;
  keepShorter(best, have, expand(seq_.cup, r, c));
  if (c == 0 && r == 0) keepShorter(best, have, seq_.home);
  if (col_ >= 0 && row_ >= 0) {
    // Along a row from column `from` to `c`.
    const auto across = [&](int from, std::string& h) {
      if (from == c) {
        h.clear();
        return true;
      }
      bool any = false;
      keepShorter(h, any, expand(seq_.hpa, c));
      if (c > from) {
        keepShorter(h, any, expand(seq_.cuf, c - from));
        if (c - from <= 4) keepShorter(h, any, repeated(seq_.cuf1, c - from));
      } else {
        keepShorter(h, any, expand(seq_.cub, from - c));
        if (from - c <= 4) keepShorter(h, any, repeated(seq_.cub1, from - c));
        if (!seq_.cr.empty()) {
          if (c == 0) keepShorter(h, any, seq_.cr);
          else if (!seq_.cuf.empty()) keepShorter(h, any, seq_.cr + expand(seq_.cuf, c));
        }
      }
      return any;
    };
    std::string h;
    if (r == row_) {
      if (across(col_, h)) keepShorter(best, have, h);
    } else {
      std::string v;
      bool anyV = false;
      keepShorter(v, anyV, expand(seq_.vpa, r));
      if (r > row_) keepShorter(v, anyV, expand(seq_.cud, r - row_));
      else keepShorter(v, anyV, expand(seq_.cuu, row_ - r));
      if (anyV && across(col_, h)) keepShorter(best, have, v + h);
    }
  }
  out += best;
  col_ = c;
  row_ = r;
}

void OutputWriter::setLook(const Look& t, std::string& out) {
  if (lookKnown_ && t == look_) return;
  std::string params;     // combined into one sequence
  std::string rawBefore;  // capabilities not of that form
  std::string rawAfter;
  const auto add = [&](const std::string& seq) {
    std::string p;
    if (seq.empty()) return;
    if (sgrParams(seq, p)) {
      if (p.empty()) p = "0";
      if (!params.empty()) params += ';';
      params += p;
    } else {
      rawAfter += seq;
    }
  };
  Look cur = look_;
  const bool flagOff = (cur.bold && !t.bold) || (cur.blink && !t.blink) || (cur.reverse && !t.reverse) ||
                       (cur.underline && !t.underline);
  const bool toDefault = (t.fg < 0 && cur.fg >= 0) || (t.bg < 0 && cur.bg >= 0);
  const bool reset = !lookKnown_ || flagOff || (toDefault && seq_.op.empty());
  if (reset) {
    if (lookKnown_ && !resetParams_.empty()) params = resetParams_;
    else rawBefore = seq_.sgr0;
    cur = Look{};
  } else if (toDefault) {
    add(seq_.op);
    cur.fg = cur.bg = -1;
  }
  if (t.bold && !cur.bold) add(seq_.bold);
  if (t.blink && !cur.blink) add(seq_.blink);
  if (t.reverse && !cur.reverse) add(seq_.rev);
  if (t.underline && !cur.underline) add(seq_.smul);
  if (t.fg >= 0 && t.fg != cur.fg)
    add(!seq_.setaf.empty() ? expand(seq_.setaf, t.fg)
                            : expand(seq_.setf, (t.fg & 8) | kAnsiToSetf[t.fg & 7]));
  if (t.bg >= 0 && t.bg != cur.bg)
    add(!seq_.setab.empty() ? expand(seq_.setab, t.bg)
                            : expand(seq_.setb, (t.bg & 8) | kAnsiToSetf[t.bg & 7]));
  out += rawBefore;
  if (!params.empty()) {
    out += "\x1b[";
    out += params;
    out += 'm';
  }
  out += rawAfter;
  look_ = t;
  lookKnown_ = true;
}

void OutputWriter::putCell(const Cell& c, std::string& out) {
  setLook(looks_[c.attr], out);
  if (blank_[c.attr]) out += ' ';
  else out += glyph(c.ch);
  ++col_;
  // Past the terminal's last column terminals differ on where the cursor
  // is; the next move says where.
  if (col_ >= terminalColumns_) col_ = row_ = -1;
}

std::size_t OutputWriter::rewriteCost(int col, const std::array<Cell, kColumns * kRows>& wanted) const {
  const int c = col - 1;
  if (row_ < 0 || col_ < 0 || c <= col_ || c - col_ > kMaxRewrite || !lookKnown_) return kNever;
  std::size_t cost = 0;
  for (int i = col_; i < c; ++i) {
    const Cell& cell = wanted[static_cast<std::size_t>(row_ * kColumns + i)];
    if (!(looks_[cell.attr] == look_)) return kNever;
    cost += blank_[cell.attr] ? 1 : glyph(cell.ch).size();
  }
  return cost;
}

bool OutputWriter::erasesRest(int col, int row, const std::array<Cell, kColumns * kRows>& wanted,
                              const std::array<Cell, kColumns * kRows>& shown, bool shownValid) const {
  if (seq_.el.empty()) return false;
  const Cell& first = wanted[static_cast<std::size_t>(row * kColumns + col)];
  const Look& look = looks_[first.attr];
  // The erase reaches the terminal's right edge: past column 80 only the
  // default background may be painted, and a colour only where the terminal
  // erases in it.
  if (look.bg >= 0 && (!seq_.backColourErase || terminalColumns_ != kColumns)) return false;
  if (look.reverse || look.underline) return false;
  int changed = 0;
  for (int c = col; c < kColumns; ++c) {
    const auto at = static_cast<std::size_t>(row * kColumns + c);
    const Cell& cell = wanted[at];
    if (!(looks_[cell.attr] == look) || !(cell.ch == ' ' || blank_[cell.attr])) return false;
    if (!shownValid || !(cell == shown[at])) ++changed;
  }
  return static_cast<std::size_t>(changed) > seq_.el.size();
}

void OutputWriter::update(const std::array<Cell, kColumns * kRows>& wanted,
                          const std::array<Cell, kColumns * kRows>& shown, bool shownValid, int cursorCol,
                          int cursorRow, std::string& out) {
  std::string move;
  for (int i = 0; i < kColumns * kRows; ++i) {
    const auto at = static_cast<std::size_t>(i);
    if (shownValid && wanted[at] == shown[at]) continue;
    const int col = i % kColumns + 1, row = i / kColumns + 1;
    if (col - 1 != col_ || row - 1 != row_) {
      // Re-sending a few unchanged cells can be cheaper than moving over them.
      const std::size_t rewrite = row - 1 == row_ ? rewriteCost(col, wanted) : kNever;
      move.clear();
      const int fromCol = col_, fromRow = row_;
      if (rewrite != kNever) {
        moveTo(col, row, move);
        if (rewrite <= move.size()) {
          col_ = fromCol;
          row_ = fromRow;
          while (col_ < col - 1) putCell(wanted[static_cast<std::size_t>(row_ * kColumns + col_)], out);
        } else {
          out += move;
        }
      } else {
        moveTo(col, row, out);
      }
    }
    if (erasesRest(col - 1, row - 1, wanted, shown, shownValid)) {
      setLook(looks_[wanted[at].attr], out);
      out += seq_.el;
      i = row * kColumns - 1;  // the rest of the row is done
      continue;
    }
    // A long run of blanks is erased rather than written; the cursor stays
    // at its start.
    if (!seq_.ech.empty()) {
      const Cell& cell = wanted[at];
      const Look& look = looks_[cell.attr];
      if ((cell.ch == ' ' || blank_[cell.attr]) && (look.bg < 0 || seq_.backColourErase) && !look.reverse &&
          !look.underline) {
        int end = col - 1;
        while (end < kColumns) {
          const Cell& next = wanted[static_cast<std::size_t>((row - 1) * kColumns + end)];
          if (!(looks_[next.attr] == look) || !(next.ch == ' ' || blank_[next.attr])) break;
          ++end;
        }
        const int run = end - (col - 1);
        if (run >= kMinErase) {
          setLook(look, out);
          out += expand(seq_.ech, run);
          i = (row - 1) * kColumns + end - 1;
          continue;
        }
      }
    }
    putCell(wanted[at], out);
  }
  if (cursorCol >= 1 && cursorCol <= kColumns && cursorRow >= 1 && cursorRow <= kRows)
    moveTo(cursorCol, cursorRow, out);
}

}  // namespace platform::terminal
