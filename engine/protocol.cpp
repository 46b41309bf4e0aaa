/*
 * Turns a text into a saved postfix row and evaluates that row at given values. Compiling passes
 * through the shared state of Module1: the expression texts, the scratch user-function row, the
 * integral slots and the global postfix row. Each step reads what the one before left there, so
 * their order is fixed. The evaluators here copy a saved row back into the global row first, which
 * lets several compiled texts take turns. Failure comes back as false or through ErrorFlag.
 */
#include "engine/protocol.h"

#include "engine/engine.h"
#include "engine/messages.h"
#include "engine/numtext.h"
#include "engine/ui.h"

namespace Module1 {

namespace {

bool runActive = false;
unsigned runSerial = 0;

bool HasEntry(const SavedRow& saved, std::string_view word) {
  for (int i = 1; i <= saved.Count; ++i)
    if (saved.Value[i] == word) return true;
  return false;
}

void RestoreRow(const SavedRow& saved) { RestoreRow(saved.Count, saved.Value, saved.Kind, saved.Prec, saved.Link); }

// Restores the row and resolves its sums; false when a sum failed.
bool PrepareRow(const SavedRow& saved, int16_t& m) {
  RestoreRow(saved);
  m = saved.Count;
  if (!saved.HasSums) return true;
  // The sums of this text use its own slot rows.
  for (int s = 1; s <= saved.SlotCount; ++s) IntegSlot[s] = saved.Slots[s];
  IntegCount = saved.SlotCount;
  RaiseUserFuncNext raised;
  m = ResolveSigmas(saved.Count);
  return m >= 0;
}

// Success is read from ErrorFlag, since a failed operator also yields 0 and the value alone can't
// tell the two apart.
bool Evaluate(int16_t m, double& value) {
  value = EvaluatePostfix(m);
  if (ErrorFlag == 1) {
    VarSource = -1;
    return false;
  }
  return true;
}

bool IsSubstituted(const CompileOptions& options, std::string_view name) {
  for (std::string_view s : options.substitutedNames)
    if (!s.empty() && s == name) return true;
  return false;
}

// The result is false on every path, so a caller can return it directly as its own failure.
bool StopAtLimit(const CompileOptions& options) {
  ShowErrorMessage(options.limitMessage);
  ErrorFlag = 1;
  if (options.limitClearsVarSource) VarSource = -1;
  return false;
}

// Primes entries 1..m of the global row and saves them into saved, with the slots and the
// row's chain.
void SavePrimedRow(int16_t m, const std::array<IntegSlotRow, kMaxSlots + 1>& slots, int16_t slotCount, SavedRow& saved) {
  // Priming must precede KeepRow, which copies the primed entries; the chain is then built from
  // the saved arrays, not the global ones.
  PrimeRow(m);
  saved.Count = m;
  KeepRow(m, saved.Value, saved.Kind, saved.Prec, saved.Link);
  saved.Slots = slots;
  saved.SlotCount = slotCount;
  saved.RowChain.Build(saved.Value.data(), saved.Kind.data(), saved.Link.data(), m);
}

}  // namespace

// Only the first "=" splits: "f(x)=x+1" gives "f(x)" and "x+1". A text without one is all body,
// and "=x" also ends with an empty head.
void SplitAtEquals() {
  const size_t p = ExprText.find('=');
  if (p == std::string::npos) {
    ExprLeft.clear();
    ExprRight = ExprText;
  } else {
    ExprLeft = ExprText.substr(0, p);
    ExprRight = ExprText.substr(p + 1);
  }
}

void MarkIntegralsNotComputed() {
  for (int k = 1; k <= kMaxSlots; ++k) IntegSlot[k].Cached = -1;
}

bool CompileText(std::string_view source, const CompileOptions& options, SavedRow& saved) {
  if (options.resetIntegralCache) MarkIntegralsNotComputed();
  ExprText = LTrim(source);
  SplitAtEquals();
  if (ExtractIntegrals() < 0) return false;
  if (options.extractSums && ExtractSigmas() < 0) return false;
  if (options.readHead) {
    ParseFunctionHead();
    if (ErrorFlag == 1) return false;
  }
  Tokenize();
  if (ErrorFlag == 1) return false;
  const int16_t n = ToPostfix(UserFuncNext);
  // The integrals compile into the scratch row; the free-variable step must see the
  // text's own names, so the row is put back afterwards.
  const UserFuncHeadRow head = UserFuncHead[UserFuncNext];
  const UserFuncBodyRow body = UserFuncBody[UserFuncNext];
  int16_t resolved = ResolveIntegrals(n);
  // Put back before the result is tested, so a failed integral leaves the text's own names in
  // place too.
  UserFuncHead[UserFuncNext] = head;
  UserFuncBody[UserFuncNext] = body;
  if (resolved < 0) return false;
  if (options.sumsAtCompile) {
    RaiseUserFuncNext raised;
    resolved = ResolveSigmas(resolved);
    if (resolved < 0) return false;
  }

  // From here on saved holds the new row, even when a variable check below returns false.
  SavePrimedRow(resolved, IntegSlot, IntegCount, saved);
  saved.HasSums = options.extractSums && HasEntry(saved, "sgm");

  if (!options.freeVariables) return true;
  if (ExprLeft.empty()) {
    CollectFreeVariables();
  } else {
    CheckParameterUse();
    if (ErrorFlag == 1) return false;
  }
  const UserFuncHeadRow& vars = UserFuncHead[UserFuncNext];
  // Substituted names are taken off the count: parameters x and y with y substituted count as 1,
  // which a maximum of 1 accepts.
  int count = vars.ParamCount;
  for (int p = 1; p <= vars.ParamCount; ++p)
    if (IsSubstituted(options, vars.Param[p])) --count;
  const bool tooMany = options.maxVariables >= 0 && count > options.maxVariables;
  if (tooMany || count < options.minVariables) return StopAtLimit(options);
  // Runs after the count check, so with a maximum of two, x, y and z show the limit message, while
  // x and t get this one.
  if (options.onlyXAndY)
    for (int p = 1; p <= vars.ParamCount; ++p)
      if (vars.Param[p] != "x" && vars.Param[p] != "y") return StopAtLimit({.limitMessage = Msg::kContourXAndY});
  return true;
}

bool EvaluateOnce(const SavedRow& saved, double& value) {
  int16_t m;
  if (!PrepareRow(saved, m)) return false;
  return Evaluate(m, value);
}

bool EvaluateWithSums(const SavedRow& saved, double x, double& value) {
  VarValue = x;
  int16_t m;
  if (!PrepareRow(saved, m)) return false;
  // Set again so that the row is evaluated at x whatever the sums left in VarValue.
  VarValue = x;
  return Evaluate(m, value);
}

// Replaces names in the global row only; the saved row keeps them and can take other values at the
// next point. Sums are not resolved here.
double EvaluateSubstituted(const SavedRow& saved, double x, std::initializer_list<Substitution> names) {
  RestoreRow(saved);
  for (int i = 1; i <= saved.Count; ++i) {
    for (const Substitution& s : names) {
      if (s.name.empty() || !(TokenValue[i] == s.name)) continue;
      TokenValue[i].SetNumber(s.value, false);
      TokenKind[i] = 3;
      TokenPrec[i] = 4;
      TokenLink[i] = 0;
      break;
    }
  }
  VarValue = x;
  return EvaluatePostfix(saved.Count);
}

bool EvaluateAtXY(const SavedRow& saved, double x, double y, double& value) {
  value = EvaluateSubstituted(saved, x, {{"x", x}, {"y", y}});
  if (ErrorFlag != 1) return true;
  VarSource = -1;
  return false;
}

void SubstituteName(const SavedRow& compiled, std::string_view name, double value, SavedRow& substituted) {
  RestoreRow(compiled);
  for (int i = 1; i <= compiled.Count; ++i)
    if (TokenValue[i] == name) TokenValue[i].SetNumber(value);
  // Primed anew because the entries have changed since the compiled row was primed.
  SavePrimedRow(compiled.Count, compiled.Slots, compiled.SlotCount, substituted);
  substituted.HasSums = compiled.HasSums;
}

bool Calculate(std::string_view source, double& value) {
  ErrorFlag = 0;
  VarSource = -1;
  StopFlag = 0;
  IntegActive = -1;
  MarkIntegralsNotComputed();
  UnknownVarMode = -1;
  // One row serves all calls, and each compile overwrites it.
  static SavedRow saved;
  if (!CompileText(source, kCalcCompile, saved)) return false;
  return EvaluateOnce(saved, value);
}

RunGuard::RunGuard() : refused_(runActive) {
  if (refused_) {
    // The refused press says why and offers to stop the running computation at its next yield.
    const bool english = Language != 2;
    if (Ui().AskYesNo(english ? "A computation is still running. Stop it?" : "計算中です。中止しますか?", "TANDRO"))
      StopFlag = 1;
    return;
  }
  // Refused runs are not counted. The counter wraps to 0 at its end, so compare serials for
  // equality, not order.
  ++runSerial;
  runActive = true;
}
RunGuard::~RunGuard() {
  // A refused guard must leave the flag alone, or its end would mark the still running computation
  // as finished.
  if (!refused_) runActive = false;
}
bool RunActive() { return runActive; }
unsigned RunSerial() { return runSerial; }

}  // namespace Module1
