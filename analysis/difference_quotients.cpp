/*
 * Samples a function at evenly spaced points and turns the samples into derivative values. A count
 * function must first set Range.N, which PlotDerivative then uses as its loop bound. Each point
 * goes to the chart and then to the record store, whose header is written before the first one.
 */
#include "analysis/difference_quotients.h"

#include <cmath>

#include "engine/recordstore.h"
#include "engine/runtime_failure.h"

namespace Differential {
namespace {

using Module1::Checked;

// The count before narrowing; false when the quotient is not a number.
bool RawCount(const Range& range, double& count) {
  if (range.Step == 0) return false;
  const double q = (range.XMax - range.XMin) / range.Step;
  if (std::isnan(q)) return false;
  // From 0 to 1 in steps of 0.25 the quotient is 4 and the count 5.
  count = std::floor(q) + 1;
  return true;
}

}  // namespace

bool QuotientPointCount(Range& range) {
  double count;
  if (!RawCount(range, count) || count < 2) return false;
  // Capped first, because converting a double outside the 16-bit range is undefined.
  range.N = count > 6000 ? int16_t{6000} : static_cast<int16_t>(count);
  return true;
}

bool SolverStepCount(Range& range) {
  double count;
  // A count of 0 still passes and gives N = 0.
  if (!RawCount(range, count) || count + 1 < 1) return false;
  range.N = count >= 6000 ? int16_t{5999} : static_cast<int16_t>(count);
  return true;
}

double DifferenceQuotient(int order, double a, double h, const Function& f) {
  const double twoH = Checked(h + h);
  if (order == 1) {
    // Separate statements fix the order of the evaluations. For f = x^2, a = 1 and h = 0.5 the
    // result is (4 - 1) / 1 = 3, the slope at the midpoint 1.5.
    const double f1 = f(a);
    const double f2 = f(Checked(a + twoH));
    return Checked(Checked(f2 - f1) / Checked(2 * h));
  }
  const double f1 = f(a);
  const double f2 = f(Checked(a + h));
  const double f3 = f(Checked(a + twoH));
  return Checked(Checked(Checked(f3 - Checked(2 * f2)) + f1) / Checked(h * h));
}

void RecordHeader(const Range& range, int16_t columns) {
  using Module1::RecordStore;
  RecordStore.RecSource = 4;
  RecordStore.RecColumns = columns;
  RecordStore.RecXMin = Module1::CheckedSingle(range.XMin);
  RecordStore.RecXMax = Module1::CheckedSingle(range.XMax);
}

void PlotDerivative(int order, const Range& range, const Function& f, const PointSink& sink) {
  const double h = range.Step;
  RecordHeader(range, 2);
  double a = range.XMin;
  double c = Checked(range.XMin + h);
  for (int16_t i = 1; i <= range.N; ++i) {
    const double d = DifferenceQuotient(order, a, h, f);
    // The old centre becomes the next stencil's left end, so this must precede the advance of c.
    a = c;
    sink.plot(i, c, d);
    Module1::StoreRecordPoint(i, Module1::CheckedSingle(c), Module1::CheckedSingle(d), 0);
    c = Checked(c + h);
    if (!sink.proceed()) return;
  }
}

}  // namespace Differential
