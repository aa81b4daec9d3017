// The shared pieces: the file picker over a directory of 1000 data files,
// and the screen's windows.
#include <benchmark/benchmark.h>

#include <dirent.h>

#include <string>
#include <vector>

#include "platform/directory.h"
#include "platform/keys.h"
#include "platform/scripted_console.h"
#include "platform/screen.h"
#include "tests/support/temp_dir.h"
#include "textkit/picker.h"

namespace {

constexpr int kFileCount = 1000;
constexpr int kBigFileCount = 100000;
constexpr int kTenThousand = 10000;

// `count` small subject files (and as many story files the mask leaves out).
class FullDirectory {
 public:
  explicit FullDirectory(int count = kFileCount) {
    for (int i = 0; i < count; ++i) {
      const std::string stem = "S" + std::to_string(1000000 + i).substr(1);
      dir_.write(stem + ".TLV", std::string(158, '\0'));
      dir_.write(stem + ".TL2", std::string(432, '\0'));
    }
  }
  std::string path() const { return dir_.slashed(); }
  std::string mask() const { return dir_.slashed() + "*.TLV"; }

 private:
  test_support::TempDir dir_;
};

const FullDirectory& fullDirectory() {
  static const FullDirectory dir;
  return dir;
}

// Made once, on first use: 200,000 files take a few seconds to write.
const FullDirectory& bigDirectory() {
  static const FullDirectory dir(kBigFileCount);
  return dir;
}

const FullDirectory& tenThousandDirectory() {
  static const FullDirectory dir(kTenThousand);
  return dir;
}

// The yardstick for a listing: every name read from the directory, nothing
// else looked at.
void BM_ReadDirectoryBare100000(benchmark::State& state) {
  const FullDirectory& dir = bigDirectory();
  std::size_t names = 0;
  for (auto _ : state) {
    names = 0;
    DIR* d = ::opendir(dir.path().c_str());
    if (d == nullptr) {
      state.SkipWithError("cannot open the directory");
      break;
    }
    while (const dirent* e = ::readdir(d)) {
      benchmark::DoNotOptimize(e->d_name[0]);
      ++names;
    }
    ::closedir(d);
  }
  state.counters["names"] = static_cast<double>(names);
}
BENCHMARK(BM_ReadDirectoryBare100000)->Unit(benchmark::kMillisecond);

// The folder's subjects listed, as the picker does before its first screen.
void listSubjects(benchmark::State& state, const FullDirectory& dir) {
  std::size_t files = 0;
  for (auto _ : state) {
    const common::Result<platform::Listing> listing = platform::listDirectory(dir.path(), "*.TLV");
    if (!listing.ok()) {
      state.SkipWithError(listing.error().c_str());
      break;
    }
    files = listing->files.size();
  }
  state.counters["files"] = static_cast<double>(files);
}

void BM_ListDirectory100000(benchmark::State& state) { listSubjects(state, bigDirectory()); }
BENCHMARK(BM_ListDirectory100000)->Unit(benchmark::kMillisecond);

// The look-alike check over 100,000 names that are all apart already.
void BM_TellNamesApart100000(benchmark::State& state) {
  std::vector<textkit::PickEntry> entries(kBigFileCount);
  for (int i = 0; i < kBigFileCount; ++i) {
    entries[static_cast<std::size_t>(i)].name = "S" + std::to_string(1000000 + i).substr(1);
    entries[static_cast<std::size_t>(i)].extension = "TLV";
  }
  for (auto _ : state) {
    textkit::tellNamesApart(entries);
    benchmark::DoNotOptimize(entries.data());
  }
}
BENCHMARK(BM_TellNamesApart100000)->Unit(benchmark::kMillisecond);

// F4 in a folder, up to the first key, then Esc.
void pickAndLeave(benchmark::State& state, const FullDirectory& dir) {
  platform::ScriptedConsole console;
  for (auto _ : state) {
    console.keys({platform::key::Esc});
    if (textkit::PickFile(console, dir.mask(), true).status != textkit::PickEscaped) {
      state.SkipWithError("the picker did not end with Esc");
      break;
    }
  }
}

// In a folder of 100,000 subjects.
void BM_PickFile100000Esc(benchmark::State& state) { pickAndLeave(state, bigDirectory()); }
BENCHMARK(BM_PickFile100000Esc)->Unit(benchmark::kMillisecond);

// In a folder of 10,000 subjects.
void BM_PickFile10000Esc(benchmark::State& state) { pickAndLeave(state, tenThousandDirectory()); }
BENCHMARK(BM_PickFile10000Esc)->Unit(benchmark::kMillisecond);

// F4 in a folder of 10,000 subjects, the last name's digits typed, Enter:
// what an examiner does to reach one subject among many.
void BM_PickFile10000TypeToFind(benchmark::State& state) {
  const FullDirectory& dir = tenThousandDirectory();
  platform::ScriptedConsole console;
  for (auto _ : state) {
    console.type("S009999").keys({platform::key::Enter});
    const textkit::PickResult r = textkit::PickFile(console, dir.mask(), true);
    if (r.status != textkit::PickChosen || r.path.find("S009999.TLV") == std::string::npos) {
      state.SkipWithError("the picker did not choose the typed subject");
      break;
    }
  }
}
BENCHMARK(BM_PickFile10000TypeToFind)->Unit(benchmark::kMillisecond);

void BM_ListDirectory1000(benchmark::State& state) { listSubjects(state, fullDirectory()); }
BENCHMARK(BM_ListDirectory1000)->Unit(benchmark::kMicrosecond);

// The picker's two texts for each of the 1000 entries.
void BM_PickerEntryTexts1000(benchmark::State& state) {
  textkit::PickEntry e;
  e.extension = "TLV";
  e.size = 158;
  e.year = 2026;
  e.month = 12;
  e.day = 22;
  e.hour = 14;
  e.minute = 5;
  for (auto _ : state) {
    for (int i = 0; i < kFileCount; ++i) {
      e.name = "S" + std::to_string(100000 + i).substr(1);
      e.fullName = e.name + ".TLV";
      benchmark::DoNotOptimize(textkit::pickNameText(e));
      benchmark::DoNotOptimize(textkit::pickDetailText(e));
    }
  }
}
BENCHMARK(BM_PickerEntryTexts1000)->Unit(benchmark::kMicrosecond);

// F4 up to the first key: the box, the listing, the first page drawn; then
// Esc.
void BM_PickFile1000Esc(benchmark::State& state) {
  const FullDirectory& dir = fullDirectory();
  platform::ScriptedConsole console;
  // Once, untimed: the first page really shows the files.
  bool listed = false;
  console.onKey([&](const platform::Screen& s, int) {
    const std::string shown = platform::screenDump(s);
    int names = 0;
    for (std::size_t at = shown.find(".TLV"); at != std::string::npos; at = shown.find(".TLV", at + 1)) ++names;
    listed = names > 4;  // a page of entries, not just the path on the box
  });
  console.keys({platform::key::Esc});
  textkit::PickFile(console, dir.mask(), true);
  console.onKey({});
  if (!listed) {
    state.SkipWithError("the picker showed no files");
    return;
  }
  for (auto _ : state) {
    console.keys({platform::key::Esc});
    const textkit::PickResult r = textkit::PickFile(console, dir.mask(), true);
    if (r.status != textkit::PickEscaped) {
      state.SkipWithError("the picker did not end with Esc");
      break;
    }
  }
}
BENCHMARK(BM_PickFile1000Esc)->Unit(benchmark::kMicrosecond);

// Paging through all 1000 entries in both layouts before Esc: the keys after
// the listing cost only drawing.
void BM_PickFile1000PageThrough(benchmark::State& state) {
  const FullDirectory& dir = fullDirectory();
  platform::ScriptedConsole console;
  constexpr int kPages = 130;  // 1000 files at 8 a page in the detailed layout
  for (auto _ : state) {
    for (int i = 0; i < kPages; ++i) console.keys({platform::key::PgDn});
    console.keys({' ', platform::key::CtrlHome});
    for (int i = 0; i < kPages; ++i) console.keys({platform::key::PgDn});
    console.keys({platform::key::Esc});
    const textkit::PickResult r = textkit::PickFile(console, dir.mask(), true);
    if (r.status != textkit::PickEscaped) {
      state.SkipWithError("the picker did not end with Esc");
      break;
    }
  }
  state.SetItemsProcessed(static_cast<std::int64_t>(state.iterations()) * (2 * kPages + 3));
}
BENCHMARK(BM_PickFile1000PageThrough)->Unit(benchmark::kMicrosecond);

// A shadowed window of most of the screen opened and closed.
void BM_ScreenWindowOpenClose(benchmark::State& state) {
  platform::Screen screen;
  screen.clearAll(platform::attr(15, 1));
  const platform::Rect r{5, 3, 75, 21};
  for (auto _ : state) {
    screen.openWindow(r, platform::BoxStyle::Single, platform::attr(15, 1), true, platform::attr(0, 0));
    screen.closeWindow();
  }
  benchmark::DoNotOptimize(screen.cells().data());
}
BENCHMARK(BM_ScreenWindowOpenClose);

// Three nested windows (a command over the picker's window over the screen),
// closed in turn.
void BM_ScreenNestedWindows(benchmark::State& state) {
  platform::Screen screen;
  screen.clearAll(platform::attr(15, 1));
  for (auto _ : state) {
    screen.openWindow({5, 3, 75, 21}, platform::BoxStyle::Single, platform::attr(15, 1), true);
    screen.openWindow({9, 10, 75, 14}, platform::BoxStyle::Double, platform::attr(15, 4));
    screen.openWindow({20, 12, 60, 13}, platform::BoxStyle::DoubleHorizontal, platform::attr(14, 4), true);
    screen.closeWindow();
    screen.closeWindow();
    screen.closeWindow();
  }
  benchmark::DoNotOptimize(screen.cells().data());
}
BENCHMARK(BM_ScreenNestedWindows);

// The whole-screen image copy the programs keep several of.
void BM_ScreenCopy(benchmark::State& state) {
  platform::Screen screen;
  screen.clearAll(platform::attr(15, 1));
  for (auto _ : state) {
    platform::Screen copy = screen;
    benchmark::DoNotOptimize(copy.cells().data());
  }
}
BENCHMARK(BM_ScreenCopy);

}  // namespace
