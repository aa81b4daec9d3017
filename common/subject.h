#pragma once
// The subject's particulars, one record and one 158-byte layout for the
// programs that keep them in a subject file beside a second file of answers
// (a "pair": "<name>.EXT" and "<name>.EX2"), and the report lines built
// from them.
//
// Layout: each text is a length byte followed by its full reserved width
// (zeros after the text when written, ignored when read); the age is 16-bit
// signed little-endian.
//
// Every function reports failure as a one-line error text and never throws;
// nothing in memory changes unless the whole operation succeeded.
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "common/result.h"

namespace common {

// Maximum lengths of the subject's texts (the file reserves exactly this many
// bytes after each length byte).
inline constexpr int kSexMax = 1;
inline constexpr int kNameMax = 8;
inline constexpr int kRaceMax = 20;
inline constexpr int kTestDateMax = 20;
inline constexpr int kExaminerMax = 20;
inline constexpr int kNotesMax = 40;

inline constexpr std::size_t kSubjectFileSize = 158;
inline constexpr const char* kDefaultName = "NONAME";

// The highest age a start-up screen takes; a stored age above it is damage.
inline constexpr int kStoredAgeMax = 99;

// The ages a program's start-up field takes. 0 (not entered) is always
// taken too: the field may stay empty.
struct AgeRange {
  int low = 1;
  int high = kStoredAgeMax;
};

// The subject's particulars (start-up screen). A default-constructed record
// is the fresh / cleared one: every text empty, age 0. The age is the signed
// 16-bit variable the start-up form binds directly.
struct SubjectRecord {
  std::string sex;       // "M", "m", "F", "f" or empty (empty is scored and saved as male)
  std::int16_t age = 0;  // within the program's limits; 0 = not entered
  std::string name;      // name or ID code, at most 8; becomes the data file name
  std::string race;      // free text, at most 20
  std::string testDate;  // free text, at most 20, not checked as a date
  std::string examiner;  // free text, at most 20
  std::string notes1;    // free text, at most 40
  std::string notes2;    // free text, at most 40
  bool operator==(const SubjectRecord&) const = default;
};

// True for "M" and "m" only.
bool isMale(std::string_view sex);
// True for "F" and "f": the report prints FEMALE.
bool isFemale(std::string_view sex);

// Pieces of the fixed-size images: a text as its length byte and `max`
// bytes (cut to `max`), a number as 16-bit signed little-endian.
void appendText(std::string& out, const std::string& text, int max);
void appendInt16(std::string& out, int value);

// Walks an image of known size; the first fault found is kept in `error`.
struct ImageReader {
  explicit ImageReader(std::string_view image);
  std::string_view bytes;
  std::size_t pos = 0;
  std::string error;
  // A text of at most `max`; a longer length byte is a fault.
  std::string text(int max, const char* field);
  // A 16-bit signed number; outside low..high is a fault.
  int number(int low, int high, std::string_view field);
};

// The 158-byte image. Texts longer than their maximum are cut.
std::string encodeSubject(const SubjectRecord& subject);

// Decodes a whole image. The size must be exact, every length byte within
// its text's maximum, the sex empty or one of M, m, F, f, and the age 0 or
// within `ages`. On success fills `out`; on failure leaves it alone.
Result<void> decodeSubject(std::string_view bytes, SubjectRecord& out, AgeRange ages = {});

// The reason a data file of `size` bytes is refused when it must be
// `expected`: "it is 1 byte long, not 158".
std::string wrongSize(std::size_t size, std::size_t expected);

// What saving writes back into the record first: a name longer than the
// file's eight characters is cut, an empty name or one of spaces only
// becomes "NONAME", an empty sex "M".
void applySaveDefaults(SubjectRecord& subject);

// Reads a data file that must be exactly `expected` bytes, checking the size
// first so that a large stray file is never read in whole. A failure says
// "Cannot read ..." or "Damaged file ...".
Result<std::string> readExact(const std::string& path, std::size_t expected);

// The file that goes with a chosen subject file: the chosen path with what
// follows the last "." of its file name replaced by `extension` (without
// the dot). Nothing when the file name has no ".".
std::optional<std::string> pathWithExtension(const std::string& chosenPath, std::string_view extension);

// Save: writes the partner file, then the subject file, each atomically. If
// the subject file fails, the partner file is put back as it was (or
// removed when there was none), so the pair on disk always belongs together.
Result<void> savePair(const std::string& subjectPath, std::string_view subjectBytes,
                      const std::string& partnerPath, std::string_view partnerBytes);

// Save (F3) of a subject and its partner file: the save defaults written
// into `subject` first, then "<name><subjectExtension>" and
// "<name><partnerExtension>" (extensions with their dot) written as a pair
// (savePair) in `directory` ("" = the current directory). The name must be
// a plain file name.
Result<void> saveSubjectPair(SubjectRecord& subject, const std::string& directory, std::string_view subjectExtension,
                             std::string_view partnerExtension, std::string_view partnerBytes);

// Load: reads and checks the chosen subject file, then reads the partner
// file named after the name stored inside it (`partnerExtension` with its
// dot, in `directory`, "" = the current directory; beside the chosen file
// when that lies in a kept copy's folder) as exactly `partnerSize` bytes.
// The stored name must be a plain file name and the age 0 or within
// `ages`. Fills the out values only on success.
struct LoadedPair {
  SubjectRecord subject;
  std::string partnerPath;
  std::string partnerBytes;
};
Result<void> readPair(const std::string& chosenPath, const std::string& directory, std::string_view partnerExtension,
                      std::size_t partnerSize, LoadedPair& out, AgeRange ages = {});

// Load (F4) of a subject and its partner file: readPair, then the partner's
// bytes decoded by `decode` (a fault there names the partner file as
// damaged). `subject` and `partner` are replaced only when both are whole.
template <class Partner>
Result<void> loadSubjectPair(const std::string& chosenPath, const std::string& directory,
                             std::string_view partnerExtension, std::size_t partnerSize,
                             Result<void> (*decode)(std::string_view, Partner&), SubjectRecord& subject,
                             Partner& partner, AgeRange ages = {}) {
  LoadedPair pair;
  if (auto read = readPair(chosenPath, directory, partnerExtension, partnerSize, pair, ages); !read.ok())
    return read;
  Partner decoded{};
  if (auto decodedOk = decode(pair.partnerBytes, decoded); !decodedOk.ok())
    return failure("Damaged file " + pair.partnerPath + ": " + decodedOk.error());
  subject = std::move(pair.subject);
  partner = std::move(decoded);
  return success();
}

// Remove: deletes the chosen subject file, then its partner
// (pathWithExtension). Returns the reason when either could not be deleted;
// if the subject file cannot be, the partner is left alone.
Result<void> removePair(const std::string& chosenPath, std::string_view partnerExtension);

// The report's "Subject:" line: the name, FEMALE for "F"/"f", the age and
// the race placed into the fixed template by overwriting and inserting.
std::string subjectLine(const SubjectRecord& subject);

// The report's "Examiner:" line: the examiner and the test date.
std::string examinerLine(const SubjectRecord& subject);

// The particulars as a table of scores has them: the column headers, and
// the record's texts as stored (the age as a number) in the same order.
std::vector<std::string> subjectColumnHeaders();
std::vector<std::string> subjectCells(const SubjectRecord& subject);

}  // namespace common
