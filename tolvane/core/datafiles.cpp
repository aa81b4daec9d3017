#include "tolvane/core/datafiles.h"

#include <cstdint>
#include <filesystem>
#include <system_error>

#include "common/atomic_file.h"
#include "kit/core/paths.h"

namespace tolvane {
namespace {

// The story file about to be replaced is kept in memory to put it back if
// the subject file then fails; a stray file far larger is not worth keeping.
constexpr std::size_t kPreviousStoryCap = 1024 * 1024;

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
        error = std::string("length of ") + field + " is " + std::to_string(len) + ", more than " +
                std::to_string(max);
    } else {
      value.assign(bytes.substr(pos + 1, len));
    }
    pos += 1 + static_cast<std::size_t>(max);
    return value;
  }

  int number(int low, int high, const char* field) {
    auto lo = static_cast<unsigned char>(bytes[pos]);
    auto hi = static_cast<unsigned char>(bytes[pos + 1]);
    pos += 2;
    int value = static_cast<std::int16_t>(static_cast<std::uint16_t>(lo | (hi << 8)));
    if ((value < low || value > high) && error.empty())
      error = std::string(field) + " is " + std::to_string(value) + ", outside " + std::to_string(low) + ".." +
              std::to_string(high);
    return value;
  }
};

void putStory(std::string& out, const StoryRecord& s) {
  putText(out, s.charCount, kCodeMax);
  putInt(out, s.hero);
  putInt(out, s.outcome);
  putText(out, s.relation12, kCodeMax);
  putText(out, s.feeling12, kCodeMax);
  putText(out, s.action12, kCodeMax);
  for (int r : s.ratings1) putInt(out, r);
  putText(out, s.relation21, kCodeMax);
  putText(out, s.feeling21, kCodeMax);
  putText(out, s.action21, kCodeMax);
  for (int r : s.ratings2) putInt(out, r);
}

StoryRecord readStory(Reader& in) {
  StoryRecord s;
  s.charCount = in.text(kCodeMax, "number of characters");
  s.hero = in.number(0, 9, "hero");
  s.outcome = in.number(0, 5, "outcome");
  s.relation12 = in.text(kCodeMax, "relationship 1a");
  s.feeling12 = in.text(kCodeMax, "feelings 2a");
  s.action12 = in.text(kCodeMax, "actions 3a");
  for (int& r : s.ratings1) r = in.number(0, 7, "a rating of character 1");
  s.relation21 = in.text(kCodeMax, "relationship 1b");
  s.feeling21 = in.text(kCodeMax, "feelings 2b");
  s.action21 = in.text(kCodeMax, "actions 3b");
  for (int& r : s.ratings2) r = in.number(0, 7, "a rating of character 2");
  return s;
}

std::string wrongSize(std::size_t size, std::size_t expected) {
  return "it is " + std::to_string(size) + " bytes long, not " + std::to_string(expected);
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

std::string encodeStories(const Stories& stories) {
  std::string out;
  out.reserve(kStoryFileSize);
  for (const StoryRecord& s : stories) putStory(out, s);
  return out;
}

std::optional<std::string> decodeSubject(std::string_view bytes, SubjectRecord& out) {
  if (bytes.size() != kSubjectFileSize) return wrongSize(bytes.size(), kSubjectFileSize);
  Reader in(bytes);
  SubjectRecord s;
  s.sex = in.text(kSexMax, "sex");
  // The sex field takes only these letters; anything else would print MALE
  // while scoring with the female norms.
  if (!(s.sex.empty() || s.sex == "M" || s.sex == "m" || s.sex == "F" || s.sex == "f") && in.error.empty())
    in.error = "sex is not M or F";
  s.age = in.number(0, 99, "age");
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

std::optional<std::string> decodeStories(std::string_view bytes, Stories& out) {
  if (bytes.size() != kStoryFileSize) return wrongSize(bytes.size(), kStoryFileSize);
  Stories stories;
  for (int s = 1; s <= kStoryCount; ++s) {
    Reader in(bytes.substr(static_cast<std::size_t>(s - 1) * kStoryRecordSize, kStoryRecordSize));
    storyAt(stories, s) = readStory(in);
    if (!in.error.empty()) return "story " + std::to_string(s) + ": " + in.error;
  }
  out = std::move(stories);
  return std::nullopt;
}

void applySaveDefaults(SubjectRecord& subject) {
  // The file keeps eight characters of the name; the file names must use the
  // same eight or a later load would look for another story file.
  if (subject.name.size() > static_cast<std::size_t>(kNameMax)) subject.name.resize(kNameMax);
  // A name of spaces is no name: it would make a file " .TLV".
  if (subject.name.find_first_not_of(' ') == std::string::npos) subject.name = kDefaultName;
  if (subject.sex.empty()) subject.sex = "M";
}

std::string subjectFileName(std::string_view name) { return std::string(name) + kSubjectExtension; }
std::string storyFileName(std::string_view name) { return std::string(name) + kStoryExtension; }

std::optional<std::string> saveData(TestData& data, const std::string& directory) {
  applySaveDefaults(data.subject);
  const std::string& name = data.subject.name;
  if (!common::isPlainFileName(name))
    return "Cannot save: the name \"" + name + "\" cannot be used as a file name";
  const std::string subjectPath = kit::inDirectory(directory, subjectFileName(name));
  const std::string storyPath = kit::inDirectory(directory, storyFileName(name));

  // The story file goes first and is put back if the subject file then
  // fails, so the pair on disk always belongs together.
  std::string ignored;
  std::optional<std::string> previous;
  std::error_code ec;
  if (std::filesystem::exists(storyPath, ec)) {
    previous = common::readWholeFile(storyPath, kPreviousStoryCap, ignored);
    if (!previous) return "Cannot save: " + ignored;
  }
  if (auto err = common::writeFileAtomic(storyPath, encodeStories(data.stories))) return *err;
  if (auto err = common::writeFileAtomic(subjectPath, encodeSubject(data.subject))) {
    if (previous)
      common::writeFileAtomic(storyPath, *previous);
    else
      common::removeFile(storyPath);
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
    return "Cannot load " + chosenPath + ": the name stored in it (\"" + subject.name +
           "\") is not a plain file name";

  const std::string storyPath = kit::inDirectory(directory, storyFileName(subject.name));
  auto storyBytes = readExact(storyPath, kStoryFileSize, error);
  if (!storyBytes) return error;
  Stories stories;
  if (auto err = decodeStories(*storyBytes, stories)) return "Damaged file " + storyPath + ": " + *err;

  data.subject = std::move(subject);
  data.stories = std::move(stories);
  return std::nullopt;
}

std::optional<std::string> storyPathFor(const std::string& chosenPath) {
  auto slash = chosenPath.rfind('/');
  auto nameStart = slash == std::string::npos ? 0 : slash + 1;
  auto dot = chosenPath.rfind('.');
  if (dot == std::string::npos || dot < nameStart) return std::nullopt;
  return chosenPath.substr(0, dot + 1) + "TL2";
}

std::optional<std::string> removeData(const std::string& chosenPath) {
  auto storyPath = storyPathFor(chosenPath);
  if (!storyPath) return "Cannot remove " + chosenPath + ": it has no file extension";
  if (*storyPath == chosenPath) return "Cannot remove " + chosenPath + ": it is not a subject file";
  if (auto err = common::removeFile(chosenPath)) return *err;
  if (auto err = common::removeFile(*storyPath)) return *err;
  return std::nullopt;
}

}  // namespace tolvane
