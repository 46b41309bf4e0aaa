/*
 * Computes medians, class counts, variances and least-squares fits over columns of floats, keeping
 * no state between calls. The fits and BasicStatistics take Mean first and then Comoment, which
 * needs the means, and build correlations and slopes as quotients of its results. Division by a
 * zero variance or the root of a negative number runs on as infinity or NaN, which StatText turns
 * into empty text. Paired columns must have equal lengths, since Comoment indexes both by the
 * length of the first.
 */
#include "data/statistics.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/numtext.h"

namespace Stats {
namespace {

float Count(std::span<const float> values) { return static_cast<float>(values.size()); }

float Mean(std::span<const float> values) {
  float sum = 0;
  for (float v : values) sum += v;
  return sum / Count(values);
}

// The sum of (meanA - a_i)·(meanB - b_i), divided by N.
float Comoment(std::span<const float> a, float meanA, std::span<const float> b, float meanB) {
  float sum = 0;
  for (size_t i = 0; i < a.size(); ++i) sum += (meanA - a[i]) * (meanB - b[i]);
  return sum / Count(a);
}

// A quotient over a square root taken in double, stored in single precision.
float OverRoot(float numerator, float radicand) {
  return static_cast<float>(numerator / std::sqrt(static_cast<double>(radicand)));
}

}  // namespace

std::optional<int16_t> ChooseColumn(std::string_view text, int16_t columns) {
  // Halves go to the even neighbour, so 1.5 gives 0.5 and column 0, while 2.5 gives 1.5 and column
  // 2.
  const double v = std::nearbyint(Module1::LeadingNumber(text) - 1);
  if (!(v >= -32768 && v <= 32767)) return std::nullopt;
  const int16_t d = Module1::RoundInt16(v);
  if (d > columns - 1 || d > 2 || d < 0) return std::nullopt;
  return d;
}

std::string StatText(float value) { return std::isfinite(value) ? Module1::PatternText(value) : std::string(); }

// Hoare's FIND: partitions around the last value of the range until the k-th smallest stands
// at position k.
float Median(std::vector<float> a) {
  const int n = static_cast<int>(a.size());
  // The lower middle for an even count: n = 5 gives 2, n = 4 gives 1.
  const int k = (n + 1) / 2 - 1;  // from 0
  int left = 0, right = n - 1;
  while (left < right) {
    const float pivot = a[right];
    int i = left, j = right - 1;
    for (;;) {
      while (j >= left && a[j] > pivot) --j;
      while (i < right && a[i] <= pivot) ++i;
      if (i >= j) break;
      std::swap(a[i], a[j]);
      ++i;
      --j;
    }
    // Puts the pivot in its final sorted place, with nothing greater before it and nothing smaller
    // after it, so only the side holding k is searched further.
    std::swap(a[i], a[right]);
    if (i == k) break;
    if (i > k)
      right = i - 1;
    else
      left = i + 1;
  }
  if (n % 2 == 1) return a[k];
  // No value after k is below a[k], so the smallest of them is the upper middle: 4 1 3 2 gives (2
  // + 3) / 2 = 2.5.
  return (a[k] + *std::min_element(a.begin() + k + 1, a.end())) / 2;
}

Frequency FrequencyDistribution(std::span<const float> values) {
  Frequency f;
  f.Max = f.Min = values[0];
  for (float x : values) {
    if (x > f.Max) f.Max = x;
    if (x < f.Min) f.Min = x;
  }
  f.Median = Median(std::vector<float>(values.begin(), values.end()));
  f.Width = (f.Max - f.Min) / kClassCount;
  for (float x : values) {
    // 0/0 when all values are equal: class 1.
    const float q = (x - f.Min) / f.Width;
    // With Min 0 and Max 200 the width is 2: 50 gives q = 25 and class 26, and 200 gives q = 100,
    // held to class 100.
    const int c = q >= kClassCount ? kClassCount : q >= 0 ? static_cast<int>(std::floor(q)) + 1 : 1;
    ++f.Classes[c];
  }
  int best = 1;
  for (int i = 2; i <= kClassCount; ++i)
    if (f.Classes[i] > f.Classes[best]) best = i;
  f.Mode = f.ClassStart(best) + f.Width / 2;
  return f;
}

Average BasicStatistics(std::span<const float> values) {
  Average a;
  a.Mean = Mean(values);
  a.Variance = Comoment(values, a.Mean, values, a.Mean);
  a.Deviation = static_cast<float>(std::sqrt(static_cast<double>(a.Variance)));
  return a;
}

Regression RegressionLine(std::span<const float> x, std::span<const float> y) {
  Regression r;
  r.MeanX = Mean(x);
  r.MeanY = Mean(y);
  r.VarianceX = Comoment(x, r.MeanX, x, r.MeanX);
  r.VarianceY = Comoment(y, r.MeanY, y, r.MeanY);
  r.Covariance = Comoment(y, r.MeanY, x, r.MeanX);
  // Points (0, 1) and (2, 5) give covariance 2 and variances 1 and 4, so R = 2 / 2 = 1, A = 2 and
  // B = 3 - 2 = 1.
  r.R = OverRoot(r.Covariance, r.VarianceY * r.VarianceX);
  r.A = r.Covariance / r.VarianceX;
  r.B = r.MeanY - r.A * r.MeanX;
  return r;
}

MultipleRegressionResult MultipleRegression(std::span<const float> x, std::span<const float> y,
                                            std::span<const float> z) {
  MultipleRegressionResult m;
  m.MeanX = Mean(x);
  m.VarianceX = Comoment(x, m.MeanX, x, m.MeanX);
  m.MeanY = Mean(y);
  m.VarianceY = Comoment(y, m.MeanY, y, m.MeanY);
  m.MeanZ = Mean(z);
  m.VarianceZ = Comoment(z, m.MeanZ, z, m.MeanZ);
  m.CovarianceXY = Comoment(y, m.MeanY, x, m.MeanX);
  m.CovarianceXZ = Comoment(x, m.MeanX, z, m.MeanZ);
  m.CovarianceYZ = Comoment(y, m.MeanY, z, m.MeanZ);

  m.CorrelationXY = OverRoot(m.CovarianceXY, m.VarianceX * m.VarianceY);
  m.CorrelationXZ = OverRoot(m.CovarianceXZ, m.VarianceX * m.VarianceZ);
  m.CorrelationYZ = OverRoot(m.CovarianceYZ, m.VarianceZ * m.VarianceY);

  // The determinant of the two normal equations for A and B; when it comes out as 0, as for x and
  // y on one line, A, B, C and R are not finite.
  const float d = m.VarianceX * m.VarianceY - m.CovarianceXY * m.CovarianceXY;
  m.A = (m.CovarianceXZ * m.VarianceY - m.CovarianceYZ * m.CovarianceXY) / d;
  m.B = (m.CovarianceYZ * m.VarianceX - m.CovarianceXZ * m.CovarianceXY) / d;
  m.C = m.MeanZ - m.A * m.MeanX - m.B * m.MeanY;
  m.R = static_cast<float>(std::sqrt(static_cast<double>((m.CovarianceYZ * m.B + m.CovarianceXZ * m.A) / m.VarianceZ)));

  const float rxy = m.CorrelationXY, rxz = m.CorrelationXZ, ryz = m.CorrelationYZ;
  // Each partial correlation takes the third variable out of both others: with all three
  // correlations 0.5 it is (0.5 - 0.25) / 0.75, one third.
  m.PartialXZ_Y = OverRoot(rxz - rxy * ryz, (1 - rxy * rxy) * (1 - ryz * ryz));
  m.PartialYZ_X = OverRoot(ryz - rxy * rxz, (1 - rxy * rxy) * (1 - rxz * rxz));
  m.PartialXY_Z = OverRoot(rxy - ryz * rxz, (1 - ryz * ryz) * (1 - rxz * rxz));
  return m;
}

}  // namespace Stats
