#pragma once
// The colour-shaded view of a sampled surface: the box first, then every grid cell as a projected
// quadrilateral in the colour of its mean height, from the back of the view to the front, and the
// red box edges again over the cells.
#include <functional>

#include "plots/view3d.h"

namespace Plots {

// Draws on a surface that the view's set-up prepared. afterCell() runs after every cell and
// returns false to end the view at once, without the red edges; false when it ended so. The
// projection's failure (a constant grid, no grid yet) leaves the box alone; a run-time failure
// leaves the cells filled before it, in the pixel scale.
bool DrawShadedSurface(const SurfaceSource& surface, const SurfaceView& view, const NodeGrid& grid, double zMin,
                       double zMax, const std::function<bool()>& afterCell);

// Fills the quadrilateral of four view points with the colour of the height z: in the pixel
// scale of the whole surface, the view's -0.5 .. W + 0.5 across and -0.5 .. H + 0.5 down spread
// over its width and height, halves to even. Leaves the surface in that pixel scale.
void FillSurfaceQuad(Platform::Surface& surface, const SurfaceView& view, const ViewPoint quad[4], double z,
                     double zMin, double zMax);

}  // namespace Plots
