#pragma once
// The compile-and-evaluate protocol: the one way a window turns a text into numbers.
// Compile once into a saved row, then evaluate it at each point.
#include <array>
#include <cstdint>
#include <string_view>

#include "engine/module1.h"

namespace Module1 {

// Splits ExprText at its first "=" into ExprLeft (the head) and ExprRight (the body).
void SplitAtEquals();

// A compiled text: the postfix row as it stands after its integrals are resolved, with the
// integral and sum slots it was compiled with (each text of a run keeps its own).
struct SavedRow {
  int16_t Count = 0;
  std::array<TokText, kMaxTokens + 1> Value;
  std::array<int16_t, kMaxTokens + 1> Kind{}, Prec{}, Link{};
  std::array<IntegSlotRow, kMaxSlots + 1> Slots;
  int16_t SlotCount = 0;
  bool HasSums = false;
};

// Which steps a caller runs.
enum class CompileMode : int8_t {
  Calc,     // no head, no free-variable step; sums at evaluation
  Delay,    // no sums; head and free-variable step
  Plot,     // every step (plots and most tools)
  Contour,  // no sums; free names must be x and y (contour map and implicit plot)
};

struct CompileOptions {
  CompileMode mode = CompileMode::Plot;
  int16_t paramLimit = -1;    // most free variables allowed; -1 no limit
  int16_t limitMessage = 0;   // message shown beyond the limit
};

// Compiles a source text (leading blanks are removed here) through split, extraction,
// head, tokens, postfix, integrals and the free-variable check, and saves the row.
// False when a step failed: its message has been shown; beyond the limit the message is
// shown, ErrorFlag is 1 and VarSource -1. The caller sets its run flags before.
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
bool EvaluateAt(const SavedRow& saved, double x, double& value);

// Evaluates a saved row of the contour map or implicit plot with "x" and "y" substituted.
bool EvaluateAtXY(const SavedRow& saved, double x, double y, double& value);

// The main window's Calc on a text: resets the run flags, compiles without head and
// free-variable steps, evaluates once. False when a step failed (its message shown).
bool Calculate(std::string_view source, double& value);

// One run at a time: a run started while another is yielding is refused.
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

}  // namespace Module1
