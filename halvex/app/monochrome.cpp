// The one-colour scheme as a table from the colours the screens are drawn in.
#include "halvex/app/look.h"

namespace halvex::look {

platform::AttributeMap monochromeMap() {
  using platform::attr;
  platform::AttributeMap map{};
  for (int a = 0; a < 256; ++a) {
    const int fg = a & 15;
    const int bg = (a >> 4) & 7;
    const int blink = a & 0x80;
    std::uint8_t shown;
    if (bg == 1) {
      // Everything on the blue page: the yellow phrases, choice box and
      // headings stand out as bright, the rest is plain.
      shown = fg == 14 ? attr(15, 0) : attr(7, 0);
    } else if (bg == 0) {
      // Already one-colour: black stays black, bright stays bright.
      shown = fg == 0 ? attr(0, 0) : (fg >= 8 ? attr(15, 0) : attr(7, 0));
    } else {
      // The red title bar and windows, light-grey highlights and fields.
      shown = attr(0, 7);
    }
    map[a] = static_cast<std::uint8_t>(shown | blink);
  }
  return map;
}

}  // namespace halvex::look
