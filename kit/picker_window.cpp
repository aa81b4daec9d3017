/*
 * Wraps a caller-supplied pick function in a framed window, leaving the caller to decide how a
 * file is chosen.
 */
#include "kit/picker_window.h"

namespace kit {

textkit::PickResult pickInWindow(platform::Console& console, const PickerWindow& w, const PickFunction& pick,
                                 std::string_view mask,
                                 const std::function<void(const textkit::PickResult&)>& whileOpen) {
  platform::Screen& s = console.screen();
  s.openWindow(w.rect, platform::BoxStyle::Single, w.frameAttribute, true, w.shadowAttribute);
  for (const PromptLine& p : w.prompts) s.write(w.column, p.row, p.text, w.promptAttribute);
  const textkit::PickResult result = pick(console, mask);
  // Runs whatever the status, so the callback must check chosen(result) itself before using the
  // path.
  if (whileOpen) whileOpen(result);
  s.closeWindow();
  return result;
}

}  // namespace kit
