#pragma once
// A rating program's main(): the kit's command line (--help, --version,
// --report FILE, --scores FILE..., and --online where the program has on-line
// administration), else the screens on the terminal.
#include <functional>
#include <ostream>
#include <string>

#include "kit/core/command_line.h"
#include "kit/core/command_output.h"
#include "kit/core/scores_command.h"
#include "ratingshell/app/description.h"

namespace ratingshell {

struct ProgramEntry {
  std::string program;     // "vorka"
  std::string version;     // "2.0"
  std::string extension;   // ".VRK", for the usage text
  bool hasOnline = false;  // offers --online
  // The description the screens run on, built only when they run.
  std::function<InstrumentDescription()> describe;
  kit::ReportCommand report;
  kit::ScoresTable scores;  // --scores FILE..., offered when it has rows
  kit::DocumentOfFile document;  // --pdf FILE..., offered when set
};

// A saved file's document made with the instrument texts `loadTexts` reads
// for each file (a texts problem is the document's warning).
template <class Texts>
kit::DocumentOfFile documentWithTexts(Texts (*loadTexts)(std::string& error),
                                      kit::FileDocument (*document)(const std::string& path, const Texts&)) {
  return [loadTexts, document](const std::string& path) {
    std::string textsError;
    kit::FileDocument made = document(path, loadTexts(textsError));
    if (!textsError.empty()) made.warnings.push_back(textsError);
    return made;
  };
}

// The kit's command line for the program: --report FILE gives exit 0, 1 for
// a missing or damaged file, 3 for a test that cannot be scored.
// --online, where the program has it, is a screen switch.
kit::CommandLine ratingCommandLine(const ProgramEntry& entry);

// Runs the command line, or the screens when there are no arguments.
int runRatingMain(const ProgramEntry& entry, int argc, char** argv);

// main() for a program whose screens and --report both take its instrument
// texts, read with `loadTexts` by whichever of them runs, so that the report
// matches the printed one; --help, --version and --scores read no file.
// `entry` gives all but describe and report. A refusal of --report keeps to
// its one line, so the texts' problem follows only a report that was
// written, as the screens' title is followed by it.
template <class Texts>
int runWithTexts(ProgramEntry entry, Texts (*loadTexts)(std::string& error),
                 InstrumentDescription (*describe)(const Texts&),
                 int (*report)(const std::string& path, const Texts&, std::ostream& out, std::ostream& err),
                 int argc, char** argv) {
  entry.describe = [loadTexts, describe] {
    std::string textsError;
    InstrumentDescription d = describe(loadTexts(textsError));
    d.textsProblem = textsError;
    return d;
  };
  entry.report = [loadTexts, report, program = entry.program](const std::string& path, std::ostream& out,
                                                              std::ostream& err) {
    std::string textsError;
    const int code = report(path, loadTexts(textsError), out, err);
    if (code == kit::kExitDone && !textsError.empty()) kit::commandFailure(err, program, textsError);
    return code;
  };
  return runRatingMain(entry, argc, argv);
}

}  // namespace ratingshell
