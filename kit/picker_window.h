#pragma once
// The window a program stands the file picker on for Load and Remove: a
// bordered, shadowed window with the program's prompt lines under the list.
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "kit/services.h"
#include "platform/console.h"

namespace kit {

struct PromptLine {
  int row;
  std::string text;
};

struct PickerWindow {
  platform::Rect rect;
  std::uint8_t frameAttribute;
  std::uint8_t shadowAttribute;
  int column;                      // where the prompt lines start
  std::uint8_t promptAttribute;
  std::vector<PromptLine> prompts; // e.g. the purpose, and "  Note:  Press SPACEBAR to widen display area."
};

// Opens the window, writes the prompts, asks `pick` for `mask`, runs
// `whileOpen` (when given) with the result while the window still stands,
// closes the window and returns the result. A status other than PickChosen,
// or an empty path, means nothing was chosen.
textkit::PickResult pickInWindow(platform::Console& console, const PickerWindow& window, const PickFunction& pick,
                                 std::string_view mask,
                                 const std::function<void(const textkit::PickResult&)>& whileOpen = {});

// True when `result` holds a chosen file.
inline bool chosen(const textkit::PickResult& result) {
  return result.status == textkit::PickChosen && !result.path.empty();
}

}  // namespace kit
