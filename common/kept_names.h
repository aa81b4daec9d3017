#pragma once
// The names of kept copies: what a program put aside before a key
// discarded, replaced or removed it, in kept/YYYY-MM-DD_HHMMSS_PID/ beside
// the subjects' files, each file under its own name.
#include <ctime>
#include <optional>
#include <string>
#include <string_view>

namespace common {

inline constexpr std::string_view kKeptFolder = "kept";

// "2027-01-04_164012_4242" for the local time and process number; from
// `n` 2 on with "-n" after it, for more folders of one process in one second.
std::string keptFolderName(const std::tm& local, long pid, int n = 1);
// The local time (seconds since 1970) a dated folder's name says, or
// nothing when `name` is not one.
std::optional<std::time_t> keptFolderTime(std::string_view name);

// Where a subject file's partner (the second file of a pair) is looked for:
// beside it when it lies in a dated folder of a kept/ folder, so that a
// kept pair loads together, else in `directory`.
std::string partnerDirectory(const std::string& chosenPath, const std::string& directory);

}  // namespace common
