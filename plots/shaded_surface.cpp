/*
 * Paints the surface back to front, so that nearer cells cover those behind them. Each cell's four
 * nodes are projected, averaged for the colour and filled as a polygon in pixels. The box lines
 * need the view scale instead, which is why it is set again before the red edges are repeated.
 */
#include "plots/shaded_surface.h"

#include "engine/numtext.h"
#include "engine/runtime_failure.h"
#include "plots/colour_shading.h"

namespace Plots {

using Module1::Checked;

void FillSurfaceQuad(Platform::Surface& surface, const SurfaceView& view, const ViewPoint quad[4], double z,
                     double zMin, double zMax) {
  const int32_t colour = ShadeColour(z, zMin, zMax);
  surface.SetScaleMode(Platform::ScaleMode::Pixels);
  const float left = surface.ScaleLeft(), top = surface.ScaleTop();
  surface.SetScale(left, top, left + surface.ScaleWidth(), top + surface.ScaleHeight());
  surface.SetFillStyle(Platform::FillStyle::Solid);
  surface.SetFillColor(colour);
  Platform::PixelPoint pixels[4];
  for (int k = 0; k < 4; ++k) {
    // The half unit added below moves the margin's edge to pixel 0. With W = 2 and 300 pixels
    // across, x = 0 gives 1, then 300 * 1.5 / 3 = 150, the middle.
    const double x = view.W / 2 + quad[k].x, y = view.H - quad[k].y;
    pixels[k].x = Module1::RoundInt32(Checked(surface.ScaleWidth() * (x + 0.5) / (view.W + 1)));
    pixels[k].y = Module1::RoundInt32(Checked(surface.ScaleHeight() * (y + 0.5) / (view.H + 1)));
  }
  // Outlined in its own colour, as the map's cells are: no dark mesh over a fine grid.
  surface.Polygon(pixels, 4, colour);
}

bool DrawShadedSurface(const SurfaceSource& surface, const SurfaceView& view, const NodeGrid& grid, double zMin,
                       double zMax, const std::function<bool()>& afterCell) {
  DrawBox(surface(), view);
  const NodeProjection project(view, grid, zMin, zMax);
  const auto& z = grid.ZGrid;
  for (int j = grid.NumY; j >= 1; --j)
    for (int i = grid.NumX - 1; i >= 0; --i) {
      // The corners run around the cell; in another order the outline would cross itself.
      const ViewPoint quad[4] = {project(i, j), project(i + 1, j), project(i + 1, j - 1), project(i, j - 1)};
      const double mean = Checked((z[i + 1][j] + z[i][j] + z[i + 1][j - 1] + z[i][j - 1]) / 4);
      FillSurfaceQuad(surface(), view, quad, mean, zMin, zMax);
      if (!afterCell()) return false;
    }
  Platform::Surface& display = surface();
  SetViewScale(display, view);
  RedrawBoxEdges(display, view);
  return true;
}

}  // namespace Plots
