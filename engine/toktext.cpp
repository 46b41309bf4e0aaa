#include "engine/toktext.h"

#include <cctype>

#include "engine/numtext.h"

namespace Module1 {

OpCode OperatorCode(std::string_view n) {
  static constexpr std::pair<std::string_view, OpCode> kNames[] = {
      {"+", OpCode::Add},       {"-", OpCode::Sub},       {"*", OpCode::Mul},
      {"/", OpCode::Div},       {"^", OpCode::Pow},       {"abs", OpCode::Abs},
      {"sqr", OpCode::Sqr},     {"sin", OpCode::Sin},     {"cos", OpCode::Cos},
      {"tan", OpCode::Tan},     {"exp", OpCode::Exp},     {"ln", OpCode::Ln},
      {"log", OpCode::Log},     {"sinh", OpCode::Sinh},   {"cosh", OpCode::Cosh},
      {"tanh", OpCode::Tanh},   {"asin", OpCode::Asin},   {"acos", OpCode::Acos},
      {"atan", OpCode::Atan},   {"perm", OpCode::Perm},   {"comb", OpCode::Comb},
      {"!", OpCode::Fact},      {"random", OpCode::Random}, {"erf", OpCode::Erf},
      {"Jn", OpCode::Jn},       {"Yn", OpCode::Yn},       {"Gamma", OpCode::Gamma},
      {"Pn", OpCode::Pn},
  };
  for (const auto& [name, code] : kNames)
    if (name == n) return code;
  return OpCode::UserFunction;
}

TokText::TokText(const TokText& o) { *this = o; }

TokText& TokText::operator=(const TokText& o) {
  if (this == &o) return *this;
  if (!o.pending_) text_ = o.text_;
  pending_ = o.pending_;
  rounded_ = o.rounded_;
  class_ = o.class_;
  op_ = o.op_;
  opKnown_ = o.opKnown_;
  value_ = o.value_;
  number_ = o.number_;
  blank_ = o.blank_;
  return *this;
}

void TokText::Set(std::string_view s) {
  text_.assign(s);
  pending_ = false;
  rounded_ = true;
  class_ = Class::Unknown;
  opKnown_ = false;
}

void TokText::SetNumber(double v, bool leadingBlank) {
  number_ = v;
  blank_ = leadingBlank;
  pending_ = true;
  rounded_ = false;
  class_ = Class::Number;
  opKnown_ = true;
  op_ = OpCode::UserFunction;  // a number text is no operator name
}

const std::string& TokText::str() const {
  if (pending_) {
    char buf[40];
    const int n = FormatNumText(number_, buf);
    const int skip = !blank_ && buf[0] == ' ' ? 1 : 0;
    text_.assign(buf + skip, n - skip);
    pending_ = false;
  }
  return text_;
}

bool TokText::operator==(std::string_view s) const {
  // A number text never starts with a letter.
  if (pending_ && (s.empty() || std::isalpha(static_cast<unsigned char>(s[0])) || s[0] == '_')) return false;
  return str() == s;
}

TokText::Class TokText::Classify() const {
  if (class_ == Class::Unknown) {
    Class c = text_ == "PI" ? Class::Pi : text_ == "E" ? Class::E
              : IsNumberText(text_) ? Class::Number : Class::Other;
    value_ = (c == Class::Pi || c == Class::E) ? 0 : LeadingNumber(text_);
    class_ = c;
  }
  return class_;
}

double TokText::Value() const {
  Classify();
  if (!rounded_) {
    value_ = RoundSignificant(number_);
    rounded_ = true;
  }
  return value_;
}

OpCode TokText::Op() const {
  if (!opKnown_) {
    op_ = OperatorCode(text_);
    opKnown_ = true;
  }
  return op_;
}

}  // namespace Module1
