// The statistics against values worked out independently in single precision (each sum,
// product and quotient rounded to a float, roots of correlations in double), as the boxes
// show them.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "data/statistics.h"

namespace {

using Stats::StatText;

// Turns a list of results into their display texts in the same order, so a test can compare a
// whole row of them at once and a mismatch prints them all. Comparing texts rather than floats
// also lets an undefined result be expected as an empty string.
std::vector<std::string> Texts(const std::vector<float>& values) {
  std::vector<std::string> texts;
  for (float v : values) texts.push_back(StatText(v));
  return texts;
}

// Three parallel samples of seven, where equal positions form one observation. The variance,
// regression and multiple-regression tests share them, so changing a number here invalidates
// expected texts in several tests.
const std::vector<float> kX = {1.5f, 2.25f, -0.75f, 3.1f, 4.4f, 0.3f, 2.9f};
const std::vector<float> kY = {0.2f, 1.7f, 2.2f, -1.3f, 0.9f, 3.3f, 1.1f};
const std::vector<float> kZ = {4.1f, 7.9f, 3.3f, 5.5f, 9.8f, 6.6f, 7.2f};

TEST(StatisticsTest, ColumnChoice) {
  struct Case {
    const char* text;
    int16_t columns;
    // The zero-based column, or empty when the text selects none: "3" of 3 gives 2, while "3" of 2
    // gives nothing.
    std::optional<int16_t> column;
  };
  // The halves pin the order of steps: one is subtracted first and the result then rounds half to
  // even, so "1.5" becomes 0.5 and column 0, while "2.5" becomes 1.5 and column 2. "0.4" becomes
  // -0.6, rounds to -1 and selects nothing. Text after a leading number is ignored, as in " 2abc".
  const Case cases[] = {
      {"1", 3, 0},       {"3", 3, 2},         {"2", 2, 1},    {" 2abc", 3, 1}, {"1.5", 3, 0},   {"2.5", 3, 2},
      {"4", 3, {}},      {"3", 2, {}},        {"0", 3, {}},   {"", 3, {}},     {"word", 3, {}}, {"99999", 3, {}},
      {"1E300", 3, {}},  {"-1E300", 3, {}},   {"1", 0, {}},   {"0.4", 3, {}},  {"4", 5, {}},
  };
  for (const Case& c : cases) EXPECT_EQ(Stats::ChooseColumn(c.text, c.columns), c.column) << c.text << " of " << c.columns;
}

TEST(StatisticsTest, ResultTexts) {
  const float nan = std::numeric_limits<float>::quiet_NaN(), inf = std::numeric_limits<float>::infinity();
  // There is no zero before the point, and whole numbers keep a trailing point. Zero is therefore
  // a lone point, and so is -0.000004, which vanishes at five decimals without leaving a minus
  // sign. NaN and both infinities give an empty text.
  const std::vector<std::pair<float, const char*>> cases = {
      {0.f, "."},        {3.f, "3."},      {0.5f, ".5"},       {-0.25f, "-.25"},     {1234.567f, "1234.567"},
      {-0.000004f, "."}, {1e20f, "100000000000000000000."},   {nan, ""},           {inf, ""},
      {-inf, ""},
  };
  for (const auto& [value, text] : cases) EXPECT_EQ(StatText(value), text) << value;
}

TEST(StatisticsTest, MedianIsTheMiddleValueOrTheMeanOfTheTwo) {
  // The inputs are mostly unsorted, and the comparison is exact. For {3, 1, 2, 5, 4, 6} the middle
  // pair is 3 and 4, giving 3.5. The 0.1f and 0.2f case expects the sum to be formed in single
  // precision before halving.
  const std::vector<std::pair<std::vector<float>, float>> cases = {
      {{4, 1, 3, 2}, 2.5f}, {{5, 1, 4}, 4.f},       {{1, 3}, 2.f},         {{2, 2, 2, 5}, 2.f},
      {{7}, 7.f},           {{-1, -1, 0, 5, -3}, -1}, {{3, 1, 2, 5, 4, 6}, 3.5f}, {{9, 9, 9, 9}, 9.f},
      {{0.1f, 0.2f}, (0.1f + 0.2f) / 2},
  };
  for (const auto& [values, median] : cases) EXPECT_EQ(Stats::Median(values), median);
}

TEST(StatisticsTest, MedianBySelectionAgreesWithSorting) {
  uint32_t seed = 12345;
  for (int n : {2, 3, 10, 11, 100, 999, 5000}) {
    // A spread of 3 leaves just the values -1.5, -0.5 and 0.5, so long runs of duplicates are
    // tested; the large spread gives mostly distinct values.
    for (int spread : {3, 1000000}) {
      std::vector<float> values(static_cast<size_t>(n));
      for (float& v : values) {
        // Unsigned arithmetic wraps modulo 2^32, so the fixed seed yields the same data on every
        // run. The next line drops the low eight bits, which repeat with short periods in such a
        // generator.
        seed = seed * 1103515245u + 12345u;
        v = static_cast<float>((seed >> 8) % static_cast<uint32_t>(spread)) - spread / 2.f;
      }
      std::vector<float> sorted = values;
      std::sort(sorted.begin(), sorted.end());
      // For n = 10 the middle pair is at indexes 4 and 5; for n = 11 the middle value is at index
      // 5.
      const float expected = n % 2 ? sorted[n / 2] : (sorted[n / 2 - 1] + sorted[n / 2]) / 2;
      EXPECT_EQ(Stats::Median(values), expected) << n << " values in " << spread;
    }
  }
}

TEST(StatisticsTest, ClassesFromMinimumToMaximum) {
  struct Case {
    std::vector<float> values;
    std::vector<std::pair<int, int>> classes;  // the non-empty classes and their counts
    const char* mode;
  };
  // The width is a hundredth of the range, and the expected mode is the middle of the fullest
  // class. For 1 to 10 the width is .09, class 89 starts at 1 + 88 * .09 = 8.92, and its middle is
  // 8.965. The value 5.2f is slightly below 5.2, so it stays in class 52 instead of opening class
  // 53.
  const std::vector<Case> cases = {
      {{1, 3}, {{1, 1}, {100, 1}}, "1.01"},
      {{0, 10, 5.2f}, {{1, 1}, {52, 1}, {100, 1}}, ".05"},
      {{0, 0, 10, 10, 5}, {{1, 2}, {51, 1}, {100, 2}}, ".05"},  // a tie: the lowest class
      {{4, 4, 4}, {{1, 3}}, "4."},                             // all equal: class 1, the mode the value
      {{-2}, {{1, 1}}, "-2."},
      {{1, 2, 2, 9, 9, 9, 10}, {{1, 1}, {12, 2}, {89, 3}, {100, 1}}, "8.965"},
  };
  for (const Case& c : cases) {
    const Stats::Frequency f = Stats::FrequencyDistribution(c.values);
    std::vector<std::pair<int, int>> classes;
    // Class numbers start at 1 and index the counts directly, so the loop includes kClassCount
    // itself.
    for (int i = 1; i <= Stats::kClassCount; ++i)
      if (f.Classes[i] != 0) classes.emplace_back(i, f.Classes[i]);
    EXPECT_EQ(classes, c.classes) << c.mode;
    EXPECT_EQ(StatText(f.Mode), c.mode);
  }
  std::vector<float> hundred;
  for (int i = 0; i < 100; ++i) hundred.push_back(static_cast<float>(i));
  const Stats::Frequency f = Stats::FrequencyDistribution(hundred);
  // 99 / 100 gives .99, slightly under the step of 1 between values, which is why they spread one
  // to a class: 98 / .99 is about 98.99 and falls in class 99.
  EXPECT_EQ(f.Width, 0.99f);
  EXPECT_EQ(f.Max, 99.f);
  EXPECT_EQ(f.Min, 0.f);
  for (int i = 1; i <= 100; ++i) EXPECT_EQ(f.Classes[i], 1) << i;  // 99 in class 100
  EXPECT_EQ(f.ClassStart(100), 98.01f);
}

TEST(StatisticsTest, AverageVarianceAndDeviation) {
  std::vector<float> large;
  // Floats near 10000 lie about .001 apart, so steps of .1 are stored inexactly and the error
  // shows in the variance.
  for (int i = 0; i < 7; ++i) large.push_back(static_cast<float>(1e4 + 0.1 * i));
  // The variance divides by the number of values, not by one less: for 1 to 4 the squared
  // deviations sum to 5, and 5 / 4 is 1.25. A single value therefore has variance zero rather than
  // an undefined one.
  const std::vector<std::pair<std::vector<float>, std::vector<std::string>>> cases = {
      {{1, 2, 3, 4}, {"2.5", "1.25", "1.11803"}},
      {kX, {"1.95714", "2.64745", "1.6271"}},
      {large, {"10000.3", ".03999", ".19999"}},  // single-precision sums: not .04 and .2
      {{5}, {"5.", ".", "."}},
  };
  for (const auto& [values, texts] : cases) {
    const Stats::Average a = Stats::BasicStatistics(values);
    EXPECT_EQ(Texts({a.Mean, a.Variance, a.Deviation}), texts) << texts[0];
  }
}

TEST(StatisticsTest, RegressionLine) {
  // The first pair lies on y = 2x + 1 and the second on y = -2x + 9. The kX and kY pair is run
  // both ways round: the first two results change and the last stays at -.59716.
  const std::vector<std::tuple<std::vector<float>, std::vector<float>, std::vector<std::string>>> cases = {
      {{1, 2, 3}, {3, 5, 7}, {"2.", "1.", "1."}},
      {{1, 2, 3}, {7, 5, 3}, {"-2.", "9.", "-1."}},
      {kX, kY, {"-.5001", "2.1359", "-.59716"}},
      {kY, kX, {"-.71307", "2.78227", "-.59716"}},
      {{2, 2, 2}, {1, 2, 3}, {"", "", ""}},     // x constant: no line
      {{1, 2, 3}, {4, 4, 4}, {".", "4.", ""}},  // y constant: flat line, no correlation
  };
  for (const auto& [x, y, texts] : cases) {
    const Stats::Regression r = Stats::RegressionLine(x, y);
    EXPECT_EQ(Texts({r.A, r.B, r.R}), texts) << texts[0];
  }
}

TEST(StatisticsTest, MultipleRegression) {
  // The first data set is the plane z = 2x + 3y + 1 over the corners of a square, so x and y are
  // uncorrelated and the fit is exact. The second has no exact plane.
  const std::vector<std::tuple<std::vector<float>, std::vector<float>, std::vector<float>, std::vector<std::string>>>
      cases = {
          {{0, 1, 0, 1},
           {0, 0, 1, 1},
           {1, 3, 4, 6},
           {".5", ".5", "3.5", ".25", ".25", "3.25", ".", ".5", ".75", ".", ".5547", ".83205", "1.", "1.", "-1.", "1.",
            "2.", "3.", "1."}},
          {kX,
           kY,
           kZ,
           {"1.95714", "1.15714", "6.34286", "2.64745", "1.85673", "4.31102", "-1.32398", "2.51184", ".21469",
            "-.59716", ".74351", ".07588", ".98627", ".96921", "-.98019", ".98635", "1.56451", "1.23123",
            "1.85617"}},
      };
  for (const auto& [x, y, z, texts] : cases) {
    const Stats::MultipleRegressionResult m = Stats::MultipleRegression(x, y, z);
    // The order of this list must match the order of the expected texts, since they are compared
    // by position.
    EXPECT_EQ(Texts({m.MeanX, m.MeanY, m.MeanZ, m.VarianceX, m.VarianceY, m.VarianceZ, m.CovarianceXY,
                     m.CovarianceXZ, m.CovarianceYZ, m.CorrelationXY, m.CorrelationXZ, m.CorrelationYZ,
                     m.PartialXZ_Y, m.PartialYZ_X, m.PartialXY_Z, m.R, m.A, m.B, m.C}),
              texts)
        << texts[0];
  }
  // x and y on one line: no plane, the means and variances still there.
  const Stats::MultipleRegressionResult m = Stats::MultipleRegression(kX, kX, kZ);
  EXPECT_EQ(StatText(m.MeanX), "1.95714");
  // With y equal to x, the product of their variances equals their squared covariance. The
  // determinant of the fit is then zero, and no single plane is determined.
  EXPECT_EQ(Texts({m.A, m.B, m.C, m.R, m.PartialXZ_Y}), (std::vector<std::string>{"", "", "", "", ""}));
}

}  // namespace
