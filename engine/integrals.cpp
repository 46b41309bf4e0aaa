// integ and sgm: their calls are moved into slots before tokenizing and replaced by their
// computed values in the postfix row after compiling.
#include <algorithm>
#include <memory>
#include <optional>
#include <string>

#include "engine/chain.h"
#include "engine/classified_names.h"
#include "engine/constexpr_reader.h"
#include "engine/engine.h"
#include "engine/messages.h"
#include "engine/numtext.h"
#include "engine/runtime_failure.h"
#include "engine/ui.h"

namespace Module1 {
namespace {

int16_t Failed(int16_t code) {
  ShowErrorMessage(code);
  ErrorFlag = 1;
  return -1;
}

int16_t Extract(std::string_view word) {
  size_t from = 0;
  while (true) {
    const size_t p = ExprRight.find(word, from);
    if (p == std::string::npos) return 0;
    const size_t q = p + word.size();
    if (q >= ExprRight.size() || ExprRight[q] != '(') return Failed(22);
    size_t c = q + 1;
    for (int d = 1; c < ExprRight.size(); ++c) {
      if (ExprRight[c] == '(') ++d;
      if (ExprRight[c] == ')' && --d == 0) break;
    }
    if (c >= ExprRight.size()) return Failed(22);
    if (IntegCount == kMaxSlots) return Failed(25);
    ++IntegCount;
    CheckArgumentCount(std::string_view(ExprRight).substr(q, c - q + 1), 4);
    // The arguments are split from the right, so commas inside the expression stay in it.
    size_t commas[3];
    int found = 0;
    for (size_t i = c - 1; i > q && found < 3; --i)
      if (ExprRight[i] == ',') commas[found++] = i;
    if (found < 3) return Failed(26);
    IntegSlotRow& slot = IntegSlot[IntegCount];
    slot.Arg4 = ExprRight.substr(commas[0] + 1, c - commas[0] - 1);
    slot.Arg3 = ExprRight.substr(commas[1] + 1, commas[0] - commas[1] - 1);
    slot.Arg2 = ExprRight.substr(commas[2] + 1, commas[1] - commas[2] - 1);
    slot.Expr = ExprRight.substr(q + 1, commas[2] - q - 1);
    ExprRight = ExprRight.substr(0, q + 1) + std::to_string(IntegCount) + ExprRight.substr(c);
    from = q + 1;
  }
}

// The value of a bound or first/last value: PI, E, a number, a constant expression, or a name
// asked for (the variable of the integrand itself takes VarValue).
std::optional<double> ReadBound(const std::string& text, const std::optional<std::string>& variable) {
  if (text == "PI") return kPI;
  if (text == "E") return kE;
  if (IsNumberText(text)) return LeadingNumber(text);
  std::string reply = text;
  if (IsPlainIdentifier(text) == 1) {
    if (variable == text) return VarValue;
    reply = Ui().InputBox(text, kInputTitle, "0");
    if (IsNumberText(reply)) return LeadingNumber(reply);
  }
  double v = EvaluateConstExpr(reply);
  // A bound whose reading reported a message ends the computation.
  if (ErrorFlag == 1) return std::nullopt;
  return v;
}

// The variable of the integrand or summand just compiled into the scratch row: its first free
// name, none without one (the row's parameters beyond its count are left from earlier compiles).
std::optional<std::string> CompiledVariable() {
  const UserFuncHeadRow& head = UserFuncHead[UserFuncNext];
  if (head.ParamCount < 1) return std::nullopt;
  return head.Param[1];
}

// The division count: a number's prefix, a constant expression or an asked name.
std::optional<double> ReadCount(const std::string& text) {
  if (IsNumberText(text)) return LeadingNumber(text);
  std::string reply = text;
  if (IsPlainIdentifier(text) == 1) {
    reply = Ui().InputBox(text, kInputTitle, "0");
    if (IsNumberText(reply)) return LeadingNumber(reply);
  }
  double v = EvaluateConstExpr(reply);
  if (ErrorFlag == 1) return std::nullopt;
  return v;
}

// A value rounded into the 16-bit range; nullopt when it lies outside.
std::optional<int32_t> Round16(double v) {
  if (!(v >= -32768.5 && v <= 32767.5)) return std::nullopt;
  double r = std::nearbyint(v);
  if (r < -32768 || r > 32767) return std::nullopt;
  return static_cast<int32_t>(r);
}

struct Compiled {
  int16_t count = 0;
  std::array<TokText, kMaxTokens + 1> value;
  std::array<int16_t, kMaxTokens + 1> kind{}, prec{}, link{};
};

void Keep(Compiled& c, int16_t n) {
  c.count = n;
  KeepRow(n, c.value, c.kind, c.prec, c.link);
}

void Restore(const Compiled& c) { RestoreRow(c.count, c.value, c.kind, c.prec, c.link); }

// Tokenizes and compiles the slot's expression into the scratch row; false on a message.
bool CompileSlotExpression(int16_t k, Compiled& kept) {
  ErrorFlag = 0;
  StopFlag = 0;
  ExprRight = IntegSlot[k].Expr;
  ExprLeft.clear();
  Tokenize();
  if (ErrorFlag == 1) return false;
  const int16_t n = ToPostfix(UserFuncNext);
  // Read once here, so that the copy each evaluation restores knows what its texts read as.
  for (int i = 1; i <= n; ++i) TokenValue[i].Prime();
  Keep(kept, n);
  CollectFreeVariables();
  return true;
}

// A summand compiled once and kept for the next computations of the same text while its
// names keep their kinds, with the free variables its compile found. One per scratch row and
// slot: a sum nested in another one's summand compiles into a higher row.
struct KeptSummand {
  bool kept = false;
  bool busy = false;  // its sum is being computed
  std::string expr;
  ClassifiedNames names;
  Compiled row;
  UserFuncHeadRow head;
  Compiled work;  // the row of the computation in progress
};

// The compile of the sum in slot k into `kept`, as CompileSlotExpression does, from the kept
// summand when it fits.
bool CompileSummand(int16_t k, KeptSummand& summand, Compiled& kept) {
  if (ReuseCompiles && summand.kept && summand.expr == IntegSlot[k].Expr && summand.names.StillAlike()) {
    ErrorFlag = 0;
    StopFlag = 0;
    ExprRight = summand.expr;
    ExprLeft.clear();
    UserFuncHeadRow& head = UserFuncHead[UserFuncNext];
    head.ParamCount = summand.head.ParamCount;
    for (int p = 1; p <= head.ParamCount; ++p) head.Param[p] = summand.head.Param[p];
    kept.count = summand.row.count;
    for (int i = 1; i <= kept.count; ++i) {
      kept.value[i] = summand.row.value[i];
      kept.kind[i] = summand.row.kind[i];
      kept.prec[i] = summand.row.prec[i];
      kept.link[i] = summand.row.link[i];
    }
    return true;
  }
  summand.kept = false;
  if (!CompileSlotExpression(k, kept)) return false;
  // A compile whose free-variable step drew a message is done again each time.
  if (ErrorFlag == 1 || !ReuseCompiles) return true;
  summand.expr = IntegSlot[k].Expr;
  summand.names.Record(UserFuncBody[UserFuncNext]);
  summand.row.count = kept.count;
  for (int i = 1; i <= kept.count; ++i) {
    summand.row.value[i] = kept.value[i];
    summand.row.kind[i] = kept.kind[i];
    summand.row.prec[i] = kept.prec[i];
    summand.row.link[i] = kept.link[i];
  }
  summand.head = UserFuncHead[UserFuncNext];
  summand.kept = true;
  return true;
}

// The kept summand of slot k at the current scratch row, and the row it is compiled into for
// this computation; a sum computed while the same one is (a sum that calls itself) has its own.
class SummandScope {
 public:
  explicit SummandScope(int16_t k) {
    static std::array<std::array<std::unique_ptr<KeptSummand>, kMaxSlots + 1>, kMaxRows + 2> table;
    auto& slot = table[std::clamp<int>(UserFuncNext, 0, kMaxRows + 1)][k];
    if (!slot) slot = std::make_unique<KeptSummand>();
    if (slot->busy) {
      own_ = std::make_unique<KeptSummand>();
      summand_ = own_.get();
    } else {
      summand_ = slot.get();
    }
    summand_->busy = true;
  }
  ~SummandScope() { summand_->busy = false; }
  SummandScope(const SummandScope&) = delete;
  SummandScope& operator=(const SummandScope&) = delete;
  KeptSummand& Summand() { return *summand_; }
  Compiled& Row() { return summand_->work; }

 private:
  KeptSummand* summand_;
  std::unique_ptr<KeptSummand> own_;
};

// Prepares a kept row for its evaluations (a sum's terms, an integral's points): its links and
// steps, and its chain.
Chain PrepareKeptTerms(Compiled& kept) {
  PrepareKeptRow(kept.value.data(), kept.kind.data(), kept.link.data(), kept.count);
  Chain chain;
  chain.Build(kept.value.data(), kept.kind.data(), kept.link.data(), kept.count);
  return chain;
}

// One evaluation of a kept row prepared by PrepareKeptTerms by the evaluator's loop, or, without
// ReuseCompiles, of the row restored into the global row.
bool EvaluateKeptByLoop(const void* row, double, double& value) {
  const Compiled& kept = *static_cast<const Compiled*>(row);
  if (ReuseCompiles) {
    value = EvaluateKeptRow(kept.value.data(), kept.kind.data(), kept.link.data(), kept.count);
  } else {
    Restore(kept);
    value = EvaluatePostfix(kept.count);
  }
  return true;
}

// The same, a row that is one chain computed as one.
[[gnu::always_inline]] inline double EvaluateKept(const Compiled& kept, const Chain& chain) {
  double v;
  if (!ReuseCompiles) {
    EvaluateKeptByLoop(&kept, VarValue, v);
  } else if (!chain.RunOne(VarValue, v)) {
    chain.Evaluate(VarValue, v, &EvaluateKeptByLoop, &kept);
  }
  return v;
}

// A run-time fault inside a computation ends it without a result.
std::nullopt_t ComputationFault(const RuntimeFailure& failure) {
  GraphMode = 0;
  StopFlag = 1;
  Ui().MessageBoxOk(failure.description, "TANDRO");
  return std::nullopt;
}

// Replaces each pair "k word" of the postfix row by the slot's computed value.
template <class ComputeSlot>
int16_t Resolve(int16_t n, std::string_view word, ComputeSlot compute) {
  // A row without the word stays as it is; only the flag ends as a resolution leaves it.
  bool found = false;
  for (int i = 1; i <= n && !found; ++i) found = TokenValue[i] == word;
  if (!found) {
    IntegActive = IntegActive == 1 ? 1 : -1;
    return n;
  }
  // A resolution nested in another one's computation (an integral in a function that an
  // integrand calls) gives the outer computation its flag back.
  struct ActiveScope {
    int16_t outer = IntegActive == 1 ? 1 : -1;
    ActiveScope() { IntegActive = 1; }
    ~ActiveScope() { IntegActive = outer; }
  } active;
  Compiled work;
  Keep(work, n);
  int count = n;
  for (int i = 1; i <= count; ++i) {
    if (!(work.value[i] == word)) continue;
    const int16_t k = RoundInt16(work.value[i - 1].Value());
    if (k < 1 || k > kMaxSlots) Fail(kOutOfRange);
    std::optional<double> v = compute(k, work, count);
    if (!v) return -1;
    work.value[i - 1].SetNumber(*v);
    work.kind[i - 1] = 3;
    work.prec[i - 1] = 4;
    work.link[i - 1] = 0;
    for (int j = i; j < count; ++j) {
      work.value[j] = work.value[j + 1];
      work.kind[j] = work.kind[j + 1];
      work.prec[j] = work.prec[j + 1];
      work.link[j] = work.link[j + 1];
    }
    --count;
    --i;
  }
  work.count = static_cast<int16_t>(count);
  Restore(work);
  return work.count;
}

}  // namespace

int16_t ExtractIntegrals() {
  IntegCount = 0;
  return Extract("integ");
}

int16_t ExtractSigmas() { return Extract("sgm"); }

int16_t ResolveIntegrals(int16_t n) {
  return Resolve(n, "integ", [](int16_t k, Compiled&, int) -> std::optional<double> {
    IntegSlotRow& slot = IntegSlot[k];
    if (slot.Cached > 0) return slot.Value;
    std::optional<double> v = ComputeIntegral(k);
    slot.Cached = 1;
    if (v) slot.Value = *v;
    return v;
  });
}

int16_t ResolveSigmas(int16_t n) {
  return Resolve(n, "sgm", [](int16_t k, Compiled& work, int count) -> std::optional<double> {
    // Rows end at 50: a sum that would compile above them is refused.
    if (UserFuncNext > kMaxRows) {
      Failed(25);
      return std::nullopt;
    }
    SgmVarActive = -1;
    SgmVarCount = 0;
    std::optional<double> v = ComputeSigma(k);
    IntegSlot[k].Cached = 1;
    if (v) IntegSlot[k].Value = *v;
    if (ErrorFlag > 0) return std::nullopt;
    if (SgmVarActive > 0) {
      // A name the sum asked for keeps its answer in the rest of the expression.
      for (int s = 1; s <= SgmVarCount; ++s)
        for (int j = 1; j <= count; ++j)
          if (work.value[j] == SgmVarName[s]) {
            work.value[j] = SgmVarValue[s];
            work.kind[j] = SgmVarKind[s];
            work.prec[j] = SgmVarPrec[s];
            work.link[j] = 0;
          }
    }
    return v;
  });
}

std::optional<double> ComputeIntegral(int16_t k) {
  Compiled kept;
  if (!CompileSlotExpression(k, kept)) return std::nullopt;
  const UserFuncHeadRow& head = UserFuncHead[UserFuncNext];
  if (head.ParamCount > 1) {
    Failed(24);
    return std::nullopt;
  }
  const IntegSlotRow slot = IntegSlot[k];
  const std::optional<std::string> variable = CompiledVariable();
  std::optional<double> a = ReadBound(slot.Arg2, std::nullopt);
  if (!a) return std::nullopt;
  std::optional<double> b = ReadBound(slot.Arg3, variable);
  if (!b) return std::nullopt;
  std::optional<double> count = ReadCount(slot.Arg4);
  if (!count) return std::nullopt;
  // A count beyond the 16-bit range counts as too large, below it as below 1.
  int32_t n = *count > 32767.5 ? 10000 : Round16(*count).value_or(0);
  if (n < 1 || !(*a < *b)) return std::nullopt;
  if (n % 2 == 1) ++n;
  if (n > 10000) n = 10000;
  const Chain chain = PrepareKeptTerms(kept);
  try {
    const double h = Checked((*b - *a) / n);
    double x = *a, sum = 0, f[3];
    for (int i = 0; i < n; i += 2) {
      for (int j = 0; j < 3; ++j) {
        VarValue = Checked(h * j + x);
        f[j] = EvaluateKept(kept, chain);
        VarValue = Checked(h * j + x);
        if (ErrorFlag == 1) return std::nullopt;
      }
      sum = Checked(Checked(Checked(f[0] + sum) + Checked(4 * f[1])) + f[2]);
      x = VarValue;
      Ui().YieldToEvents();
      if (StopFlag == 1) return std::nullopt;
    }
    return Checked(h * sum / 3);
  } catch (const RuntimeFailure& failure) {
    return ComputationFault(failure);
  }
}

std::optional<double> ComputeSigma(int16_t k) {
  SummandScope scope(k);
  Compiled& kept = scope.Row();
  if (!CompileSummand(k, scope.Summand(), kept)) return std::nullopt;
  const IntegSlotRow slot = IntegSlot[k];
  // Outer names: every occurrence of a plain name other than the summation variable.
  for (int i = 1; i <= kept.count; ++i) {
    const TokText& t = kept.value[i];
    if (t.IsPI() || t.IsE() || t.IsNumber()) continue;
    const std::string name = t.str();
    if (IsPlainIdentifier(name) != 1 || ClassifyName(name) != 3 || name == slot.Arg4) continue;
    double v = VarValue;
    if (VarSource <= 0) {
      std::string reply = Ui().InputBox(name, kInputTitle, "0");
      v = IsNumberText(reply) ? LeadingNumber(reply) : EvaluateConstExpr(reply);
      if (ErrorFlag == 1) return std::nullopt;
    }
    const std::string text = TrimNumText(v);
    kept.value[i] = text;
    kept.kind[i] = 3;
    kept.prec[i] = 4;
    kept.link[i] = 0;
    if (++SgmVarCount == 11) {
      SgmVarCount = 10;
      Failed(5);
      return std::nullopt;
    }
    SgmVarActive = 1;
    SgmVarName[SgmVarCount] = name;
    SgmVarValue[SgmVarCount] = text;
    SgmVarKind[SgmVarCount] = 3;
    SgmVarPrec[SgmVarCount] = 4;
  }
  const std::optional<std::string> variable = CompiledVariable();
  std::optional<double> first = ReadBound(slot.Arg2, std::nullopt);
  if (!first) return std::nullopt;
  std::optional<double> last = ReadBound(slot.Arg3, variable);
  if (!last) return std::nullopt;
  // First and last values outside the 16-bit range end the sum quietly.
  std::optional<int32_t> m = Round16(*first), M = Round16(*last);
  if (!m || !M || *M - *m <= 0) return std::nullopt;
  // The names the sum set are read once; every term evaluates the row as it stands.
  for (int i = 1; i <= kept.count; ++i) kept.value[i].Prime();
  const Chain chain = PrepareKeptTerms(kept);
  try {
    // The counter runs over whole values from m to M, all within the 16-bit range: its
    // rounding to 16 bits is the counter itself.
    double sum = 0;
    for (int32_t t = *m; t <= *M; ++t) {
      VarValue = t;
      const double f = EvaluateKept(kept, chain);
      VarValue = t;
      if (ErrorFlag == 1) return std::nullopt;
      sum = Checked(sum + f);
      VarValue = t + 1;
      Ui().YieldToEvents();
      if (StopFlag == 1) return std::nullopt;
    }
    return sum;
  } catch (const RuntimeFailure& failure) {
    return ComputationFault(failure);
  }
}

}  // namespace Module1
