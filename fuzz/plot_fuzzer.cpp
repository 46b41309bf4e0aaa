// A plot's road: Rec of the functions, compile of the Function box, evaluation at each point.
// Every evaluation is checked against a reference: the straightforward evaluator the engine
// had before its evaluation was made fast (a work copy of the row, the links found by their
// texts, a name's value read back through its 15-digit text). Value, flags, messages, and the
// global row after EvaluatePostfix must be the same to the last bit. The reference compiles
// every user function's body and every summand anew; rows with sums are checked against
// themselves evaluated that way.
//
// Lines: "R..." registers the rest (Rec), "A..." queues an input-box answer, "X..." adds a
// point, "V..."/"U..."/"S" set VarSource/UnknownVarMode/StopFlag before the evaluations (the
// flags of other runs, for the names' other roads); the first other line is the Function box.
#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>

#include "engine/constexpr_reader.h"
#include "engine/messages.h"
#include "engine/numtext.h"
#include "engine/protocol.h"
#include "fuzz/fuzz_engine.h"

namespace {

using namespace Module1;

struct RefRow {
  std::array<TokText, kMaxTokens + 1> text;
  std::array<int16_t, kMaxTokens + 1> kind{}, prec{}, link{};
  std::array<bool, kMaxTokens + 1> named{};
  std::array<double, kMaxTokens + 1> value{};
};

// The reference evaluation of entries 1..m of the row; names that take a value are marked.
double Reference(RefRow& w, int16_t m) {
  ErrorFlag = 0;
  for (int i = 1; i <= m; ++i) w.link[i] = 0;
  for (int i = 1; i <= m; ++i) {
    if (w.kind[i] != 3) continue;
    for (int j = i + 1; j <= m; ++j)
      if (w.kind[j] == 3 && w.link[j] == 0 && w.text[j] == w.text[i].str()) w.link[j] = static_cast<int16_t>(i);
  }
  double stack[kMaxTokens + 1];
  double args[kMaxParams + 1];
  stack[0] = 0;
  int s = 0;
  double v = 0;
  auto malformed = [] {
    ShowErrorMessage(22);
    ErrorFlag = 1;
    return 0.0;
  };
  auto take = [&](int i) {
    w.named[i] = true;
    w.value[i] = v;
  };
  for (int i = 1; i <= m; ++i) {
    const int16_t kind = w.kind[i];
    if (kind == 1) {
      v = ApplyOperator(w.text[i], stack, static_cast<int16_t>(s), 1);
      if (ErrorFlag == 1) return 0;
      stack[s] = v;
    } else if (kind == 2) {
      if (s < 1) return malformed();
      v = ApplyOperator(w.text[i], stack, static_cast<int16_t>(s), 2);
      if (ErrorFlag == 1) return 0;
      stack[--s] = v;
    } else if (kind == 3) {
      const TokText& t = w.text[i];
      if (t.IsPI()) {
        v = kPI;
      } else if (t.IsE()) {
        v = kE;
      } else if (t.IsNumber()) {
        v = t.Value();
      } else if (w.link[i] > 0) {
        const int k = w.link[i];
        v = w.named[k] ? RoundSignificant(w.value[k]) : w.text[k].Value();
      } else if (VarSource == 1 || IntegActive == 1) {
        v = VarValue;
        take(i);
      } else if (StopFlag == 1) {
      } else if (UnknownVarMode == 0 || UnknownVarMode == 1) {
        v = UnknownVarMode;
        take(i);
      } else {
        std::string answer = Ui().InputBox(t.str(), kInputTitle, "0");
        if (IsNumberText(answer)) {
          v = LeadingNumber(answer);
        } else {
          v = EvaluateConstExpr(answer);
          if (ErrorFlag == 1) return 0;
        }
        take(i);
      }
      stack[++s] = v;
    } else if (kind >= 5) {
      const int p = kind - 4;
      if (s - p + 1 < 0) return malformed();
      for (int k = 1; k <= p; ++k) args[k] = stack[s - p + k];
      v = ApplyOperator(w.text[i], args, static_cast<int16_t>(p), static_cast<int16_t>(p));
      if (ErrorFlag == 1) return 0;
      s = s - p + 1;
      stack[s] = v;
    }
  }
  return stack[s];
}

// The engine flags an evaluation reads and writes.
struct Flags {
  double varValue;
  int16_t varSource, integActive, stopFlag, unknownVarMode, errorFlag, userFuncNext;
  static Flags Now() {
    return {VarValue, VarSource, IntegActive, StopFlag, UnknownVarMode, ErrorFlag, UserFuncNext};
  }
  void Restore() const {
    VarValue = varValue;
    VarSource = varSource;
    IntegActive = integActive;
    StopFlag = stopFlag;
    UnknownVarMode = unknownVarMode;
    ErrorFlag = errorFlag;
    UserFuncNext = userFuncNext;
  }
  bool operator==(const Flags& o) const {
    return std::memcmp(&varValue, &o.varValue, sizeof varValue) == 0 && varSource == o.varSource &&
           integActive == o.integActive && stopFlag == o.stopFlag && unknownVarMode == o.unknownVarMode &&
           errorFlag == o.errorFlag && userFuncNext == o.userFuncNext;
  }
};

// What an evaluation gave: its value, whether it succeeded, the flags after it and what it showed.
struct Outcome {
  double value = 0;
  bool ok = false;
  Flags flags{};
  ScriptedUi ui;
};

bool SameBits(double a, double b) { return std::memcmp(&a, &b, sizeof a) == 0 || (std::isnan(a) && std::isnan(b)); }

void Check(bool same, const char* what) {
  if (same) return;
  std::fprintf(stderr, "the fast evaluation differs from the reference: %s\n", what);
  std::abort();
}

void Compare(const Outcome& fast, const Outcome& ref) {
  Check(fast.ok == ref.ok, "success");
  Check(SameBits(fast.value, ref.value), "value");
  Check(fast.flags == ref.flags, "flags");
  Check(fast.ui.errorWindowTexts == ref.ui.errorWindowTexts, "messages");
  Check(fast.ui.messageBoxes == ref.ui.messageBoxes, "message boxes");
  Check(fast.ui.prompts == ref.ui.prompts, "input boxes");
}

// Runs one evaluation with its own scripted user interface, answering from `answers`; the
// reference compiles every user function's body and every summand anew.
template <class Evaluate>
Outcome Run(const Flags& start, const std::deque<std::string>& answers, Evaluate evaluate, bool reference = false) {
  struct Reuse {
    bool before = ReuseCompiles;
    ~Reuse() { ReuseCompiles = before; }
  } reuse;
  ReuseCompiles = !reference;
  Outcome out;
  out.ui.answers = answers;
  out.ui.onYield = [&out] {
    if (out.ui.yields >= Fuzz::kMaxYields) StopFlag = 1;
  };
  start.Restore();
  InstallUi(&out.ui);
  Fuzz::Handler([&] { out.ok = evaluate(out.value); });
  out.flags = Flags::Now();
  return out;
}

void CheckRounding(double v) {
  Check(SameBits(RoundFifteen(v), RoundSignificant(v)), "RoundFifteen");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  Fuzz::Engine engine;
  std::vector<double> points;
  std::optional<std::string> text;
  std::optional<int16_t> varSource, unknownVarMode;
  bool stop = false, random = false;
  for (const std::string& line : Fuzz::Lines(data, size)) {
    // random draws from one generator: two evaluations of it cannot agree.
    if (line.find("random") != std::string::npos) random = true;
    const char action = line.empty() ? ' ' : line[0];
    const std::string rest = line.empty() ? line : line.substr(1);
    double v = 0;
    int16_t k = 0;
    switch (action) {
      case 'R':
        Fuzz::Handler([&] { RegisterFunction(rest); });
        break;
      case 'A':
        engine.ui.answers.push_back(rest);
        break;
      case 'X':
        std::from_chars(rest.data(), rest.data() + rest.size(), v);
        points.push_back(v);
        break;
      case 'V':
        std::from_chars(rest.data(), rest.data() + rest.size(), k);
        varSource = k;
        break;
      case 'U':
        std::from_chars(rest.data(), rest.data() + rest.size(), k);
        unknownVarMode = k;
        break;
      case 'S':
        stop = true;
        break;
      default:
        if (!text) text = line;
    }
  }
  if (!text) return 0;
  if (points.empty()) points = {0, 1, -1.5, 0.1, 2.75};
  for (double x : points) CheckRounding(x);

  // A plot's flags, then its compile.
  VarSource = 1;
  GraphMode = 1;
  ErrorFlag = 0;
  StopFlag = 0;
  IntegActive = -1;
  auto saved = std::make_unique<SavedRow>();
  bool compiled = false;
  Fuzz::Handler([&] { compiled = CompileText(*text, OneVariableCompile(24), *saved); });
  if (!compiled) return 0;
  if (varSource) VarSource = *varSource;
  if (unknownVarMode) UnknownVarMode = *unknownVarMode;
  if (stop) StopFlag = 1;
  if (random) return 0;

  auto ref = std::make_unique<RefRow>();
  auto globalRef = std::make_unique<RefRow>();
  for (double x : points) {
    const Flags start = Flags::Now();
    const std::deque<std::string> answers = engine.ui.answers;
    if (!saved->HasSums) {
      // EvaluateAt straight from the saved row, against the reference on a copy of it.
      const Outcome fast = Run(start, answers, [&](double& v) { return EvaluateAt(*saved, x, v); });
      const Outcome slow = Run(start, answers, [&](double& v) {
        VarValue = x;
        for (int i = 1; i <= saved->Count; ++i) {
          ref->text[i] = saved->Value[i];
          ref->kind[i] = saved->Kind[i];
          ref->named[i] = false;
        }
        v = Reference(*ref, saved->Count);
        if (ErrorFlag == 1) {
          VarSource = -1;
          return false;
        }
        return true;
      }, true);
      Compare(fast, slow);
      if (fast.ok) CheckRounding(fast.value);
    } else {
      // The sums with their kept summands against the sums compiled anew at every point.
      auto evaluate = [&](double& v) { return EvaluateAt(*saved, x, v); };
      Compare(Run(start, answers, evaluate), Run(start, answers, evaluate, true));
    }
    // EvaluatePostfix on the global row, against the reference: the value and the row after.
    const int16_t m = saved->Count;
    auto restore = [&] {
      for (int i = 1; i <= m; ++i) {
        TokenValue[i] = saved->Value[i];
        TokenKind[i] = saved->Kind[i];
        TokenPrec[i] = saved->Prec[i];
        TokenLink[i] = saved->Link[i];
      }
    };
    const Outcome fast = Run(start, answers, [&](double& v) {
      restore();
      VarValue = x;
      v = EvaluatePostfix(m);
      return ErrorFlag != 1;
    });
    std::vector<std::string> fastRow;
    for (int i = 1; i <= m; ++i) fastRow.push_back(TokenValue[i].str() + "|" + std::to_string(TokenLink[i]));
    const Outcome slow = Run(start, answers, [&](double& v) {
      restore();
      VarValue = x;
      for (int i = 1; i <= m; ++i) {
        globalRef->text[i] = TokenValue[i];
        globalRef->kind[i] = TokenKind[i];
        globalRef->named[i] = false;
      }
      v = Reference(*globalRef, m);
      return ErrorFlag != 1;
    }, true);
    Compare(fast, slow);
    if (fast.ok) {
      // The names took their values as number texts, and the links are those of the texts.
      for (int i = 1; i <= m; ++i) {
        if (globalRef->named[i]) globalRef->text[i].SetNumber(globalRef->value[i]);
        Check(fastRow[i - 1] == globalRef->text[i].str() + "|" + std::to_string(globalRef->link[i]), "row after");
      }
    }
    InstallUi(&engine.ui);
    start.Restore();
  }
  return 0;
}
