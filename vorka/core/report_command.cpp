/*
 * Turns a saved file into scores or a written report. Reading, checking and scoring follow in that
 * order, and a step that fails leaves its reason in error and no result.
 */
#include "vorka/core/report_command.h"

#include <ostream>

#include "vorka/core/document.h"

namespace vorka {

std::optional<Scores> scoreLoadedFile(const ratingshell::RatingFile& file, std::string& error) {
  if (const common::Result<void> usable = checkStartup(file.fields); !usable.ok()) {
    error = usable.error();
    return std::nullopt;
  }
  const ratingshell::Responses& responses = file.sets.at(0);
  if (const std::optional<int> item = firstInvalidResponse(responses)) {
    error = "the answer to item " + std::to_string(*item) + " is not empty, 0, Y or N";
    return std::nullopt;
  }
  // The result of formOf is dereferenced without a test, which relies on checkStartup having
  // turned away a form it cannot read.
  return scoreResponses(responses, *formOf(field(file.fields, Field::Form)), anyItemMissing(responses));
}

std::optional<ScoredFile> loadAndScore(const std::string& path, std::string& error) {
  std::optional<ratingshell::RatingFile> file = ratingshell::readRatingFile(path, kFileLayout, error);
  if (!file) return std::nullopt;
  std::optional<Scores> scores = scoreLoadedFile(*file, error);
  if (!scores) {
    // Here error is both read and rewritten: the reason from scoreLoadedFile gets the path in
    // front, while a message from readRatingFile is passed on as it came.
    error = "Damaged file " + path + ": " + error;
    return std::nullopt;
  }
  return ScoredFile{std::move(*file), std::move(*scores)};
}

int runReportCommand(const std::string& path, const InstrumentTexts& texts, std::ostream& out, std::ostream& err) {
  return kit::writeReportOf(kProgramName, path, documentOfFile(path, texts), out, err);
}

int runReportCommand(const std::string& path, std::ostream& out, std::ostream& err) {
  return runReportCommand(path, defaultTexts(), out, err);
}

}  // namespace vorka
