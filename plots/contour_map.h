#pragma once
// The numerical work of the contour tool: the extremes of a sampled grid, the level boxes of
// the map, and the contour lines of integer levels traced cell by cell through the grid.
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

#include "plots/level_grid.h"

namespace Plots {

inline constexpr int16_t kMaxLevelInterval = 100;

// The smallest and the largest value of the grid's nodes.
struct GridExtremes {
  double ZMin = 0, ZMax = 0;
};
GridExtremes FindExtremes(const NodeGrid& grid);

// "A ～ B": the extremes rounded to 16-bit integers, halves to even; beyond the 16-bit range a
// run-time failure.
std::string ExtremesText(const GridExtremes& extremes);

// The levels of one map: lo, lo + Dist, ... up to hi.
struct LevelRange {
  int16_t Lo = 0, Hi = 0, Dist = 0;
  bool DistCapped = false;  // the interval was above its cap and became it
};

// Reads the level boxes: lo and hi through the constant reader, halves to even, the interval as
// a count. False when a bound's reading ended with an engine message (shown by the reader), and
// a silent end when a bound lies beyond the 16-bit range, the interval holds no number or is
// below 1, or lo is not below hi. An interval above 100 becomes 100. A number beyond the double
// range in a bound box is the reader's overflow run-time failure, thrown to the caller.
bool ReadLevelBoxes(std::string loText, std::string hiText, std::string_view distText, LevelRange& levels);

// The contour lines of the levels, lowest level first, each row by row from the bottom; a corner
// at or above a level lies above it. afterRow() runs after each row of each level and returns false
// to stop. The next level is the current one rounded down plus Dist. False when stopped.
bool TraceContourLevels(const NodeGrid& grid, const LevelRange& levels, const SegmentSink& segment,
                        const std::function<bool()>& afterRow);

}  // namespace Plots
