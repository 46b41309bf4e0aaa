/*
 * Projects the nodes line by line into one buffer and joins neighbours with straight segments,
 * first along x and then along y. Nothing is hidden, so the order of the lines does not matter.
 */
#include "plots/wireframe.h"

#include <array>

namespace Plots {

namespace {

// The polyline through points 0 .. last.
void DrawSurfaceLine(Platform::Surface& surface, const SurfaceView& view, const ViewPoint* points, int last) {
  for (int k = 0; k < last; ++k) DrawViewLine(surface, view, points[k], points[k + 1], kSurfaceBlue);
}

}  // namespace

void DrawWireframe(Platform::Surface& surface, const SurfaceView& view, const NodeGrid& grid, double zMin,
                   double zMax) {
  const NodeProjection project(view, grid, zMin, zMax);
  // Rows and columns share this buffer, so neither NumX nor NumY may exceed kMaxGridDivisions.
  std::array<ViewPoint, kMaxGridDivisions + 1> points;
  for (int j = 0; j <= grid.NumY; ++j) {
    for (int i = 0; i <= grid.NumX; ++i) points[i] = project(i, j);
    DrawSurfaceLine(surface, view, points.data(), grid.NumX);
  }
  for (int i = 0; i <= grid.NumX; ++i) {
    for (int j = 0; j <= grid.NumY; ++j) points[j] = project(i, j);
    DrawSurfaceLine(surface, view, points.data(), grid.NumY);
  }
  DrawBox(surface, view);
}

}  // namespace Plots
