#pragma once
// The credits lines quillam and vorka leave to the instrument's publisher:
// the same five texts, keys, widths and placeholders in both, so they live
// here once. Each program's texts hold them as a base and add their own.
#include <cstddef>
#include <string>
#include <vector>

#include "kit/core/text_file.h"

namespace ratingshell {

// Layout limits the screens and the reports rely on.
inline constexpr std::size_t kHeaderCreditsWidth = 37;        // row 2 after the 19-character header, before column 59
inline constexpr std::size_t kReportHeaderCreditsWidth = 33;  // after 47 characters of the report's first line
inline constexpr std::size_t kReportCreditsWidth = 80;        // the credits line near the report's end
inline constexpr std::size_t kTitleCreditsWidth = 57;         // title window rows 12 and 18, from column 12

struct CreditTexts {
  std::string headerCredits;        // after the header text on row 2 of the screens
  std::string reportHeaderCredits;  // end of the report's first line
  std::string reportCredits;        // the credits line near the report's end
  std::string titleCredits1;        // title screen, 12,12
  std::string titleCredits2;        // title screen, 12,18
};

// The built-in placeholders.
CreditTexts defaultCredits();

// Appends the five keys, in file order: credits.header,
// credits.reportheader, credits.report, credits.title1, credits.title2.
void appendCreditKeys(CreditTexts& credits, std::vector<kit::TextKey>& keys);

}  // namespace ratingshell
