#pragma once
// The line segments of a level traced through a grid, as the plots' tests read and compare them.
#include <gtest/gtest.h>

#include <cstddef>
#include <string>
#include <vector>

#include "platform/drawing_surface.h"
#include "plots/level_grid.h"

namespace TestSupport {

struct Point {
  double x, y;
};

struct Segment {
  Point a, b;
};

// Lines recorded on a plot of the grid's rectangle (user coordinates 0 .. 1 across it, y from its
// top), in the coordinates of the function.
inline std::vector<Segment> SegmentsOnGrid(const std::vector<Platform::DrawCall>& lines,
                                           const Plots::NodeGrid& g) {
  const auto onGrid = [&g](float x, float y) {
    return Point{g.XMin + x * (g.XMax - g.XMin), g.YMin + (1 - y) * (g.YMax - g.YMin)};
  };
  std::vector<Segment> segments;
  for (const Platform::DrawCall& c : lines) segments.push_back({onGrid(c.x1, c.y1), onGrid(c.x2, c.y2)});
  return segments;
}

// How near a coordinate lies to its table's: the cell search computes in double, a recording
// surface keeps its lines in float.
inline constexpr double kComputedTolerance = 1e-12;
inline constexpr double kDrawnTolerance = 1e-6;

// The segments, in drawing order, against a table: each coordinate within the tolerance.
inline void ExpectSegments(const std::vector<Segment>& got, const std::vector<Segment>& expected,
                           const std::string& name, double tolerance) {
  ASSERT_EQ(got.size(), expected.size()) << name;
  for (std::size_t k = 0; k < got.size(); ++k) {
    const Segment &s = got[k], &e = expected[k];
    EXPECT_NEAR(s.a.x, e.a.x, tolerance) << name << " " << k;
    EXPECT_NEAR(s.a.y, e.a.y, tolerance) << name << " " << k;
    EXPECT_NEAR(s.b.x, e.b.x, tolerance) << name << " " << k;
    EXPECT_NEAR(s.b.y, e.b.y, tolerance) << name << " " << k;
  }
}

}  // namespace TestSupport
