// The constant-expression reader, with its own tokens and postfix row so that it never
// disturbs an expression being compiled or evaluated.
#include "engine/constexpr_reader.h"

#include "engine/engine.h"
#include "engine/numtext.h"

namespace Module1 {
namespace {
bool IsConstOperand(std::string_view t) { return IsNumberText(t) || t == "PI" || t == "E"; }
}  // namespace

void TokenizeConst(std::string& text) {
  // There is no unary sign here, so a leading minus gets 0 as its left operand.
  if (!text.empty() && text[0] == '-') text.insert(0, "0");
  else if (!text.empty() && text[0] == '+') text.erase(0, 1);

  int n = 0;
  // A text the reader cannot read leaves no tokens, so it reads as 0 whatever came before.
  auto abnormal = [] { ConstTokCount = 0; };
  auto emit = [&n](std::string_view t, int16_t kind, int16_t prec) {
    if (n == kMaxTokens) return false;
    ++n;
    ConstTokText[n].assign(t);
    ConstTokKind[n] = kind;
    ConstTokPrec[n] = prec;
    return true;
  };
  auto emitOperand = [&](std::string_view t) {
    if (!IsConstOperand(t)) return false;
    if (n == kMaxTokens) return false;
    ++n;
    ConstTokText[n].assign(t);
    // The precedence slot is left as it was, since ConstToPostfix compares precedences only of
    // operators and parentheses.
    ConstTokKind[n] = 3;
    return true;
  };
  // Taken after the insert and erase above, because changing the string could invalidate the view.
  const std::string_view s = text;
  const size_t L = s.size();
  size_t start = 0;
  for (size_t i = 0; i < L; ++i) {
    if (n == kMaxTokens) return abnormal();
    const char c = s[i];
    const std::string_view pending = s.substr(start, i - start);
    if (c == '+' || c == '-') {
      if (IsExponentSign(pending, s.substr(i + 1))) continue;  // 1E-05 is one number
      if (start < i) {
        if (!emitOperand(pending)) return abnormal();
      } else if (n > 0 && LTrim(ConstTokText[n]) == "(") {
        // A minus right after "(" gets a 0 as well: "2*(-3)" becomes 2 * ( 0 - 3 ).
        if (!emit("0", 3, 4)) return abnormal();
      }
      if (!emit(s.substr(i, 1), 2, 3)) return abnormal();
    } else if (c == '*' || c == '/' || c == '^') {
      if (start < i && !emitOperand(pending)) return abnormal();
      if (!emit(s.substr(i, 1), 2, 2)) return abnormal();
    } else if (c == '(' || c == ')') {
      // An operand of blanks only before a parenthesis is dropped.
      std::string_view operand = LTrim(pending);
      if (!operand.empty() && !emitOperand(operand)) return abnormal();
      if (!emit(s.substr(i, 1), 0, 4)) return abnormal();
    } else {
      // Leaves start alone, so the character joins the pending operand.
      continue;
    }
    start = i + 1;
  }
  if (start < L && !emit(s.substr(start), 3, 4)) return abnormal();
  ConstTokCount = static_cast<int16_t>(n);
}

// Operators and "(" wait on a stack of token indexes until an operator that binds no tighter, a
// ")" or the end of the tokens releases them. Returns the length of the postfix row, 0 when there
// are no tokens.
int16_t ConstToPostfix() {
  int stack[kMaxTokens + 1];  // indexes into the token arrays
  int s = 0, m = 0;
  int out[kMaxTokens + 1];
  for (int i = 1; i <= ConstTokCount; ++i) {
    const std::string& t = ConstTokText[i];
    const int16_t kind = ConstTokKind[i];
    if (kind == 0 && t == "(") {
      stack[++s] = i;
    } else if (kind == 0) {
      while (s > 0 && ConstTokText[stack[s]] != "(") out[++m] = stack[s--];
      if (s == 0) return 0;  // a ")" without its "(": the text reads as 0
      --s;
    } else if (kind == 2) {
      // A smaller number binds tighter and equals leave the stack first, so "2*3^2" is computed as
      // (2*3)^2 = 36.
      while (s > 0 && ConstTokText[stack[s]] != "(" && ConstTokPrec[stack[s]] > 0 &&
             ConstTokPrec[stack[s]] <= ConstTokPrec[i])
        out[++m] = stack[s--];
      stack[++s] = i;
    } else if (kind == 3) {
      out[++m] = i;
    }
  }
  while (s > 0) out[++m] = stack[s--];
  for (int i = 1; i <= m; ++i) {
    ConstPostValue[i] = ConstTokText[out[i]];
    ConstPostKind[i] = ConstTokKind[out[i]];
    ConstPostPrec[i] = ConstTokPrec[out[i]];
  }
  return static_cast<int16_t>(m);
}

double EvaluateConstPostfix(int16_t m) {
  ErrorFlag = 0;
  // Zeroed so that stack[0] starts as 0: that is the result when m is 0, and the left operand when
  // an operator finds only one value.
  double stack[kMaxTokens + 1] = {};
  int s = 0;
  for (int i = 1; i <= m; ++i) {
    // Entries of kind 0 are passed over. An unclosed "(" does reach the postfix row, so "(1+2"
    // still gives 3.
    if (ConstPostKind[i] == 2) {
      if (s < 1) return 0;  // an operator with nothing below it: the text reads as 0
      double v = ApplyOperator(ConstPostValue[i], stack, static_cast<int16_t>(s), 2);
      if (ErrorFlag == 1) return 0;
      stack[--s] = v;
    } else if (ConstPostKind[i] == 3) {
      const TokText& t = ConstPostValue[i];
      stack[++s] = t.IsPI() ? kPI : t.IsE() ? kE : t.Value();
    }
  }
  return stack[s];
}

double EvaluateConstExpr(std::string& text) {
  TokenizeConst(text);
  // A result of 0 can also mean failure: ErrorFlag is 1 after an operator failed, but 0 when the
  // text left no tokens.
  return EvaluateConstPostfix(ConstToPostfix());
}

// A digit may come first, so "2x" gives 1.
int16_t IsPlainIdentifier(std::string_view text) {
  for (char c : text) {
    const bool ok = (c >= '0' && c <= '9') || (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || c == '_';
    if (!ok) return -1;
  }
  return 1;
}

}  // namespace Module1
