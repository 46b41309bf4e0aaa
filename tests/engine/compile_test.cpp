// Token rows and postfix rows of the tokenizer and the compiler.
#include "tests/engine/engine_fixture.h"

using namespace Module1;

namespace {
// Formats the scratch row UserFuncBody[UserFuncNext], where Tokenize leaves its result, so call it
// before UserFuncNext changes. Entries count from 1. Kind and precedence are printed without a
// separator: "[+|23]" is kind 2, precedence 3.
std::string Tokens() {
  const UserFuncBodyRow& row = UserFuncBody[UserFuncNext];
  std::string out;
  for (int i = 1; i <= row.Count; ++i)
    out += "[" + row.Text[i] + "|" + std::to_string(row.Kind[i]) + std::to_string(row.Prec[i]) + "]";
  return out;
}
// The token row of a text, or "failed" when tokenizing it failed.
std::string TokensOf(const std::string& text) {
  ExprRight = text;
  Tokenize();
  return ErrorFlag == 1 ? "failed" : Tokens();
}
struct TokenCase {
  const char *text, *tokens;
};
// Joins the first n entries of TokenValue, n being what ToPostfix returned. The next ToPostfix
// overwrites that row, so read it straight away.
std::string Postfix(int16_t n) {
  std::string out;
  for (int i = 1; i <= n; ++i) out += (i > 1 ? " " : "") + TokenValue[i].str();
  return out;
}
}  // namespace

TEST_F(EngineTest, TokenRows) {
  struct Case {
    const char *text, *tokens, *exprRight;
  };
  // A leading minus becomes "0-" and a leading plus is dropped, both in ExprRight too; a minus
  // after "(" gets its 0 only in the token row. A number or name that ends the row has precedence
  // 4 instead of 3.
  const Case cases[] = {
      {"-3+4", "[0|33][-|23][3|33][+|23][4|34]", "0-3+4"},
      {"+3", "[3|34]", "3"},
      {"2*(-3)", "[2|33][*|22][(|04][0|34][-|23][3|33][)|04]", "2*(-3)"},
      {"x+1", "[x|33][+|23][1|34]", "x+1"},
      {"comb(5, 2)", "[comb|21][(|04][5|33][,|44][2|33][)|04]", "comb(5, 2)"},
      {"2 + 3", "[2 |33][+|23][ 3|34]", "2 + 3"},
      {"3!", "[3|33][!|11]", "3!"},
      {"2+x$", "[2|33][+|23][x$|34]", "2+x$"},
      {"sin", "[sin|34]", "sin"},
  };
  for (const Case& c : cases) {
    ExprRight = c.text;
    Tokenize();
    EXPECT_EQ(ErrorFlag, 0) << c.text;
    EXPECT_EQ(Tokens(), c.tokens) << c.text;
    EXPECT_EQ(ExprRight, c.exprRight) << c.text;
  }
}

TEST_F(EngineTest, PostfixRows) {
  struct Case {
    const char *text, *postfix;
  };
  // Equal operators group from the left, "^" included: "2^3^2" is (2^3)^2 = 64. The 0 put before a
  // leading minus makes "-2^2" 0-(2^2) = -4.
  const Case cases[] = {
      {"1-2-3", "1 2 - 3 -"},           {"8/2/2", "8 2 / 2 /"},       {"2+3*4", "2 3 4 * +"},
      {"2^3^2", "2 3 ^ 2 ^"},           {"2^sin(x)", "2 x sin ^"},    {"2^comb(4,2)", "2 4 2 comb ^"},
      {"(sin(x))", "x sin"},            {"sin(cos(x))", "x cos sin"}, {"2*sin(x)+1", "2 x sin * 1 +"},
      {"comb(5,2)^2", "5 2 comb 2 ^"},  {"-2^2", "0 2 2 ^ -"},
  };
  for (const Case& c : cases) {
    ExprRight = c.text;
    Tokenize();
    // ASSERT stops the test here, so ToPostfix never runs on a row that failed to tokenize.
    ASSERT_EQ(ErrorFlag, 0) << c.text;
    EXPECT_EQ(Postfix(ToPostfix(UserFuncNext)), c.postfix) << c.text;
  }
}

TEST_F(EngineTest, ASignedExponentStaysInItsNumber) {
  const TokenCase cases[] = {
      {"1E-05", "[1E-05|34]"},
      {"2.5E+3*2", "[2.5E+3|33][*|22][2|34]"},
      {"1D-7+x", "[1D-7|33][+|23][x|34]"},
      {"-1E-05", "[0|33][-|23][1E-05|34]"},
      {"2 + 1E-05", "[2 |33][+|23][ 1E-05|34]"},
      {"x^1.E-2", "[x|33][^|21][1.E-2|34]"},
      {".5E+1", "[.5E+1|34]"},
      {"sin(1E-5)", "[sin|11][(|04][1E-5|33][)|04]"},
      {"comb(1E+1,2)", "[comb|21][(|04][1E+1|33][,|44][2|33][)|04]"},
  };
  for (const TokenCase& c : cases) EXPECT_EQ(TokensOf(c.text), c.tokens) << c.text;
}

TEST_F(EngineTest, TextsWithEBesideASignCompileAsBefore) {
  // The sign splits off when the E belongs to a name or stands alone, or when the exponent already
  // has its digits: "1.5E3-1" is 1.5E3 minus 1.
  const TokenCase compiled[] = {
      {"xE-1", "[xE|33][-|23][1|34]"},
      {"x2E-1", "[x2E|33][-|23][1|34]"},
      {"_1E-1", "[_1E|33][-|23][1|34]"},
      {"E-1", "[E|33][-|23][1|34]"},
      {"E+1", "[E|33][+|23][1|34]"},
      {"2*E-1", "[2|33][*|22][E|33][-|23][1|34]"},
      {"2E", "[2E|34]"},
      {"x-2E", "[x|33][-|23][2E|34]"},
      {"1.5E3-1", "[1.5E3|33][-|23][1|34]"},
  };
  for (const TokenCase& c : compiled) EXPECT_EQ(TokensOf(c.text), c.tokens) << c.text;
  // Still no number: a lower-case e, no digit right after the sign, a mantissa that is not
  // digits with at most one point, a second exponent.
  for (const char* text : {"1e-5", "1E-", "1E-x", "1E+ 1", "1 E-5", ".E-1", "1.2.3E-1", "1E-5E-1",
                           "1E-05x+1", "2E+x"}) {
    // Drops the previous text's messages, so exactly one message 21 must come from this text.
    // Assigning in place keeps the pointer given to InstallUi valid.
    ui = ScriptedUi{};
    EXPECT_EQ(TokensOf(text), "failed") << text;
    EXPECT_EQ(Messages(), std::vector<int>{21}) << text;
  }
}

TEST_F(EngineTest, PostfixClearsTheRestOfTheRow) {
  ExprRight = "1+2+3+4+5";
  Tokenize();
  EXPECT_EQ(ToPostfix(UserFuncNext), 9);
  // Planted between the two conversions to show that ToPostfix clears value, kind and precedence
  // past its end but leaves TokenLink alone.
  TokenLink[5] = 7;
  ExprRight = "1+2";
  Tokenize();
  EXPECT_EQ(ToPostfix(UserFuncNext), 3);
  for (int i = 4; i <= kMaxTokens; ++i) {
    EXPECT_TRUE(TokenValue[i].empty());
    EXPECT_EQ(TokenKind[i], 0);
    EXPECT_EQ(TokenPrec[i], 0);
  }
  EXPECT_EQ(TokenLink[5], 7);
}

TEST_F(EngineTest, UserFunctionNamesInTokens) {
  // Only the heads are filled in, which is enough for tokenizing; with UserFuncNext at 3, row 3 is
  // the scratch row that Tokens reads.
  UserFuncHead[1].Name = "f";
  UserFuncHead[1].ParamCount = 1;
  UserFuncHead[2].Name = "g";
  UserFuncHead[2].ParamCount = 2;
  UserFuncNext = 3;
  ExprRight = "f(2)";
  Tokenize();
  EXPECT_EQ(Tokens(), "[f|51][(|04][2|33][)|04]");
  for (const char* bad : {"f(2,3)", "f+1"}) {
    ui = ScriptedUi{};
    ExprRight = bad;
    Tokenize();
    EXPECT_EQ(Messages(), std::vector<int>{8}) << bad;
  }
  ExprRight = "g(comb(4,2),3)";
  Tokenize();
  // The two texts before this one failed and nothing here resets the flag, so Tokenize itself has
  // to start from 0.
  EXPECT_EQ(ErrorFlag, 0);
  EXPECT_EQ(Postfix(ToPostfix(UserFuncNext)), "4 2 comb 3 g");
  EXPECT_EQ(ClassifyName("sin"), 1);
  EXPECT_EQ(ClassifyName("g"), 6);
  // Names are case-sensitive: "G" is not the registered "g" and gets the class of an ordinary
  // name.
  EXPECT_EQ(ClassifyName("G"), 3);
  // With VarSource at 1 a taken name passes; at -1 the same name is an error.
  VarSource = 1;
  CheckNameUnused("f");
  EXPECT_EQ(ErrorFlag, 0);
  VarSource = -1;
  CheckNameUnused("f");
  EXPECT_EQ(ErrorFlag, 1);
}

TEST_F(EngineTest, NameCheck) {
  // "12" and "1.5" pass as whole numbers, while a digit followed by a letter, as in "1x", is
  // refused.
  for (const char* ok : {"x_1", "Ab", "a~", "x[", "a{", "12", "1.5"}) {
    ErrorFlag = 0;
    ValidateName(ok);
    EXPECT_EQ(ErrorFlag, 0) << ok;
  }
  for (const char* bad : {"1x", "x.y", "x y", "x$", "変数", "a@b"}) {
    ErrorFlag = 0;
    ValidateName(bad);
    EXPECT_EQ(ErrorFlag, 1) << bad;
  }
}

TEST_F(EngineTest, SplitAtEquals) {
  struct Case {
    const char *text, *left, *right;
  };
  // The first "=" splits, so "a=b=c" leaves "b=c" on the right. Without one, the whole text goes
  // right and the left is empty; spaces stay.
  const Case cases[] = {{"f(x)=x^2", "f(x)", "x^2"}, {"x^2", "", "x^2"},   {"=x+1", "", "x+1"},
                        {"f(x) = x", "f(x) ", " x"},  {"a=b=c", "a", "b=c"}, {"x=", "x", ""},
                        {"", "", ""}};
  for (const Case& c : cases) {
    ExprText = c.text;
    SplitAtEquals();
    EXPECT_EQ(ExprLeft, c.left) << c.text;
    EXPECT_EQ(ExprRight, c.right) << c.text;
  }
}
