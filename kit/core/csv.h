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

// A text value as a spreadsheet shows it and never runs it: one starting
// with "=", "+", "-", "@", a tab or a carriage return would be taken for a
// formula, so it gets a leading "'", which the spreadsheet hides. Every
// other value is unchanged. For text cells only: a number passed through
// here stops being one when negative.
std::string csvText(std::string_view value);

// The field, or csvText(value) as a field, added to the end of `out`: a
// record built in place, without a string per cell.
void appendCsvField(std::string& out, std::string_view value);
void appendCsvTextField(std::string& out, std::string_view value);

// The fields joined by commas, followed by kCsvLineEnd.
std::string csvRecord(const std::vector<std::string>& fields);

}  // namespace kit
