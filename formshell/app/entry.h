#pragma once
// A form program's main(): the kit's command line (--help, --version,
// --report FILE, --scores FILE...), else the screens on the terminal.
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "kit/core/command_output.h"
#include "kit/core/report_document.h"
#include "kit/core/scores_command.h"
#include "kit/program_main.h"
#include "kit/recovery.h"
#include "kit/services.h"
#include "platform/console.h"

namespace formshell {

struct ProgramEntry {
  std::string program;                  // "pellivar"
  std::string_view version;             // "1.1"
  std::vector<std::string> screenHelp;  // what the screens do, for the usage text
  std::string partnerExtension;         // ".PL2", for the usage text
  kit::ReportCommand report;            // --report FILE
  kit::ScoresTable scores;              // --scores FILE...
  kit::DocumentOfFile pdf;              // --pdf FILE...
};

kit::CommandLine formCommandLine(const ProgramEntry& entry);

// --report for a program whose report takes its instrument texts: the
// texts' problem goes with a report of a file that loaded, before it, so a
// file that cannot be loaded gives its one line and no other.
template <class Texts>
kit::ReportCommand reportWithTexts(std::string program, Texts (*loadTexts)(const std::string&, std::string&),
                                   std::string textFile,
                                   kit::FileDocument (*documentOf)(const std::string&, const Texts&)) {
  return [=](const std::string& path, std::ostream& out, std::ostream& err) {
    std::string textsError;
    const Texts texts = loadTexts(textFile, textsError);
    kit::FileDocument file = documentOf(path, texts);
    if (file.document && !textsError.empty()) file.warnings.insert(file.warnings.begin(), textsError);
    return kit::writeReportOf(program, path, file, out, err);
  };
}

// main() of a form program whose Program `P` holds its `texts`: the text
// file read as the screens start, then `run`.
template <class P, class Texts>
int runFormMain(const ProgramEntry& entry, Texts (*loadTexts)(const std::string&, std::string&),
                const std::string& textFile, int (*run)(platform::Console&, P&), int argc, char** argv) {
  return kit::runProgramMain(formCommandLine(entry), argc, argv, [&](platform::Console& console) {
    P state;
    state.io = kit::defaultServices();
    state.recovery = kit::Recovery(entry.program, state.io.directory);
    state.texts = loadTexts(textFile, state.textsError);
    return run(console, state);
  });
}

}  // namespace formshell
