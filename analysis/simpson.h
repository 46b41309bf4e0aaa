#pragma once
// The composite Simpson rules of the integration windows, apart from the windows: the count
// rules of their Num boxes and the panel loops.
#include <cstdint>
#include <functional>

namespace Analysis {

inline constexpr int kMaxSimpsonDivisions = 10000;

// The division count used for a typed count n (at least 1): an odd count is raised by one,
// then a count above 10000 becomes 10000.
int SimpsonDivisions(int n);

// f(x, value) computes the integrand at x; false ends the run. afterPanel() runs after each
// panel and returns false to stop.
using Integrand = std::function<bool(double x, double& value)>;
using AfterStep = std::function<bool()>;

// The composite rule over [a, b] with n (even) divisions of width h: panels of three points
// from x0 = a, x0 advanced by 2h, S += f0 + 4 f1 + f2, the result h S / 3. False when the run
// ended early (no result). A step beyond the Double range is a run-time failure.
bool IntegrateSimpson(double a, double b, int n, const Integrand& f, const AfterStep& afterPanel, double& result);

struct SimpsonAxis {
  double a = 0, b = 0;
  int n = 0;  // even
};

// The two-dimensional rule: strips of the first variable, each 2h1 wide, cut into panels of the
// second, each panel a block of nine points weighted 1 4 1 / 4 16 4 / 1 4 1, the result
// h1 h2 S / 9. At the start of each strip setFirst(i, x1) sets the strip's three first-variable
// values (i = 0, 1, 2); f(i, x2, value) computes the integrand at the i-th of them and x2.
// afterStrip() runs after each strip and returns false to stop.
using FirstVariable = std::function<void(int i, double x1)>;
using DoubleIntegrand = std::function<bool(int i, double x2, double& value)>;
bool IntegrateDoubleSimpson(const SimpsonAxis& first, const SimpsonAxis& second, const FirstVariable& setFirst,
                            const DoubleIntegrand& f, const AfterStep& afterStrip, double& result);

}  // namespace Analysis
