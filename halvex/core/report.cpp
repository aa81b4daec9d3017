/*
 * Lays out the printed report as a list of lines, which reportBytes turns into printer bytes. The
 * layout trusts the total and interpretation it is given, so they must match the answers;
 * scoredInput fills in both from the answers.
 */
#include "halvex/core/report.h"

#include <cstdio>

#include "common/lines.h"
#include "kit/core/report_document.h"

namespace halvex {
std::string dateText(ReportDate d) {
  char year[16];
  std::snprintf(year, sizeof year, "%04d", d.year);
  return std::to_string(d.month) + "-" + std::to_string(d.day) + "-" + year;
}

std::vector<std::string> reportLines(const ReportInput& in, const InstrumentTexts& texts) {
  std::vector<std::string> out;
  auto add = [&out](std::string s) { out.push_back(std::move(s)); };
  const std::string space = " ";
  std::string heading = "HALVEX Version " + std::string(kVersion);
  // Pads the heading to 55 characters so the date label always starts at column 56; a longer
  // heading would be cut.
  heading.resize(55, ' ');
  add(heading + "Report Date:   " + dateText(in.date));
  add(std::string(80, '_'));
  add(space);
  add("");
  add("                 Halvex");
  add("");
  add(space);
  add("    Client:  " + in.lastName);
  add("");
  add(space);
  add("    Score: " + std::to_string(in.total));
  add("");
  add(space);
  add("    Interpretation: " + in.interpretation);
  add("");
  add(space);
  add("");
  add(space);
  add("    0        10        20        30        40        50        60");
  add("    |-----------------------|-----|----|-----------------------------|");
  // One asterisk more than the total, because the first stands under the ruler's 0: a total of 10
  // prints 11. A negative total prints none, which also keeps the count from wrapping to a huge
  // size.
  add("    " + std::string(static_cast<std::size_t>(in.total < 0 ? 0 : in.total + 1), '*'));
  add("    |------ Average --------|Above|High|------ Very High ------------|");
  add("");
  add(space);
  add("");
  add(space);
  add("Item Detail - Grouped from highest to lowest endorsement: ");
  add(space);
  struct Group {
    const char* heading;
    int value;
    const char* separatorAfter;  // nullptr after the last group
  };
  // The separator after SOME is an empty line, the others one space.
  const Group groups[] = {{"Items answered:  VERY MUCH ", 4, " "},
                          {"Items answered:  MUCH ", 3, " "},
                          {"Items answered:  SOME ", 2, ""},
                          {"Items answered:  A LITTLE ", 1, " "},
                          {"Items answered:  VERY LITTLE ", 0, nullptr}};
  // Scans all items once per group, so items stay in number order within a group. An answer
  // outside 0 to 4 would be listed nowhere, and a group without items still prints its heading.
  for (const Group& g : groups) {
    add(g.heading);
    for (int i = 0; i < kItemCount; ++i)
      if (in.answers[i] == g.value) add("  " + texts.itemReport[i]);
    if (g.separatorAfter) add(g.separatorAfter);
  }
  add("");
  add(space);
  add(texts.reportCredits);
  add(std::string(78, '_'));
  // The page break stays last, after the closing rule.
  add(kit::kPageBreak);
  return out;
}

std::string reportBytes(const ReportInput& in, const InstrumentTexts& texts) {
  return common::printerBytes(reportLines(in, texts));
}

ReportInput scoredInput(ReportDate date, std::string lastName, const Answers& answers) {
  ReportInput in;
  in.date = date;
  in.lastName = std::move(lastName);
  in.answers = answers;
  in.total = totalOf(answers);
  in.interpretation = interpretationOf(in.total);
  return in;
}

}  // namespace halvex
