#pragma once
// The text of one token of a postfix row. A value written back as number text is kept as its
// Double and formatted only when somebody reads the text, and what a text reads as (a number,
// PI, E, an operator) is worked out once and remembered: the evaluation of a compiled row at
// thousands of points then pays for no strings. Short texts (every number text among them)
// live inside the token, so copying a row copies no strings.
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

// RoundSignificant(v, 15) without text: the 15-digit decimal nearest to v (ties to even, as
// to_chars rounds) read back as the Double nearest to it (as from_chars reads), in integer
// arithmetic for 1E-8 <= |v| < 1E+15 and through RoundSignificant elsewhere.
double RoundFifteen(double v);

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
