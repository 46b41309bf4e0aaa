// The plot frame: step search, ticks, and the calls the frame makes on a recording surface.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <vector>

#include "engine/runtime_failure.h"
#include "platform/drawing_surface.h"
#include "plots/plot_frame.h"

namespace {

using Platform::DrawCall;
using Platform::kForeColor;
using Platform::RecordingSurface;
using Plots::AxisTicks;
using Plots::FrameSpans;
using Plots::PlotRect;

constexpr int32_t kRed = Platform::Rgb(255, 0, 0);
constexpr int32_t kBlue = Platform::Rgb(0, 0, 255);

TEST(TickStep, StepForSpan) {
  const struct {
    double span, step;
  } cases[] = {
      {4, 1},     {1, 0.5},     {1.4, 0.5},    {1.5, 0.5},      {2.4, 0.5}, {3.2, 1},
      {15, 5},    {20, 5},      {150, 50},     {1000, 100},     {0.9, 0.1}, {0.05, 0.01},
      {32767, 10000}, {3, 1},   {14.9, 1},     {1e-6, 1e-7},
      // 0.3 / 0.1 truncates to 2 intervals: the five phase gives 0.05.
      {0.3, 0.05},
  };
  for (const auto& c : cases) EXPECT_DOUBLE_EQ(Plots::TickStep(c.span), c.step) << "span " << c.span;
}

TEST(TickStep, SpanWithoutStepFailsAndEnds) {
  const double cases[] = {40000,
                          32768,
                          0,
                          -1,
                          -1e-300,
                          std::numeric_limits<double>::denorm_min(),
                          std::numeric_limits<double>::infinity(),
                          std::numeric_limits<double>::quiet_NaN()};
  for (double span : cases) EXPECT_THROW(Plots::TickStep(span), Module1::RuntimeFailure) << "span " << span;
}

std::vector<double> Ticks(const AxisTicks& ticks) {
  std::vector<double> values;
  Plots::ForEachTick(ticks, [&](double t) { values.push_back(t); });
  return values;
}

TEST(TickRange, TickValues) {
  const struct {
    double min, max;
    double step, first, last;
    std::vector<double> ticks;
  } cases[] = {
      {-2, 2, 1, -2, 2, {-2, -1, 0, 1, 2}},
      {0.3, 2.7, 0.5, 0.5, 2.5, {0.5, 1, 1.5, 2, 2.5}},
      {-1.6, 1.6, 1, -2, 2, {-2, -1, 0, 1, 2}},  // the end ticks lie in the margin
      {0.25, 3.25, 1, 0, 3, {0, 1, 2, 3}},
      {-0.4, 0.5, 0.1, -0.4, 0.5, {-0.4, -0.3, -0.2, -0.1, 0, 0.1, 0.2, 0.3, 0.4, 0.5}},
  };
  for (const auto& c : cases) {
    const AxisTicks ticks = Plots::TickRange(c.min, c.max, Plots::TickStep(c.max - c.min));
    EXPECT_DOUBLE_EQ(ticks.Step, c.step) << c.min << ".." << c.max;
    EXPECT_DOUBLE_EQ(ticks.First, c.first) << c.min << ".." << c.max;
    EXPECT_DOUBLE_EQ(ticks.Last, c.last) << c.min << ".." << c.max;
    const std::vector<double> got = Ticks(ticks);
    ASSERT_EQ(got.size(), c.ticks.size()) << c.min << ".." << c.max;
    for (size_t k = 0; k < got.size(); ++k) EXPECT_NEAR(got[k], c.ticks[k], 1e-12);
  }
}

TEST(TickRange, AddedTicksCarryTheirRounding) {
  // After four additions of 0.1 to -0.4 the tick is near 0 but not 0.
  const std::vector<double> got = Ticks(Plots::TickRange(-0.4, 0.5, 0.1));
  EXPECT_NE(got[4], 0.0);
  EXPECT_LT(std::fabs(got[4]), 1e-16);
}

TEST(TickRange, TicksFarFromZeroFail) {
  // The first tick's multiple of the step must fit 16 bits; the bounds' multiples 32 bits.
  EXPECT_THROW(Ticks(Plots::TickRange(1e6, 1e6 + 1, 0.5)), Module1::RuntimeFailure);
  EXPECT_THROW(Plots::TickRange(1e12, 1e12 + 1, 0.5), Module1::RuntimeFailure);
}

// ---- The frame on a recording surface ----

class PlotFrame : public ::testing::Test {
 protected:
  void Draw(PlotRect rect) {
    rect_ = rect;
    Plots::DrawPlotFrame(surface_, rect, spans_);
  }
  std::vector<DrawCall> Prints() const {
    std::vector<DrawCall> prints;
    for (const DrawCall& c : surface_.calls)
      if (c.kind == DrawCall::Kind::Print) prints.push_back(c);
    return prints;
  }
  RecordingSurface surface_;
  PlotRect rect_;
  FrameSpans spans_;
};

void ExpectLine(const DrawCall& c, double x1, double y1, double x2, double y2) {
  EXPECT_NEAR(c.x1, x1, 1e-6);
  EXPECT_NEAR(c.y1, y1, 1e-6);
  EXPECT_NEAR(c.x2, x2, 1e-6);
  EXPECT_NEAR(c.y2, y2, 1e-6);
}

TEST_F(PlotFrame, SymmetricSquare) {
  Draw({-2, 2, -2, 2});
  ASSERT_FALSE(surface_.calls.empty());
  const DrawCall& scale = surface_.calls.front();
  EXPECT_EQ(scale.kind, DrawCall::Kind::Scale);
  ExpectLine(scale, -0.2, -0.2, 1.4, 1.4);
  EXPECT_EQ(spans_.SpanX, 4);
  EXPECT_EQ(spans_.SpanY, 4);

  // Grid lines at -2, -1, 1, 2 on both axes: the vertical ones first, across the tick range.
  const std::vector<DrawCall> grid = surface_.Lines(kForeColor);
  ASSERT_EQ(grid.size(), 8u);
  const double at[] = {0, 0.25, 0.75, 1};
  for (int k = 0; k < 4; ++k) ExpectLine(grid[k], at[k], 1, at[k], 0);
  for (int k = 0; k < 4; ++k) ExpectLine(grid[4 + k], 0, 1 - at[k], 1, 1 - at[k]);

  const struct {
    float x, y;
    const char* text;
  } labels[] = {
      {0.45f, 1.05f, " 0"},  // under the bottom grid line at x = 0
      {1, 0.45f, " 0"},      // at the right-hand end of y = 0
      {1, -0.05f, " 2"},    {1, 0.95f, "-2"},   {-0.05f, 1.05f, "-2"},
      {0.9f, 1.05f, " 2"},  {1.15f, 1, "x"},    {-0.05f, -0.15f, "y"},
  };
  const std::vector<DrawCall> prints = Prints();
  ASSERT_EQ(prints.size(), std::size(labels));
  for (size_t k = 0; k < prints.size(); ++k) {
    EXPECT_EQ(prints[k].text, labels[k].text) << k;
    EXPECT_NEAR(prints[k].x1, labels[k].x, 1e-6) << k;
    EXPECT_NEAR(prints[k].y1, labels[k].y, 1e-6) << k;
  }

  const std::vector<DrawCall> axes = surface_.Lines(kRed);
  ASSERT_EQ(axes.size(), 2u);
  ExpectLine(axes[0], 0.5, 1, 0.5, 0);
  ExpectLine(axes[1], 0, 0.5, 1, 0.5);
}

TEST_F(PlotFrame, AxesAndZeroMarksFollowTheTicks) {
  const struct {
    PlotRect rect;
    size_t zeroMarks;    // " 0" printed for ticks exactly at 0 (y's included)
    size_t redAxes;
    size_t gridLines;
  } cases[] = {
      // First tick 0.5 > 0: no 0 mark and no red axis on x.
      {{0.3, 2.7, -2, 2}, 1, 1, 5 + 4},
      // The tick near 0 after four additions draws a grid line, no 0 mark; the red axis stays.
      {{-0.4, 0.5, -2, 2}, 1, 2, 10 + 4},
      {{-2, 2, -0.4, 0.5}, 1, 2, 4 + 10},
      // 0.25 rounds to the tick 0: a 0 mark in the left margin.
      {{0.25, 3.25, -2, 2}, 2, 2, 3 + 4},
      // No tick at 0 on either axis.
      {{1, 5, 1, 5}, 0, 0, 5 + 5},
  };
  for (const auto& c : cases) {
    surface_.calls.clear();
    Draw(c.rect);
    // The four value labels and the axis names come last; the 0 marks before them.
    const std::vector<DrawCall> prints = Prints();
    size_t zeros = 0;
    for (size_t k = 0; k + 6 < prints.size(); ++k) zeros += prints[k].text == " 0";
    EXPECT_EQ(zeros, c.zeroMarks) << c.rect.XMin;
    EXPECT_EQ(surface_.Lines(kRed).size(), c.redAxes) << c.rect.XMin;
    EXPECT_EQ(surface_.Lines(kForeColor).size(), c.gridLines) << c.rect.XMin;
  }
}

TEST_F(PlotFrame, ZeroTickInTheMargin) {
  Draw({0.25, 3.25, -2, 2});
  const double uZ = -0.25 / 3;
  const std::vector<DrawCall> prints = Prints();
  EXPECT_EQ(prints[0].text, " 0");
  EXPECT_NEAR(prints[0].x1, uZ - 0.05, 1e-6);
  const std::vector<DrawCall> axes = surface_.Lines(kRed);
  ASSERT_EQ(axes.size(), 2u);
  ExpectLine(axes[0], uZ, 1, uZ, 0);
}

TEST_F(PlotFrame, SpanWithoutStepDrawsNothingAfterTheScale) {
  const PlotRect cases[] = {{0, 40000, -2, 2}, {0, 0, -2, 2}, {-2, 2, 1, 1}, {2, -2, -2, 2}};
  for (const PlotRect& r : cases) {
    surface_.calls.clear();
    EXPECT_THROW(Draw(r), Module1::RuntimeFailure);
    ASSERT_EQ(surface_.calls.size(), 1u);
    EXPECT_EQ(surface_.calls[0].kind, DrawCall::Kind::Scale);
  }
}

TEST_F(PlotFrame, SegmentsMapOntoTheUnitSquare) {
  Draw({-2, 2, 0, 10});
  surface_.calls.clear();
  Plots::DrawSegment(surface_, rect_, spans_, -2, 0, 2, 10);
  Plots::DrawSegment(surface_, rect_, spans_, 0, 5, 1, 7.5);
  const std::vector<DrawCall> lines = surface_.Lines(kBlue);
  ASSERT_EQ(lines.size(), 2u);
  ExpectLine(lines[0], 0, 1, 1, 0);
  ExpectLine(lines[1], 0.5, 0.5, 0.75, 0.25);
  // A point beyond single precision is an overflow.
  EXPECT_THROW(Plots::DrawSegment(surface_, rect_, spans_, 1e300, 0, 0, 0), Module1::RuntimeFailure);
}

}  // namespace
