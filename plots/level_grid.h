#pragma once
// Sampling a compiled expression of x and y on a grid of nodes, and tracing a level through the
// grid's cells by linear interpolation along the cell edges: the common work of the implicit
// plot (the level 0, corners within a tolerance) and the contour map (integer levels, corners
// above or below them). The 3-D views draw from the same grid.
#include <array>
#include <cstdint>
#include <functional>

#include "engine/protocol.h"

namespace Plots {

inline constexpr int kMaxGridDivisions = 100;

// Node values over a rectangle: ZGrid[i][j] is f at x = XStep * i + XMin, y = YStep * j + YMin.
struct NodeGrid {
  std::array<std::array<double, kMaxGridDivisions + 1>, kMaxGridDivisions + 1> ZGrid{};
  int16_t NumX = 0, NumY = 0;
  double XMin = 0, XMax = 0, YMin = 0, YMax = 0;
  double XStep = 0, YStep = 0;
};

// Sets the steps from the rectangle and the counts, then evaluates the compiled row at every
// node, row by row, with "x" and "y" substituted; afterRow() runs after each row and returns
// false to stop. False when the sampling ended early (an evaluation error or a stop).
bool SampleGrid(const Module1::SavedRow& row, NodeGrid& grid, const std::function<bool()>& afterRow);

// A count above the grid's 100 divisions is a run-time failure (an index outside the grid); a
// count below 1 leaves no cells to visit.
void CheckGridIndices(const NodeGrid& grid);

// How the corners of a cell place the level on its edges.
struct CornerRule {
  // Sides (contour map): a corner at or above the level lies above it, below it otherwise.
  // Otherwise (implicit plot): a corner within the tolerance of the level lies on it.
  bool sides = false;
  double tolerance = 0;
};

using SegmentSink = std::function<void(double xa, double ya, double xb, double yb)>;

// The pieces of one level in the cells of grid row j (0 .. NumY - 1), left to right, each cell's
// edges taken bottom, top, left, right. Sides: every edge whose corners lie on different sides
// gives a crossing, on the corner itself when it equals the level. Tolerance: an edge whose two
// corners lie on the level is a piece of it, and a cell with such edges draws them, then joins
// each crossing where the corner values change sign to the nearest corner on the level (the
// first of lower left, lower right, upper left, upper right on a tie); in another cell the bottom
// and top edges give a crossing where the corner values change sign, otherwise a corner on the
// level (the left one first), and the left and right edges only crossings. Two points make one
// segment; four points are joined bottom to the nearer of left and right (right on a tie), top to
// the other. VarValue holds the x of each cell's left edge.
void TraceLevelRow(const NodeGrid& grid, int j, double level, const CornerRule& rule, const SegmentSink& segment);

// The implicit plot's curve search: the level 0 in every row, corners within the tolerance.
void SearchCurve(const NodeGrid& grid, double tolerance, const SegmentSink& segment);

}  // namespace Plots
