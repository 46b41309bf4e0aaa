/*
 * Reads a typed polynomial into coefficients by letting the expression engine evaluate its terms,
 * multiplies out products of parenthesised sums, and writes coefficients back as text. The text is
 * cut into terms, and each passes through the global ExprRight to the tokenizer and evaluator, its
 * value being added at its degree in PolyCoef. A product is read factor by factor along the same
 * path, so each factor's coefficients are copied into a row before the next one overwrites
 * PolyCoef. Failures travel up as -1 or false, and ExprRight gets its full text back only when a
 * run succeeds.
 */
#include "analysis/polynomial.h"

#include <algorithm>
#include <cmath>

#include "engine/engine.h"
#include "engine/messages.h"
#include "engine/module1.h"
#include "engine/numtext.h"
#include "engine/protocol.h"
#include "engine/ui.h"

namespace Poly {
namespace {

using namespace Module1;

constexpr int kLargePower = 32767;  // powers beyond it count as this: far above the limit anyway

// Returns -1 so that a caller can report and leave in one statement; callers that return bool
// discard it with the comma operator.
int16_t Fail(int16_t message) {
  ShowErrorMessage(message);
  ErrorFlag = 1;
  return -1;
}

// Leaves PolyVarName alone: this also runs for each factor of a product, and the name must carry
// over for a second variable in a later factor to be noticed.
void StartRun(Workspace& ws) {
  ErrorFlag = 0;
  VarSource = -1;
  StopFlag = 0;
  IntegActive = -1;
  MarkIntegralsNotComputed();
  ws.PolyCoef.fill(0);
  ws.PolyDegree = 0;
}

// The names of the tokenized term: one name across the polynomial, compared exactly.
bool OneVariableName(Workspace& ws) {
  const UserFuncBodyRow& row = UserFuncBody[UserFuncNext];
  for (int i = 1; i <= row.Count; ++i) {
    if (row.Kind[i] != kOperandKind || IsNumberText(row.Text[i])) continue;
    if (ws.PolyVarName.empty())
      ws.PolyVarName = row.Text[i];
    else if (row.Text[i] != ws.PolyVarName)
      return Fail(Msg::kFactorOneVariable), false;
  }
  return true;
}

// Compiles the tokenized text and evaluates it with every name at `names`; false after an error.
bool EvaluateTokens(int16_t names, double& v) {
  const int16_t n = ToPostfix(UserFuncNext);
  UnknownVarMode = names;
  v = EvaluatePostfix(n);
  return ErrorFlag != 1;
}

}  // namespace

int16_t TakeTerm(Workspace& ws, std::string& text) {
  if (text.empty() || (text[0] != '+' && text[0] != '-')) text.insert(0, "+");
  size_t end = text.size();
  int depth = 0;
  // Starts behind the term's own sign, and only a sign outside parentheses ends the term.
  // "x^2-3*x+2" gives the term "x^2" and the rest "-3*x+2".
  for (size_t i = 1; i < text.size(); ++i) {
    const char c = text[i];
    if (c == '(') ++depth;
    if (c == ')') --depth;
    if (depth == 0 && (c == '+' || c == '-')) {
      end = i;
      break;
    }
  }
  std::string term(Trim(std::string_view(text).substr(0, end)));
  // A minus stays in the term, so its evaluation yields a coefficient with the right sign.
  if (!term.empty() && term[0] == '+') term.erase(0, 1);
  ws.TermText = term;
  ws.TermRest = text.substr(end);

  int degree = 1;
  for (size_t p = term.find('^'); p != std::string::npos; p = term.find('^', p + 1)) {
    size_t q = p + 1;
    int value = 0;
    // Capping at each digit keeps a long run of digits from overflowing int and lets the degree
    // fit into 16 bits.
    for (; q < term.size() && term[q] >= '0' && term[q] <= '9'; ++q) value = std::min(value * 10 + (term[q] - '0'), kLargePower);
    // Unlike Fail, these two exits show the message without setting ErrorFlag.
    if (q == p + 1) return ShowErrorMessage(Msg::kSyntax), -1;
    if (value == 0) return ShowErrorMessage(Msg::kPowerOfZero), -1;
    degree = value;
  }
  ws.PolyDegree = std::max<int16_t>(ws.PolyDegree, static_cast<int16_t>(degree));
  return static_cast<int16_t>(degree);
}

// A term without a power, constants included, is first added at degree 1; the evaluation with the
// names at 0 then separates the constant. For x^2-3*x+2 the terms give PolyCoef[2] = 1 and
// PolyCoef[1] = -3+2 = -1, the whole text at 0 gives 2, and PolyCoef[1] becomes -1-2 = -3.
int16_t CollectTerms(Workspace& ws, std::string& text) {
  StartRun(ws);
  const std::string whole = text;
  do {
    Ui().YieldToEvents();
    const int16_t d = TakeTerm(ws, text);
    if (d < 0) return -1;
    // Must come before PolyCoef is indexed with d, as the array ends at kMaxDegree.
    if (d > kMaxDegree) return Fail(Msg::kDegreeTooHigh);
    ExprRight = ws.TermText;
    Tokenize();
    if (ErrorFlag == 1 || !OneVariableName(ws)) return -1;
    double v = 0;
    const bool evaluated = EvaluateTokens(1, v);
    ws.PolyCoef[d] += v;
    if (!evaluated) return -1;
    text = ws.TermRest;
  } while (!ws.TermRest.empty());

  ExprRight = whole;
  Tokenize();
  if (ErrorFlag == 1) return -1;
  double constant = 0;
  const bool evaluated = EvaluateTokens(0, constant);
  ws.PolyCoef[0] += constant;
  // Takes back the constants that the loop counted as terms of degree 1.
  ws.PolyCoef[1] -= ws.PolyCoef[0];
  if (!evaluated) return -1;
  ExprRight = whole;
  return ws.PolyDegree;
}

int16_t CollectFuncBody(Workspace& ws) {
  ws.PolyVarName.clear();
  // CollectTerms consumes the text it is given, so it gets a copy.
  std::string text = ExprRight;
  const std::string whole = ExprRight;
  if (CollectTerms(ws, text) < 0) return -1;
  // Reached only on success, so a text that cannot be read leaves FactorWork and the collected
  // polynomial of the previous run in place.
  std::copy_n(ws.PolyCoef.begin(), ws.PolyDegree + 1, ws.FactorWork.begin());
  ws.CollectedCoef = ws.PolyCoef;
  ws.CollectedDegree = ws.PolyDegree;
  ExprRight = whole;
  return ws.PolyDegree;
}

int16_t TakeFactor(Workspace& ws, std::string& text) {
  if (text.empty() || text[0] != '(') return Fail(Msg::kSyntax);
  size_t close = std::string::npos;
  int depth = 0;
  // Finds the parenthesis that closes the first one, passing over nested pairs. "(x+1)^2*(x-3)"
  // gives the inside "x+1", the power 2 and the remaining text "(x-3)".
  for (size_t i = 0; i < text.size() && close == std::string::npos; ++i) {
    if (text[i] == '(') ++depth;
    if (text[i] == ')' && --depth == 0) close = i;
  }
  if (close == std::string::npos) return Fail(Msg::kSyntax);
  ws.TermText = text.substr(1, close - 1);

  int power = 1;
  size_t rest = close + 1;
  if (rest < text.size() && text[rest] == '^') {
    const size_t star = text.find('*', rest);
    const std::string powerText = text.substr(rest + 1, star == std::string::npos ? std::string::npos : star - rest - 1);
    if (!IsNumberText(powerText)) return Fail(Msg::kSyntax);
    const double p = std::nearbyint(LeadingNumber(powerText));
    // Tested after rounding, so a power of 0.5, which rounds to 0, is refused as well.
    if (p < 1) return Fail(Msg::kPowerOfZero);
    power = p > kLargePower ? kLargePower : static_cast<int>(p);
    rest = star == std::string::npos ? text.size() : star + 1;
  } else if (rest < text.size()) {
    if (text[rest] != '*') return Fail(Msg::kSyntax);
    ++rest;
  }
  text.erase(0, rest);
  return static_cast<int16_t>(power);
}

int16_t ExpandFactoredText(Workspace& ws, std::string& text) {
  StartRun(ws);
  ws.PolyVarName.clear();
  const std::string whole = ExprRight;
  int count = 0;
  do {
    Ui().YieldToEvents();
    const int16_t p = TakeFactor(ws, text);
    if (p < 0) return -1;
    if (p > kMaxDegree) return Fail(Msg::kDegreeTooHigh);
    std::string inside = ws.TermText;
    const int16_t d = CollectTerms(ws, inside);
    if (d < 0) {
      // Needed because a bad power inside the factor only shows its message, while callers are
      // promised ErrorFlag 1.
      ErrorFlag = 1;
      return -1;
    }
    for (int k = 0; k < p; ++k) {
      // Counts every repetition of a powered factor, constant factors too, and keeps the index
      // within the rows 1..kMaxDegree.
      if (++count > kMaxDegree) return Fail(Msg::kDegreeTooHigh);
      ExpandFactorRow& row = ws.ExpandFactor[count];
      row.Coef.fill(0);
      std::copy_n(ws.PolyCoef.begin(), d + 1, row.Coef.begin());
      // A constant factor is collected as degree 1 with a zero x coefficient. Storing it as degree
      // 0 keeps the product's degree true: (2)*(x+1) has degree 1, not 2.
      row.Degree = d == 1 && ws.PolyCoef[1] == 0 ? 0 : d;
    }
  } while (!text.empty());
  ws.ExpandFactorCount = static_cast<int16_t>(count);
  ws.PolyCoef.fill(0);
  if (!MultiplyFactors(ws)) return -1;
  ExprRight = whole;
  return 1;
}

// Needs at least one row, which the reading loop guarantees. PolyDegree is not updated and still
// belongs to the last factor read, so the degree of the product is ProductDegree.
bool MultiplyFactors(Workspace& ws) {
  Coefficients product = ws.ExpandFactor[1].Coef;
  int degree = ws.ExpandFactor[1].Degree;
  for (int k = 2; k <= ws.ExpandFactorCount; ++k) {
    const ExpandFactorRow& row = ws.ExpandFactor[k];
    // Checked before multiplying, so i + j below cannot run past the end of the array.
    if (row.Degree + degree > kMaxDegree) return Fail(Msg::kDegreeTooHigh), false;
    // A separate array is needed because product is still being read. Rows for x-1 and x-2 give 2
    // at index 0, -1-2 = -3 at index 1 and 1 at index 2.
    Coefficients next{};
    for (int i = 0; i <= row.Degree; ++i)
      for (int j = 0; j <= degree; ++j) next[i + j] += row.Coef[i] * product[j];
    product = next;
    degree += row.Degree;
  }
  ws.PolyCoef.fill(0);
  std::copy_n(product.begin(), degree + 1, ws.PolyCoef.begin());
  ws.ProductDegree = static_cast<int16_t>(degree);
  return true;
}

std::string WritePolynomial(const Coefficients& coef, int degree, const std::string& v, Writer writer) {
  const bool arrange = writer == Writer::Arrange;
  std::string text;
  for (int k = degree; k >= 1; --k) {
    const double c = coef[k];
    // Negative numbers bring their own sign, so only later terms that are positive, or zero in
    // Arrange, need a "+". The coefficients 1, 0, -4 become "x^2+0*x-4" in Arrange and "x^2-4"
    // otherwise.
    if (k != degree && (c > 0 || (arrange && c == 0))) text += "+";
    if (c == 1)
      text += v;
    else if (c == -1)
      text += "-" + v;
    else if (c != 0 || arrange)
      text += TrimNumText(c) + "*" + v;
    if (k >= 2 && (c != 0 || arrange)) text += "^" + TrimNumText(k);
  }
  const double c0 = coef[0];
  if (c0 > 0)
    text += "+" + TrimNumText(c0);
  else if (c0 < 0)
    text += TrimNumText(c0);
  else if (writer != Writer::Expand)
    text += "+0";
  return text;
}

}  // namespace Poly
