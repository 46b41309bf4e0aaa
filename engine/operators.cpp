// ApplyOperator: turns an operator or function token and its operand values into a value.
#include <chrono>
#include <cmath>
#include <random>

#include "engine/engine.h"
#include "engine/messages.h"
#include "engine/numtext.h"
#include "engine/runtime_failure.h"
#include "engine/higher_functions.h"
#include "engine/ui.h"

namespace Module1 {

double Random(double a) {
  static std::mt19937 generator{12345u};
  static uint32_t reseeds = 0;
  if (a >= 0) {
    // Seeded from the clock and a counter, so two reseeds within one clock tick still differ.
    const auto ticks = std::chrono::high_resolution_clock::now().time_since_epoch().count();
    std::seed_seq seq{static_cast<uint32_t>(ticks), static_cast<uint32_t>(ticks >> 32), ++reseeds};
    generator.seed(seq);
  }
  // A single-precision value uniform in [0, 1): 24 random bits.
  return static_cast<float>(generator() >> 8) * (1.0f / 16777216.0f);
}

namespace {

double Report(int16_t code) {
  ShowErrorMessage(code);
  ErrorFlag = 1;
  return 0;
}

// A 16-bit For loop counter: stepping past the 16-bit range, also after the last pass, overflows.
int32_t StepUp(int32_t i) {
  if (i + 1 > 32767) Fail(kOverflow);
  return i + 1;
}
int32_t StepDown(int32_t i) {
  if (i - 1 < -32768) Fail(kOverflow);
  return i - 1;
}

// a - trunc(a) == 0, without a library call: a whole number (not infinite, not NaN).
bool IsWhole(double a) {
  if (std::fabs(a) < 4503599627370496.0) return static_cast<double>(static_cast<int64_t>(a)) == a;
  return std::isfinite(a);  // from 2^52 up every Double is whole
}

double Power(double b, double a) {
  if (a == 0) return 1;
  if (b == 0) return 0;
  if (IsWhole(a)) {
    // TruncInt16 of a whole |a|, without its library call.
    if (std::fabs(a) > 32767) Fail(kOverflow);
    const auto n = static_cast<int32_t>(std::fabs(a));
    double r = 1;
    for (int32_t i = 1; i <= n; i = StepUp(i)) r = Checked(b * r);
    if (a < 0) {
      if (r == 0) Fail(kDivisionByZero);
      r = Checked(1 / r);
    }
    return r;
  }
  if (b < 0) return Report(14);
  return Checked(std::exp(Checked(a * std::log(b))));
}

double Factorial(double a) {
  const int32_t n = RoundInt16(a);
  int32_t p = 1;
  for (int32_t i = 1; i <= n; i = StepUp(i)) p = CheckedMul32(i, p);
  return p;
}

// The falling product n (n-1) ... (n-r+1) of perm and comb, in 32 bits.
int32_t FallingProduct(int32_t n, int32_t r) {
  const int32_t lower = n - r + 1;
  if (lower < -32768 || lower > 32767) Fail(kOverflow);
  int32_t p = 1;
  for (int32_t i = n; i >= lower; i = StepDown(i)) p = CheckedMul32(i, p);
  return p;
}

double Combinations(double b, double a) {
  const int32_t n = RoundInt16(b), r = RoundInt16(a);
  const int32_t p = FallingProduct(n, r);
  int32_t q = 1;
  for (int32_t i = 1; i <= r; i = StepUp(i)) q = CheckedMul32(i, q);
  return static_cast<double>(p) / static_cast<double>(q);
}

// Arcsine of |a| by the approximation of Abramowitz and Stegun 4.4.46.
double ArcSineOfMagnitude(double y) {
  static constexpr double c[8] = {1.5707963050,  -0.2145988016, 0.0889789874,  -0.0501743046,
                                  0.0308918810,  -0.0170881256, 0.0066700901,  -0.0012624911};
  double p = c[0], power = 1;
  for (int k = 1; k < 8; ++k) {
    power = power * y;
    p = p + c[k] * power;
  }
  return kPI / 2 - std::sqrt(1 - y) * p;
}

double Special(double (*f)(double, double, bool&), double b, double a) {
  bool outOfRange = false;
  double v = f(b, a, outOfRange);
  return outOfRange ? Report(16) : v;
}
double Special(double (*f)(double, bool&), double a) {
  bool outOfRange = false;
  double v = f(a, outOfRange);
  return outOfRange ? Report(16) : v;
}

double Compute(const TokText& name, const double* stack, int16_t top, int16_t arity, double a, double b) {
  switch (name.Op()) {
    case OpCode::Add: return Checked(b + a);
    case OpCode::Sub: return Checked(b - a);
    case OpCode::Mul: return Checked(b * a);
    case OpCode::Div: return a == 0 ? Report(11) : Checked(b / a);
    case OpCode::Pow: return Power(b, a);
    case OpCode::Abs: return std::fabs(a);
    case OpCode::Sqr: return a < 0 ? Report(12) : std::sqrt(a);
    case OpCode::Sin: return Checked(std::sin(a));
    case OpCode::Cos: return Checked(std::cos(a));
    case OpCode::Tan: return Checked(std::tan(a));
    case OpCode::Exp: return Checked(std::exp(a));
    case OpCode::Ln: return a <= 0 ? Report(13) : Checked(std::log(a));
    case OpCode::Log: return a <= 0 ? Report(13) : Checked(std::log(a) / std::log(10.0));
    case OpCode::Sinh: return Checked((Checked(std::exp(a)) - Checked(std::exp(-a))) / 2);
    case OpCode::Cosh: return Checked((Checked(std::exp(a)) + Checked(std::exp(-a))) / 2);
    case OpCode::Tanh: {
      const double ep = Checked(std::exp(a)), em = Checked(std::exp(-a));
      return Checked((ep - em) / (em + ep));
    }
    case OpCode::Asin:
    case OpCode::Acos: {
      if (a < -1 || a > 1) return Report(15);
      double s = ArcSineOfMagnitude(std::fabs(a));
      const bool acos = name.Op() == OpCode::Acos;
      if (acos) s = kPI / 2 - s;
      // Odd and reflected continuations keep both functions in their principal ranges.
      if (a < 0) s = acos ? kPI - s : -s;
      return s;
    }
    case OpCode::Atan: return std::atan(a);
    case OpCode::Perm: return FallingProduct(RoundInt16(b), RoundInt16(a));
    case OpCode::Comb: return Combinations(b, a);
    case OpCode::Fact: return Factorial(a);
    case OpCode::Random: return Random(a);
    case OpCode::Erf: return Special(SpecialErf, a);
    case OpCode::Jn: return Special(SpecialJn, b, a);
    case OpCode::Yn: return Special(SpecialYn, b, a);
    case OpCode::Gamma: return Special(SpecialGamma, a);
    case OpCode::Pn: return Special(SpecialPn, b, a);
    case OpCode::UserFunction:
    case OpCode::Unknown: break;
  }
  (void)arity;
  return CallUserFunction(name.str(), stack, top);
}

}  // namespace

double ApplyOperator(const TokText& name, const double* stack, int16_t top, int16_t arity) {
  const double a = stack[top];
  const double b = arity > 1 ? stack[top - 1] : 0;
  try {
    ErrorFlag = 0;
    return Compute(name, stack, top, arity, a, b);
  } catch (const RuntimeFailure& failure) {
    // A run-time failure ends the evaluation that raised it, as a numbered message does.
    Ui().MessageBoxOk(failure.description, "TANDRO");
    ErrorFlag = 1;
    return 0;
  }
}

}  // namespace Module1
