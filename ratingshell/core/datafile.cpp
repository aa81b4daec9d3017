/*
 * Turns a subject's record into the lines of its data file and back, with the layout fixing where
 * each response stands. Decoding fills an empty record of full size line by line, so a short file
 * still gives complete sets. Reading from disk puts a size cap before decoding; judging the values
 * is left to the caller's check.
 */
#include "ratingshell/core/datafile.h"

#include "common/atomic_file.h"
#include "common/lines.h"

namespace ratingshell {

RatingFile emptyRatingFile(const FileLayout& layout) {
  RatingFile file;
  file.sets.assign(static_cast<std::size_t>(layout.responseSets),
                   Responses(static_cast<std::size_t>(layout.linesPerSet)));
  return file;
}

std::string encodeRatingFile(const RatingFile& file, const FileLayout& layout) {
  std::string bytes;
  for (const std::string& field : file.fields) bytes += field + "\r\n";
  // The loops follow the layout, not the record: a missing set still gets its blank lines, and
  // surplus sets or responses are not written.
  for (int s = 0; s < layout.responseSets; ++s) {
    const Responses* set = static_cast<std::size_t>(s) < file.sets.size() ? &file.sets[s] : nullptr;
    for (int i = 0; i < layout.linesPerSet; ++i) {
      if (set && static_cast<std::size_t>(i) < set->size()) bytes += (*set)[i];
      bytes += "\r\n";
    }
  }
  return bytes;
}

RatingFile decodeRatingFile(std::string_view bytes, const FileLayout& layout) {
  RatingFile file = emptyRatingFile(layout);
  const std::vector<std::string_view> lines = common::splitLines(bytes, layout.lineCount());
  for (std::size_t n = 0; n < lines.size(); ++n) {
    if (n < kFieldCount) {
      file.fields[n] = std::string(lines[n].substr(0, kFieldMax));
      continue;
    }
    // With 60 lines per set, line index 75 gives r = 60: set 1, response 0.
    const std::size_t r = n - kFieldCount;
    const std::size_t per = static_cast<std::size_t>(layout.linesPerSet);
    file.sets[r / per][r % per] = std::string(lines[n].substr(0, kResponseMax));
  }
  return file;
}

std::optional<RatingFile> readRatingFile(const std::string& path, const FileLayout& layout, std::string& error) {
  error.clear();
  // Lines longer than a field are allowed (they are cut), so the cap leaves
  // room for hand-edited files well above the largest saved one.
  const std::size_t cap = layout.lineCount() * 256;
  const common::Result<std::string> bytes = common::readWholeFile(path, cap);
  if (!bytes.ok()) {
    error = bytes.error();
    return std::nullopt;
  }
  return decodeRatingFile(*bytes, layout);
}

std::optional<int> firstResponseNot(const Responses& responses, bool (*valid)(std::string_view)) {
  // Empty responses reach `valid` too, so it must accept them where unanswered items are allowed.
  for (std::size_t i = 0; i < responses.size(); ++i)
    if (!valid(responses[i])) return static_cast<int>(i + 1);
  return std::nullopt;
}

std::string ratingFileName(std::string_view code, std::string_view extension) {
  return std::string(code) + std::string(extension);
}

}  // namespace ratingshell
