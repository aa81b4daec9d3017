/*
 * Supplies built-in credits texts and ties each to a key and a width limit, so that a text file's
 * entries can refer to the strings directly.
 */
#include "ratingshell/core/credits.h"

namespace ratingshell {

CreditTexts defaultCredits() {
  CreditTexts t;
  t.headerCredits = "   (credits placeholder)";
  t.reportHeaderCredits = "(credits placeholder)";
  t.reportCredits = "(Credits line of the report, supplied with the instrument)";
  t.titleCredits1 = "   (Credits line supplied with the instrument)";
  t.titleCredits2 = "   (Second credits line supplied with the instrument)";
  return t;
}

// The entries take the addresses of t's own strings, so t must stay in place and outlive `keys`.
// Entries already in `keys` are kept.
void appendCreditKeys(CreditTexts& t, std::vector<kit::TextKey>& keys) {
  keys.push_back({"credits.header", &t.headerCredits, kHeaderCreditsWidth, ""});
  keys.push_back({"credits.reportheader", &t.reportHeaderCredits, kReportHeaderCreditsWidth, ""});
  keys.push_back({"credits.report", &t.reportCredits, kReportCreditsWidth, ""});
  keys.push_back({"credits.title1", &t.titleCredits1, kTitleCreditsWidth, ""});
  keys.push_back({"credits.title2", &t.titleCredits2, kTitleCreditsWidth, ""});
}

}  // namespace ratingshell
