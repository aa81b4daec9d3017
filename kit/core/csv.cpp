#include "kit/core/csv.h"

namespace kit {

namespace {

bool needsQuotes(std::string_view value) {
  for (const char c : value)
    if (c == ',' || c == '"' || c == '\r' || c == '\n') return true;
  return false;
}

void appendField(std::string& out, std::string_view value) {
  if (!needsQuotes(value)) {
    out += value;
    return;
  }
  out += '"';
  for (const char c : value) {
    if (c == '"') out += '"';
    out += c;
  }
  out += '"';
}

}  // namespace

std::string csvField(std::string_view value) {
  std::string field;
  appendField(field, value);
  return field;
}

std::string csvText(std::string_view value) {
  if (value.empty() || std::string_view("=+-@\t\r").find(value.front()) == std::string_view::npos)
    return std::string(value);
  return "'" + std::string(value);
}

std::string csvRecord(const std::vector<std::string>& fields) {
  std::size_t size = fields.size() + kCsvLineEnd.size();
  for (const std::string& f : fields) size += f.size();
  std::string record;
  record.reserve(size);  // quotes aside, the record's length: one allocation a row
  for (std::size_t i = 0; i < fields.size(); ++i) {
    if (i > 0) record += ',';
    appendField(record, fields[i]);
  }
  record += kCsvLineEnd;
  return record;
}

}  // namespace kit
