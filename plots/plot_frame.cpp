/*
 * Draws the coordinate frame of a plot and places line segments inside it. World x maps to 0 .. 1
 * from left to right and world y to 1 .. 0, so larger y stands higher. DrawPlotFrame sets the
 * surface scale and writes the spans; DrawSegment relies on both, so the frame must come first.
 * TickStep and TickRange choose the grid lines from the spans.
 */
#include "plots/plot_frame.h"

#include "engine/runtime_failure.h"

namespace Plots {

using Module1::Checked;
using Platform::ToSingle;

namespace {
constexpr int32_t kRed = Platform::Rgb(255, 0, 0);
constexpr int32_t kBlue = Platform::Rgb(0, 0, 255);

// Print writes at the surface's current position, so the position has to be set first.
void PrintAt(Platform::Surface& surface, double x, double y, const std::string& text) {
  surface.SetCurrentPosition(ToSingle(x), ToSingle(y));
  surface.Print(text);
}

void LineAt(Platform::Surface& surface, double x1, double y1, double x2, double y2, int32_t colour) {
  surface.Line(ToSingle(x1), ToSingle(y1), ToSingle(x2), ToSingle(y2), colour);
}
}  // namespace

// A span of 10 gives step 1 at once. A span of 20 gives 20 intervals at 1 and 2 at 10, so the
// second loop takes over and returns 5 with 4 intervals. A span of 2 ends at 0.5, also with 4.
double TickStep(double span) {
  // Powers of ten: down while the span is below 1.5, up otherwise, until 3 to 14 intervals;
  // 1 or 2 intervals go on to the multiples of five.
  double s = 1;
  for (;;) {
    const int16_t n = Module1::TruncInt16(Checked(span / s));
    if (n >= 3 && n <= 14) return s;
    if (n >= 1 && n <= 2) break;
    s = span < 1.5 ? s / 10 : s * 10;
  }
  s = 5;
  for (;;) {
    const int16_t n = Module1::TruncInt16(Checked(span / s));
    if (n >= 1 && n <= 14) return s;
    s = span < 15 ? s / 10 : s * 10;
  }
}

// The ends round to the nearest multiple, so a tick may lie up to half a step outside the range:
// -1.3 with step 0.5 gives -1.5, while 2.7 gives 2.5.
AxisTicks TickRange(double min, double max, double step) {
  return {step, step * Module1::RoundInt32(Checked(min / step)),
          step * Module1::RoundInt32(Checked(max / step))};
}

void SetFrameScale(Platform::Surface& surface) { surface.SetScale(-0.2f, -0.2f, 1.4f, 1.4f); }

void DrawPlotFrame(Platform::Surface& surface, const PlotRect& r, FrameSpans& spans) {
  SetFrameScale(surface);
  spans.SpanX = Checked(r.XMax - r.XMin);
  spans.SpanY = Checked(r.YMax - r.YMin);
  const double spanX = spans.SpanX, spanY = spans.SpanY;
  const double stepX = TickStep(spanX);
  const double stepY = TickStep(spanY);
  const AxisTicks x = TickRange(r.XMin, r.XMax, stepX);
  const AxisTicks y = TickRange(r.YMin, r.YMax, stepY);

  // Frame position of world zero, which falls outside 0 .. 1 when the range excludes it. For x
  // from -2 to 6 it is 2 / 8 = 0.25.
  const double uZ = -r.XMin / spanX;
  const double vZ = 1 - (0 - r.YMin) / spanY;
  const double vA = 1 - (y.First - r.YMin) / spanY;
  const double vB = 1 - (y.Last - r.YMin) / spanY;

  // Vertical grid lines; the tick that is exactly 0 gets a 0 mark under the grid instead.
  double lastU = uZ;
  ForEachTick(x, [&](double t) {
    if (t == 0) {
      PrintAt(surface, uZ - 0.05, vA + 0.05, Module1::NumText(0.0));
      lastU = uZ;
    } else {
      const double u = (t - r.XMin) / spanX;
      LineAt(surface, u, vA, u, vB, Platform::kForeColor);
      lastU = u;
    }
  });
  const double uA = (x.First - r.XMin) / spanX;
  const double uB = (x.Last - r.XMin) / spanX;

  // Horizontal grid lines; the 0 mark of y stands at the right-hand end of the zero line.
  double lastV = vZ;
  ForEachTick(y, [&](double t) {
    if (t == 0) {
      PrintAt(surface, uB, vZ - 0.05, Module1::NumText(0.0));
      lastV = vZ;
    } else {
      const double v = 1 - (t - r.YMin) / spanY;
      LineAt(surface, uA, v, uB, v, Platform::kForeColor);
      lastV = v;
    }
  });

  PrintAt(surface, uB, vB - 0.05, Module1::NumText(y.Last));
  PrintAt(surface, uB, vA - 0.05, Module1::NumText(y.First));
  PrintAt(surface, uA - 0.05, vA + 0.05, Module1::NumText(x.First));
  PrintAt(surface, uB - 0.1, vA + 0.05, Module1::NumText(x.Last));
  PrintAt(surface, lastU + 0.15, vA, "x");
  PrintAt(surface, -0.05, lastV - 0.15, "y");

  // The loops above draw no grid line at a tick of exactly 0; the red axis fills that place, and
  // only when zero lies between the outer ticks.
  if (x.Last >= 0 && x.First <= 0) LineAt(surface, uZ, vA, uZ, vB, kRed);
  if (y.Last >= 0 && y.First <= 0) LineAt(surface, uA, vZ, uB, vZ, kRed);
}

void DrawSegment(Platform::Surface& surface, const PlotRect& r, const FrameSpans& spans,
                 double xa, double ya, double xb, double yb) {
  LineAt(surface, (xa - r.XMin) / spans.SpanX, 1 - (ya - r.YMin) / spans.SpanY,
         (xb - r.XMin) / spans.SpanX, 1 - (yb - r.YMin) / spans.SpanY, kBlue);
}

}  // namespace Plots
