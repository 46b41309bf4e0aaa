#pragma once
// The common ground of the 3-D views of a sampled surface: the view extent given by the two axis
// angles, the oblique parallel projection of the grid's nodes into a unit box, and that box drawn
// as twelve coloured edges with the axis names.
#include <cstdint>
#include <functional>

#include "platform/drawing_surface.h"
#include "plots/level_grid.h"

namespace Plots {

// The full turn of the angle conversion: a little below 2 pi, as the views have always used.
inline constexpr double kFullTurn = 6.28318530717958;

inline constexpr int32_t kBoxRed = Platform::Rgb(255, 0, 0);
inline constexpr int32_t kBoxMagenta = Platform::Rgb(255, 0, 255);
inline constexpr int32_t kSurfaceBlue = Platform::Rgb(0, 0, 255);

// One view: the angles in radians with their sines and cosines, the box sizes and the view's
// width W and height H. A view point (PX to the right, PY upwards) lies at the window point
// (W / 2 + PX, H - PY).
struct SurfaceView {
  double AngleXRad = 0, AngleYRad = 0;
  double CosX = 1, SinX = 0, CosY = 1, SinY = 0;
  double BoxSizeX = 1, BoxSizeY = 1, BoxSizeZ = 1;
  double W = 0, H = 0;
};

struct ViewPoint {
  double x = 0, y = 0;
};

// The display that a view draws on, asked for again after every yield: it may have been closed
// and loaded afresh meanwhile.
using SurfaceSource = std::function<Platform::Surface&()>;

// The view of the angles in degrees: W = cos ax + cos ay, H = sin ax + 1 + sin ay. Sets the view
// scale on the surface and clears it.
SurfaceView SetupSurfaceView(Platform::Surface& surface, double angleXDegrees, double angleYDegrees);

// The view scale: -0.5 .. W + 0.5 across, -0.5 .. H + 0.5 down, the two axes scaled independently.
void SetViewScale(Platform::Surface& surface, const SurfaceView& view);

// A point of the unit box: PX = cos ax x - cos ay y, PY = sin ax x + sin ay y + z.
ViewPoint ProjectBoxPoint(const SurfaceView& view, double x, double y, double z);

// The projection of the grid's nodes: node (0, 0) at the box's origin, (NumX, 0) at (1, 0, 0),
// (0, NumY) at (0, 1, 0), the heights from zMin at the floor to zMax at the top. Empty ranges
// (a constant grid, or no grid yet) are a run-time failure.
class NodeProjection {
 public:
  NodeProjection(const SurfaceView& view, const NodeGrid& grid, double zMin, double zMax);
  ViewPoint operator()(int i, int j) const;

 private:
  const NodeGrid& grid_;
  double zMin_;
  double xAcross_, yAcross_, xUp_, yUp_, sz_;
};

// One line between two view points.
void DrawViewLine(Platform::Surface& surface, const SurfaceView& view, ViewPoint a, ViewPoint b, int32_t colour);

// The box's twelve edges, the three meeting at the floor corner (1, 1, 0) magenta and the others
// red, then the names "x", "y" and "z" beside its corners.
void DrawBox(Platform::Surface& surface, const SurfaceView& view);
// The nine red edges again, over a drawing that covered them.
void RedrawBoxEdges(Platform::Surface& surface, const SurfaceView& view);

}  // namespace Plots
