// Difference quotients and the point counts of the differential window's computations, on
// plain functions without a window.
#include "analysis/difference_quotients.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "engine/module1.h"
#include "engine/recordstore.h"
#include "engine/runtime_failure.h"

namespace {

using Differential::Range;
using Module1::RecordStore;

TEST(PointCount, QuotientsCapAt6000AndNeedTwoPoints) {
  const struct {
    double xMin, xMax, step;
    bool runs;
    int16_t n;
  } cases[] = {
      {0, 1, 0.25, true, 5},
      {0, 0.3, 0.1, true, 3},        // 0.3 / 0.1 is just below 3
      {0, 0.25, 0.25, true, 2},      // one step: the least that runs
      {0, 0, 0.25, false, 0},        // Max equal to Min: one point
      {1, 0, 0.25, false, 0},        // Max below Min with a positive step
      {1, 0, -0.25, true, 5},        // walking downwards
      {0, 10000, 1, true, 6000},     // capped
      {0, 1, 1e-300, true, 6000},    // a quotient far beyond 16 bits is above the cap
      {1, 0, 1e-300, false, 0},      // and far below it is below the minimum
      {0, 1, 0, false, 0},           // a step of 0
      {0, 1E308, 1E-308, true, 6000},  // an infinite quotient
  };
  for (const auto& c : cases) {
    Range range{c.xMin, c.xMax, c.step, 0};
    EXPECT_EQ(Differential::QuotientPointCount(range), c.runs) << c.xMax << " " << c.step;
    if (c.runs) {
      EXPECT_EQ(range.N, c.n) << c.xMax << " " << c.step;
    }
  }
}

TEST(PointCount, SolversMakeAtMost5999StepsAndMayMakeNone) {
  const struct {
    double xMin, xMax, step;
    bool runs;
    int16_t n;
  } cases[] = {
      {0, 0.75, 0.25, true, 4},
      {0, 0.3, 0.1, true, 3},
      {0, 0, 0.5, true, 1},         // one step past Max
      {0, -0.1, 0.5, true, 0},      // below Min by less than a step: only the first point
      {0, -1, 0.5, false, 0},       // N + 1 below 1
      {0, 5998, 1, true, 5999},
      {0, 5999, 1, true, 5999},     // N of 6000 becomes 5999
      {0, 10000, 1, true, 5999},
      {0, 1, 1e-300, true, 5999},
      {1, 0, 1e-300, false, 0},
      {0, 1, 0, false, 0},
  };
  for (const auto& c : cases) {
    Range range{c.xMin, c.xMax, c.step, 0};
    EXPECT_EQ(Differential::SolverStepCount(range), c.runs) << c.xMax << " " << c.step;
    if (c.runs) {
      EXPECT_EQ(range.N, c.n) << c.xMax << " " << c.step;
    }
  }
}

TEST(DifferenceQuotient, CentralQuotientsOfFirstAndSecondOrder) {
  const auto square = [](double x) { return x * x; };
  const auto cube = [](double x) { return x * x * x; };
  const struct {
    int order;
    Differential::Function f;
    double a, h, d;
  } cases[] = {
      {1, square, 0, 0.25, 0.5},     // (f(0.5) - f(0)) / 0.5, at c = 0.25
      {1, square, 0.75, 0.25, 2},    // at c = 1
      {2, square, 0, 0.25, 2},
      {2, square, -3, 0.5, 2},
      {1, cube, 0, 1, 4},            // (8 - 0) / 2
      {2, cube, 0, 1, 6},            // (8 - 2) / 1
  };
  for (const auto& c : cases)
    EXPECT_DOUBLE_EQ(Differential::DifferenceQuotient(c.order, c.a, c.h, c.f), c.d) << c.order << " " << c.a;
}

TEST(DifferenceQuotient, EvaluatesInOrderWithTheFarAbscissaFromTwoSteps) {
  // a + 2h is formed as a + (h + h), which here differs from (a + h) + h.
  const double a = 0.1, h = 0.01;
  ASSERT_NE(a + (h + h), (a + h) + h);
  for (int order : {1, 2}) {
    std::vector<double> xs;
    Differential::DifferenceQuotient(order, a, h, [&](double x) {
      xs.push_back(x);
      return 0.0;
    });
    const std::vector<double> expected = order == 1 ? std::vector{a, a + (h + h)} : std::vector{a, a + h, a + (h + h)};
    EXPECT_EQ(xs, expected) << order;
  }
}

TEST(DifferenceQuotient, OverflowIsARunTimeFailure) {
  const auto huge = [](double x) { return x > 0 ? 1E308 : -1E308; };
  EXPECT_THROW(Differential::DifferenceQuotient(1, -1, 1, huge), Module1::RuntimeFailure);
  // h h below the smallest double: a division by zero.
  EXPECT_THROW(Differential::DifferenceQuotient(2, 0, 1E-200, [](double x) { return x; }), Module1::RuntimeFailure);
}

struct Plotted {
  int16_t index;
  double x, y;
  bool operator==(const Plotted&) const = default;
};

class DerivativeCourse : public ::testing::Test {
 protected:
  void SetUp() override { Module1::ResetEngineState(); }
  Differential::PointSink Sink(int stopAfter = -1) {
    return {[this](int16_t i, double x, double y) { points.push_back({i, x, y}); },
            [this, stopAfter] { return stopAfter < 0 || static_cast<int>(points.size()) < stopAfter; }};
  }
  std::vector<Plotted> points;
};

TEST_F(DerivativeCourse, PointsStartOneStepAboveMinOnAnAccumulatedGrid) {
  Range range{0, 0.3, 0.1, 0};
  ASSERT_TRUE(Differential::QuotientPointCount(range));
  Differential::PlotDerivative(1, range, [](double x) { return 3 * x; }, Sink());
  const double c1 = 0 + 0.1, c2 = c1 + 0.1, c3 = c2 + 0.1;  // 0.30000000000000004, not 3 * 0.1
  ASSERT_EQ(points.size(), 3u);
  const double xs[] = {c1, c2, c3};
  for (int i = 0; i < 3; ++i) {
    EXPECT_EQ(points[i].index, i + 1);
    EXPECT_EQ(points[i].x, xs[i]) << i;
    EXPECT_NEAR(points[i].y, 3, 1e-12) << i;
    EXPECT_EQ(RecordStore.RecData[i + 1].x, static_cast<float>(xs[i]));
    EXPECT_EQ(RecordStore.RecData[i + 1].y, static_cast<float>(points[i].y));
    EXPECT_EQ(RecordStore.RecData[i + 1].z, 0.0f);
  }
  EXPECT_EQ(RecordStore.RecSource, 4);
  EXPECT_EQ(RecordStore.RecColumns, 2);
  EXPECT_EQ(RecordStore.RecCount, 3);
  EXPECT_EQ(RecordStore.RecXMin, 0.0f);
  EXPECT_EQ(RecordStore.RecXMax, 0.3f);
}

TEST_F(DerivativeCourse, SecondDerivativeOfTheParabolaAndAStopAfterThePoint) {
  Range range{0, 1, 0.25, 0};
  ASSERT_TRUE(Differential::QuotientPointCount(range));
  Differential::PlotDerivative(2, range, [](double x) { return x * x; }, Sink());
  ASSERT_EQ(points.size(), 5u);
  for (const Plotted& p : points) EXPECT_DOUBLE_EQ(p.y, 2) << p.x;
  EXPECT_EQ(points.back().x, 1.25);  // one step beyond Max
  points.clear();
  Differential::PlotDerivative(1, range, [](double x) { return x * x; }, Sink(1));
  EXPECT_EQ(points, (std::vector<Plotted>{{1, 0.25, 0.5}}));
  EXPECT_EQ(RecordStore.RecCount, 1);
}

TEST_F(DerivativeCourse, StoreKeepsTheFirst5000PointsOf6000) {
  Range range{0, 10000, 1, 0};
  ASSERT_TRUE(Differential::QuotientPointCount(range));
  Differential::PlotDerivative(1, range, [](double x) { return x; }, Sink());
  EXPECT_EQ(points.size(), 6000u);
  EXPECT_EQ(RecordStore.RecCount, 5000);
  EXPECT_EQ(RecordStore.RecData[5000].x, 5000.0f);
}

}  // namespace
