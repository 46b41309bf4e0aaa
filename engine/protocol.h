#pragma once
// The compile-and-evaluate protocol: the one way a window turns a text into numbers.
// Compile once into a saved row, then evaluate it at each point.
#include <array>
#include <cstdint>
#include <initializer_list>
#include <string_view>

#include "engine/chain.h"
#include "engine/messages.h"
#include "engine/module1.h"

namespace Module1 {

// Splits ExprText at its first "=" into ExprLeft (the head) and ExprRight (the body).
void SplitAtEquals();

// Marks the ten integral slots not computed, so that every integral of the next compile is
// computed afresh.
void MarkIntegralsNotComputed();

// A compiled text: the postfix row as it stands after its integrals are resolved, with the
// integral and sum slots it was compiled with (each text of a run keeps its own).
struct SavedRow {
  int16_t Count = 0;
  std::array<TokText, kMaxTokens + 1> Value;
  std::array<int16_t, kMaxTokens + 1> Kind{}, Prec{}, Link{};
  std::array<IntegSlotRow, kMaxSlots + 1> Slots;
  int16_t SlotCount = 0;
  bool HasSums = false;
  Chain RowChain;  // the row computed as one chain, when it is one
};

// The steps of a compile, and the check of the free variables that follows it.
struct CompileOptions {
  bool extractSums = true;          // sgm calls into slots, computed at every evaluation
  bool readHead = true;             // a head f(x, y)= declares the parameters
  bool freeVariables = true;        // the free-variable step (or the parameter check of a head)
  bool onlyXAndY = false;           // every free name must be x or y (message 32)
  bool resetIntegralCache = true;   // every integral of the text computed afresh
  int16_t minVariables = 0;         // fewer free variables than this, or
  int16_t maxVariables = -1;        // more than this (-1: no limit), show limitMessage,
  int16_t limitMessage = 0;
  bool limitClearsVarSource = true; // and set VarSource -1
  bool sumsAtCompile = false;       // the sums of the row resolved once, after the integrals
  // Names that stand for values the tool puts into the row at each evaluation: they do not
  // count as free variables (an empty name matches none).
  std::array<std::string_view, 2> substitutedNames{};
};

// Calc: no head and no free-variable step; sums at evaluation.
inline constexpr CompileOptions kCalcCompile{.readHead = false, .freeVariables = false};
// The main window's Delay: no sums.
inline constexpr CompileOptions kDelayCompile{.extractSums = false};
// A tool of one free variable with its message when there are more.
constexpr CompileOptions OneVariableCompile(int16_t message) {
  return {.maxVariables = 1, .limitMessage = message};
}
// The contour map and the implicit plot: no sums, free names x and y only, message 31 beyond two.
inline constexpr CompileOptions kXYCompile{.extractSums = false, .onlyXAndY = true, .maxVariables = 2,
                                           .limitMessage = Msg::kContourTwoVariables};
// The differential window: sums not moved into slots, one pass over what the row refers to
// at compile time; one free variable besides the names it substitutes, message 27 beyond it
// with VarSource left as it is.
constexpr CompileOptions DifferentialCompile(std::string_view first, std::string_view second) {
  return {.extractSums = false, .maxVariables = 1, .limitMessage = Msg::kDiffOneVariable,
          .limitClearsVarSource = false, .sumsAtCompile = true, .substitutedNames = {first, second}};
}
// Double integration: exactly two free variables, message 33 otherwise.
inline constexpr CompileOptions kTwoVariableCompile{.minVariables = 2, .maxVariables = 2, .limitMessage = Msg::kDoubleTwoVariables};

// Compiles a source text (leading blanks are removed here) through split, extraction,
// head, tokens, postfix, integrals (and sums, when asked) and the free-variable check, as the
// options say, and saves the row. False when a step failed: its message has been shown;
// outside the variable limits the limit message is shown and ErrorFlag is 1. The caller sets
// its run flags before.
bool CompileText(std::string_view source, const CompileOptions& options, SavedRow& saved);

// With the evaluator (engine/evaluator.cpp). PrimeRow links the repeated operands of the
// global row and works out what each entry reads as and how it is evaluated, so that copies of
// the row carry it. EvaluatePrimedRow evaluates a row saved from a primed row as it stands,
// without the global row, as EvaluateAt does (VarValue := x; false and VarSource := -1 when
// it failed).
void PrimeRow(int16_t m);
bool EvaluatePrimedRow(const SavedRow& saved, double x, double& value);

// Evaluates a saved row once, as Calc does (no value for the free variable).
bool EvaluateOnce(const SavedRow& saved, double& value);

// Evaluates a saved row with its free variable at x: restore, sums, evaluate.
// False when the run ends (a failed sum, or an evaluation error: VarSource := -1).
// (With the evaluator: a row without sums is evaluated as it stands, without restoring it.)
bool EvaluateAt(const SavedRow& saved, double x, double& value);
// EvaluateAt of a row with sums: restore, resolve the sums, evaluate.
bool EvaluateWithSums(const SavedRow& saved, double x, double& value);

// A name of a row and the value it becomes at one evaluation.
struct Substitution {
  std::string_view name;
  double value;
};

// Restores the saved row into the postfix row and makes every entry whose text is exactly one
// of the names (the first that matches; an empty name matches none) the operand of its value's
// number text without a leading blank (kind 3, precedence 4, link 0); then VarValue := x and
// the row is evaluated. ErrorFlag is 1 when the evaluation failed (its message shown, value 0).
double EvaluateSubstituted(const SavedRow& saved, double x, std::initializer_list<Substitution> names);

// Evaluates a saved row of the contour map or implicit plot with "x" and "y" substituted.
bool EvaluateAtXY(const SavedRow& saved, double x, double y, double& value);

// A copy of a compiled row in which every entry whose text is exactly `name` holds the number
// text of value (15 significant digits, a leading blank when not negative), ready to evaluate.
void SubstituteName(const SavedRow& compiled, std::string_view name, double value, SavedRow& substituted);

// The main window's Calc on a text: resets the run flags, compiles without head and
// free-variable steps, evaluates once. False when a step failed (its message shown).
bool Calculate(std::string_view source, double& value);

// One run at a time: a run started while another is yielding is refused, and a Yes/No box asks
// whether to stop the running one (Yes: StopFlag 1).
class RunGuard {
 public:
  RunGuard();
  ~RunGuard();
  RunGuard(const RunGuard&) = delete;
  RunGuard& operator=(const RunGuard&) = delete;
  bool Refused() const { return refused_; }

 private:
  bool refused_;
};
bool RunActive();
// Counts the runs started; a yield handles events at once in a run that has just started.
unsigned RunSerial();

}  // namespace Module1
