#include "plots/hidden_lines.h"

#include <array>
#include <cstdint>

#include "engine/runtime_failure.h"

namespace Plots {

namespace {

constexpr int kLast = kHorizonColumns;
constexpr int kNone = -1;

enum class Walk : int8_t { Upwards, Downwards };

class FloatingHorizon {
 public:
  FloatingHorizon(const SurfaceView& view, double columnEps) : view_(view) {
    for (int c = 0; c <= kLast; ++c) ColumnX[c] = c * (view.W / kHorizonColumns) - view.CosY;
    ColumnX[kLast + 1] = ColumnX[kLast] + columnEps;
    Reset();
  }

  // A new pass: nothing covered yet.
  void Reset() {
    UpperHorizon.fill(0);
    LowerHorizon.fill(view_.H);
  }

  // Raises and lowers the horizons along the line through points 0 .. last, then draws where
  // they moved.
  void DrawLine(Platform::Surface& surface, const ViewPoint* points, int last, Walk walk) {
    UpperMoved.fill(0);
    LowerMoved.fill(0);
    int s = walk == Walk::Upwards ? StartUpwards(points[0].x) : StartDownwards(points[0].x);
    // Without a start column (a row running leftwards beyond the last column) nothing moves.
    if (s != kNone) {
      ViewPoint previous = points[0];
      for (int k = 1; k <= last; ++k) {
        const ViewPoint p = points[k];
        const int e = walk == Walk::Upwards ? EndUpwards(s, p.x) : EndDownwards(s, p.x);
        // A point behind the start column is skipped: the next one joins the same previous point.
        if (e == kNone) continue;
        Cover(previous, p, s, e, walk);
        s = walk == Walk::Upwards ? e + 1 : e - 1;
        previous = p;
      }
    }
    DrawMoved(surface, walk);
  }

 private:
  bool Between(int c, double x) const { return ColumnX[c] < x && x < ColumnX[c + 1]; }

  // The column at or just behind the line's first point in the walking direction.
  int StartUpwards(double x) const {
    for (int c = 0; c <= kLast; ++c)
      if ((c == 0 && x <= ColumnX[0]) || x == ColumnX[c] || Between(c, x)) return c;
    return kNone;
  }
  int StartDownwards(double x) const {
    for (int c = kLast; c >= 1; --c)
      if ((c == kLast && ColumnX[kLast] <= x) || x == ColumnX[c] || Between(c - 1, x)) return c;
    return 0;
  }

  // The first column at or beyond a point in the walking direction, scanning from s.
  int EndUpwards(int s, double x) const {
    for (int c = s; c <= kLast; ++c) {
      if (c == kLast && ColumnX[kLast] <= x) return kLast;
      if (x == ColumnX[c]) return c == 0 ? kNone : c;
      if (Between(c, x)) return c + 1;
    }
    return kNone;
  }
  int EndDownwards(int s, double x) const {
    for (int c = s; c >= 0; --c) {
      if (c == 0) {
        if (x <= ColumnX[0]) return 0;
        return Between(0, x) ? 1 : kNone;
      }
      if (x == ColumnX[c]) return c == kLast ? kNone : c;
      if (Between(c - 1, x)) return c - 1;
    }
    return kNone;
  }

  // The straight line through two points at the columns s .. e in the walking direction (none
  // when e lies behind s), against both horizons; a point exactly on a horizon moves nothing.
  void Cover(ViewPoint a, ViewPoint b, int s, int e, Walk walk) {
    const int step = walk == Walk::Upwards ? 1 : -1;
    if ((e - s) * step < 0) return;
    using Module1::Checked;
    const double slope = Module1::CheckedDivide(b.y - a.y, b.x - a.x);
    const double offset = Module1::CheckedDivide(Checked((b.y - a.y) * a.x), b.x - a.x);
    for (int c = s; c != e + step; c += step) {
      const double y = Checked(slope * ColumnX[c] + a.y - offset);
      if (y > UpperHorizon[c]) {
        UpperHorizon[c] = y;
        UpperMoved[c] = 1;
      }
      if (y < LowerHorizon[c]) {
        LowerHorizon[c] = y;
        LowerMoved[c] = 1;
      }
    }
  }

  // The new horizon between neighbouring columns that the line moved, upper before lower.
  void DrawMoved(Platform::Surface& surface, Walk walk) const {
    const auto pair = [&](int c) {
      if (UpperMoved[c] == 1 && UpperMoved[c + 1] == 1)
        DrawViewLine(surface, view_, {ColumnX[c], UpperHorizon[c]}, {ColumnX[c + 1], UpperHorizon[c + 1]},
                     kSurfaceBlue);
      if (LowerMoved[c] == 1 && LowerMoved[c + 1] == 1)
        DrawViewLine(surface, view_, {ColumnX[c], LowerHorizon[c]}, {ColumnX[c + 1], LowerHorizon[c + 1]},
                     kSurfaceBlue);
    };
    if (walk == Walk::Upwards) {
      for (int c = 0; c < kLast; ++c) pair(c);
    } else {
      for (int c = kLast - 1; c >= 0; --c) pair(c);
    }
  }

  const SurfaceView& view_;
  std::array<double, kLast + 2> ColumnX{};
  std::array<double, kLast + 1> UpperHorizon{}, LowerHorizon{};
  std::array<int16_t, kLast + 1> UpperMoved{}, LowerMoved{};
};

}  // namespace

bool DrawHiddenLines(const SurfaceSource& surface, const SurfaceView& view, const NodeGrid& grid, double zMin,
                     double zMax, double columnEps, const std::function<bool()>& afterLine) {
  const NodeProjection project(view, grid, zMin, zMax);
  FloatingHorizon horizon(view, columnEps);
  std::array<ViewPoint, kMaxGridDivisions + 1> points;
  for (int j = 0; j <= grid.NumY; ++j) {
    for (int i = 0; i <= grid.NumX; ++i) points[i] = project(i, j);
    horizon.DrawLine(surface(), points.data(), grid.NumX, Walk::Upwards);
    if (!afterLine()) return false;
  }
  horizon.Reset();
  for (int i = 0; i <= grid.NumX; ++i) {
    for (int j = 0; j <= grid.NumY; ++j) points[j] = project(i, j);
    horizon.DrawLine(surface(), points.data(), grid.NumY, Walk::Downwards);
    if (!afterLine()) return false;
  }
  DrawBox(surface(), view);
  return true;
}

}  // namespace Plots
