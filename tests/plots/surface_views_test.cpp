// The three 3-D views on a recording surface: the wireframe's lines, the hidden-line view's
// segments by horizon and pass, and the shaded surface's cells from back to front.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <memory>
#include <vector>

#include "engine/module1.h"
#include "engine/runtime_failure.h"
#include "platform/drawing_surface.h"
#include "plots/colour_shading.h"
#include "plots/hidden_lines.h"
#include "plots/shaded_surface.h"
#include "plots/view3d.h"
#include "plots/wireframe.h"

namespace {

using Platform::DrawCall;
using Platform::Rgb;
using K = DrawCall::Kind;
using Plots::kBoxMagenta;
using Plots::kBoxRed;
using Plots::kSurfaceBlue;

// f(i, j) at node (i, j) of n x n unit cells from (0, 0); the extremes as Calc finds them.
template <class F>
std::unique_ptr<Plots::NodeGrid> MakeGrid(int n, F f, double& zMin, double& zMax) {
  auto g = std::make_unique<Plots::NodeGrid>();
  g->NumX = g->NumY = static_cast<int16_t>(n);
  g->XMax = g->YMax = n;
  g->XStep = g->YStep = 1;
  zMin = zMax = f(0, 0);
  for (int i = 0; i <= n; ++i)
    for (int j = 0; j <= n; ++j) {
      g->ZGrid[i][j] = f(i, j);
      zMin = std::min(zMin, g->ZGrid[i][j]);
      zMax = std::max(zMax, g->ZGrid[i][j]);
    }
  return g;
}

class SurfaceViews : public ::testing::Test {
 protected:
  void SetUp() override { Module1::ResetEngineState(); }
  Plots::SurfaceView Setup(double angleX = 20, double angleY = 30) {
    const Plots::SurfaceView view = Plots::SetupSurfaceView(surface_, angleX, angleY);
    surface_.calls.clear();
    return view;
  }
  Plots::SurfaceSource Source() {
    return [this]() -> Platform::Surface& { return surface_; };
  }
  // An afterLine that keeps the number of blue segments each line drew.
  std::function<bool()> CountPerLine(std::vector<size_t>& perLine) {
    return [this, &perLine, seen = size_t(0)]() mutable {
      size_t n = 0;
      for (; seen < surface_.calls.size(); ++seen)
        n += surface_.calls[seen].kind == K::Line && surface_.calls[seen].value == kSurfaceBlue;
      perLine.push_back(n);
      return true;
    };
  }
  int Count(K kind) const {
    int n = 0;
    for (const DrawCall& c : surface_.calls) n += c.kind == kind;
    return n;
  }
  Platform::RecordingSurface surface_;
  double zMin_ = 0, zMax_ = 0;
};

TEST_F(SurfaceViews, CubeDrawsTheRowsThenTheColumnsThenTheBox) {
  auto grid = MakeGrid(1, [](int i, int j) { return double(i + j); }, zMin_, zMax_);
  const Plots::SurfaceView view = Setup();
  Plots::DrawWireframe(surface_, view, *grid, zMin_, zMax_);
  // The four edges of the projected cell: row 0 from O, row 1 from B, column 0 from O, column 1
  // from A, each rising by the height; then the box's twelve edges and three names.
  ASSERT_EQ(surface_.calls.size(), 4u + 12 + 6);
  const double cx = std::cos(20 * M_PI / 180), sx = std::sin(20 * M_PI / 180);
  const double cy = std::cos(30 * M_PI / 180), sy = 0.5;
  const double w2 = view.W / 2, h = view.H;
  const struct {
    double x1, y1, x2, y2;
  } cell[] = {
      {w2, h, w2 + cx, h - sx - 0.5},
      {w2 - cy, h - sy - 0.5, w2 + cx - cy, 0},
      {w2, h, w2 - cy, h - sy - 0.5},
      {w2 + cx, h - sx - 0.5, w2 + cx - cy, 0},
  };
  for (int k = 0; k < 4; ++k) {
    const DrawCall& c = surface_.calls[k];
    EXPECT_EQ(c.value, kSurfaceBlue);
    EXPECT_NEAR(c.x1, cell[k].x1, 1e-6) << k;
    EXPECT_NEAR(c.y1, cell[k].y1, 1e-6) << k;
    EXPECT_NEAR(c.x2, cell[k].x2, 1e-6) << k;
    EXPECT_NEAR(c.y2, cell[k].y2, 1e-6) << k;
  }
  EXPECT_EQ(surface_.Lines(kBoxRed).size(), 9u);
  EXPECT_EQ(surface_.Lines(kBoxMagenta).size(), 3u);
  EXPECT_EQ(surface_.calls.back().text, "z");

  // On a 20 x 20 grid: 21 rows and 21 columns of 20 segments each.
  grid = MakeGrid(20, [](int i, int j) { return double(i * i - j * j); }, zMin_, zMax_);
  surface_.calls.clear();
  Plots::DrawWireframe(surface_, view, *grid, zMin_, zMax_);
  EXPECT_EQ(surface_.Lines(kSurfaceBlue).size(), 2u * 21 * 20);
}

TEST_F(SurfaceViews, FailingProjectionDrawsNothing) {
  auto grid = MakeGrid(2, [](int, int) { return 1.0; }, zMin_, zMax_);
  const Plots::SurfaceView view = Setup();
  EXPECT_THROW(Plots::DrawWireframe(surface_, view, *grid, zMin_, zMax_), Module1::RuntimeFailure);
  EXPECT_THROW(Plots::DrawHiddenLines(Source(), view, *grid, zMin_, zMax_, 0.001, [] { return true; }),
               Module1::RuntimeFailure);
  EXPECT_TRUE(surface_.calls.empty());
  // The shaded view has drawn its box before.
  EXPECT_THROW(Plots::DrawShadedSurface(Source(), view, *grid, zMin_, zMax_, [] { return true; }),
               Module1::RuntimeFailure);
  EXPECT_EQ(Count(K::Line), 12);
  EXPECT_EQ(Count(K::Polygon), 0);
}

// The hidden-line view of the one cell of x + y at the default angles, worked out by hand.
// Columns: CX(c) = c W / 200 - cos 30, W = cos 20 + cos 30 = 1.80572, a step of 0.0090286; B
// lies at column 0, A at column 200, O (PX 0) between columns 95 and 96 (0.8660 / 0.0090286 =
// 95.92) and the top corner D' (PX cos 20 - cos 30) between 104 and 105 (104.08).
// - Row 0, O to A (PY 0 to 0.842), walking right: columns 95 .. 200. At column 95, left of O, the
//   line lies below 0 and lowers only: upper 96 .. 200 (104 segments), lower 95 .. 200 (105).
// - Row 1, B to D' (PY 1 to 1.842): columns 0 .. 105, above row 0 everywhere: upper 0 .. 105
//   (105); lower only where it is still at H, columns 0 .. 94 (94).
// - New horizons. Column 0, O to B, walking left: columns 96 .. 0; column 96, right of O, lies
//   below 0: upper 0 .. 95 (95), lower 0 .. 96 (96).
// - Column 1, A to D': columns 200 .. 104; upper 104 .. 200 (96); column 104 lies beyond D',
//   above H: lower 105 .. 200 (95).
TEST_F(SurfaceViews, HideOnOneCellByHand) {
  auto grid = MakeGrid(1, [](int i, int j) { return double(i + j); }, zMin_, zMax_);
  const Plots::SurfaceView view = Setup();
  std::vector<size_t> perLine;
  EXPECT_TRUE(Plots::DrawHiddenLines(Source(), view, *grid, zMin_, zMax_, 0.001, CountPerLine(perLine)));
  EXPECT_EQ(perLine, (std::vector<size_t>{209, 199, 191, 191}));
  // Each segment joins neighbouring columns; the box comes last.
  const double step = view.W / Plots::kHorizonColumns;
  for (const DrawCall& c : surface_.Lines(kSurfaceBlue)) EXPECT_NEAR(std::fabs(c.x2 - c.x1), step, 1e-6);
  EXPECT_EQ(surface_.Lines(kBoxRed).size(), 9u);
  EXPECT_EQ(surface_.calls.back().text, "z");
  // The front row is drawn twice, along the lower and the upper horizon: at O both are 0 (PY),
  // the window's bottom H.
  int atOrigin = 0;
  for (const DrawCall& c : surface_.Lines(kSurfaceBlue))
    atOrigin += std::fabs(c.x1 - view.W / 2) < step && std::fabs(c.y1 - view.H) < 0.01 && c.x2 > c.x1;
  EXPECT_GE(atOrigin, 2);
}

TEST_F(SurfaceViews, HideEndsAtOnceWhenStopped) {
  auto grid = MakeGrid(1, [](int i, int j) { return double(i + j); }, zMin_, zMax_);
  const Plots::SurfaceView view = Setup();
  int lines = 0;
  EXPECT_FALSE(Plots::DrawHiddenLines(Source(), view, *grid, zMin_, zMax_, 0.001, [&] { return ++lines < 1; }));
  EXPECT_EQ(lines, 1);
  EXPECT_EQ(surface_.Lines(kSurfaceBlue).size(), 209u);  // the front row only
  EXPECT_TRUE(surface_.Lines(kBoxRed).empty());
}

TEST_F(SurfaceViews, HideAtOtherAngles) {
  const struct {
    double angleX, angleY;
    bool fails;
    size_t rowSegments, columnSegments;  // of the 21 rows and the 21 columns
  } cases[] = {
      // Rows running left: no start column for the rows right of the last column, every point
      // behind its start column for the others; the row pass draws nothing, the view goes on.
      {120, 30, false, 0, 0},
      // Columns running right, against their walk: every point lies behind the start column.
      {30, 120, false, 0, 0},
      // Rows nearly upright: successive points of a row at the same PX, a division by zero.
      {90, 0, true, 0, 0},
  };
  for (const auto& c : cases) {
    auto grid = MakeGrid(100, [](int i, int j) { return double((i - 50) * (j - 50)); }, zMin_, zMax_);
    const Plots::SurfaceView view = Setup(c.angleX, c.angleY);
    std::vector<size_t> perLine;
    const auto afterLine = CountPerLine(perLine);
    if (c.fails) {
      EXPECT_THROW(Plots::DrawHiddenLines(Source(), view, *grid, zMin_, zMax_, 0.001, afterLine),
                   Module1::RuntimeFailure);
      EXPECT_TRUE(surface_.Lines(kBoxRed).empty());
      continue;
    }
    ASSERT_TRUE(Plots::DrawHiddenLines(Source(), view, *grid, zMin_, zMax_, 0.001, afterLine));
    ASSERT_EQ(perLine.size(), 202u) << c.angleX << " " << c.angleY;
    EXPECT_EQ(surface_.Lines(kBoxRed).size(), 9u);
    size_t rows = 0, columns = 0;
    for (size_t k = 0; k < 101; ++k) rows += perLine[k];
    for (size_t k = 101; k < 202; ++k) columns += perLine[k];
    if (c.angleX > 90) {
      EXPECT_EQ(rows, 0u);
    }
    if (c.angleY > 90) {
      EXPECT_EQ(columns, 0u);
    }
    EXPECT_GT(rows + columns, 0u) << c.angleX << " " << c.angleY;
  }
}

TEST_F(SurfaceViews, FinePointsWithinACoveredColumnAreSkipped) {
  // 100 divisions: a row spans about 104 column intervals, fewer than its 100 points need.
  auto grid = MakeGrid(100, [](int i, int) { return double(i); }, zMin_, zMax_);
  const Plots::SurfaceView view = Setup();
  std::vector<size_t> perLine;
  ASSERT_TRUE(Plots::DrawHiddenLines(Source(), view, *grid, zMin_, zMax_, 0.001, CountPerLine(perLine)));
  // The front row still covers its columns 95 .. 200 whole, on both horizons.
  EXPECT_EQ(perLine[0], 104u + 105u);
}

TEST_F(SurfaceViews, ShadedCellsFromBackToFront) {
  Plots::SelectScheme(Module1::SchemeGreen);
  // z = i + 3 j on 2 x 2 cells, heights 0 .. 8: the cell at corner node (i, j) has the mean
  // i + 0.5 + 3 (j - 0.5), its level byte 255 / 8 of that, halves to even.
  auto grid = MakeGrid(2, [](int i, int j) { return double(i + 3 * j); }, zMin_, zMax_);
  const Plots::SurfaceView view = Setup();
  ASSERT_TRUE(Plots::DrawShadedSurface(Source(), view, *grid, zMin_, zMax_, [] { return true; }));
  const std::vector<int32_t> expected = {Rgb(0, 191, 0),  // (1, 2): mean 6
                                         Rgb(0, 159, 0),  // (0, 2): 5
                                         Rgb(0, 96, 0),   // (1, 1): 3, 95.625
                                         Rgb(0, 64, 0)};  // (0, 1): 2, 63.75
  std::vector<int32_t> fills;
  int firstPolygon = -1, lastPolygon = -1;
  for (size_t k = 0; k < surface_.calls.size(); ++k) {
    const DrawCall& c = surface_.calls[k];
    if (c.kind == K::FillColor) fills.push_back(c.value);
    if (c.kind == K::Polygon) {
      if (firstPolygon < 0) firstPolygon = int(k);
      lastPolygon = int(k);
      EXPECT_EQ(c.value, fills.back());  // outlined in its own colour
    }
  }
  EXPECT_EQ(fills, expected);
  EXPECT_EQ(Count(K::Polygon), 4);
  // The whole box under the cells; after them the view scale and the nine red edges alone.
  EXPECT_EQ(firstPolygon, 12 + 6 + 4);  // the box, then the pixel scale (mode and corners), solid fill, colour
  const std::vector<DrawCall> after(surface_.calls.begin() + lastPolygon + 1, surface_.calls.end());
  ASSERT_EQ(after.size(), 2u + 9);
  EXPECT_EQ(after[0].kind, K::ScaleMode);
  EXPECT_EQ(after[0].value, int(Platform::ScaleMode::Twips));
  EXPECT_EQ(after[1].kind, K::Scale);
  EXPECT_EQ(after[1].x2, float(view.W + 0.5));
  for (size_t k = 2; k < after.size(); ++k) EXPECT_EQ(after[k].value, kBoxRed);

  // The last cell's fourth corner is node (0, 0), the box's origin at the window point (W/2, H):
  // on 400 x 400 pixels (W/2 + 0.5) / (W + 1) is a half, (H + 0.5) / (H + 1) = 0.8241.
  const DrawCall& front = surface_.calls[lastPolygon];
  ASSERT_EQ(front.points.size(), 4u);
  EXPECT_EQ(front.points[3], (Platform::PixelPoint{200, 330}));
}

TEST_F(SurfaceViews, ShadingStopsAfterTheCurrentCell) {
  Plots::SelectScheme(Module1::SchemeMultiColor);
  auto grid = MakeGrid(2, [](int i, int j) { return double(i + 3 * j); }, zMin_, zMax_);
  const Plots::SurfaceView view = Setup();
  EXPECT_FALSE(Plots::DrawShadedSurface(Source(), view, *grid, zMin_, zMax_, [] { return false; }));
  EXPECT_EQ(Count(K::Polygon), 1);
  EXPECT_EQ(surface_.Lines(kBoxRed).size(), 9u);  // the box's, not drawn again
  EXPECT_EQ(surface_.calls.back().kind, K::Polygon);

  // Extremes that are not the grid's (a Calc that ended early): the level byte fails.
  surface_.calls.clear();
  EXPECT_THROW(Plots::DrawShadedSurface(Source(), view, *grid, 0, 4, [] { return true; }), Module1::RuntimeFailure);
  EXPECT_EQ(Count(K::Polygon), 0);
}

}  // namespace
