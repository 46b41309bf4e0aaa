// The root scan and bisection of the roots window on plain functions, and the rounding to
// hundredths of its lists.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "analysis/root_scan.h"
#include "engine/messages.h"
#include "engine/module1.h"
#include "tests/window_test_support.h"

namespace {

using Roots::RootTable;
using Roots::ScanEnd;

TEST(RoundToHundredths, HalvesAwayFromZeroOnTheDoubleProduct) {
  struct Case {
    double v, expected;
  };
  const Case cases[] = {
      {1.125, 1.13},   {-1.125, -1.13}, {1.005, 1.0},  // 1.005 * 100 is just below 100.5
      {0.004, 0.0},    {1000.125, 1000.13}, {1.4142135, 1.41}, {-0.005, -0.01},
      {2.0, 2.0},      {1e20, 1e20},      {-1e300, -1e300},
  };
  for (const Case& c : cases) EXPECT_EQ(Roots::RoundToHundredths(c.v), c.expected) << c.v;
}

class RootScanTest : public TestSupport::WindowTest {
 protected:
  // Scans f with no plotting and no stop; the number of plotted points in `plotted`.
  ScanEnd Scan(const std::function<double(double)>& f, double a, double b, int n, double judge = 1e-7) {
    const Roots::ScanSteps steps{.sample = f,
                                 .bisectionValue = f,
                                 .rootAtPoint = [this](int16_t) { ++atPoints; },
                                 .rootByBisection = [this](int16_t) { ++byBisection; },
                                 .plot = [this](int16_t point, double) { plotted.push_back(point); },
                                 .yield = [this] { return ++yields != stopAtYield; }};
    return Roots::ScanForRoots(a, b, n, judge, steps, roots);
  }
  std::vector<double> Found() const {
    return {roots.RootValue.begin() + 1, roots.RootValue.begin() + 1 + roots.RootCount};
  }
  RootTable roots;
  int atPoints = 0, byBisection = 0, yields = 0, stopAtYield = -1;
  std::vector<int16_t> plotted;
};

TEST_F(RootScanTest, FindsRootsAtSamplesAndBetweenThem) {
  struct Case {
    const char* name;
    std::function<double(double)> f;
    double a, b;
    int n;
    std::vector<double> roots;
    double tolerance;
  };
  const Case cases[] = {
      {"x^2-2", [](double x) { return x * x - 2; }, 0, 2, 50, {std::sqrt(2.0)}, 4e-8},
      // The middle sample is 0: the carried sign becomes 0 and no bisection follows.
      {"x on [-1, 1]", [](double x) { return x; }, -1, 1, 2, {0}, 0},
      {"root at Min", [](double x) { return x - 1; }, 1, 3, 4, {1}, 0},
      {"root at Max", [](double x) { return x - 3; }, 1, 3, 4, {3}, 0},
      {"sin", [](double x) { return std::sin(x); }, -10, 10, 50,
       {-3 * M_PI, -2 * M_PI, -M_PI, 0, M_PI, 2 * M_PI, 3 * M_PI}, 1e-7},
      {"no root", [](double x) { return x * x + 1; }, -2, 2, 10, {}, 0},
  };
  for (const Case& c : cases) {
    roots = RootTable{};
    EXPECT_EQ(Scan(c.f, c.a, c.b, c.n), ScanEnd::List) << c.name;
    const std::vector<double> found = Found();
    ASSERT_EQ(found.size(), c.roots.size()) << c.name;
    for (size_t i = 0; i < found.size(); ++i) EXPECT_NEAR(found[i], c.roots[i], c.tolerance) << c.name << " " << i;
  }
  EXPECT_TRUE(TestSupport::ErrorWindowText().isEmpty());
}

TEST_F(RootScanTest, EveryPointIsPlottedAndEveryInnerPointYields) {
  EXPECT_EQ(Scan([](double x) { return x - 0.55; }, 0, 1, 10), ScanEnd::List);
  EXPECT_EQ(plotted, (std::vector<int16_t>{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11}));
  EXPECT_EQ(yields, 9);
  EXPECT_EQ(byBisection, 1);
}

TEST_F(RootScanTest, ARootNearASampleCanBeFoundTwice) {
  // The sample at 0.5 is within the judge value but not 0; its sign is carried, the next sample
  // has the opposite one, and the bisection of the next interval finds the root a second time.
  // At an inner point and at the last point alike.
  struct Case {
    std::function<double(double)> f;
    double b;
    int n;
  };
  const Case cases[] = {{[](double x) { return x - 0.5 - 5e-8; }, 1, 2},
                        {[](double x) { return 0.5 + 5e-8 - x; }, 2, 4}};
  for (const Case& c : cases) {
    roots = RootTable{};
    EXPECT_EQ(Scan(c.f, 0, c.b, c.n), ScanEnd::List);
    ASSERT_EQ(roots.RootCount, 2);
    EXPECT_EQ(roots.RootValue[1], 0.5);
    EXPECT_NEAR(roots.RootValue[2], 0.5, 2e-7);
  }
}

TEST_F(RootScanTest, FiftyRootsAtMostWithMessage30) {
  EXPECT_EQ(Scan([](double) { return 0.0; }, 0, 1, 100), ScanEnd::List);
  EXPECT_EQ(roots.RootCount, 50);
  EXPECT_EQ(Module1::ErrorFlag, 1);
  EXPECT_EQ(TestSupport::ErrorWindowText().toStdString(), Module1::MessageText(Module1::Msg::kTooManyRoots));
  // The 51st root found by the bisection of the last interval: the run ends without listing.
  roots = RootTable{};
  Module1::ErrorFlag = 0;
  EXPECT_EQ(Scan([](double x) { return x <= 49.5 ? 0.0 : x - 51.5; }, 0, 52, 52), ScanEnd::NoListing);
  EXPECT_EQ(roots.RootCount, 50);
}

TEST_F(RootScanTest, AStopAtAYieldEndsWithoutListing) {
  stopAtYield = 3;
  EXPECT_EQ(Scan([](double x) { return x; }, -1, 1, 10), ScanEnd::NoListing);
  EXPECT_EQ(plotted.size(), 4u);
}

TEST_F(RootScanTest, EvaluationErrorsEndTheScan) {
  // An error at an inner point lists what was found; at the first or last point nothing. The
  // failed point, whose value reads 0, is never a root.
  struct Case {
    double failAt;
    ScanEnd end;
    std::vector<double> roots;
  };
  for (const Case& c : {Case{0.0, ScanEnd::NoListing, {}}, Case{0.5, ScanEnd::List, {0.25}},
                        Case{0.75, ScanEnd::List, {0.25}}, Case{1.0, ScanEnd::NoListing, {0.25}}}) {
    Module1::VarSource = 1;
    roots = RootTable{};
    auto f = [&](double x) {
      Module1::ErrorFlag = x == c.failAt ? 1 : 0;
      return x == c.failAt ? 0.0 : x - 0.25;
    };
    EXPECT_EQ(Scan(f, 0, 1, 4), c.end) << c.failAt;
    EXPECT_EQ(Found(), c.roots) << c.failAt;
    EXPECT_EQ(Module1::VarSource, -1) << c.failAt;
  }
}

TEST_F(RootScanTest, BisectionIsBoundedWhenTheJudgeValueCannotBeMet) {
  // A judge value of 0 on a root that no double meets: the midpoint stops moving.
  int evaluations = 0;
  auto f = [&](double x) {
    ++evaluations;
    return x * x - 2;
  };
  EXPECT_EQ(Roots::BisectRoot(1, -1, 2, 0, f, roots), -1);
  EXPECT_EQ(roots.RootCount, 0);
  EXPECT_LE(evaluations, 200);
  // A negative judge value meets an exact 0: no root either.
  EXPECT_EQ(Roots::BisectRoot(0, -1, 2, -1, [](double x) { return x - 1; }, roots), -1);
  EXPECT_EQ(roots.RootCount, 0);
  // A failed evaluation at a midpoint reads 0 and is no root.
  auto failing = [](double) {
    Module1::ErrorFlag = 1;
    return 0.0;
  };
  EXPECT_EQ(Roots::BisectRoot(0, -1, 2, 1e-7, failing, roots), -1);
  EXPECT_EQ(roots.RootCount, 0);
}

TEST_F(RootScanTest, BisectionRecordsTheMidpointWithinTheJudgeValue) {
  EXPECT_EQ(Roots::BisectRoot(0, -1, 1, 1e-7, [](double x) { return x - 0.3; }, roots), 1);
  ASSERT_EQ(roots.RootCount, 1);
  EXPECT_NEAR(roots.RootValue[1], 0.3, 1e-7);
  // From the other side: the sign at a is +1.
  EXPECT_EQ(Roots::BisectRoot(0, 1, 1, 1e-7, [](double x) { return 0.3 - x; }, roots), 1);
  EXPECT_NEAR(roots.RootValue[2], 0.3, 1e-7);
}

}  // namespace
