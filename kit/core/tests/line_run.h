#pragma once
// A command line run on given arguments, with what it wrote, for the tests
// of the command line and of the commands on it.
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "kit/core/command_line.h"

namespace kit::line_test {

struct Outcome {
  std::optional<int> code;  // nothing: the line left the program to its screens
  std::string out, err;
};

inline Outcome runLine(const CommandLine& line, const std::vector<std::string>& args) {
  std::ostringstream out, err;
  Outcome r;
  r.code = runCommandLine(line, args, out, err);
  r.out = out.str();
  r.err = err.str();
  return r;
}

}  // namespace kit::line_test
