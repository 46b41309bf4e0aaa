// Tokenizer: splits ExprRight into the scratch token row, classifying and checking names and
// checking the balance of operators, operands and parentheses.
#include <string>
#include <string_view>

#include "engine/engine.h"
#include "engine/messages.h"
#include "engine/numtext.h"

namespace Module1 {
namespace {

// Turns the body of a formula into postfix order in two passes. Tokenize cuts ExprRight at
// operators, parentheses and commas into the scratch row UserFuncBody[UserFuncNext], and
// CheckSyntax then checks the counts and nesting. ToPostfix reorders that row into the global
// token row and relies on those checks having passed. The token kinds link the passes: 0
// parenthesis, 1 function of one operand or "!", 2 binary operator or function of two operands, 3
// operand, 4 comma, and 4 plus the parameter count for a user function. Errors are reported by a
// message and ErrorFlag 1, which callers test after each step.
struct BuiltIn {
  std::string_view name;
  int16_t kind;
};
// The comparison is case-sensitive, so "Sin" is not found here and is looked up among the user
// functions instead.
constexpr BuiltIn kBuiltIns[] = {
    {"sin", 1},    {"cos", 1},    {"tan", 1},   {"log", 1},    {"ln", 1},      {"exp", 1},
    {"sqr", 1},    {"abs", 1},    {"sinh", 1},  {"cosh", 1},   {"tanh", 1},    {"asin", 1},
    {"acos", 1},   {"atan", 1},   {"comb", 2},  {"perm", 2},   {"integ", 1},   {"sgm", 1},
    {"random", 1}, {"timestep", 1}, {"erf", 1}, {"Jn", 2},     {"Yn", 2},      {"Gamma", 1},
    {"Pn", 2},     {"expand", 1},
};

bool NameCharAllowed(unsigned char c) {
  return (c >= 48 && c <= 57) || (c >= 65 && c <= 91) || c == 95 || (c >= 97 && c <= 123) || c == 126;
}

void Fail(int16_t code) {
  ShowErrorMessage(code);
  ErrorFlag = 1;
}

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// Writes tokens into the scratch row; false once the row would pass 100 tokens or a check failed.
class TokenWriter {
 public:
  explicit TokenWriter(UserFuncBodyRow& row) : row_(row) {}
  int16_t n = 0;

  bool Emit(std::string_view text, int16_t kind, int16_t prec) {
    if (!Reserve()) return false;
    row_.Text[n].assign(text);
    row_.Kind[n] = kind;
    row_.Prec[n] = prec;
    return true;
  }

  // A pending operand: classified, its name checked, a user function's arguments counted.
  bool EmitOperand(std::string_view text, std::string_view restFromDelimiter) {
    if (!Reserve()) return false;
    std::string& t = row_.Text[n];
    t.assign(text);
    int16_t kind = ClassifyName(t);
    row_.Kind[n] = kind;
    ValidateName(t);
    if (ErrorFlag == 1) return false;
    if (kind >= 5) {
      CheckArgumentCount(restFromDelimiter, static_cast<int16_t>(kind - 4));
      if (ErrorFlag == 1) return false;
      row_.Prec[n] = 1;
    } else {
      row_.Prec[n] = kind == 2 ? 1 : kind;
    }
    return true;
  }

  std::string_view Last() const { return row_.Text[n]; }

 private:
  bool Reserve() {
    if (n == kMaxTokens) {
      Fail(10);
      return false;
    }
    ++n;
    return true;
  }
  UserFuncBodyRow& row_;
};

}  // namespace

// Built-in names are searched first, so they win over a user function of the same name.
int16_t ClassifyName(const std::string& name) {
  for (const auto& b : kBuiltIns)
    if (b.name == name) return b.kind;
  return UserFunctionKind(name);
}

// The scratch row at UserFuncNext is not searched. A function of two parameters gives 6; an
// unknown name gives 3, a plain operand.
int16_t UserFunctionKind(std::string_view name) {
  for (int r = 1; r <= UserFuncNext - 1; ++r)
    if (UserFuncHead[r].Name == name) return static_cast<int16_t>(4 + UserFuncHead[r].ParamCount);
  return 3;
}

bool IsBuiltInName(std::string_view name) {
  for (const auto& b : kBuiltIns)
    if (b.name == name) return true;
  return false;
}

// Numbers pass before the first-character test, so "2" is accepted while "2x" is refused with
// message 21.
void ValidateName(const std::string& name) {
  if (IsNumberText(name)) return;
  bool refused = !name.empty() && name[0] >= '0' && name[0] <= '9';
  for (unsigned char c : name)
    if (!NameCharAllowed(c)) refused = true;
  if (refused) Fail(21);
}

void CheckArgumentCount(std::string_view text, int16_t expected) {
  int depth = 0, count = 0;
  for (char c : text) {
    if (c == '(') {
      ++depth;
    } else if (c == ',') {
      // Commas of nested calls lie deeper and are skipped: in "(a,g(b,c))" only the first counts,
      // and the closing parenthesis makes it 2.
      if (depth == 1) ++count;
    } else if (c == ')') {
      --depth;
      if (depth == 0) {
        ++count;
        break;
      }
    }
  }
  if (count != expected) Fail(8);
}

void CheckSyntax() {
  const UserFuncBodyRow& row = UserFuncBody[UserFuncNext];
  // b is the number of operands the row joins away: 1 for each entry of kind 2, and the parameter
  // count less 1 for a user function. One value must remain, so comb(5,2)+1 has b = 2 and needs 3
  // operands.
  int b = 0, operands = 0, open = 0, close = 0;
  for (int i = 1; i <= row.Count; ++i) {
    int16_t k = row.Kind[i];
    if (k == 2) ++b;
    if (k >= 5) b += k - 5;
    if (k == 3) ++operands;
    if (row.Text[i] == "(") ++open;
    if (row.Text[i] == ")") ++close;
  }
  if (b + 1 != operands) return Fail(22);
  if (open != close) return Fail(23);
  // Balanced counts in a wrong order (1)+(2, comb,5,2) would make the compiler pop below the
  // bottom of its stack: a ")" without its "(" and a comma outside parentheses are refused.
  int depth = 0;
  for (int i = 1; i <= row.Count; ++i) {
    if (row.Text[i] == "(") ++depth;
    else if (row.Text[i] == ")" && --depth < 0) return Fail(22);
    else if (row.Kind[i] == 4 && depth == 0) return Fail(22);
  }
}

// Tells the sign in "1.5E-3" from a subtraction. Everything before the E or D must be digits with
// at most one point, so "xE-3" is the name xE minus 3, and a digit must follow the sign.
bool IsExponentSign(std::string_view before, std::string_view after) {
  before = LTrim(before);
  if (before.size() < 2 || after.empty() || !IsDigit(after[0])) return false;
  if (before.back() != 'E' && before.back() != 'D') return false;
  int digits = 0, points = 0;
  for (char c : before.substr(0, before.size() - 1)) {
    if (IsDigit(c)) ++digits;
    else if (c == '.') ++points;
    else return false;
  }
  return digits > 0 && points <= 1;
}

// With VarSource 1 the check is skipped, so a name already in the table is accepted.
void CheckNameUnused(const std::string& name) {
  if (VarSource == 1) return;
  for (int r = 1; r <= UserFuncNext - 1; ++r)
    if (UserFuncHead[r].Name == name) return Fail(7);
}

void Tokenize() {
  ErrorFlag = 0;
  // A leading minus becomes a subtraction from 0, as binary operators need two operands: "-3+2" is
  // read as "0-3+2". This must happen before the view of ExprRight is taken below, because
  // changing the string can invalidate a view.
  if (!ExprRight.empty() && ExprRight[0] == '-') ExprRight.insert(0, "0");
  else if (!ExprRight.empty() && ExprRight[0] == '+') ExprRight.erase(0, 1);

  UserFuncBodyRow& row = UserFuncBody[UserFuncNext];
  TokenWriter w(row);
  const std::string_view text = ExprRight;
  const size_t L = text.size();
  size_t start = 0;
  for (size_t i = 0; i < L; ++i) {
    // Stops as soon as characters remain after the row is full, even if they would not complete
    // another token.
    if (w.n == kMaxTokens) return Fail(10);
    const char c = text[i];
    const std::string_view pending = text.substr(start, i - start);
    const std::string_view rest = text.substr(i);
    switch (c) {
      case '+':
      case '-':
        // start stays where it is, so the sign remains inside the pending number.
        if (IsExponentSign(pending, text.substr(i + 1))) continue;
        if (start < i) {
          if (!w.EmitOperand(pending, rest)) return;
        } else if (std::string_view t = LTrim(w.Last()); w.n > 0 && (t == "," || t == "(")) {
          // A sign right after "(" or "," gets the same 0 in front: "(-3)" becomes "(0-3)". After
          // another operator nothing is added, so "2*-3" has two operators for two operands and
          // CheckSyntax refuses it with message 22.
          if (!w.Emit("0", 3, 4)) return;
        }
        if (!w.Emit(std::string_view(&text[i], 1), 2, 3)) return;
        break;
      case '*':
      case '/':
      case '^':
      case '!':
        if (start < i && !w.EmitOperand(pending, rest)) return;
        // A lower precedence number binds tighter: 1 for "^" and "!", 2 for "*" and "/", against 3
        // for "+" and "-".
        if (!w.Emit(std::string_view(&text[i], 1), c == '!' ? 1 : 2, c == '^' || c == '!' ? 1 : 2)) return;
        break;
      case '(':
      case ')':
      case ',': {
        // An operand of blanks only before a parenthesis or comma is dropped: 2 * (3) is 6.
        std::string_view operand = LTrim(pending);
        if (!operand.empty() && !w.EmitOperand(operand, rest)) return;
        if (!w.Emit(std::string_view(&text[i], 1), c == ',' ? 4 : 0, 4)) return;
        break;
      }
      default:
        continue;
    }
    start = i + 1;
  }
  // A text that ends in an operand has no delimiter after it to trigger the emit, so the remainder
  // is stored here as a plain operand.
  if (start < L && !w.Emit(text.substr(start), 3, 4)) return;
  // Must be set before CheckSyntax, which reads the length from the row.
  row.Count = w.n;
  CheckSyntax();
}

// Operators wait on a stack until one that binds no tighter arrives. For 2+3*4 the "*" goes on top
// of "+", giving 2 3 4 * +. Equal precedence pops too, so 2^3^2 gives 2 3 ^ 2 ^, which is 64.
// Returns the number of postfix entries; parentheses and commas are not among them.
int16_t ToPostfix(int16_t rowIndex) {
  struct Entry {
    // Points into the scratch row, which must not change until the texts are copied out at the
    // end.
    const std::string* text;
    int16_t kind, prec;
  };
  static const std::string kEmpty;
  const UserFuncBodyRow& row = UserFuncBody[rowIndex];
  Entry stack[kMaxTokens + 1];
  stack[0] = {&kEmpty, 0, 0};
  Entry out[kMaxTokens + 1];
  int s = 0, m = 0;
  auto pop = [&] { out[++m] = stack[s--]; };
  // Separates "!" from functions, which also have kind 1. A function is pushed without popping
  // anything, because its operand is still to come.
  auto isOperator = [](const std::string& t) {
    return t.size() == 1 && std::string_view("+-*/^!").find(t[0]) != std::string_view::npos;
  };
  for (int i = 1; i <= row.Count; ++i) {
    const Entry t{&row.Text[i], row.Kind[i], row.Prec[i]};
    const std::string& text = *t.text;
    if (t.kind == 0 && text == "(") {
      stack[++s] = t;
    } else if (t.kind == 0) {
      while (s > 0 && *stack[s].text != "(") pop();
      // Drops the matching "(". A user function beneath it is complete now and is output at once;
      // a built-in one waits for the next operator, parenthesis, comma or the end.
      if (s > 0) --s;
      if (s > 0 && stack[s].kind >= 5) pop();
    } else if ((t.kind == 1 || t.kind == 2) && isOperator(text)) {
      while (s > 0 && *stack[s].text != "(" && stack[s].prec > 0 && stack[s].prec <= t.prec) pop();
      stack[++s] = t;
    } else if (t.kind == 1 || t.kind == 2 || t.kind >= 5) {
      stack[++s] = t;
    } else if (t.kind == 3) {
      out[++m] = t;
    } else if (t.kind == 4) {
      while (s > 0 && *stack[s].text != "(") pop();
    }
  }
  while (s > 0) pop();
  // The entries beyond m are cleared so that nothing of a longer earlier formula stays in the
  // global row.
  for (int i = 1; i <= kMaxTokens; ++i) {
    if (i <= m) {
      TokenValue[i] = *out[i].text;
      TokenKind[i] = out[i].kind;
      TokenPrec[i] = out[i].prec;
    } else {
      if (!TokenValue[i].empty()) TokenValue[i] = "";
      TokenKind[i] = 0;
      TokenPrec[i] = 0;
    }
  }
  return static_cast<int16_t>(m);
}

}  // namespace Module1
