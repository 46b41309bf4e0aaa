#pragma once
// The text and number forms shared by the whole program. Numbers are always written and read
// with "." as the decimal point, whatever the user's locale.
#include <cstdint>
#include <string>
#include <string_view>

namespace Module1 {

// Significant digits of the number texts of double and single-precision values.
inline constexpr int kDoubleDigits = 15;
inline constexpr int kSingleDigits = 7;

// Number text: at most `digits` significant digits, a blank before values of 0 and above,
// "-" before negative ones, no "0" before the point of a fraction (" .5"), exponent form
// (" 1E+15", " 1E-05") for decimal exponents below -4 or from `digits` up.
std::string NumText(double v, int digits = 15);
// Number text without its leading blank.
std::string TrimNumText(double v, int digits = 15);
// Answer text: no leading blank, "0" before the point of values below 1 ("0.5", "-0.25").
std::string PlainNumText(double v, int digits = 15);
// Writes NumText into buf (at least 32 bytes) and returns its length; no allocation.
int FormatNumText(double v, char* buf, int digits = 15);

// The statistics' number pattern ("###.#####", "#.#####"): at most five decimals, trailing zeros
// dropped, the point always written, no "0" before the point ("3.", ".25", "-1.5"), never an
// exponent; a value that rounds to 0 is "." without a sign. From 1E15 up, where fifteen digits
// no longer reach the units, the exact value.
std::string PatternText(double v);
// The same pattern on the shortest digits that read back as the same single: the rounding error
// of a single-precision value never shows (161.4f is "161.4", 0.1f ".1", 123456789f "123456790.",
// 1E+20f a 1 and twenty zeros).
std::string PatternText(float v);

// The value that NumText(v) reads back as: v rounded to `digits` significant digits.
double RoundSignificant(double v, int digits = 15);

// Numeric text: blanks at either end aside, one decimal number (optional sign, digits with
// at most one point, optionally E or D and a signed exponent). Empty or blank is not numeric.
bool IsNumberText(std::string_view s);
// The number spelled by the longest numeric beginning of s, leading blanks skipped; 0 when none.
double LeadingNumber(std::string_view s);

// Nearest integer, halves to the even neighbour; outside the range is a run-time failure.
int16_t RoundInt16(double v);
int32_t RoundInt32(double v);
uint8_t RoundByte(double v);
// Nearest integer, halves to even, saturated at the ends of the 16-bit range: a typed count
// beyond the range is too large (or below 1) like any count out there, never a failure.
int16_t SaturateInt16(double v);
// Toward zero into 16 bits; outside the range is a run-time failure.
int16_t TruncInt16(double v);

// Blanks (spaces) removed at the left / at both ends.
std::string_view LTrim(std::string_view s);
std::string_view Trim(std::string_view s);

}  // namespace Module1
