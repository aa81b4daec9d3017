/*
 * Converts the answers of both drawings to and from their fixed-size file image, and passes the
 * shared pair routines the extensions, sizes and decoder they need. Saving encodes first and hands
 * over the finished bytes; loading hands over decodeAnswers, which checks a whole image before it
 * gives anything back.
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
  // The female drawing is written before the male one, items in order, and decodeAnswers must read
  // in this same nesting. Male item 3 is value 29, at byte offset 56.
  for (const ItemAnswers& drawing : answers)
    for (int a : drawing) common::appendInt16(out, a);
  return out;
}

std::optional<std::string> decodeAnswers(std::string_view bytes, DrawingAnswers& out) {
  if (bytes.size() != kAnswerFileSize)
    return "it is " + std::to_string(bytes.size()) + " bytes long, not " + std::to_string(kAnswerFileSize);
  DrawingAnswers answers{};
  common::ImageReader in(bytes);
  for (int d = 1; d <= kDrawingCount; ++d)
    for (int n = 1; n <= kItemCount; ++n)
      answerAt(answers, d, n) = static_cast<std::int16_t>(
          in.number(0, itemMaximum(n), std::string(drawingName(d)) + " item " + std::to_string(n)));
  // The reader's error is looked at once, after all the reads, and before `out` is assigned, so a
  // bad value anywhere leaves the caller's answers untouched.
  if (!in.error.empty()) return in.error;
  out = answers;
  return std::nullopt;
}

std::string subjectFileName(std::string_view name) { return std::string(name) + kSubjectExtension; }
std::string answerFileName(std::string_view name) { return std::string(name) + kAnswerExtension; }

std::optional<std::string> saveData(TestData& data, const std::string& directory) {
  return common::saveSubjectPair(data.subject, directory, kSubjectExtension, kAnswerExtension,
                                 encodeAnswers(data.drawingAnswers));
}

std::optional<std::string> loadData(const std::string& chosenPath, TestData& data, const std::string& directory) {
  return common::loadSubjectPair(chosenPath, directory, kAnswerExtension, kAnswerFileSize, decodeAnswers,
                                 data.subject, data.drawingAnswers);
}

std::optional<std::string> answerPathFor(const std::string& chosenPath) {
  // The extension goes in without its dot here, unlike kAnswerExtension.
  return common::pathWithExtension(chosenPath, "PL2");
}

std::optional<std::string> removeData(const std::string& chosenPath) { return common::removePair(chosenPath, "PL2"); }

}  // namespace pellivar
