#pragma once
// The polynomial workspace of the roots window: a polynomial in one variable typed as text,
// read into coefficients by degree through the expression engine, products of parenthesised
// sums multiplied out, and the texts written back from coefficients.
#include <array>
#include <cstdint>
#include <string>

namespace Poly {

inline constexpr int kMaxDegree = 50;
using Coefficients = std::array<double, kMaxDegree + 1>;  // coefficient of x^k at index k

struct ExpandFactorRow {
  Coefficients Coef{};
  int16_t Degree = 0;
};

struct Workspace {
  Coefficients PolyCoef{};
  int16_t PolyDegree = 0;
  std::string PolyVarName;   // the first name met; PI and E count as names
  Coefficients FactorWork{};  // the polynomial that the factoring steps divide
  // The polynomial as the last collection read it: each factoring by all roots divides a copy.
  Coefficients CollectedCoef{};
  int16_t CollectedDegree = 0;
  std::string TermText, TermRest;
  std::array<ExpandFactorRow, kMaxDegree + 1> ExpandFactor{};
  int16_t ExpandFactorCount = 0;
  int16_t ProductDegree = 0;
};

// Takes the first term of a sum (a "+" is put before a text that starts without a sign):
// TermText is the term without its "+", TermRest the rest from the next sign on. The degree is
// the number after the term's last "^", 1 without one; -1 after message 22 (no digit after "^")
// or 14 (a power 0). Raises PolyDegree to the degree.
int16_t TakeTerm(Workspace& ws, std::string& text);

// Collects a sum of terms into PolyCoef: each term evaluated with its names at 1 gives the
// coefficient of its degree, the whole text with its names at 0 the constant. PolyDegree, or
// -1 after a message (14, 22, 52 a second name, 54 a degree above 50, or the engine's own).
int16_t CollectTerms(Workspace& ws, std::string& text);
// CollectTerms of ExprRight with the name forgotten first; on success FactorWork and CollectedCoef
// := PolyCoef, CollectedDegree := PolyDegree and ExprRight is the whole text again.
int16_t CollectFuncBody(Workspace& ws);

// Takes the first factor "(...)" with its power "^n" and the "*" after it; TermText is the inside.
// The power (at least 1), or -1 after message 22 or 14 (ErrorFlag 1).
int16_t TakeFactor(Workspace& ws, std::string& text);
// Reads a product of factors into ExpandFactor (one row per repetition of a powered factor) and
// multiplies them into PolyCoef and ProductDegree. 1, or -1 after a message (ErrorFlag 1).
int16_t ExpandFactoredText(Workspace& ws, std::string& text);
// The product of rows 1..ExpandFactorCount; false after message 54 (a degree above 50).
bool MultiplyFactors(Workspace& ws);

// The three ways a polynomial is written back: Expand and the quotient of a division leave out
// zero terms, Arrange writes every power (0*x); a zero constant is "+0" except in Expand.
enum class Writer : int8_t { Expand, Arrange, Quotient };
std::string WritePolynomial(const Coefficients& coef, int degree, const std::string& v, Writer writer);

}  // namespace Poly
