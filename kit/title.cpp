/*
 * Plays an opening title on the console and remembers a prompt left standing on it. showTitle
 * draws the scene, waits for a key and takes down what the caller wants gone. If the prompt stays,
 * one record shared by the whole file lets clearTitlePrompt remove it later.
 */
#include "kit/title.h"

#include "kit/focus.h"
#include "kit/sounds.h"
#include "platform/effects.h"

namespace kit {
namespace {

void writeText(platform::Screen& s, const TitleText& t) {
  if (t.centreWidth <= 0) {
    s.write(t.column, t.row, t.text, t.attribute);
    return;
  }
  // Overlong text loses its tail, and an odd spare column falls on the right: 7 characters in a
  // width of 10 start 1 column in.
  const std::string shown = t.text.substr(0, static_cast<std::size_t>(t.centreWidth));
  s.write(t.column + (t.centreWidth - static_cast<int>(shown.size())) / 2, t.row, shown, t.attribute);
}

// The prompt a title left standing, until the next screen covers it.
struct StandingPrompt {
  const platform::Screen* screen = nullptr;
  platform::SavedRect under;
  platform::SavedRect shown;
};
StandingPrompt gStanding;

}  // namespace

void clearTitlePrompt(platform::Screen& screen) {
  if (gStanding.screen != &screen) return;
  // The old cells go back only while the prompt stands untouched; otherwise they would overwrite
  // newer output. The record is dropped either way.
  if (screen.save(gStanding.shown.rect).cells == gStanding.shown.cells) screen.restore(gStanding.under);
  gStanding = StandingPrompt{};
}

// Call this once the prompt is drawn, since its cells are read from the screen here.
void titlePromptStands(platform::Screen& screen, const platform::SavedRect& under) {
  gStanding = StandingPrompt{&screen, under, screen.save(under.rect)};
}

int showTitle(platform::Console& console, const TitleSequence& t) {
  platform::Screen& s = console.screen();
  s.fill(platform::Rect{1, 1, platform::kColumns, platform::kRows}, 178, t.fillAttribute);
  platform::growWindow(console, t.window, platform::BoxStyle::Single, t.windowAttribute, true, t.shadowAttribute,
                       t.growStepMs);
  s.clear(t.panel, t.panelAttribute);
  const std::string& title = t.title.text;
  // A plain display shows the title whole: a screen reader would read out
  // every step of the reveal.
  if (console.plain()) s.write(t.title.column, t.title.row, title, t.title.attribute);
  else
    for (std::size_t n = 1; n <= title.size(); ++n) {
      // "ABC" appears as C, BC, ABC, written from the same column.
      s.write(t.title.column, t.title.row, title.substr(title.size() - n), t.title.attribute);
      sound::play(console, sound::kTitleTick);
      console.delay(sound::kTitleTickPauseMs);
    }
  for (const TitleText& line : t.lines) writeText(s, line);
  const std::string prompt = " Press a Key ";
  const platform::Rect promptArea{t.promptColumn, t.promptRow, t.promptColumn + static_cast<int>(prompt.size()) - 1,
                                  t.promptRow};
  const platform::SavedRect under = s.save(promptArea);
  s.write(t.promptColumn, t.promptRow, prompt, t.promptAttribute);
  const int key = readKeyAt(console, t.promptColumn, t.promptRow);
  if (!t.keepPrompt) s.restore(under);
  s.closeWindow();
  gStanding = StandingPrompt{};
  // Recorded after closeWindow, so the saved cells are those that remain.
  if (t.keepPrompt) titlePromptStands(s, under);
  if (t.clearScreen) s.clearAll(t.clearAttribute);
  console.refresh();
  return key;
}

}  // namespace kit
