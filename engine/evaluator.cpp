// Postfix evaluator: computes a postfix row with a stack of Doubles, resolving free names and
// writing their values back into the global row as number text.
#include <cmath>

#include "engine/chain.h"
#include "engine/constexpr_reader.h"
#include "engine/engine.h"
#include "engine/messages.h"
#include "engine/numtext.h"
#include "engine/protocol.h"
#include "engine/ui.h"

namespace Module1 {

void KeepRow(int n, RowTexts& value, RowNumbers& kind, RowNumbers& prec, RowNumbers& link) {
  for (int i = 1; i <= n; ++i) {
    value[i] = TokenValue[i];
    kind[i] = TokenKind[i];
    prec[i] = TokenPrec[i];
    link[i] = TokenLink[i];
  }
}

void RestoreRow(int n, const RowTexts& value, const RowNumbers& kind, const RowNumbers& prec,
                const RowNumbers& link) {
  for (int i = 1; i <= n; ++i) {
    TokenValue[i] = value[i];
    TokenKind[i] = kind[i];
    TokenPrec[i] = prec[i];
    TokenLink[i] = link[i];
  }
}
namespace {

// How the evaluation takes an entry, worked out once from its kind, its text and the links.
enum class Step : int8_t {
  Passed = 1,  // parentheses, commas: nothing to do
  Number,
  Pi,
  E,
  Operand,  // an operand not read yet (reading it may fail): read when it is reached
  Name,     // a name that takes its value
  Target,   // a name that takes its value, read again by its repeats
  Repeat,   // a repeated name: reads the number text its first occurrence took
  Add,
  Sub,
  Mul,
  Div,
  Binary,
  // A number and the operator after it, taken as one step.
  ConstAdd,
  ConstSub,
  ConstMul,
  ConstDiv,
  ConstBinary,
  ConstPower,  // a whole power from 1 to 16
  // PI and the operator after it (2*PI), taken as one step.
  PiAdd,
  PiSub,
  PiMul,
  PiDiv,
  // A name, a number and the operator after them (x+5), taken as one step.
  NameConstAdd,
  NameConstSub,
  NameConstMul,
  NameConstDiv,
  NameConstPower,
  // The same for a name that its repeats read again.
  TargetConstAdd,
  TargetConstSub,
  TargetConstMul,
  TargetConstDiv,
  TargetConstPower,
  // A number, a name and + - * / after them (5+x), taken as one step; the same for a name
  // that its repeats read again.
  ConstNameAdd,
  ConstNameSub,
  ConstNameMul,
  ConstNameDiv,
  ConstTargetAdd,
  ConstTargetSub,
  ConstTargetMul,
  ConstTargetDiv,
  Unary,
  Call,
};

// The entries of a postfix row with their kinds and links.
struct RowView {
  const TokText* value;
  const int16_t* kind;
  const int16_t* link;
};

Step OperandStep(const RowView& row, int i, const bool* target) {
  switch (row.value[i].KnownClass()) {
    case TokText::Class::Number: return Step::Number;
    case TokText::Class::Pi: return Step::Pi;
    case TokText::Class::E: return Step::E;
    case TokText::Class::Other: return row.link[i] > 0 ? Step::Repeat : target[i] ? Step::Target : Step::Name;
    case TokText::Class::Unknown: break;
  }
  return Step::Operand;
}

Step OperatorStep(const TokText& t) {
  switch (t.Op()) {
    case OpCode::Add: return Step::Add;
    case OpCode::Sub: return Step::Sub;
    case OpCode::Mul: return Step::Mul;
    case OpCode::Div: return Step::Div;
    default: return Step::Binary;
  }
}

// The step `first` + (op - Add) of a family of steps laid out in the order Add, Sub, Mul, Div.
Step Shifted(Step first, Step op) {
  return static_cast<Step>(static_cast<int>(first) + static_cast<int>(op) - static_cast<int>(Step::Add));
}

void PrepareSteps(RowView row, int16_t m) {
  bool target[kMaxTokens + 1] = {};  // the names that repeats read
  for (int i = 1; i <= m; ++i)
    if (row.kind[i] == 3 && row.link[i] > 0) target[row.link[i]] = true;
  for (int i = 1; i <= m; ++i) {
    const TokText& t = row.value[i];
    const int16_t kind = row.kind[i];
    Step step = Step::Passed;
    if (kind == 3) {
      step = OperandStep(row, i, target);
      if (step == Step::Number) t.Value();  // read here: the steps take it as known
    } else if (kind == 2) {
      step = OperatorStep(t);
    } else if (kind == 1) {
      step = Step::Unary;
    } else if (kind >= 5) {
      step = Step::Call;
    }
    t.SetStep(static_cast<int8_t>(step));
  }
  // A number or PI right before an operator is taken with it.
  for (int i = 1; i < m; ++i) {
    if (row.kind[i + 1] != 2) continue;
    const TokText& t = row.value[i];
    const Step op = OperatorStep(row.value[i + 1]);
    const auto step = static_cast<Step>(t.Step());
    Step fused = step;
    if (step == Step::Number) {
      fused = op == Step::Binary ? Step::ConstBinary : Shifted(Step::ConstAdd, op);
      const double n = t.KnownValue();
      if (row.value[i + 1].Op() == OpCode::Pow && n >= 1 && n <= 16 && n == std::trunc(n)) fused = Step::ConstPower;
    } else if (step == Step::Pi && op != Step::Binary) {
      fused = Shifted(Step::PiAdd, op);
    }
    t.SetStep(static_cast<int8_t>(fused));
  }
  // And a name right before such a number: + - * / or a whole power, in the order of the
  // NameConst... and TargetConst... steps.
  for (int i = 1; i < m; ++i) {
    const TokText& t = row.value[i];
    const auto step = static_cast<Step>(t.Step()), next = static_cast<Step>(row.value[i + 1].Step());
    if (step != Step::Name && step != Step::Target) continue;
    int op;
    if (next >= Step::ConstAdd && next <= Step::ConstDiv) op = static_cast<int>(next) - static_cast<int>(Step::ConstAdd);
    else if (next == Step::ConstPower) op = 4;
    else continue;
    const Step first = step == Step::Name ? Step::NameConstAdd : Step::TargetConstAdd;
    t.SetStep(static_cast<int8_t>(static_cast<int>(first) + op));
  }
  // And a number right before a name with + - * / after it, in the order of the ConstName...
  // and ConstTarget... steps.
  for (int i = 1; i + 2 <= m; ++i) {
    const TokText& t = row.value[i];
    const auto name = static_cast<Step>(row.value[i + 1].Step()), op = static_cast<Step>(row.value[i + 2].Step());
    if (static_cast<Step>(t.Step()) != Step::Number || (name != Step::Name && name != Step::Target)) continue;
    if (op < Step::Add || op > Step::Div) continue;
    t.SetStep(static_cast<int8_t>(Shifted(name == Step::Name ? Step::ConstNameAdd : Step::ConstTargetAdd, op)));
  }
}

// The values the names of a row take in one evaluation, and what their number texts read as
// for the repeats that read them.
struct NameValues {
  int16_t count = 0;
  int16_t entry[kMaxTokens + 1];  // the entries that took a value, in order
  bool named[kMaxTokens + 1];     // set for every name entry that repeats read
  double value[kMaxTokens + 1];
  bool textRead[kMaxTokens + 1];
  double textValue[kMaxTokens + 1];

  double TextValue(RowView row, int k) {
    if (!named[k]) return row.value[k].Value();
    if (!textRead[k]) {
      textValue[k] = RoundFifteen(value[k]);
      textRead[k] = true;
    }
    return textValue[k];
  }
};

enum class Taken : int8_t { Yes, No, Failed };

// The value of a name outside a run with a free variable: v keeps its value when the name
// takes none.
Taken AskedValue(const TokText& t, double& v) {
  if (StopFlag == 1) return Taken::No;  // v keeps the value of the preceding entry; nothing is asked
  if (UnknownVarMode == 0 || UnknownVarMode == 1) {
    v = UnknownVarMode;
    return Taken::Yes;
  }
  std::string answer = Ui().InputBox(t.str(), kInputTitle, "0");
  if (IsNumberText(answer)) {
    v = LeadingNumber(answer);
  } else {
    v = EvaluateConstExpr(answer);
    // An answer whose reading reported a message ends the evaluation.
    if (ErrorFlag == 1) return Taken::Failed;
  }
  return Taken::Yes;
}

// Evaluates entries 1..m of the row by their steps; ErrorFlag is 1 when it failed. With
// keepNames the entries whose names took a value are listed in names.
template <bool keepNames>
[[gnu::always_inline]] inline double Run(const RowView row, const int16_t m, NameValues& names) {
  ErrorFlag = 0;
  // VarValue, read again after every call out of the loop: only a call changes it (an
  // integral inside a user function).
  double var = VarValue;
  // The top value stays in `top`, which is also the value of the last entry taken; the
  // values below it lie in stack[1..s-1], at sp = stack + s the top once it is written out.
  // stack[0] is 0.
  double stack[kMaxTokens + 2];
  double* sp = stack;
  double top = 0;
  auto push = [&](double v) {
    *sp++ = top;
    top = v;
  };
  auto depth = [&] { return static_cast<int16_t>(sp - stack); };
  double args[kMaxParams + 1];
  const TokText* entry = row.value;
  const TokText* const last = row.value + m;
  auto index = [&] { return static_cast<int>(entry - row.value); };
  auto malformed = [] {
    // An operator that would take its operands from below the bottom of the stack.
    ShowErrorMessage(22);
    ErrorFlag = 1;
    return 0.0;
  };
  auto freeVariable = [] { return VarSource == 1 || IntegActive == 1; };
  // The name entry took v.
  auto keep = [&](double v) {
    if constexpr (keepNames) {
      names.value[index()] = v;
      names.entry[++names.count] = static_cast<int16_t>(index());
    }
  };
  // The name entry takes VarValue in a run with a free variable; otherwise it is asked for
  // or left as it is (taken says which), and the stack's top keeps the value of the entry
  // before when it takes none.
  auto nameValue = [&](Taken& taken) {
    taken = Taken::Yes;
    double v = var;
    if (!freeVariable()) {
      v = top;
      taken = AskedValue(*entry, v);
      var = VarValue;
    }
    if (taken == Taken::Yes) keep(v);
    return v;
  };
  double r;  // the result of an operator step
  while (entry != last) {
    ++entry;
    const auto step = static_cast<Step>(entry->Step());
    switch (step) {
      case Step::Operand:
        // Read now: a text that cannot be read fails here, where its value is taken.
        switch (entry->Classify()) {
          case TokText::Class::Pi: push(kPI); break;
          case TokText::Class::E: push(kE); break;
          case TokText::Class::Number: push(entry->Value()); break;
          default:
            if (row.link[index()] > 0) {
              push(names.TextValue(row, row.link[index()]));
              break;
            }
            goto target;
        }
        break;
      case Step::Number: push(entry->KnownValue()); break;
      case Step::Pi: push(kPI); break;
      case Step::E: push(kE); break;
      case Step::Repeat: push(names.TextValue(row, row.link[index()])); break;
      // A name and the number's step after it, as one step when the name takes VarValue.
      case Step::NameConstAdd:
        if (!freeVariable()) goto name;
        r = var + entry[1].KnownValue();
        goto nameFused;
      case Step::NameConstSub:
        if (!freeVariable()) goto name;
        r = var - entry[1].KnownValue();
        goto nameFused;
      case Step::NameConstMul:
        if (!freeVariable()) goto name;
        r = var * entry[1].KnownValue();
        goto nameFused;
      case Step::NameConstDiv:
        if (!freeVariable()) goto name;
        r = var / entry[1].KnownValue();
        goto nameFused;
      case Step::NameConstPower:
        if (!freeVariable()) goto name;
        r = WholePower(var, entry[1].KnownValue());
        goto nameFused;
      case Step::TargetConstAdd:
        if (!freeVariable()) goto target;
        r = var + entry[1].KnownValue();
        goto targetFused;
      case Step::TargetConstSub:
        if (!freeVariable()) goto target;
        r = var - entry[1].KnownValue();
        goto targetFused;
      case Step::TargetConstMul:
        if (!freeVariable()) goto target;
        r = var * entry[1].KnownValue();
        goto targetFused;
      case Step::TargetConstDiv:
        if (!freeVariable()) goto target;
        r = var / entry[1].KnownValue();
        goto targetFused;
      case Step::TargetConstPower:
        if (!freeVariable()) goto target;
        r = WholePower(var, entry[1].KnownValue());
      targetFused: {
        const int i = index();
        names.named[i] = true;
        names.value[i] = var;
        names.textRead[i] = false;
      }
      nameFused:
        keep(var);
        push(var);
        ++entry;  // the number's entry, taken with the operator after it
        goto fused;
      // A number, then a name and the operator after them, as one step when the name takes
      // VarValue; otherwise the number alone, the name and the operator taking their own steps.
      case Step::ConstNameAdd: case Step::ConstTargetAdd: r = entry->KnownValue() + var; goto constName;
      case Step::ConstNameSub: case Step::ConstTargetSub: r = entry->KnownValue() - var; goto constName;
      case Step::ConstNameMul: case Step::ConstTargetMul: r = entry->KnownValue() * var; goto constName;
      case Step::ConstNameDiv:
      case Step::ConstTargetDiv:
        r = entry->KnownValue() / var;
      constName:
        if (!freeVariable()) {
          push(entry->KnownValue());
          break;
        }
        ++entry;
        keep(var);
        if (step >= Step::ConstTargetAdd) {
          const int i = index();
          names.named[i] = true;
          names.value[i] = var;
          names.textRead[i] = false;
        }
        ++entry;  // the operator's entry
        if (std::isfinite(r)) {
          ErrorFlag = 0;
          push(r);
          break;
        }
        push(entry[-2].KnownValue());
        push(var);
        goto apply;
      case Step::Name:
      name: {
        Taken taken;
        const double v = nameValue(taken);
        if (taken == Taken::Failed) return 0;
        push(v);
        break;
      }
      case Step::Target:
      target: {
        Taken taken;
        const double v = nameValue(taken);
        if (taken == Taken::Failed) return 0;
        const int i = index();
        names.named[i] = taken == Taken::Yes;
        names.value[i] = v;
        names.textRead[i] = false;
        push(v);
        break;
      }
      // b + a, b - a, b * a and b / a with a finite result need none of ApplyOperator's
      // checks; any other operator or result goes through it. A number taken at once by the
      // operator after it (Const...) needs no place on the stack unless ApplyOperator computes.
      case Step::ConstAdd: r = top + entry->KnownValue(); goto fused;
      case Step::ConstSub: r = top - entry->KnownValue(); goto fused;
      case Step::ConstMul: r = top * entry->KnownValue(); goto fused;
      case Step::ConstDiv: r = top / entry->KnownValue(); goto fused;
      case Step::ConstPower: r = WholePower(top, entry->KnownValue()); goto fused;
      case Step::PiAdd: r = top + kPI; goto fusedPi;
      case Step::PiSub: r = top - kPI; goto fusedPi;
      case Step::PiMul: r = top * kPI; goto fusedPi;
      case Step::PiDiv:
        r = top / kPI;
      fusedPi:
        ++entry;
        if (std::isfinite(r)) {
          ErrorFlag = 0;
          top = r;
          break;
        }
        push(kPI);
        goto apply;
      case Step::ConstBinary:
        r = NAN;
      fused:
        if (std::isfinite(r)) {
          ErrorFlag = 0;
          top = r;
          ++entry;
          break;
        }
        push(entry->KnownValue());
        ++entry;
        goto apply;
      case Step::Add: if (sp == stack) return malformed(); r = sp[-1] + top; goto plain;
      case Step::Sub: if (sp == stack) return malformed(); r = sp[-1] - top; goto plain;
      case Step::Mul: if (sp == stack) return malformed(); r = sp[-1] * top; goto plain;
      case Step::Div: if (sp == stack) return malformed(); r = sp[-1] / top; goto plain;
      case Step::Binary:
        if (sp == stack) return malformed();
        r = NAN;
        if (entry->Op() == OpCode::Pow && IsWholeExponent(top))
          r = WholePower(sp[-1], top);
      plain:
        if (std::isfinite(r)) {
          ErrorFlag = 0;
          top = r;
          --sp;
          break;
        }
      apply:
        // ApplyOperator reads its operands from the stack; entry is the operator's.
        *sp = top;
        r = ApplyOperator(*entry, stack, depth(), 2);
        var = VarValue;
        if (ErrorFlag == 1) return 0;
        top = r;
        --sp;
        break;
      case Step::Unary:
        *sp = top;
        r = ApplyOperator(*entry, stack, depth(), 1);
        var = VarValue;
        if (ErrorFlag == 1) return 0;
        top = r;
        break;
      case Step::Call: {
        const int p = row.kind[index()] - 4;
        const int s = depth();
        if (s - p + 1 < 0) return malformed();
        *sp = top;
        for (int k = 1; k <= p; ++k) args[k] = stack[s - p + k];
        r = ApplyOperator(*entry, args, static_cast<int16_t>(p), static_cast<int16_t>(p));
        var = VarValue;
        if (ErrorFlag == 1) return 0;
        sp = stack + s - p + 1;
        top = r;
        break;
      }
      case Step::Passed: break;
    }
  }
  return top;
}

RowView GlobalRow() { return {TokenValue.data(), TokenKind.data(), TokenLink.data()}; }

}  // namespace

void LinkRepeatedOperands(int16_t m) {
  for (int i = 1; i <= m; ++i) TokenLink[i] = 0;
  for (int i = 1; i <= m; ++i) {
    if (TokenKind[i] != 3) continue;
    for (int j = i + 1; j <= m; ++j)
      if (TokenKind[j] == 3 && TokenLink[j] == 0 && TokenValue[j].SameText(TokenValue[i])) TokenLink[j] = static_cast<int16_t>(i);
  }
}

double EvaluatePostfix(int16_t m) {
  ErrorFlag = 0;
  LinkRepeatedOperands(m);
  PrepareSteps(GlobalRow(), m);
  // The row is read in place: a user-function call inside puts it back as it found it. The
  // names take their values as number texts once the evaluation has succeeded.
  NameValues names;
  const double v = Run<true>(GlobalRow(), m, names);
  if (ErrorFlag == 1) return 0;
  for (int k = 1; k <= names.count; ++k) TokenValue[names.entry[k]].SetNumber(names.value[names.entry[k]]);
  return v;
}

void PrepareKeptRow(const TokText* value, const int16_t* kind, int16_t* link, int16_t m) {
  // Only a name reads its repeats; a number's link is never read.
  auto isName = [&](int i) { return kind[i] == 3 && value[i].KnownClass() == TokText::Class::Other; };
  for (int i = 1; i <= m; ++i) link[i] = 0;
  for (int i = 1; i <= m; ++i) {
    if (!isName(i) || link[i] > 0) continue;
    for (int j = i + 1; j <= m; ++j)
      if (link[j] == 0 && isName(j) && value[j].SameText(value[i])) link[j] = static_cast<int16_t>(i);
  }
  PrepareSteps({value, kind, link}, m);
}

double EvaluateKeptRow(const TokText* value, const int16_t* kind, const int16_t* link, int16_t m) {
  NameValues names;
  return Run<false>({value, kind, link}, m, names);
}

void PrimeRow(int16_t m) {
  LinkRepeatedOperands(m);
  for (int i = 1; i <= m; ++i) TokenValue[i].Prime();
  PrepareSteps(GlobalRow(), m);
}

namespace {
[[gnu::noinline]] bool RunPrimedRow(const SavedRow& saved, double x, double& value) {
  VarValue = x;
  NameValues names;
  value = Run<false>({saved.Value.data(), saved.Kind.data(), saved.Link.data()}, saved.Count, names);
  if (ErrorFlag != 1) [[likely]] return true;
  VarSource = -1;
  return false;
}
}  // namespace

bool EvaluatePrimedRow(const SavedRow& saved, double x, double& value) { return RunPrimedRow(saved, x, value); }

namespace {
bool RunPrimedRowOf(const void* saved, double x, double& value) {
  return RunPrimedRow(*static_cast<const SavedRow*>(saved), x, value);
}
}  // namespace

// Here beside the evaluator, so that a plot's road without sums is one call.
bool EvaluateAt(const SavedRow& saved, double x, double& value) {
  if (saved.HasSums) [[unlikely]] return EvaluateWithSums(saved, x, value);
  VarValue = x;
  return saved.RowChain.Evaluate(x, value, &RunPrimedRowOf, &saved);
}

}  // namespace Module1
