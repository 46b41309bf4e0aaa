// The FFT window's numbers: the count made a power of two, the segment times, the runs over
// segments in each mode, and the 3-D levels.
#include "data/fourier_runs.h"

#include <gtest/gtest.h>

#include <limits>
#include <utility>
#include <vector>

namespace {

using namespace Spectra;

TEST(SpectrumAnalysisTest, CountBecomesAPowerOfTwoUpTo1024) {
  // The exponent is rounded, not the count: log2 of 5 is 2.32 and gives 4, log2 of 6 is 2.58 and
  // gives 8. 1448 and 1449 lie on either side of 2^10.5; the upper one would become 2048 but for
  // the limit of 1024, as would all larger counts.
  const std::pair<int16_t, int16_t> cases[] = {{1, 1},      {2, 2},      {3, 4},       {5, 4},     {6, 8},
                                               {100, 128},  {128, 128},  {1024, 1024}, {1448, 1024},
                                               {1449, 1024}, {1500, 1024}, {32767, 1024}};
  for (const auto& [num, count] : cases) EXPECT_EQ(PowerOfTwoCount(num), count) << num;
}

TEST(SpectrumAnalysisTest, SegmentTimes) {
  EXPECT_FLOAT_EQ(WaveSegmentTime(1024, 11025), 1024.0f / 11025.0f);
  EXPECT_EQ(WaveSegmentTime(1024, 0), 0.0f);
  // 256 samples times a step of 2 - 0, divided by 1000, make 0.512. A divisor of 0 gives a time of
  // 0 instead of a division.
  EXPECT_FLOAT_EQ(TdrSegmentTime(256, 0, 2, 1000), 0.512f);
  EXPECT_EQ(TdrSegmentTime(256, 0, 2, 0), 0.0f);
}

struct Point {
  int16_t i;
  int32_t x;
  double y;
};

// The two callbacks capture this, so a copied or moved Recorder would still write into the old
// one. Keep it where it was created for the whole run.
struct Recorder {
  std::vector<Point> points;
  std::vector<size_t> draws;  // points handed before each draw request
  PlotPoint plot = [this](int16_t i, int32_t x, double y) { points.push_back({i, x, y}); };
  std::function<void()> draw = [this] { draws.push_back(points.size()); };
};

// A buffer whose segment k holds the constant k + 1: its power at bin 0 is (k + 1)^2.
SampleBuffer ConstantSegments(int16_t n, int segments) {
  // Samples count from 1, so segment k fills k * n + 1 to k * n + n: with n = 4, segment 1 is
  // samples 5 to 8, all 2. Samples after the last segment stay 0.
  SampleBuffer data{};
  for (int k = 0; k < segments; ++k)
    for (int j = 1; j <= n; ++j) data[k * n + j].Re = k + 1;
  return data;
}

TEST(SpectrumAnalysisTest, EachModeAnalysesItsSegments) {
  struct Case {
    Mode mode;
    int32_t dataCount;
    double bin0;           // the final plot's bin 0
    size_t draws;          // draw requests
    int32_t spectra;       // power spectra counted
  };
  // Segments hold 4 samples. With 15 samples three are whole, so the average is (1 + 4 + 9) / 3;
  // with 7 there is just one. Continue draws each of its four segments and then the last once
  // more, which makes five draws for four spectra.
  const Case cases[] = {
      {Mode::Single, 16, 1, 1, 0},          // segment 0 only
      {Mode::Average, 16, 7.5, 1, 4},       // (1 + 4 + 9 + 16) / 4
      {Mode::Average, 15, 14.0 / 3, 1, 3},  // the last incomplete segment is not analysed
      {Mode::Average, 7, 1, 1, 1},          // fewer than 2N samples: segment 0 alone
      {Mode::Continue, 16, 16, 5, 4},       // each segment, then the last again
  };
  for (const Case& c : cases) {
    SampleBuffer data = ConstantSegments(4, 4);
    // The nines are marks: a field that still holds 9 afterwards was not written by the run.
    StoredSpectra stored{9, 9, 9};
    Recorder r;
    Platform::Spectrum control;
    ASSERT_TRUE(AnalyseSegments({Operation::Power, c.mode, 4, 1, c.dataCount, 1}, data, stored, control, r.plot, r.draw));
    ASSERT_EQ(r.draws.size(), c.draws) << c.dataCount;
    ASSERT_GE(r.points.size(), 2u);
    // A power plot of 4 samples has 2 bins, so the last plot's bin 0 is the second point from the
    // end, however many plots came before.
    const Point& last0 = r.points[r.points.size() - 2];
    EXPECT_EQ(last0.i, 1);
    EXPECT_NEAR(last0.y, c.bin0, 1e-5) << static_cast<int>(c.mode) << " " << c.dataCount;
    EXPECT_EQ(stored.Half, 2);
    if (c.mode != Mode::Single) {
      EXPECT_EQ(stored.Spectra, c.spectra);
    } else {
      EXPECT_EQ(stored.Spectra, 9);  // a single run touches only Half
    }
  }
}

TEST(SpectrumAnalysisTest, ContinuePowerStoresEverySpectrumInTheImaginaryParts) {
  SampleBuffer data = ConstantSegments(4, 3);
  StoredSpectra stored;
  Recorder r;
  Platform::Spectrum control;
  ASSERT_TRUE(AnalyseSegments({Operation::Power, Mode::Continue, 4, 1, 12, 1}, data, stored, control, r.plot, r.draw));
  EXPECT_EQ(stored.Spectra, 3);
  EXPECT_EQ(stored.Values, 6);
  // Three spectra of two bins lie one after another from data[1].Im on. A constant segment has all
  // its power in bin 0, so every second value is 0.
  const double expected[] = {1, 0, 4, 0, 9, 0};
  for (int v = 0; v < 6; ++v) EXPECT_NEAR(data[v + 1].Im, expected[v], 1e-6) << v;
  const std::vector<std::vector<float>> levels = SpectrumLevels(data, stored);
  ASSERT_EQ(levels.size(), 3u);
  ASSERT_EQ(levels[0].size(), 2u);
  // The levels are scaled so that 110 % of the largest power would be 100. The largest is 9, so
  // the divisor is 9.9: 9 becomes 90.9 and 4 becomes 40.4.
  EXPECT_NEAR(levels[2][0], 100 / 1.1, 1e-4);
  EXPECT_NEAR(levels[1][0], 100 * 4 / 9.9, 1e-4);
  EXPECT_EQ(levels[1][1], 0);
}

TEST(SpectrumAnalysisTest, LevelsOfAllZeroOrNoBinsAreFlat) {
  SampleBuffer data{};
  // With all powers zero the largest is zero too, and the scaling must not divide by it. The three
  // fields are the spectra, the bins in each and the values in all, here 2 * 3 = 6.
  EXPECT_EQ(SpectrumLevels(data, {2, 3, 6}), (std::vector<std::vector<float>>(2, std::vector<float>(3, 0))));
  EXPECT_TRUE(SpectrumLevels(data, {2, 0, 0})[0].empty());
}

// The x axis: bins at their frequency in whole hertz (halves to even), lags at 1..N; the
// Fourier run plots the real or the imaginary parts.
TEST(SpectrumAnalysisTest, PlottedPoints) {
  struct Case {
    Operation operation;
    int16_t reIm;
    float segmentTime;
    std::vector<int32_t> xs;
    std::vector<double> ys;
  };
  // The samples 0, .25, .5, .75 have mean .375, and bin 1 is (-.5 + .5i) / 4, hence -.125 and
  // .125. Powers are the squares: .375^2 = .140625 and 2 * .125^2 = .03125. The correlation wraps
  // round and divides by 4: lag 1 is (.125 + .375) / 4 = .125. A bin's frequency is its number
  // over the segment time, so bin 1 at time 2 is .5 and rounds to 0.
  const Case cases[] = {
      {Operation::Fourier, 1, 1, {0, 1}, {0.375, -0.125}},
      {Operation::Fourier, -1, 1, {0, 1}, {0, 0.125}},
      {Operation::Power, 1, 1, {0, 1}, {0.140625, 0.03125}},
      {Operation::SelfCorr, 1, 1, {1, 2, 3, 4}, {0.21875, 0.125, 0.09375, 0.125}},
      {Operation::Power, 1, 2, {0, 0}, {0.140625, 0.03125}},
      {Operation::Power, 1, 0.001f, {0, 1000}, {0.140625, 0.03125}},
  };
  for (const Case& c : cases) {
    SampleBuffer data{};
    for (int j = 0; j < 4; ++j) data[j + 1].Re = j * 0.25;
    StoredSpectra stored;
    Recorder r;
    Platform::Spectrum control;
    ASSERT_TRUE(AnalyseSegments({c.operation, Mode::Single, 4, c.segmentTime, 0, c.reIm}, data, stored, control, r.plot,
                    r.draw));
    ASSERT_EQ(r.points.size(), c.xs.size());
    for (size_t j = 0; j < c.xs.size(); ++j) {
      EXPECT_EQ(r.points[j].i, static_cast<int16_t>(j + 1));
      EXPECT_EQ(r.points[j].x, c.xs[j]) << j;
      EXPECT_NEAR(r.points[j].y, c.ys[j], 1e-7) << j;
    }
  }
}

TEST(SpectrumAnalysisTest, SegmentTimeTwoPutsBinsAtRepeatedWholeHertz) {
  SampleBuffer data{};
  StoredSpectra stored;
  Recorder r;
  Platform::Spectrum control;
  ASSERT_TRUE(AnalyseSegments({Operation::Power, Mode::Single, 8, 2, 0, 1}, data, stored, control, r.plot, r.draw));
  std::vector<int32_t> xs;
  for (const Point& p : r.points) xs.push_back(p.x);
  // Eight samples give four bins at 0, .5, 1 and 1.5 hertz. Halves go to the even number, so .5
  // joins 0 and 1.5 becomes 2.
  EXPECT_EQ(xs, (std::vector<int32_t>{0, 0, 1, 2}));
}

// Beyond the 16-bit range the frequency stays a whole number of hertz.
TEST(SpectrumAnalysisTest, FrequenciesBeyondTheShortRangeAreKept) {
  SampleBuffer data{};
  StoredSpectra stored;
  Recorder r;
  Platform::Spectrum control;
  ASSERT_TRUE(AnalyseSegments({Operation::Power, Mode::Single, 1024, 0.001f, 0, 1}, data, stored, control, r.plot,
                              r.draw));
  ASSERT_EQ(r.points.size(), 512u);
  // Bin 511 over 0.001 seconds is 511000 hertz, far above 32767. The point's number still fits 16
  // bits; its frequency needs 32.
  EXPECT_EQ(r.points[511].x, 511000);
}

TEST(SpectrumAnalysisTest, OneSampleGivesNoBinsAndOneLag) {
  for (const auto& [operation, count] :
       {std::pair{Operation::Fourier, 0u}, {Operation::Power, 0u}, {Operation::SelfCorr, 1u}}) {
    SampleBuffer data{};
    data[1].Re = 3;
    StoredSpectra stored;
    Recorder r;
    Platform::Spectrum control;
    ASSERT_TRUE(AnalyseSegments({operation, Mode::Single, 1, 1, 0, 1}, data, stored, control, r.plot, r.draw));
    EXPECT_EQ(r.points.size(), count);
  }
}

TEST(SpectrumAnalysisTest, ARefusedSegmentEndsTheRunWithWhatWasPlotted) {
  SampleBuffer data = ConstantSegments(4, 3);
  // Segment 1 is samples 5 to 8, so segment 0 is analysed and drawn before the infinity is met.
  // Its two stored values stay counted although the run returns false.
  data[6].Re = std::numeric_limits<double>::infinity();  // in segment 1
  StoredSpectra stored;
  Recorder r;
  Platform::Spectrum control;
  EXPECT_FALSE(AnalyseSegments({Operation::Power, Mode::Continue, 4, 1, 12, 1}, data, stored, control, r.plot, r.draw));
  EXPECT_EQ(r.draws.size(), 1u);  // segment 0 only
  EXPECT_EQ(stored.Values, 2);
}

}  // namespace
