#pragma once
// The constant-expression reader of range, bound and parameter boxes: numbers, PI, E,
// "+", "-", "*", "/", "^" and parentheses, "^" binding like "*" and "/".
#include <cstdint>
#include <string>
#include <string_view>

namespace Module1 {

// The value of the text; a leading sign changes the caller's text ("-PI" becomes "0-PI").
// A text it cannot read (a word before an operator, more than 100 tokens, a stray ")")
// reads as 0.
double EvaluateConstExpr(std::string& text);
void TokenizeConst(std::string& text);
int16_t ConstToPostfix();
double EvaluateConstPostfix(int16_t m);
// 1 when every character is 0-9, A-Z, a-z or "_" (an empty text too), -1 otherwise.
int16_t IsPlainIdentifier(std::string_view text);

}  // namespace Module1
