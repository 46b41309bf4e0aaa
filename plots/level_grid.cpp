/*
 * Samples a compiled expression on a node grid and traces one level through it, cell by cell.
 * SampleGrid sets the steps and values that TraceLevelRow depends on. A CornerRule selects between
 * exact and tolerant corner tests, so one tracer serves both integer levels and the zero curve of
 * SearchCurve. Segments go to the sink as they are found and are not joined across cells.
 */
#include "plots/level_grid.h"

#include <cmath>

#include "engine/numtext.h"
#include "engine/runtime_failure.h"

namespace Plots {

using Module1::Checked;

namespace {

struct Point {
  double x, y;
};

double Distance2(const Point& a, const Point& b) {
  return (a.x - b.x) * (a.x - b.x) + (a.y - b.y) * (a.y - b.y);
}

// Is the bottom point p[0] joined to the left point p[2]? It is when the right point p[3] is
// farther. The contour map works out the difference of the squared distances; the implicit plot
// compares them.
bool JoinsBottomToLeft(const Point p[4], bool exact) {
  if (!exact) return Distance2(p[0], p[3]) > Distance2(p[0], p[2]);
  const double d = Checked(((p[0].x - p[3].x) * (p[0].x - p[3].x) + (p[0].y - p[3].y) * (p[0].y - p[3].y)) -
                           (p[0].x - p[2].x) * (p[0].x - p[2].x) - (p[0].y - p[2].y) * (p[0].y - p[2].y));
  return d > 0;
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
  // The exact rule compares doubles without any margin and ignores the tolerance.
  const auto onLevel = [&](double v) { return rule.exact ? v == level : std::fabs(v - level) < rule.tolerance; };
  const double y = g.YStep * j + g.YMin;
  const double yTop = y + g.YStep;
  for (int i = 0; i < g.NumX; ++i) {
    const double x = g.XStep * i + g.XMin;
    Module1::VarValue = x;
    const double a = g.ZGrid[i][j], b = g.ZGrid[i + 1][j];
    const double c = g.ZGrid[i][j + 1], d = g.ZGrid[i + 1][j + 1];
    Point p[4];
    int n = 0;
    // Bottom and top edges: a crossing, else a corner lying on the level.
    if (Checked((a - level) * (b - level)) < 0) {
      // With a = 1, b = 4, level 2 and XStep = 0.3 the point lies 1 * 0.3 / 3 = 0.1 right of x.
      p[n++] = {(level - a) * g.XStep / (b - a) + x, y};
    } else if (onLevel(a)) {
      p[n++] = {x, y};
    } else if (onLevel(b)) {
      p[n++] = {g.XStep + x, y};
    }
    if (Checked((c - level) * (d - level)) < 0) {
      p[n++] = {(level - c) * g.XStep / (d - c) + x, yTop};
    } else if (onLevel(c)) {
      p[n++] = {x, yTop};
    } else if (!rule.exact && onLevel(d)) {
      p[n++] = {g.XStep + x, yTop};
    }
    // Left and right edges: crossings only.
    if (Checked((a - level) * (c - level)) < 0) p[n++] = {x, y + (level - a) * g.YStep / (c - a)};
    if (Checked((b - level) * (d - level)) < 0) p[n++] = {g.XStep + x, y + (level - b) * g.YStep / (d - b)};

    if (n == 2) {
      // The two points may come from any two edges, and their order carries no direction.
      segment(p[0].x, p[0].y, p[1].x, p[1].y);
    } else if (n == 4) {
      // p[0] bottom, p[1] top, p[2] left, p[3] right.
      if (JoinsBottomToLeft(p, rule.exact)) {
        segment(p[0].x, p[0].y, p[2].x, p[2].y);
        segment(p[1].x, p[1].y, p[3].x, p[3].y);
      } else {
        segment(p[0].x, p[0].y, p[3].x, p[3].y);
        segment(p[1].x, p[1].y, p[2].x, p[2].y);
      }
    }
  }
}

void SearchCurve(const NodeGrid& grid, double tolerance, const SegmentSink& segment) {
  const CornerRule rule{.exact = false, .tolerance = tolerance};
  // The grid's counts are checked inside TraceLevelRow, before it reads a node.
  for (int j = 0; j < grid.NumY; ++j) TraceLevelRow(grid, j, 0, rule, segment);
}

}  // namespace Plots
