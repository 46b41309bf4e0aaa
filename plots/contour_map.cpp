#include "plots/contour_map.h"

#include <cmath>

#include "engine/numtext.h"
#include "engine/range_frame.h"
#include "engine/runtime_failure.h"

namespace Plots {

GridExtremes FindExtremes(const NodeGrid& g) {
  CheckGridIndices(g);
  // Seeding from a node, not from 0, keeps the result right when all heights have the same sign.
  GridExtremes e{g.ZGrid[0][0], g.ZGrid[0][0]};
  for (int j = 0; j <= g.NumY; ++j)
    for (int i = 0; i <= g.NumX; ++i) {
      const double z = g.ZGrid[i][j];
      if (z < e.ZMin) e.ZMin = z;
      if (z > e.ZMax) e.ZMax = z;
    }
  return e;
}

std::string ExtremesText(const GridExtremes& e) {
  const int16_t lo = Module1::RoundInt16(e.ZMin);
  const int16_t hi = Module1::RoundInt16(e.ZMax);
  return Module1::TrimNumText(lo) + " ～ " + Module1::TrimNumText(hi);
}

bool ReadLevelBoxes(std::string loText, std::string hiText, std::string_view distText, LevelRange& levels) {
  // A bound whose reading ends with an engine message ends Plot after the message; one beyond the
  // 16-bit range is a bad box like any other, a silent end. A number beyond the double range
  // (1E400) is the reader's overflow failure, which reaches the window's handler: the overflow
  // message box, as every range box shows it.
  const auto readBound = [](std::string text, int16_t& bound) {
    double value = 0;
    if (!Module1::ReadBoundBox(std::move(text), value)) return false;
    try {
      bound = Module1::RoundInt16(value);
    } catch (const Module1::RuntimeFailure&) {
      return false;
    }
    return true;
  };
  if (!readBound(std::move(loText), levels.Lo) || !readBound(std::move(hiText), levels.Hi)) return false;
  if (!Module1::ReadCountBox(distText, levels.Dist) || levels.Dist < 1 || !(levels.Lo < levels.Hi)) return false;
  levels.DistCapped = levels.Dist > kMaxLevelInterval;
  if (levels.DistCapped) levels.Dist = kMaxLevelInterval;
  return true;
}

bool TraceContourLevels(const NodeGrid& grid, const LevelRange& levels, const SegmentSink& segment,
                        const std::function<bool()>& afterRow) {
  CheckGridIndices(grid);
  constexpr CornerRule kSides{.sides = true};
  for (double level = levels.Lo; level <= levels.Hi; level = std::floor(level) + levels.Dist) {
    for (int i = 0; i < grid.NumY; ++i) {
      TraceLevelRow(grid, i, level, kSides, segment);
      if (!afterRow()) return false;
    }
  }
  return true;
}

}  // namespace Plots
