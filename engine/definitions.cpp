// User-defined functions: the head parser, the checks of parameters against the body,
// registration (Rec) and the call of a registered function.
#include <algorithm>
#include <cctype>
#include <memory>
#include <utility>
#include <string>
#include <vector>

#include "engine/classified_names.h"
#include "engine/engine.h"
#include "engine/messages.h"
#include "engine/numtext.h"
#include "engine/protocol.h"
#include "engine/runtime_failure.h"
#include "engine/ui.h"

namespace Module1 {
namespace {

void Report(int16_t code) {
  ShowErrorMessage(code);
  ErrorFlag = 1;
}

bool EqualsIgnoreCase(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (size_t i = 0; i < a.size(); ++i)
    if (std::tolower(static_cast<unsigned char>(a[i])) != std::tolower(static_cast<unsigned char>(b[i]))) return false;
  return true;
}

bool IsFreeName(const UserFuncBodyRow& row, int i) {
  const std::string& t = row.Text[i];
  return row.Kind[i] == 3 && t != "PI" && t != "E" && !IsNumberText(t);
}

// Writes the arguments of the calls of `word` back into the token row.
void ExpandSlots(std::string_view word) {
  UserFuncBodyRow& row = UserFuncBody[UserFuncNext];
  for (int i = 1; i <= row.Count; ++i) {
    if (row.Text[i] != word) continue;
    const int p = i + 2;
    const int16_t k = RoundInt16(LeadingNumber(row.Text[p]));
    if (k < 1 || k > kMaxSlots) Fail(kOutOfRange);
    if (row.Count + 6 > kMaxTokens) return Report(10);
    for (int j = row.Count; j >= p + 1; --j) row.Text[j + 6] = row.Text[j];
    row.Count = static_cast<int16_t>(row.Count + 6);
    const IntegSlotRow& slot = IntegSlot[k];
    row.Text[p] = slot.Expr;
    row.Text[p + 1] = ",";
    row.Text[p + 2] = slot.Arg2;
    row.Text[p + 3] = ",";
    row.Text[p + 4] = slot.Arg3;
    row.Text[p + 5] = ",";
    row.Text[p + 6] = slot.Arg4;
    i = p + 6;
  }
}

// User-function calls nest at most this deep.
constexpr int kMaxCallDepth = 32;
int callDepth = 0;

}  // namespace

void ParseFunctionHead() {
  ErrorFlag = 0;
  UserFuncHeadRow& head = UserFuncHead[UserFuncNext];
  head.ParamCount = 0;
  if (ExprLeft.empty()) {
    for (int n = 1; n <= 100; ++n) {
      const std::string candidate = "f_" + std::to_string(n);
      bool used = false;
      for (int r = 1; r <= UserFuncNext - 1; ++r) used = used || UserFuncHead[r].Name == candidate;
      if (!used) {
        head.Name = candidate;
        return;
      }
    }
    return;
  }
  size_t j = 0;
  int p = 0;
  bool named = false;
  for (size_t i = 0; i < ExprLeft.size(); ++i) {
    const char c = ExprLeft[i];
    // A view: a copy at every character would make a long head quadratic.
    const std::string_view piece = std::string_view(ExprLeft).substr(j, i - j);
    if (c == '(') {
      if (piece.empty()) continue;
      head.Name = piece;
      named = true;
      j = i + 1;
      CheckNameUnused(head.Name);
      if (ErrorFlag == 1) return;
      ValidateName(head.Name);
      if (ErrorFlag == 1) return;
    } else if (c == ',' || c == ')') {
      if (piece.empty()) continue;
      if (IsNumberText(piece)) return Report(1);
      if (++p == 11) return Report(5);
      head.Param[p] = piece;
      j = i + 1;
    }
  }
  head.ParamCount = static_cast<int16_t>(p);
  if (j == 0) {
    head.Name = ExprLeft;
    CheckNameUnused(head.Name);
    if (ErrorFlag == 0) ValidateName(head.Name);
  } else if (!named) {
    // A head with parameters but no name part (x,y)=x+y) names no function.
    Report(21);
  }
}

void CheckParameterUse() {
  ErrorFlag = 0;
  const UserFuncHeadRow& head = UserFuncHead[UserFuncNext];
  const UserFuncBodyRow& row = UserFuncBody[UserFuncNext];
  bool mark[kMaxTokens + 1] = {};
  for (int i = 1; i <= row.Count; ++i) mark[i] = IsFreeName(row, i);
  for (int k = 1; k <= head.ParamCount; ++k) {
    const std::string& param = head.Param[k];
    bool found = false;
    for (int i = 1; i <= row.Count; ++i)
      if (mark[i] && EqualsIgnoreCase(row.Text[i], param)) mark[i] = false, found = true;
    for (int s = 1; s <= IntegCount; ++s) {
      const IntegSlotRow& slot = IntegSlot[s];
      if (EqualsIgnoreCase(slot.Arg2, param) || EqualsIgnoreCase(slot.Arg3, param) ||
          EqualsIgnoreCase(slot.Arg4, param) || slot.Expr.find(param) != std::string::npos)
        found = true;
    }
    if (!found) return Report(2);
  }
  for (int i = 1; i <= row.Count; ++i)
    if (mark[i]) return Report(3);
}

void CollectFreeVariables() {
  UserFuncHeadRow& head = UserFuncHead[UserFuncNext];
  const UserFuncBodyRow& row = UserFuncBody[UserFuncNext];
  bool taken[kMaxTokens + 1] = {};
  int p = 0;
  for (int i = 1; i <= row.Count; ++i) {
    if (taken[i] || !IsFreeName(row, i)) continue;
    for (int j = i + 1; j <= row.Count; ++j)
      if (row.Text[j] == row.Text[i]) taken[j] = true;
    if (++p == 11) {
      Report(5);
      head.ParamCount = 10;
      return;
    }
    head.Param[p] = row.Text[i];
  }
  head.ParamCount = static_cast<int16_t>(p);
}

void ExpandIntegSlots() { ExpandSlots("integ"); }
void ExpandSgmSlots() { ExpandSlots("sgm"); }

bool RegisterFunction(std::string_view text) {
  ExprText = LTrim(text);
  SplitAtEquals();
  if (ExtractIntegrals() < 0 || ExtractSigmas() < 0) return false;
  ParseFunctionHead();
  if (ErrorFlag == 1) return false;
  ErrorFlag = 0;
  Tokenize();
  if (ErrorFlag == 1) return false;
  ErrorFlag = 0;
  ToPostfix(UserFuncNext);
  if (ExprLeft.empty()) CollectFreeVariables();
  else CheckParameterUse();
  if (ErrorFlag == 1) return false;
  ExpandIntegSlots();
  if (ErrorFlag == 1) return false;
  ExpandSgmSlots();
  if (ErrorFlag == 1) return false;
  if (++UserFuncNext == kMaxRows + 1) {
    ShowErrorMessage(9);
    UserFuncNext = kMaxRows;
    return false;
  }
  return true;
}

bool RegisterStoredLine(std::string line) {
  if (RegisteredFunctionCount() == kMaxRows - 1) {
    ShowErrorMessage(9);
    return false;
  }
  std::replace(line.begin(), line.end(), '@', ',');
  // Each row starts empty, so a line a step stops on keeps no leftovers. Its integ and sgm calls
  // are moved out before tokenizing, so that their commas and length do not count against the
  // body, and written back in full afterwards, as Rec stores them.
  UserFuncHead[UserFuncNext] = UserFuncHeadRow{};
  UserFuncBody[UserFuncNext] = UserFuncBodyRow{};
  ExprText = line;
  SplitAtEquals();
  const bool extracted = ExtractIntegrals() >= 0 && ExtractSigmas() >= 0;
  ParseFunctionHead();
  if (extracted) {
    Tokenize();
    ExpandIntegSlots();
    ExpandSgmSlots();
  }
  ++UserFuncNext;
  return true;
}

namespace {

// The compiled body of a registered row, kept for its next calls while the row's token texts,
// its parameters and the kinds of the body's names stay as they were compiled. Only a body
// without integ or sgm, whose parameters start with a letter or "_", is kept.
struct CompiledBody {
  bool kept = false;
  std::vector<std::string> tokens, params;
  ClassifiedNames names;
  int16_t count = 0;
  std::array<TokText, kMaxTokens + 1> value;
  std::array<int16_t, kMaxTokens + 1> kind{}, link{};
  // The entries that take an argument: entry, parameter.
  std::vector<std::pair<int16_t, int16_t>> arguments;
  // The evaluator's steps are worked out once, with the arguments as numbers: they depend on
  // an argument's value only where it is the exponent of the power after it.
  bool prepared = false;

  bool Fits(const UserFuncHeadRow& head, const UserFuncBodyRow& body) const {
    if (!kept || body.Count != static_cast<int>(tokens.size()) || head.ParamCount != static_cast<int>(params.size()))
      return false;
    for (int i = 1; i <= body.Count; ++i)
      if (body.Text[i] != tokens[i - 1]) return false;
    for (int i = 1; i <= head.ParamCount; ++i)
      if (head.Param[i] != params[i - 1]) return false;
    return names.StillAlike();
  }

  // Keeps the postfix row of n entries just compiled from the body.
  void Keep(const UserFuncHeadRow& head, const UserFuncBodyRow& body, int16_t n) {
    kept = false;
    for (int i = 1; i <= head.ParamCount; ++i) {
      const std::string& param = head.Param[i];
      if (param.empty() || !(std::isalpha(static_cast<unsigned char>(param[0])) || param[0] == '_')) return;
    }
    tokens.assign(body.Text.begin() + 1, body.Text.begin() + 1 + body.Count);
    params.assign(head.Param.begin() + 1, head.Param.begin() + 1 + head.ParamCount);
    names.Record(UserFuncBody[UserFuncNext]);
    count = n;
    arguments.clear();
    for (int j = 1; j <= n; ++j) {
      value[j] = TokenValue[j];
      kind[j] = TokenKind[j];
      for (int i = 1; i <= head.ParamCount; ++i)
        if (value[j] == head.Param[i]) {
          arguments.emplace_back(j, i);
          break;
        }
      value[j].Prime();
    }
    prepared = true;
    for (const auto& [entry, param] : arguments) {
      value[entry].SetNumber(0);
      if (entry < n && kind[entry + 1] == 2 && value[entry + 1].Op() == OpCode::Pow) prepared = false;
    }
    if (prepared) PrepareKeptRow(value.data(), kind.data(), link.data(), n);
    kept = true;
  }
};
std::array<CompiledBody, kMaxRows + 1> compiledBodies;

// The row a kept body is evaluated in, one per nesting depth.
struct CallRow {
  std::array<TokText, kMaxTokens + 1> value;
  std::array<int16_t, kMaxTokens + 1> kind, link;
};

// Any failure inside a call ends it as a failure of the enclosing evaluation; the step that
// failed has already shown its message.
double CallFailed() {
  ErrorFlag = 1;
  return 0.0;
}

// A call of a kept body: its row with the arguments, evaluated apart from the caller's row.
double CallKept(const CompiledBody& body, const double* args) {
  static std::vector<std::unique_ptr<CallRow>> rows;
  while (static_cast<int>(rows.size()) < callDepth) rows.push_back(std::make_unique<CallRow>());
  CallRow& row = *rows[callDepth - 1];
  const int16_t n = body.count;
  for (int j = 1; j <= n; ++j) {
    row.value[j] = body.value[j];
    row.kind[j] = body.kind[j];
    row.link[j] = body.link[j];
  }
  for (const auto& [entry, param] : body.arguments) {
    // A number's step takes its value as read.
    TokText& t = row.value[entry];
    const int8_t step = t.Step();
    t.SetNumber(args[param]);
    t.Value();
    t.SetStep(step);
  }
  // As the resolution of a body without integrals and sums leaves it.
  IntegActive = IntegActive == 1 ? 1 : -1;
  if (!body.prepared) PrepareKeptRow(row.value.data(), row.kind.data(), row.link.data(), n);
  const double v = EvaluateKeptRow(row.value.data(), row.kind.data(), row.link.data(), n);
  if (ErrorFlag == 1) return CallFailed();
  return v;
}

// A call that compiles the body: tokens, postfix, the arguments into the row and the integral
// slots, integrals, sums, evaluation. The caller's postfix row and integral slots are put back
// however the call ends (the caller evaluates its row in place).
double CallCompiling(int k, const double* args, int16_t p) {
  struct Saved {
    std::array<TokText, kMaxTokens + 1> value;
    std::array<int16_t, kMaxTokens + 1> kind, prec, link;
    std::array<IntegSlotRow, kMaxSlots + 1> slots;
    int16_t slotCount;
  };
  // One buffer per nesting depth, kept for reuse.
  static std::vector<std::unique_ptr<Saved>> buffers;
  while (static_cast<int>(buffers.size()) < callDepth) buffers.push_back(std::make_unique<Saved>());
  Saved& saved = *buffers[callDepth - 1];
  KeepRow(kMaxTokens, saved.value, saved.kind, saved.prec, saved.link);
  saved.slots = IntegSlot;
  saved.slotCount = IntegCount;
  struct Restore {
    Saved& s;
    ~Restore() {
      RestoreRow(kMaxTokens, s.value, s.kind, s.prec, s.link);
      IntegSlot = s.slots;
      IntegCount = s.slotCount;
    }
  } restore{saved};

  const UserFuncHeadRow head = UserFuncHead[k];
  const UserFuncBodyRow& body = UserFuncBody[k];
  std::string joined;
  for (int i = 1; i <= body.Count; ++i) joined += body.Text[i];
  ExprRight = joined;
  if (ExtractIntegrals() < 0 || ExtractSigmas() < 0) return CallFailed();
  Tokenize();
  if (ErrorFlag == 1) return CallFailed();
  const int16_t n = ToPostfix(UserFuncNext);
  if (IntegCount == 0 && ReuseCompiles) compiledBodies[k].Keep(head, body, n);
  for (int i = 1; i <= p; ++i) {
    for (int j = 1; j <= n; ++j)
      if (TokenValue[j] == head.Param[i]) TokenValue[j].SetNumber(args[i]);
    for (int s = 1; s <= IntegCount; ++s) {
      IntegSlotRow& slot = IntegSlot[s];
      for (std::string* field : {&slot.Arg2, &slot.Arg3, &slot.Arg4})
        if (*field == head.Param[i]) *field = NumText(args[i]);
    }
  }
  // The slots now hold the body's integrals: they are computed for this call.
  for (int s = 1; s <= IntegCount; ++s) IntegSlot[s].Cached = -1;
  const int16_t resolved = ResolveIntegrals(n);
  if (resolved < 0) return CallFailed();
  int16_t m;
  {
    RaiseUserFuncNext raised;
    m = ResolveSigmas(resolved);
  }
  if (m < 0) return CallFailed();
  const double v = EvaluatePostfix(m);
  if (ErrorFlag == 1) return CallFailed();
  return v;
}

}  // namespace

double CallUserFunction(const std::string& name, const double* args, int16_t p) {
  struct Depth {
    Depth() { ++callDepth; }
    ~Depth() { --callDepth; }
  } depth;
  int k = 0;
  for (int r = 1, last = UserFuncNext - 1; r <= last && k == 0; ++r)
    if (UserFuncHead[r].Name == name && UserFuncHead[r].ParamCount == p) k = r;
  if (k == 0) {
    Report(4);
    return 0;
  }
  if (callDepth > kMaxCallDepth) {
    Ui().MessageBoxOk("Out of stack space", "TANDRO");
    return CallFailed();
  }
  const CompiledBody& kept = compiledBodies[k];
  if (ReuseCompiles && kept.Fits(UserFuncHead[k], UserFuncBody[k])) return CallKept(kept, args);
  return CallCompiling(k, args, p);
}

}  // namespace Module1
