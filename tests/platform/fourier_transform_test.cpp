// The spectrum control: small exact cases, Parseval, agreement with the direct sums in double
// at every size, and the refusals.
#include "platform/fourier_transform.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <complex>
#include <limits>
#include <numbers>
#include <random>
#include <vector>

namespace {

using Platform::Spectrum;

// Holds the samples as the real part with a zero imaginary part. The transforms overwrite both
// arrays, so a test makes a separate copy for each call.
struct Arrays {
  std::vector<float> re, im;
  // im takes its size from re, since samples has already been moved from. This relies on re being
  // declared before im, because members are initialised in order of declaration.
  explicit Arrays(std::vector<float> samples) : re(std::move(samples)), im(re.size(), 0) {
    re.push_back(0);  // the arrays run 0..N
    im.push_back(0);
  }
};

TEST(SpectrumTest, RampOfFourPointsGivesTheExactValues) {
  const std::vector<float> ramp = {0, 0.25f, 0.5f, 0.75f};
  Spectrum spectrum;
  Arrays fourier(ramp), power(ramp), corr(ramp);
  ASSERT_TRUE(spectrum.Fourier(fourier.re, fourier.im, 4));
  ASSERT_TRUE(spectrum.Power(power.re, power.im, 4));
  ASSERT_TRUE(spectrum.AutoCorrelation(corr.re, corr.im, 4));
  // The transform divides by the number of points, so bin 0 is the mean, 1.5 / 4 = 0.375. Bin 1 is
  // (-0.5 + 0.5i) / 4, whose squared magnitude 0.03125 is the power. The correlation at lag 1 is
  // (0.125 + 0.375) / 4 = 0.125.
  const std::vector<float> re = {0.375f, -0.125f, -0.125f, -0.125f}, im = {0, 0.125f, 0, -0.125f};
  const std::vector<float> p = {0.140625f, 0.03125f, 0.015625f, 0.03125f};
  const std::vector<float> r = {0.21875f, 0.125f, 0.09375f, 0.125f};
  for (int j = 0; j < 4; ++j) {
    EXPECT_NEAR(fourier.re[j], re[j], 1e-7) << j;
    EXPECT_NEAR(fourier.im[j], im[j], 1e-7) << j;
    EXPECT_NEAR(power.re[j], p[j], 1e-7) << j;
    EXPECT_EQ(power.im[j], 0) << j;
    EXPECT_NEAR(corr.re[j], r[j], 1e-7) << j;
    EXPECT_EQ(corr.im[j], 0) << j;
  }
}

TEST(SpectrumTest, SineOfAmplitudeOneHasHalfAtItsBin) {
  std::vector<float> sine(128);
  for (int n = 0; n < 128; ++n) sine[n] = static_cast<float>(std::sin(2 * std::numbers::pi * 8 * n / 128));
  Arrays a(sine);
  ASSERT_TRUE(Spectrum().Power(a.re, a.im, 128));
  // Eight full cycles fit into the 128 samples, so the sine falls exactly on bin 8 and its mirror
  // 128 - 8 = 120. Each has magnitude 0.5 and hence power 0.25, and the other bins stay empty.
  EXPECT_NEAR(a.re[8], 0.25, 1e-6);
  EXPECT_NEAR(a.re[120], 0.25, 1e-6);
  for (int j = 0; j < 128; ++j) {
    if (j != 8 && j != 120) {
      EXPECT_NEAR(a.re[j], 0, 1e-9) << j;
    }
  }
}

// Against the defining sums in double, for random data at every size; the power sums to r_0.
TEST(SpectrumTest, AgreesWithTheDirectSumsAtEverySize) {
  // The fixed seed gives the same data on every run, so a failure can be repeated.
  std::mt19937 random(7);
  std::uniform_real_distribution<float> value(-3, 3);
  Spectrum spectrum;
  for (int n = 1; n <= Spectrum::kMaxSize; n *= 2) {
    std::vector<float> x(n);
    for (float& v : x) v = value(random);
    Arrays fourier(x), power(x), corr(x);
    ASSERT_TRUE(spectrum.Fourier(fourier.re, fourier.im, n)) << n;
    ASSERT_TRUE(spectrum.Power(power.re, power.im, n)) << n;
    ASSERT_TRUE(spectrum.AutoCorrelation(corr.re, corr.im, n)) << n;
    double powerSum = 0;
    for (int j = 0; j < n; ++j) {
      std::complex<double> sum = 0;
      double lagSum = 0;
      for (int k = 0; k < n; ++k) {
        sum += static_cast<double>(x[k]) * std::polar(1.0, -2 * std::numbers::pi * j * k / n);
        // The index wraps round, so the correlation is circular: with n = 4 and lag 1 the last
        // sample is multiplied by the first.
        lagSum += static_cast<double>(x[k]) * x[(k + j) % n];
      }
      sum /= n;
      EXPECT_NEAR(fourier.re[j], sum.real(), 1e-5) << n << " " << j;
      EXPECT_NEAR(fourier.im[j], sum.imag(), 1e-5) << n << " " << j;
      EXPECT_NEAR(power.re[j], std::norm(sum), 1e-5) << n << " " << j;
      EXPECT_NEAR(corr.re[j], lagSum / n, 1e-4) << n << " " << j;
      powerSum += power.re[j];
    }
    // r_0 is the mean of the squared samples and so positive, which lets it scale the tolerance.
    EXPECT_NEAR(powerSum, corr.re[0], 1e-4 * corr.re[0]) << n;  // Parseval
  }
}

TEST(SpectrumTest, RefusesOtherSizesAndSamplesThatAreNotFinite) {
  struct Case {
    int32_t n;
    float sample;
  };
  const float inf = std::numeric_limits<float>::infinity(), nan = std::numeric_limits<float>::quiet_NaN();
  // The first five cases have a finite sample and fail on the size alone: not positive, not a
  // power of two, or too large. The last three have a valid size and fail on the sample.
  const Case cases[] = {{0, 1}, {-4, 1}, {3, 1}, {6, 1}, {2048, 1}, {4, nan}, {4, inf}, {4, -inf}};
  Spectrum spectrum;
  for (const Case& c : cases) {
    // The arrays are long enough for the largest size tried, so even a call with 2048 stays within
    // them.
    Arrays a(std::vector<float>(2048, 2));
    a.re[1] = c.sample;
    const Arrays before = a;
    EXPECT_FALSE(spectrum.Fourier(a.re, a.im, c.n)) << c.n;
    EXPECT_FALSE(spectrum.Power(a.re, a.im, c.n)) << c.n;
    EXPECT_FALSE(spectrum.AutoCorrelation(a.re, a.im, c.n)) << c.n;
    // A refused call must leave the arrays untouched. The bytes are compared because a NaN is not
    // equal to itself; im holds no NaN, so == is enough there.
    EXPECT_EQ(std::memcmp(a.re.data(), before.re.data(), a.re.size() * sizeof(float)), 0) << c.n;
    EXPECT_EQ(a.im, before.im) << c.n;
  }
}

}  // namespace
