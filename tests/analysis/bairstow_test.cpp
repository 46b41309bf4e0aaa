// Polynomial roots: snapping, Bairstow's factors from fixed and random starts, the closed-form
// roots and their list lines, and the factor text.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <random>
#include <string>
#include <vector>

#include "analysis/bairstow.h"

namespace {

using Seek::SeekResult;
using Seek::SeekSettings;

Poly::Coefficients Coefficients(const std::vector<double>& fromDegree0) {
  Poly::Coefficients c{};
  std::copy(fromDegree0.begin(), fromDegree0.end(), c.begin());
  return c;
}

// Start values from a generator of the test's own, so that every run is the same.
struct Starts {
  std::mt19937 generator{7};
  void operator()(double& p, double& q) {
    std::uniform_real_distribution<double> u(0, 1);
    p = u(generator);
    q = u(generator);
  }
};

bool Seek(std::vector<double> coefficients, const SeekSettings& settings, SeekResult& result, Starts& starts) {
  Poly::Coefficients c = Coefficients(coefficients);
  return Seek::SeekRoots(c, static_cast<int>(coefficients.size()) - 1, settings, std::ref(starts), [] { return true; },
                         result);
}

std::vector<std::string> Lines(const SeekResult& result) {
  std::vector<std::string> lines;
  for (int k = 1; k <= result.SeekRootCount; ++k) lines.push_back(Seek::RootLine(result, k));
  return lines;
}

TEST(SnapToInteger, WithinTheToleranceStrictlyHalvesToEven) {
  struct Case {
    double x, tolerance, expected;
  };
  const Case cases[] = {
      {2.000001, 1e-5, 2},     {-2.000001, 1e-5, -2},  {1.9999, 1e-5, 1.9999},
      {2.5, 0.6, 2},           {-3.5, 0.6, -4},        {0.25, 0.25, 0.25},  // strictly within
      {40000.000001, 1e-5, 40000},                      // no 16-bit limit
      {1e20, 1e-5, 1e20},
  };
  for (const Case& c : cases) EXPECT_EQ(Seek::SnapToInteger(c.x, c.tolerance), c.expected) << c.x;
  EXPECT_FALSE(std::signbit(Seek::SnapToInteger(-1e-9, 1e-5)));  // 0, not -0
}

TEST(SeekRoots, LowDegreesInClosedForm) {
  struct Case {
    std::vector<double> coefficients;  // from degree 0 up
    std::vector<std::string> lines;
    const char* factors;
  };
  const Case cases[] = {
      {{2, -3, 1}, {"x= 1", "x= 2"}, "(x^2-3*x+2)"},
      {{1, -2, 1}, {"x= 1 重根", "x= 1 重根"}, "(x^2-2*x+1)"},
      {{1, 0, 1}, {"x= 虚根", "x= 虚根"}, "(x^2+1)"},
      {{-4, 2}, {"x= 2"}, "(2*x-4)"},
      {{1, 0, -1}, {"x= 1", "x=-1"}, "(-x^2+1)"},  // D = 4 and a negative leading coefficient
      {{-1, 0, 1}, {"x=-1", "x= 1"}, "(x^2-1)"},
      {{.5, 1.5, 1}, {"x=-1", "x=-.5"}, "(x^2+1.5*x+.5)"},
  };
  for (const Case& c : cases) {
    SeekResult result;
    Starts starts;
    ASSERT_TRUE(Seek(c.coefficients, {}, result, starts));
    EXPECT_EQ(Lines(result), c.lines) << c.factors;
    EXPECT_EQ(Seek::FactorsToText(result, "x"), c.factors);
  }
}

TEST(SeekRoots, TheCubicWithIntegerRootsSnapsToThem) {
  // Which pair forms the quadratic factor depends on the start.
  const std::vector<std::string> texts = {"(x^2-3*x+2)*(x-3)", "(x^2-4*x+3)*(x-2)", "(x^2-5*x+6)*(x-1)"};
  Starts starts;
  for (int run = 0; run < 20; ++run) {
    SeekResult result;
    ASSERT_TRUE(Seek({-6, 11, -6, 1}, {.snap = true}, result, starts));
    std::vector<double> roots(result.RootValue.begin() + 1, result.RootValue.begin() + 4);
    std::sort(roots.begin(), roots.end());
    EXPECT_EQ(roots, (std::vector<double>{1, 2, 3}));
    const std::string text = Seek::FactorsToText(result, "x");
    EXPECT_NE(std::find(texts.begin(), texts.end(), text), texts.end()) << text;
  }
}

TEST(SeekRoots, TheDoubleRootIsConvergedFromEveryStart) {
  // x^3-6*x^2+9*x: a factor x*(x-3) converges slowly; stopping on one small correction left
  // about 2.98 and 3.03.
  for (double p0 = 0; p0 < 1; p0 += 0.125)
    for (double q0 = 0; q0 < 1; q0 += 0.125) {
      Poly::Coefficients c = Coefficients({0, 9, -6, 1});
      SeekResult result;
      auto start = [&](double& p, double& q) { p = p0, q = q0; };
      ASSERT_TRUE(Seek::SeekRoots(c, 3, {}, start, [] { return true; }, result)) << p0 << " " << q0;
      std::vector<double> roots(result.RootValue.begin() + 1, result.RootValue.begin() + 4);
      std::sort(roots.begin(), roots.end());
      EXPECT_NEAR(roots[0], 0, 1e-6) << p0 << " " << q0;
      EXPECT_NEAR(roots[1], 3, 1e-4) << p0 << " " << q0;
      EXPECT_NEAR(roots[2], 3, 1e-4) << p0 << " " << q0;
    }
}

TEST(SeekRoots, ImaginaryPairsAndRealRootsOfAQuartic) {
  // (x^2+1)*(x^2-5*x+6): two imaginary entries and 2, 3.
  Starts starts;
  SeekResult result;
  ASSERT_TRUE(Seek({6, -5, 7, -5, 1}, {.snap = true}, result, starts));
  std::vector<std::string> lines = Lines(result);
  std::sort(lines.begin(), lines.end());
  EXPECT_EQ(lines, (std::vector<std::string>{"x= 2", "x= 3", "x= 虚根", "x= 虚根"}));
}

TEST(SeekRoots, FailuresEndWithNoRootAndNoFactor) {
  Starts starts;
  SeekResult result;
  EXPECT_FALSE(Seek({1, 0}, {}, result, starts));          // x+1-x: a zero leading coefficient
  EXPECT_FALSE(Seek({1, 1, 0, 0}, {}, result, starts));    // degree 3 with a zero top
  EXPECT_FALSE(Seek({1e308, 0, -1e308}, {}, result, starts));  // D is not finite
  // Stopped in the second factor of a quintic: the roots of the first one are not kept either.
  Poly::Coefficients quintic = Coefficients({-120, 274, -225, 85, -15, 1});
  int factors = 0;
  auto start = [&](double& p, double& q) {
    ++factors;
    starts(p, q);
  };
  EXPECT_FALSE(Seek::SeekRoots(quintic, 5, {}, start, [&] { return factors < 2; }, result));
  EXPECT_EQ(factors, 2);
  EXPECT_EQ(result.SeekRootCount, 0);
  EXPECT_EQ(result.FactorCount, 0);
  // Stopped at the third pass.
  Poly::Coefficients c = Coefficients({-6, 11, -6, 1});
  const Poly::Coefficients before = c;
  int passes = 0;
  EXPECT_FALSE(Seek::SeekRoots(c, 3, {}, std::ref(starts), [&] { return ++passes < 3; }, result));
  EXPECT_EQ(passes, 3);
  EXPECT_EQ(c, before);
  // A judge value of 0 never converges: the passes are bounded.
  passes = 0;
  EXPECT_FALSE(Seek::SeekRoots(c, 3, {.judge = -1}, std::ref(starts), [&] { return ++passes > 0; }, result));
  EXPECT_EQ(passes, Seek::kMaxPasses);
}

TEST(FactorsToText, SignsOnesAndZerosOfEachPart) {
  struct Case {
    std::vector<Seek::FactorRow> rows;
    const char* text;
  };
  const Case cases[] = {
      {{{1, -3, 2}, {0, 2, -4}}, "(x^2-3*x+2)*(2*x-4)"},
      {{{-1, 1, 0}}, "(-x^2+x)"},
      {{{2, -1, .5}}, "(2*x^2-x+.5)"},
      {{{0, 1, 0}}, "(x)"},
      {{{0, -1, 3}}, "(-x+3)"},
      {{{1, 0, -2}, {1, 0, 1}}, "(x^2-2)*(x^2+1)"},
      {{}, ""},
  };
  for (const Case& c : cases) {
    SeekResult result;
    for (const Seek::FactorRow& row : c.rows) result.FactorRecord[++result.FactorCount] = row;
    EXPECT_EQ(Seek::FactorsToText(result, "x"), c.text);
  }
}

// Product of the factor rows, from degree 0 up.
std::vector<double> Product(const SeekResult& result) {
  std::vector<double> product{1};
  for (int k = 1; k <= result.FactorCount; ++k) {
    const Seek::FactorRow& f = result.FactorRecord[k];
    std::vector<double> next(product.size() + 2, 0.0);
    for (size_t j = 0; j < product.size(); ++j) {
      next[j] += f.c * product[j];
      next[j + 1] += f.b * product[j];
      next[j + 2] += f.a * product[j];
    }
    product = next;
  }
  while (product.size() > 1 && product.back() == 0) product.pop_back();
  return product;
}

TEST(SeekRoots, RandomPolynomialsWithIntegerRootsAreReproduced) {
  // Polynomials of degree 2 to 8 with integer roots in -5..5 (repeats allowed) and a leading
  // coefficient of ±1 or ±2: the factors multiply back to the polynomial within 1e-6 of its
  // largest coefficient, every real root is within 0.01 of a true one, and a failure
  // (no convergence) is reported, never listed. Distinct roots always converge; a repeated root
  // that the factor shares with the quotient can keep both corrections above the judge value
  // at the limit of the arithmetic, which ends in a failure.
  std::mt19937 generator(2024);
  std::uniform_int_distribution<int> degreeOf(2, 8), rootOf(-5, 5), leadOf(0, 3);
  Starts starts;
  int failures = 0;
  const int polynomials = 3000;
  for (int t = 0; t < polynomials; ++t) {
    const int degree = degreeOf(generator);
    std::vector<int> roots;
    std::vector<double> coef{static_cast<double>(std::array{1, -1, 2, -2}[leadOf(generator)])};
    for (int i = 0; i < degree; ++i) {
      roots.push_back(rootOf(generator));
      std::vector<double> next(coef.size() + 1, 0.0);
      for (size_t j = 0; j < coef.size(); ++j) {
        next[j + 1] += coef[j];
        next[j] -= roots.back() * coef[j];
      }
      coef = next;
    }
    SeekResult result;
    if (!Seek(coef, {}, result, starts)) {
      std::sort(roots.begin(), roots.end());
      EXPECT_NE(std::adjacent_find(roots.begin(), roots.end()), roots.end()) << t << ": distinct roots failed";
      ++failures;
      continue;
    }
    ASSERT_EQ(result.SeekRootCount, degree);
    const std::vector<double> product = Product(result);
    ASSERT_EQ(product.size(), coef.size()) << t;
    double largest = 0;
    for (double c : coef) largest = std::max(largest, std::fabs(c));
    for (size_t k = 0; k < coef.size(); ++k) EXPECT_NEAR(product[k], coef[k], 1e-6 * largest) << t << " degree " << k;
    for (int k = 1; k <= result.SeekRootCount; ++k) {
      if (result.RootKind[k] == Seek::kImaginaryRoot) continue;
      double nearest = 1e9;
      for (int r : roots) nearest = std::min(nearest, std::fabs(result.RootValue[k] - r));
      EXPECT_LT(nearest, 0.01) << t << " root " << result.RootValue[k];
    }
  }
  EXPECT_LT(failures, polynomials / 4);
}

}  // namespace
