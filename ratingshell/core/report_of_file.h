#pragma once
// What the rating programs' --report shares: the file read and scored as
// the --scores rows have it, then refused or written the same way in each.
#include <optional>
#include <ostream>
#include <string>
#include <string_view>

#include "kit/core/command_line.h"
#include "kit/core/command_output.h"

namespace ratingshell {

// --report for `path`, read and scored by `load`: one line naming the file
// and kExitFileFailed when it could not be; "PATH: " and the reason
// `unscoreable` gives, nothing on `out` and kExitUnscoreable when it gives
// one; else `bytes(scored)` written to `out`.
template <class Load, class Unscoreable, class Bytes>
int reportOfFile(std::string_view program, const std::string& path, Load load, Unscoreable unscoreable, Bytes bytes,
                 std::ostream& out, std::ostream& err) {
  std::string error;
  const auto scored = load(path, error);
  if (!scored) {
    kit::commandFailure(err, program, error);
    return kit::kExitFileFailed;
  }
  if (const std::optional<std::string> why = unscoreable(*scored)) {
    kit::commandFailure(err, program, path + ": " + *why);
    return kit::kExitUnscoreable;
  }
  return kit::writeReport(out, err, program, bytes(*scored));
}

}  // namespace ratingshell
