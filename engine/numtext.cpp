#include "engine/numtext.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstring>
#include <limits>

#include "engine/runtime_failure.h"

namespace Module1 {
namespace {

// Writes v with at most `digits` significant digits in the program's number form.
int Format(double v, char* out, int digits, bool leadingBlank, bool leadingZero) {
  int n = 0;
  // Infinities and NaN have no digits to lay out, so they are written as 0 too.
  if (v == 0 || !std::isfinite(v)) {
    if (leadingBlank) out[n++] = ' ';
    out[n++] = '0';
    return n;
  }
  char sci[40];
  auto res = std::to_chars(sci, sci + sizeof sci, v, std::chars_format::scientific, digits - 1);
  const char* p = sci;
  const char* end = res.ptr;
  const bool negative = *p == '-';
  if (negative) ++p;
  // Mantissa digits without the point, trailing zeros dropped.
  char mant[24];
  int md = 0;
  for (; p < end && *p != 'e'; ++p)
    if (*p != '.') mant[md++] = *p;
  while (md > 1 && mant[md - 1] == '0') --md;
  // Rounding is already done, so a carry shows in the exponent: 999.9 at 3 digits arrives as
  // 1.00e+03 and becomes "1E+03". from_chars rejects a "+", hence the skip.
  int exp10 = 0;
  std::from_chars(p + 1 + (p[1] == '+'), end, exp10);

  if (negative) out[n++] = '-';
  else if (leadingBlank) out[n++] = ' ';
  if (exp10 < -4 || exp10 >= digits) {
    out[n++] = mant[0];
    if (md > 1) {
      out[n++] = '.';
      std::memcpy(out + n, mant + 1, md - 1);
      n += md - 1;
    }
    out[n++] = 'E';
    out[n++] = exp10 < 0 ? '-' : '+';
    int e = std::abs(exp10);
    if (e < 10) out[n++] = '0';
    n = static_cast<int>(std::to_chars(out + n, out + n + 4, e).ptr - out);
  } else if (exp10 >= 0) {
    // Zeros dropped from the mantissa come back here: 1200 has mant "12" and exp10 3.
    for (int i = 0; i <= exp10; ++i) out[n++] = i < md ? mant[i] : '0';
    if (md > exp10 + 1) {
      out[n++] = '.';
      std::memcpy(out + n, mant + exp10 + 1, md - exp10 - 1);
      n += md - exp10 - 1;
    }
  } else {
    if (leadingZero) out[n++] = '0';
    out[n++] = '.';
    // 0.05 has mant "5" and exp10 -2, so one zero goes between the point and the digits.
    for (int i = 0; i < -exp10 - 1; ++i) out[n++] = '0';
    std::memcpy(out + n, mant, md);
    n += md;
  }
  return n;
}

std::string FormatString(double v, int digits, bool blank, bool zero) {
  char buf[40];
  return std::string(buf, Format(v, buf, digits, blank, zero));
}

// The pattern of the nonzero number text [begin, end) ("-" optional, digits with an optional
// point, optionally "e" and a signed exponent): its digits rounded half up at the fifth decimal.
std::string PatternOfDigits(const char* begin, const char* end) {
  const bool negative = *begin == '-';
  const char* p = begin + negative;
  // The significant digits, as 0.digits times 10 to the power exp10 + 1.
  std::string digits;
  int beforePoint = 0;
  for (bool point = false; p < end && *p != 'e'; ++p) {
    if (*p == '.') point = true;
    else digits += *p, beforePoint += !point;
  }
  int exp10 = 0;
  if (p < end) std::from_chars(p + 1 + (p[1] == '+'), end, exp10);
  const size_t leading = digits.find_first_not_of('0');
  digits.erase(0, leading);
  exp10 += beforePoint - 1 - static_cast<int>(leading);

  const int kept = exp10 + 1 + 5;
  if (kept < 0) {
    digits.clear();
  } else if (kept < static_cast<int>(digits.size())) {
    const bool up = digits[kept] >= '5';
    digits.resize(kept);
    int i = kept - 1;
    for (; up && i >= 0 && digits[i] == '9'; --i) digits[i] = '0';
    if (up && i >= 0) ++digits[i];
    if (up && i < 0) digits.insert(digits.begin(), '1'), ++exp10;
  }
  // Integer digits without leading zeros, then decimals without trailing zeros.
  const int whole = exp10 + 1;
  std::string integer, decimals(std::max(-whole, 0), '0');
  for (int i = 0; i < static_cast<int>(digits.size()); ++i) (i < whole ? integer : decimals) += digits[i];
  if (whole > static_cast<int>(digits.size())) integer.append(whole - digits.size(), '0');
  integer.erase(0, std::min(integer.find_first_not_of('0'), integer.size()));
  while (!decimals.empty() && decimals.back() == '0') decimals.pop_back();
  const bool zero = integer.empty() && decimals.empty();
  return (negative && !zero ? "-" : "") + integer + "." + decimals;
}

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// Length of the longest numeric beginning of s (no blanks skipped), 0 when there is none.
size_t NumericPrefix(std::string_view s) {
  size_t i = 0;
  if (i < s.size() && (s[i] == '+' || s[i] == '-')) ++i;
  size_t digits = 0;
  while (i < s.size() && IsDigit(s[i])) ++i, ++digits;
  if (i < s.size() && s[i] == '.') {
    ++i;
    while (i < s.size() && IsDigit(s[i])) ++i, ++digits;
  }
  // A lone sign or point is no number, while "5." and ".5" both are.
  if (digits == 0) return 0;
  if (i < s.size() && (s[i] == 'E' || s[i] == 'e' || s[i] == 'D' || s[i] == 'd')) {
    size_t j = i + 1;
    if (j < s.size() && (s[j] == '+' || s[j] == '-')) ++j;
    size_t expDigits = 0;
    while (j < s.size() && IsDigit(s[j])) ++j, ++expDigits;
    // An exponent letter without digits stays outside the number: "2E+" has length 1.
    if (expDigits > 0) i = j;
  }
  return i;
}

}  // namespace

std::string NumText(double v, int digits) { return FormatString(v, digits, true, false); }
std::string TrimNumText(double v, int digits) { return FormatString(v, digits, false, false); }
std::string PlainNumText(double v, int digits) { return FormatString(v, digits, false, true); }
// No terminating null is written, so callers must use the returned length.
int FormatNumText(double v, char* buf, int digits) { return Format(v, buf, digits, true, false); }

std::string PatternText(double v) {
  if (v == 0 || !std::isfinite(v)) return ".";
  if (std::fabs(v) >= 1e15) {
    // Fifteen digits would not reach the units: the exact value, whose fraction (a multiple of
    // 1/8 from here up) five decimals always hold.
    char fixed[330];
    const auto res = std::to_chars(fixed, fixed + sizeof fixed, v, std::chars_format::fixed, 5);
    std::string text(fixed, res.ptr);
    while (text.back() == '0') text.pop_back();
    return text;
  }
  char sci[40];
  const auto res = std::to_chars(sci, sci + sizeof sci, v, std::chars_format::scientific, kDoubleDigits - 1);
  return PatternOfDigits(sci, res.ptr);
}

std::string PatternText(float v) {
  if (v == 0 || !std::isfinite(v)) return ".";
  // Scientific form: the plain form writes fixed notation where that is not longer, and fixed
  // notation of a single above 2^24 spells its exact binary integer (123456792 for 123456789f).
  char shortest[40];
  const auto res = std::to_chars(shortest, shortest + sizeof shortest, v, std::chars_format::scientific);
  return PatternOfDigits(shortest, res.ptr);
}

double RoundSignificant(double v, int digits) {
  if (v == 0 || !std::isfinite(v)) return v;
  char buf[40];
  // Rounding through text uses the same conversion as Format, so both agree on the digits.
  auto res = std::to_chars(buf, buf + sizeof buf, v, std::chars_format::scientific, digits - 1);
  double r = 0;
  std::from_chars(buf, res.ptr, r);
  return r;
}

// The result is a view into the caller's characters and must not outlive them. Tabs are kept.
std::string_view LTrim(std::string_view s) {
  size_t i = 0;
  while (i < s.size() && s[i] == ' ') ++i;
  return s.substr(i);
}

std::string_view Trim(std::string_view s) {
  s = LTrim(s);
  size_t n = s.size();
  while (n > 0 && s[n - 1] == ' ') --n;
  return s.substr(0, n);
}

bool IsNumberText(std::string_view s) {
  s = Trim(s);
  return !s.empty() && NumericPrefix(s) == s.size();
}

double LeadingNumber(std::string_view s) {
  s = LTrim(s);
  size_t n = NumericPrefix(s);
  if (n == 0) return 0;
  char buf[64];
  std::string big;
  char* text = buf;
  if (n >= sizeof buf) {
    big.assign(s.substr(0, n));
    text = big.data();
  } else {
    std::memcpy(buf, s.data(), n);
  }
  size_t start = 0;
  if (text[0] == '+') start = 1;
  for (size_t i = 0; i < n; ++i)
    if (text[i] == 'D' || text[i] == 'd') text[i] = 'E';
  double v = 0;
  auto res = std::from_chars(text + start, text + n, v);
  if (res.ec == std::errc::result_out_of_range) {
    // Too large is an overflow, too small reads as 0: decided by the decimal exponent of the
    // first significant digit, not by the written exponent alone.
    const char* end = text + n;
    const char* e = std::find_if(static_cast<const char*>(text + start), end, [](char c) { return c == 'E' || c == 'e'; });
    long exp10 = 0;
    // An exponent beyond the long's range stands at its end, with its sign.
    if (e != end && std::from_chars(e + 1 + (e[1] == '+'), end, exp10).ec == std::errc::result_out_of_range)
      exp10 = e[1] == '-' ? std::numeric_limits<long>::min() : std::numeric_limits<long>::max();
    const char* p = text + start + (text[start] == '-');
    long position = std::find(p, e, '.') - p - 1;  // decimal exponent of the digit at p
    for (; p < e && (*p == '0' || *p == '.'); ++p)
      if (*p == '0') --position;
    // position + exp10 > 0, without overflowing at the long's ends.
    if (exp10 > -position) Fail(kOverflow);
    return 0;
  }
  return v;
}

int16_t RoundInt16(double v) {
  double r = std::nearbyint(v);
  // Tested after rounding and before the cast: 32767.4 passes, 32767.5 fails. The negated form
  // also catches NaN, which fails every comparison.
  if (!(r >= -32768.0 && r <= 32767.0)) Fail(kOverflow);
  return static_cast<int16_t>(r);
}

int32_t RoundInt32(double v) {
  double r = std::nearbyint(v);
  if (!(r >= -2147483648.0 && r <= 2147483647.0)) Fail(kOverflow);
  return static_cast<int32_t>(r);
}

uint8_t RoundByte(double v) {
  double r = std::nearbyint(v);
  // -0.5 rounds to zero and passes; 255.5 rounds to 256 and fails.
  if (!(r >= 0.0 && r <= 255.0)) Fail(kOverflow);
  return static_cast<uint8_t>(r);
}

int16_t SaturateInt16(double v) {
  // NaN would slip through both comparisons below into the cast, so it is settled first;
  // infinities end at the limits.
  if (std::isnan(v)) return 0;
  const double r = std::nearbyint(v);
  return r > 32767 ? int16_t{32767} : r < -32768 ? int16_t{-32768} : static_cast<int16_t>(r);
}

int16_t TruncInt16(double v) {
  double r = std::trunc(v);
  // The fraction is gone before the test, so 32767.9 gives 32767 and -32768.9 gives -32768.
  if (!(r >= -32768.0 && r <= 32767.0)) Fail(kOverflow);
  return static_cast<int16_t>(r);
}

}  // namespace Module1
