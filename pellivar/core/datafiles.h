#pragma once
// The two data files of a subject: "<name>.PLV" (the particulars, 158 bytes)
// and "<name>.PL2" (the answers: the female drawing's 26, then the male
// drawing's, 2 x 52 bytes). Texts are a length byte followed by the text's
// full reserved width (zeros after the text when written, ignored when read);
// integers are 16-bit signed little-endian.
//
// Every function reports failure as a one-line error text and never throws;
// nothing in memory changes unless the whole operation succeeded.
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

#include "pellivar/core/records.h"

namespace pellivar {

using common::kDefaultName;
using common::kSubjectFileSize;
inline constexpr std::size_t kAnswerRecordSize = 2 * kItemCount;                   // 52
inline constexpr std::size_t kAnswerFileSize = kAnswerRecordSize * kDrawingCount;  // 104
inline constexpr const char* kSubjectExtension = ".PLV";
inline constexpr const char* kAnswerExtension = ".PL2";
inline constexpr const char* kSubjectMask = "*.PLV";

// The subject file's image and the save defaults are the shared ones
// (common/subject.h): the sex empty or one of M, m, F, f, the age 0..99 (a
// load takes 0 or kAgeMin..kAgeMax, as the start-up field does); a
// name longer than eight cut, an empty name or one of spaces "NONAME", an
// empty sex "M".
using common::applySaveDefaults;
using common::decodeSubject;
using common::encodeSubject;

// The answer file's image: integers as 16-bit values.
std::string encodeAnswers(const DrawingAnswers& answers);  // 104 bytes

// Decodes a whole answer image. The size must be exact and every answer
// within what the entry form accepts (items 1 and 3 0..99, item 2 0..999,
// the race and marital codes and the ratings 0..5). On success fills `out`;
// otherwise leaves it alone.
common::Result<void> decodeAnswers(std::string_view bytes, DrawingAnswers& out);

// The file names for a subject name: "<name>.PLV" and "<name>.PL2".
std::string subjectFileName(std::string_view name);
std::string answerFileName(std::string_view name);

// Save (F3): applies the save defaults to `data.subject`, then writes
// "<name>.PLV" and "<name>.PL2" atomically in `directory` ("" = the current
// directory). The name must be a plain file name. On failure returns the
// reason; both files on disk stay whole (if the second write fails the
// answer file written first is put back).
common::Result<void> saveData(TestData& data, const std::string& directory = "");

// Load (F4): reads the chosen subject file, then the answer file named after
// the name stored inside it, in `directory` ("" = the current directory)
// wherever the chosen file was. The stored name must be a plain file name.
// Only when both files are read and checked is `data` replaced; otherwise it
// is unchanged and the reason is returned.
common::Result<void> loadData(const std::string& chosenPath, TestData& data, const std::string& directory = "");

// The answer file that goes with a chosen subject file: the chosen path with
// the extension after the last "." of its file name replaced by "PL2".
// Returns nothing when the file name has no ".".
std::optional<std::string> answerPathFor(const std::string& chosenPath);

// Remove (F5): deletes the chosen subject file and its answer file
// (answerPathFor). Data in memory are not touched. Returns the reason when
// either could not be deleted (the subject file is deleted first; if that
// fails the answer file is left alone).
common::Result<void> removeData(const std::string& chosenPath);

}  // namespace pellivar
