#pragma once
// The subject's data file of the rating-scale programs: the 15 start-up
// fields, then one block of response lines per response set, each line
// ending in carriage return and line feed and holding its value as stored.
#include <array>
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace ratingshell {

inline constexpr int kFieldCount = 15;
inline constexpr std::size_t kFieldMax = 40;    // a field line is cut to this when read
inline constexpr std::size_t kResponseMax = 2;  // a response line likewise

// Fields 1 to 15 as stored; fields[0] is field 1.
using StartupFields = std::array<std::string, kFieldCount>;

// The start-up screen's fields in file order; fields 12 to 15 are kept but
// never shown. `Form` is what is rated: the form, or brunnel's number of
// raters.
enum class Field { Form, Age, Name, Sex, Race, Printer, TestDate, Facility, Retardation, SoundOff, Online };

constexpr std::size_t indexOf(Field f) { return static_cast<std::size_t>(f); }
constexpr int numberOf(Field f) { return static_cast<int>(f) + 1; }  // 1-based, as on the screen
constexpr Field fieldAt(std::size_t index) { return static_cast<Field>(index); }
inline const std::string& field(const StartupFields& fields, Field f) { return fields[indexOf(f)]; }
inline std::string& field(StartupFields& fields, Field f) { return fields[indexOf(f)]; }
// Item responses, item 1 first; empty means not entered.
using Responses = std::vector<std::string>;

// What differs between the programs' files: how many response blocks
// (brunnel keeps two raters) and how many lines each block has.
struct FileLayout {
  int responseSets = 1;
  int linesPerSet = 0;
  std::size_t lineCount() const { return kFieldCount + static_cast<std::size_t>(responseSets * linesPerSet); }
};

struct RatingFile {
  StartupFields fields;
  std::vector<Responses> sets;  // layout.responseSets blocks of layout.linesPerSet
};

// An empty file of the layout: every field and response empty.
RatingFile emptyRatingFile(const FileLayout& layout);

// The bytes of the file. Each set is written as `linesPerSet` lines; a set
// shorter than that is padded with empty lines.
std::string encodeRatingFile(const RatingFile& file, const FileLayout& layout);

// Reads the lines in file order: a field line is cut to 40 characters and
// a response line to 2; lines the file lacks are empty, lines past the
// layout are not looked at.
RatingFile decodeRatingFile(std::string_view bytes, const FileLayout& layout);

// Reads and decodes the file at `path` through the bounded reader: nothing
// and `error` when it is missing, not a regular file or far larger than any
// file of the layout.
std::optional<RatingFile> readRatingFile(const std::string& path, const FileLayout& layout, std::string& error);

// The first of `responses` (1-based) that `valid` refuses, else nothing:
// each program's own check for what its grid could never have stored.
std::optional<int> firstResponseNot(const Responses& responses, bool (*valid)(std::string_view));

// The file name for a name or ID code: the code followed by `extension`.
std::string ratingFileName(std::string_view code, std::string_view extension);

}  // namespace ratingshell
