// --scores: one tolvane row from loaded data, and the whole table over a
// folder of 1000 saved subjects (both files of each read and checked).
#include <benchmark/benchmark.h>

#include <sstream>
#include <string>

#include "kit/core/scores_command.h"
#include "tests/support/temp_dir.h"
#include "tolvane/core/datafiles.h"
#include "tolvane/core/score_columns.h"
#include "tolvane/core/tests/hand_fixture.h"

namespace {

using namespace tolvane;

// Varies with n: odd numbers give F, even ones M, and ages run from 20 to 69, so n = 57 gives F,
// 27, S57. The name differs for each n, which keeps the saved files apart.
TestData subject(int n) {
  TestData d;
  d.subject.sex = n % 2 ? "F" : "M";
  d.subject.age = 20 + n % 50;
  d.subject.name = "S" + std::to_string(n);
  d.subject.examiner = "Examiner, A";
  d.stories = test_fixtures::handFixture();
  return d;
}

void BM_TolvaneScoresRow(benchmark::State& state) {
  const TestData d = subject(1);
  for (auto _ : state) benchmark::DoNotOptimize(scoresRow(d));
}
BENCHMARK(BM_TolvaneScoresRow)->Unit(benchmark::kMicrosecond);

void BM_TolvaneScores1000(benchmark::State& state) {
  test_support::TempDir dir;
  // saveData gets no directory here and files holds bare names, so both depend on the current
  // directory being the temporary one. Declared after dir, this object is destroyed before it.
  test_support::CurrentDirectory inside{dir.path()};
  std::vector<std::string> files;
  for (int n = 0; n < 1000; ++n) {
    TestData d = subject(n);
    if (auto failed = saveData(d)) {
      state.SkipWithError(failed->c_str());
      return;
    }
    files.push_back(subjectFileName(d.subject.name));
  }
  const kit::ScoresTable table = scoresTable();
  for (auto _ : state) {
    // Fresh streams for each pass, so that bytes counts one table and not the sum of all.
    std::ostringstream out, err;
    if (kit::runScores("tolvane", table, files, out, err) != 0) {
      state.SkipWithError(err.str().c_str());
      break;
    }
    state.counters["bytes"] = static_cast<double>(out.str().size());
  }
}
BENCHMARK(BM_TolvaneScores1000)->Unit(benchmark::kMillisecond);

}  // namespace
