#pragma once
// The hidden-line view of a sampled surface by floating horizons over 201 columns across the
// view: the rows front to back walking the columns to the right, then the columns front to back
// walking them to the left, each pass with its own upper and lower horizon. A line shows where it
// rises above or drops below every earlier line of its pass, drawn between column positions.
#include <functional>

#include "plots/view3d.h"

namespace Plots {

// The column intervals across the view's width, from the box corner (0, 1, 0) to (1, 0, 0).
inline constexpr int kHorizonColumns = 200;

// Draws on a surface that the view's set-up prepared, then the box. columnEps puts a guard column
// behind the last one. afterLine() runs after every line and returns false to end the view at
// once, without the box; false when it ended so. A run-time failure (a constant grid, no grid
// yet, two points of a line at the same PX) ends it too.
bool DrawHiddenLines(const SurfaceSource& surface, const SurfaceView& view, const NodeGrid& grid, double zMin,
                     double zMax, double columnEps, const std::function<bool()>& afterLine);

}  // namespace Plots
