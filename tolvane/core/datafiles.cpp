/*
 * Turns the eight stories into a fixed-size byte image and back, and hands saving, loading and
 * removing of the subject and story files to the shared pair functions. putStory and readStory
 * walk the same fields in the same order. The image carries no field marks, so a change to one
 * must be matched in the other and in kStoryRecordSize. Decoding checks codes and number ranges,
 * which encoding does not.
 */
#include "tolvane/core/datafiles.h"

#include <cstdint>

namespace tolvane {
namespace {

using common::appendInt16;
using common::appendText;

// Seven code texts of a length byte and one character, plus twenty 16-bit integers (hero, outcome
// and nine ratings for each of two characters), make up the 54 bytes of a record.
void putStory(std::string& out, const StoryRecord& s) {
  appendText(out, s.charCount, kCodeMax);
  appendInt16(out, s.hero);
  appendInt16(out, s.outcome);
  appendText(out, s.relation12, kCodeMax);
  appendText(out, s.feeling12, kCodeMax);
  appendText(out, s.action12, kCodeMax);
  for (int r : s.ratings1) appendInt16(out, r);
  appendText(out, s.relation21, kCodeMax);
  appendText(out, s.feeling21, kCodeMax);
  appendText(out, s.action21, kCodeMax);
  for (int r : s.ratings2) appendInt16(out, r);
}

// A one-character field's text: empty or one of the keys its field takes;
// any other byte is one no screen could have typed.
std::string code(common::ImageReader& in, std::string_view keys, const char* field) {
  std::string value = in.text(kCodeMax, field);
  // The message is set only while no error is recorded, so an earlier error in the same story is
  // not overwritten.
  if (!value.empty() && keys.find(value[0]) == std::string_view::npos && in.error.empty())
    in.error = std::string(field) + " holds a character the story screen does not take";
  return value;
}

StoryRecord readStory(common::ImageReader& in) {
  StoryRecord s;
  s.charCount = code(in, kCharCountKeys, "number of characters");
  s.hero = in.number(0, 9, "hero");
  s.outcome = in.number(0, 5, "outcome");
  s.relation12 = code(in, kRelationKeys, "relationship 1a");
  s.feeling12 = code(in, kCodeLetterKeys, "feelings 2a");
  s.action12 = code(in, kCodeLetterKeys, "actions 3a");
  for (int& r : s.ratings1) r = in.number(0, 7, "a rating of character 1");
  s.relation21 = code(in, kRelationKeys, "relationship 1b");
  s.feeling21 = code(in, kCodeLetterKeys, "feelings 2b");
  s.action21 = code(in, kCodeLetterKeys, "actions 3b");
  for (int& r : s.ratings2) r = in.number(0, 7, "a rating of character 2");
  return s;
}

}  // namespace

std::string encodeStories(const Stories& stories) {
  std::string out;
  out.reserve(kStoryFileSize);
  for (const StoryRecord& s : stories) putStory(out, s);
  return out;
}

common::Result<void> decodeStories(std::string_view bytes, Stories& out) {
  if (bytes.size() != kStoryFileSize)
    return common::failure(common::wrongSize(bytes.size(), kStoryFileSize));
  Stories stories;
  for (int s = 1; s <= kStoryCount; ++s) {
    // Each story is read through its own reader over its own 54 bytes; story 3 starts at byte 108.
    common::ImageReader in(bytes.substr(static_cast<std::size_t>(s - 1) * kStoryRecordSize, kStoryRecordSize));
    storyAt(stories, s) = readStory(in);
    if (!in.error.empty()) return common::failure("story " + std::to_string(s) + ": " + in.error);
  }
  // Reached only when all eight stories have decoded, so a bad story leaves the caller's stories
  // as they were.
  out = std::move(stories);
  return common::success();
}

std::string subjectFileName(std::string_view name) { return std::string(name) + kSubjectExtension; }
std::string storyFileName(std::string_view name) { return std::string(name) + kStoryExtension; }

common::Result<void> saveData(TestData& data, const std::string& directory) {
  return common::saveSubjectPair(data.subject, directory, kSubjectExtension, kStoryExtension,
                                 encodeStories(data.stories));
}

common::Result<void> loadData(const std::string& chosenPath, TestData& data, const std::string& directory) {
  return common::loadSubjectPair(chosenPath, directory, kStoryExtension, kStoryFileSize, decodeStories,
                                 data.subject, data.stories, common::AgeRange{kAgeMin, kAgeMax});
}

std::optional<std::string> storyPathFor(const std::string& chosenPath) {
  // The extension is given without its dot, unlike kStoryExtension, because only the text after
  // the last dot is replaced.
  return common::pathWithExtension(chosenPath, "TL2");
}

common::Result<void> removeData(const std::string& chosenPath) { return common::removePair(chosenPath, "TL2"); }

}  // namespace tolvane
