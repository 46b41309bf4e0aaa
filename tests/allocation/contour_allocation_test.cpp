// Drawing the contour map allocates nothing per cell, polygon or segment.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "engine/module1.h"
#include "platform/drawing_surface.h"
#include "plots/colour_shading.h"
#include "plots/contour_map.h"
#include "plots/plot_frame.h"
#include "tests/allocation/allocation_counter.h"
#include "tests/plots/unit_grid.h"

using TestSupport::allocations;
using TestSupport::MakeGrid;

namespace {

// Resets the engine state on both sides of a test, so neither what ran earlier nor what this test
// leaves behind carries over.
class ColourRuleTest : public ::testing::Test {
 protected:
  void SetUp() override { Module1::ResetEngineState(); }
  void TearDown() override { Module1::ResetEngineState(); }
};

// Counts what it is asked to draw and keeps nothing.
class CountingSurface : public Platform::Surface {
 public:
  // The scale calls are ignored: whatever is set, the surface reports a 400 by 400 scale from 0,
  // 0.
  void SetScale(float, float, float, float) override {}
  void SetScaleMode(Platform::ScaleMode) override {}
  float ScaleLeft() const override { return 0; }
  float ScaleTop() const override { return 0; }
  float ScaleWidth() const override { return 400; }
  float ScaleHeight() const override { return 400; }
  void Cls() override {}
  // The overrides must not allocate themselves, or their allocations would be counted against the
  // drawing code.
  void Line(float, float, float, float, int32_t) override { ++lines; }
  void SetCurrentPosition(float, float) override {}
  void Print(const std::string&) override {}
  void SetFillStyle(Platform::FillStyle) override {}
  void SetFillColor(int32_t) override {}
  void Polygon(const Platform::PixelPoint*, int, int32_t) override { ++polygons; }
  void EmptyPicture() override {}
  void SetPersistent(bool) override {}
  long lines = 0, polygons = 0;
};

TEST_F(ColourRuleTest, NothingIsAllocatedPerCellPolygonOrSegment) {
  Plots::SelectScheme(Module1::SchemeMultiColor);
  // The values run from 0 at node (50, 50) to (2500 + 2500) / 625 = 8 at node (0, 0), which is the
  // range 0 to 8 passed below. Level 1 is a circle of radius 25 nodes.
  auto grid = MakeGrid(100, 100, [](int i, int j) { return ((i - 50) * (i - 50) + (j - 50) * (j - 50)) / 625.0; });
  CountingSurface surface;
  Plots::FrameSpans spans{100, 100};
  const Plots::PlotRect rect{0, 100, 0, 100};
  const Plots::SegmentSink segment = [&](double xa, double ya, double xb, double yb) {
    Plots::DrawSegment(surface, rect, spans, xa, ya, xb, yb);
  };
  // Both callbacks are built before the count is read, so storage taken for their captures stays
  // out of the difference.
  const std::function<bool()> afterRow = [] { return true; };
  const long before = allocations.load();
  Plots::ShadeContourCells(surface, *grid, 0, 8, spans);
  Plots::TraceContourLevels(*grid, {0, 8, 1}, segment, afterRow);
  EXPECT_EQ(allocations.load() - before, 0);
  // One polygon for each of the 100 * 100 cells. With the line count below, this shows that the
  // zero was not reached by drawing nothing.
  EXPECT_EQ(surface.polygons, 10000);
  EXPECT_GT(surface.lines, 1000);
}

}  // namespace
