#pragma once
// A run-time failure inside a computation (overflow, invalid argument, division by zero,
// an index outside a table). Thrown by checked arithmetic and conversions and caught by the
// handler of the step that owns the computation.
#include <cfloat>
#include <cmath>
#include <cstdint>

namespace Module1 {

struct RuntimeFailure {
  const char* description;
};

inline constexpr const char* kOverflow = "Overflow";
inline constexpr const char* kDivisionByZero = "Division by zero";
inline constexpr const char* kInvalidArgument = "Invalid argument";
inline constexpr const char* kOutOfRange = "Subscript out of range";
inline constexpr const char* kTypeMismatch = "Type mismatch";

[[noreturn]] inline void Fail(const char* description) { throw RuntimeFailure{description}; }

// A floating-point result must be finite; infinity is an overflow, NaN an invalid operation.
inline double Checked(double v) {
  if (std::isfinite(v)) return v;
  Fail(std::isnan(v) ? kInvalidArgument : kOverflow);
}

// a / b: a divisor of 0 is a division by zero, a quotient beyond the Double range an overflow.
inline double CheckedDivide(double a, double b) {
  if (b == 0) Fail(kDivisionByZero);
  return Checked(a / b);
}

// A value kept in single precision; beyond its range an overflow.
inline float CheckedSingle(double v) {
  if (std::fabs(v) > FLT_MAX) Fail(kOverflow);
  return static_cast<float>(v);
}

inline int32_t CheckedMul32(int32_t a, int32_t b) {
  int32_t r;
  if (__builtin_mul_overflow(a, b, &r)) Fail(kOverflow);
  return r;
}

}  // namespace Module1
