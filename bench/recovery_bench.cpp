// The recovery copy: what one write at a quiet moment costs (a key that
// arrives meanwhile waits at most this long), for tolvane's whole subject.
#include <benchmark/benchmark.h>

#include <string>

#include "common/atomic_file.h"
#include "kit/core/kept.h"
#include "kit/core/recovery.h"
#include "tests/support/temp_dir.h"
#include "tolvane/core/datafiles.h"
#include "tolvane/core/tests/hand_fixture.h"

namespace {

kit::recovery::Copy tolvaneCopy() {
  tolvane::TestData d;
  d.subject.sex = "F";
  d.subject.age = 34;
  d.subject.name = "SMITH";
  d.stories = tolvane::test_fixtures::handFixture();
  return kit::recovery::Copy{1766572320, {tolvane::encodeSubject(d.subject), tolvane::encodeStories(d.stories)}};
}

void BM_RecoveryCopyEncode(benchmark::State& state) {
  const kit::recovery::Copy copy = tolvaneCopy();
  for (auto _ : state) benchmark::DoNotOptimize(kit::recovery::encodeCopy("tolvane", copy));
}
BENCHMARK(BM_RecoveryCopyEncode)->Unit(benchmark::kMicrosecond);

// Encoded and written atomically (temporary file, fsync, rename), as each
// quiet moment after a change does.
void BM_RecoveryCopyWrite(benchmark::State& state) {
  test_support::TempDir dir;
  const std::string path = (dir.path() / ".tolvane-1.recovery").string();
  const kit::recovery::Copy copy = tolvaneCopy();
  for (auto _ : state) {
    if (const auto written = common::writeFileAtomic(path, kit::recovery::encodeCopy("tolvane", copy)); !written.ok()) {
      state.SkipWithError(written.error().c_str());
      break;
    }
  }
}
BENCHMARK(BM_RecoveryCopyWrite)->Unit(benchmark::kMillisecond);

// A save over a subject file whose bytes differ, alone and with the old file
// kept first: the kept copy's own write, and pruning a kept/ that is full
// (200 dated folders, one going as each new one comes).
void saveOver(benchmark::State& state, bool keeping) {
  test_support::TempDir dir;
  const std::string path = (dir.path() / "SMITH.TLV").string();
  std::time_t now = 1766572320;
  const kit::KeptCopies kept(dir.str(), [&now] { return now++; });
  const kit::recovery::Copy copy = tolvaneCopy();
  const std::string bytes[2] = {copy.parts[0], copy.parts[0] + "x"};
  int n = 0;
  for (auto _ : state) {
    std::optional<kit::Keeping> scope;
    if (keeping) scope.emplace(kept);
    if (const auto written = common::writeFileAtomic(path, bytes[++n % 2]); !written.ok()) {
      state.SkipWithError(written.error().c_str());
      break;
    }
    if (scope)
      if (const auto done = scope->finish(); !done.ok()) {
        state.SkipWithError(done.error().c_str());
        break;
      }
  }
}
void BM_SaveOver(benchmark::State& state) { saveOver(state, false); }
void BM_SaveOverKeepingTheOld(benchmark::State& state) { saveOver(state, true); }
BENCHMARK(BM_SaveOver)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SaveOverKeepingTheOld)->Unit(benchmark::kMillisecond)->Iterations(400);

}  // namespace
