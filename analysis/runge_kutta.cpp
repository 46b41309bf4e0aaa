/*
 * Advances initial-value problems step by step and hands each point to the caller's plot, storing
 * curves over x in the record store as well. The solvers own the running state, and the step rules
 * update it in place from values taken at the start of the step. For a single equation, the last
 * function value travels in the state too, because the first-order phase plane plots it.
 * Intermediate results go through overflow checks as they arise.
 */
#include "analysis/runge_kutta.h"

#include "engine/recordstore.h"
#include "engine/runtime_failure.h"

namespace Differential {
namespace {

using Module1::Checked;
using Module1::CheckedSingle;

// ((2 b + a) + 2 c) + d) / 6 + base: the weighted mean of the four stages added to base.
double RungeKuttaSum(double a, double b, double c, double d, double base) {
  // The middle stages count twice: stages 1, 2, 3, 4 on base 0 give (4 + 1 + 6 + 4) / 6 = 2.5.
  return Checked(Checked(Checked(Checked(Checked(2 * b) + a) + Checked(2 * c)) + d) / 6 + base);
}

double Half(double k) { return k / 2; }

void SimpleStepFirstOrder(double h, SolverState& s, const RightHandSide& f) {
  const double x = Checked(s.x + h);
  const double fv = f(x, s.y, s.v);
  s.y = Checked(Checked(h * fv) + s.y);
  s.x = x;
  s.fLast = fv;
}

void SimpleStepSecondOrder(double h, SolverState& s, const RightHandSide& f) {
  const double x = Checked(s.x + h);
  const double fv = f(x, s.y, s.v);
  // y must move before v, since it uses the slope from the start of the step; fv was likewise
  // taken with the old y and v.
  s.y = Checked(Checked(h * s.v) + s.y);
  s.v = Checked(Checked(h * fv) + s.v);
  s.x = x;
  s.fLast = fv;
}

// For y' = y from y = 1 with h = 1 the stages are 1, 1.5, 1.75 and 2.75, so y becomes 1 + 10.25 /
// 6, about 2.7083. fLast keeps 2.75, the slope at the fourth stage's trial point, not at the new
// y.
void RungeKuttaFirstOrder(double h, SolverState& s, const RightHandSide& f) {
  const double x = s.x, y = s.y;
  const double xHalf = Checked(Half(h) + x), xFull = Checked(x + h);
  const double k1 = Checked(h * f(x, y, s.v));
  const double k2 = Checked(h * f(xHalf, Checked(y + Half(k1)), s.v));
  const double k3 = Checked(h * f(xHalf, Checked(y + Half(k2)), s.v));
  const double f4 = f(xFull, Checked(y + k3), s.v);
  const double k4 = Checked(h * f4);
  s.y = RungeKuttaSum(k1, k2, k3, k4, y);
  s.x = xFull;
  s.fLast = f4;
}

// Treats y'' = f as the pair y' = v, v' = f. Each ky stage is h times the trial v built from the
// preceding kv stage, so the two sets of stages have to be computed alternately.
void RungeKuttaSecondOrder(double h, SolverState& s, const RightHandSide& f) {
  const double x = s.x, y = s.y, v = s.v;
  const double xHalf = Checked(Half(h) + x), xFull = Checked(x + h);
  const double ky1 = Checked(h * v);
  const double kv1 = Checked(h * f(x, y, v));
  const double ky2 = Checked(Checked(Half(kv1) + v) * h);
  const double kv2 = Checked(h * f(xHalf, Checked(y + Half(ky1)), Checked(v + Half(kv1))));
  const double ky3 = Checked(Checked(Half(kv2) + v) * h);
  const double kv3 = Checked(h * f(xHalf, Checked(y + Half(ky2)), Checked(v + Half(kv2))));
  const double ky4 = Checked(Checked(v + kv3) * h);
  const double f4 = f(xFull, Checked(y + ky3), Checked(v + kv3));
  const double kv4 = Checked(h * f4);
  s.y = RungeKuttaSum(ky1, ky2, ky3, ky4, y);
  s.v = RungeKuttaSum(kv1, kv2, kv3, kv4, v);
  s.x = xFull;
  s.fLast = f4;
}

using StepRule = void (*)(double, SolverState&, const RightHandSide&);
// The step rule of each method (rows) and order (columns).
constexpr StepRule kStepRules[2][2] = {
    {SimpleStepFirstOrder, SimpleStepSecondOrder},
    {RungeKuttaFirstOrder, RungeKuttaSecondOrder},
};

// The record store receives single-precision values, while the solver goes on in double; narrowing
// therefore does not feed back into later steps.
void StorePoint(int16_t i, double x, double y, double z) {
  Module1::StoreRecordPoint(i, CheckedSingle(x), CheckedSingle(y), CheckedSingle(z));
}

}  // namespace

void Advance(Method method, int order, double h, SolverState& state, const RightHandSide& f) {
  // The comparisons serve as indices 0 or 1, so an order other than 2 selects the first-order
  // column.
  kStepRules[method == Method::RungeKutta][order == 2](h, state, f);
}

void Solve(Method method, int order, const Range& range, double y0, double v0, const RightHandSide& f,
           const std::function<bool()>& phasePlane, const PointSink& sink) {
  SolverState s{range.XMin, y0, order == 2 ? v0 : 0, 0};
  // The first-order phase plane pairs each y with the function value of the step from it.
  const bool phaseOfFirstOrder = order == 1;
  double previousY = 0;
  if (!phasePlane()) {
    sink.plot(1, s.x, s.y);
    RecordHeader(range, 2);
    StorePoint(1, s.x, s.y, 0);
  } else if (phaseOfFirstOrder) {
    previousY = s.y;
  } else {
    sink.plot(1, s.y, s.v);
  }
  for (int i = 2; i <= range.N + 1; ++i) {
    const auto index = static_cast<int16_t>(i);
    Advance(method, order, range.Step, s, f);
    if (!phasePlane()) {
      sink.plot(index, s.x, s.y);
      StorePoint(index, s.x, s.y, 0);
    } else if (phaseOfFirstOrder) {
      // The function value belonging to a point is known only after the step leaving it, so
      // plotting lags by one. With N = 2 the loop plots points 1 and 2, and the line after it
      // plots point 3.
      sink.plot(static_cast<int16_t>(i - 1), previousY, s.fLast);
      previousY = s.y;
    } else {
      sink.plot(index, s.y, s.v);
    }
    // A stop returns at once, which also skips the closing phase point.
    if (!sink.proceed()) return;
  }
  // No step leaves the last point, so it reuses the function value of the step that reached it.
  if (phaseOfFirstOrder && phasePlane()) sink.plot(static_cast<int16_t>(range.N + 1), s.y, s.fLast);
}

void AdvancePair(double h, PairState& s, const RightHandSide& f, const RightHandSide& g) {
  const double x = s.x, y = s.y, z = s.z;
  const double xHalf = Checked(Half(h) + x), xFull = Checked(x + h);
  const double kf1 = Checked(h * f(x, y, z));
  const double kg1 = Checked(h * g(x, y, z));
  // Both trial values are fixed before either function is evaluated, so f and g see the same point
  // at each stage.
  const double y2 = Checked(y + Half(kf1)), z2 = Checked(z + Half(kg1));
  const double kf2 = Checked(h * f(xHalf, y2, z2));
  const double kg2 = Checked(h * g(xHalf, y2, z2));
  const double y3 = Checked(y + Half(kf2)), z3 = Checked(z + Half(kg2));
  const double kf3 = Checked(h * f(xHalf, y3, z3));
  const double kg3 = Checked(h * g(xHalf, y3, z3));
  const double y4 = Checked(y + kf3), z4 = Checked(z + kg3);
  const double kf4 = Checked(h * f(xFull, y4, z4));
  const double kg4 = Checked(h * g(xFull, y4, z4));
  s.y = RungeKuttaSum(kf1, kf2, kf3, kf4, y);
  s.z = RungeKuttaSum(kg1, kg2, kg3, kg4, z);
  s.x = xFull;
}

void SolvePair(const Range& range, double y0, double z0, const RightHandSide& f, const RightHandSide& g,
               const std::function<bool()>& phasePlane, const PairPlot& plot, const std::function<bool()>& proceed) {
  PairState s{range.XMin, y0, z0};
  const bool phase = phasePlane();
  plot(1, s, phase);
  if (!phase) {
    RecordHeader(range, 3);
    StorePoint(1, s.x, s.y, s.z);
  }
  for (int i = 2; i <= range.N + 1; ++i) {
    const auto index = static_cast<int16_t>(i);
    AdvancePair(range.Step, s, f, g);
    // Read once per point, so that plotting and storing follow the same mode even if the answer
    // changes during the run.
    const bool phaseNow = phasePlane();
    plot(index, s, phaseNow);
    if (!phaseNow) StorePoint(index, s.x, s.y, s.z);
    if (!proceed()) return;
  }
}

}  // namespace Differential
