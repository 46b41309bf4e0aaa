#pragma once
// Simultaneous linear equations by Gauss-Jordan elimination without pivoting: the n equations
// a(i, 1) X1 + ... + a(i, n) Xn = c(i), i and j from 1 to n (at most 10).
#include <array>

namespace Analysis {

inline constexpr int kMaxEquations = 10;

struct LinearSystem {
  int n = 0;
  std::array<std::array<double, kMaxEquations + 1>, kMaxEquations + 1> a{};  // a[i][j]
  std::array<double, kMaxEquations + 1> c{};
};

// Eliminates below and then above the diagonal, over the whole of each row and never
// exchanging rows, and divides out the diagonal into x[1..n]. False when a diagonal element is
// exactly 0 where it serves as a pivot or divisor. A result that is not finite is an
// "Overflow" run-time failure.
bool SolveGaussJordan(LinearSystem system, std::array<double, kMaxEquations + 1>& x);

// Whether some equation of the system misses its right-hand side by more than `limit` at x
// (a sum that is not finite is an "Overflow" run-time failure).
bool ResidualExceeds(const LinearSystem& system, const std::array<double, kMaxEquations + 1>& x, double limit);

}  // namespace Analysis
