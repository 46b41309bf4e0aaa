// Special functions: exact values, the approximations' own values to the last bit, their
// accuracy against the standard library, range errors and run-time failures.
#include "engine/higher_functions.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <string>

#include "engine/runtime_failure.h"

namespace Module1 {
namespace {

enum class Fn { Erf, Gamma, Jn, Yn, Pn };

const char* Name(Fn f) {
  switch (f) {
    case Fn::Erf: return "erf";
    case Fn::Gamma: return "Gamma";
    case Fn::Jn: return "Jn";
    case Fn::Yn: return "Yn";
    case Fn::Pn: return "Pn";
  }
  return "?";
}

// One call; erf and Gamma take x and ignore the order.
double Call(Fn f, double order, double x, bool& outOfRange) {
  switch (f) {
    case Fn::Erf: return SpecialErf(x, outOfRange);
    case Fn::Gamma: return SpecialGamma(x, outOfRange);
    case Fn::Jn: return SpecialJn(order, x, outOfRange);
    case Fn::Yn: return SpecialYn(order, x, outOfRange);
    case Fn::Pn: return SpecialPn(order, x, outOfRange);
  }
  return 0;
}

struct Case {
  Fn fn;
  double order;
  double x;
  double expected;
};

std::string Describe(Fn f, double order, double x) {
  return std::string(Name(f)) + "(" + std::to_string(order) + ", " + std::to_string(x) + ")";
}

// The value of a call that must succeed; a stale range flag must be cleared.
double Value(Fn f, double order, double x) {
  bool outOfRange = true;
  const double v = Call(f, order, x, outOfRange);
  EXPECT_FALSE(outOfRange);
  return v;
}

TEST(SpecialFunctions, ExactValues) {
  const Case cases[] = {
      {Fn::Erf, 0, 0, 0},
      {Fn::Erf, 0, 6, 1},  // the last bit aside
      {Fn::Gamma, 0, 1, 1},
      {Fn::Gamma, 0, 2, 1},
      {Fn::Gamma, 0, 5, 24},
      {Fn::Gamma, 0, 10, 362880},
      {Fn::Jn, 0, 0, 1},
      {Fn::Jn, 1, 0, 0},
      {Fn::Jn, -1, 0, 0},   // below 10^-20 every order but 0 gives 0
      {Fn::Jn, 3, 1e-20, 0},
      {Fn::Jn, 1, 5e-5, 2.5e-5},
      {Fn::Jn, 2, 5e-5, 2.5e-5 * 2.5e-5 / 2},
      {Fn::Jn, -1, 5e-5, 1},  // empty product
      // An order equal to the start index of the recurrence gives 0.
      {Fn::Jn, 5, 0.05, 0},
      {Fn::Jn, 10, 0.5, 0},  // start index 9.5, rounded to 10
      {Fn::Jn, 13, 0.99, 0},
      {Fn::Jn, 30, 9.99, 0},
      {Fn::Jn, 29, 10, 0},
      {Fn::Jn, 12, 1.25, 0},   // start index 12.5, rounded to 12
      {Fn::Jn, 100, 65, 0},    // start index 100.5, rounded to 100
      {Fn::Yn, -1, 2, 0},
      {Fn::Pn, 0, 0.5, 1},
      {Fn::Pn, 1, 0.5, 0.5},
      {Fn::Pn, 2, 0.5, -0.125},
      {Fn::Pn, 3, 0.5, -0.4375},
      {Fn::Pn, 2, 2, 5.5},
      {Fn::Pn, 3, 2, 17},
      {Fn::Pn, -1, 0.5, 0},
      // The order is rounded with halves to the even neighbour.
      {Fn::Pn, 2.5, 0.5, -0.125},
      {Fn::Pn, 3.5, 0.5, -0.2890625},
      {Fn::Pn, -0.5, 0.5, 1},
      {Fn::Jn, 100.5, 1e-20, 0},  // order 100, not above the limit
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(Describe(c.fn, c.order, c.x));
    EXPECT_DOUBLE_EQ(c.expected, Value(c.fn, c.order, c.x));
  }
}

// The approximations' own values, bit for bit: they fix every constant and the order of every
// operation.
TEST(SpecialFunctions, ApproximationValuesToTheLastBit) {
  const Case cases[] = {
      {Fn::Erf, 0, 0.5, 0.52049969823091358},
      {Fn::Erf, 0, 1, 0.84270104628240827},
      {Fn::Erf, 0, 2, 0.99532251745474243},
      {Fn::Erf, 0, 3.5, 0.99999922519634188},
      {Fn::Erf, 0, 6, 0.99999999999999978},
      {Fn::Erf, 0, 8681, 1},
      {Fn::Gamma, 0, 1e-300, 9.999999999999999e+299},
      {Fn::Gamma, 0, 0.1, 9.5135076611144438},
      {Fn::Gamma, 0, 0.5, 1.7724538500460345},
      {Fn::Gamma, 0, 1.5, 0.88622690700714157},
      {Fn::Gamma, 0, 2.5, 1.3293403605107124},
      {Fn::Gamma, 0, 7.3, 1271.4236171999537},
      {Fn::Gamma, 0, 33.9, 6.1128603620098033e+36},
      {Fn::Gamma, 0, 33.99999, 8.6830127023143268e+36},
      {Fn::Jn, 0, 0.0001, 0.99999999750000002},
      {Fn::Jn, 3, 0.05, 2.6037597868210735e-06},
      {Fn::Jn, 2, 0.5, 0.03060402345869866},
      {Fn::Jn, 0, 1, 0.76519768655873455},
      {Fn::Jn, 1, 2.5, 0.49709410246760449},
      {Fn::Jn, 2.5, 3, 0.48609126061311275},
      {Fn::Jn, 3.5, 3, 0.13203418393200628},
      {Fn::Jn, 0, 10, -0.24593576445298848},
      {Fn::Jn, 7, 50, 0.060491201260456956},
      {Fn::Jn, 100, 100, 0.096366673295864805},
      {Fn::Yn, 0, 5e-5, -6.3785602856175201},
      {Fn::Yn, 1, 5e-5, -12732.395605153126},
      {Fn::Yn, 1, 0.0001, -6366.1983127799203},
      {Fn::Yn, 0, 0.37, -0.66127213632956305},
      {Fn::Yn, 0, 1, 0.088256961717319893},
      {Fn::Yn, 1, 1, -0.78121282084360943},
      {Fn::Yn, 2, 1, -1.6506826034045388},
      {Fn::Yn, 2.5, 1, -1.6506826034045388},
      {Fn::Yn, 1, 1.633, -0.32663601312819346},
      {Fn::Yn, 0, 3, 0.37684999014434156},
      {Fn::Yn, 0, 3.0001, 0.37681754189487671},
      {Fn::Yn, 0, 5, -0.30851762398469545},
      {Fn::Yn, 10, 20, -0.043894652657870931},
      {Fn::Yn, 3, 50, 0.064459115736710426},
      {Fn::Yn, 1, 100, -0.020372307308254341},
      {Fn::Pn, 10, 0.3, 0.25147634951601561},
      {Fn::Pn, 50, 0.9, -0.17003765994383702},
      {Fn::Pn, 100, 1, 1.0000000000000369},
      {Fn::Pn, 100, 2, 9.1600930193627909e+55},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(Describe(c.fn, c.order, c.x));
    EXPECT_EQ(c.expected, Value(c.fn, c.order, c.x));
  }
}

TEST(SpecialFunctions, ErfWithinItsApproximationError) {
  for (double x = 0; x <= 8; x += 0.01) EXPECT_NEAR(std::erf(x), Value(Fn::Erf, 0, x), 3e-7) << x;
}

TEST(SpecialFunctions, GammaWithinItsApproximationError) {
  EXPECT_NEAR(std::sqrt(std::numbers::pi), Value(Fn::Gamma, 0, 0.5), 5e-8);
  for (double x = 0.005; x < 34; x += 0.01) {
    EXPECT_NEAR(1, Value(Fn::Gamma, 0, x) / std::tgamma(x), 5e-8) << x;
  }
}

TEST(SpecialFunctions, JnAgreesWithTheBesselFunction) {
  EXPECT_NEAR(0.7651976866, Value(Fn::Jn, 0, 1), 1e-9);
  EXPECT_NEAR(-0.2459357645, Value(Fn::Jn, 0, 10), 1e-9);
  // Orders well below the start index (an order equal to it gives 0, so Jn(5, x) is 0 below
  // x = 0.1, where the exact value is still of order 10^-9).
  for (int n : {0, 1, 2, 5, 10, 20}) {
    for (double x = (n < 5 ? 0.0001 : 1); x <= 100; x += 0.0173) {
      bool outOfRange = false;
      const double v = SpecialJn(n, x, outOfRange);
      if (outOfRange) continue;  // order above the start index
      EXPECT_NEAR(std::cyl_bessel_j(n, x), v, 1e-9) << "n=" << n << " x=" << x;
    }
  }
}

TEST(SpecialFunctions, YnAgreesWithTheBesselFunction) {
  EXPECT_NEAR(0.08825696, Value(Fn::Yn, 0, 1), 1e-7);
  EXPECT_NEAR(-0.7812128, Value(Fn::Yn, 1, 1), 1e-7);
  EXPECT_NEAR(-1.6506826, Value(Fn::Yn, 2, 1), 1e-7);
  EXPECT_NEAR(-0.3085176, Value(Fn::Yn, 0, 5), 1e-7);
  const double x = 5e-5;
  const double leading = -2 / (std::numbers::pi * x);
  EXPECT_NEAR(leading, Value(Fn::Yn, 1, x), 1e-4 * std::fabs(leading));
  // Absolute error for values up to 1, relative above; Y1 grows like 2/(πx) towards 0.
  for (int n : {0, 1, 2, 5}) {
    for (double x = (n < 2 ? 1e-5 : 1); x <= 100; x += 0.0137) {
      const double exact = std::cyl_neumann(n, x);
      EXPECT_NEAR(exact, Value(Fn::Yn, n, x), 1e-7 * std::fmax(1, std::fabs(exact)))
          << "n=" << n << " x=" << x;
    }
  }
}

TEST(SpecialFunctions, PnAgreesWithTheLegendrePolynomial) {
  for (int n = 0; n <= 100; ++n) {
    for (double x = 0; x <= 1; x += 0.0125) {
      EXPECT_NEAR(std::legendre(n, x), Value(Fn::Pn, n, x), 1e-13) << "n=" << n << " x=" << x;
    }
  }
}

TEST(SpecialFunctions, ArgumentsOutOfRangeGiveZero) {
  const Case cases[] = {
      {Fn::Erf, 0, -0.1, 0},
      {Fn::Erf, 0, -1e-300, 0},
      {Fn::Gamma, 0, 0, 0},
      {Fn::Gamma, 0, -1, 0},
      {Fn::Gamma, 0, 34, 0},
      {Fn::Jn, 0, -0.1, 0},
      {Fn::Jn, 0, 100.0001, 0},
      {Fn::Jn, 101, 50, 0},
      {Fn::Jn, 101, 0, 0},
      {Fn::Jn, 6, 0.05, 0},    // start index 5
      {Fn::Jn, 11, 0.5, 0},    // start index 10
      {Fn::Jn, 14, 0.99, 0},   // start index 13
      {Fn::Jn, 30, 10, 0},     // start index 29
      {Fn::Jn, 13, 1.25, 0},   // start index 12
      {Fn::Yn, 0, 101, 0},
      {Fn::Yn, 0, -0.1, 0},
      {Fn::Pn, 2, -0.5, 0},
      {Fn::Pn, 101, 0.5, 0},
      {Fn::Pn, 101.5, 0.5, 0},  // rounds to 102
      // The argument is tested before the order is converted.
      {Fn::Jn, 1e6, 200, 0},
      {Fn::Yn, 1e6, 101, 0},
      {Fn::Pn, 1e6, -1, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(Describe(c.fn, c.order, c.x));
    bool outOfRange = false;
    EXPECT_EQ(0, Call(c.fn, c.order, c.x, outOfRange));
    EXPECT_TRUE(outOfRange);
  }
}

struct FailureCase {
  Fn fn;
  double order;
  double x;
  const char* description;
};

TEST(SpecialFunctions, RuntimeFailures) {
  const FailureCase cases[] = {
      // The order has no entry in the Bessel table.
      {Fn::Jn, -1, 0.5, kOutOfRange},
      {Fn::Jn, -1, 0.0001, kOutOfRange},
      // ln(0), also when the order would not need Y0.
      {Fn::Yn, 0, 0, kInvalidArgument},
      {Fn::Yn, -1, 0, kInvalidArgument},
      {Fn::Yn, 1, 5e-324, kInvalidArgument},  // x/2 is 0
      // Values beyond the Double range.
      {Fn::Yn, 100, 1e-5, kOverflow},
      {Fn::Yn, 200, 0.5, kOverflow},
      {Fn::Pn, 100, 1e10, kOverflow},
      {Fn::Gamma, 0, 1e-309, kOverflow},
      {Fn::Erf, 0, 8682, kOverflow},  // the sixteenth power of the polynomial
      {Fn::Erf, 0, 1e6, kOverflow},
      // Orders that do not fit 16 bits.
      {Fn::Jn, 32767.5, 1, kOverflow},
      {Fn::Jn, -40000, 1, kOverflow},
      {Fn::Yn, 40000, 1, kOverflow},
      {Fn::Pn, -32768.6, 0.5, kOverflow},
  };
  for (const FailureCase& c : cases) {
    SCOPED_TRACE(Describe(c.fn, c.order, c.x));
    bool outOfRange = false;
    try {
      Call(c.fn, c.order, c.x, outOfRange);
      ADD_FAILURE() << "no run-time failure";
    } catch (const RuntimeFailure& failure) {
      EXPECT_STREQ(c.description, failure.description);
    }
    EXPECT_FALSE(outOfRange);
  }
}

}  // namespace
}  // namespace Module1
