#pragma once
// A row that is one chain of operations on one running value: the free variable (or its
// 15-digit round trip, as a repeated name reads it), taken by + - * / and whole powers with
// constants, the variable or its round trip, one after the other in the row's order. Such a
// row is computed in registers, without the evaluator's loop, its stack and its names: the
// same operations in the same order, so the same bits. Parts made of constants alone ((2+3))
// are computed once when the chain is built, as the evaluator computes them.
#include <array>
#include <cmath>
#include <cstdint>

#include "engine/module1.h"
#include "engine/toktext.h"

namespace Module1 {

// WholePower beyond kShortPower factors, continuing from the last power of the same base when
// its exponent is not higher.
double LongWholePower(double b, int n);
inline constexpr int kShortPower = 8;  // multiplied out at once, cheaper than LongWholePower's look-up
// b ^ n for a whole n from 1 to 32766 as Power computes it when the result is finite: b, then
// b times the product before; 0 for b = 0. (Its counter overflows after n = 32767.)
[[gnu::always_inline]] inline double WholePower(double b, double n) {
  const int k = static_cast<int>(n);
  if (k > kShortPower) return LongWholePower(b, k);
  if (b == 0) return 0;
  double r = b;
  for (int j = k; j > 1; --j) r = b * r;
  return r;
}
// The exponents WholePower takes.
inline bool IsWholeExponent(double n) { return n >= 1 && n <= 32766 && static_cast<double>(static_cast<int32_t>(n)) == n; }

class Chain {
  // top = top op b, or for SubFrom, DivInto and PowerOf b op top.
  enum class Op : uint8_t { Add, Sub, Mul, Div, SubFrom, DivInto, Power, PowerOf };
  // Where b comes from: the constant, the variable or its round trip.
  static constexpr uint8_t kConstant = 0, kVariable = 1, kRound = 2;
  // A link's operator and the source of its operand; kEnd follows the last link.
  static constexpr uint8_t Code(Op op, uint8_t source) { return static_cast<uint8_t>(static_cast<uint8_t>(op) * 3 + source); }
  static constexpr uint8_t kEnd = 24;
  struct Link {
    double constant;
    uint8_t code;
  };

 public:
  // Works out the chain of a row whose steps are prepared (PrimeRow, PrepareKeptRow); a row
  // that is not one leaves the chain empty.
  void Build(const TokText* value, const int16_t* kind, const int16_t* link, int16_t m);

  // The row's value with every name taking var, as the evaluator computes it in a run with a
  // free variable, and ErrorFlag 0. When the chain is empty, the run has no free variable, a
  // power's exponent is not whole from 1 to 32766 or a result is not finite, nothing has
  // changed and otherwise(context, var, value) computes the row from the start instead (the
  // evaluator, with its messages), in one call.
  using Otherwise = bool (*)(const void* context, double var, double& value);
  bool Evaluate(double var, double& value, Otherwise otherwise, const void* context) const;

  // The same for the commonest chain, one link with a constant (x+5, k^2), computed in place
  // without a call; false, with nothing changed, for every other chain and where Evaluate
  // would call otherwise.
  [[gnu::always_inline]] bool RunOne(double var, double& value) const {
    if (count_ != 1 || start_ != kVariable || !(VarSource == 1 || IntegActive == 1)) return false;
    const double c = links_[0].constant;
    double top = var;
    switch (links_[0].code) {
      case Code(Op::Add, kConstant): top = top + c; break;
      case Code(Op::Sub, kConstant): top = top - c; break;
      case Code(Op::Mul, kConstant): top = top * c; break;
      case Code(Op::Div, kConstant): top = top / c; break;
      case Code(Op::SubFrom, kConstant): top = c - top; break;
      case Code(Op::DivInto, kConstant): top = c / top; break;
      case Code(Op::Power, kConstant):
        if (c > kShortPower) return false;
        top = WholePower(top, c);
        break;
      default: return false;
    }
    if (!std::isfinite(top)) return false;
    ErrorFlag = 0;
    value = top;
    return true;
  }

 private:
  int8_t count_ = -1;
  uint8_t start_ = kVariable;  // the running value starts as the variable or its round trip
  bool readsRound_ = false;
  std::array<Link, kMaxTokens / 2 + 1> links_;
};

}  // namespace Module1
