// The recovery copy: what one write at a quiet moment costs (a key that
// arrives meanwhile waits at most this long), for tolvane's whole subject.
#include <benchmark/benchmark.h>

#include <string>

#include "common/atomic_file.h"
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

}  // namespace
