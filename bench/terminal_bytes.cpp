// Bytes a terminal receives per update in each program, against the fewest
// that would do: a typed character, a cursor move and a change of screen,
// run as real processes in the pseudo-terminal. The fewest is counted from
// the screens the terminal shows before and after: each run of changed cells
// costs its characters, one cursor move (unless it starts where the last
// one ended) and one attribute sequence per change of look, in the shortest
// form ECMA-48 has; the cursor's own move and visibility at the end count
// the same way.
//
//   terminal_bytes            (SUITE_BIN_DIR names the programs' folder)
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <string>
#include <vector>

#include "platform/keys.h"
#include "tests/harness/pty_harness.h"
#include "tests/support/temp_dir.h"

namespace {

using harness::PtySession;
namespace key = platform::key;

struct Snapshot {
  std::vector<std::string> glyphs;  // 25 x 80 UTF-8 characters
  std::vector<PtySession::CellStyle> styles;
  int col = 1, row = 1;
  bool visible = false;
};

std::vector<std::string> cellsOf(const std::string& row) {
  std::vector<std::string> cells;
  for (std::size_t i = 0; i < row.size();) {
    const unsigned char b = static_cast<unsigned char>(row[i]);
    const std::size_t n = b < 0x80 ? 1 : (b & 0xE0) == 0xC0 ? 2 : (b & 0xF0) == 0xE0 ? 3 : 4;
    cells.push_back(row.substr(i, n));
    i += n;
  }
  cells.resize(80, " ");
  return cells;
}

Snapshot snapshot(const PtySession& s) {
  Snapshot snap;
  for (int r = 1; r <= 25; ++r) {
    const std::vector<std::string> cells = cellsOf(s.row(r));
    for (int c = 1; c <= 80; ++c) {
      snap.glyphs.push_back(cells[static_cast<std::size_t>(c - 1)]);
      snap.styles.push_back(s.style(c, r));
    }
  }
  snap.col = s.cursorColumn();
  snap.row = s.cursorRow();
  snap.visible = s.cursorVisible();
  return snap;
}

bool same(const PtySession::CellStyle& a, const PtySession::CellStyle& b) {
  return a.foreground == b.foreground && a.background == b.background && a.bold == b.bold && a.blink == b.blink &&
         a.reverse == b.reverse && a.underline == b.underline;
}

std::size_t digits(int n) { return std::to_string(n).size(); }

// The shortest ECMA-48 move from (fc,fr) to (c,r), 1-based.
std::size_t moveCost(int fc, int fr, int c, int r) {
  if (fc == c && fr == r) return 0;
  if (fr == r) return c > fc ? 3 + (c - fc > 1 ? digits(c - fc) : 0) : std::min<std::size_t>(fc - c, 3 + digits(fc - c));
  return 4 + digits(r) + digits(c);  // ESC [ r ; c H
}

// The shortest attribute sequence from `a` to `b`: ESC [ ... m with one or
// two characters per item that changed (a reset "0" when one went off).
std::size_t lookCost(const PtySession::CellStyle& a, const PtySession::CellStyle& b) {
  if (same(a, b)) return 0;
  std::size_t items = 0;
  const bool off = (a.bold && !b.bold) || (a.blink && !b.blink) || (a.reverse && !b.reverse) ||
                   (a.underline && !b.underline);
  PtySession::CellStyle from = off ? PtySession::CellStyle{} : a;
  std::size_t bytes = 3 + (off ? 1 : 0);
  const auto item = [&](std::size_t n) {
    bytes += n + (items++ > 0 || off ? 1 : 0);
  };
  if (b.bold && !from.bold) item(1);
  if (b.blink && !from.blink) item(1);
  if (b.reverse && !from.reverse) item(1);
  if (b.underline && !from.underline) item(1);
  if (b.foreground != from.foreground) item(b.foreground < 0 || b.foreground < 16 ? 2 : 7);
  if (b.background != from.background) item(b.background < 0 || b.background < 16 ? 2 : 7);
  return bytes;
}

std::size_t fewestBytes(const Snapshot& before, const Snapshot& after) {
  std::size_t bytes = 0;
  int col = before.col, row = before.row;
  PtySession::CellStyle look;
  bool lookKnown = false;
  for (int i = 0; i < 80 * 25; ++i) {
    const auto at = static_cast<std::size_t>(i);
    if (before.glyphs[at] == after.glyphs[at] && same(before.styles[at], after.styles[at])) continue;
    const int c = i % 80 + 1, r = i / 80 + 1;
    bytes += moveCost(col, row, c, r);
    if (!lookKnown || !same(look, after.styles[at])) bytes += lookCost(lookKnown ? look : PtySession::CellStyle{}, after.styles[at]);
    look = after.styles[at];
    lookKnown = true;
    bytes += after.glyphs[at].size();
    col = c + 1;
    row = r;
  }
  bytes += moveCost(col, row, after.col, after.row);
  if (before.visible != after.visible) bytes += 6;  // ESC [ ? 2 5 h/l
  return bytes;
}

struct Step {
  const char* what;
  std::function<void(PtySession&)> keys;
  bool measured = true;
};

void passTitles(PtySession& s, const char* startup) {
  for (int i = 0; i < 4 && !s.waitForText(startup, 300); ++i) {
    s.waitUntil([](const PtySession& p) { return p.rowHas(24, "Press a Key") || p.rowHas(25, "Press a Key"); },
                10000);
    s.send(" ");
  }
}

void run(const char* program, const char* startup, const std::vector<Step>& steps) {
  test_support::TempDir dir("terminal-bytes");
  PtySession s(harness::binaryPath(program), {}, dir.str(), {{"LPT1", dir.file("printer.out")}});
  passTitles(s, startup);
  s.pump(500);
  for (const Step& step : steps) {
    const Snapshot before = snapshot(s);
    const std::size_t start = s.bytesRead();
    step.keys(s);
    s.pump(600);
    if (!step.measured) continue;
    const std::size_t sent = s.bytesRead() - start;
    const std::size_t fewest = fewestBytes(before, snapshot(s));
    std::printf("%-9s %-28s %6zu bytes, fewest %6zu, ratio %.2f\n", program, step.what, sent, fewest,
                fewest ? static_cast<double>(sent) / static_cast<double>(fewest) : 0.0);
    if (std::getenv("TERMINAL_BYTES_SHOW") != nullptr && sent < 200) {
      std::string shown;
      for (char ch : s.output().substr(start))
        shown += ch == '\x1b' ? std::string("\\e") : std::string(1, ch);
      std::printf("          %s\n", shown.c_str());
    }
  }
}

std::function<void(PtySession&)> typed(const char* text) {
  return [text](PtySession& s) { s.send(text); };
}
std::function<void(PtySession&)> pressed(int code) {
  return [code](PtySession& s) { s.sendKey(code); };
}

}  // namespace

int main() {
  run("halvex", "LAST NAME",
      {{"typed character", typed("W")},
       {"cursor move (Left)", pressed(key::Left)},
       {"", typed("alker"), false},
       {"screen change (to item page)", pressed(key::Enter)},
       {"choice box move (Down)", pressed(key::Down)}});
  run("tolvane", "Enter Sex",
      {{"typed character", typed("F")},
       {"", typed("35"), false},
       {"cursor move (Tab)", pressed(key::Tab)},
       {"screen change (to stories)", pressed(key::Esc)},
       {"story: typed character", typed("2")},
       {"story: cursor move (Right)", pressed(key::Right)}});
  run("pellivar", "Enter Sex",
      {{"typed character", typed("F")},
       {"", typed("12"), false},
       {"cursor move (Tab)", pressed(key::Tab)},
       {"screen change (help)", pressed(key::F1)}});
  for (const char* rating : {"brunnel", "quillam", "vorka"})
    run(rating, "[ Startup  Data ]",
        {{"cursor move (Down)", pressed(key::Down)},
         {"typed character", typed("1")},
         {"screen change (help)", pressed(key::F1)}});
  return 0;
}
