// The waterfall's projection as polylines, and its drawing offscreen.
#include "platform/waterfall_chart.h"

#include <gtest/gtest.h>

#include <QImage>

namespace {

using Platform::LevelMatrix;

// Compares the points of the polylines with the frame worked out for the same size, then checks
// that drawing changes the grabbed picture. Each row of the matrix gives one polyline: bins spread
// over the frame's width, levels of 0 to 100 over its height, and the second row moves by depthX
// to the right and depthY up.
TEST(WaterfallChartTest, EachSegmentIsALineShiftedIntoTheDepth) {
  const QSizeF size(400, 300);
  const Platform::WaterfallFrame f = Platform::WaterfallFrameFor(size);
  const LevelMatrix levels = {{0, 100, 50}, {0, 0, 0}};
  const std::vector<QPolygonF> lines = Platform::WaterfallLines(levels, size);
  ASSERT_EQ(lines.size(), 2u);
  ASSERT_EQ(lines[0].size(), 3);
  EXPECT_EQ(lines[0][0], QPointF(f.left, f.bottom));
  EXPECT_EQ(lines[0][1], QPointF(f.left + f.width / 2, f.bottom - f.height));
  EXPECT_EQ(lines[0][2], QPointF(f.left + f.width, f.bottom - f.height / 2));
  EXPECT_EQ(lines[1][0], QPointF(f.left + f.depthX, f.bottom - f.depthY));  // the last segment at the back
  EXPECT_EQ(lines[1][2], QPointF(f.left + f.width + f.depthX, f.bottom - f.depthY));
}

TEST(WaterfallChartTest, LoneBinsAndEmptyMatricesStayInTheFrame) {
  const QSizeF size(400, 300);
  const Platform::WaterfallFrame f = Platform::WaterfallFrameFor(size);
  EXPECT_TRUE(Platform::WaterfallLines({}, size).empty());
  const std::vector<QPolygonF> lone = Platform::WaterfallLines({{40}}, size);
  ASSERT_EQ(lone.size(), 1u);
  // A lone bin stands at the left edge, at 40 / 100 of the height.
  EXPECT_EQ(lone[0][0], QPointF(f.left, f.bottom - f.height * 0.4));
  // A row without bins keeps its place as an empty polyline.
  EXPECT_TRUE(Platform::WaterfallLines({{}, {}}, size)[1].isEmpty());
}

TEST(WaterfallChartTest, DrawsOffscreen) {
  Platform::WaterfallChart chart;
  chart.resize(400, 300);
  chart.SetAxisLabels("Freq", "Time", "Level");
  QImage before = chart.grab().toImage();
  chart.Draw({{0, 90, 10, 0}, {0, 20, 80, 0}});
  EXPECT_EQ(chart.DrawCount(), 1);
  EXPECT_NE(chart.grab().toImage(), before);
}

}  // namespace
