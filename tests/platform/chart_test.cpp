// The chart control: its point model as the tools write it, and what it draws.
#include "platform/chart.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QImage>
#include <limits>
#include <string>
#include <utility>
#include <vector>

#include "tests/window_test_support.h"

namespace {

using Platform::Chart;
using Platform::ChartPoint;
using Labels = std::vector<std::string>;

// A line chart (or one of another kind) of the points, and the tick labels it should show.
struct LabelCase {
  const char* what;
  std::vector<std::pair<double, double>> points;
  Labels x, y;
  double kind = 6;
};

class ChartTest : public ::testing::Test {
 protected:
  void SetUp() override {
    chart.resize(480, 360);
    chart.show();
    QApplication::processEvents();
  }
  // The standard set-up of a line chart with n points and one data set.
  void Setup(double points, double sets = 1, double kind = 6) {
    chart.SetProperty(19, kind);
    chart.SetProperty(20, 3);
    chart.SetProperty(22, 0);
    chart.SetProperty(30, points);
    chart.SetProperty(31, sets);
    chart.SetProperty(1, 0);
  }
  // One point in the order the tools hand it: index, value, set, x position.
  void Point(int index, double x, double y, int set = 1) {
    chart.SetProperty(42, index);
    chart.SetProperty(16, y);
    chart.SetProperty(43, set);
    chart.SetProperty(46, x);
  }
  QImage Drawn() {
    chart.SetProperty(7, 2);
    QApplication::processEvents();
    return chart.grab().toImage();
  }
  // True when the colour of set 1 (light blue) lies within 2 pixels of the value's place.
  bool BlueNear(const QImage& image, QPointF value) {
    const QPoint at = chart.PixelOf(value);
    for (int dy = -2; dy <= 2; ++dy)
      for (int dx = -2; dx <= 2; ++dx) {
        const QPoint p = at + QPoint(dx, dy);
        if (!image.rect().contains(p)) continue;
        const QColor c = image.pixelColor(p);
        if (c.blue() > 200 && c.red() < 170 && c.green() < 170) return true;
      }
    return false;
  }
  // A line chart of the points (x, y), drawn, and the tick labels it shows.
  TestSupport::ChartLabels LabelsOf(const std::vector<std::pair<double, double>>& points, double kind = 6) {
    Setup(static_cast<double>(points.size()), 1, kind);
    for (size_t k = 0; k < points.size(); ++k) Point(static_cast<int>(k) + 1, points[k].first, points[k].second);
    Drawn();
    return TestSupport::AxisLabels(chart);
  }
  // Each chart's tick labels as drawn, none shortened or over another.
  void ExpectLabels(const std::vector<LabelCase>& cases) {
    for (const LabelCase& c : cases) {
      const TestSupport::ChartLabels labels = LabelsOf(c.points, c.kind);
      EXPECT_EQ(labels.x, c.x) << c.what;
      EXPECT_EQ(labels.y, c.y) << c.what;
      EXPECT_EQ(TestSupport::LabelsThatDoNotFit(chart), Labels{}) << c.what;
    }
  }
  Chart chart;
};

TEST_F(ChartTest, KeepsPointsInIndexOrderWhateverTheirXOrder) {
  Setup(3);
  Point(3, -1, 9);
  Point(1, 2, 4);
  Point(2, 0, 0.5);
  const std::vector<ChartPoint> expected = {{1, 2, 4}, {2, 0, 0.5}, {3, -1, 9}};
  EXPECT_EQ(chart.Points(), expected);
  EXPECT_EQ(chart.Property(30), 3);
  EXPECT_EQ(chart.Property(20), 3);
}

TEST_F(ChartTest, NumberOfPointsOrSetsStartsANewPlot) {
  for (int member : {30, 31}) {
    Setup(5);
    Point(1, 0, 1);
    Point(2, 1, 2);
    chart.SetProperty(member, member == 30 ? 5 : 1);
    EXPECT_TRUE(chart.Points().empty()) << "member " << member;
  }
  // The kind alone keeps the points: Log re-kinds the plot it has just made.
  Setup(2);
  Point(1, 0, 1);
  chart.SetProperty(19, 7);
  EXPECT_EQ(chart.Points().size(), 1u);
}

TEST_F(ChartTest, AcceptsAnyCount) {
  // Counts below 1 give an empty chart; counts beyond the 16-bit range are accepted.
  for (double count : {0.0, -2.0, -32768.0}) {
    Setup(count);
    Point(1, 0, 1);
    EXPECT_TRUE(chart.Points().empty()) << count;
    chart.SetProperty(7, 2);
  }
  for (double count : {32768.0, 1e12}) {
    Setup(count);
    Point(32767, 5, 6);
    EXPECT_EQ(chart.Points(), (std::vector<ChartPoint>{{32767, 5, 6}})) << count;
  }
  EXPECT_EQ(chart.Property(30), 1e12);
}

TEST_F(ChartTest, LeavesOutPointsOutsideTheCounts) {
  Setup(2, 2);
  Point(0, 0, 1);
  Point(3, 0, 1);
  for (int set : {3, 0}) {
    chart.SetProperty(43, set);
    Point(1, 0, 1, set);
  }
  for (int set : {0, 1, 2, 3}) EXPECT_TRUE(chart.Points(set).empty()) << set;
}

TEST_F(ChartTest, ValueGoesIntoTheSetCurrentWhenHandedOver) {
  Setup(2, 2);
  // A tool drawing two curves selects the set before each point.
  chart.SetProperty(43, 2);
  Point(1, 10, 20, 2);
  chart.SetProperty(43, 1);
  Point(1, 30, 40, 1);
  EXPECT_EQ(chart.Points(2), (std::vector<ChartPoint>{{1, 10, 20}}));
  EXPECT_EQ(chart.Points(1), (std::vector<ChartPoint>{{1, 30, 40}}));
  // Without the selection the value lands in the set of the previous point.
  chart.SetProperty(43, 2);
  Point(2, 50, 60, 1);
  EXPECT_EQ(chart.Points(2).back(), (ChartPoint{2, 2, 60}));  // x position not written there
  EXPECT_EQ(chart.Points(1).size(), 1u);
}

TEST_F(ChartTest, PairSettingGivesALaterSetTheXPositionsOfSetOne) {
  // Two curves over one x: each point's x goes to set 1, the second value to set 2.
  for (const auto& [setting, secondX] : {std::pair{0, 1.0}, std::pair{1, 0.5}}) {
    Setup(2, 2);
    chart.SetProperty(34, setting);
    Point(1, 0.5, 10, 1);
    chart.SetProperty(43, 2);
    Point(1, 0.5, 20, 1);
    EXPECT_EQ(chart.Points(1), (std::vector<ChartPoint>{{1, 0.5, 10}})) << setting;
    EXPECT_EQ(chart.Points(2), (std::vector<ChartPoint>{{1, secondX, 20}})) << setting;
  }
  // A point of set 2 whose x was written keeps its own; one that set 1 has no x for, its index.
  Setup(3, 2);
  chart.SetProperty(34, 1);
  chart.SetProperty(43, 2);
  Point(1, 7, 1, 2);
  chart.SetProperty(42, 3);
  chart.SetProperty(43, 2);
  chart.SetProperty(16, 5);
  EXPECT_EQ(chart.Points(2), (std::vector<ChartPoint>{{1, 7, 1}, {3, 3, 5}}));
}

TEST_F(ChartTest, SetColoursDefaultToNineAndTwelve) {
  EXPECT_EQ(chart.SetColour(1), 9);
  EXPECT_EQ(chart.SetColour(2), 12);
  chart.SetIndexed(52, 1, 4);
  EXPECT_EQ(chart.SetColour(1), 4);
  EXPECT_EQ(chart.SetColour(2), 12);
}

TEST_F(ChartTest, ShowsTheDrawingOnlyAfterTheDrawRequest) {
  EXPECT_EQ(chart.DrawCount(), 0);
  Setup(3);
  for (int k = 1; k <= 3; ++k) Point(k, k, k * k);
  EXPECT_EQ(chart.PixelOf({1, 1}), QPoint(-1, -1));
  const QImage image = Drawn();
  EXPECT_EQ(chart.DrawCount(), 1);
  const QPoint low = chart.PixelOf({1, 1}), high = chart.PixelOf({3, 9});
  EXPECT_TRUE(chart.rect().contains(low));
  EXPECT_TRUE(chart.rect().contains(high));
  EXPECT_LT(low.x(), high.x());
  EXPECT_GT(low.y(), high.y());
  EXPECT_TRUE(BlueNear(image, {2, 4}));
}

TEST_F(ChartTest, LinesFollowTheIndexOrder) {
  // A square traced 1-2-3-4: its diagonals are not drawn, its sides are.
  Setup(5);
  const double xs[] = {0, 1, 1, 0, 0}, ys[] = {0, 0, 1, 1, 0};
  for (int k = 0; k < 5; ++k) Point(k + 1, xs[k], ys[k]);
  const QImage image = Drawn();
  EXPECT_TRUE(BlueNear(image, {0.5, 0}));
  EXPECT_TRUE(BlueNear(image, {1, 0.5}));
  EXPECT_FALSE(BlueNear(image, {0.5, 0.5}));
}

TEST_F(ChartTest, LogKindBreaksTheLineAtValuesItCannotPlace) {
  Setup(5, 1, 7);
  const double ys[] = {1, 10, -1, 10, 100};
  for (int k = 0; k < 5; ++k) Point(k + 1, k, ys[k]);
  const QImage image = Drawn();
  EXPECT_TRUE(BlueNear(image, {3.5, 31.6227766}));  // on the log scale, half way to 100
  EXPECT_FALSE(BlueNear(image, {2, 10}));           // no line across the left-out point
  const QPoint one = chart.PixelOf({0, 1}), ten = chart.PixelOf({1, 10}),
               hundred = chart.PixelOf({4, 100});
  EXPECT_NEAR(one.y() - ten.y(), ten.y() - hundred.y(), 2);  // decades equally spaced
}

TEST_F(ChartTest, ScatterLeavesPointsUnconnected) {
  Setup(2, 1, 9);
  Point(1, 0, 0);
  Point(2, 10, 10);
  const QImage image = Drawn();
  EXPECT_TRUE(BlueNear(image, {0, 0}));
  EXPECT_TRUE(BlueNear(image, {10, 10}));
  EXPECT_FALSE(BlueNear(image, {5, 5}));
}

TEST_F(ChartTest, HistogramDrawsOneBarPerPoint) {
  Setup(3, 1, 3);
  Point(1, 0, 2);
  Point(2, 1, 6);
  Point(3, 2, 4);
  const QImage image = Drawn();
  EXPECT_TRUE(BlueNear(image, {1.5, 3}));   // inside the second bar
  EXPECT_TRUE(BlueNear(image, {2.5, 2}));   // the last bar as wide as the others
  EXPECT_FALSE(BlueNear(image, {0.5, 4}));  // above the first bar
}

TEST_F(ChartTest, OrdinaryRangesShowTheirTickLabels) {
  ExpectLabels({
      {"0..10", {{0, 0}, {10, 10}},
       {"0.0", "2.0", "4.0", "6.0", "8.0", "10.0"}, {"0.0", "2.0", "4.0", "6.0", "8.0", "10.0"}},
      {"-1..1", {{-1, -1}, {1, 1}},
       {"-1.00", "-0.50", "0.00", "0.50", "1.00"}, {"-1.00", "-0.50", "0.00", "0.50", "1.00"}},
      {"0..1000", {{0, 0}, {1000, 1000}},
       {"0.0", "200.0", "400.0", "600.0", "800.0", "1000.0"}, {"0.0", "200.0", "400.0", "600.0", "800.0", "1000.0"}},
      {"small integers", {{0, 0}, {1, 1}, {2, 2}, {3, 3}},
       {"0.0", "1.0", "2.0", "3.0"}, {"0.0", "1.0", "2.0", "3.0"}},
      {"0..7 over 1..5", {{0, 1}, {7, 5}}, {"0.0", "2.0", "4.0", "6.0", "8.0"}, {"1.0", "2.0", "3.0", "4.0", "5.0"}},
      {"tenths", {{0, 0.1}, {0.3, 0.3}},
       {"0.00", "0.10", "0.20", "0.30"}, {"0.100", "0.150", "0.200", "0.250", "0.300"}},
      {"a sine", {{0, -1}, {3, 0}, {6.28, 1}},
       {"0.0", "2.0", "4.0", "6.0", "8.0"}, {"-1.00", "-0.50", "0.00", "0.50", "1.00"}},
      {"16-bit samples", {{0, -32768}, {100000, 32767}},
       {"0.0", "20000.0", "40000.0", "60000.0", "80000.0", "100000.0"},
       {"-40000.0", "-20000.0", "0.0", "20000.0", "40000.0"}},
      {"0..10^6", {{0, 0}, {1, 1e6}}, {"0.00", "0.20", "0.40", "0.60", "0.80", "1.00"},
       {"0.0", "200000.0", "400000.0", "600000.0", "800000.0", "1000000.0"}},
      {"-10^6..10^6", {{0, -1e6}, {1, 1e6}}, {"0.00", "0.20", "0.40", "0.60", "0.80", "1.00"},
       {"-1000000.0", "-500000.0", "0.0", "500000.0", "1000000.0"}},
      {"millionths", {{0, 0}, {1, 1e-5}}, {"0.00", "0.20", "0.40", "0.60", "0.80", "1.00"},
       {"0.0000000", "0.0000020", "0.0000040", "0.0000060", "0.0000080", "0.0000100", "0.0000120"}},
      {"a constant", {{0, 3}, {1, 3}},
       {"0.00", "0.20", "0.40", "0.60", "0.80", "1.00"}, {"2.60", "2.80", "3.00", "3.20", "3.40"}},
      {"zero", {{0, 0}, {1, 0}},
       {"0.00", "0.20", "0.40", "0.60", "0.80", "1.00"}, {"-1.00", "-0.50", "0.00", "0.50", "1.00"}},
      {"log 1..1000", {{0, 1}, {3, 1000}}, {"0.0", "1.0", "2.0", "3.0"}, {"1", "10", "100", "1000"}, 7},
      {"bars", {{0, 2}, {1, 6}, {2, 4}}, {"0.0", "1.0", "2.0", "3.0"}, {"0.0", "2.0", "4.0", "6.0"}, 3},
  });
}

// Any finite data from the smallest to the largest double: plain digits while they fit in a few
// characters, otherwise the program's exponent form, never "inf" or "nan", none shortened or
// over another.
TEST_F(ChartTest, EveryMagnitudeShowsReadableTickLabels) {
  constexpr double kLargest = std::numeric_limits<double>::max();
  const Labels tenths = {"0.00", "0.20", "0.40", "0.60", "0.80", "1.00"};
  ExpectLabels({
      {"x*10^300", {{0, 0}, {1, 1e300}}, tenths, {"0", "2E+299", "4E+299", "6E+299", "8E+299", "1E+300"}},
      {"x/10^300", {{0, 0}, {1, 1e-300}}, tenths, {"0", "2E-301", "4E-301", "6E-301", "8E-301", "1E-300"}},
      {"rounding noise", {{0, 1e-16}, {1, -2e-16}, {2, 0}, {3, 1.5e-16}}, {"0.0", "1.0", "2.0", "3.0"},
       {"-2E-16", "-1E-16", "0", "1E-16", "2E-16"}},
      {"around 0", {{0, -1e-300}, {1, 1e-300}}, tenths,
       {"-1.5E-300", "-1E-300", "-5E-301", "0", "5E-301", "1E-300", "1.5E-300"}},
      // Too close together for labels of their own: the value with a tenth either side.
      {"a span far below the values", {{0, 1}, {1, 1 + 2.2e-16}, {2, 1 - 1.1e-16}, {3, 1 + 4.4e-16}},
       {"0.0", "1.0", "2.0", "3.0"}, {"0.90", "1.00", "1.10", "1.20"}},
      {"up to the largest", {{0, 0}, {1, 1.7e308}}, tenths, {"0", "5E+307", "1E+308", "1.5E+308"}},
      {"from end to end", {{-kLargest, -kLargest}, {kLargest, kLargest}},
       {"-1E+308", "0", "1E+308"}, {"-1E+308", "0", "1E+308"}},
      {"the largest alone", {{0, kLargest}, {1, kLargest}}, tenths, {"1.6E+308", "1.65E+308", "1.7E+308", "1.75E+308"}},
      {"the smallest", {{0, 0}, {1, 5e-324}}, tenths, {"0", "1E-307"}},
      {"large x", {{1e300, 0}, {2e300, 1}},
       {"1E+300", "1.2E+300", "1.4E+300", "1.6E+300", "1.8E+300", "2E+300"}, tenths},
      {"log over 600 decades", {{0, 1e-300}, {1, 1}, {2, 1e300}}, {"0.00", "0.50", "1.00", "1.50", "2.00"},
       {"1E-300", "1E-250", "1E-200", "1E-150", "1E-100", "1E-50", "1", "1E+50", "1E+100", "1E+150", "1E+200",
        "1E+250", "1E+300"},
       7},
      {"log of one value", {{0, 10}, {1, 10}}, tenths, {"1", "10", "100"}, 7},
      {"log of the largest alone", {{0, kLargest}, {1, kLargest}}, tenths, {"1E+308"}, 7},
      {"log up to the largest", {{0, 1}, {1, kLargest}}, tenths,
       {"1", "1E+20", "1E+40", "1E+60", "1E+80", "1E+100", "1E+120", "1E+140", "1E+160", "1E+180", "1E+200",
        "1E+220", "1E+240", "1E+260", "1E+280", "1E+300"},
       7},
  });
}

// The labels are chosen for the chart's size: a smaller chart takes fewer of them, a larger one
// more, and none is ever shortened or drawn over another.
TEST_F(ChartTest, TickLabelsFollowTheChartsSize) {
  constexpr double kLargest = std::numeric_limits<double>::max();
  const std::vector<std::vector<std::pair<double, double>>> charts = {
      {{-1.25e-5, kLargest}, {1.25e-5, kLargest}},
      {{0, -32768}, {100000, 32767}},
      {{-1.7e308, 1e-300}, {1.7e308, 1e300}},
  };
  for (const auto& points : charts) {
    for (const QSize size : {QSize(320, 220), QSize(900, 700)}) {
      chart.setMinimumSize(size);
      chart.resize(size);
      const TestSupport::ChartLabels labels = LabelsOf(points, points.back().second == 1e300 ? 7 : 6);
      EXPECT_EQ(TestSupport::LabelsThatDoNotFit(chart), Labels{}) << labels.x.front() << " at " << size.width();
      EXPECT_GE(labels.x.size(), 2u);
      EXPECT_GE(labels.y.size(), 2u);
    }
  }
  // A resize after the drawing lays the labels out again.
  chart.setMinimumSize(320, 220);
  chart.resize(900, 700);
  const TestSupport::ChartLabels large = LabelsOf(charts[1]);
  EXPECT_EQ(large.x, (Labels{"0.0", "20000.0", "40000.0", "60000.0", "80000.0", "100000.0"}));
  chart.resize(320, 220);
  QApplication::processEvents();
  EXPECT_EQ(TestSupport::AxisLabels(chart).x, (Labels{"0.0", "50000.0", "100000.0"}));
  EXPECT_EQ(TestSupport::LabelsThatDoNotFit(chart), Labels{});
  chart.resize(900, 700);
  QApplication::processEvents();
  EXPECT_EQ(TestSupport::AxisLabels(chart).x, large.x);
}

}  // namespace
