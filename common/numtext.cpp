#include "common/numtext.h"

#include <charconv>
#include <cmath>
#include <cstdlib>
#include <string>

namespace common {
namespace {

// Decimal digits of |value| as (digits, exponent) where
// value = 0.digits * 10^exponent.
struct Decimal {
  std::string digits;  // no leading zeros; empty for zero
  int exponent = 0;
  bool negative = false;
};

Decimal toDecimal(double value) {
  Decimal d;
  d.negative = std::signbit(value);
  char buf[64];
  // Twelve significant digits: enough for any score, and it absorbs the
  // last-bit noise of arithmetic so that a computed 37.5 is still a half.
  auto res = std::to_chars(buf, buf + sizeof buf, std::fabs(value), std::chars_format::scientific, 11);
  std::string s(buf, res.ptr);
  auto e = s.find('e');
  std::string mant = s.substr(0, e);
  int exp10 = std::atoi(s.c_str() + e + 1);
  std::string digits;
  for (char c : mant)
    if (c != '.') digits += c;
  // mant is d.ddd * 10^exp10 == 0.dddd * 10^(exp10+1)
  size_t nz = digits.find_first_not_of('0');
  if (nz == std::string::npos) return d;  // zero
  digits.erase(0, nz);
  while (!digits.empty() && digits.back() == '0') digits.pop_back();
  d.digits = digits;
  d.exponent = exp10 + 1;
  return d;
}

// Rounds |value| to `decimals` places, halves away from zero; returns the
// integer scaled by 10^decimals as a digit string (may be "0").
std::string roundedDigits(const Decimal& d, int decimals) {
  if (d.digits.empty()) return "0";
  // Position of the last kept digit, counted in d.digits (0-based).
  int keep = d.exponent + decimals;  // number of digits kept
  if (keep < 0) return "0";
  std::string kept;
  bool roundUp = false;
  if (keep >= static_cast<int>(d.digits.size())) {
    kept = d.digits + std::string(keep - d.digits.size(), '0');
  } else {
    kept = d.digits.substr(0, keep);
    roundUp = d.digits[keep] >= '5';
  }
  if (kept.empty()) kept = "0";
  if (roundUp) {
    int i = static_cast<int>(kept.size()) - 1;
    while (i >= 0) {
      if (kept[i] == '9') {
        kept[i] = '0';
        --i;
      } else {
        ++kept[i];
        break;
      }
    }
    if (i < 0) kept.insert(kept.begin(), '1');
  }
  size_t nz = kept.find_first_not_of('0');
  return nz == std::string::npos ? "0" : kept.substr(nz);
}

}  // namespace

std::string formatFixed(double value, int decimals) {
  if (std::isnan(value)) return "nan";
  if (std::isinf(value)) return value < 0 ? "-inf" : "inf";
  if (decimals < 0) decimals = 0;
  Decimal d = toDecimal(value);
  std::string scaled = roundedDigits(d, decimals);
  if (static_cast<int>(scaled.size()) <= decimals)
    scaled.insert(0, decimals + 1 - scaled.size(), '0');
  std::string out;
  bool isZero = scaled.find_first_not_of('0') == std::string::npos;
  if (d.negative && !isZero) out += '-';
  if (decimals == 0) {
    out += scaled;
  } else {
    out += scaled.substr(0, scaled.size() - decimals);
    out += '.';
    out += scaled.substr(scaled.size() - decimals);
  }
  return out;
}

long long roundHalfAway(double value) {
  return std::stoll(formatFixed(value, 0));
}

long long roundHalfUp(double value) {
  if (value >= 0) return roundHalfAway(value);
  // For negatives an exact half goes towards zero.
  long long away = roundHalfAway(value);
  Decimal d = toDecimal(value);
  // An exact half has exactly one digit after the point, and it is 5.
  bool half = d.exponent >= 0 && static_cast<int>(d.digits.size()) == d.exponent + 1 &&
              d.digits.back() == '5';
  return half ? away + 1 : away;
}

std::string rightJustify(std::string_view text, int width) {
  if (width <= 0) return {};
  if (static_cast<int>(text.size()) >= width) return std::string(text.substr(0, width));
  return std::string(width - text.size(), ' ') + std::string(text);
}

std::string leftJustify(std::string_view text, int width) {
  if (width <= 0) return {};
  if (static_cast<int>(text.size()) >= width) return std::string(text.substr(0, width));
  return std::string(text) + std::string(width - text.size(), ' ');
}

}  // namespace common
