#include "engine/chain.h"

#include <cmath>
#include <cstring>

#include "engine/engine.h"

namespace Module1 {

namespace {

// The last power of one base worked out beyond a few factors, and its exponent: x^k for
// k = 1, 2, 3 ... (a sum's terms) continues from the power before, with the same
// multiplications, instead of starting again from the base.
struct PowerRun {
  uint64_t base = 0;
  int exponent = 0;  // 0: none yet
  double power = 0;
};
PowerRun lastPower;

}  // namespace

double LongWholePower(double b, int k) {
  if (b == 0) return 0;
  uint64_t bits;
  std::memcpy(&bits, &b, sizeof bits);
  if (lastPower.exponent == 0 || lastPower.base != bits || lastPower.exponent > k) lastPower = {bits, 1, b};
  double r = lastPower.power;
  for (int j = lastPower.exponent; j < k; ++j) r = b * r;
  lastPower.exponent = k;
  lastPower.power = r;
  return r;
}

namespace {

// An entry of the row while the chain is worked out: a constant, the variable, its round
// trip, or the running value.
enum class Item : uint8_t { Constant, Variable, Round, Running };

}  // namespace

void Chain::Build(const TokText* value, const int16_t* kind, const int16_t* link, int16_t m) {
  count_ = -1;
  bool readsRound = false;
  uint8_t start = kVariable;
  Item item[kMaxTokens + 1];
  double constant[kMaxTokens + 1];
  int s = 0, n = 0;
  bool running = false;
  for (int i = 1; i <= m; ++i) {
    const TokText& t = value[i];
    if (kind[i] == 3) {
      constant[s] = 0;
      switch (t.KnownClass()) {
        case TokText::Class::Number: item[s] = Item::Constant, constant[s] = t.KnownValue(); break;
        case TokText::Class::Pi: item[s] = Item::Constant, constant[s] = kPI; break;
        case TokText::Class::E: item[s] = Item::Constant, constant[s] = kE; break;
        case TokText::Class::Other: item[s] = link[i] > 0 ? Item::Round : Item::Variable; break;
        case TokText::Class::Unknown: return;
      }
      ++s;
      continue;
    }
    if (kind[i] == 1 || kind[i] >= 5) return;
    if (kind[i] != 2) continue;  // parentheses and commas
    if (s < 2) return;
    const OpCode code = t.Op();
    if (code != OpCode::Add && code != OpCode::Sub && code != OpCode::Mul && code != OpCode::Div && code != OpCode::Pow) return;
    const int l = s - 2, r = s - 1;
    --s;
    if (item[l] == Item::Constant && item[r] == Item::Constant) {
      // Computed now, as the evaluator computes it at every evaluation.
      const double a = constant[l], b = constant[r];
      double v;
      switch (code) {
        case OpCode::Add: v = a + b; break;
        case OpCode::Sub: v = a - b; break;
        case OpCode::Mul: v = a * b; break;
        case OpCode::Div: v = a / b; break;
        default:
          if (!IsWholeExponent(b)) return;
          v = WholePower(a, b);
          break;
      }
      if (!std::isfinite(v)) return;
      constant[l] = v;
      continue;
    }
    // The running value is the left operand, or the right one with the operator reversed.
    bool reversed = item[r] == Item::Running || (item[l] == Item::Constant && item[r] != Item::Running);
    const int taken = reversed ? r : l, other = reversed ? l : r;
    if (item[taken] != Item::Running) {
      if (running) return;  // a second running value
      running = true;
      start = item[taken] == Item::Variable ? kVariable : kRound;
    }
    if (item[other] == Item::Running) return;
    const uint8_t source = item[other] == Item::Constant ? kConstant : item[other] == Item::Variable ? kVariable : kRound;
    readsRound = readsRound || source == kRound;
    Op op;
    switch (code) {
      case OpCode::Add: op = Op::Add; break;
      case OpCode::Sub: op = reversed ? Op::SubFrom : Op::Sub; break;
      case OpCode::Mul: op = Op::Mul; break;
      case OpCode::Div: op = reversed ? Op::DivInto : Op::Div; break;
      default:
        op = reversed ? Op::PowerOf : Op::Power;
        if (source == kConstant && !reversed && !IsWholeExponent(constant[other])) return;
        break;
    }
    links_[n++] = {constant[other], Code(op, source)};
    item[l] = Item::Running;
  }
  if (s != 1 || item[0] == Item::Constant) return;
  if (!running) start = item[0] == Item::Variable ? kVariable : kRound;
  start_ = start;
  readsRound_ = readsRound || start == kRound;
  links_[n].code = kEnd;
  count_ = static_cast<int8_t>(n);
}

bool Chain::Evaluate(double var, double& value, Otherwise otherwise, const void* context) const {
  if (count_ < 0 || !(VarSource == 1 || IntegActive == 1)) return otherwise(context, var, value);
  const double round = readsRound_ ? RoundFifteen(var) : var;
  double top = start_ == kVariable ? var : round;
  // Threaded: every link jumps to the next one's case itself. A result that is not finite
  // stays so through every link but b / top (b / infinity is 0), which checks its top first;
  // the others are checked at the end.
  static const void* const kCases[] = {
      &&addConstant, &&addVariable, &&addRound, &&subConstant, &&subVariable, &&subRound,
      &&mulConstant, &&mulVariable, &&mulRound, &&divConstant, &&divVariable, &&divRound,
      &&subFromConstant, &&subFromVariable, &&subFromRound, &&divIntoConstant, &&divIntoVariable, &&divIntoRound,
      &&powerConstant, &&powerVariable, &&powerRound, &&powerOfConstant, &&powerOfVariable, &&powerOfRound,
      &&end};
  const Link* s = links_.data();
  double b;
  goto *kCases[s->code];
addConstant: top = top + s->constant; goto *kCases[(++s)->code];
addVariable: top = top + var; goto *kCases[(++s)->code];
addRound: top = top + round; goto *kCases[(++s)->code];
subConstant: top = top - s->constant; goto *kCases[(++s)->code];
subVariable: top = top - var; goto *kCases[(++s)->code];
subRound: top = top - round; goto *kCases[(++s)->code];
mulConstant: top = top * s->constant; goto *kCases[(++s)->code];
mulVariable: top = top * var; goto *kCases[(++s)->code];
mulRound: top = top * round; goto *kCases[(++s)->code];
divConstant: top = top / s->constant; goto *kCases[(++s)->code];
divVariable: top = top / var; goto *kCases[(++s)->code];
divRound: top = top / round; goto *kCases[(++s)->code];
subFromConstant: top = s->constant - top; goto *kCases[(++s)->code];
subFromVariable: top = var - top; goto *kCases[(++s)->code];
subFromRound: top = round - top; goto *kCases[(++s)->code];
divIntoConstant: b = s->constant; goto divInto;
divIntoVariable: b = var; goto divInto;
divIntoRound: b = round;
divInto:
  if (!std::isfinite(top)) goto otherwise;
  top = b / top;
  goto *kCases[(++s)->code];
powerConstant:  // its exponent was checked when the chain was built
  top = WholePower(top, s->constant);
  goto *kCases[(++s)->code];
powerVariable: b = var; goto power;
powerRound: b = round;
power:
  if (!IsWholeExponent(b)) goto otherwise;
  top = WholePower(top, b);
  goto *kCases[(++s)->code];
powerOfConstant: b = s->constant; goto powerOf;
powerOfVariable: b = var; goto powerOf;
powerOfRound: b = round;
powerOf:
  if (!IsWholeExponent(top)) goto otherwise;
  top = WholePower(b, top);
  goto *kCases[(++s)->code];
end:
  if (!std::isfinite(top)) goto otherwise;
  ErrorFlag = 0;
  value = top;
  return true;
otherwise:
  return otherwise(context, var, value);
}

}  // namespace Module1
