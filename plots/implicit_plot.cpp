/*
 * Samples f(x, y) on a node grid and extracts its zero curve as separate line pieces. SampleGrid
 * fills the steps and node values that SearchCurve reads, so it has to run first. SearchCurve
 * treats each cell on its own and passes the pieces on unconnected.
 */
#include "plots/implicit_plot.h"

#include <cmath>

#include "engine/numtext.h"
#include "engine/runtime_failure.h"

namespace Plots {

using Module1::Checked;

namespace {

// The lower bound protects the division by the counts, the upper one the fixed node arrays.
void CheckCounts(const NodeGrid& grid) {
  if (grid.NumX < 1 || grid.NumX > kMaxGridDivisions || grid.NumY < 1 || grid.NumY > kMaxGridDivisions)
    Module1::Fail(Module1::kOutOfRange);
}

struct Point {
  double x, y;
};

// The square root is left out because only the order of two distances matters.
double Distance2(const Point& a, const Point& b) {
  return (a.x - b.x) * (a.x - b.x) + (a.y - b.y) * (a.y - b.y);
}

}  // namespace

bool SampleGrid(const Module1::SavedRow& row, NodeGrid& grid, const std::function<bool()>& afterRow) {
  CheckCounts(grid);
  grid.XStep = Checked((grid.XMax - grid.XMin) / grid.NumX);
  grid.YStep = Checked((grid.YMax - grid.YMin) / grid.NumY);
  for (int j = 0; j <= grid.NumY; ++j) {
    const double y = grid.YStep * j + grid.YMin;
    for (int i = 0; i <= grid.NumX; ++i) {
      const double x = grid.XStep * i + grid.XMin;
      Module1::VarValue = x;
      // Values go straight into the grid, so an early end leaves new nodes mixed with the former
      // ones.
      if (!Module1::EvaluateAtXY(row, x, y, grid.ZGrid[i][j])) return false;
    }
    if (!afterRow()) return false;
  }
  return true;
}

void SearchCurve(const NodeGrid& g, double tolerance, const SegmentSink& segment) {
  CheckCounts(g);
  for (int j = 0; j < g.NumY; ++j) {
    const double y = g.YStep * j + g.YMin;
    for (int i = 0; i < g.NumX; ++i) {
      const double x = g.XStep * i + g.XMin;
      Module1::VarValue = x;
      const double a = g.ZGrid[i][j], b = g.ZGrid[i + 1][j];
      const double c = g.ZGrid[i][j + 1], d = g.ZGrid[i + 1][j + 1];
      Point p[4];
      int n = 0;
      // Bottom and top edges: a crossing, else a corner lying on the level.
      if (Checked(a * b) < 0) {
        // Opposite signs make b - a nonzero. With a = -1, b = 3 and XStep = 0.5 the crossing lies
        // 0.5 * 1 / 4 = 0.125 right of x.
        p[n++] = {x + g.XStep * (0 - a) / (b - a), y};
      } else if (std::fabs(a) < tolerance) {
        p[n++] = {x, y};
      } else if (std::fabs(b) < tolerance) {
        p[n++] = {x + g.XStep, y};
      }
      const double yTop = y + g.YStep;
      if (Checked(c * d) < 0) {
        p[n++] = {x + g.XStep * (0 - c) / (d - c), yTop};
      } else if (std::fabs(c) < tolerance) {
        p[n++] = {x, yTop};
      } else if (std::fabs(d) < tolerance) {
        p[n++] = {x + g.XStep, yTop};
      }
      // Left and right edges: crossings only.
      if (Checked(a * c) < 0) p[n++] = {x, y + g.YStep * (0 - a) / (c - a)};
      if (Checked(b * d) < 0) p[n++] = {x + g.XStep, y + g.YStep * (0 - b) / (d - b)};

      if (n == 2) {
        segment(p[0].x, p[0].y, p[1].x, p[1].y);
      } else if (n == 4) {
        // p[0] bottom, p[1] top, p[2] left, p[3] right.
        if (Distance2(p[0], p[3]) > Distance2(p[0], p[2])) {
          segment(p[0].x, p[0].y, p[2].x, p[2].y);
          segment(p[1].x, p[1].y, p[3].x, p[3].y);
        } else {
          segment(p[0].x, p[0].y, p[3].x, p[3].y);
          segment(p[1].x, p[1].y, p[2].x, p[2].y);
        }
      }
    }
  }
}

}  // namespace Plots
