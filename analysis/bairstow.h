#pragma once
// All roots of a polynomial: quadratic factors split off one after another by Bairstow's method
// from random starts, the last factor of degree 1 or 2 and every quadratic factor solved in
// closed form, values near an integer optionally snapped to it.
#include <array>
#include <cstdint>
#include <functional>
#include <string>

#include "analysis/polynomial.h"
#include "analysis/root_scan.h"

namespace Seek {

inline constexpr int kMaxPasses = 10000;

// Kinds of the roots: a real root, one entry of a double root, one of a complex pair.
inline constexpr int16_t kRealRoot = 1, kDoubleRoot = 0, kImaginaryRoot = -1;

// One factor a*x^2 + b*x + c (a is 0 for the linear factor).
struct FactorRow {
  double a = 0, b = 0, c = 0;
};

struct SeekResult {
  int16_t SeekRootCount = 0;
  Roots::RootArray RootValue{};  // roots 1..SeekRootCount; 0 for an imaginary root
  std::array<int16_t, Roots::kMaxRoots + 1> RootKind{};
  std::array<FactorRow, Roots::kMaxRoots + 1> FactorRecord{};  // rows 1..FactorCount
  int16_t FactorCount = 0;
};

struct SeekSettings {
  double judge = 1e-07;       // both corrections of a pass at most this: converged
  bool snap = false;          // the Integer option
  double tolerance = 1e-05;   // snapping tolerance
};

// x, or the integer next to it when x lies strictly within the tolerance of it (halves to even).
double SnapToInteger(double x, double tolerance);

// Finds x^2 + p*x + q dividing coef(0..n), n >= 3, from the start values in p and q, and replaces
// coef(0..n-2) by the quotient. `pass` runs before each pass (a yield); false stops. False, with
// coef unchanged, when stopped, after kMaxPasses passes, or on a zero denominator or a value
// that is not finite.
bool FindQuadraticFactor(Poly::Coefficients& coef, int n, const SeekSettings& settings, double& p, double& q,
                         const std::function<bool()>& pass);

// Appends the roots of a*x^2 + b*x + c and its factor row; false when a is 0 or a root is not finite.
bool SolveQuadratic(double a, double b, double c, const SeekSettings& settings, SeekResult& result);

// All roots of coef(0..degree), degree >= 1, in the order their factors are split off; coef is
// left deflated. `start` gives the start values of each Bairstow factor. False when the leading
// coefficient is 0 or a factor could not be found: the result then holds no root and no factor.
bool SeekRoots(Poly::Coefficients& coef, int degree, const SeekSettings& settings,
               const std::function<void(double& p, double& q)>& start, const std::function<bool()>& pass,
               SeekResult& result);

// The factor rows as a product, such as (x^2-3*x+2)*(2*x-4); "" without rows.
std::string FactorsToText(const SeekResult& result, const std::string& v);

// The list line of root k: "x= 2", "x= 1 重根" or "x= 虚根".
std::string RootLine(const SeekResult& result, int k);

}  // namespace Seek
