/*
 * Turns box and grid coordinates into view points and draws lines between them. The set-up
 * computes the sines, cosines and extent once, and the other functions read them from the view.
 * Corners go through the box projection, while grid nodes go through a projection object with its
 * scales worked out beforehand. Both meet in the line drawing, which expects the view scale to be
 * in force on the surface.
 */
#include "plots/view3d.h"

#include <cmath>

#include "engine/runtime_failure.h"

namespace Plots {

using Module1::Checked;
using Module1::CheckedDivide;
using Platform::ToSingle;

namespace {

// The corners of the unit box.
enum Corner : int8_t { O, A, B, D, C, A1, B1, D1 };
// The rows keep the order of Corner, whose values index this table.
constexpr double kCorners[][3] = {{0, 0, 0}, {1, 0, 0}, {0, 1, 0}, {1, 1, 0},
                                  {0, 0, 1}, {1, 0, 1}, {0, 1, 1}, {1, 1, 1}};

struct Edge {
  Corner from, to;
  int32_t colour;
};
constexpr Edge kEdges[] = {
    {O, A, kBoxRed},  {O, B, kBoxRed},   {A, D, kBoxMagenta}, {B, D, kBoxMagenta},
    {O, C, kBoxRed},  {A, A1, kBoxRed},  {C, A1, kBoxRed},    {B, B1, kBoxRed},
    {C, B1, kBoxRed}, {D, D1, kBoxMagenta}, {A1, D1, kBoxRed}, {B1, D1, kBoxRed},
};

ViewPoint CornerPoint(const SurfaceView& view, Corner corner) {
  const double* p = kCorners[corner];
  return ProjectBoxPoint(view, p[0], p[1], p[2]);
}

// The edges of one colour, or all of them, in the order of the table.
void DrawEdges(Platform::Surface& surface, const SurfaceView& view, bool redOnly) {
  for (const Edge& edge : kEdges)
    if (!redOnly || edge.colour == kBoxRed)
      DrawViewLine(surface, view, CornerPoint(view, edge.from), CornerPoint(view, edge.to), edge.colour);
}

void PrintAt(Platform::Surface& surface, double x, double y, const char* text) {
  surface.SetCurrentPosition(ToSingle(x), ToSingle(y));
  surface.Print(text);
}

}  // namespace

SurfaceView SetupSurfaceView(Platform::Surface& surface, double angleXDegrees, double angleYDegrees) {
  SurfaceView v;
  v.AngleXRad = angleXDegrees / 360 * kFullTurn;
  v.AngleYRad = angleYDegrees / 360 * kFullTurn;
  v.CosX = std::cos(v.AngleXRad);
  v.SinX = std::sin(v.AngleXRad);
  v.CosY = std::cos(v.AngleYRad);
  v.SinY = std::sin(v.AngleYRad);
  // The extent follows from the projected box: at 30 degrees for both angles, H is about 0.5 + 1 +
  // 0.5 = 2 and W about 0.866 + 0.866 = 1.73.
  v.H = v.SinX * v.BoxSizeX + v.BoxSizeZ + v.SinY * v.BoxSizeY;
  v.W = v.CosX * v.BoxSizeX + v.CosY * v.BoxSizeY;
  SetViewScale(surface, v);
  surface.Cls();
  return v;
}

void SetViewScale(Platform::Surface& surface, const SurfaceView& view) {
  surface.SetScaleMode(Platform::ScaleMode::Twips);
  surface.SetScale(-0.5f, -0.5f, ToSingle(view.W + 0.5), ToSingle(view.H + 0.5));
}

ViewPoint ProjectBoxPoint(const SurfaceView& view, double x, double y, double z) {
  return {view.CosX * x - view.CosY * y, view.SinX * x + view.SinY * y + z};
}

NodeProjection::NodeProjection(const SurfaceView& view, const NodeGrid& grid, double zMin, double zMax)
    : grid_(grid), zMin_(zMin) {
  // Box length covered by one grid step: a range of 10 with a step of 0.5 gives 0.05, so node 20
  // lands at 1. The sines and cosines are multiplied in once here, leaving only index products for
  // each node.
  const double sx = CheckedDivide(view.BoxSizeX * grid.XStep, grid.XMax - grid.XMin);
  const double sy = CheckedDivide(view.BoxSizeY * grid.YStep, grid.YMax - grid.YMin);
  sz_ = CheckedDivide(view.BoxSizeZ, zMax - zMin);
  xAcross_ = view.CosX * sx;
  yAcross_ = view.CosY * sy;
  xUp_ = view.SinX * sx;
  yUp_ = view.SinY * sy;
  CheckGridIndices(grid);
}

ViewPoint NodeProjection::operator()(int i, int j) const {
  // The height is read from the referenced grid at each call, so the grid must outlive this
  // object, and zMin and zMax must still fit its values.
  return {Checked(xAcross_ * i - yAcross_ * j), Checked(xUp_ * i + yUp_ * j + (grid_.ZGrid[i][j] - zMin_) * sz_)};
}

void DrawViewLine(Platform::Surface& surface, const SurfaceView& view, ViewPoint a, ViewPoint b, int32_t colour) {
  // View points count upwards from the floor but the window counts downwards, hence the
  // subtraction from H.
  surface.Line(ToSingle(view.W / 2 + a.x), ToSingle(view.H - a.y), ToSingle(view.W / 2 + b.x), ToSingle(view.H - b.y),
               colour);
}

void DrawBox(Platform::Surface& surface, const SurfaceView& view) {
  DrawEdges(surface, view, false);
  const auto windowX = [&](Corner c) { return view.W / 2 + CornerPoint(view, c).x; };
  const auto windowY = [&](Corner c) { return view.H - CornerPoint(view, c).y; };
  // The offsets are in view units, so the names keep their place relative to the box at any window
  // size.
  PrintAt(surface, windowX(A) + 0.05, windowY(A), "x");
  PrintAt(surface, windowX(B) - 0.05, windowY(B) + 0.02, "y");
  PrintAt(surface, windowX(D1) + 0.05, windowY(D1) - 0.2, "z");
}

void RedrawBoxEdges(Platform::Surface& surface, const SurfaceView& view) { DrawEdges(surface, view, true); }

}  // namespace Plots
