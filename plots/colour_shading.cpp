/*
 * Paints each cell of a sampled grid in a colour chosen by its height. ShadeContourCells averages
 * the four corner values of a cell, ShadeColour scales that mean to a byte and applies the scheme
 * flags, and WorldToPixelPolygon places the corners. The flags are shared through Module1 and set
 * by SelectScheme.
 */
#include "plots/colour_shading.h"

#include "engine/module1.h"
#include "engine/numtext.h"
#include "engine/runtime_failure.h"

namespace Plots {

using Module1::Checked;
using Platform::Rgb;

void SelectScheme(int16_t& scheme) {
  using namespace Module1;
  // The parameter refers to one of these flags, so the clearing must come first; afterwards it
  // would wipe out the 1.
  SchemeRed = SchemeGreen = SchemeSkyBlue = SchemeYellow = SchemeMultiColor = -1;
  scheme = 1;
}

uint8_t LevelByte(double h, double zMin, double zMax) {
  // Maps zMin to 0 and zMax to 255: h = 4 between 0 and 10 gives 1020 / 10 = 102. Equal limits
  // make the divisor zero, which is left to CheckedDivide.
  return Module1::RoundByte(Module1::CheckedDivide(Checked((h - zMin) * 255), zMax - zMin));
}

int32_t ShadeColour(double h, double zMin, double zMax) {
  using namespace Module1;
  const int q = LevelByte(h, zMin, zMax);
  // Stays black when no scheme flag is 1.
  int32_t colour = Rgb(0, 0, 0);
  if (SchemeRed == 1) colour = Rgb(q, 0, 0);
  if (SchemeGreen == 1) colour = Rgb(0, q, 0);
  if (SchemeSkyBlue == 1) colour = Rgb(0, q, q);
  if (SchemeYellow == 1) colour = Rgb(q, q, 0);
  if (SchemeMultiColor == 1) {
    struct Band {
      int first;
      int32_t colour;
    };
    static constexpr Band kBands[] = {{217, Rgb(255, 255, 255)}, {181, Rgb(255, 255, 0)}, {145, Rgb(255, 0, 0)},
                                      {109, Rgb(255, 0, 255)},   {73, Rgb(0, 255, 0)},    {37, Rgb(0, 255, 255)},
                                      {0, Rgb(0, 0, 255)}};
    // The bands descend and the first match wins: q = 150 misses 217 and 181 and takes 145, red.
    // The last band starts at 0, so each byte value finds a colour.
    for (const Band& band : kBands)
      if (q >= band.first) {
        colour = band.colour;
        break;
      }
  }
  return colour;
}

void WorldToPixelPolygon(const Platform::Surface& surface, const PlotRect& r, const FrameSpans& spans,
                         const double xs[4], const double ys[4], Platform::PixelPoint pixels[4]) {
  for (int p = 0; p < 4; ++p) {
    const double u = (xs[p] - r.XMin) / spans.SpanX;
    // Pixel rows grow downwards, so v is flipped: YMin gives 1 and YMax gives 0. The 0.2 and 1.6
    // leave margins: on a width of 400, u = 0 lands at 50 and u = 1 at 300.
    const double v = (spans.SpanY - (ys[p] - r.YMin)) / spans.SpanY;
    pixels[p].x = Module1::RoundInt32(Checked(surface.ScaleWidth() * (u + 0.2) / 1.6));
    pixels[p].y = Module1::RoundInt32(Checked(surface.ScaleHeight() * (v + 0.2) / 1.6));
  }
}

void ShadeContourCells(Platform::Surface& surface, const NodeGrid& g, double zMin, double zMax,
                       FrameSpans& spans) {
  SetFrameScale(surface);
  surface.Cls();
  const PlotRect rect{g.XMin, g.XMax, g.YMin, g.YMax};
  // Needed before the first polygon, as WorldToPixelPolygon divides by both spans; the caller
  // receives them too.
  spans.SpanX = Checked(g.XMax - g.XMin);
  spans.SpanY = Checked(g.YMax - g.YMin);
  // A pixel scale over the whole surface.
  surface.SetScaleMode(Platform::ScaleMode::Pixels);
  const float left = surface.ScaleLeft(), top = surface.ScaleTop();
  surface.SetScale(left, top, left + surface.ScaleWidth(), top + surface.ScaleHeight());
  surface.SetFillStyle(Platform::FillStyle::Solid);

  // The loops read nodes up to ZGrid[NumX][NumY], one beyond the last cell index in each
  // direction.
  CheckGridIndices(g);
  Platform::PixelPoint pixels[4];
  for (int i = 0; i < g.NumY; ++i) {
    for (int k = 0; k < g.NumX; ++k) {
      const double h = Checked((g.ZGrid[k][i] + g.ZGrid[k][i + 1] + g.ZGrid[k + 1][i + 1] + g.ZGrid[k + 1][i]) / 4);
      const int32_t colour = ShadeColour(h, zMin, zMax);
      surface.SetFillColor(colour);
      const double xa = g.XStep * k + g.XMin, ya = g.YStep * i + g.YMin;
      const double xb = g.XStep + xa, yb = g.YStep + ya;
      // The corners go round the cell; listing them crosswise would give two triangles instead of
      // a rectangle.
      const double xs[4] = {xa, xa, xb, xb}, ys[4] = {ya, yb, yb, ya};
      WorldToPixelPolygon(surface, rect, spans, xs, ys, pixels);
      // Outlined in its own colour: a black outline would darken a fine grid to black.
      surface.Polygon(pixels, 4, colour);
    }
  }
  // Puts back the twips scale and the frame scale, so later drawing does not inherit the pixel
  // scale.
  surface.SetScaleMode(Platform::ScaleMode::Twips);
  SetFrameScale(surface);
}

}  // namespace Plots
