// The Simpson rules of the integration windows, apart from the windows.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "analysis/simpson.h"
#include "engine/numtext.h"
#include "engine/runtime_failure.h"

using Analysis::IntegrateDoubleSimpson;
using Analysis::IntegrateSimpson;
using Analysis::SimpsonAxis;

namespace {

// The rules call this after each panel or strip; false ends the integration without a result.
const Analysis::AfterStep kGoOn = [] { return true; };

// Runs the one-dimensional rule where it must succeed. The result starts as NaN, so a rule that
// reported success without setting it could not match an expected answer. The evaluation callback
// returns its value through v and reports success by its return value.
double Simpson(double a, double b, int n, double (*f)(double), int* evaluations = nullptr) {
  double result = NAN;
  EXPECT_TRUE(IntegrateSimpson(
      a, b, n,
      [&](double x, double& v) {
        if (evaluations) ++*evaluations;
        v = f(x);
        return true;
      },
      kGoOn, result));
  return result;
}

// An odd count goes up to the next even one, since a panel spans two divisions, and 10000 is the
// ceiling: 9999 becomes 10000, and so does 32767.
TEST(SimpsonRule, CountRules) {
  const int cases[][2] = {{1, 2}, {2, 2}, {3, 4}, {50, 50}, {9999, 10000}, {10000, 10000}, {10001, 10000},
                          {20000, 10000}, {32767, 10000}};
  for (const auto& c : cases) EXPECT_EQ(Analysis::SimpsonDivisions(c[0]), c[1]) << c[0];
}

TEST(SimpsonRule, ResultsAtTheCountsUsed) {
  struct Case {
    double (*f)(double);
    double a, b;
    int n;
    const char* answer;
  };
  // Simpson's rule is exact for cubics, so even two divisions give x^3 over [0, 2] as (0 + 4 * 1 +
  // 8) / 3 = 4. The answers are compared as the number text.
  const Case cases[] = {
      {[](double x) { return x; }, 0, 1, 2, "0.5"},
      {[](double x) { return x; }, 0, 1, 100, "0.5"},
      // The panel start moves by adding 2h, so the rounding of x0 accumulates.
      {[](double x) { return x; }, 0, 1, 10000, "0.499999999999974"},
      {[](double x) { return x * x; }, 0, 1, 10, "0.333333333333333"},
      {[](double x) { return x * x * x; }, 0, 2, 2, "4"},
      {[](double x) { return x * x * x - 2 * x; }, -1, 3, 8, "12"},
      {[](double) { return 2.5; }, -1, 3, 4, "10"},
  };
  for (const Case& c : cases) {
    int evaluations = 0;
    EXPECT_EQ(Module1::PlainNumText(Simpson(c.a, c.b, c.n, c.f, &evaluations)), c.answer) << c.n;
    // Neighbouring panels do not share their common point. Ten divisions are five panels and 15
    // evaluations, where sharing would need only 11.
    EXPECT_EQ(evaluations, 3 * c.n / 2) << "every panel evaluates its own three points";
  }
}

// The fifth evaluation is the second point of the second panel, and nothing may be evaluated after
// it fails. In the stop case the second of five panels is the last one. The caller's result keeps
// its 7 in both.
TEST(SimpsonRule, AFailedPointOrAStopEndsWithoutAResult) {
  double result = 7;
  int evaluations = 0;
  EXPECT_FALSE(IntegrateSimpson(
      0, 1, 10, [&](double, double& v) { return v = 1, ++evaluations < 5; }, kGoOn, result));
  EXPECT_EQ(evaluations, 5);
  int panels = 0;
  EXPECT_FALSE(IntegrateSimpson(
      0, 1, 10, [](double, double& v) { return v = 1, true; }, [&] { return ++panels < 2; }, result));
  EXPECT_EQ(panels, 2);
  EXPECT_EQ(result, 7);
}

// In the first case the integral itself, 1e308, would fit, but the weighted sum 1e308 + 4e308 +
// 1e308 does not. In the second the length of the interval, 2e308, is already too large.
TEST(SimpsonRule, ASumBeyondTheDoubleRangeIsARunTimeFailure) {
  double result;
  EXPECT_THROW(IntegrateSimpson(
                   0, 1, 2, [](double, double& v) { return v = 1e308, true; }, kGoOn, result),
               Module1::RuntimeFailure);
  EXPECT_THROW(IntegrateSimpson(
                   -1e308, 1e308, 2, [](double, double& v) { return v = 1, true; }, kGoOn, result),
               Module1::RuntimeFailure);
}

// The two-dimensional rule with f(x1, x2); the strip's first-variable values are remembered as
// the window substitutes them.
double Double(SimpsonAxis first, SimpsonAxis second, double (*f)(double, double), int* evaluations = nullptr,
              std::vector<double>* firstValues = nullptr) {
  // The rule hands over first-variable values under an index from 0 to 2 and later evaluates by
  // that index. An index must therefore be set before a point uses it, as otherwise the 0 from
  // here or the value of the previous strip would be used.
  double x1[3] = {}, result = NAN;
  EXPECT_TRUE(IntegrateDoubleSimpson(
      first, second,
      [&](int i, double v) {
        x1[i] = v;
        if (firstValues) firstValues->push_back(v);
      },
      [&](int i, double x2, double& v) {
        if (evaluations) ++*evaluations;
        v = f(x1[i], x2);
        return true;
      },
      kGoOn, result));
  return result;
}

TEST(DoubleSimpsonRule, ResultsAndEvaluationCounts) {
  struct Case {
    double (*f)(double, double);
    SimpsonAxis first, second;
    const char* answer;
  };
  const Case cases[] = {
      {[](double x, double y) { return x * y; }, {0, 1, 20}, {0, 1, 20}, "0.25"},
      {[](double, double) { return 3.0; }, {-1, 2, 2}, {0, 4, 6}, "36"},
      {[](double x, double y) { return x * x + y; }, {0, 1, 4}, {0, 1, 2}, "0.833333333333333"},
      {[](double x, double y) { return x * x * y * y * y; }, {0, 2, 2}, {-1, 1, 4}, "0"},
  };
  for (const Case& c : cases) {
    int evaluations = 0;
    EXPECT_EQ(Module1::PlainNumText(Double(c.first, c.second, c.f, &evaluations)), c.answer);
    // A panel spans two divisions on each axis, so 20 by 20 divisions are 100 blocks and 900
    // evaluations. Points on shared edges are evaluated again for each block.
    EXPECT_EQ(evaluations, 9 * (c.first.n / 2) * (c.second.n / 2)) << "every panel is a block of nine points";
  }
}

// Four divisions over [0, 4] make two strips, [0, 2] and [2, 4]. The common edge 2 is set twice,
// and each value is set once per strip, not once per evaluation.
TEST(DoubleSimpsonRule, EachStripSetsItsThreeFirstVariableValues) {
  std::vector<double> values;
  Double({0, 4, 4}, {0, 1, 2}, [](double, double) { return 1.0; }, nullptr, &values);
  EXPECT_EQ(values, (std::vector<double>{0, 1, 2, 2, 3, 4}));
}

// The callback runs after a whole strip, not after each block: ten divisions are five strips, and
// the third answer ends the run with the result untouched.
TEST(DoubleSimpsonRule, AStopAfterAStripEndsWithoutAResult) {
  double result = 7;
  int strips = 0;
  EXPECT_FALSE(IntegrateDoubleSimpson(
      {0, 1, 10}, {0, 1, 10}, [](int, double) {}, [](int, double, double& v) { return v = 1, true; },
      [&] { return ++strips < 3; }, result));
  EXPECT_EQ(strips, 3);
  EXPECT_EQ(result, 7);
}

}  // namespace
