#include "engine/protocol.h"

#include "engine/engine.h"
#include "engine/messages.h"
#include "engine/numtext.h"

namespace Module1 {

namespace {

bool runActive = false;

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

bool Evaluate(int16_t m, double& value) {
  value = EvaluatePostfix(m);
  if (ErrorFlag == 1) {
    VarSource = -1;
    return false;
  }
  return true;
}

// EvaluateAt of a row with sums: restore, resolve the sums, evaluate. Kept out of EvaluateAt,
// whose road without sums then costs no more than a jump.
[[gnu::noinline]] bool EvaluateWithSums(const SavedRow& saved, double x, double& value) {
  VarValue = x;
  int16_t m;
  if (!PrepareRow(saved, m)) return false;
  VarValue = x;
  return Evaluate(m, value);
}

bool StopAtLimit(int16_t code) {
  ShowErrorMessage(code);
  ErrorFlag = 1;
  VarSource = -1;
  return false;
}

}  // namespace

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

bool CompileText(std::string_view source, const CompileOptions& options, SavedRow& saved) {
  const CompileMode mode = options.mode;
  // Every run computes the integrals of its own text afresh.
  for (int k = 1; k <= kMaxSlots; ++k) IntegSlot[k].Cached = -1;
  ExprText = LTrim(source);
  SplitAtEquals();
  if (ExtractIntegrals() < 0) return false;
  const bool sums = mode == CompileMode::Calc || mode == CompileMode::Plot;
  if (sums && ExtractSigmas() < 0) return false;
  if (mode != CompileMode::Calc) {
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
  const int16_t resolved = ResolveIntegrals(n);
  UserFuncHead[UserFuncNext] = head;
  UserFuncBody[UserFuncNext] = body;
  if (resolved < 0) return false;

  PrimeRow(resolved);
  saved.Count = resolved;
  KeepRow(resolved, saved.Value, saved.Kind, saved.Prec, saved.Link);
  saved.Slots = IntegSlot;
  saved.SlotCount = IntegCount;
  saved.HasSums = sums && HasEntry(saved, "sgm");

  if (mode == CompileMode::Calc) return true;
  if (ExprLeft.empty()) {
    CollectFreeVariables();
  } else {
    CheckParameterUse();
    if (ErrorFlag == 1) return false;
  }
  const UserFuncHeadRow& vars = UserFuncHead[UserFuncNext];
  if (options.paramLimit >= 0 && vars.ParamCount > options.paramLimit) return StopAtLimit(options.limitMessage);
  if (mode == CompileMode::Contour)
    for (int p = 1; p <= vars.ParamCount; ++p)
      if (vars.Param[p] != "x" && vars.Param[p] != "y") return StopAtLimit(32);
  return true;
}

bool EvaluateOnce(const SavedRow& saved, double& value) {
  int16_t m;
  if (!PrepareRow(saved, m)) return false;
  return Evaluate(m, value);
}

bool EvaluateAt(const SavedRow& saved, double x, double& value) {
  // Nothing to resolve: the saved row is evaluated as it stands, without restoring it.
  if (!saved.HasSums) return EvaluatePrimedRow(saved, x, value);
  return EvaluateWithSums(saved, x, value);
}

bool EvaluateAtXY(const SavedRow& saved, double x, double y, double& value) {
  RestoreRow(saved);
  VarValue = x;
  for (int i = 1; i <= saved.Count; ++i) {
    const bool isX = TokenValue[i] == "x";
    if (!isX && !(TokenValue[i] == "y")) continue;
    TokenValue[i].SetNumber(isX ? x : y, false);
    TokenKind[i] = 3;
    TokenPrec[i] = 4;
    TokenLink[i] = 0;
  }
  return Evaluate(saved.Count, value);
}

bool Calculate(std::string_view source, double& value) {
  ErrorFlag = 0;
  VarSource = -1;
  StopFlag = 0;
  IntegActive = -1;
  for (int k = 1; k <= kMaxSlots; ++k) IntegSlot[k].Cached = -1;
  UnknownVarMode = -1;
  static SavedRow saved;
  if (!CompileText(source, {CompileMode::Calc}, saved)) return false;
  return EvaluateOnce(saved, value);
}

RunGuard::RunGuard() : refused_(runActive) { runActive = true; }
RunGuard::~RunGuard() {
  if (!refused_) runActive = false;
}
bool RunActive() { return runActive; }

}  // namespace Module1
