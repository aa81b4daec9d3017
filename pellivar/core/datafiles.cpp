#include "pellivar/core/datafiles.h"

#include <cstdint>
#include <filesystem>
#include <system_error>

#include "common/atomic_file.h"

namespace pellivar {
namespace {

// The answer file about to be replaced is kept in memory to put it back if
// the subject file then fails; a stray file far larger is not worth keeping.
constexpr std::size_t kPreviousAnswersCap = 1024 * 1024;

void putText(std::string& out, const std::string& text, int max) {
  std::size_t len = text.size() < static_cast<std::size_t>(max) ? text.size() : static_cast<std::size_t>(max);
  out.push_back(static_cast<char>(len));
  out.append(text, 0, len);
  out.append(static_cast<std::size_t>(max) - len, '\0');
}

void putInt(std::string& out, int value) {
  auto v = static_cast<std::uint16_t>(static_cast<std::int16_t>(value));
  out.push_back(static_cast<char>(v & 0xFF));
  out.push_back(static_cast<char>(v >> 8));
}

// Walks an image of known size; the first fault found is kept in `error`.
struct Reader {
  explicit Reader(std::string_view image) : bytes(image) {}
  std::string_view bytes;
  std::size_t pos = 0;
  std::string error;

  std::string text(int max, const char* field) {
    auto len = static_cast<unsigned char>(bytes[pos]);
    std::string value;
    if (len > max) {
      if (error.empty())
        error = std::string("length of ") + field + " is " + std::to_string(len) + ", more than " + std::to_string(max);
    } else {
      value.assign(bytes.substr(pos + 1, len));
    }
    pos += 1 + static_cast<std::size_t>(max);
    return value;
  }

  int number(int low, int high, const std::string& field) {
    auto lo = static_cast<unsigned char>(bytes[pos]);
    auto hi = static_cast<unsigned char>(bytes[pos + 1]);
    pos += 2;
    int value = static_cast<std::int16_t>(static_cast<std::uint16_t>(lo | (hi << 8)));
    if ((value < low || value > high) && error.empty())
      error = field + " is " + std::to_string(value) + ", outside " + std::to_string(low) + ".." + std::to_string(high);
    return value;
  }
};

std::string wrongSize(std::size_t size, std::size_t expected) {
  return "it is " + std::to_string(size) + " bytes long, not " + std::to_string(expected);
}

std::string inDirectory(const std::string& directory, const std::string& file) {
  if (directory.empty()) return file;
  return directory.back() == '/' ? directory + file : directory + "/" + file;
}

// Reads a data file that must be exactly `expected` bytes. Checks the size
// first so that a large stray file is never read in whole.
std::optional<std::string> readExact(const std::string& path, std::size_t expected, std::string& error) {
  std::error_code ec;
  auto status = std::filesystem::status(path, ec);
  if (ec || !std::filesystem::exists(status)) {
    error = "Cannot read " + path + ": no such file";
    return std::nullopt;
  }
  if (!std::filesystem::is_regular_file(status)) {
    error = "Cannot read " + path + ": not a data file";
    return std::nullopt;
  }
  auto size = std::filesystem::file_size(path, ec);
  if (!ec && size != expected) {
    error = "Damaged file " + path + ": " + wrongSize(static_cast<std::size_t>(size), expected);
    return std::nullopt;
  }
  auto bytes = common::readWholeFile(path, expected + 1, error);
  if (!bytes) return std::nullopt;
  if (bytes->size() != expected) {
    error = "Damaged file " + path + ": " + wrongSize(bytes->size(), expected);
    return std::nullopt;
  }
  return bytes;
}

const char* drawingName(int d) { return d == kFemaleDrawing ? "female drawing" : "male drawing"; }

}  // namespace

std::string encodeSubject(const SubjectRecord& s) {
  std::string out;
  out.reserve(kSubjectFileSize);
  putText(out, s.sex, kSexMax);
  putInt(out, s.age);
  putText(out, s.name, kNameMax);
  putText(out, s.race, kRaceMax);
  putText(out, s.testDate, kTestDateMax);
  putText(out, s.examiner, kExaminerMax);
  putText(out, s.notes1, kNotesMax);
  putText(out, s.notes2, kNotesMax);
  return out;
}

std::string encodeAnswers(const DrawingAnswers& answers) {
  std::string out;
  out.reserve(kAnswerFileSize);
  for (const ItemAnswers& drawing : answers)
    for (int a : drawing) putInt(out, a);
  return out;
}

std::optional<std::string> decodeSubject(std::string_view bytes, SubjectRecord& out) {
  if (bytes.size() != kSubjectFileSize) return wrongSize(bytes.size(), kSubjectFileSize);
  Reader in(bytes);
  SubjectRecord s;
  s.sex = in.text(kSexMax, "sex");
  // The sex field takes only these letters; anything else would print MALE
  // while scoring with the female norms.
  if (!(s.sex.empty() || isMale(s.sex) || isFemale(s.sex)) && in.error.empty()) in.error = "sex is not M or F";
  s.age = static_cast<std::int16_t>(in.number(0, kAgeMax, "age"));
  s.name = in.text(kNameMax, "name");
  s.race = in.text(kRaceMax, "race");
  s.testDate = in.text(kTestDateMax, "date");
  s.examiner = in.text(kExaminerMax, "examiner");
  s.notes1 = in.text(kNotesMax, "notes 1");
  s.notes2 = in.text(kNotesMax, "notes 2");
  if (!in.error.empty()) return in.error;
  out = std::move(s);
  return std::nullopt;
}

std::optional<std::string> decodeAnswers(std::string_view bytes, DrawingAnswers& out) {
  if (bytes.size() != kAnswerFileSize) return wrongSize(bytes.size(), kAnswerFileSize);
  DrawingAnswers answers{};
  Reader in(bytes);
  for (int d = 1; d <= kDrawingCount; ++d)
    for (int n = 1; n <= kItemCount; ++n)
      answerAt(answers, d, n) = static_cast<std::int16_t>(
          in.number(0, itemMaximum(n), std::string(drawingName(d)) + " item " + std::to_string(n)));
  if (!in.error.empty()) return in.error;
  out = answers;
  return std::nullopt;
}

void applySaveDefaults(SubjectRecord& subject) {
  // The file keeps eight characters of the name; the file names must use the
  // same eight or a later load would look for another answer file.
  if (subject.name.size() > static_cast<std::size_t>(kNameMax)) subject.name.resize(kNameMax);
  if (subject.name.empty()) subject.name = kDefaultName;
  if (subject.sex.empty()) subject.sex = "M";
}

std::string subjectFileName(std::string_view name) { return std::string(name) + kSubjectExtension; }
std::string answerFileName(std::string_view name) { return std::string(name) + kAnswerExtension; }

std::optional<std::string> saveData(TestData& data, const std::string& directory) {
  applySaveDefaults(data.subject);
  const std::string& name = data.subject.name;
  if (!common::isPlainFileName(name)) return "Cannot save: the name \"" + name + "\" cannot be used as a file name";
  const std::string subjectPath = inDirectory(directory, subjectFileName(name));
  const std::string answerPath = inDirectory(directory, answerFileName(name));

  // The answer file goes first and is put back if the subject file then
  // fails, so the pair on disk always belongs together.
  std::string ignored;
  std::optional<std::string> previous;
  std::error_code ec;
  if (std::filesystem::exists(answerPath, ec)) {
    previous = common::readWholeFile(answerPath, kPreviousAnswersCap, ignored);
    if (!previous) return "Cannot save: " + ignored;
  }
  if (auto err = common::writeFileAtomic(answerPath, encodeAnswers(data.drawingAnswers))) return *err;
  if (auto err = common::writeFileAtomic(subjectPath, encodeSubject(data.subject))) {
    if (previous)
      common::writeFileAtomic(answerPath, *previous);
    else
      common::removeFile(answerPath);
    return *err;
  }
  return std::nullopt;
}

std::optional<std::string> loadData(const std::string& chosenPath, TestData& data, const std::string& directory) {
  std::string error;
  auto subjectBytes = readExact(chosenPath, kSubjectFileSize, error);
  if (!subjectBytes) return error;
  SubjectRecord subject;
  if (auto err = decodeSubject(*subjectBytes, subject)) return "Damaged file " + chosenPath + ": " + *err;
  if (!common::isPlainFileName(subject.name))
    return "Cannot load " + chosenPath + ": the name stored in it (\"" + subject.name + "\") is not a plain file name";

  const std::string answerPath = inDirectory(directory, answerFileName(subject.name));
  auto answerBytes = readExact(answerPath, kAnswerFileSize, error);
  if (!answerBytes) return error;
  DrawingAnswers answers{};
  if (auto err = decodeAnswers(*answerBytes, answers)) return "Damaged file " + answerPath + ": " + *err;

  data.subject = std::move(subject);
  data.drawingAnswers = answers;
  return std::nullopt;
}

std::optional<std::string> answerPathFor(const std::string& chosenPath) {
  auto slash = chosenPath.rfind('/');
  auto nameStart = slash == std::string::npos ? 0 : slash + 1;
  auto dot = chosenPath.rfind('.');
  if (dot == std::string::npos || dot < nameStart) return std::nullopt;
  return chosenPath.substr(0, dot + 1) + "PL2";
}

std::optional<std::string> removeData(const std::string& chosenPath) {
  auto answerPath = answerPathFor(chosenPath);
  if (!answerPath) return "Cannot remove " + chosenPath + ": it has no file extension";
  if (*answerPath == chosenPath) return "Cannot remove " + chosenPath + ": it is not a subject file";
  if (auto err = common::removeFile(chosenPath)) return *err;
  if (auto err = common::removeFile(*answerPath)) return *err;
  return std::nullopt;
}

}  // namespace pellivar
