/*
 * Turns a token's text into an operator code, a class and a number, each on first demand. Set
 * stores a text and forgets what was known; SetNumber keeps just a Double, and Format writes its
 * text once a reader needs it. The const readers fill these caches in mutable state, so threads
 * sharing a token need a lock.
 */
#include "engine/toktext.h"

#include <cctype>
#include <cmath>
#include <cstring>

#include "engine/numtext.h"
#include "engine/runtime_failure.h"

namespace Module1 {

// The match is exact and case-sensitive; numbers, unlisted names and the empty text come out as
// UserFunction, never as Unknown.
OpCode OperatorCode(std::string_view n) {
  static constexpr std::pair<std::string_view, OpCode> kNames[] = {
      {"+", OpCode::Add},       {"-", OpCode::Sub},       {"*", OpCode::Mul},
      {"/", OpCode::Div},       {"^", OpCode::Pow},       {"abs", OpCode::Abs},
      {"sqr", OpCode::Sqr},     {"sin", OpCode::Sin},     {"cos", OpCode::Cos},
      {"tan", OpCode::Tan},     {"exp", OpCode::Exp},     {"ln", OpCode::Ln},
      {"log", OpCode::Log},     {"sinh", OpCode::Sinh},   {"cosh", OpCode::Cosh},
      {"tanh", OpCode::Tanh},   {"asin", OpCode::Asin},   {"acos", OpCode::Acos},
      {"atan", OpCode::Atan},   {"perm", OpCode::Perm},   {"comb", OpCode::Comb},
      {"!", OpCode::Fact},      {"random", OpCode::Random}, {"erf", OpCode::Erf},
      {"Jn", OpCode::Jn},       {"Yn", OpCode::Yn},       {"Gamma", OpCode::Gamma},
      {"Pn", OpCode::Pn},
  };
  for (const auto& [name, code] : kNames)
    if (name == n) return code;
  return OpCode::UserFunction;
}

namespace {

// The 15 digits of a = m * 2^q at decimal exponent e: floor(a * 10^(14 - e)) and whether the
// exact rest rounds it up (ties to even), for 1E-8 <= a < 1E+15 at its decimal exponent e.
inline uint64_t DecimalDigits(uint64_t m, int q, int e, bool& up) {
  static constexpr uint64_t kPow5[24] = {
      1ull, 5ull, 25ull, 125ull, 625ull, 3125ull, 15625ull, 78125ull, 390625ull, 1953125ull,
      9765625ull, 48828125ull, 244140625ull, 1220703125ull, 6103515625ull, 30517578125ull,
      152587890625ull, 762939453125ull, 3814697265625ull, 19073486328125ull, 95367431640625ull,
      476837158203125ull, 2384185791015625ull, 11920928955078125ull};
  // a * 10^k = m * 5^k / 2^sh, and 0 < sh < 64 in this range
  const int k = 14 - e;
  // m is below 2^53 and 5^22 below 2^52, so the product fits in 128 bits. For a =
  // 1000000000000.125, e is 12, k 2 and sh 11: digits is 100000000000012, the rest is exactly
  // half, and the even last digit keeps it down.
  const unsigned __int128 n = static_cast<unsigned __int128>(m) * kPow5[k];
  const int sh = -(q + k);
  const uint64_t hi = static_cast<uint64_t>(n >> 64), lo = static_cast<uint64_t>(n);
  const uint64_t digits = (hi << (64 - sh)) | (lo >> sh);
  const uint64_t rest = lo & ((uint64_t{1} << sh) - 1), half = uint64_t{1} << (sh - 1);
  up = rest > half || (rest == half && (digits & 1));
  return digits;
}

}  // namespace

double RoundFifteenNearHalf(double v) {
  const double a = std::fabs(v);
  uint64_t bits;
  std::memcpy(&bits, &a, sizeof bits);
  const int biased = static_cast<int>(bits >> 52);
  const int e = rounding::DecimalExponent(a, biased);
  // Puts back the implicit leading bit, which needs a normal Double; the range from 1E-8 up
  // ensures that.
  const uint64_t m = (bits & ((uint64_t{1} << 52) - 1)) | (uint64_t{1} << 52);
  bool up;
  // Rounding up may carry to 10^15; the division then gives 10^(e + 1), still the right value.
  const double digits = static_cast<double>(DecimalDigits(m, biased - 1075, e, up) + (up ? 1 : 0));
  const double r = digits / rounding::kPow10[14 - e];
  return v < 0 ? -r : r;
}

// Keeps a text: inside the token when it fits, in text_ otherwise.
void TokText::Store(std::string_view s) const {
  if (s.size() <= static_cast<size_t>(kInline)) {
    std::memmove(s_.chars, s.data(), s.size());
    s_.size = static_cast<uint8_t>(s.size());
    s_.isLong = false;
  } else {
    text_.assign(s);
    s_.isLong = true;
  }
  // text_ may still hold an earlier short text, so str() has to build it anew.
  textBuilt_ = false;
}

void TokText::Set(std::string_view s) {
  Store(s);
  s_.pending = false;
  s_.rounded = true;
  s_.cls = Class::Unknown;
  s_.opKnown = false;
  s_.step = 0;
}

// chars and size keep the old text until Format() runs, so View() must not be used while pending
// is set.
void TokText::SetNumber(double v, bool leadingBlank) {
  s_.number = v;
  s_.blank = leadingBlank;
  s_.pending = true;
  s_.rounded = false;
  s_.cls = Class::Number;
  s_.opKnown = true;
  s_.op = OpCode::UserFunction;  // a number text is no operator name
  s_.step = 0;
}

// Writes the pending number text into the token.
void TokText::Format() const {
  char buf[40];
  const int n = FormatNumText(s_.number, buf);
  const int skip = !s_.blank && buf[0] == ' ' ? 1 : 0;
  Store(std::string_view(buf + skip, n - skip));
  s_.pending = false;
}

std::string_view TokText::View() const {
  return s_.isLong ? std::string_view(text_) : std::string_view(s_.chars, s_.size);
}

const std::string& TokText::str() const {
  if (s_.pending) Format();
  if (!s_.isLong && !textBuilt_) {
    text_.assign(s_.chars, s_.size);
    textBuilt_ = true;
  }
  return text_;
}

bool TokText::operator==(std::string_view s) const {
  if (s_.pending) {
    // A number text never starts with a letter.
    if (s.empty() || std::isalpha(static_cast<unsigned char>(s[0])) || s[0] == '_') return false;
    Format();
  }
  return View() == s;
}

bool TokText::SameText(const TokText& o) const {
  if (s_.pending) Format();
  if (o.s_.pending) o.Format();
  return View() == o.View();
}

TokText::Class TokText::ReadText() const {
  // Classify() comes here only while cls is Unknown; SetNumber sets it to Number, so no number is
  // pending and View() is current.
  const std::string_view t = View();
  const Class c = t == "PI" ? Class::Pi : t == "E" ? Class::E : IsNumberText(t) ? Class::Number : Class::Other;
  s_.value = (c == Class::Pi || c == Class::E) ? 0 : LeadingNumber(t);
  // Set last: if LeadingNumber throws, cls stays Unknown and the next read fails again.
  s_.cls = c;
  return c;
}

double TokText::ReadValue() const {
  Classify();
  if (!s_.rounded) {
    // Rounds as a trip through the text would: 0.30000000000000004 gives 0.3, whether or not the
    // text was ever formatted.
    s_.value = RoundFifteen(s_.number);
    s_.rounded = true;
  }
  return s_.value;
}

OpCode TokText::LookUpOp() const {
  // SetNumber sets opKnown, so a pending number never gets here.
  s_.op = OperatorCode(View());
  s_.opKnown = true;
  return s_.op;
}

void TokText::Prime() const {
  try {
    Value();
  } catch (const RuntimeFailure&) {
    return;
  }
  Op();
  // Formatted once here, so that copies need not each do it.
  if (s_.pending) Format();
}

}  // namespace Module1
