/*
 * Turns the answers of both drawings into a flat image of 16-bit integers and back, and leaves the
 * file work to the shared routines for a subject's pair of files. Saving hands them the encoded
 * bytes, loading hands them decodeAnswers to check and fill the answers. The image holds no
 * labels, so encoder and decoder must walk drawings and items in the same order.
 */
#include "pellivar/core/datafiles.h"

#include <cstdint>

namespace pellivar {
namespace {

const char* drawingName(int d) { return d == kFemaleDrawing ? "female drawing" : "male drawing"; }

}  // namespace

std::string encodeAnswers(const DrawingAnswers& answers) {
  std::string out;
  out.reserve(kAnswerFileSize);
  for (const ItemAnswers& drawing : answers)
    for (int a : drawing) common::appendInt16(out, a);
  return out;
}

common::Result<void> decodeAnswers(std::string_view bytes, DrawingAnswers& out) {
  if (bytes.size() != kAnswerFileSize)
    return common::failure(common::wrongSize(bytes.size(), kAnswerFileSize));
  // Filled in place of `out`, so a bad item found halfway leaves the caller's answers alone. Item
  // 3 of the male drawing is value 26 + 3 = 29 of the image, at byte offset 56.
  DrawingAnswers answers{};
  common::ImageReader in(bytes);
  for (int d = 1; d <= kDrawingCount; ++d)
    for (int n = 1; n <= kItemCount; ++n)
      answerAt(answers, d, n) = static_cast<std::int16_t>(
          in.number(0, itemMaximum(n), std::string(drawingName(d)) + " item " + std::to_string(n)));
  // The reader keeps its error, so one test after the loops covers all 52 values.
  if (!in.error.empty()) return common::failure(in.error);
  out = answers;
  return common::success();
}

std::string subjectFileName(std::string_view name) { return std::string(name) + kSubjectExtension; }
std::string answerFileName(std::string_view name) { return std::string(name) + kAnswerExtension; }

common::Result<void> saveData(TestData& data, const std::string& directory) {
  return common::saveSubjectPair(data.subject, directory, kSubjectExtension, kAnswerExtension,
                                 encodeAnswers(data.drawingAnswers));
}

common::Result<void> loadData(const std::string& chosenPath, TestData& data, const std::string& directory) {
  return common::loadSubjectPair(chosenPath, directory, kAnswerExtension, kAnswerFileSize, decodeAnswers,
                                 data.subject, data.drawingAnswers, common::AgeRange{kAgeMin, kAgeMax});
}

std::optional<std::string> answerPathFor(const std::string& chosenPath) {
  return common::pathWithExtension(chosenPath, "PL2");
}

common::Result<void> removeData(const std::string& chosenPath) { return common::removePair(chosenPath, "PL2"); }

}  // namespace pellivar
