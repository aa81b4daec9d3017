#include "common/numtext.h"

#include <array>
#include <bit>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>
#include <stdexcept>
#include <string>

namespace common {
namespace {

// |value| in decimal as 0.digits * 10^exponent, to twelve significant digits:
// enough for any score, and it absorbs the last-bit noise of arithmetic so
// that a computed 37.5 is still a half. Nothing here touches the heap: the
// reports format thousands of numbers.
struct Decimal {
  char digits[12];  // no leading zeros, no trailing zeros
  int count = 0;    // 0 for zero
  int exponent = 0;
  bool negative = false;
};

// The twelve digits from one extended-precision product, for the values
// scores come in. The product misses the exact one by under 1e-7, so the
// result is taken only where that cannot change the rounding: away from a
// half and from the ends of the twelve-digit range. False leaves the rest to
// the exact conversion.
bool quickDecimal(double x, Decimal& d) {
  if constexpr (std::numeric_limits<long double>::digits < 64) {
    return false;
  } else {
    if (x == 0) return true;  // count 0
    if (!(x >= 1e-15 && x < 1e15)) return false;
    // 10^0 .. 10^26, all exact in 64 bits of mantissa.
    static constexpr auto kPowers = [] {
      std::array<long double, 27> p{};
      long double v = 1;
      for (long double& e : p) {
        e = v;
        v *= 10;
      }
      return p;
    }();
    // The binary exponent from the bits (x is normal here), then
    // floor(log10 x) within one, which the loop below puts right.
    const int exp2 = static_cast<int>((std::bit_cast<std::uint64_t>(x) >> 52) & 0x7ff) - 1023;
    int exp10 = exp2 * 30103 / 100000;
    if (exp2 < 0) --exp10;
    long double scaled = 0;
    for (int tries = 0;; ++tries) {
      if (tries == 3) return false;
      const int k = 11 - exp10;  // scaled = x * 10^k has twelve digits before the point
      if (k > 26 || k < -26) return false;
      scaled = k >= 0 ? static_cast<long double>(x) * kPowers[static_cast<std::size_t>(k)]
                      : static_cast<long double>(x) / kPowers[static_cast<std::size_t>(-k)];
      if (scaled >= 1e12L) {
        ++exp10;
      } else if (scaled < 1e11L) {
        --exp10;
      } else {
        break;
      }
    }
    // Near 10^12 the rounding may carry into a thirteenth digit.
    if (scaled >= 1e12L - 1) return false;
    const auto whole = static_cast<std::uint64_t>(scaled);
    const long double fraction = scaled - static_cast<long double>(whole);
    if (fraction > 0.5L - 1e-6L && fraction < 0.5L + 1e-6L) return false;
    const std::uint64_t n = whole + (fraction > 0.5L ? 1 : 0);
    // Two halves of six digits, each in 32-bit arithmetic, two digits a step
    // from a table of "00" to "99".
    static constexpr auto kPairs = [] {
      std::array<char, 200> t{};
      for (int i = 0; i < 100; ++i) {
        t[static_cast<std::size_t>(2 * i)] = static_cast<char>('0' + i / 10);
        t[static_cast<std::size_t>(2 * i + 1)] = static_cast<char>('0' + i % 10);
      }
      return t;
    }();
    auto six = [](std::uint32_t v, char* out) {
      for (int i = 4; i >= 0; i -= 2, v /= 100) std::memcpy(out + i, &kPairs[2 * (v % 100)], 2);
    };
    six(static_cast<std::uint32_t>(n / 1000000), d.digits);
    six(static_cast<std::uint32_t>(n % 1000000), d.digits + 6);
    int count = 12;
    while (count > 0 && d.digits[count - 1] == '0') --count;
    d.count = count;
    d.exponent = exp10 + 1;
    return true;
  }
}

Decimal toDecimal(double value) {
  Decimal d;
  d.negative = std::signbit(value);
  if (quickDecimal(std::fabs(value), d)) return d;
  // d.ddddddddddde+XX: one digit, the point, eleven digits, the exponent.
  char buf[32];
  const auto res = std::to_chars(buf, buf + sizeof buf, std::fabs(value), std::chars_format::scientific, 11);
  const auto* e = static_cast<const char*>(std::memchr(buf, 'e', static_cast<std::size_t>(res.ptr - buf)));
  if (e == nullptr || buf[0] == '0') return d;  // zero
  const char* p = e + 1;
  const bool negativeExponent = *p == '-';
  if (*p == '+' || *p == '-') ++p;
  int exp10 = 0;
  std::from_chars(p, res.ptr, exp10);
  if (negativeExponent) exp10 = -exp10;
  int n = 0;
  for (const char* c = buf; c < e; ++c)
    if (*c != '.') d.digits[n++] = *c;
  while (n > 0 && d.digits[n - 1] == '0') --n;
  d.count = n;
  d.exponent = exp10 + 1;  // d.ddd * 10^exp10 == 0.dddd * 10^(exp10 + 1)
  return d;
}

// The value rounded to `decimals` places, halves away from zero, and scaled
// by 10^decimals: `length` digits from `first`, then `zeros` zeros; the
// single digit "0" when it rounds to nothing.
struct Scaled {
  char buf[13];  // buf[0] takes a carry out of the top digit
  const char* first = buf;
  int length = 0;
  int zeros = 0;
  bool zero() const { return zeros == 0 && length == 1 && *first == '0'; }
};

void roundedDigits(const Decimal& d, int decimals, Scaled& s) {
  const int keep = d.exponent + decimals;  // number of digits kept
  if (d.count == 0 || keep < 0) {
    s.buf[0] = '0';
    s.first = s.buf;
    s.length = 1;
    return;
  }
  if (keep >= d.count) {
    std::memcpy(s.buf, d.digits, static_cast<std::size_t>(d.count));
    s.first = s.buf;
    s.length = d.count;
    s.zeros = keep - d.count;
    return;
  }
  // keep < count <= 12: the kept digits go to buf[1..keep], the carry from
  // the first dropped one runs back through them.
  std::memcpy(s.buf + 1, d.digits, static_cast<std::size_t>(keep));
  s.first = s.buf + 1;
  s.length = keep;
  if (d.digits[keep] >= '5') {
    int i = keep;
    while (i >= 1 && s.buf[i] == '9') s.buf[i--] = '0';
    if (i >= 1) {
      ++s.buf[i];
    } else {
      s.buf[0] = '1';
      s.first = s.buf;
      ++s.length;
    }
  }
  // The kept digits start with a nonzero one, so only keeping none is zero.
  if (s.length == 0) {
    s.buf[0] = '0';
    s.first = s.buf;
    s.length = 1;
  }
}

char* copyText(char* first, char* last, const char* text) {
  const std::size_t n = std::strlen(text);
  if (static_cast<std::size_t>(last - first) < n) return nullptr;
  std::memcpy(first, text, n);
  return first + n;
}

}  // namespace

char* formatFixed(char* first, char* last, double value, int decimals) {
  if (std::isnan(value)) return copyText(first, last, "nan");
  if (std::isinf(value)) return copyText(first, last, value < 0 ? "-inf" : "inf");
  if (decimals < 0) decimals = 0;
  const Decimal d = toDecimal(value);
  Scaled s;
  roundedDigits(d, decimals, s);
  // At least one digit before the point.
  const long digits = static_cast<long>(s.length) + s.zeros;
  const long padding = digits <= decimals ? decimals + 1 - digits : 0;
  const bool minus = d.negative && !s.zero();
  const long total = (minus ? 1 : 0) + padding + digits + (decimals > 0 ? 1 : 0);
  if (last - first < total) return nullptr;
  // The padded digit string, with the point written before its last
  // `decimals` digits.
  const long all = padding + digits;
  const long pointAt = all - decimals;  // digits before the point
  char* out = first;
  if (minus) *out++ = '-';
  for (long i = 0; i < all; ++i) {
    if (i == pointAt && decimals > 0) *out++ = '.';
    const long j = i - padding;  // index in the scaled digits
    *out++ = j < 0 ? '0' : j < s.length ? s.first[j] : '0';
  }
  return out;
}

std::string formatFixed(double value, int decimals) {
  char buf[kFixedRoom];
  if (decimals <= kFixedRoomDecimals) {
    char* end = formatFixed(buf, buf + sizeof buf, value, decimals);
    return std::string(buf, end);
  }
  std::string out(kFixedRoom + static_cast<std::size_t>(decimals), '\0');
  out.resize(static_cast<std::size_t>(formatFixed(out.data(), out.data() + out.size(), value, decimals) - out.data()));
  return out;
}

long long roundHalfAway(double value) {
  char buf[kFixedRoom];
  char* end = formatFixed(buf, buf + sizeof buf, value, 0);
  long long n = 0;
  const char* p = buf;
  if (*p == '-') ++p;
  const auto res = std::from_chars(p, end, n);
  if (res.ec != std::errc() || res.ptr != end) throw std::out_of_range("roundHalfAway: " + std::string(buf, end));
  return buf[0] == '-' ? -n : n;
}

long long roundHalfUp(double value) {
  if (value >= 0) return roundHalfAway(value);
  // For negatives an exact half goes towards zero.
  const long long away = roundHalfAway(value);
  const Decimal d = toDecimal(value);
  // An exact half has exactly one digit after the point, and it is 5.
  const bool half = d.exponent >= 0 && d.count == d.exponent + 1 && d.digits[d.count - 1] == '5';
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
