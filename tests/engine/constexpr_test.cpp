/*
 * Checks the reader that turns a text of numbers, PI, E and operators into a double. It takes the
 * text by mutable reference and may rewrite it. Unreadable text quietly gives 0, whereas a
 * division by zero also sets ErrorFlag and shows a message.
 */
#include "tests/engine/engine_fixture.h"

#include "engine/constexpr_reader.h"

using namespace Module1;

TEST_F(EngineTest, ConstantExpressions) {
  struct Case {
    const char* text;
    double value;
  };
  const Case cases[] = {
      {"2*PI", 2 * kPI},  {"-PI/2", -kPI / 2}, {"2*3^2", 36}, {"2^3*2", 16}, {"2^3^2", 64},
      {"(-5)", -5},       {"(1+2", 3},         {"", 0},       {"abc", 0},    {"2x", 2},
      {"pi", 0},          {"e", 0},            {"3 ", 3},     {" 3", 3},     {"2*-5", -5},
      {"E", kE},          {"1.5E3", 1500},     {"2 * (3)", 6},
      // Exponent forms as the program writes its answers; E alone is still the constant.
      {"1E-05", 1e-5},    {"2.5E+3", 2500},    {"1D-7", 1e-7}, {"-1E-05", -1e-5}, {"1E-05*2", 2e-5},
      {"(1E+2)", 100},    {"2*1E+15", 2e15},   {"E-1", kE - 1}, {"E+1", kE + 1}, {"2E", 2},
      // Texts the reader cannot read give 0, whatever was read before.
      {"x*2", 0},         {"2x+1", 0},         {"1)+2", 0},   {"*5", 0},
  };
  for (const Case& c : cases) {
    // Leaves 49 behind before each case, so a stale result cannot pass for the expected 0.
    // Dereferencing the pointer supplies the lvalue the reader needs.
    EXPECT_EQ(EvaluateConstExpr(*std::make_unique<std::string>("7*7")), 49);
    std::string text = c.text;
    EXPECT_DOUBLE_EQ(EvaluateConstExpr(text), c.value) << c.text;
    EXPECT_EQ(ErrorFlag, 0) << c.text;
  }
  std::string negative = "-PI/2";
  EvaluateConstExpr(negative);
  EXPECT_EQ(negative, "0-PI/2");
}

TEST_F(EngineTest, ConstantReaderLimitsAndErrors) {
  std::string zero = "1/0";
  EXPECT_EQ(EvaluateConstExpr(zero), 0);
  EXPECT_EQ(ErrorFlag, 1);
  EXPECT_EQ(Messages(), std::vector<int>{11});
  std::string longText = "1";
  // Builds 61 ones joined by 60 plus signs; too long a text gives 0, not a partial sum or 61.
  for (int i = 0; i < 60; ++i) longText += "+1";
  EXPECT_EQ(EvaluateConstExpr(longText), 0);
}

TEST_F(EngineTest, PlainIdentifierTest) {
  for (const char* yes : {"x", "x1_b", ""}) EXPECT_EQ(IsPlainIdentifier(yes), 1) << yes;
  // The refusal is -1, not 0, so callers must compare the result rather than use it as a
  // condition.
  for (const char* no : {"2*x", "a b", "ｘ", "x$"}) EXPECT_EQ(IsPlainIdentifier(no), -1) << no;
}
