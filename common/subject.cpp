/*
 * Turns a subject record into a fixed-size byte image and back, and saves, loads and removes it
 * together with a partner file. Saving fills in defaults, checks the name, encodes the record and
 * writes both files. Loading decodes the subject file first, because the name stored in it gives
 * the partner's path. Failures come back as one line of text, and a load hands its result to the
 * caller only after the last check has passed. The functions at the end lay the record out for
 * heading lines and table cells.
 */
#include "common/subject.h"

#include <filesystem>
#include <cerrno>
#include <system_error>

#include "common/atomic_file.h"
#include "common/kept_names.h"
#include "common/os_error.h"
#include "common/paths.h"
#include "common/text_edit.h"

namespace common {
namespace {

// A partner file about to be replaced is kept in memory to put it back if
// the subject file then fails; a stray file far larger is not worth keeping.
constexpr std::size_t kPreviousPartnerCap = 1024 * 1024;

}  // namespace

// Gives only the end of a sentence, such as "it is 1 byte long, not 200"; readExact puts the
// file's path before it.
std::string wrongSize(std::size_t size, std::size_t expected) {
  return "it is " + std::to_string(size) + (size == 1 ? " byte" : " bytes") + " long, not " + std::to_string(expected);
}

// Writes a length byte, the text cut to `max`, then zeros up to `max`: "JONES" with a maximum of 8
// becomes 5, the five letters and three zeros, nine bytes in all. `max` must fit in the one length
// byte, so at most 255.
void appendText(std::string& out, const std::string& text, int max) {
  std::size_t len = text.size() < static_cast<std::size_t>(max) ? text.size() : static_cast<std::size_t>(max);
  out.push_back(static_cast<char>(len));
  out.append(text, 0, len);
  out.append(static_cast<std::size_t>(max) - len, '\0');
}

// Low byte first, whatever the machine's own order: 300 is 0x012C and is written as 2C 01.
void appendInt16(std::string& out, int value) {
  auto v = static_cast<std::uint16_t>(static_cast<std::int16_t>(value));
  out.push_back(static_cast<char>(v & 0xFF));
  out.push_back(static_cast<char>(v >> 8));
}

// An empty sex is neither male nor female, so a test for one is not the opposite of the other.
bool isMale(std::string_view sex) { return sex == "M" || sex == "m"; }
bool isFemale(std::string_view sex) { return sex == "F" || sex == "f"; }

// The order and the maximum lengths are the file format: decodeSubject must read the same fields
// in the same order. Longer texts are cut here without an error.
std::string encodeSubject(const SubjectRecord& s) {
  std::string out;
  out.reserve(kSubjectFileSize);
  appendText(out, s.sex, kSexMax);
  appendInt16(out, s.age);
  appendText(out, s.name, kNameMax);
  appendText(out, s.race, kRaceMax);
  appendText(out, s.testDate, kTestDateMax);
  appendText(out, s.examiner, kExaminerMax);
  appendText(out, s.notes1, kNotesMax);
  appendText(out, s.notes2, kNotesMax);
  return out;
}

ImageReader::ImageReader(std::string_view image) : bytes(image) {}

// Reads what appendText wrote. There is no check against the end of the image, so the caller must
// have checked its size first. The length is taken as unsigned, so a byte of 200 counts as too
// long and not as negative.
std::string ImageReader::text(int max, const char* field) {
  auto len = static_cast<unsigned char>(bytes[pos]);
  std::string value;
  if (len > max) {
    if (error.empty())
      error = std::string("length of ") + field + " is " + std::to_string(len) + ", more than " + std::to_string(max);
  } else {
    value.assign(bytes.substr(pos + 1, len));
  }
  // The position moves by the full field width even after a bad length, so the fields that follow
  // are still read from their own places.
  pos += 1 + static_cast<std::size_t>(max);
  return value;
}

// The inverse of appendInt16: 2C 01 gives 44 + 256 = 300, and FF FF gives -1 through the signed
// cast. A value out of range is still returned; only `error` tells, and it keeps the first problem
// found.
int ImageReader::number(int low, int high, std::string_view field) {
  auto lo = static_cast<unsigned char>(bytes[pos]);
  auto hi = static_cast<unsigned char>(bytes[pos + 1]);
  pos += 2;
  int value = static_cast<std::int16_t>(static_cast<std::uint16_t>(lo | (hi << 8)));
  if ((value < low || value > high) && error.empty())
    error = std::string(field) + " is " + std::to_string(value) + ", outside " + std::to_string(low) + ".." +
            std::to_string(high);
  return value;
}

// `out` is assigned only at the end, so a damaged image leaves the caller's record as it was.
Result<void> decodeSubject(std::string_view bytes, SubjectRecord& out, AgeRange ages) {
  if (bytes.size() != kSubjectFileSize) return failure(wrongSize(bytes.size(), kSubjectFileSize));
  ImageReader in(bytes);
  SubjectRecord s;
  s.sex = in.text(kSexMax, "sex");
  // The sex field takes only these letters; anything else would print MALE
  // while scoring with the female norms.
  if (!(s.sex.empty() || isMale(s.sex) || isFemale(s.sex)) && in.error.empty()) in.error = "sex is not M or F";
  // The lower limit passed here is 0 so that "no age" gets through; the next test applies the real
  // one. With ages 16 to 99, 0 is accepted, 10 fails below and 120 fails here.
  s.age = static_cast<std::int16_t>(in.number(0, ages.high, "age"));
  // The start-up field takes no age below its range but leaves 0 for none.
  if (s.age != 0 && s.age < ages.low && in.error.empty())
    in.error = "age is " + std::to_string(s.age) + ", outside " + std::to_string(ages.low) + ".." +
               std::to_string(ages.high);
  s.name = in.text(kNameMax, "name");
  s.race = in.text(kRaceMax, "race");
  s.testDate = in.text(kTestDateMax, "date");
  s.examiner = in.text(kExaminerMax, "examiner");
  s.notes1 = in.text(kNotesMax, "notes 1");
  s.notes2 = in.text(kNotesMax, "notes 2");
  if (!in.error.empty()) return failure(in.error);
  out = std::move(s);
  return success();
}

// The cut comes before the test for spaces: eight spaces followed by letters would otherwise pass
// as a name and then be cut to nothing but spaces.
void applySaveDefaults(SubjectRecord& subject) {
  // The file keeps eight characters of the name; the file names must use the
  // same eight or a later load would look for another partner file.
  if (subject.name.size() > static_cast<std::size_t>(kNameMax)) subject.name.resize(kNameMax);
  // A name of spaces is no name: it would make a file " .EXT".
  if (subject.name.find_first_not_of(' ') == std::string::npos) subject.name = kDefaultName;
  if (subject.sex.empty()) subject.sex = "M";
}

Result<std::string> readExact(const std::string& path, std::size_t expected) {
  std::error_code ec;
  auto status = std::filesystem::status(path, ec);
  if (ec || !std::filesystem::exists(status)) return failure(osError("Cannot read", path, ENOENT));
  if (!std::filesystem::is_regular_file(status)) return failure("Cannot read " + path + ": not a data file");
  auto size = std::filesystem::file_size(path, ec);
  // When the size cannot be had, the check is left to the one after reading.
  if (!ec && size != expected)
    return failure("Damaged file " + path + ": " + wrongSize(static_cast<std::size_t>(size), expected));
  // One byte more than expected is allowed, so a file that has grown by a byte since the size
  // check is seen as the wrong size and not taken as cut to fit.
  auto bytes = readWholeFile(path, expected + 1);
  if (!bytes.ok()) return bytes;
  if (bytes->size() != expected) return failure("Damaged file " + path + ": " + wrongSize(bytes->size(), expected));
  return bytes;
}

// The chosen path's own dot is kept, so `extension` comes without one, while saveSubjectPair and
// readPair add theirs straight to the name and need it included. A dot in a folder name does not
// count: "a.b/JONES" has its dot at 1, before the name at 4, and gives nothing.
std::optional<std::string> pathWithExtension(const std::string& chosenPath, std::string_view extension) {
  auto slash = chosenPath.rfind('/');
  auto nameStart = slash == std::string::npos ? 0 : slash + 1;
  auto dot = chosenPath.rfind('.');
  if (dot == std::string::npos || dot < nameStart) return std::nullopt;
  return chosenPath.substr(0, dot + 1) + std::string(extension);
}

// The partner is written first and undone if the subject file then fails, so that a new partner is
// not left beside an old subject file. An earlier partner that cannot be read, or is over the cap,
// stops the save before anything is written.
Result<void> savePair(const std::string& subjectPath, std::string_view subjectBytes, const std::string& partnerPath,
                      std::string_view partnerBytes) {
  std::optional<std::string> previous;
  std::error_code ec;
  if (std::filesystem::exists(partnerPath, ec)) {
    auto earlier = readWholeFile(partnerPath, kPreviousPartnerCap);
    if (!earlier.ok()) return failure("Cannot save: " + earlier.error());
    previous = std::move(*earlier);
  }
  if (auto written = writeFileAtomic(partnerPath, partnerBytes); !written.ok()) return written;
  if (auto written = writeFileAtomic(subjectPath, subjectBytes); !written.ok()) {
    // Best effort: the save has failed either way, and its reason is the one to show.
    if (previous)
      (void)writeFileAtomic(partnerPath, *previous);
    else
      (void)removeFile(partnerPath);
    return written;
  }
  return success();
}

Result<void> saveSubjectPair(SubjectRecord& subject, const std::string& directory, std::string_view subjectExtension,
                             std::string_view partnerExtension, std::string_view partnerBytes) {
  // This changes the caller's record, and must come before the name is used, so that the file
  // names and the encoded bytes carry the same name.
  applySaveDefaults(subject);
  const std::string& name = subject.name;
  if (!isPlainFileName(name)) return failure("Cannot save: the name \"" + name + "\" cannot be used as a file name");
  return savePair(inDirectory(directory, name + std::string(subjectExtension)), encodeSubject(subject),
                  inDirectory(directory, name + std::string(partnerExtension)), partnerBytes);
}

Result<void> readPair(const std::string& chosenPath, const std::string& directory, std::string_view partnerExtension,
                      std::size_t partnerSize, LoadedPair& out, AgeRange ages) {
  auto subjectBytes = readExact(chosenPath, kSubjectFileSize);
  if (!subjectBytes.ok()) return subjectBytes.failure();
  LoadedPair pair;
  if (auto decoded = decodeSubject(*subjectBytes, pair.subject, ages); !decoded.ok())
    return failure("Damaged file " + chosenPath + ": " + decoded.error());
  // The name comes from the file's contents and becomes part of a path; one such as "../X" would
  // lead out of the folder.
  if (!isPlainFileName(pair.subject.name))
    return failure("Cannot load " + chosenPath + ": the name stored in it (\"" + pair.subject.name +
                   "\") is not a plain file name");
  // The partner follows the stored name, not the chosen file's name, so a renamed subject file
  // still looks for its partner under the old one.
  pair.partnerPath =
      inDirectory(partnerDirectory(chosenPath, directory), pair.subject.name + std::string(partnerExtension));
  auto partnerBytes = readExact(pair.partnerPath, partnerSize);
  if (!partnerBytes.ok()) return partnerBytes.failure();
  pair.partnerBytes = std::move(*partnerBytes);
  out = std::move(pair);
  return success();
}

Result<void> removePair(const std::string& chosenPath, std::string_view partnerExtension) {
  auto partnerPath = pathWithExtension(chosenPath, partnerExtension);
  if (!partnerPath) return failure("Cannot remove " + chosenPath + ": it has no file extension");
  // With equal paths the chosen file is the partner itself, and the second removal would be aimed
  // at the file just removed.
  if (*partnerPath == chosenPath) return failure("Cannot remove " + chosenPath + ": it is not a subject file");
  // The subject file goes first; if that fails, the partner is left alone.
  if (auto removed = removeFile(chosenPath); !removed.ok()) return removed;
  return removeFile(*partnerPath);
}

std::string subjectLine(const SubjectRecord& subject) {
  std::string line = "Subject:             Sex:   MALE     Age:       Race:  ";
  overwriteAt(line, 10, subject.name);
  // Anything but F or f, an empty sex included, shows as MALE. Two characters go in and two come
  // out, so the columns after the sex stay where they are.
  if (isFemale(subject.sex)) {
    insertAt(line, 27, "FE");
    deleteAt(line, 29, 2);
  }
  overwriteAt(line, 43, std::to_string(subject.age));
  insertAt(line, 55, subject.race);
  return line;
}

std::vector<std::string> subjectColumnHeaders() {
  return {"sex", "age", "name", "race", "test_date", "examiner", "notes1", "notes2"};
}

// The order must match subjectColumnHeaders, as cells and headers are paired only by position.
std::vector<std::string> subjectCells(const SubjectRecord& s) {
  return {s.sex, std::to_string(s.age), s.name, s.race, s.testDate, s.examiner, s.notes1, s.notes2};
}

std::string examinerLine(const SubjectRecord& subject) {
  std::string line = "Examiner:                            Date of Testing:      ";
  overwriteAt(line, 11, subject.examiner);
  // The date is inserted and not written over, so the line grows by its length.
  insertAt(line, 55, subject.testDate);
  return line;
}

}  // namespace common
