#pragma once
// Numerical differentiation by central difference quotients, and the point counts and point
// course that the differential window's computations share.
#include <cstdint>
#include <functional>

namespace Differential {

// The range of a run: start, end and step from the boxes, and its count once worked out.
struct Range {
  double XMin = 0, XMax = 0, Step = 0;
  int16_t N = 0;
};

// N = floor((XMax - XMin) / Step) + 1, compared with the bounds on doubles before it is
// narrowed to 16 bits. False when the run ends silently before the chart is touched (a step
// of 0, a quotient that is not a number, or a count below the minimum).
// Quotients: at most 6000 points, at least 2.
bool QuotientPointCount(Range& range);
// Equation solvers: N steps, 5999 from 6000 on; N + 1 below 1 refused.
bool SolverStepCount(Range& range);

// f(x): one evaluation of the compiled expression.
using Function = std::function<double(double x)>;

// The central quotient of order 1 or 2 on the stencil that starts at a, its abscissas formed
// from a (2h as h + h): (f(a + 2h) - f(a)) / 2h, or ((f(a + 2h) - 2 f(a + h)) + f(a)) / h h,
// the evaluations in the order f(a), f(a + h), f(a + 2h).
double DifferenceQuotient(int order, double a, double h, const Function& f);

// Where a course hands its points: plot(index, first coordinate, second coordinate); proceed
// after every point (the yield) says whether the run goes on.
struct PointSink {
  std::function<void(int16_t index, double first, double second)> plot;
  std::function<bool()> proceed;
};

// Writes the header of a computing run's series into the recorded-data store.
void RecordHeader(const Range& range, int16_t columns);

// The derivative of order 1 or 2 at c = XMin + i h, i = 1..N, c and the stencil's left end
// advancing by repeated addition of h; every point is plotted and stored as (c, D, 0) under a
// two-column header. An overflow ends it with a run-time failure.
void PlotDerivative(int order, const Range& range, const Function& f, const PointSink& sink);

}  // namespace Differential
