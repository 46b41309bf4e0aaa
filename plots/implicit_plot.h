#pragma once
// The numerical work of the implicit-function plot f(x, y) = 0: sampling a compiled expression
// on a grid of nodes and finding, cell by cell, the pieces of the zero level by linear
// interpolation along the cell edges.
#include <array>
#include <cstdint>
#include <functional>
#include <string_view>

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

// The curve search at the level 0. In each cell the bottom and top edges give a crossing where
// the corner values change sign, otherwise a corner within the tolerance of 0 (the left one
// first); the left and right edges give only crossings. Two points make one segment; four points
// are joined bottom to the nearer of left and right (right on a tie), top to the other.
using SegmentSink = std::function<void(double xa, double ya, double xb, double yb)>;
void SearchCurve(const NodeGrid& grid, double tolerance, const SegmentSink& segment);

}  // namespace Plots
