// --scores: one tolvane row from loaded data, and the whole table over a
// folder of 1000 saved subjects (both files of each read and checked).
#include <benchmark/benchmark.h>

#include <fcntl.h>
#include <unistd.h>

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

// 1000 saved subjects in a fresh folder, made current; the names of their
// subject files.
std::vector<std::string> saveSubjects(benchmark::State& state) {
  std::vector<std::string> files;
  for (int n = 0; n < 1000; ++n) {
    TestData d = subject(n);
    if (const auto done = saveData(d); !done.ok()) {
      state.SkipWithError(done.error().c_str());
      return {};
    }
    files.push_back(subjectFileName(d.subject.name));
  }
  return files;
}

// The yardstick for --scores: both files of each subject opened, read whole
// and closed, nothing decoded.
void BM_BareRead1000(benchmark::State& state) {
  test_support::TempDir dir;
  test_support::CurrentDirectory inside{dir.path()};
  const std::vector<std::string> files = saveSubjects(state);
  std::vector<std::string> all;
  for (const std::string& f : files) {
    all.push_back(f);
    all.push_back(f.substr(0, f.size() - 4) + ".TL2");
  }
  for (auto _ : state) {
    std::size_t bytes = 0;
    char buf[4096];
    for (const std::string& f : all) {
      const int fd = ::open(f.c_str(), O_RDONLY | O_CLOEXEC);
      if (fd < 0) {
        state.SkipWithError("cannot open a saved file");
        return;
      }
      for (ssize_t n; (n = ::read(fd, buf, sizeof buf)) > 0;) bytes += static_cast<std::size_t>(n);
      ::close(fd);
    }
    state.counters["bytes"] = static_cast<double>(bytes);
  }
}
BENCHMARK(BM_BareRead1000)->Unit(benchmark::kMillisecond);

void BM_TolvaneScores1000(benchmark::State& state) {
  test_support::TempDir dir;
  test_support::CurrentDirectory inside{dir.path()};
  const std::vector<std::string> files = saveSubjects(state);
  if (files.empty()) return;
  const kit::ScoresTable table = scoresTable();
  for (auto _ : state) {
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
