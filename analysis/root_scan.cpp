/*
 * Finds roots by walking a grid from a to b and comparing each sample with the sign carried from
 * earlier ones. A sample close enough to 0 is recorded directly; a change of sign hands the
 * interval to bisection, which records into the same table. Errors travel through the engine's
 * ErrorFlag, so it is tested after evaluations and bisections before the walk goes on.
 */
#include "analysis/root_scan.h"

#include <cmath>

#include "engine/messages.h"
#include "engine/module1.h"

namespace Roots {
namespace {

int16_t Sign(double v) { return static_cast<int16_t>((v > 0) - (v < 0)); }

// Records a root; false after message 30 when 50 roots are already recorded.
bool Record(double x, RootTable& roots) {
  if (roots.RootCount >= kMaxRoots) {
    Module1::ShowErrorMessage(Module1::Msg::kTooManyRoots);
    Module1::ErrorFlag = 1;
    return false;
  }
  roots.RootValue[++roots.RootCount] = x;
  return true;
}

constexpr int kMaxHalvings = 200;

ScanEnd EndAfterError(ScanEnd end) {
  Module1::VarSource = -1;
  return end;
}

}  // namespace

double RoundToHundredths(double v) {
  const double t = v * 100;
  double k = std::trunc(t);
  // The fraction has the sign of t, so the step goes away from zero: 0.125 gives 12.5, then 13 and
  // 0.13; -0.125 gives -0.13.
  if (std::fabs(t - k) >= 0.5) k += Sign(t);
  return k / 100;
}

int16_t BisectRoot(double a, int16_t signA, double b, double judge,
                   const std::function<double(double)>& value, RootTable& roots) {
  for (int halving = 0; halving < kMaxHalvings; ++halving) {
    const double m = (a + b) / 2;
    // Once a and b are neighbouring doubles their midpoint rounds to one of them, and further
    // halving could not narrow the interval.
    if (m == a || m == b) return -1;
    const double v = value(m);
    // A failed evaluation gives 0, which is no root.
    if (Module1::ErrorFlag == 1) return -1;
    if (std::fabs(v) <= judge) return Record(m, roots) ? 1 : -1;
    // A positive product means m lies on a's side, so a moves up; signA stays valid because a only
    // ever moves to points of its own sign.
    const double t = v * signA;
    if (t > 0)
      a = m;
    else if (t < 0)
      b = m;
    else
      return -1;
  }
  return -1;
}

ScanEnd ScanForRoots(double a, double b, int n, double judge, const ScanSteps& steps, RootTable& roots) {
  using Module1::ErrorFlag;
  const double h = (b - a) / n;
  auto bisect = [&](double from, int16_t sign, double to) {
    // A bisection that ends without a root is not reported here; the scan continues unless
    // ErrorFlag was set.
    if (BisectRoot(from, sign, to, judge, steps.bisectionValue, roots) == 1) steps.rootByBisection(roots.RootCount);
  };

  double x = a;
  double v = steps.sample(x);
  // After an evaluation error the scan ends before the value (0) can count as a root.
  if (ErrorFlag == 1) return EndAfterError(ScanEnd::NoListing);
  int16_t s = Sign(v);
  if (std::fabs(v) <= judge) {
    Record(x, roots);
    steps.rootAtPoint(roots.RootCount);
  }
  steps.plot(1, x);

  for (int i = 1; i <= n - 1; ++i) {
    const double previous = x;
    // Computed from a each time, so rounding errors of h do not add up along the grid.
    x = a + i * h;
    v = steps.sample(x);
    if (ErrorFlag == 1) return EndAfterError(ScanEnd::List);
    if (std::fabs(v) <= judge) {
      if (!Record(x, roots)) return ScanEnd::List;
      steps.rootAtPoint(roots.RootCount);
      // An exact 0 leaves s at 0; the next sample outside the judge value then only supplies a new
      // sign, so the root just recorded is not bisected again.
      s = Sign(v);
    } else if (s == 0) {
      s = Sign(v);
    } else if (s * v < 0) {
      bisect(previous, s, x);
      s = static_cast<int16_t>(-s);
    }
    if (ErrorFlag == 1) return EndAfterError(ScanEnd::List);
    steps.plot(static_cast<int16_t>(i + 1), x);
    if (!steps.yield()) return ScanEnd::NoListing;
  }

  const double previous = x;
  x = b;
  v = steps.sample(x);
  if (ErrorFlag == 1) return EndAfterError(ScanEnd::NoListing);
  if (std::fabs(v) <= judge) {
    if (!Record(x, roots)) return ScanEnd::List;
    steps.rootAtPoint(roots.RootCount);
  } else if (s * v < 0) {
    bisect(previous, s, x);
  }
  if (ErrorFlag == 1) return EndAfterError(ScanEnd::NoListing);
  steps.plot(static_cast<int16_t>(n + 1), x);
  return ScanEnd::List;
}

}  // namespace Roots
