#pragma once
// The text of one token of a postfix row. A value written back as number text is kept as its
// Double and formatted only when somebody reads the text, and what a text reads as (a number,
// PI, E, an operator) is worked out once and remembered: the evaluation of a compiled row at
// thousands of points then pays for no strings. Short texts (every number text among them)
// live inside the token, so copying a row copies no strings.
#include <cmath>
#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>

namespace Module1 {

// The operators and functions that ApplyOperator knows, in the order it compares them.
enum class OpCode : int8_t {
  Unknown = -1,
  Add, Sub, Mul, Div, Pow, Abs, Sqr, Sin, Cos, Tan, Exp, Ln, Log, Sinh, Cosh, Tanh, Asin, Acos,
  Atan, Perm, Comb, Fact, Random, Erf, Jn, Yn, Gamma, Pn,
  UserFunction,  // any other text: the call of a user-defined function
};
OpCode OperatorCode(std::string_view name);

double RoundSignificant(double v, int digits);

// RoundSignificant(v, 15) without text: the 15-digit decimal nearest to v (ties to even, as
// to_chars rounds) read back as the Double nearest to it (as from_chars reads), in integer
// arithmetic for 1E-8 <= |v| < 1E+15 and through RoundSignificant elsewhere.
double RoundFifteenNearHalf(double v);  // the same, worked out exactly
namespace rounding {
inline constexpr double kPow10[23] = {1e0,  1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7,
                                      1e8,  1e9,  1e10, 1e11, 1e12, 1e13, 1e14, 1e15,
                                      1e16, 1e17, 1e18, 1e19, 1e20, 1e21, 1e22};
// The least Double at or above 10^j, j = -8..15: a >= kAtLeast[j + 8] exactly when a >= 10^j.
// Only the Doubles nearest to 1E-7 and 1E-6 lie below their powers of ten.
inline constexpr double kAtLeast[24] = {
    1e-8, 0x1.ad7f29abcaf49p-24, 0x1.0c6f7a0b5ed8ep-20, 1e-5, 1e-4, 1e-3, 1e-2, 1e-1,
    1e0,  1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7,
    1e8,  1e9,  1e10, 1e11, 1e12, 1e13, 1e14, 1e15};
// The decimal exponent of 1E-8 <= a < 1E+15 with the biased binary exponent `biased`:
// floor(log10(a)) is the binary exponent's decimal part or one more.
inline int DecimalExponent(double a, int biased) {
  int e = ((biased - 1023) * 78913) >> 18;
  if (a >= kAtLeast[e + 9]) ++e;
  return e;
}
}  // namespace rounding

inline double RoundFifteen(double v) {
  const double a = std::fabs(v);
  if (!(a >= 1e-8 && a < 1e15)) [[unlikely]] return RoundSignificant(v, 15);
  // A whole number below 10^15 has at most 15 digits: its text reads back as itself.
  if (static_cast<double>(static_cast<int64_t>(a)) == a) return v;
  uint64_t bits;
  std::memcpy(&bits, &a, sizeof bits);
  const int e = rounding::DecimalExponent(a, static_cast<int>(bits >> 52));
  // The 15 digits: a * 10^(14 - e) rounded to a whole number, ties to even. The product is
  // within 1/16 of the exact one; only when it lies that close to a half is it worked out
  // exactly.
  const double scaled = a * rounding::kPow10[14 - e];
  constexpr double kTwo52 = 4503599627370496.0;
  const double digits = (scaled + kTwo52) - kTwo52;
  if (!(std::fabs(scaled - digits) < 0.4375)) [[unlikely]] return RoundFifteenNearHalf(v);
  // Both factors are exact Doubles: one correctly rounded division, as reading the text gives.
  const double r = digits / rounding::kPow10[14 - e];
  return v < 0 ? -r : r;
}

class TokText {
 public:
  TokText() = default;
  TokText(const TokText& o) { *this = o; }
  TokText& operator=(const TokText& o) {
    if (this != &o) {
      s_ = o.s_;
      if (o.s_.isLong) text_ = o.text_;
      textBuilt_ = false;
    }
    return *this;
  }
  TokText(std::string_view s) { Set(s); }
  TokText& operator=(std::string_view s) {
    Set(s);
    return *this;
  }
  TokText& operator=(const std::string& s) { return *this = std::string_view(s); }
  TokText& operator=(const char* s) { return *this = std::string_view(s); }

  // The text becomes the number text of v (15 significant digits, a leading blank before
  // values of 0 and above unless leadingBlank is false).
  void SetNumber(double v, bool leadingBlank = true);

  const std::string& str() const;
  bool operator==(std::string_view s) const;
  // Both texts are the same (as str() == o.str(), without building strings).
  bool SameText(const TokText& o) const;
  bool empty() const { return !s_.pending && !s_.isLong && s_.size == 0; }

  // What the text reads as: a number, PI, E or anything else (a name, an operator).
  enum class Class : int8_t { Unknown, Number, Pi, E, Other };
  Class Classify() const { return s_.cls != Class::Unknown ? s_.cls : ReadText(); }
  // What the text is known to read as, without reading it (Unknown when not read yet).
  Class KnownClass() const { return s_.cls; }
  bool IsPI() const { return Classify() == Class::Pi; }
  bool IsE() const { return Classify() == Class::E; }
  // The numeric test of the text (blanks at either end aside, one decimal number).
  bool IsNumber() const { return Classify() == Class::Number; }
  // The numeric value of the text: its longest numeric beginning, 0 when there is none.
  double Value() const { return s_.cls != Class::Unknown && s_.rounded ? s_.value : ReadValue(); }
  // What Value() gave, without reading again: valid once Value() has been called.
  double KnownValue() const { return s_.value; }
  OpCode Op() const { return s_.opKnown ? s_.op : LookUpOp(); }
  // Works out now what the text reads as, so that copies carry it; a text whose reading
  // fails (a number too large) stays unread, to fail where it is read.
  void Prime() const;
  // How the evaluator takes this entry of its row, worked out by the evaluator from the row's
  // kinds and links and carried by copies; 0 until then and whenever the text changes.
  int8_t Step() const { return s_.step; }
  void SetStep(int8_t step) const { s_.step = step; }

 private:
  static constexpr int kInline = 22;  // the longest number text is 22 characters
  void Set(std::string_view s);
  void Store(std::string_view s) const;
  void Format() const;
  std::string_view View() const;  // the text, once no number is pending
  Class ReadText() const;
  double ReadValue() const;
  OpCode LookUpOp() const;

  // Everything but a long text: copied as one block.
  struct State {
    char chars[kInline] = {};
    uint8_t size = 0;
    bool isLong = false;   // the text is longer than kInline and lives in text_
    bool pending = false;  // the text is NumText(number) and has not been formatted
    bool rounded = true;   // value holds what the text reads as
    bool blank = true;
    bool opKnown = false;
    Class cls = Class::Unknown;
    OpCode op = OpCode::Unknown;
    int8_t step = 0;
    double value = 0;
    double number = 0;
  };
  mutable State s_;
  mutable std::string text_;       // a long text, or the short text built for str()
  mutable bool textBuilt_ = false; // text_ holds the short text
};

}  // namespace Module1
