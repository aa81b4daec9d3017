// halvex: scoring the sixteen answers, the printed report, and the data file
// written and read back.
#include <benchmark/benchmark.h>

#include <string>

#include "common/atomic_file.h"
#include "halvex/core/datafile.h"
#include "halvex/core/report.h"
#include "halvex/core/scoring.h"
#include "halvex/core/texts.h"
#include "tests/support/temp_dir.h"

namespace {

using namespace halvex;

// Sixteen answers in which each value from 0 to 4 occurs at least twice; the scoring, report, save
// and load runs all share them.
const Answers kAnswers = {0, 1, 2, 3, 4, 3, 2, 1, 0, 1, 2, 3, 4, 4, 2, 1};

void BM_HalvexScoring(benchmark::State& state) {
  for (auto _ : state) {
    const int total = totalOf(kAnswers);
    // Without DoNotOptimize the compiler could drop a result that nothing reads.
    benchmark::DoNotOptimize(bandOf(total));
    benchmark::DoNotOptimize(interpretationOf(total));
  }
}
BENCHMARK(BM_HalvexScoring);

// What the print command computes: the scored input and the printer bytes.
void BM_HalvexReport(benchmark::State& state) {
  // Built before the loop, so the timing covers scoring and printing but not making the texts.
  const InstrumentTexts texts = defaultTexts();
  std::size_t bytes = 0;
  for (auto _ : state) {
    const std::string out = reportBytes(scoredInput({2026, 12, 22}, "Bench", kAnswers), texts);
    // Overwritten on each pass, so the counter shows the size of one report, not a sum.
    bytes = out.size();
    benchmark::DoNotOptimize(out.data());
  }
  state.counters["report_bytes"] = static_cast<double>(bytes);
}
BENCHMARK(BM_HalvexReport)->Unit(benchmark::kMicrosecond);

void BM_HalvexSave(benchmark::State& state) {
  test_support::TempDir dir;
  const std::string path = dir.file(dataFileName("Bench"));
  for (auto _ : state) {
    // Encoding is timed along with the write, and each pass after the first replaces the file
    // already there.
    if (const auto written = common::writeFileAtomic(path, encodeDataFile("Bench", kAnswers)); !written.ok()) {
      state.SkipWithError(written.error().c_str());
      // SkipWithError only marks the run as failed; the break is what leaves the loop.
      break;
    }
  }
}
BENCHMARK(BM_HalvexSave)->Unit(benchmark::kMicrosecond);

void BM_HalvexLoad(benchmark::State& state) {
  test_support::TempDir dir;
  const std::string path = dir.file(dataFileName("Bench"));
  // Written once, untimed, so that the loop measures reading alone.
  if (const auto written = common::writeFileAtomic(path, encodeDataFile("Bench", kAnswers)); !written.ok()) {
    state.SkipWithError(written.error().c_str());
    return;
  }
  for (auto _ : state) {
    std::string error;
    auto data = readDataFile(path, error);
    if (!data) {
      state.SkipWithError(error.c_str());
      break;
    }
    benchmark::DoNotOptimize(data);
  }
}
BENCHMARK(BM_HalvexLoad)->Unit(benchmark::kMicrosecond);

}  // namespace
