// The common ground of the 3-D views: the view extent of the axis angles, the projection of grid
// nodes into the unit box, and the box with its colours and axis names.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <vector>

#include "engine/runtime_failure.h"
#include "platform/drawing_surface.h"
#include "plots/level_grid.h"
#include "plots/view3d.h"

namespace {

using Platform::DrawCall;
using K = DrawCall::Kind;
using Plots::kBoxMagenta;
using Plots::kBoxRed;

// z = x + y over 0 .. n on n x n unit cells, as Calc leaves it.
std::unique_ptr<Plots::NodeGrid> SlopeGrid(int n) {
  auto g = std::make_unique<Plots::NodeGrid>();
  g->NumX = g->NumY = static_cast<int16_t>(n);
  g->XMax = g->YMax = n;
  g->XStep = g->YStep = 1;
  for (int i = 0; i <= n; ++i)
    for (int j = 0; j <= n; ++j) g->ZGrid[i][j] = i + j;
  return g;
}

TEST(SurfaceViewSetUp, TheAnglesGiveTheViewsExtent) {
  const struct {
    double angleX, angleY, w, h, tolerance;
  } cases[] = {
      {20, 30, 1.80572, 1.84202, 1e-5},
      {0, 0, 2, 1, 0},
      {120, 30, 0.36603, 2.36603, 1e-5},
      // The turn constant is a little below 2 pi: W is not 0.
      {90, 90, 3.2e-15, 3, 0.1e-15},
  };
  for (const auto& c : cases) {
    Platform::RecordingSurface surface;
    const Plots::SurfaceView view = Plots::SetupSurfaceView(surface, c.angleX, c.angleY);
    EXPECT_NEAR(view.W, c.w, c.tolerance) << c.angleX << " " << c.angleY;
    EXPECT_NEAR(view.H, c.h, c.tolerance) << c.angleX << " " << c.angleY;
    EXPECT_NE(view.W, 0);
    // Twips first, then the view scale with its margin of 0.5, then the clear.
    ASSERT_EQ(surface.calls.size(), 3u);
    EXPECT_EQ(surface.calls[0].kind, K::ScaleMode);
    EXPECT_EQ(surface.calls[0].value, int(Platform::ScaleMode::Twips));
    const DrawCall& scale = surface.calls[1];
    EXPECT_EQ(scale.kind, K::Scale);
    EXPECT_EQ(scale.x1, -0.5f);
    EXPECT_EQ(scale.y1, -0.5f);
    EXPECT_EQ(scale.x2, float(view.W + 0.5));
    EXPECT_EQ(scale.y2, float(view.H + 0.5));
    EXPECT_EQ(surface.calls[2].kind, K::Cls);
  }
  Platform::RecordingSurface surface;
  const Plots::SurfaceView view = Plots::SetupSurfaceView(surface, 20, 30);
  EXPECT_EQ(view.AngleXRad, 20.0 / 360 * 6.28318530717958);
  EXPECT_NE(view.AngleXRad, 20.0 / 360 * 2 * M_PI);
}

struct At {
  double x, y;
};

TEST(SurfaceViewBox, TwelveEdgesInTheirColoursAndTheAxisNames) {
  Platform::RecordingSurface surface;
  const Plots::SurfaceView view = Plots::SetupSurfaceView(surface, 20, 30);
  surface.calls.clear();
  Plots::DrawBox(surface, view);
  // The window points of the corners at the default angles.
  const At O{0.9029, 1.8420}, A{1.8426, 1.5}, B{0.0368, 1.3420}, D{0.9765, 1.0};
  const At C{0.9029, 0.8420}, A1{1.8426, 0.5}, B1{0.0368, 0.3420}, D1{0.9765, 0};
  const struct {
    At from, to;
    int32_t colour;
  } edges[] = {
      {O, A, kBoxRed},  {O, B, kBoxRed},   {A, D, kBoxMagenta}, {B, D, kBoxMagenta},
      {O, C, kBoxRed},  {A, A1, kBoxRed},  {C, A1, kBoxRed},    {B, B1, kBoxRed},
      {C, B1, kBoxRed}, {D, D1, kBoxMagenta}, {A1, D1, kBoxRed}, {B1, D1, kBoxRed},
  };
  // The edges first, then each name printed at its position beside a corner.
  ASSERT_EQ(surface.calls.size(), 12u + 3 * 2);
  for (size_t k = 0; k < 12; ++k) {
    const DrawCall& line = surface.calls[k];
    ASSERT_EQ(line.kind, K::Line);
    EXPECT_NEAR(line.x1, edges[k].from.x, 1e-4) << "edge " << k + 1;
    EXPECT_NEAR(line.y1, edges[k].from.y, 1e-4) << "edge " << k + 1;
    EXPECT_NEAR(line.x2, edges[k].to.x, 1e-4) << "edge " << k + 1;
    EXPECT_NEAR(line.y2, edges[k].to.y, 1e-4) << "edge " << k + 1;
    EXPECT_EQ(line.value, edges[k].colour) << "edge " << k + 1;
  }
  const struct {
    const char* text;
    At at;
  } names[] = {{"x", {A.x + 0.05, A.y}}, {"y", {B.x - 0.05, B.y + 0.02}}, {"z", {D1.x + 0.05, D1.y - 0.2}}};
  for (size_t k = 0; k < 3; ++k) {
    EXPECT_EQ(surface.calls[12 + 2 * k].kind, K::Position);
    const DrawCall& printed = surface.calls[13 + 2 * k];
    ASSERT_EQ(printed.kind, K::Print);
    EXPECT_EQ(printed.text, names[k].text);
    EXPECT_NEAR(printed.x1, names[k].at.x, 1e-4) << names[k].text;
    EXPECT_NEAR(printed.y1, names[k].at.y, 1e-4) << names[k].text;
  }

  // Drawn again over the cells: the nine red edges in their order, nothing else.
  surface.calls.clear();
  Plots::RedrawBoxEdges(surface, view);
  ASSERT_EQ(surface.calls.size(), 9u);
  size_t k = 0;
  for (const auto& edge : edges) {
    if (edge.colour != kBoxRed) continue;
    EXPECT_EQ(surface.calls[k].value, kBoxRed);
    EXPECT_NEAR(surface.calls[k].x1, edge.from.x, 1e-4);
    EXPECT_NEAR(surface.calls[k].y2, edge.to.y, 1e-4);
    ++k;
  }
}

TEST(SurfaceViewBox, FlatAnglesShowARectangleSplitThroughTheOrigin) {
  Platform::RecordingSurface surface;
  const Plots::SurfaceView view = Plots::SetupSurfaceView(surface, 0, 0);
  surface.calls.clear();
  Plots::DrawBox(surface, view);
  // The floor lies on the line y = 1: A right of O, B left of it, D on O.
  const auto lines = surface.Lines(kBoxRed);
  const DrawCall& oa = lines[0];
  EXPECT_EQ(oa.x1, 1);
  EXPECT_EQ(oa.y1, 1);
  EXPECT_EQ(oa.x2, 2);
  EXPECT_EQ(oa.y2, 1);
  const DrawCall& ob = lines[1];
  EXPECT_EQ(ob.x2, 0);
  EXPECT_EQ(ob.y2, 1);
  for (const DrawCall& c : surface.Lines(kBoxMagenta)) {
    EXPECT_NEAR(c.x2, 1, 1e-7);  // every magenta edge ends at D or D', straight above O
  }
}

TEST(NodeProjection, TheGridFillsTheBox) {
  auto grid = SlopeGrid(4);  // heights 0 .. 8
  Platform::RecordingSurface surface;
  const Plots::SurfaceView view = Plots::SetupSurfaceView(surface, 20, 30);
  const Plots::NodeProjection project(view, *grid, 0, 8);
  const double cx = std::cos(20 * M_PI / 180), sx = std::sin(20 * M_PI / 180);
  const double cy = std::cos(30 * M_PI / 180), sy = 0.5;
  const struct {
    int i, j;
    double px, py;
  } nodes[] = {
      {0, 0, 0, 0},                                     // the origin, at the lowest height
      {4, 0, cx, sx + 0.5},                             // above the corner (1, 0, 0), half way up
      {0, 4, -cy, sy + 0.5},                            // above the corner (0, 1, 0)
      {4, 4, cx - cy, sx + sy + 1},                     // the top corner
      {2, 1, cx / 2 - cy / 4, sx / 2 + sy / 4 + 0.375}, // height 3 of 8
  };
  for (const auto& n : nodes) {
    const Plots::ViewPoint p = project(n.i, n.j);
    EXPECT_NEAR(p.x, n.px, 1e-12) << n.i << "," << n.j;
    EXPECT_NEAR(p.y, n.py, 1e-12) << n.i << "," << n.j;
  }
}

TEST(NodeProjection, EmptyRangesAndGridsBeyondTheArrayFail) {
  Platform::RecordingSurface surface;
  const Plots::SurfaceView view = Plots::SetupSurfaceView(surface, 20, 30);
  const Plots::NodeGrid none;  // no Calc yet: every range 0
  auto constant = SlopeGrid(2);
  auto wide = SlopeGrid(2);
  wide->NumX = 150;  // left by a Calc that ended at a box test
  const struct {
    const char* name;
    const Plots::NodeGrid* grid;
    double zMin, zMax;
  } cases[] = {{"no grid", &none, 0, 0}, {"constant", constant.get(), 5, 5}, {"beyond 100", wide.get(), 0, 4}};
  for (const auto& c : cases)
    EXPECT_THROW(Plots::NodeProjection(view, *c.grid, c.zMin, c.zMax), Module1::RuntimeFailure) << c.name;
}

}  // namespace
