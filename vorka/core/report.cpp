/*
 * Builds the printed report as a list of lines from the start-up fields, the answers, the finished
 * scores and the replaceable texts. Nothing is scored here: score lines and fill values are taken
 * ready from Scores, which therefore has to come from the same responses. reportedFillCount walks
 * the same factor table with the same unanswered test, so its number equals the count of " used"
 * notes in the lines.
 */
#include "vorka/core/report.h"

#include "common/lines.h"

namespace vorka {

std::vector<std::string> reportLines(const ratingshell::StartupFields& fields, const ratingshell::Responses& responses,
                                     const Scores& scores, const InstrumentTexts& texts) {
  auto f = [&](Field which) { return field(fields, which); };
  std::vector<std::string> lines = {
      kHeaderPrefix + std::string(28, ' ') + texts.reportHeaderCredits,
      std::string(80, '_'),
      " ",
      "Self /  Other    :   " + f(Field::Form),
      "Age              :   " + f(Field::Age),
      "Name or ID Code  :   " + f(Field::Name),
      "Sex              :   " + f(Field::Sex),
      "Race             :   " + f(Field::Race),
      "Test Date        :   " + f(Field::TestDate),
      "Facility/Comments:   " + f(Field::Facility),
      "Retardation Level:   " + f(Field::Retardation),
      " ",
      " ",
      " ",
      "Factors                                   Raw             ",
      "---------------                          ------           ",
  };
  lines.insert(lines.end(), scores.scoreLine.begin(), scores.scoreLine.end());
  lines.insert(lines.end(), {"", ""});
  for (const Factor& factor : factors()) {
    lines.push_back(factor.name);
    lines.push_back(std::string(42, '-'));
    for (int item : factor.items) {
      const std::string answer(responseOf(responses, item));
      std::string line = itemLine(texts, item) + " " + answer;
      // Items count from 1 but fill from index 0. An empty item 6 filled with 1 ends in a blank
      // answer and " * 1 used"; where no fill applied the note still appears, with 0.
      if (isUnanswered(answer)) line += " * " + std::to_string(scores.fill[item - 1]) + " used";
      lines.push_back(line);
    }
    lines.push_back("");
  }
  // After 16 heading lines, 9 scores, 2 blanks and 8 factors of 10 lines, these 9 make 116
  // entries.
  lines.insert(lines.end(), {
                                "",
                                "CAUTION:",
                                "Consult the VORKA Manual to interpret the significance of these results.",
                                "Additional evaluation may be necessary to determine if these results are valid.",
                                "",
                                "",
                                texts.reportCredits,
                                std::string(78, '_'),
                                kit::kPageBreak,
                            });
  return lines;
}

int reportedFillCount(const ratingshell::Responses& responses) {
  int count = 0;
  for (const Factor& factor : factors())
    for (int item : factor.items) count += isUnanswered(responseOf(responses, item)) ? 1 : 0;
  return count;
}

}  // namespace vorka
