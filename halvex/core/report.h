#pragma once
// The printed report: its lines, and the bytes the printer receives.
#include <string>
#include <string_view>
#include <vector>

#include "halvex/core/scoring.h"
#include "halvex/core/texts.h"

namespace halvex {

// The program's version, as the screens, the report and --version show it.
inline constexpr std::string_view kVersion = "1.0";

struct ReportDate {
  int year = 2000, month = 1, day = 1;
};

struct ReportInput {
  ReportDate date;
  std::string lastName;
  Answers answers{};
  int total = 0;
  std::string interpretation;
};

// The report's date as it prints it: "12-22-2026".
std::string dateText(ReportDate date);

// The report's 47 lines and more (one per item under its group), without
// line ends.
std::vector<std::string> reportLines(const ReportInput& in, const InstrumentTexts& texts);
// Each line followed by carriage return and line feed.
std::string reportBytes(const ReportInput& in, const InstrumentTexts& texts);
// A report input with total and interpretation computed from the answers.
ReportInput scoredInput(ReportDate date, std::string lastName, const Answers& answers);

}  // namespace halvex
