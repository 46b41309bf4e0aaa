#pragma once
// The text of one token of a postfix row. A value written back as number text is kept as its
// Double and formatted only when somebody reads the text, and what a text reads as (a number,
// PI, E, an operator) is worked out once and remembered: the evaluation of a compiled row at
// thousands of points then pays for no strings.
#include <cstdint>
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

class TokText {
 public:
  TokText() = default;
  TokText(const TokText& o);
  TokText& operator=(const TokText& o);
  TokText(TokText&&) = default;
  TokText& operator=(TokText&&) = default;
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
  bool empty() const { return !pending_ && text_.empty(); }

  bool IsPI() const { return Classify() == Class::Pi; }
  bool IsE() const { return Classify() == Class::E; }
  // The numeric test of the text (blanks at either end aside, one decimal number).
  bool IsNumber() const { return Classify() == Class::Number; }
  // The numeric value of the text: its longest numeric beginning, 0 when there is none.
  double Value() const;
  OpCode Op() const;

 private:
  enum class Class : int8_t { Unknown, Number, Pi, E, Other };
  void Set(std::string_view s);
  Class Classify() const;

  mutable std::string text_;
  mutable bool pending_ = false;  // text_ is stale: the text is NumText(number_)
  mutable bool rounded_ = true;   // value_ holds what the text reads as
  mutable Class class_ = Class::Unknown;
  mutable OpCode op_ = OpCode::Unknown;
  mutable bool opKnown_ = false;
  mutable double value_ = 0;
  double number_ = 0;
  bool blank_ = true;
};

}  // namespace Module1
