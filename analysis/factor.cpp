/*
 * Splits linear factors m*x + c off a polynomial by synthetic division and writes the product
 * found so far as text. Both factoring paths get m and a possibly rounded root from the multiplier
 * search, pass the negated root on as c, and put the current quotient after the factors already
 * split off. The stepwise path keeps its progress between calls in FactorState and uses up the
 * workspace's FactorWork, while the all-roots path divides a local copy. A remainder above the
 * judge value sets the global ErrorFlag and leaves the coefficients as they were.
 */
#include "analysis/factor.h"

#include <algorithm>
#include <cmath>

#include "analysis/bairstow.h"
#include "engine/messages.h"
#include "engine/module1.h"
#include "engine/numtext.h"

namespace Factor {
namespace {

using Module1::TrimNumText;

constexpr double kLargestSearch = 32767;

// coef(0..n) divided by m*x + c into `work`: entries 1..n the quotient, entry 0 the remainder / m.
Poly::Coefficients Divided(const Poly::Coefficients& coef, int n, double c, int m) {
  Poly::Coefficients work = coef;
  work[n] = work[n] / m;
  // Runs from the top down because each entry needs the quotient entry above it. For 2x^2-3x+1 by
  // 2x-1 (c = -1, m = 2) the entries become 1, (-3+1)/2 = -1 and (1-1)/2 = 0: quotient x-1, no
  // remainder.
  for (int k = n - 1; k >= 0; --k) work[k] = (work[k] - work[k + 1] * c) / m;
  return work;
}

bool RemainderFails(const Poly::Coefficients& work, double judge) {
  // A remainder that is not a number fails this comparison and so counts as a failed division.
  if (std::fabs(work[0]) <= judge) return false;
  Module1::ShowErrorMessage(Module1::Msg::kFactorBad);
  Module1::ErrorFlag = 1;
  return true;
}

std::string Product(const std::string& accum, const FactorState& state) {
  return accum + "(" + state.FactorText + ")*(" + state.QuotientText + ")";
}

}  // namespace

Multiplier SearchMultiplier(double r, double leading, const FactorSettings& settings) {
  Multiplier result{.m = 1, .r = r};
  if (!settings.coeff) return result;
  const double last = std::min(std::nearbyint(leading), kLargestSearch);
  // Counting upwards makes the smallest multiplier win: r = 0.3333333 with a leading coefficient
  // of 3 gives m = 3, r = 1.
  for (int j = 1; j <= last; ++j) {
    const double t = j * r;
    if (std::fabs(std::fabs(t) - std::nearbyint(std::fabs(t))) < settings.tolerance)
      return {.m = j, .r = std::nearbyint(t) + 0.0, .found = true};
  }
  return result;
}

int16_t DivideByLinearFactor(Poly::Coefficients& work, const std::string& v, FactorState& state, double c, int n,
                             int m, const FactorSettings& settings) {
  Poly::Coefficients divided = Divided(work, n, c, m);
  if (RemainderFails(divided, settings.judge)) return -1;
  for (int k = 0; k <= n - 1; ++k) divided[k] = divided[k + 1];
  work = divided;

  const std::string prefix = settings.coeff && m != 1 ? TrimNumText(m) + "*" : "";
  if (c > 0)
    state.FactorText = prefix + v + "+" + TrimNumText(c);
  else if (c == 0)
    state.FactorText = v;
  else
    state.FactorText = prefix + v + TrimNumText(c);
  state.QuotientText = Poly::WritePolynomial(work, n - 1, v, Poly::Writer::Quotient);
  return static_cast<int16_t>(n - 1);
}

bool DividesExactly(const Poly::Coefficients& coef, int n, double r, double judge) {
  return !RemainderFails(Divided(coef, n, -r, 1), judge);
}

std::optional<std::string> FactorStepwise(Poly::Workspace& ws, FactorState& state, double r,
                                          const FactorSettings& settings) {
  const Multiplier search = SearchMultiplier(r, ws.FactorWork[ws.PolyDegree], settings);
  if (state.FactorStep == 0) {
    state.FactorStep = ws.PolyDegree;
    state.FactorAccum.clear();
  } else if (state.FactorStep == 1) {
    return std::nullopt;
  }
  // After a failure FactorStep, FactorAccum and FactorWork still fit together, so another r can be
  // tried at the same degree.
  if (DivideByLinearFactor(ws.FactorWork, ws.PolyVarName, state, -search.r, state.FactorStep, search.m, settings) < 0)
    return std::nullopt;
  --state.FactorStep;
  const std::string text = Product(state.FactorAccum, state);
  state.FactorAccum += "(" + state.FactorText + ")*";
  return text;
}

std::optional<std::string> FactorAllRoots(const Poly::Workspace& ws, FactorState& state,
                                          const Roots::RootArray& rootValue,
                                          const std::array<int16_t, Roots::kMaxRoots + 1>& rootKind,
                                          int16_t seekRootCount, const FactorSettings& settings) {
  std::optional<std::string> text;
  // Kept local so that FactorStep and FactorAccum of the step mode survive; in state only the two
  // texts are overwritten.
  std::string accum;
  Poly::Coefficients work = ws.CollectedCoef;
  int g = ws.CollectedDegree;
  for (int i = 1; i <= seekRootCount && g > 1; ++i) {
    if (rootKind[i] == Seek::kImaginaryRoot) continue;
    const Multiplier search = SearchMultiplier(rootValue[i], work[ws.CollectedDegree], settings);
    if (DivideByLinearFactor(work, ws.PolyVarName, state, -search.r, g, search.m, settings) < 0) break;
    --g;
    text = Product(accum, state);
    accum += "(" + state.FactorText + ")*";
  }
  return text;
}

}  // namespace Factor
