#include "plots/level_grid.h"

#include <array>
#include <cmath>

#include "engine/numtext.h"
#include "engine/runtime_failure.h"

namespace Plots {

using Module1::Checked;

namespace {

struct Point {
  double x, y;
};

// One cell: its lower-left node (x, y), its size and its corner values A (lower left), B (lower
// right), C (upper left) and D (upper right).
struct Cell {
  double x, y, xStep, yStep;
  double a, b, c, d;
};

double Distance2(const Point& a, const Point& b) {
  return (a.x - b.x) * (a.x - b.x) + (a.y - b.y) * (a.y - b.y);
}

// The offset along an edge of length step, from its corner of value u towards that of value v,
// at which the level lies; an overflow on the way is a run-time failure.
double Crossing(double level, double u, double v, double step) {
  return Checked(Checked(level - u) * step / Checked(v - u));
}

// The level's point on each edge of the cell, by linear interpolation between its corners.
Point BottomCrossing(const Cell& k, double level) { return {Crossing(level, k.a, k.b, k.xStep) + k.x, k.y}; }
Point TopCrossing(const Cell& k, double level) { return {Crossing(level, k.c, k.d, k.xStep) + k.x, k.y + k.yStep}; }
Point LeftCrossing(const Cell& k, double level) { return {k.x, k.y + Crossing(level, k.a, k.c, k.yStep)}; }
Point RightCrossing(const Cell& k, double level) { return {k.xStep + k.x, k.y + Crossing(level, k.b, k.d, k.yStep)}; }

// The corners A, B, C, D of the cell.
std::array<Point, 4> Corners(const Cell& k) {
  return {{{k.x, k.y}, {k.xStep + k.x, k.y}, {k.x, k.y + k.yStep}, {k.xStep + k.x, k.y + k.yStep}}};
}

// The contour map's points: one on each edge whose corners lie on different sides of the level.
int SideCrossings(const Cell& k, double level, Point p[4]) {
  const auto above = [level](double v) { return v >= level; };
  int n = 0;
  if (above(k.a) != above(k.b)) p[n++] = BottomCrossing(k, level);
  if (above(k.c) != above(k.d)) p[n++] = TopCrossing(k, level);
  if (above(k.a) != above(k.c)) p[n++] = LeftCrossing(k, level);
  if (above(k.b) != above(k.d)) p[n++] = RightCrossing(k, level);
  return n;
}

// Do the corner values u and v lie on either side of the level, their product below 0? An
// overflow of the product is a run-time failure.
bool ChangesSign(double level, double u, double v) { return Checked((u - level) * (v - level)) < 0; }

// The implicit plot's edges whose two corners lie on the level, each drawn as a piece of the
// curve. True when the cell has one.
bool DrawEdgesOnLevel(const Cell& k, const auto& onLevel, const SegmentSink& segment) {
  const auto [a, b, c, d] = Corners(k);
  bool drawn = false;
  const auto edge = [&](double u, double v, const Point& from, const Point& to) {
    if (!onLevel(u) || !onLevel(v)) return;
    segment(from.x, from.y, to.x, to.y);
    drawn = true;
  };
  edge(k.a, k.b, a, b);
  edge(k.c, k.d, c, d);
  edge(k.a, k.c, a, c);
  edge(k.b, k.d, b, d);
  return drawn;
}

// In a cell with an edge on the curve, each crossing of a sign change (bottom, top, left, right)
// is joined to the nearest corner that lies on the curve, the first of A, B, C, D on a tie: the
// curve that leaves the edge's grid line is drawn from it.
void JoinCrossingsToCorners(const Cell& k, double level, const auto& onLevel, const SegmentSink& segment) {
  const std::array<Point, 4> corners = Corners(k);
  const double values[4] = {k.a, k.b, k.c, k.d};
  const auto join = [&](const Point& p) {
    int nearest = -1;  // the edge on the curve puts two corners on it
    for (int m = 0; m < 4; ++m)
      if (onLevel(values[m]) && (nearest < 0 || Distance2(p, corners[m]) < Distance2(p, corners[nearest]))) nearest = m;
    segment(p.x, p.y, corners[nearest].x, corners[nearest].y);
  };
  if (ChangesSign(level, k.a, k.b)) join(BottomCrossing(k, level));
  if (ChangesSign(level, k.c, k.d)) join(TopCrossing(k, level));
  if (ChangesSign(level, k.a, k.c)) join(LeftCrossing(k, level));
  if (ChangesSign(level, k.b, k.d)) join(RightCrossing(k, level));
}

// The implicit plot's points in a cell without an edge on the curve: the bottom and top edges
// give a crossing where the corner values change sign, else a corner on the level, the left one
// first; the left and right edges give only crossings. A corner near a level that the curve only
// touches still makes a point.
int TolerancePoints(const Cell& k, double level, const auto& onLevel, Point p[4]) {
  const auto [a, b, c, d] = Corners(k);
  int n = 0;
  if (ChangesSign(level, k.a, k.b)) {
    p[n++] = BottomCrossing(k, level);
  } else if (onLevel(k.a)) {
    p[n++] = a;
  } else if (onLevel(k.b)) {
    p[n++] = b;
  }
  if (ChangesSign(level, k.c, k.d)) {
    p[n++] = TopCrossing(k, level);
  } else if (onLevel(k.c)) {
    p[n++] = c;
  } else if (onLevel(k.d)) {
    p[n++] = d;
  }
  if (ChangesSign(level, k.a, k.c)) p[n++] = LeftCrossing(k, level);
  if (ChangesSign(level, k.b, k.d)) p[n++] = RightCrossing(k, level);
  return n;
}

// Is the bottom point p[0] joined to the left point p[2]? It is when the right point p[3] is
// farther. The contour map works out the difference of the squared distances; the implicit plot
// compares them.
bool JoinsBottomToLeft(const Point p[4], bool sides) {
  if (!sides) return Distance2(p[0], p[3]) > Distance2(p[0], p[2]);
  const double d = Checked(((p[0].x - p[3].x) * (p[0].x - p[3].x) + (p[0].y - p[3].y) * (p[0].y - p[3].y)) -
                           (p[0].x - p[2].x) * (p[0].x - p[2].x) - (p[0].y - p[2].y) * (p[0].y - p[2].y));
  return d > 0;
}

// Two points make one segment; four, one on each edge in the order bottom, top, left, right,
// make two. Any other count draws nothing.
void JoinPoints(const Point p[4], int n, bool sides, const SegmentSink& segment) {
  if (n == 2) {
    segment(p[0].x, p[0].y, p[1].x, p[1].y);
  } else if (n == 4) {
    if (JoinsBottomToLeft(p, sides)) {
      segment(p[0].x, p[0].y, p[2].x, p[2].y);
      segment(p[1].x, p[1].y, p[3].x, p[3].y);
    } else {
      segment(p[0].x, p[0].y, p[3].x, p[3].y);
      segment(p[1].x, p[1].y, p[2].x, p[2].y);
    }
  }
}

}  // namespace

void CheckGridIndices(const NodeGrid& grid) {
  if (grid.NumX > kMaxGridDivisions || grid.NumY > kMaxGridDivisions) Module1::Fail(Module1::kOutOfRange);
}

bool SampleGrid(const Module1::SavedRow& row, NodeGrid& grid, const std::function<bool()>& afterRow) {
  // CheckGridIndices lets a count of 0 pass, which would divide by zero in the steps below.
  if (grid.NumX < 1 || grid.NumY < 1) Module1::Fail(Module1::kOutOfRange);
  CheckGridIndices(grid);
  grid.XStep = Checked((grid.XMax - grid.XMin) / grid.NumX);
  grid.YStep = Checked((grid.YMax - grid.YMin) / grid.NumY);
  for (int j = 0; j <= grid.NumY; ++j) {
    // Coordinates come from the index rather than from repeated addition, so rounding errors do
    // not build up along the grid.
    const double y = grid.YStep * j + grid.YMin;
    for (int i = 0; i <= grid.NumX; ++i) {
      const double x = grid.XStep * i + grid.XMin;
      Module1::VarValue = x;
      if (!Module1::EvaluateAtXY(row, x, y, grid.ZGrid[i][j])) return false;
    }
    if (!afterRow()) return false;
  }
  return true;
}

void TraceLevelRow(const NodeGrid& g, int j, double level, const CornerRule& rule, const SegmentSink& segment) {
  CheckGridIndices(g);
  const auto onLevel = [&](double v) { return std::fabs(v - level) < rule.tolerance; };
  const double y = g.YStep * j + g.YMin;
  for (int i = 0; i < g.NumX; ++i) {
    const double x = g.XStep * i + g.XMin;
    Module1::VarValue = x;
    const Cell cell{x, y, g.XStep, g.YStep, g.ZGrid[i][j], g.ZGrid[i + 1][j], g.ZGrid[i][j + 1], g.ZGrid[i + 1][j + 1]};
    Point p[4];
    int n = 0;
    if (rule.sides) {
      n = SideCrossings(cell, level, p);
    } else if (DrawEdgesOnLevel(cell, onLevel, segment)) {
      JoinCrossingsToCorners(cell, level, onLevel, segment);
    } else {
      n = TolerancePoints(cell, level, onLevel, p);
    }
    JoinPoints(p, n, rule.sides, segment);
  }
}

void SearchCurve(const NodeGrid& grid, double tolerance, const SegmentSink& segment) {
  const CornerRule rule{.sides = false, .tolerance = tolerance};
  for (int j = 0; j < grid.NumY; ++j) TraceLevelRow(grid, j, 0, rule, segment);
}

}  // namespace Plots
