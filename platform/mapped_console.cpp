/*
 * Each showing rewrites the device's whole screen from this console's own, whose attributes stay
 * untranslated.
 */
#include "platform/mapped_console.h"

namespace platform {

MappedConsole::MappedConsole(Console& device, const AttributeMap& map) : device_(device), map_(map) {
  // Cells copied here and not drawn over have their attributes mapped too, at the first present().
  screen_ = device.screen();
  plain_ = device.plain();  // the device's display, so its plainness too
}

void MappedConsole::present() {
  Screen& shown = device_.screen();
  for (int row = 1; row <= kRows; ++row)
    for (int col = 1; col <= kColumns; ++col) {
      const Cell c = screen_.at(col, row);
      shown.put(col, row, c.ch, map_[c.attr]);
    }
  shown.setCursor(screen_.cursorColumn(), screen_.cursorRow());
  shown.setCursorShape(screen_.cursorShape());
  device_.refresh();
}

}  // namespace platform
