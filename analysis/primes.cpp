/*
 * Whole-number routines that keep no state between calls, so the caller passes one result on to
 * the next: the measure left by Euclid's algorithm is what the least common multiple divides by.
 * Text enters through the engine's number reader and leaves through its number formatter.
 */
#include "analysis/primes.h"

#include <cmath>

#include "engine/numtext.h"
#include "engine/runtime_failure.h"

namespace Analysis {

using Module1::NumText;
using Module1::RoundInt32;

int32_t BoxNumber(std::string_view text) {
  if (!Module1::IsNumberText(text)) Module1::Fail(Module1::kTypeMismatch);
  return RoundInt32(Module1::LeadingNumber(text));
}

std::vector<PrimeFactor> FactorIntoPrimes(int32_t n) {
  std::vector<PrimeFactor> factors;
  if (n < 2) return factors;
  // The bound stays that of the original n while n shrinks. For 12 it is 3: 2 is divided out
  // twice, 3 once, leaving 1, so no remainder is appended.
  const int32_t lim = RoundInt32(std::sqrt(static_cast<double>(n)));
  int32_t d = 2;
  do {
    if (n % d == 0) {
      n /= d;
      if (!factors.empty() && factors.back().prime == d) {
        ++factors.back().exponent;
      } else {
        factors.push_back({d, 1});
      }
    } else {
      ++d;
    }
  } while (d <= lim);
  if (n != 1) factors.push_back({n, 1});
  return factors;
}

std::string FactorLine(const PrimeFactor& factor) {
  std::string line = NumText(factor.prime);
  if (factor.exponent > 1) line += "＾" + NumText(factor.exponent);
  return line;
}

bool PassesTrialDivision(int32_t k) {
  const int32_t lim = RoundInt32(std::sqrt(static_cast<double>(k)));
  if (k % 2 == 0) return false;
  for (int32_t d = 3; d <= lim; d += 2)
    if (k % d == 0) return false;
  return true;
}

std::string PrimeCountLine(int32_t count) { return NumText(count) + " 個ある"; }

bool GreatestCommonMeasure(int32_t a, int32_t b, const std::function<bool()>& stepDone, int32_t& measure) {
  while (a % b != 0) {
    const int32_t r = a % b;
    a = b;
    b = r;
    if (!stepDone()) return false;
  }
  measure = b;
  return true;
}

int32_t LeastCommonMultiple(int32_t larger, int32_t smaller, int32_t measure) {
  // Dividing first keeps the intermediate small: 12, 8 and measure 4 give 3 * 8 = 24.
  return Module1::CheckedMul32(larger / measure, smaller);
}

}  // namespace Analysis
