// The chart control: its point model as the tools write it, and what it draws.
#include "platform/chart.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QImage>
#include <string>
#include <utility>
#include <vector>

#include "tests/window_test_support.h"

namespace {

using Platform::Chart;
using Platform::ChartPoint;
using Labels = std::vector<std::string>;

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

}  // namespace

namespace {

TEST_F(ChartTest, OrdinaryRangesShowTheirTickLabels) {
  const struct {
    const char* what;
    std::vector<std::pair<double, double>> points;
    Labels x, y;
    double kind = 6;
  } cases[] = {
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
      {"a constant", {{0, 3}, {1, 3}},
       {"0.00", "0.20", "0.40", "0.60", "0.80", "1.00"}, {"2.60", "2.80", "3.00", "3.20", "3.40"}},
      {"zero", {{0, 0}, {1, 0}},
       {"0.00", "0.20", "0.40", "0.60", "0.80", "1.00"}, {"-1.00", "-0.50", "0.00", "0.50", "1.00"}},
      {"log 1..1000", {{0, 1}, {3, 1000}}, {"0.0", "1.0", "2.0", "3.0"}, {"1", "10", "100", "1000"}, 7},
      {"bars", {{0, 2}, {1, 6}, {2, 4}}, {"0.0", "1.0", "2.0", "3.0"}, {"0.0", "2.0", "4.0", "6.0"}, 3},
  };
  for (const auto& c : cases) {
    const TestSupport::ChartLabels labels = LabelsOf(c.points, c.kind);
    EXPECT_EQ(labels.x, c.x) << c.what;
    EXPECT_EQ(labels.y, c.y) << c.what;
    EXPECT_EQ(TestSupport::LabelsThatDoNotFit(chart), Labels{}) << c.what;
  }
}

}  // namespace
