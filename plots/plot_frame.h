#pragma once
// The coordinate frame of the implicit plot and the contour map: a unit plot area with a margin
// of 0.2 on every side, grid lines at whole multiples of a step chosen for each axis, the first
// and last tick values, 0 marks, the axis names and red axes through zero; and the blue curve
// segments drawn inside it. A point (x, y) of the rectangle lies at
// u = (x - XMin) / SpanX, v = 1 - (y - YMin) / SpanY.
#include <cstdint>

#include "engine/numtext.h"
#include "platform/drawing_surface.h"

namespace Plots {

struct PlotRect {
  double XMin = 0, XMax = 0, YMin = 0, YMax = 0;
};

// Written by the frame, read by the segments of the same drawing.
struct FrameSpans {
  double SpanX = 0, SpanY = 0;
};

// The grid step for a span: 10^k with 3 to 14 intervals, or 5 * 10^k with 1 to 14. A span that
// is not a finite positive number below 32768 is a run-time failure.
double TickStep(double span);

// The ticks of one axis: whole multiples of the step, the first and last nearest to the bounds.
struct AxisTicks {
  double Step = 1, First = 0, Last = 0;
};
AxisTicks TickRange(double min, double max, double step);

// Calls fn(t) for each tick: from the first by repeated addition of the step while t <= Last,
// at least once. The ticks carry the rounding of the additions.
template <class Fn>
void ForEachTick(const AxisTicks& ticks, Fn&& fn) {
  double t = ticks.Step * Module1::RoundInt16(ticks.First / ticks.Step);
  do {
    fn(t);
    t = t + ticks.Step;
  } while (t <= ticks.Last);
}

// The frame scale: u from -0.2 at the left edge to 1.4 at the right, v from -0.2 at the top to 1.4
// at the bottom.
void SetFrameScale(Platform::Surface& surface);

// Sets the frame scale on the surface (nothing is cleared), writes the spans and draws the frame.
// A run-time failure leaves what was drawn before it.
void DrawPlotFrame(Platform::Surface& surface, const PlotRect& rect, FrameSpans& spans);

// One blue line between two points of the function's plane, mapped with the frame's spans.
void DrawSegment(Platform::Surface& surface, const PlotRect& rect, const FrameSpans& spans,
                 double xa, double ya, double xb, double yb);

}  // namespace Plots
