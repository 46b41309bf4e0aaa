// Postfix evaluator: computes the global postfix row with a stack of Doubles, resolving free
// names and writing their values back into the row as number text.
#include <memory>
#include <vector>

#include "engine/constexpr_reader.h"
#include "engine/engine.h"
#include "engine/messages.h"
#include "engine/numtext.h"
#include "engine/ui.h"

namespace Module1 {
namespace {

// The work copy of one evaluation; nested evaluations (user-function calls, integrals inside
// them) each have their own, kept for reuse so that an evaluation allocates nothing.
struct WorkRow {
  std::array<TokText, kMaxTokens + 1> text;
  std::array<int16_t, kMaxTokens + 1> kind{}, prec{}, link{};
};
std::vector<std::unique_ptr<WorkRow>> workRows;
int depth = 0;

struct DepthScope {
  DepthScope() { ++depth; }
  ~DepthScope() { --depth; }
};

WorkRow& CurrentWorkRow() {
  while (static_cast<int>(workRows.size()) < depth) workRows.push_back(std::make_unique<WorkRow>());
  return *workRows[depth - 1];
}

}  // namespace

void LinkRepeatedOperands(int16_t m) {
  for (int i = 1; i <= m; ++i) TokenLink[i] = 0;
  for (int i = 1; i <= m; ++i) {
    if (TokenKind[i] != 3) continue;
    for (int j = i + 1; j <= m; ++j)
      if (TokenKind[j] == 3 && TokenLink[j] == 0 && TokenValue[j] == TokenValue[i].str()) TokenLink[j] = static_cast<int16_t>(i);
  }
}

double EvaluatePostfix(int16_t m) {
  DepthScope scope;
  WorkRow& w = CurrentWorkRow();
  for (int i = 1; i <= m; ++i) {
    w.text[i] = TokenValue[i];
    w.kind[i] = TokenKind[i];
    w.prec[i] = TokenPrec[i];
  }
  ErrorFlag = 0;
  LinkRepeatedOperands(m);
  for (int i = 1; i <= m; ++i) w.link[i] = TokenLink[i];

  double stack[kMaxTokens + 1];
  double args[kMaxParams + 1];
  stack[0] = 0;
  int s = 0;
  double v = 0;
  auto malformed = [] {
    // An operator that would take its operands from below the bottom of the stack.
    ShowErrorMessage(22);
    ErrorFlag = 1;
    return 0.0;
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
      TokText& t = w.text[i];
      if (t.IsPI()) {
        v = kPI;
      } else if (t.IsE()) {
        v = kE;
      } else if (t.IsNumber()) {
        v = t.Value();
      } else if (w.link[i] > 0) {
        v = w.text[w.link[i]].Value();
      } else if (VarSource == 1 || IntegActive == 1) {
        v = VarValue;
        t.SetNumber(v);
      } else if (StopFlag == 1) {
        // v keeps the value of the preceding entry; nothing is asked.
      } else if (UnknownVarMode == 0 || UnknownVarMode == 1) {
        v = UnknownVarMode;
        t.SetNumber(v);
      } else {
        std::string answer = Ui().InputBox(t.str(), kInputTitle, "0");
        if (IsNumberText(answer)) {
          v = LeadingNumber(answer);
        } else {
          v = EvaluateConstExpr(answer);
          // An answer whose reading reported a message ends the evaluation.
          if (ErrorFlag == 1) return 0;
        }
        t.SetNumber(v);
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
  for (int i = 1; i <= m; ++i) {
    TokenValue[i] = w.text[i];
    TokenKind[i] = w.kind[i];
    TokenPrec[i] = w.prec[i];
    TokenLink[i] = w.link[i];
  }
  return stack[s];
}

}  // namespace Module1
