#pragma once
// The files a command's FILE... operands stand for, so that a folder of any
// size can be named without passing every name as an argument: an operand
// "-" stands for the names read from standard input, one a line; a folder
// for every file in it with the program's own extension (matched in any
// case, as the picker's masks are), sorted by name; anything else for
// itself.
#include <istream>
#include <string>
#include <string_view>
#include <vector>

#include "common/result.h"

namespace kit {

// The files `operands` stand for, in their order. `extension` has its dot
// (".TLV"). Empty lines of the input are skipped; "-" twice reads the input
// once. The reason instead when the input or a folder cannot be read.
common::Result<std::vector<std::string>> expandFileOperands(const std::vector<std::string>& operands,
                                                            std::string_view extension, std::istream& in);

// True when the file name ends in `extension`, in any case.
bool hasExtension(std::string_view name, std::string_view extension);

}  // namespace kit
