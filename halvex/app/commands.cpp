// The examiner's function-key bar over the results screen and its commands:
// help, print, save, load, clear, remove, review and quit.
#include <string>

#include "common/atomic_file.h"
#include "halvex/app/look.h"
#include "halvex/app/program.h"
#include "halvex/core/datafile.h"
#include "halvex/core/document.h"
#include "halvex/core/report.h"
#include "kit/core/kept.h"
#include "kit/sounds.h"
#include "kit/pdf/pdf_report.h"
#include "kit/viewer.h"
#include "platform/keys.h"

namespace halvex {

namespace key = platform::key;
using platform::BoxStyle;
using platform::Rect;
using platform::Screen;

namespace {

// The data files the picker lists.
constexpr std::string_view kMask = "*.HVX";

void functionKeyHelp(platform::Console& console) {
  Screen& s = console.screen();
  const std::uint8_t a = look::kTitleBar;
  s.openWindow(Rect{12, 6, 68, 17}, BoxStyle::Single, a, true, look::kShadow);
  s.writeCentred(6, " Help ", a);
  const char* const lines[] = {
      "F1   This Help screen.",
      "F2   Print this client report on printer.",
      "F3   Save current data to disk under client name.hvx ",
      "F4   Load and edit data that was previously saved.",
      "F5   Clear data and begin another administration.",
      "F6   Remove data from disk that was previously saved.",
      "F7   Review the current test answers.",
      "F10  Quit to System (DOS) Level.",
  };
  // Entries 0 to 7 land on rows 8 to 15, inside the window's rows 6 to 17. The bound is written
  // out, so a new entry needs it raised and the window checked for room.
  for (int i = 0; i < 8; ++i) s.write(14, 8 + i, lines[i], a);
  s.writeCentred(17, " Press a Key ", a);
  look::closeOnKey(console, 14, 8);
}

void drawBar(Screen& s) {
  s.clear(Rect{5, 22, 76, 24}, look::kTitleBar);
  s.box(Rect{5, 22, 76, 24}, BoxStyle::Single, look::kTitleBar);
  s.writeCentred(23, " F2-Print  F3-Save  F4-Load  F5-Clear  F6-Remove  F7-Review  F10-Quit", look::kTitleBar);
}

// Loaded data: the answers highlighted on rebuilt pages; the introduction
// then offers the name.
void takeData(Program& p, const DataFile& data) {
  // The flag is up only while the pages are rebuilt, and the answers must be in place before that
  // call.
  p.loadedFromFile = true;
  p.lastName = data.lastName;
  p.answers = data.answers;
  rebuildPageImages(p);
  p.loadedFromFile = false;
}

}  // namespace

void showMessage(platform::Console& console, std::string_view text) {
  Screen& s = console.screen();
  // The cut keeps the window on the screen. At the full 72 characters the width is 76 and the left
  // edge 41 - 38 = 3, so it spans columns 3 to 78; ten characters give width 14 and columns 34 to
  // 47.
  const std::string_view shown = text.substr(0, look::kMessageStyle.width);
  const int width = static_cast<int>(shown.size()) + 4;
  const int left = 41 - width / 2;
  s.openWindow(Rect{left, 16, left + width - 1, 18}, BoxStyle::Single, look::kTitleBar, true, look::kShadow);
  s.write(left + 2, 17, shown, look::kTitleBar);
  look::closeOnKey(console, left + 2, 17);
}

void showFailure(platform::Console& console, std::string_view reason) {
  showMessage(console, kit::failureLine(reason, look::kMessageStyle));
}

// The recovery copy is a single part holding the same bytes `saveData` writes. The hooks keep a
// reference to `p`, which must outlive them.
kit::RecoveryHooks recoveryHooks(Program& p) {
  kit::RecoveryHooks hooks;
  hooks.snapshot = [&p] { return kit::recovery::Parts{encodeDataFile(p.lastName, p.answers)}; };
  hooks.restore = [&p](const kit::recovery::Parts& parts) -> common::Result<void> {
    std::string error;
    // A wrong number of parts skips decoding and leaves `error` empty, which selects the "not one
    // data file" text. Decoding goes into a separate value, so a bad copy leaves the answers and
    // name in memory unchanged.
    std::optional<DataFile> data = parts.size() == 1 ? decodeDataFile(parts[0], error) : std::nullopt;
    if (!data) return common::failure(error.empty() ? "not one data file" : error);
    takeData(p, *data);
    return common::success();
  };
  hooks.subject = [&p] { return p.lastName; };
  hooks.kept = &p.io.kept;
  hooks.keptFiles = [&p] {
    return std::vector<kit::KeptCopies::File>{{dataFileName(p.lastName), encodeDataFile(p.lastName, p.answers)}};
  };
  hooks.style = look::kMessageStyle;
  hooks.show = [](platform::Console& console, std::string_view line) { showMessage(console, line); };
  return hooks;
}

namespace {

// The report of the results on screen, dated today.
kit::ReportDocument resultsDocument(const platform::Console& console, const Program& p) {
  // The total and interpretation are copied from `p`, not worked out again here, so they must
  // already match the answers when this is called.
  const platform::Date d = console.today();
  ReportInput in;
  in.date = ReportDate{d.year, d.month, d.day};
  in.lastName = p.lastName;
  in.answers = p.answers;
  in.total = p.total;
  in.interpretation = p.interpretation;
  return reportDocument(in, p.texts);
}

}  // namespace

void printReport(platform::Console& console, Program& p) {
  Screen& s = console.screen();
  s.openWindow(Rect{26, 16, 54, 18}, BoxStyle::Single, look::kTitleBar, true, look::kShadow);
  s.write(28, 17, "       Printing....", look::kTitleBar);
  // Puts the notice on the terminal before the print call, since no key is read in between that
  // would show it.
  console.refresh();
  const common::Result<void> printed = p.io.printReport(resultsDocument(console, p));
  // Closed before any failure is shown, because the message window uses the same rows, 16 to 18.
  s.closeWindow();
  // The printer's reasons already say what failed ("Cannot open LPT1.PRN:
  // ..."); a prefix would only crowd out the cause.
  if (!printed.ok()) showFailure(console, printed.error());
}

void saveData(platform::Console& console, Program& p) {
  const std::string name = p.io.inDirectory(dataFileName(p.lastName));
  // Spans just the write, and is finished before either result is looked at. If the write fails,
  // the function returns without `settled()`, so recovery is not told that the data is on disk.
  kit::Keeping keeping(p.io.kept);
  const common::Result<void> saved = common::writeFileAtomic(name, encodeDataFile(p.lastName, p.answers));
  const common::Result<void> kept = keeping.finish();
  if (!saved.ok()) {
    showFailure(console, saved.error());
    return;
  }
  if (!kept.ok()) showFailure(console, kept.error());
  p.recovery.settled();
  kit::sound::twoTone(console);
  look::notice(console, "Data Saved:   Press a Key");
}

// Returns true only when new data has been taken up, which makes the function bar leave for the
// introduction. A cancelled pick or an unreadable file returns false and the bar goes on reading
// keys.
bool loadData(platform::Console& console, Program& p) {
  const textkit::PickResult picked =
      kit::pickInWindow(console, look::pickerWindow("  Position Cursor and Select:  FILE TO LOAD    "), p.io.pick,
                        p.io.inDirectory(kMask), [&console](const textkit::PickResult& r) {
                          if (!kit::chosen(r)) kit::sound::twoTone(console);
                        });
  if (!kit::chosen(picked)) return false;
  const std::string path = kit::pathFromCurrent(picked.path);
  std::string error;
  std::optional<DataFile> data = readDataFile(path, error);
  if (!data) {
    // Nothing in memory has changed; the bar stays.
    const bool named = error.find(path) != std::string::npos;
    // An error that already contains the path is shown as it is; otherwise the path is put in
    // front, so the message names the file exactly once or as the reader worded it.
    showFailure(console, named ? error : "Not loaded: " + path + ": " + error);
    return false;
  }
  // Waits until the file has decoded, so a bad file does not disturb the recovery state, but
  // precedes `takeData`, which overwrites the name and answers.
  p.recovery.keepUnsaved();
  takeData(p, *data);
  p.recovery.settled();
  return true;
}

void removeData(platform::Console& console, Program& p) {
  const textkit::PickResult picked = kit::pickInWindow(
      console, look::pickerWindow("  Position Cursor and Select:  FILE TO REMOVE  "), p.io.pick, p.io.inDirectory(kMask));
  if (!kit::chosen(picked)) return;
  kit::Keeping keeping(p.io.kept);
  const common::Result<void> removed = common::removeFile(kit::pathFromCurrent(picked.path));
  // A failed kept copy does not stop the command: if the file was removed, the "File Erased"
  // notice still follows.
  if (const common::Result<void> kept = keeping.finish(); !kept.ok()) showFailure(console, kept.error());
  if (!removed.ok()) {
    showFailure(console, removed.error());
    return;
  }
  look::notice(console, "File Erased:  Press a Key");
}

// Reads keys until one of them leads to another stage. Loading and clearing go to the
// introduction, review to the first page and F10 to the end; the other commands return here with
// the bar still in use. Both flags are reset on entry, so a finished review or an earlier quit
// request does not carry over.
Stage runFunctionBar(platform::Console& console, Program& p) {
  p.reviewMode = false;
  p.quitRequested = false;
  drawBar(console.screen());
  for (;;) {
    switch (console.readKey()) {
      case key::F1:
        functionKeyHelp(console);
        break;
      case key::F2:
        printReport(console, p);
        break;
      case key::F3:
        saveData(console, p);
        break;
      case key::F4:
        if (loadData(console, p)) return Stage::Introduction;
        break;
      case key::F5:
        // Runs while the name and answers are still there; `settled()` follows once they are
        // emptied, so the blank record becomes the new starting point.
        p.recovery.keepUnsaved();
        p.loadedFromFile = false;
        rebuildPageImages(p);
        p.lastName.clear();
        p.answers.fill(0);
        p.recovery.settled();
        return Stage::Introduction;
      case key::F6:
        removeData(console, p);
        break;
      case key::F7:
        // Stays set after the return, so the page stages can see that this is a review; it is
        // reset when the bar next runs.
        p.reviewMode = true;
        return Stage::Page1;
      case key::F8: {
        kit::ViewerActions actions;
        // Printing from the viewer goes through `printReport`, which builds a new document with
        // the date at that moment instead of reusing the one on screen.
        actions.print = [&p](platform::Console& c) { printReport(c, p); };
        actions.pdfFile = kit::pdfNameFor(dataFileName(p.lastName));
        kit::showReportViewer(console, resultsDocument(console, p), actions);
        break;
      }
      case key::F10:
        p.quitRequested = true;
        // A deliberate quit drops the recovery copy, unlike the other ways out of this function,
        // which leave recovery running.
        p.recovery.discard();
        return Stage::Ended;
      default:
        break;  // ignored
    }
  }
}

}  // namespace halvex
