// --pdf against --report for one saved subject: the same document made from
// the same file, then either its printer bytes or its PDF written
// atomically; and both as the real programs started for one file.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <string>

#include "kit/core/report_document.h"
#include "kit/pdf/pdf_report.h"
#include "tests/support/temp_dir.h"
#include "tolvane/core/datafiles.h"
#include "tolvane/core/document.h"
#include "tolvane/core/tests/hand_fixture.h"

namespace {

// The hand-worked subject saved in a folder of its own, and the current
// directory moved there for the benchmark.
struct SavedSubject {
  test_support::TempDir dir{"pdf-bench"};
  test_support::CurrentDirectory inside{dir.path()};
  SavedSubject() {
    tolvane::TestData d;
    d.subject = {"M", 34, "ADAMS", "White", "1 May 1990", "Dr Jones", "", ""};
    d.stories = tolvane::test_fixtures::handFixture();
    (void)tolvane::saveData(d, "");
  }
};

void BM_ReportOfFile(benchmark::State& state) {
  SavedSubject s;
  for (auto _ : state) {
    const kit::FileDocument f = tolvane::documentOfFile("ADAMS.TLV");
    benchmark::DoNotOptimize(kit::printerBytes(*f.document));
  }
}
BENCHMARK(BM_ReportOfFile)->Unit(benchmark::kMillisecond);

void BM_PdfOfFile(benchmark::State& state) {
  SavedSubject s;
  kit::PdfOptions options;
  options.created = 1700000000;
  for (auto _ : state) {
    const kit::FileDocument f = tolvane::documentOfFile("ADAMS.TLV");
    benchmark::DoNotOptimize(kit::writePdf(*f.document, "ADAMS.TLV.pdf", options));
  }
}
BENCHMARK(BM_PdfOfFile)->Unit(benchmark::kMillisecond);

// The programs as an examiner runs them: one process per command, fonts
// found afresh each time. SUITE_BIN_DIR names the built programs.
void runProgram(benchmark::State& state, const char* args) {
  SavedSubject s;
  const char* bin = std::getenv("SUITE_BIN_DIR");
  const std::string command = std::string(bin ? bin : "build/bin") + "/tolvane " + args + " >/dev/null";
  for (auto _ : state)
    if (std::system(command.c_str()) != 0) state.SkipWithError("the program failed (set SUITE_BIN_DIR)");
}
void BM_ReportProcess(benchmark::State& state) { runProgram(state, "--report ADAMS.TLV"); }
void BM_PdfProcess(benchmark::State& state) { runProgram(state, "--pdf ADAMS.TLV"); }
BENCHMARK(BM_ReportProcess)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_PdfProcess)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
