// The contour tool's numerical work: the sides of a level beside the implicit plot's tolerance,
// the level walk, the level boxes, the extremes, the colour rule and the shading of the cells.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "engine/module1.h"
#include "engine/runtime_failure.h"
#include "platform/drawing_surface.h"
#include "plots/colour_shading.h"
#include "plots/contour_map.h"
#include "plots/level_grid.h"
#include "tests/plots/segments.h"
#include "tests/plots/unit_grid.h"

namespace {

using Platform::DrawCall;
using Platform::Rgb;
using K = DrawCall::Kind;
using TestSupport::ExpectSegments;
using TestSupport::kComputedTolerance;
using TestSupport::MakeGrid;
using TestSupport::Segment;

// a and b are the lower left and lower right corners, c and d the upper left and upper right ones.
// corners is indexed by i, then j, which is why a stands beside c.
std::vector<Segment> TraceOneCell(double a, double b, double c, double d, double level, const Plots::CornerRule& rule) {
  const double corners[2][2] = {{a, c}, {b, d}};
  auto grid = MakeGrid(1, 1, [&](int i, int j) { return corners[i][j]; });
  std::vector<Segment> found;
  Plots::TraceLevelRow(*grid, 0, level, rule,
                       [&](double xa, double ya, double xb, double yb) { found.push_back({xa, ya, xb, yb}); });
  return found;
}

constexpr Plots::CornerRule kSides{.sides = true};
constexpr Plots::CornerRule kWithinTolerance{.sides = false, .tolerance = 0.001};

TEST(TraceLevelRow, SidesOfTheContourMap) {
  const struct {
    const char* name;
    double a, b, c, d, level;
    std::vector<Segment> segments;
  } cases[] = {
      {"no crossing", 1, 2, 3, 4, 10, {}},
      {"bottom and top crossings", 1, 3, 1, 5, 2, {{0.5, 0, 0.25, 1}}},
      {"left and right crossings", 1, 1, 3, 5, 2, {{0, 0.5, 1, 0.25}}},
      // A corner on the level lies above it; the crossings of its edges lie on the corner.
      {"lower left corner on the level", 2, 3, 1, 3, 2, {{0.5, 1, 0, 0}}},
      {"lower right corner on the level", 1, 2, 3, 3, 2, {{1, 0, 0, 0.5}}},
      {"upper left corner on the level", 1, 3, 2, 3, 2, {{0.5, 0, 0, 1}}},
      {"upper right corner on the level", 1, 3, 1, 2, 2, {{0.5, 0, 1, 1}}},
      {"the level through two opposite corners", 2, 3, 1, 2, 2, {{1, 1, 0, 0}}},
      // The cell on the other side of that diagonal meets the level at one corner only.
      {"one corner on the level, the others below", 1, 2, 0, 1, 2, {{1, 0, 1, 0}}},
      {"the level along the bottom edge", 2, 2, 1, 1, 2, {{0, 0, 1, 0}}},
      {"the level along the top edge", 1, 1, 2, 2, 2, {{0, 1, 1, 1}}},
      {"every corner on the level", 2, 2, 2, 2, 2, {}},
      // Near the level is not on it: the left edge crosses just above the corner.
      {"a corner near the level", 2.0005, 3, 1, 3, 2, {{0.5, 1, 0, 0.0005 / 1.0005}}},
      {"saddle, tie goes right", 3, 1, 1, 3, 2, {{0.5, 0, 1, 0.5}, {0.5, 1, 0, 0.5}}},
      {"saddle, left is nearer", 2.9, 0.9, 0.9, 2.9, 2, {{0.45, 0, 0, 0.45}, {0.55, 1, 1, 0.55}}},
  };
  for (const auto& c : cases)
    ExpectSegments(TraceOneCell(c.a, c.b, c.c, c.d, c.level, kSides), c.segments, c.name, kComputedTolerance);
}

TEST(TraceLevelRow, TheSameCellsUnderTheImplicitPlotsTolerance) {
  const struct {
    const char* name;
    double a, b, c, d;
    std::vector<Segment> sides, withinTolerance;
  } cases[] = {
      {"upper right corner on the level", 1, 3, 1, 2, {{0.5, 0, 1, 1}}, {{0.5, 0, 1, 1}}},
      {"corners within the tolerance", 2.0005, 3, 2.0009, 3, {}, {{0, 0, 0, 1}}},
      // An edge within the tolerance is the curve itself; the cell's crossings are joined to its
      // nearest corner on the level, the lower left on a tie.
      {"an edge within the tolerance", 2.00048828125, 1.99951171875, 3, 1, {{0.5, 0, 0.5, 1}},
       {{0, 0, 1, 0}, {0.5, 0, 0, 0}, {0.5, 1, 0, 0}}},
      {"two edges on the level", 2, 2, 2, 3, {}, {{0, 0, 1, 0}, {0, 0, 0, 1}}},
      // A level touched at two corners without a crossing.
      {"a level touched at opposite corners", 2, 3, 3, 2, {}, {{0, 0, 1, 1}}},
  };
  for (const auto& c : cases) {
    ExpectSegments(TraceOneCell(c.a, c.b, c.c, c.d, 2, kSides), c.sides, c.name, kComputedTolerance);
    ExpectSegments(TraceOneCell(c.a, c.b, c.c, c.d, 2, kWithinTolerance), c.withinTolerance, c.name,
                   kComputedTolerance);
  }
}

TEST(TraceLevelRow, OverflowIsARunTimeFailure) {
  // A product of the tolerance rule, an interpolation of the sides.
  EXPECT_THROW(TraceOneCell(1e200, 1e200, 1, 1, -1e200, kWithinTolerance), Module1::RuntimeFailure);
  EXPECT_THROW(TraceOneCell(-1e308, 1e308, 1, 1, 1e308, kSides), Module1::RuntimeFailure);
}

std::vector<Segment> TraceLevels(const Plots::NodeGrid& grid, Plots::LevelRange levels, int& rows) {
  std::vector<Segment> found;
  rows = 0;
  Plots::TraceContourLevels(
      grid, levels, [&](double xa, double ya, double xb, double yb) { found.push_back({xa, ya, xb, yb}); },
      [&] {
        ++rows;
        return true;
      });
  return found;
}

TEST(TraceContourLevels, NodesOnTheLineXPlusYEqualsTwo) {
  // The two cells through which the line runs draw its two pieces; the cell below the node
  // (1, 1) meets the line at that node only, and the cells above it lie wholly above the level.
  auto grid = MakeGrid(4, 4, [](int i, int j) { return double(i + j); });
  int rows = 0;
  ExpectSegments(TraceLevels(*grid, {2, 2, 1}, rows), {{1, 1, 1, 1}, {2, 0, 1, 1}, {1, 1, 0, 2}}, "x+y level 2",
                 kComputedTolerance);
  EXPECT_EQ(rows, 4);
}

TEST(TraceContourLevels, LevelsFromLoByDistUpToHi) {
  // One cell from -100 on the left to 100 on the right: each level draws one vertical
  // segment at x = (level + 100) / 200.
  auto grid = MakeGrid(1, 1, [](int i, int) { return i == 0 ? -100.0 : 100.0; });
  const struct {
    int16_t lo, hi, dist;
    std::vector<double> levels;
  } cases[] = {
      {1, 4, 1, {1, 2, 3, 4}},
      {-3, 3, 2, {-3, -1, 1, 3}},
      {0, 10, 4, {0, 4, 8}},
      {-99, 99, 100, {-99, 1}},
  };
  for (const auto& c : cases) {
    int rows = 0;
    const std::vector<Segment> found = TraceLevels(*grid, {c.lo, c.hi, c.dist}, rows);
    ASSERT_EQ(found.size(), c.levels.size()) << c.lo << " " << c.hi;
    for (size_t k = 0; k < found.size(); ++k) EXPECT_DOUBLE_EQ(found[k].a.x, (c.levels[k] + 100) / 200);
    EXPECT_EQ(rows, int(c.levels.size()));
  }
}

TEST(TraceContourLevels, AStopEndsAfterTheRowAndCountsAreBounded) {
  auto grid = MakeGrid(3, 3, [](int i, int j) { return double(i * i + j * j); });
  int rows = 0;
  // A false from the callback ends the walk over the levels as well, not just the current one; the
  // result false reports the stop.
  EXPECT_FALSE(Plots::TraceContourLevels(*grid, {1, 8, 1}, [](double, double, double, double) {}, [&] {
    ++rows;
    return false;
  }));
  EXPECT_EQ(rows, 1);

  // A count left above the grid by an incomplete Calc fails before any node is read; one below
  // 1 leaves no cells.
  grid->NumX = 101;
  EXPECT_THROW(TraceLevels(*grid, {1, 8, 1}, rows), Module1::RuntimeFailure);
  grid->NumX = 3;
  grid->NumY = 0;
  // The range covers all 65536 values of a 16-bit integer, where a 16-bit counter stepped past
  // 32767 would wrap round and not end.
  EXPECT_TRUE(TraceLevels(*grid, {-32768, 32767, 1}, rows).empty());
  EXPECT_EQ(rows, 0);
}

TEST(ReadLevelBoxes, BoundsAndInterval) {
  // An interval of 0.4, which rounds to 0, is refused. One above 100 becomes 100 with DistCapped
  // set; this holds for 1E9 too, which does not fit 16 bits, so the cap has to come before the
  // narrowing.
  const struct {
    const char *lo, *hi, *dist;
    bool goesOn;
    Plots::LevelRange levels;
  } cases[] = {
      {"1", "4", "1", true, {1, 4, 1, false}},
      {"0.5", "3.5", "2.5", true, {0, 4, 2, false}},  // halves to even
      {"2*PI", "10", "1", true, {6, 10, 1, false}},
      {"1", "4", "150", true, {1, 4, 100, true}},
      {"1", "4", "1E9", true, {1, 4, 100, true}},
      {"-32768", "32767", "1", true, {-32768, 32767, 1, false}},
      {"5", "5", "1", false, {}},
      {"4", "1", "1", false, {}},
      {"1", "4", "0", false, {}},
      {"1", "4", "0.4", false, {}},
      {"1", "4", "-1E9", false, {}},
      {"1", "4", "word", false, {}},
      {"1", "4", "", false, {}},
      // Bounds beyond the 16-bit range are bad boxes, not failures.
      {"32768", "40000", "1", false, {}},
      {"-32769", "0", "1", false, {}},
      {"0", "1E10", "1", false, {}},
  };
  for (const auto& c : cases) {
    Plots::LevelRange levels;
    ASSERT_EQ(Plots::ReadLevelBoxes(c.lo, c.hi, c.dist, levels), c.goesOn) << c.lo << " " << c.hi << " " << c.dist;
    // For refused boxes the test says nothing about levels, so a caller can't rely on it.
    if (!c.goesOn) continue;
    EXPECT_EQ(levels.Lo, c.levels.Lo) << c.lo;
    EXPECT_EQ(levels.Hi, c.levels.Hi) << c.hi;
    EXPECT_EQ(levels.Dist, c.levels.Dist) << c.dist;
    EXPECT_EQ(levels.DistCapped, c.levels.DistCapped) << c.dist;
  }
}

TEST(Extremes, SmallestAndLargestNodeAndTheirText) {
  auto grid = MakeGrid(2, 3, [](int i, int j) { return (i - 1) * (j - 1.5); });
  const Plots::GridExtremes e = Plots::FindExtremes(*grid);
  EXPECT_EQ(e.ZMin, -1.5);
  EXPECT_EQ(e.ZMax, 1.5);

  const struct {
    double zMin, zMax;
    const char* text;
  } cases[] = {
      {0, 8, "0 ～ 8"},
      {-1, 1, "-1 ～ 1"},
      {-0.5, 2.5, "0 ～ 2"},
      {1.5, 2.5, "2 ～ 2"},
      {5, 5, "5 ～ 5"},
      {-32768.4, 32767.4, "-32768 ～ 32767"},
  };
  for (const auto& c : cases) EXPECT_EQ(Plots::ExtremesText({c.zMin, c.zMax}), c.text);
  // The rounded value has to fit 16 bits: -32768.4 in the table above still rounds to -32768,
  // while -32768.6 would give -32769.
  EXPECT_THROW(Plots::ExtremesText({0, 100000}), Module1::RuntimeFailure);
  EXPECT_THROW(Plots::ExtremesText({-32768.6, 0}), Module1::RuntimeFailure);
}

class ColourRuleTest : public ::testing::Test {
 protected:
  // The scheme flags are globals of the engine, reset before and after so that no test sees
  // another's choice.
  void SetUp() override { Module1::ResetEngineState(); }
  void TearDown() override { Module1::ResetEngineState(); }
};

TEST_F(ColourRuleTest, EachSchemeColoursTheLevelByte) {
  using namespace Module1;
  const struct {
    int16_t* scheme;
    double h;
    int32_t colour;
  } cases[] = {
      {&SchemeGreen, 4, Rgb(0, 128, 0)},  // 127.5 goes to the even 128
      {&SchemeGreen, 0, Rgb(0, 0, 0)},
      {&SchemeGreen, 8, Rgb(0, 255, 0)},
      {&SchemeRed, 2, Rgb(64, 0, 0)},
      {&SchemeSkyBlue, 8, Rgb(0, 255, 255)},
      {&SchemeSkyBlue, 1, Rgb(0, 32, 32)},
      {&SchemeYellow, 4, Rgb(128, 128, 0)},
      {&SchemeMultiColor, 0, Rgb(0, 0, 255)},
      {&SchemeMultiColor, 8, Rgb(255, 255, 255)},
  };
  for (const auto& c : cases) {
    Plots::SelectScheme(*c.scheme);
    // The level byte is 255 * (h - min) / (max - min), rounded: the height 2 of 0 .. 8 gives 63.75
    // and so 64, the height 1 gives 31.875 and so 32.
    EXPECT_EQ(Plots::ShadeColour(c.h, 0, 8), c.colour) << c.h;
  }
  // No scheme selected: black.
  Plots::SelectScheme(SchemeGreen);
  SchemeGreen = -1;
  EXPECT_EQ(Plots::ShadeColour(8, 0, 8), Rgb(0, 0, 0));
}

TEST_F(ColourRuleTest, MultiColorBandsIncludeTheirBounds) {
  Plots::SelectScheme(Module1::SchemeMultiColor);
  const int32_t blue = Rgb(0, 0, 255), cyan = Rgb(0, 255, 255), green = Rgb(0, 255, 0),
                magenta = Rgb(255, 0, 255), red = Rgb(255, 0, 0), yellow = Rgb(255, 255, 0),
                white = Rgb(255, 255, 255);
  const struct {
    // The cases stand on both sides of each boundary: a band takes its upper bound, so 36 is still
    // blue and 37 already cyan.
    int q;
    int32_t colour;
  } cases[] = {{0, blue},      {36, blue},   {37, cyan},    {72, cyan},     {73, green},
               {108, green},   {109, magenta}, {144, magenta}, {145, red},   {180, red},
               {181, yellow},  {216, yellow}, {217, white},  {255, white}};
  // With the extremes 0 and 255 the level byte is the height.
  for (const auto& c : cases) EXPECT_EQ(Plots::ShadeColour(c.q, 0, 255), c.colour) << c.q;
}

TEST_F(ColourRuleTest, ConstantGridOrAByteOutsideItsRangeFails) {
  Plots::SelectScheme(Module1::SchemeGreen);
  // Equal extremes leave a range of zero to divide by. The other two give -31.875 and 255.6, which
  // round to -32 and 256, both outside 0 .. 255.
  const struct {
    double h, zMin, zMax;
  } cases[] = {{5, 5, 5}, {-1, 0, 8}, {8.02, 0, 8}};
  for (const auto& c : cases) EXPECT_THROW(Plots::ShadeColour(c.h, c.zMin, c.zMax), Module1::RuntimeFailure) << c.h;
}

TEST_F(ColourRuleTest, ShadingFillsEveryCellInPixelsAndLeavesTheFrameScale) {
  Plots::SelectScheme(Module1::SchemeGreen);
  // Cell means 2, 10/3 (bottom row) and 14/3, 6 (top row) of the extremes 0 .. 8: level bytes
  // 63.75, 106.25, 148.75 and 191.25.
  auto grid = MakeGrid(2, 2, [](int i, int j) { return double(i + 2 * j) * 4 / 3; });
  Platform::RecordingSurface surface(400, 400);
  Plots::FrameSpans spans;
  Plots::ShadeContourCells(surface, *grid, 0, 8, spans);
  EXPECT_EQ(spans.SpanX, 2);
  EXPECT_EQ(spans.SpanY, 2);

  std::vector<K> kinds;
  std::vector<int32_t> fills;
  std::vector<DrawCall> polygons;
  for (const DrawCall& c : surface.calls) {
    kinds.push_back(c.kind);
    if (c.kind == K::FillColor) fills.push_back(c.value);
    if (c.kind == K::Polygon) polygons.push_back(c);
  }
  const std::vector<K> expected = {K::Scale,     K::Cls,     K::ScaleMode, K::Scale,     K::FillStyle,
                                   K::FillColor, K::Polygon, K::FillColor, K::Polygon,   K::FillColor,
                                   K::Polygon,   K::FillColor, K::Polygon, K::ScaleMode, K::Scale};
  // The polygons are drawn in pixels, between a first change of the scale and a last one that
  // brings the frame's scale back, so that lines drawn afterwards land right.
  EXPECT_EQ(kinds, expected);
  EXPECT_EQ(fills, (std::vector<int32_t>{Rgb(0, 64, 0), Rgb(0, 106, 0), Rgb(0, 149, 0), Rgb(0, 191, 0)}));
  // Outlined in the fill colour, corners from the lower left going up, right, down.
  for (size_t k = 0; k < polygons.size(); ++k) EXPECT_EQ(polygons[k].value, fills[k]);
  // The scale runs from -0.2 to 1.4 over 400 pixels, so 0 is at 0.2 / 1.6 * 400 = 50, 0.5 at 175
  // and 1 at 300; y counts downwards.
  EXPECT_EQ(polygons[0].points, (std::vector<Platform::PixelPoint>{{50, 300}, {50, 175}, {175, 175}, {175, 300}}));
  EXPECT_EQ(polygons[3].points, (std::vector<Platform::PixelPoint>{{175, 175}, {175, 50}, {300, 50}, {300, 175}}));
  const DrawCall& last = surface.calls.back();
  EXPECT_EQ(std::vector<float>({last.x1, last.y1, last.x2, last.y2}), std::vector<float>({-0.2f, -0.2f, 1.4f, 1.4f}));
}

TEST_F(ColourRuleTest, ConstantGridFailsAtTheFirstCellOnTheClearedDisplay) {
  Plots::SelectScheme(Module1::SchemeGreen);
  auto grid = MakeGrid(3, 3, [](int, int) { return 5.0; });
  Platform::RecordingSurface surface;
  Plots::FrameSpans spans;
  EXPECT_THROW(Plots::ShadeContourCells(surface, *grid, 5, 5, spans), Module1::RuntimeFailure);
  int cleared = 0, filled = 0;
  for (const DrawCall& c : surface.calls) {
    cleared += c.kind == K::Cls;
    filled += c.kind == K::Polygon;
  }
  EXPECT_EQ(cleared, 1);
  EXPECT_EQ(filled, 0);
}

}  // namespace
