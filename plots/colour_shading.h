#pragma once
// The colour shading of the contour tool: the colour of a height by the selected scheme, and the
// map's cells filled with the colour of their mean height under the frame and the contour lines.
// The shaded 3-D surface colours its faces by the same rule.
#include <cstdint>

#include "platform/drawing_surface.h"
#include "plots/level_grid.h"
#include "plots/plot_frame.h"

namespace Plots {

// Selects one scheme: its flag (one of Module1::SchemeRed, SchemeGreen, SchemeSkyBlue,
// SchemeYellow, SchemeMultiColor) becomes 1 and the other four -1.
void SelectScheme(int16_t& scheme);

// The level byte of a height: (h - zMin) * 255 / (zMax - zMin), halves to even. Equal extremes
// (a constant grid) or a byte outside 0 .. 255 is a run-time failure.
uint8_t LevelByte(double h, double zMin, double zMax);

// The colour of a height, packed RGB: the level byte q in red (Red), green (Green), green and blue
// (SkyBlue), red and green (Yellow), or one of seven bands (MultiColor: blue, cyan, green,
// magenta, red, yellow, white from q = 0, 37, 73, 109, 145, 181, 217). The flags are tested in
// that order and the last one set wins; with none set the colour is black.
int32_t ShadeColour(double h, double zMin, double zMax);

// The pixel corners of a cell on the surface in its current scale: the frame position of each
// world point (xs[p], ys[p]) spread over the surface's scale width and height, halves to even.
void WorldToPixelPolygon(const Platform::Surface& surface, const PlotRect& rect, const FrameSpans& spans,
                         const double xs[4], const double ys[4], Platform::PixelPoint pixels[4]);

// Clears the surface and fills every cell of the grid with the colour of the mean of its four
// corners, without a visible outline; writes the spans and leaves the frame scale. A run-time
// failure leaves the cells filled before it, in the pixel scale.
void ShadeContourCells(Platform::Surface& surface, const NodeGrid& grid, double zMin, double zMax,
                       FrameSpans& spans);

}  // namespace Plots
