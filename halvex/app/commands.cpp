// The examiner's function-key bar over the results screen and its commands:
// help, print, save, load, clear, remove, review and quit.
#include <string>

#include "common/atomic_file.h"
#include "halvex/app/look.h"
#include "halvex/app/program.h"
#include "halvex/core/datafile.h"
#include "halvex/core/report.h"
#include "platform/keys.h"
#include "platform/printer.h"

namespace halvex {

namespace key = platform::key;
using platform::BoxStyle;
using platform::Rect;
using platform::Screen;

namespace {

constexpr std::string_view kPressAKey = "  Press a Key";
// The widest text a message window centred on the screen can hold.
constexpr std::size_t kMessageWidth = 72;

// The file's own name, for messages: the picker hands back whole paths.
std::string baseName(const std::string& path) {
  const std::size_t slash = path.find_last_of('/');
  return slash == std::string::npos ? path : path.substr(slash + 1);
}

std::string withBaseName(std::string text, const std::string& path) {
  const std::string base = baseName(path);
  if (base != path)
    for (std::size_t at = text.find(path); at != std::string::npos; at = text.find(path, at + base.size()))
      text.replace(at, path.size(), base);
  return text;
}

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
  for (int i = 0; i < 8; ++i) s.write(14, 8 + i, lines[i], a);
  s.writeCentred(17, " Press a Key ", a);
  look::closeOnKey(console);
}

// The window the picker runs in, for loading and for removing.
void openPickerWindow(Screen& s, std::string_view purpose) {
  s.openWindow(Rect{5, 4, 75, 22}, BoxStyle::Single, look::kFrame, true, look::kShadow);
  s.write(15, 16, purpose, look::kYellow);
  s.write(15, 18, "  Press ESC to exit, if no file is wanted. ", look::kYellow);
  s.write(15, 20, "  Note:  Press SPACEBAR to widen display area.", look::kYellow);
}

void drawBar(Screen& s) {
  s.clear(Rect{5, 22, 76, 24}, look::kTitleBar);
  s.box(Rect{5, 22, 76, 24}, BoxStyle::Single, look::kTitleBar);
  s.writeCentred(23, " F2-Print  F3-Save  F4-Load  F5-Clear  F6-Remove  F7-Review  F10-Quit", look::kTitleBar);
}

}  // namespace

std::string failureMessage(std::string_view reason) {
  const std::size_t room = kMessageWidth - kPressAKey.size();
  std::string text(reason);
  if (text.size() > room) {
    // The cause comes last ("...: No such file or directory"); a long path
    // before it gives way in the middle so the cause stays readable.
    const std::size_t colon = reason.rfind(": ");
    constexpr std::string_view kCut = "...";
    if (colon != std::string_view::npos && reason.size() - colon <= room / 2) {
      const std::string_view cause = reason.substr(colon);
      text = std::string(reason.substr(0, room - cause.size() - kCut.size())) + std::string(kCut) + std::string(cause);
    } else {
      text.resize(room);
    }
  }
  return text + std::string(kPressAKey);
}

void showMessage(platform::Console& console, std::string_view text) {
  Screen& s = console.screen();
  const std::string_view shown = text.substr(0, kMessageWidth);
  const int width = static_cast<int>(shown.size()) + 4;
  const int left = 41 - width / 2;
  s.openWindow(Rect{left, 16, left + width - 1, 18}, BoxStyle::Single, look::kTitleBar, true, look::kShadow);
  s.write(left + 2, 17, shown, look::kTitleBar);
  look::closeOnKey(console);
}

void printReport(platform::Console& console, Program& p) {
  Screen& s = console.screen();
  s.openWindow(Rect{26, 16, 54, 18}, BoxStyle::Single, look::kTitleBar, true, look::kShadow);
  s.write(28, 17, "       Printing....", look::kTitleBar);
  console.refresh();
  const platform::Date d = console.today();
  ReportInput in;
  in.date = ReportDate{d.year, d.month, d.day};
  in.lastName = p.lastName;
  in.answers = p.answers;
  in.total = p.total;
  in.interpretation = p.interpretation;
  std::optional<std::string> failed =
      p.io.print ? p.io.print(reportBytes(in, p.texts)) : std::optional<std::string>("no printer");
  s.closeWindow();
  if (failed) {
    // The printer's reasons already say what failed ("cannot open printer
    // ..."); a prefix would only crowd out the cause.
    std::string reason = *failed;
    if (!reason.empty() && reason[0] >= 'a' && reason[0] <= 'z') reason[0] = static_cast<char>(reason[0] - 'a' + 'A');
    showMessage(console, failureMessage(reason));
  }
}

void saveData(platform::Console& console, Program& p) {
  const std::string name = dataFileName(p.lastName);
  if (std::optional<std::string> failed = common::writeFileAtomic(name, encodeDataFile(p.lastName, p.answers))) {
    showMessage(console, failureMessage(*failed));
    return;
  }
  look::twoTone(console);
  look::notice(console, "Data Saved:   Press a Key");
}

bool loadData(platform::Console& console, Program& p) {
  Screen& s = console.screen();
  openPickerWindow(s, "  Position Cursor and Select:  FILE TO LOAD    ");
  const textkit::PickResult chosen = p.io.pick(console, "*.HVX");
  if (chosen.status != textkit::PickChosen) {
    look::twoTone(console);
    s.closeWindow();
    return false;
  }
  std::string error;
  std::optional<DataFile> data = readDataFile(chosen.path, error);
  s.closeWindow();
  if (!data) {
    // Nothing in memory has changed; the bar stays.
    const std::string base = baseName(chosen.path);
    const bool named = error.find(chosen.path) != std::string::npos;
    showMessage(console, failureMessage(named ? withBaseName(error, chosen.path) : "Not loaded: " + base + ": " + error));
    return false;
  }
  p.loadedFromFile = true;
  p.lastName = data->lastName;
  p.answers = data->answers;
  rebuildPageImages(p);
  p.loadedFromFile = false;
  return true;
}

void removeData(platform::Console& console, Program& p) {
  Screen& s = console.screen();
  openPickerWindow(s, "  Position Cursor and Select:  FILE TO REMOVE  ");
  const textkit::PickResult chosen = p.io.pick(console, "*.HVX");
  if (chosen.status != textkit::PickChosen) {
    s.closeWindow();
    return;
  }
  std::optional<std::string> failed = common::removeFile(chosen.path);
  s.closeWindow();
  if (failed) {
    showMessage(console, failureMessage(withBaseName(*failed, chosen.path)));
    return;
  }
  look::notice(console, "File Erased:  Press a Key");
}

void runFunctionBar(platform::Console& console, Program& p) {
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
        if (loadData(console, p)) return;
        break;
      case key::F5:
        p.loadedFromFile = false;
        rebuildPageImages(p);
        p.lastName.clear();
        p.answers.fill(0);
        return;
      case key::F6:
        removeData(console, p);
        break;
      case key::F7:
        p.reviewMode = true;
        p.screen = 0;
        return;
      case key::F10:
        p.quitRequested = true;
        return;
      default:
        break;  // ignored
    }
  }
}

Services defaultServices() {
  const platform::Printer printer = platform::Printer::fromEnvironment();
  Services io;
  io.print = [printer](std::string_view bytes) { return printer.print(bytes); };
  io.pick = [](platform::Console& console, std::string_view mask) { return textkit::PickFile(console, mask); };
  return io;
}

}  // namespace halvex
