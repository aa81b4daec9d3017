// halvex: administers the anxiety index on the screen, or prints the report
// of a saved data file with --report.
#include <cstdio>
#include <string>
#include <string_view>

#include "halvex/app/program.h"
#include "halvex/core/datafile.h"
#include "halvex/core/report.h"
#include "halvex/core/texts.h"
#include "platform/run.h"

namespace {

constexpr const char* kUsage =
    "Usage: halvex                 administer and score the index on the screen\n"
    "       halvex --report FILE   write the printed report of a saved .HVX file to standard output\n"
    "       halvex --help | --version\n";

halvex::ReportDate todayLocal() {
  const platform::Date d = platform::localToday();
  return halvex::ReportDate{d.year, d.month, d.day};
}

int report(const std::string& path) {
  std::string error;
  std::optional<halvex::DataFile> data = halvex::readDataFile(path, error);
  if (!data) {
    const bool named = error.find(path) != std::string::npos;
    std::fprintf(stderr, "halvex: %s%s\n", named ? "" : (path + ": ").c_str(), error.c_str());
    return 1;
  }
  std::string textsError;
  const halvex::InstrumentTexts texts = halvex::loadInstrumentTexts(halvex::kTextFileName, textsError);
  if (!textsError.empty()) std::fprintf(stderr, "halvex: %s\n", textsError.c_str());
  const std::string bytes =
      halvex::reportBytes(halvex::scoredInput(todayLocal(), data->lastName, data->answers), texts);
  if (std::fwrite(bytes.data(), 1, bytes.size(), stdout) != bytes.size() || std::fflush(stdout) != 0) {
    std::fputs("halvex: cannot write the report to standard output\n", stderr);
    return 1;
  }
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc >= 2) {
    const std::string_view arg = argv[1];
    if (arg == "--help" && argc == 2) {
      std::fputs(kUsage, stdout);
      return 0;
    }
    if (arg == "--version" && argc == 2) {
      std::puts("halvex 1.0");
      return 0;
    }
    if (arg == "--report" && argc == 3) return report(argv[2]);
    std::fprintf(stderr, "halvex: unexpected arguments\n%s", kUsage);
    return 2;
  }
  halvex::Program program;
  program.texts = halvex::loadInstrumentTexts(halvex::kTextFileName, program.textsError);
  program.io = halvex::defaultServices();
  return platform::runOnTerminal([&program](platform::Console& console) { return halvex::runHalvex(console, program); });
}
