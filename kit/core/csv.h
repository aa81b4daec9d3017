#pragma once
// Comma-separated tables as RFC 4180 has them: a field holding a comma, a
// double quote, a carriage return or a line feed is put in double quotes
// with its own quotes doubled; every other field goes as it is, spaces
// included. Records end in CR LF, the line end that RFC 4180 prescribes and
// that every spreadsheet reads.
#include <string>
#include <string_view>
#include <vector>

namespace kit {

inline constexpr std::string_view kCsvLineEnd = "\r\n";

std::string csvField(std::string_view value);

// The fields joined by commas, followed by kCsvLineEnd.
std::string csvRecord(const std::vector<std::string>& fields);

}  // namespace kit
