#pragma once
// The two data files of a subject: "<name>.TLV" (the particulars, 158 bytes)
// and "<name>.TL2" (the eight stories, 8 x 54 bytes). Texts are a length byte
// followed by the text's full reserved width (zeros after the text when
// written, ignored when read); integers are 16-bit signed little-endian.
//
// Every function reports failure as a one-line error text and never throws;
// nothing in memory changes unless the whole operation succeeded.
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

#include "tolvane/core/records.h"

namespace tolvane {

using common::kDefaultName;
using common::kSubjectFileSize;
inline constexpr std::size_t kStoryRecordSize = 54;
inline constexpr std::size_t kStoryFileSize = kStoryRecordSize * kStoryCount;  // 432
inline constexpr const char* kSubjectExtension = ".TLV";
inline constexpr const char* kStoryExtension = ".TL2";
inline constexpr const char* kSubjectMask = "*.TLV";

// The subject file's image and the save defaults are the shared ones
// (common/subject.h): the sex empty or one of M, m, F, f, the age 0..99 (a
// load takes 0 or kAgeMin..kAgeMax, as the start-up field does); a
// name longer than eight cut, an empty name or one of spaces "NONAME", an
// empty sex "M".
using common::applySaveDefaults;
using common::decodeSubject;
using common::encodeSubject;

// The story file's image. Texts longer than their maximum are cut; integers
// are stored as 16-bit values.
std::string encodeStories(const Stories& stories);  // 432 bytes

// Decodes a whole story image. The size must be exact, every length byte
// within its text's maximum, and every number within what the story screen
// accepts (hero 0..9, outcome 0..5, ratings 0..7, each one-character code
// empty or one of its field's keys, records.h). On success fills `out`;
// otherwise leaves it alone.
common::Result<void> decodeStories(std::string_view bytes, Stories& out);

// The file names for a subject name: "<name>.TLV" and "<name>.TL2".
std::string subjectFileName(std::string_view name);
std::string storyFileName(std::string_view name);

// Save (F3): applies the save defaults to `data.subject`, then writes
// "<name>.TLV" and "<name>.TL2" atomically in `directory` ("" = the current
// directory). On failure returns the reason; both files on disk stay whole
// (if the second write fails the story file written first is put back).
common::Result<void> saveData(TestData& data, const std::string& directory = "");

// Load (F4): reads the chosen subject file, then the story file named after
// the name stored inside it, in `directory` ("" = the current directory)
// wherever the chosen file was. The stored name must be a plain file name.
// Only when both files are read and checked are `data.subject` and
// `data.stories` replaced; otherwise `data` is unchanged and the reason is
// returned.
common::Result<void> loadData(const std::string& chosenPath, TestData& data, const std::string& directory = "");

// The story file that goes with a chosen subject file: the chosen path with
// the extension after the last "." of its file name replaced by "TL2".
// Returns nothing when the file name has no ".".
std::optional<std::string> storyPathFor(const std::string& chosenPath);

// Remove (F5): deletes the chosen subject file and its story file
// (storyPathFor). Data in memory are not touched. Returns the reason when
// either could not be deleted (the subject file is deleted first; if that
// fails the story file is left alone).
common::Result<void> removeData(const std::string& chosenPath);

}  // namespace tolvane
