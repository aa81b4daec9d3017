/*
 * Gives the upper limit of each answer, the words for the race and marital codes, and the reset of
 * a subject's data.
 */
#include "pellivar/core/records.h"

namespace pellivar {
namespace {

std::string_view wordFor(const std::array<std::string_view, kCodeCount>& words, int code) {
  // Code 0, not answered, must stop here: code - 1 would otherwise index far outside the array.
  if (code < 1 || code > kCodeCount) return {};
  return words[static_cast<std::size_t>(code - 1)];
}

}  // namespace

int itemMaximum(int item) {
  switch (item) {
    case static_cast<int>(Particular::Age):
    case static_cast<int>(Particular::School):
      return 99;
    case static_cast<int>(Particular::Weight):
      return 999;
    default:
      return kCodeCount;  // codes 1..5 for race and marital status, ratings 1..5
  }
}

void clearAll(TestData& data) { data = TestData{}; }

std::string_view raceWord(int code) { return wordFor(raceWords, code); }
std::string_view maritalWord(int code) { return wordFor(maritalWords, code); }

}  // namespace pellivar
