// Key-echo fixture: draws boxes, code page 437 characters and colours on the
// real terminal, then shows the code of every key it reads. Esc twice or F10
// ends it with exit status 0. 'b' plays a beep-length tone, 'c' a click;
// 'X' fails with an exception and 'Q' ends through ProgramExit with code 3,
// so tests can see the terminal restored on those ways out too. 'i' switches
// the cursor between underline and half block, as an insert key does; 's'
// saves a 4 KB file SAVED.DAT and 'p' prints a line to LPT1, each showing
// the outcome on row 16.
#include <cstdio>
#include <stdexcept>
#include <string>

#include "common/atomic_file.h"
#include "platform/keys.h"
#include "platform/printer.h"
#include "platform/run.h"

using namespace platform;

namespace {

void draw(Screen& s) {
  s.clearAll(attr(7, 1));
  s.openWindow(Rect{6, 2, 74, 21}, BoxStyle::Double, attr(15, 1), true, attr(8, 0));
  s.writeCentred(3, "Key echo", attr(14, 1));
  const std::string glyphs = {'\xb0', '\xb1', '\xb2', ' ', '\xdb', ' ', '\xfa', ' ',
                              '\x10', '\x11', '\x18', '\x19'};
  s.write(9, 5, "Glyphs: " + glyphs, attr(15, 1));
  s.box(Rect{9, 7, 27, 10}, BoxStyle::Single, attr(11, 1));
  s.write(11, 8, "Single", attr(11, 1));
  s.box(Rect{30, 7, 48, 10}, BoxStyle::Double, attr(10, 1));
  s.write(32, 8, "Double", attr(10, 1));
  s.box(Rect{51, 7, 71, 10}, BoxStyle::DoubleHorizontal, attr(13, 1));
  s.write(53, 8, "Mixed", attr(13, 1));
  // Colour samples: DOS palette order differs from the terminal's.
  s.write(9, 12, "Red/Grey", attr(4, 7));
  s.write(19, 12, "Yellow/Red", attr(14, 4));
  s.write(31, 12, "Cyan/Black", attr(3, 0));
  s.write(43, 12, "Blink", attr(15, 4 + 8));
  s.write(50, 12, "Brown/Green", attr(6, 2));
  s.write(9, 19, "Esc twice or F10 ends. b beeps, c clicks.", attr(7, 1));
  // The last cell of the screen, the awkward one for terminals.
  s.put(80, 25, '#', attr(15, 4));
}

}  // namespace

int main() {
  return runOnTerminal([](Console& console) {
    Screen& s = console.screen();
    draw(s);
    s.write(9, 15, "Colour display: " + std::string(console.isColour() ? "yes" : "no"), attr(7, 1));
    int count = 0;
    int last = 0;
    bool escBefore = false;
    for (;;) {
      char line[40];
      std::snprintf(line, sizeof line, "Key %d: %3d", count, last);
      s.write(9, 17, line, attr(15, 1));
      s.setCursor(9 + static_cast<int>(std::string(line).size()), 17);
      const int k = console.readKey();
      ++count;
      last = k;
      if (k == key::F10) return 0;
      if (k == key::Esc && escBefore) return 0;
      escBefore = k == key::Esc;
      if (k == 'b') console.tone(440, 100);
      if (k == 'c') console.tone(2000, 5);
      if (k == 'X') throw std::runtime_error("keyecho: failure asked for");
      if (k == 'Q') throw ProgramExit{3};
      if (k == 's' || k == 'p') {
        const common::Result<void> done = k == 's' ? common::writeFileAtomic("SAVED.DAT", std::string(4096, 's'))
                                                   : Printer::fromEnvironment().print("Key echo\r\n");
        std::string outcome = (k == 's' ? "Save: " : "Print: ") + (done.ok() ? std::string("done") : done.error());
        outcome.resize(62, ' ');
        s.write(9, 16, outcome, attr(7, 1));
      }
      if (k == 'i')
        s.setCursorShape(s.cursorShape() == CursorShape::Underline ? CursorShape::HalfBlock : CursorShape::Underline);
    }
  });
}
