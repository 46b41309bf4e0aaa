/*
 * Sums weighted samples panel by panel and scales the total once at the end. The caller's
 * callbacks supply the integrand and can stop the run, in which case the result argument is left
 * untouched.
 */
#include "analysis/simpson.h"

#include "engine/runtime_failure.h"

namespace Analysis {

int SimpsonDivisions(int n) {
  // Panels consume two divisions each, so the count must be even; the cap is even too: 7 gives 8,
  // 10001 gives 10000.
  if (n % 2 != 0) ++n;
  return n > kMaxSimpsonDivisions ? kMaxSimpsonDivisions : n;
}

bool IntegrateSimpson(double a, double b, int n, const Integrand& f, const AfterStep& afterPanel, double& result) {
  using Module1::Checked;
  const double h = Checked((b - a) / n);
  double s = 0, x0 = a;
  for (int k = 0; k < n; k += 2) {
    double f0, f1, f2;
    if (!f(x0, f0) || !f(x0 + h, f1) || !f(x0 + 2 * h, f2)) return false;
    // For x squared over [0, 2] with n = 2, h is 1 and s is 0 + 4 + 4 = 8, giving 8 / 3.
    s = Checked(s + f0 + 4 * f1 + f2);
    x0 = Checked(x0 + 2 * h);
    if (!afterPanel()) return false;
  }
  result = Checked(h * s / 3);
  return true;
}

bool IntegrateDoubleSimpson(const SimpsonAxis& first, const SimpsonAxis& second, const FirstVariable& setFirst,
                            const DoubleIntegrand& f, const AfterStep& afterStrip, double& result) {
  using Module1::Checked;
  const double h1 = Checked((first.b - first.a) / first.n), h2 = Checked((second.b - second.a) / second.n);
  double s = 0, x1s = first.a;
  for (int k1 = 0; k1 < first.n; k1 += 2) {
    for (int i = 0; i < 3; ++i) setFirst(i, x1s + i * h1);
    double x2s = second.a;
    for (int k2 = 0; k2 < second.n; k2 += 2) {
      double v[3][3];
      for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j)
          if (!f(i, x2s + j * h2, v[i][j])) return false;
      s = Checked(s + (v[0][0] + 4 * v[0][1] + v[0][2]) + (4 * v[1][0] + 16 * v[1][1] + 4 * v[1][2]) +
          (v[2][0] + 4 * v[2][1] + v[2][2]));
      x2s = Checked(x2s + 2 * h2);
    }
    x1s = Checked(x1s + 2 * h1);
    if (!afterStrip()) return false;
  }
  // The nine weights add up to 36, so a constant 1 on one block with h1 = h2 = 1 gives 36 / 9 = 4,
  // its area.
  result = Checked(h1 * h2 * s / 9);
  return true;
}

}  // namespace Analysis
