#pragma once
// The statistics of the statistics window, in single precision at every step: sums, means,
// variances and covariances are floats (divisor N), square roots of correlations are taken in
// double and their quotients stored as floats.
#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace Stats {

// The column (0 x, 1 y, 2 z) that the dimension box's text chooses among `columns` columns;
// nullopt when it chooses none (a text without a number, 0, beyond the columns or beyond 3).
std::optional<int16_t> ChooseColumn(std::string_view text, int16_t columns);

// A result in the "###.#####" pattern; empty for a result that does not exist (0/0, x/0, the
// root of a negative number).
std::string StatText(float value);

// The median of the values (at least one), by selection on the copy.
float Median(std::vector<float> values);

inline constexpr int kClassCount = 100;

struct Frequency {
  float Max = 0, Min = 0, Width = 0, Median = 0, Mode = 0;
  std::array<int16_t, kClassCount + 1> Classes{};  // class counts, used from 1
  // The lower edge of class i (1 to 100).
  float ClassStart(int i) const { return Min + static_cast<float>(i - 1) * Width; }
};
// Maximum, minimum, median, the counts of 100 equal classes from the minimum to the maximum
// (the maximum in class 100; every value in class 1 when all are equal) and the centre of the
// lowest class of the largest count. At least one value.
Frequency FrequencyDistribution(std::span<const float> values);

struct Average {
  float Mean = 0, Variance = 0, Deviation = 0;
};
// Mean, variance and standard deviation; at least one value.
Average BasicStatistics(std::span<const float> values);

struct Regression {
  float MeanX = 0, MeanY = 0, VarianceX = 0, VarianceY = 0, Covariance = 0;
  float R = 0, A = 0, B = 0;  // correlation, and the line y = A x + B
};
// The least-squares line through the points (x[i], y[i]); at least one point.
Regression RegressionLine(std::span<const float> x, std::span<const float> y);

struct MultipleRegressionResult {
  float MeanX = 0, MeanY = 0, MeanZ = 0;
  float VarianceX = 0, VarianceY = 0, VarianceZ = 0;
  float CovarianceXY = 0, CovarianceXZ = 0, CovarianceYZ = 0;
  float CorrelationXY = 0, CorrelationXZ = 0, CorrelationYZ = 0;
  float PartialXZ_Y = 0, PartialYZ_X = 0, PartialXY_Z = 0;
  float R = 0;  // multiple correlation
  float A = 0, B = 0, C = 0;  // the plane z = A x + B y + C
};
// The least-squares plane through the points (x[i], y[i], z[i]); at least one point.
MultipleRegressionResult MultipleRegression(std::span<const float> x, std::span<const float> y,
                                            std::span<const float> z);

}  // namespace Stats
