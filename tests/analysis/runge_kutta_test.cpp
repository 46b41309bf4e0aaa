// The differential-equation solvers and the simultaneous pair on plain right-hand sides:
// single steps worked out by hand in the solvers' operation order, known solutions within
// each method's error, and the courses' points and store.
#include "analysis/runge_kutta.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "engine/module1.h"
#include "engine/recordstore.h"
#include "engine/runtime_failure.h"

namespace {

using Differential::Method;
using Differential::Range;
using Differential::RightHandSide;
using Differential::SolverState;
using Module1::RecordStore;

// The right-hand sides take x, y and a third value: v = y' for the solvers, z for the pair. A side
// that ignores an argument shows which value a step handed over, so kX isolates the abscissa and
// kY the ordinate.
const RightHandSide kX = [](double x, double, double) { return x; };
const RightHandSide kY = [](double, double y, double) { return y; };
const RightHandSide kMinusY = [](double, double y, double) { return -y; };

TEST(SolverStep, OneStepOfEachRuleByHand) {
  // The fourth state value, fLast, is the plain result of the last evaluation of f in the step,
  // not multiplied by h. In the first-order Runge-Kutta case with h 0.1 it is f at y + k3 =
  // 1.10525, while k4 is 0.110525. The y increment there is (0.1 + 2 * 0.105 + 2 * 0.10525 +
  // 0.110525) / 6 = 0.631025 / 6.
  const struct {
    Method method;
    int order;
    RightHandSide f;
    SolverState start;
    double h;
    SolverState end;
  } cases[] = {
      // f(x + h; y): the new abscissa with the old y.
      {Method::SimpleStep, 1, kX, {0, 0, 0, 0}, 0.25, {0.25, 0.0625, 0, 0.25}},
      {Method::SimpleStep, 1, kY, {0, 1, 0, 0}, 0.5, {0.5, 1.5, 0, 1}},
      // y with the old v, then v.
      {Method::SimpleStep, 2, kMinusY, {0, 0, 1, 0}, 0.5, {0.5, 0.5, 1, 0}},
      {Method::SimpleStep, 2, kMinusY, {0.5, 0.5, 1, 0}, 0.5, {1, 1, 0.75, -0.5}},
      // k1 0.1, k2 0.105, k3 0.10525, k4 0.110525.
      {Method::RungeKutta, 1, kY, {0, 1, 0, 0}, 0.1, {0.1, 1 + 0.631025 / 6, 0, 1.10525}},
      {Method::RungeKutta, 1, kX, {0, 0, 0, 0}, 0.25, {0.25, 0.03125, 0, 0.25}},
      // ky 0.5, 0.5, 0.46875, 0.4375; kv 0, -0.125, -0.125, -0.234375.
      {Method::RungeKutta, 2, kMinusY, {0, 0, 1, 0}, 0.5, {0.5, 2.875 / 6, 1 - 0.734375 / 6, -0.46875}},
  };
  // The state is advanced in place, so each case works on a copy of its start.
  for (const auto& c : cases) {
    SolverState s = c.start;
    Differential::Advance(c.method, c.order, c.h, s, c.f);
    EXPECT_DOUBLE_EQ(s.x, c.end.x) << c.order << " " << c.start.x;
    EXPECT_DOUBLE_EQ(s.y, c.end.y) << c.order << " " << c.start.x;
    // v takes part in second-order equations only, so it is not compared for order 1.
    if (c.order == 2) {
      EXPECT_DOUBLE_EQ(s.v, c.end.v) << c.start.x;
    }
    EXPECT_DOUBLE_EQ(s.fLast, c.end.fLast) << c.order << " " << c.start.x;
  }
}

// The order and the arguments of the evaluations are pinned here, not just the results, because
// two different stage layouts can give the same y on simple functions.
TEST(SolverStep, StagesAreEvaluatedInOrder) {
  // The abscissas and values handed to f in one step of y'' = f.
  struct Call {
    double x, y, v;
    bool operator==(const Call&) const = default;
  };
  std::vector<Call> calls;
  // A constant 2 with h 0.5 makes all increments binary fractions, so the arguments can be
  // compared with ==. The second stage, for example, gets y = 3 + 2 / 2 = 4 and v = 4 + 1 / 2 =
  // 4.5.
  const RightHandSide record = [&](double x, double y, double v) {
    calls.push_back({x, y, v});
    return 2.0;
  };
  SolverState s{1, 3, 4, 0};
  Differential::Advance(Method::RungeKutta, 2, 0.5, s, record);
  // kv = 1 at every stage; ky1 2, ky2 2.25, ky3 2.25.
  EXPECT_EQ(calls, (std::vector<Call>{{1, 3, 4}, {1.25, 4, 4.5}, {1.25, 4.125, 4.5}, {1.5, 5.25, 5}}));
  // The recorder keeps its list across steps, so it is emptied before the other method. The simple
  // step evaluates once, at x + h = 1.5 with y and v still at their old values.
  calls.clear();
  s = {1, 3, 4, 0};
  Differential::Advance(Method::SimpleStep, 2, 0.5, s, record);
  EXPECT_EQ(calls, (std::vector<Call>{{1.5, 3, 4}}));
}

TEST(SolverStep, KnownSolutionsWithinTheMethodsError) {
  const double pi = 3.14159265358979;
  const struct {
    Method method;
    int order;
    RightHandSide f;
    double y0, v0, h;
    int steps;
    double exact, tolerance;
  } cases[] = {
      {Method::RungeKutta, 1, kY, 1, 0, 0.01, 100, std::exp(1.0), 1e-9},          // e^x
      {Method::RungeKutta, 1, kX, 0, 0, 0.1, 10, 0.5, 1e-12},                   // x^2 / 2
      {Method::RungeKutta, 2, kMinusY, 1, 0, pi / 1000, 1000, -1, 1e-10},       // cos x at PI
      {Method::RungeKutta, 2, kMinusY, 0, 1, 0.01, 157, std::sin(1.57), 1e-9},  // sin x
      {Method::SimpleStep, 1, kY, 1, 0, 0.001, 1000, std::exp(1.0), 2e-3},     // first-order error
      {Method::SimpleStep, 2, kMinusY, 1, 0, 0.001, 1000, std::cos(1.0), 2e-3},
  };
  for (const auto& c : cases) {
    SolverState s{0, c.y0, c.v0, 0};
    // The number of steps times h gives the abscissa of the exact value, as 157 * 0.01 = 1.57 for
    // the sine. A change to one of them needs the other and the exact value changed too.
    for (int k = 0; k < c.steps; ++k) Differential::Advance(c.method, c.order, c.h, s, c.f);
    EXPECT_NEAR(s.y, c.exact, c.tolerance) << c.order << " " << c.h;
  }
}

// A double ends near 1.8e308. In the simple step y + h * y = 2e308 passes it; in the Runge-Kutta
// step the first y increment, 4 * 1e308, already does. Either must surface as an exception rather
// than as an infinity in the state.
TEST(SolverStep, OverflowIsARunTimeFailure) {
  SolverState s{0, 1E308, 0, 0};
  EXPECT_THROW(Differential::Advance(Method::SimpleStep, 1, 1, s, kY), Module1::RuntimeFailure);
  s = {0, 1, 1E308, 0};
  EXPECT_THROW(Differential::Advance(Method::RungeKutta, 2, 4, s, kY), Module1::RuntimeFailure);
}

// Index is the one-based number of the point. The comparison is exact, which works because the
// ranges and steps of the courses below give values without rounding.
struct Plotted {
  int16_t index;
  double first, second;
  bool operator==(const Plotted&) const = default;
};

// The courses write to the global RecordStore, so each test starts from a reset engine. The points
// handed to the sink are collected in the fixture, and they stay there when a course ends by an
// exception.
class SolverCourse : public ::testing::Test {
 protected:
  void SetUp() override { Module1::ResetEngineState(); }
  // The second callback is asked whether to go on. It answers true, so the courses here end only
  // at their range or by a failure.
  Differential::PointSink Sink() {
    return {[this](int16_t i, double a, double b) { points.push_back({i, a, b}); }, [] { return true; }};
  }
  // SolverStepCount has to accept the range before Solve gets it. The plane setting is passed as a
  // callback because the solver asks for it again during the course.
  std::vector<Plotted> Run(Method method, int order, Range range, double y0, double v0,
                           const RightHandSide& f, bool phase) {
    points.clear();
    EXPECT_TRUE(Differential::SolverStepCount(range));
    Differential::Solve(method, order, range, y0, v0, f, [phase] { return phase; }, Sink());
    return points;
  }
  std::vector<Plotted> points;
};

// From 0 to 0.75 in steps of 0.25 the course makes four steps and so plots five points, the last
// at x = 1. With the simple step y grows by 0.25 * (x + 0.25) each time: 0.0625, 0.1875, 0.375,
// 0.625. A second-order phase plane plots (y, v) instead of (x, y).
TEST_F(SolverCourse, PointsOverXAndInThePhasePlane) {
  const struct {
    Method method;
    int order;
    Range range;
    double y0, v0;
    RightHandSide f;
    bool phase;
    std::vector<Plotted> points;
  } cases[] = {
      // The last point lies one step beyond Max.
      {Method::SimpleStep, 1, {0, 0.75, 0.25}, 0, 0, kX, false,
       {{1, 0, 0}, {2, 0.25, 0.0625}, {3, 0.5, 0.1875}, {4, 0.75, 0.375}, {5, 1, 0.625}}},
      {Method::RungeKutta, 1, {0, 0.75, 0.25}, 0, 0, kX, false,
       {{1, 0, 0}, {2, 0.25, 0.03125}, {3, 0.5, 0.125}, {4, 0.75, 0.28125}, {5, 1, 0.5}}},
      // First order: (y before the step, its function value), then (last y, last value).
      {Method::SimpleStep, 1, {0, 0.5, 0.5}, 1, 0, kY, true, {{1, 1, 1}, {2, 1.5, 1.5}, {3, 2.25, 1.5}}},
      {Method::SimpleStep, 2, {0, 0.5, 0.5}, 0, 1, kMinusY, false, {{1, 0, 0}, {2, 0.5, 0.5}, {3, 1, 1}}},
      {Method::SimpleStep, 2, {0, 0.5, 0.5}, 0, 1, kMinusY, true, {{1, 0, 1}, {2, 0.5, 1}, {3, 1, 0.75}}},
      // No step: the first point alone; in the first-order phase plane (y0, 0).
      {Method::RungeKutta, 1, {0, -0.1, 0.5}, 3, 0, kY, false, {{1, 0, 3}}},
      {Method::RungeKutta, 1, {0, -0.1, 0.5}, 3, 0, kY, true, {{1, 3, 0}}},
      {Method::RungeKutta, 2, {0, -0.1, 0.5}, 3, 4, kMinusY, true, {{1, 3, 4}}},
  };
  for (const auto& c : cases)
    EXPECT_EQ(Run(c.method, c.order, c.range, c.y0, c.v0, c.f, c.phase), c.points)
        << static_cast<int>(c.method) << " " << c.order << " " << c.phase;
}

TEST_F(SolverCourse, OverXIsStoredAndThePhasePlaneIsNot) {
  // RecXMax holds the Max of the range, 0.75, although the last stored point lies at 1. Entries
  // count from 1 and are single precision, and z stays 0 for a curve of two columns.
  Run(Method::SimpleStep, 1, {0, 0.75, 0.25}, 0, 0, kX, false);
  EXPECT_EQ(RecordStore.RecSource, 4);
  EXPECT_EQ(RecordStore.RecColumns, 2);
  EXPECT_EQ(RecordStore.RecXMax, 0.75f);
  EXPECT_EQ(RecordStore.RecCount, 5);
  EXPECT_EQ(RecordStore.RecData[5].x, 1.0f);
  EXPECT_EQ(RecordStore.RecData[5].y, 0.625f);
  EXPECT_EQ(RecordStore.RecData[5].z, 0.0f);
  // Without this reset the values stored by the first run would hide whether the phase-plane run
  // stored anything.
  Module1::ResetEngineState();
  Run(Method::SimpleStep, 2, {0, 0.5, 0.5}, 0, 1, kMinusY, true);
  EXPECT_EQ(RecordStore.RecSource, 0);
  EXPECT_EQ(RecordStore.RecCount, 0);
}

TEST_F(SolverCourse, ThePlaneSettingIsReadAtEveryPoint) {
  // Off for the first point, on from the first step: the first-order phase plane begins with
  // the previous y still 0.
  int reads = 0;
  Range range{0, 0.5, 0.5};
  ASSERT_TRUE(Differential::SolverStepCount(range));
  // The first read of the setting gives false, so (x0, y0) = (0, 1) is plotted as point 1. The
  // first step then reads true and plots point 1 again, as the remembered y, still 0, with the
  // function value 1.
  Differential::Solve(Method::SimpleStep, 1, range, 1, 0, kY, [&] { return ++reads > 1; }, Sink());
  EXPECT_EQ(points, (std::vector<Plotted>{{1, 0, 1}, {1, 0, 1}, {2, 1.5, 1.5}, {3, 2.25, 1.5}}));
}

// With h 1 and y' = y each step doubles y, so y is 2^k after k steps. Step 1023 plots the y before
// it, 2^1022, and reaches 2^1023. Step 1024 would need 2^1024, beyond a double, and throws before
// plotting, which leaves 1023 points.
TEST_F(SolverCourse, DoublingSolutionEndsByOverflowAfterAbout1024Steps) {
  Range range{0, 2000, 1};
  ASSERT_TRUE(Differential::SolverStepCount(range));
  EXPECT_THROW(Differential::Solve(Method::SimpleStep, 1, range, 1, 0, kY, [] { return true; }, Sink()),
               Module1::RuntimeFailure);
  EXPECT_EQ(points.size(), 1023u);
  EXPECT_EQ(points.back().first, std::ldexp(1.0, 1022));
}

// The pair y' = z, z' = -y is y'' = -y written as two equations, so one step must give the numbers
// of the second-order Runge-Kutta case above. The 628 steps of 0.01 end at 6.28, just short of 2 *
// PI.
TEST(PairStep, OneStepByHandAndTheCircleOverAPeriod) {
  const RightHandSide z = [](double, double, double zValue) { return zValue; };
  Differential::PairState s{0, 0, 1};
  Differential::AdvancePair(0.5, s, z, kMinusY);
  EXPECT_DOUBLE_EQ(s.x, 0.5);
  EXPECT_DOUBLE_EQ(s.y, 2.875 / 6);
  EXPECT_DOUBLE_EQ(s.z, 1 - 0.734375 / 6);
  // y = sin x, z = cos x stay on the unit circle.
  s = {0, 0, 1};
  for (int k = 0; k < 628; ++k) {
    Differential::AdvancePair(0.01, s, z, kMinusY);
    EXPECT_NEAR(s.y * s.y + s.z * s.z, 1, 1e-9) << k;
  }
  EXPECT_NEAR(s.y, std::sin(6.28), 1e-9);
  EXPECT_NEAR(s.z, std::cos(6.28), 1e-9);
}

// A range with Min equal to Max still makes one step, hence two points. The plane setting is
// handed on with each point, so the plotting side learns which kind of curve it draws.
TEST(PairCourse, TwoCurvesAreStoredWithThreeColumnsThePhaseCurveIsNot) {
  const RightHandSide z = [](double, double, double zValue) { return zValue; };
  for (bool phase : {false, true}) {
    Module1::ResetEngineState();
    Range range{0, 0, 0.5};
    ASSERT_TRUE(Differential::SolverStepCount(range));
    std::vector<std::pair<int16_t, bool>> plotted;
    Differential::SolvePair(
        range, 0, 1, z, kMinusY, [phase] { return phase; },
        [&](int16_t i, const Differential::PairState&, bool p) { plotted.push_back({i, p}); }, [] { return true; });
    EXPECT_EQ(plotted, (std::vector<std::pair<int16_t, bool>>{{1, phase}, {2, phase}}));
    EXPECT_EQ(RecordStore.RecCount, phase ? 0 : 2);
    // The phase curve leaves the store empty, so there are no columns or entries to look at.
    if (phase) continue;
    EXPECT_EQ(RecordStore.RecColumns, 3);
    EXPECT_EQ(RecordStore.RecSource, 4);
    EXPECT_EQ(RecordStore.RecData[1].z, 1.0f);
    EXPECT_EQ(RecordStore.RecData[2].x, 0.5f);
    EXPECT_EQ(RecordStore.RecData[2].y, static_cast<float>(2.875 / 6));
    EXPECT_EQ(RecordStore.RecData[2].z, static_cast<float>(1 - 0.734375 / 6));
  }
}

}  // namespace
