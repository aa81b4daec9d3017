#pragma once
// The one wording of an operating-system error in every program's messages:
// "Cannot read JONES.TLV: no such file".
#include <string>
#include <string_view>

namespace common {

// What errno `err` means, in the messages' words: lower case, short
// ("no such file", "permission denied", "is a directory").
std::string osErrorText(int err);

// "<action> <path>: <osErrorText(err)>", e.g. osError("Cannot write", path, EACCES).
std::string osError(std::string_view action, std::string_view path, int err);

}  // namespace common
