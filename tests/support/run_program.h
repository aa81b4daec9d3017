#pragma once
// Test support: a suite program run as the real process from the build, in
// a test's directory, with what it wrote to standard output and error.
// Needs the pseudo-terminal harness library (for where the programs are).
#include <sys/wait.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <string_view>

#include "tests/harness/pty_harness.h"
#include "tests/support/temp_dir.h"

namespace test_support {

struct ProgramRun {
  int status = -1;  // the exit status; -1 when the program did not exit
  std::string out, err;
};

// Runs `program` with `args` (through the shell, so patterns are expanded)
// in `dir`. Its output goes through files that are removed again, so the
// directory holds afterwards what the program left in it.
inline ProgramRun runProgram(const TempDir& dir, std::string_view program, const std::string& args) {
  const std::string cmd = "cd '" + dir.path().string() + "' && '" + harness::binaryPath(program) + "' " + args +
                          " >out.txt 2>err.txt";
  ProgramRun r;
  const int raw = std::system(cmd.c_str());
  r.status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
  r.out = dir.read("out.txt");
  r.err = dir.read("err.txt");
  std::filesystem::remove(dir.path() / "out.txt");
  std::filesystem::remove(dir.path() / "err.txt");
  return r;
}

}  // namespace test_support
