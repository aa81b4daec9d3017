// tolvane: the printed report of a fully coded subject, the save and load of
// its two data files, and the story form taking a burst of typed keys.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "platform/keys.h"
#include "platform/printer.h"
#include "platform/scripted_console.h"
#include "tests/support/temp_dir.h"
#include "textkit/form.h"
#include "tolvane/app/forms.h"
#include "tolvane/app/program.h"
#include "tolvane/app/screens.h"
#include "tolvane/app/state.h"
#include "tolvane/core/analysis.h"
#include "tolvane/core/datafiles.h"
#include "tolvane/core/report.h"
#include "tolvane/core/scoring.h"

namespace {

using namespace tolvane;

// Eight two-character stories with every field entered, the codes and
// ratings varied from story to story so that every column and measure has
// something to count.
TestData fullSubject() {
  TestData d;
  d.subject.sex = "F";
  d.subject.age = 34;
  d.subject.name = "BENCH01";
  d.subject.race = "Not stated";
  d.subject.testDate = "22 Dec 2026";
  d.subject.examiner = "Examiner A";
  d.subject.notes1 = "First note line";
  d.subject.notes2 = "Second note line";
  const char* relations = "cdefghijklmnopq123";
  const char* feelings = "ABCDEFGHIJKLMNOPQRSTUVWXY";
  const char* actions = "YXWVUTSRQPONMLKJIHGFEDCBA";
  for (int s = 1; s <= kStoryCount; ++s) {
    StoryRecord& st = storyAt(d.stories, s);
    const int i = s - 1;
    st.charCount = "2";
    st.hero = s % 3 == 0 ? 9 : 1 + s % 2;
    st.outcome = 1 + i % 5;
    st.relation12 = std::string(1, relations[(2 * i) % 18]);
    st.feeling12 = std::string(1, feelings[(3 * i) % 25]);
    st.action12 = std::string(1, actions[(5 * i) % 25]);
    st.relation21 = std::string(1, relations[(2 * i + 1) % 18]);
    st.feeling21 = std::string(1, feelings[(7 * i + 2) % 25]);
    st.action21 = std::string(1, actions[(3 * i + 4) % 25]);
    for (int k = 0; k < kScaleCount; ++k) {
      st.ratings1[static_cast<std::size_t>(k)] = 1 + (i + k) % 7;
      st.ratings2[static_cast<std::size_t>(k)] = 7 - (2 * i + k) % 7;
    }
  }
  return d;
}

void BM_TolvaneAnalysis(benchmark::State& state) {
  const TestData d = fullSubject();
  for (auto _ : state) benchmark::DoNotOptimize(analyseCharacters(d.stories, d.subject.sex));
}
BENCHMARK(BM_TolvaneAnalysis);

void BM_TolvaneScoring(benchmark::State& state) {
  TestData d = fullSubject();
  const Norms norms = selectNorms(d.subject);
  const CharacterAnalysis analysis = analyseCharacters(d.stories, d.subject.sex);
  for (auto _ : state) benchmark::DoNotOptimize(scoreMeasures(d.stories, norms, analysis));
}
BENCHMARK(BM_TolvaneScoring);

// Analysis, measures, interpretation and the three pages laid out.
void BM_TolvaneReportLines(benchmark::State& state) {
  TestData d = fullSubject();
  const InstrumentTexts texts = defaultTexts();
  for (auto _ : state) benchmark::DoNotOptimize(reportLines(d, texts));
}
BENCHMARK(BM_TolvaneReportLines)->Unit(benchmark::kMicrosecond);

// The same and the printer stream: everything F2 computes.
void BM_TolvaneWholeReport(benchmark::State& state) {
  TestData d = fullSubject();
  const InstrumentTexts texts = defaultTexts();
  std::size_t bytes = 0;
  for (auto _ : state) {
    const std::string out = printerBytes(reportLines(d, texts));
    bytes = out.size();
    benchmark::DoNotOptimize(out.data());
  }
  state.counters["report_bytes"] = static_cast<double>(bytes);
}
BENCHMARK(BM_TolvaneWholeReport)->Unit(benchmark::kMicrosecond);

// F2 as the examiner meets it: the window, the report, the bytes appended to
// the printer file, the window closed.
void BM_TolvanePrintCommand(benchmark::State& state) {
  test_support::TempDir dir;
  platform::ScriptedConsole console;
  Program ps;
  prepareState(console, ps);
  ps.data = fullSubject();
  ps.io.directory = dir.slashed();
  ps.io.print = kit::printTo(platform::Printer(dir.file("LPT1.PRN")));
  for (auto _ : state) printCommand(console, ps);
}
BENCHMARK(BM_TolvanePrintCommand)->Unit(benchmark::kMicrosecond);

void BM_TolvaneEncodeDecode(benchmark::State& state) {
  const TestData d = fullSubject();
  for (auto _ : state) {
    TestData back;
    benchmark::DoNotOptimize(decodeSubject(encodeSubject(d.subject), back.subject));
    benchmark::DoNotOptimize(decodeStories(encodeStories(d.stories), back.stories));
  }
}
BENCHMARK(BM_TolvaneEncodeDecode);

// F3: both files written atomically (each flushed to the disk).
void BM_TolvaneSave(benchmark::State& state) {
  test_support::TempDir dir;
  TestData d = fullSubject();
  for (auto _ : state) {
    if (const auto done = saveData(d, dir.slashed()); !done.ok()) {
      state.SkipWithError(done.error().c_str());
      break;
    }
  }
}
BENCHMARK(BM_TolvaneSave)->Unit(benchmark::kMicrosecond);

// F4 after the file is chosen: both files read, checked and taken over.
void BM_TolvaneLoad(benchmark::State& state) {
  test_support::TempDir dir;
  TestData d = fullSubject();
  if (const auto done = saveData(d, dir.slashed()); !done.ok()) {
    state.SkipWithError(done.error().c_str());
    return;
  }
  const std::string chosen = dir.file(subjectFileName(d.subject.name));
  for (auto _ : state) {
    TestData loaded;
    if (const auto done = loadData(chosen, loaded, dir.slashed()); !done.ok()) {
      state.SkipWithError(done.error().c_str());
      break;
    }
    benchmark::DoNotOptimize(loaded);
  }
}
BENCHMARK(BM_TolvaneLoad)->Unit(benchmark::kMicrosecond);

// F4 in a directory of 1000 saved subjects: the picker's window and listing,
// Down to the first subject file, Enter, both files loaded.
void BM_TolvaneLoadCommand1000(benchmark::State& state) {
  test_support::TempDir dir;
  TestData d = fullSubject();
  for (int i = 0; i < 1000; ++i) {
    d.subject.name = "S" + std::to_string(100000 + i).substr(1);
    dir.write(subjectFileName(d.subject.name), encodeSubject(d.subject));
    dir.write(storyFileName(d.subject.name), encodeStories(d.stories));
  }
  platform::ScriptedConsole console;
  Program ps;
  prepareState(console, ps);
  ps.io.directory = dir.slashed();
  for (auto _ : state) {
    clearAll(ps.data);
    console.keys({platform::key::Down, platform::key::Enter});
    loadCommand(console, ps);
    if (ps.data.subject.name.empty() || ps.data.stories[7].charCount != "2") {
      state.SkipWithError("nothing was loaded");
      break;
    }
  }
}
BENCHMARK(BM_TolvaneLoadCommand1000)->Unit(benchmark::kMicrosecond);

// The 27 keys that fill one story row, every field full so the cursor moves
// on by itself.
std::string storyRowKeys(int s) {
  std::string keys = "2";
  keys += static_cast<char>('1' + s % 2);         // hero
  keys += static_cast<char>('1' + s % 5);         // outcome
  keys += "dCa";                                  // codes of character 1
  for (int k = 0; k < kScaleCount; ++k) keys += static_cast<char>('1' + (s + k) % 7);
  keys += "bEb";                                  // codes of character 2
  for (int k = 0; k < kScaleCount; ++k) keys += static_cast<char>('7' - (s + k) % 7);
  return keys;
}

std::string allStoriesKeys() {
  std::string keys;
  for (int s = 1; s <= kStoryCount; ++s) keys += storyRowKeys(s);
  return keys;
}

// The story form set up as the main loop does it, before any key.
struct StoryForm {
  platform::ScriptedConsole console;
  Program ps;
  textkit::FormEngine engine{console};

  StoryForm() {
    prepareState(console, ps);
    engine.Create_Tables(2);
    drawStoryScreen(console, ps);
    defineStoryForm(engine, ps);
    engine.Set_Key_Hook([this](int& key, int& field, int& refresh) {
      storyKeyHook(console, ps, key, field, refresh);
    });
    showKeyLine(console, ps, description(ps));
  }
};

// 216 typed keys (all eight stories coded from the keyboard) and F10,
// through the program's key hook. The engine's setup is outside the timing.
void BM_TolvaneStoryFormBurst(benchmark::State& state) {
  const std::string keys = allStoriesKeys();
  for (auto _ : state) {
    state.PauseTiming();
    auto form = std::make_unique<StoryForm>();
    form->console.type(keys).keys({platform::key::F10});
    state.ResumeTiming();
    form->engine.Process_Input(1);
    state.PauseTiming();
    if (form->ps.data.stories[7].charCount != "2") state.SkipWithError("the keys did not reach story 8");
    form.reset();
    state.ResumeTiming();
  }
  state.SetItemsProcessed(static_cast<std::int64_t>(state.iterations()) *
                          static_cast<std::int64_t>(keys.size() + 1));
}
BENCHMARK(BM_TolvaneStoryFormBurst)->Unit(benchmark::kMicrosecond);

// Entering the story screen: screen drawn, 216 fields defined, form shown
// and left at once with F10.
void BM_TolvaneStoryFormOpen(benchmark::State& state) {
  for (auto _ : state) {
    StoryForm form;
    form.console.keys({platform::key::F10});
    form.engine.Process_Input(1);
  }
}
BENCHMARK(BM_TolvaneStoryFormOpen)->Unit(benchmark::kMicrosecond);

}  // namespace
