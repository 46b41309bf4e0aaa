#pragma once
// The routines of the expression engine. They work on the shared state of module1.h.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "engine/module1.h"

namespace Module1 {

inline constexpr double kPI = 3.14159265358979;
inline constexpr double kE = 2.71828182845905;
inline constexpr const char* kInputTitle = "データ入力";

// Copies of entries 1..n of the global postfix row, kept by a caller that evaluates a row more
// than once or that must put the row back.
using RowTexts = std::array<TokText, kMaxTokens + 1>;
using RowNumbers = std::array<int16_t, kMaxTokens + 1>;
void KeepRow(int n, RowTexts& value, RowNumbers& kind, RowNumbers& prec, RowNumbers& link);
void RestoreRow(int n, const RowTexts& value, const RowNumbers& kind, const RowNumbers& prec,
                const RowNumbers& link);

// Tokenizer: ExprRight into the token row UserFuncNext.
void Tokenize();
int16_t ClassifyName(const std::string& name);
// The kind ClassifyName gives a name that is no built-in: 4 + the parameter count of the first
// registered row of that name, 3 when there is none.
int16_t UserFunctionKind(std::string_view name);
bool IsBuiltInName(std::string_view name);
void ValidateName(const std::string& name);
void CheckArgumentCount(std::string_view text, int16_t expected);
void CheckSyntax();
void CheckNameUnused(const std::string& name);
// Whether a "+" or "-" between `before` (the operand it would end) and `after` (the rest of the
// text) is the sign of a number's exponent, which stays in the number: `before` is a mantissa of
// digits with at most one "." and blanks at its left, directly followed by E or D, and `after`
// starts with a digit (1E-05, 2.5E+3, 1D-7).
bool IsExponentSign(std::string_view before, std::string_view after);

// Compiler: token row `row` into the global postfix row; the number of entries.
int16_t ToPostfix(int16_t row);

// Evaluator: entries 1..m of the global postfix row.
double EvaluatePostfix(int16_t m);
void LinkRepeatedOperands(int16_t m);
// A row kept apart from the global row and evaluated as it stands, again and again: its
// entries primed (TokText::Prime), PrepareKeptRow links its repeated names and works out its
// steps once, EvaluateKeptRow evaluates it as EvaluatePostfix would (ErrorFlag 1 when it failed).
void PrepareKeptRow(const TokText* value, const int16_t* kind, int16_t* link, int16_t m);
double EvaluateKeptRow(const TokText* value, const int16_t* kind, const int16_t* link, int16_t m);

// The one generator of random(a) and of every random start: a >= 0 seeds it afresh from the
// clock first; the next value, uniform in [0, 1) in single precision.
double Random(double a);

// Operators and functions: values are read from stack[top] (and stack[top - 1]).
double ApplyOperator(const TokText& name, const double* stack, int16_t top, int16_t arity);

// Integrals and sums. Around ResolveSigmas the caller holds UserFuncNext one higher, so
// that the summand compiles into the row above its own scratch row.
inline int16_t SumRowRaise = 0;
struct RaiseUserFuncNext {
  RaiseUserFuncNext() { ++UserFuncNext, ++SumRowRaise; }
  ~RaiseUserFuncNext() { --UserFuncNext, --SumRowRaise; }
  RaiseUserFuncNext(const RaiseUserFuncNext&) = delete;
  RaiseUserFuncNext& operator=(const RaiseUserFuncNext&) = delete;
};
// The number of registered user functions, also while a sum is being computed.
inline int16_t RegisteredFunctionCount() { return static_cast<int16_t>(UserFuncNext - 1 - SumRowRaise); }

int16_t ExtractIntegrals();
int16_t ExtractSigmas();
int16_t ResolveIntegrals(int16_t count);
int16_t ResolveSigmas(int16_t count);
std::optional<double> ComputeIntegral(int16_t k);
std::optional<double> ComputeSigma(int16_t k);

// Definitions of user functions.
void ParseFunctionHead();
void CheckParameterUse();
void CollectFreeVariables();
void ExpandIntegSlots();
void ExpandSgmSlots();
// Rec: registers the text as a user function; false when a step failed or the table is full.
bool RegisterFunction(std::string_view text);
// The start-up reader's registration of one stored line of TANDRO.DAT ("@" read back as ","):
// registered also when a step drew a message. False, after message 9, when the table is full.
bool RegisterStoredLine(std::string line);
// A user function's compiled body and a sum's compiled summand are kept and reused while their
// texts and the kinds of their names stay the same. Off, every call and every sum compiles
// anew and every term is evaluated on the global row: the road the kept compiles are checked
// against.
inline bool ReuseCompiles = true;
// The call of a registered user function with p arguments in args[1..p].
double CallUserFunction(const std::string& name, const double* args, int16_t p);

}  // namespace Module1
