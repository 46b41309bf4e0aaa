/*
 * Solves a small linear system and checks a solution against it. SolveGaussJordan takes the system
 * by value and eliminates in that copy, so the caller's coefficients stay intact for
 * ResidualExceeds.
 */
#include "analysis/elimination.h"

#include <cmath>

#include "engine/runtime_failure.h"

namespace Analysis {
namespace {

double Finite(double v) {
  if (!std::isfinite(v)) Module1::Fail(Module1::kOverflow);
  return v;
}

// Row i less m times row k, over the whole row, and its right-hand side.
void SubtractRow(LinearSystem& s, int i, int k) {
  // Divides by the pivot, so the caller must have ruled out a zero one.
  const double m = Finite(s.a[i][k] / s.a[k][k]);
  for (int j = 1; j <= s.n; ++j) s.a[i][j] = Finite(s.a[i][j] - s.a[k][j] * m);
  s.c[i] = Finite(s.c[i] - s.c[k] * m);
}

}  // namespace

// For 2x+y=5 and x+3y=10, the first sweep turns row 2 into 2.5y=7.5, the second turns row 1 into
// 2x=2, and the division gives 1 and 3.
bool SolveGaussJordan(LinearSystem s, std::array<double, kMaxEquations + 1>& x) {
  const int n = s.n;
  for (int k = 1; k <= n - 1; ++k)
    for (int i = k + 1; i <= n; ++i) {
      if (s.a[k][k] == 0) return false;
      SubtractRow(s, i, k);
    }
  for (int k = n; k >= 2; --k)
    for (int i = k - 1; i >= 1; --i) {
      if (s.a[k][k] == 0) return false;
      SubtractRow(s, i, k);
    }
  for (int i = 1; i <= n; ++i) {
    if (s.a[i][i] == 0) return false;
    x[i] = Finite(s.c[i] / s.a[i][i]);
  }
  return true;
}

bool ResidualExceeds(const LinearSystem& s, const std::array<double, kMaxEquations + 1>& x, double limit) {
  bool exceeds = false;
  for (int i = 1; i <= s.n; ++i) {
    double sum = 0;
    for (int j = 1; j <= s.n; ++j) sum = Finite(sum + x[j] * s.a[i][j]);
    // The loop goes on after a miss, so an overflow in a later equation is still raised.
    if (Finite(std::fabs(sum - s.c[i])) > limit) exceeds = true;
  }
  return exceeds;
}

}  // namespace Analysis
