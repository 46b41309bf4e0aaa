#pragma once
// Factoring of the roots window: linear factors m*x - r split off the polynomial by synthetic
// division, step by step for typed values or for every real root of the last Seek, with an
// optional search for an integer leading coefficient m.
#include <array>
#include <cstdint>
#include <optional>
#include <string>

#include "analysis/polynomial.h"
#include "analysis/root_scan.h"

namespace Factor {

struct FactorSettings {
  double judge = 1e-07;      // the largest remainder a division accepts
  double tolerance = 1e-05;  // the multiplier search's distance to an integer
  bool coeff = false;        // the Coeff option: search an integer multiplier
};

// The step-by-step state: the degree still to factor (0 before the first step, 1 ends step
// mode) and the factors split off so far, each as "(" factor ")*"; the texts of the last division.
struct FactorState {
  int16_t FactorStep = 0;
  std::string FactorAccum;
  std::string FactorText, QuotientText;
};

// With the Coeff option, the first j in 1..L (L the leading coefficient rounded, searched up to
// 32767) for which j*r lies within the tolerance of an integer: m := j and r := that integer.
// Without the option, when L is below 1, or when no j qualifies: m := 1 and r unchanged.
struct Multiplier {
  int m = 1;
  double r = 0;
  bool found = false;
};
Multiplier SearchMultiplier(double r, double leading, const FactorSettings& settings);

// Divides work(0..n) by m*x + c. When the remainder exceeds the judge value: message 53,
// ErrorFlag 1, result -1 and work unchanged. Otherwise work holds the quotient (its top entry n
// kept), the factor and quotient texts in the variable v are written, and the result is n - 1.
int16_t DivideByLinearFactor(Poly::Coefficients& work, const std::string& v, FactorState& state, double c, int n,
                             int m, const FactorSettings& settings);

// Whether x - r divides coef(0..n) within the judge value; message 53 (ErrorFlag 1) when not.
bool DividesExactly(const Poly::Coefficients& coef, int n, double r, double judge);

// One step for the typed value r, dividing FactorWork: the product text so far, or nothing when
// step mode has ended or the division failed.
std::optional<std::string> FactorStepwise(Poly::Workspace& ws, FactorState& state, double r,
                                          const FactorSettings& settings);

// Every real root of the last Seek divided off a copy of the collected polynomial in the order of
// the root table (double roots twice, imaginary ones passed over) until a linear quotient is
// left, with the Coeff option by the multiplier the search finds. The roots and the steps'
// FactorWork stay as they are, so every call gives the same text: the text after the last
// division that succeeded, or nothing.
std::optional<std::string> FactorAllRoots(const Poly::Workspace& ws, FactorState& state,
                                          const Roots::RootArray& rootValue,
                                          const std::array<int16_t, Roots::kMaxRoots + 1>& rootKind,
                                          int16_t seekRootCount, const FactorSettings& settings);

}  // namespace Factor
