#pragma once
// The wireframe view of a sampled surface: every grid row, then every grid column, as a blue
// polyline with all of it visible, and the view box over them.
#include "plots/view3d.h"

namespace Plots {

// Draws on a surface that the view's set-up prepared. The projection's failure (a constant grid,
// no grid yet) ends it before anything is drawn.
void DrawWireframe(Platform::Surface& surface, const SurfaceView& view, const NodeGrid& grid, double zMin,
                   double zMax);

}  // namespace Plots
