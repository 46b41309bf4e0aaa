#include "engine/higher_functions.h"

#include <array>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <span>

#include "engine/numtext.h"
#include "engine/runtime_failure.h"

namespace Module1 {
namespace {

// Every step is checked: a result beyond the Double range, an invalid operation or a division
// by zero ends the computation with a run-time failure.
double Add(double a, double b) { return Checked(a + b); }
double Sub(double a, double b) { return Checked(a - b); }
double Mul(double a, double b) { return Checked(a * b); }
double Div(double a, double b) {
  if (b == 0) Fail(kDivisionByZero);
  return Checked(a / b);
}
// The platform's natural logarithm; 0 and negative arguments are invalid.
double Ln(double v) {
  if (!(v > 0)) Fail(kInvalidArgument);
  return Checked(std::log(v));
}

// c[0] + c[1]·v + c[2]·v² + ..., the power of v multiplied up by one factor per term and the
// terms added from the lowest power on.
double Series(std::span<const double> c, double v) {
  double sum = c[0];
  double power = 1;
  for (std::size_t i = 1; i < c.size(); ++i) {
    power = Mul(power, v);
    sum = Add(sum, Mul(c[i], power));
  }
  return sum;
}

double RangeError(bool& outOfRange) {
  outOfRange = true;
  return 0;
}

// Abramowitz and Stegun 26.2.19, with the leading 1.
constexpr double kErf[] = {1,           0.0498673470, 0.0211410061, 0.0032776263,
                           0.0000380036, 0.0000488906, 0.0000053830};
// 1/Gamma(2 + t) on -0.5..0.5.
constexpr double kGamma[] = {1,          -0.4227843,  -0.2330937,   0.191091,
                             -0.0245525, -0.0176452,  0.00802327,   -0.00080433,
                             -0.000360839, 0.000145596, -0.0000175459};
// Abramowitz and Stegun 9.4.1, 9.4.4, 9.4.2 and 9.4.5 in t = (x/3)², for 0.0001 <= x <= 3.
constexpr double kJ0[] = {1,         -2.2499997, 1.2656208, -0.3163866,
                          0.0444479, -0.0039444, 0.0002100};
constexpr double kJ1OverX[] = {0.5,        -0.56249985, 0.21093573, -0.03954289,
                               0.00443319, -0.00031761, 0.00001109};
constexpr double kY0Poly[] = {0.36746691,  0.60559366, -0.74350384, 0.25300117,
                              -0.04261214, 0.00427916, -0.00024846};
constexpr double kXY1Poly[] = {-0.6366198, 0.2212091,  2.1682709, -1.3164827,
                               0.3123951,  -0.0400976, 0.0027873};
// Abramowitz and Stegun 9.4.3 and 9.4.6 in u = 3/x, for x > 3: moduli and phases.
constexpr double kF0[] = {0.79788456,  -0.00000077, -0.00552740, -0.00009512,
                          0.00137237, -0.00072805, 0.00014476};
constexpr double kQ0[] = {0.78539816,  0.04166397, 0.00003954, -0.00262573,
                          0.00054125, 0.00029333, -0.00013558};
constexpr double kF1[] = {0.79788456,  0.00000156, 0.01659667, 0.00017105,
                          -0.00249511, 0.00113653, -0.00020033};
constexpr double kQ1[] = {0.78539816,  -0.12499612, -0.00005650, 0.00637879,
                          -0.00074348, -0.00079824, 0.00029166};

constexpr double kEuler = 0.5772156649;
constexpr double kPi = 3.141592654;

}  // namespace

double SpecialErf(double a, bool& outOfRange) {
  outOfRange = false;
  if (a < 0) return RangeError(outOfRange);
  const double x = Mul(std::sqrt(2.0), a);
  const double s = Series(kErf, x);
  // The normal distribution function at x.
  const double p = Sub(1, Div(0.5, Checked(std::pow(s, 16.0))));
  return Sub(Mul(2, p), 1);
}

double SpecialGamma(double a, bool& outOfRange) {
  outOfRange = false;
  if (a <= 0 || a >= 34) return RangeError(outOfRange);
  // Gamma(a) = f · Gamma(y) with 0.5 <= y <= 1.5.
  double f = 1;
  double y = a;
  if (a > 1.5) {
    do {
      y = Sub(y, 1);
      f = Mul(f, y);
    } while (!(y >= 0.5 && y <= 1.5));
  } else if (a < 0.5) {
    do {
      f = Div(f, y);
      y = Add(y, 1);
    } while (!(y >= 0.5 && y <= 1.5));
  }
  const double s = Series(kGamma, Sub(y, 1));
  return Div(f, Mul(s, y));
}

double SpecialJn(double order, double x, bool& outOfRange) {
  outOfRange = false;
  if (x < 0 || x > 100) return RangeError(outOfRange);
  const int16_t n = RoundInt16(order);
  if (n > 100) return RangeError(outOfRange);
  const double tiny = Checked(std::pow(10.0, -20.0));
  if (x < 0.0001) {
    // Leading term of the series: (x/2)^N / N!.
    if (n == 0) return 1;
    if (x <= tiny) return 0;
    double r = 1;
    for (int k = 1; k <= n; ++k) r = Mul(r, Div(Div(x, 2), k));
    return r;
  }
  // Miller's backward recurrence from the start index m, normalised by the sum rule.
  int16_t m;
  if (x < 0.1) {
    m = 5;
  } else if (x < 1) {
    m = RoundInt16(Add(Mul(7, x), 6));
  } else if (x < 10) {
    m = RoundInt16(Add(Mul(2, x), 10));
  } else {
    m = RoundInt16(Add(Mul(1.3, x), 16));
  }
  if (m < n) return RangeError(outOfRange);
  std::array<double, 201> j{};
  j[m] = 0;
  j[m - 1] = tiny;
  for (int k = m - 1; k >= 1; --k) j[k - 1] = Sub(Div(Mul(2.0 * k, j[k]), x), j[k + 1]);
  double evens = 0;
  for (int k = 2; k <= m; k += 2) evens = Add(evens, j[k]);
  const double sum = Add(j[0], Mul(2, evens));
  for (int k = 0; k <= m; ++k) j[k] = Div(j[k], sum);
  if (n < 0) Fail(kOutOfRange);
  return j[n];
}

double SpecialYn(double order, double x, bool& outOfRange) {
  outOfRange = false;
  if (x < 0 || x > 100) return RangeError(outOfRange);
  const int16_t n = RoundInt16(order);
  double y0;
  double y1;
  if (x < 0.0001) {
    const double half = Div(x, 2);
    y0 = Div(Mul(2, Add(Ln(half), kEuler)), kPi);
    y1 = Sub(Mul(half, y0), Div(2, Mul(kPi, x)));
  } else if (x <= 3) {
    const double third = Div(x, 3);
    const double t = Mul(third, third);
    const double j0 = Series(kJ0, t);
    const double j1 = Mul(x, Series(kJ1OverX, t));
    const double d = Series(kY0Poly, t);
    const double b = Series(kXY1Poly, t);
    const double ln = Ln(Div(x, 2));
    y0 = Add(Div(Mul(Mul(2, j0), ln), kPi), d);
    y1 = Add(Div(Mul(Mul(2, j1), ln), kPi), Div(b, x));
  } else {
    const double u = Div(3, x);
    const double root = Checked(std::sqrt(x));
    y0 = Div(Mul(Series(kF0, u), Checked(std::sin(Sub(x, Series(kQ0, u))))), root);
    y1 = Div(Mul(-Series(kF1, u), Checked(std::cos(Sub(x, Series(kQ1, u))))), root);
  }
  if (n == 0) return y0;
  if (n == 1) return y1;
  if (n < 0) return 0;
  // Forward recurrence Y(k+1) = 2k·Y(k)/x - Y(k-1).
  double previous = y0;
  double current = y1;
  for (int k = 1; k <= n - 1; ++k) {
    const double next = Sub(Div(Mul(2.0 * k, current), x), previous);
    previous = current;
    current = next;
  }
  return current;
}

double SpecialPn(double order, double x, bool& outOfRange) {
  outOfRange = false;
  if (x < 0) return RangeError(outOfRange);
  const int16_t n = RoundInt16(order);
  if (n > 100) return RangeError(outOfRange);
  if (n == 0) return 1;
  if (n == 1) return x;
  if (n < 0) return 0;
  // Bonnet's recurrence (k+1)·P(k+1) = (2k+1)·x·P(k) - k·P(k-1), divided term by term.
  double p0 = 1;
  double p1 = x;
  double p = 0;
  for (int k = 1; k <= n - 1; ++k) {
    p = Sub(Div(Mul(Mul(2.0 * k + 1, x), p1), k + 1.0), Div(Mul(k, p0), k + 1.0));
    p0 = p1;
    p1 = p;
  }
  return p;
}

}  // namespace Module1
