/*
 * Finds the roots of a real polynomial with Bairstow's method and writes roots and factors as
 * text. SeekRoots repeatedly takes a starting p and q, refines them to a factor x^2+p*x+q, divides
 * it out of the coefficients and solves it, until a quadratic or linear rest remains. Coefficients
 * are indexed by power, while roots and factors in the result count from 1. A failure at any stage
 * empties the result.
 */
#include "analysis/bairstow.h"

#include <cmath>

#include "engine/numtext.h"

namespace Seek {
namespace {

using Module1::TrimNumText;

bool Finite(double a, double b) { return std::isfinite(a) && std::isfinite(b); }

// The count is raised first, so the first root lands in slot 1.
void AppendRoot(double value, int16_t kind, SeekResult& result) {
  ++result.SeekRootCount;
  result.RootValue[result.SeekRootCount] = value;
  result.RootKind[result.SeekRootCount] = kind;
}

// A row stands for a*x^2+b*x+c; a is 0 for a linear factor.
void AppendFactor(double a, double b, double c, SeekResult& result) {
  result.FactorRecord[++result.FactorCount] = {a, b, c};
}

double Snapped(double x, const SeekSettings& settings) {
  return settings.snap ? SnapToInteger(x, settings.tolerance) : x;
}

// One term of a factor: v alone for 1, "-" & v for -1, else the number, "*" and v.
std::string Term(double k, const std::string& v) {
  if (k == 1) return v;
  if (k == -1) return "-" + v;
  return TrimNumText(k) + "*" + v;
}

}  // namespace

// With tolerance 1e-05, 2.999999 becomes 3 and 2.9 stays. The comparison is strict, so tolerance 0
// changes nothing.
double SnapToInteger(double x, double tolerance) {
  const double i = std::nearbyint(std::fabs(x));
  if (std::fabs(std::fabs(x) - i) < tolerance) return std::nearbyint(x) + 0.0;  // no -0
  return x;
}

// Needs n of at least 3, because C[n - 3] is read. On failure coef is untouched, though p and q
// may have moved.
bool FindQuadraticFactor(Poly::Coefficients& coef, int n, const SeekSettings& settings, double& p, double& q,
                         const std::function<bool()>& pass) {
  std::array<double, Poly::kMaxDegree + 1> A{}, B{}, C{};
  // The recurrences run from the highest power down, hence the reversal.
  for (int k = 0; k <= n; ++k) A[k] = coef[n - k];
  bool converged = false;
  for (int passes = 0; passes < kMaxPasses && !converged; ++passes) {
    if (!pass()) return false;
    B[0] = A[0];
    B[1] = A[1] - p * B[0];
    for (int k = 2; k <= n; ++k) B[k] = A[k] - p * B[k - 1] - q * B[k - 2];
    C[0] = B[0];
    C[1] = B[1] - p * C[0];
    for (int k = 2; k <= n; ++k) C[k] = B[k] - p * C[k - 1] - q * C[k - 2];
    // Determinant of the 2 by 2 system for the corrections; at zero there is no step to take.
    const double den = C[n - 2] * C[n - 2] - (C[n - 1] - B[n - 1]) * C[n - 3];
    if (den == 0 || !std::isfinite(den)) return false;
    const double dp = (B[n - 1] * C[n - 2] - B[n] * C[n - 3]) / den;
    const double dq = (B[n] * C[n - 2] - (C[n - 1] - B[n - 1]) * B[n - 1]) / den;
    p += dp;
    q += dq;
    if (!Finite(p, q)) return false;
    // Both corrections must be small: one alone can be while the other is not.
    converged = std::fabs(dp) <= settings.judge && std::fabs(dq) <= settings.judge;
  }
  if (!converged) return false;
  // B[n - 1] and B[n] carry the remainder, the rest is the quotient. For x^3-6x^2+11x-6 with p =
  // -3, q = 2, B is 1, -3, 0, 0, leaving x-3.
  for (int k = 0; k <= n - 2; ++k) coef[n - 2 - k] = B[k];
  if (settings.snap) {
    p = SnapToInteger(p, settings.tolerance);
    q = SnapToInteger(q, settings.tolerance);
    for (int k = 0; k <= n - 2; ++k) coef[k] = SnapToInteger(coef[k], settings.tolerance);
  }
  return true;
}

// Appends two roots and one factor, or nothing at all on failure, since each check precedes the
// appending. 1, -3, 2 gives d = 1 and the roots 1 and 2; 1, -4, 4 gives 2 twice. Imaginary roots
// are stored as 0 and known only by their kind.
bool SolveQuadratic(double a, double b, double c, const SeekSettings& settings, SeekResult& result) {
  if (a == 0) return false;
  const double d = b * b - 4 * a * c;
  if (!std::isfinite(d)) return false;
  if (d < 0) {
    AppendRoot(0, kImaginaryRoot, result);
    AppendRoot(0, kImaginaryRoot, result);
  } else if (d == 0) {
    const double r = Snapped(-b / (2 * a), settings);
    if (!std::isfinite(r)) return false;
    AppendRoot(r, kDoubleRoot, result);
    AppendRoot(r, kDoubleRoot, result);
  } else {
    const double r1 = Snapped((-b - std::sqrt(d)) / (2 * a), settings);
    const double r2 = Snapped((-b + std::sqrt(d)) / (2 * a), settings);
    if (!Finite(r1, r2)) return false;
    AppendRoot(r1, kRealRoot, result);
    AppendRoot(r2, kRealRoot, result);
  }
  AppendFactor(a, b, c, result);
  return true;
}

namespace {

// SeekRoots up to the first failure, which leaves the factors found before it in the result.
bool SplitIntoFactors(Poly::Coefficients& coef, int degree, const SeekSettings& settings,
                      const std::function<void(double& p, double& q)>& start, const std::function<bool()>& pass,
                      SeekResult& result) {
  // The degree must be at least 1, as the linear case divides by coef[1].
  if (coef[degree] == 0) return false;
  int n = degree;
  for (; n >= 3; n -= 2) {
    double p, q;
    start(p, q);
    // The split-off factors have leading coefficient 1, so the polynomial's own stays in the rest.
    // Degree 5 goes to 3, then to a linear rest.
    if (!FindQuadraticFactor(coef, n, settings, p, q, pass)) return false;
    if (!SolveQuadratic(1, p, q, settings, result)) return false;
  }
  if (n == 2) return SolveQuadratic(coef[2], coef[1], coef[0], settings, result);
  const double r = Snapped(-coef[0] / coef[1], settings);
  if (!std::isfinite(r)) return false;
  AppendRoot(r, kRealRoot, result);
  AppendFactor(0, coef[1], coef[0], result);
  return true;
}

}  // namespace

bool SeekRoots(Poly::Coefficients& coef, int degree, const SeekSettings& settings,
               const std::function<void(double& p, double& q)>& start, const std::function<bool()>& pass,
               SeekResult& result) {
  result.SeekRootCount = result.FactorCount = 0;
  const bool found = SplitIntoFactors(coef, degree, settings, start, pass, result);
  // The roots of a polynomial only partly split belong to no factorisation of it.
  if (!found) result.SeekRootCount = result.FactorCount = 0;
  return found;
}

// A plus is written only before positive terms, as negative ones bring their minus: rows 1, -3, 2
// and 0, 1, -3 give (x^2-3*x+2)*(x-3). No factors give an empty text.
std::string FactorsToText(const SeekResult& result, const std::string& v) {
  std::string text;
  for (int k = 1; k <= result.FactorCount; ++k) {
    const FactorRow& f = result.FactorRecord[k];
    text += k == 1 ? "(" : "*(";
    if (f.a != 0) text += Term(f.a, v) + "^2";
    if (f.b > 0 && f.a != 0) text += "+";
    if (f.b != 0) text += Term(f.b, v);
    if (f.c > 0) text += "+";
    if (f.c != 0) text += TrimNumText(f.c);
    text += ")";
  }
  return text;
}

// The stored 0 of an imaginary root is not shown, only its label.
std::string RootLine(const SeekResult& result, int k) {
  if (result.RootKind[k] == kImaginaryRoot) return "x= 虚根";
  const std::string line = "x=" + Module1::NumText(result.RootValue[k]);
  return result.RootKind[k] == kDoubleRoot ? line + " 重根" : line;
}

}  // namespace Seek
