#include "kit/core/csv.h"

namespace kit {

namespace {

bool needsQuotes(std::string_view value) {
  for (const char c : value)
    if (c == ',' || c == '"' || c == '\r' || c == '\n') return true;
  return false;
}

bool looksLikeFormula(std::string_view value) {
  return !value.empty() && std::string_view("=+-@\t\r").find(value.front()) != std::string_view::npos;
}

// A guarded text gets its "'" before the value, inside the quotes when
// there are any; an empty cell appends nothing.
void appendField(std::string& out, std::string_view value, bool guard = false) {
  if (!needsQuotes(value)) {
    if (guard) out += '\'';
    if (!value.empty()) out.append(value.data(), value.size());
    return;
  }
  out += '"';
  if (guard) out += '\'';
  for (const char c : value) {
    if (c == '"') out += '"';
    out += c;
  }
  out += '"';
}

}  // namespace

void appendCsvField(std::string& out, std::string_view value) { appendField(out, value); }

void appendCsvTextField(std::string& out, std::string_view value) {
  appendField(out, value, looksLikeFormula(value));
}

std::string csvField(std::string_view value) {
  std::string field;
  appendField(field, value);
  return field;
}

std::string csvText(std::string_view value) {
  if (!looksLikeFormula(value)) return std::string(value);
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
