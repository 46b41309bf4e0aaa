// The expression language from text to answer, as the main window's Calc gives it.
#include "tests/engine/engine_fixture.h"

#include <cmath>

#include "engine/numtext.h"

using namespace Module1;

// Runs expressions from text to answer and checks the answer, the messages and the prompts. Calc
// takes the road of the main window, where unknown names are asked for; CompileText with
// EvaluateAt takes the plot road, where x comes from the caller; a few tests call Tokenize,
// ToPostfix and EvaluatePostfix directly. The fixture's ui hands out the scripted replies and
// records what was shown, so it is replaced by a new one between cases. VarSource, UnknownVarMode,
// ErrorFlag and the token row are shared globals, which makes the order of the calls matter.
struct AnswerCase {
  const char* text;
  const char* answer;
};

TEST_F(EngineTest, CalcAnswers) {
  // Equal operators group from the left, powers too: 2^3^2 is 8^2 = 64, and 2^3! is 8! = 40320. A
  // leading minus acts after the power, so -2^2 is -4. Factorials round half to even, so 2.5! is
  // 2! and 3.5! is 4!. perm multiplies downwards without a check of its range: perm(-3,2) is -3 *
  // -4 = 12, and perm(3,5) passes through 0. 2*PI is twice 3.14159265358979, which is why it ends
  // in 58 and not 59.
  const AnswerCase cases[] = {
      {"2^10", "1024"},
      {"1/3", "0.333333333333333"},
      {"10^15", "1E+15"},
      {"0-5/2", "-2.5"},
      {"2^3^2", "64"},
      {"-2^2", "-4"},
      {"1-2-3", "-4"},
      {"8/2/2", "2"},
      {"2+3*4", "14"},
      {"2^3!", "40320"},
      {"3!", "6"},
      {"comb(5,2)", "10"},
      {"comb(5, 2)", "10"},
      {"perm(5,2)", "20"},
      {"perm(3,5)", "0"},
      {"perm(-3,2)", "12"},
      {"comb(10,3)", "120"},
      {"comb(5,0)", "1"},
      {"5!", "120"},
      {"0!", "1"},
      {"(0-3)!", "1"},
      {"2.5!", "2"},
      {"3.5!", "24"},
      {"12!", "479001600"},
      {"2*(-3)", "-6"},
      {"2^(-1)", "0.5"},
      {"2^-1", ""},
      {"(-2)^3", "-8"},
      {"0^0", "1"},
      {"0^(0-1)", "0"},
      {"2^0.5", "1.41421356237309"},
      {"1^32766", "1"},
      {"log(100)", "2"},
      {"sqr(0)", "0"},
      {"abs(0-3)", "3"},
      {"7/2", "3.5"},
      {"sin(PI/6)*2", "0.999999999999999"},
      {"cos(0)", "1"},
      {"tan(0)", "0"},
      {"exp(1)", "2.71828182845905"},
      {"ln(E)", "1"},
      {"sinh(0)", "0"},
      {"cosh(0)", "1"},
      {"tanh(700)", "1"},
      {"atan(1)*4", "3.14159265358979"},
      {"asin(1)", "1.5707963267949"},
      {"2*PI", "6.28318530717958"},
      {"E", "2.71828182845905"},
      {"2 + 3", "5"},
      {"2 * (3)", "6"},
      {"+3", "3"},
      {"-3+4", "1"},
      {"(1+2)*3", "9"},
      {"sin(x)^2", ""},  // asks for x: Cancel counts as 0, below
      {"2^sin(0)", "1"},
      {"sin(cos(0)-1)", "0"},
      {"(sin(0))", "0"},
      {"f(x)=x+1", "1"},  // the head is ignored; x asked, Cancel gives 0
  };
  for (const AnswerCase& c : cases) {
    ui = ScriptedUi{};
    // The table leaves this answer empty; with no scripted reply x counts as 0, and sin(0)^2 is 0.
    const std::string expect = std::string(c.text) == "sin(x)^2" ? "0" : c.answer;
    EXPECT_EQ(Calc(c.text), expect) << c.text;
  }
}

TEST_F(EngineTest, AsinAndAcosStayInTheirPrincipalRanges) {
  double v = 0;
  ASSERT_TRUE(Calculate("asin(0-0.5)", v));
  // The inverse functions are approximations, so the tolerance is 1e-7 and not the precision of a
  // double.
  EXPECT_NEAR(v, -kPI / 6, 1e-7);
  ASSERT_TRUE(Calculate("acos(0-0.5)", v));
  EXPECT_NEAR(v, 2 * kPI / 3, 1e-7);
  ASSERT_TRUE(Calculate("acos(0-1)", v));
  EXPECT_NEAR(v, kPI, 1e-7);
  ASSERT_TRUE(Calculate("asin(0)", v));
  EXPECT_NE(v, 0);  // the approximation's error at 0
  EXPECT_NEAR(v, 0, 1e-7);
  ASSERT_TRUE(Calculate("asin(0.3)+asin(0-0.3)", v));
  // The sum is exactly 0, which holds only if a negative argument gives the exact negative of the
  // positive one.
  EXPECT_EQ(v, 0);
}

struct MessageCase {
  const char* text;
  int message;
};

TEST_F(EngineTest, CalcMessages) {
  // Names are exact, so "Sin" is not the sine. Blanks matter next to a name: "x + 1" is refused
  // with 21, although "2 + 3" is accepted. "1)+(2" has as many closing as opening brackets and
  // gets 22, while the unclosed "((1)" gets 23.
  const MessageCase cases[] = {
      {"1/0", 11},         {"1/(0-0)", 11},       {"sqr(0-1)", 12},     {"ln(0)", 13},
      {"log(0-1)", 13},    {"(0-8)^(1/3)", 14},   {"asin(1.5)", 15},    {"1x+1", 21},
      {"x.y*2", 21},       {"x + 1", 21},         {"sin (x)", 21},      {"f(x)= -x", 21},
      {"2*-3", 22},        {"", 22},              {"   ", 22},          {"()", 22},
      {"1,2", 22},         {"((1)", 23},          {"1)+(2", 22},        {"comb,5,2", 22},
      {"comb!(1,2)", 22},  {"timestep(2)", 4},    {"expand(1)", 4},     {"Sin(1)", 22},
  };
  for (const MessageCase& c : cases) {
    ui = ScriptedUi{};
    EXPECT_EQ(Calc(c.text), "") << c.text;
    // The list must hold this one number, so a second message caused by the first would fail the
    // test.
    EXPECT_EQ(Messages(), std::vector<int>{c.message}) << c.text;
    EXPECT_EQ(ErrorFlag, 1) << c.text;
  }
}

TEST_F(EngineTest, SlotZeroReadsOfMalformedRowsStayAsTheyAre) {
  // "!!3" and "sin!3" compile to rows whose first operator reads the empty bottom slot.
  EXPECT_EQ(Calc("!!3"), "6");
  // Both rows end with the factorial of 3, which is the 6 shown; the stray first operator does not
  // reach the answer.
  EXPECT_EQ(Calc("sin!3"), "6");
}

TEST_F(EngineTest, TokenLimitIsOneHundred) {
  // Fifty ones and 49 plus signs make 99 tokens. One more "+1" makes 101, so the exact limit needs
  // a row of even length: "1!" is two tokens and 49 times "+1" adds 98.
  std::string fifty = "1";
  for (int i = 1; i < 50; ++i) fifty += "+1";  // 99 tokens
  EXPECT_EQ(Calc(fifty + "+1"), "");            // 101 tokens
  EXPECT_EQ(Messages(), std::vector<int>{10});
  ui = ScriptedUi{};
  std::string hundred = "1!";
  for (int i = 0; i < 49; ++i) hundred += "+1";
  EXPECT_EQ(Calc(hundred), "50");  // exactly 100 tokens
}

TEST_F(EngineTest, RuntimeFailureShowsTheBoxAndEndsTheCalc) {
  const struct {
    const char *text, *answer, *box;
  } cases[] = {
      {"13!+1", "", "Overflow"},
      {"1E300*1E300", "", "Overflow"},
      {"10^400", "", "Overflow"},
      {"comb(20,10)", "", "Overflow"},
      {"1^32767", "", "Overflow"},
      {"1.5^40000", "", "Overflow"},
      {"exp(710)", "", "Overflow"},
      {"tanh(800)", "", "Overflow"},
      {"perm(40000,1)", "", "Overflow"},
      {"2*(13!)-5", "", "Overflow"},
      {"x+1", "", "Overflow"},  // the answer 1E300*1E300, read by the constant reader
      {"12!+1", "479001601", ""},
  };
  for (const auto& c : cases) {
    ui = ScriptedUi{};
    // The reply is set for each case, but only "x+1" contains a name that asks for it.
    ui.answers = {"1E300*1E300"};
    EXPECT_EQ(Calc(c.text), c.answer) << c.text;
    EXPECT_TRUE(ui.errorWindowTexts.empty()) << c.text;
    if (*c.box) {
      ASSERT_EQ(ui.messageBoxes.size(), 1u) << c.text;
      EXPECT_EQ(ui.messageBoxes[0], std::make_pair(std::string(c.box), std::string("TANDRO"))) << c.text;
      EXPECT_EQ(ErrorFlag, 1) << c.text;
    } else {
      EXPECT_TRUE(ui.messageBoxes.empty()) << c.text;
      EXPECT_EQ(ErrorFlag, 0) << c.text;
    }
  }
}

TEST_F(EngineTest, TheProgramsOwnAnswersReadBack) {
  // An answer typed back into the Function box gives itself again, exponent forms included.
  for (double v : {1e-5, 1.5e-7, -2.5e-12, 1e15, 1.23456789012345e20, 1e-300, -9.87654321e100,
                   1.79769313486231e308}) {
    const std::string text = PlainNumText(v);
    EXPECT_EQ(Calc(text), text);
  }
  // An E or D after a number belongs to its exponent; without a number before it E is the
  // constant, so "E-1" is 2.718... - 1. The exponent form binds tighter than any operator: 1E-05^2
  // is 1E-10.
  const AnswerCase cases[] = {
      {"1/100000", "1E-05"},       {"2.5E+3", "2500"},        {"1D-7", "1E-07"},
      {"2 + 1E-05", "2.00001"},    {"1E-05^2", "1E-10"},      {"-1E-05", "-1E-05"},
      {"2*1E+15", "2E+15"},        {"E-1", "1.71828182845905"}, {"E+1", "3.71828182845905"},
      {"sgm(k*1E-1,1,3,k)", "0.6"}, {"integ(x*1E+1,0,1,2)", "5"},
  };
  for (const AnswerCase& c : cases) {
    ui = ScriptedUi{};
    EXPECT_EQ(Calc(c.text), c.answer) << c.text;
    // No prompt may appear, which shows that no part of a number was taken for a name.
    EXPECT_TRUE(ui.prompts.empty()) << c.text;
  }
  // A name before the E stays a name.
  ui = ScriptedUi{};
  ui.answers = {"3"};
  // The name asked for is xE, so the rest is a subtraction: 3 - 1 = 2.
  EXPECT_EQ(Calc("xE-1"), "2");
  EXPECT_EQ(ui.prompts, std::vector<std::string>{"xE"});
  // In a function body and in a plot the number is no parameter and no free variable.
  ASSERT_TRUE(RegisterFunction("f(x)=x*1E-3"));
  EXPECT_EQ(Calc("f(2000)"), "2");
  VarSource = 1;
  SavedRow saved;
  ASSERT_TRUE(CompileText("x+1E-05", OneVariableCompile(24), saved));
  // One parameter, the x: the E of the number was not counted as a second one.
  EXPECT_EQ(UserFuncHead[UserFuncNext].ParamCount, 1);
  double v = 0;
  ASSERT_TRUE(EvaluateAt(saved, 1, v));
  EXPECT_EQ(v, 1 + 1e-5);
}

TEST_F(EngineTest, UnknownNamesAreAskedOncePerEvaluation) {
  // One reply serves both places of x, 3 * 3 = 9; a second question would find no reply left and
  // count as 0.
  ui.answers = {"3"};
  EXPECT_EQ(Calc("x*x"), "9");
  ASSERT_EQ(ui.prompts, std::vector<std::string>{"x"});
  EXPECT_EQ(ui.inputTitles[0], "データ入力");
  EXPECT_EQ(ui.inputDefaults[0], "0");

  ui = ScriptedUi{};
  ui.answers = {"2", "5"};
  EXPECT_EQ(Calc("x*y"), "10");
  EXPECT_EQ(ui.prompts, (std::vector<std::string>{"x", "y"}));

  ui = ScriptedUi{};
  // A reply may be an expression of constants. One that is just an unknown name, such as "abc"
  // below, counts as 0 and is not asked about again.
  ui.answers = {"2*PI"};
  EXPECT_EQ(Calc("x"), "6.28318530717958");
  ui = ScriptedUi{};
  ui.answers = {"abc"};
  EXPECT_EQ(Calc("x+1"), "1");
  ui = ScriptedUi{};  // Cancel
  EXPECT_EQ(Calc("x+1"), "1");
  ui = ScriptedUi{};
  // Constants are written in capitals, so these two are asked for, and without replies both are 0.
  EXPECT_EQ(Calc("pi+e"), "0");  // pi and e are free names
  EXPECT_EQ(ui.prompts.size(), 2u);
}

TEST_F(EngineTest, AnAnswerThatReportsAMessageEndsTheEvaluation) {
  ui.answers = {"1/0"};
  EXPECT_EQ(Calc("x+1"), "");
  // The division by zero happens while the reply is read; its message is the only one, and x+1
  // gets no answer.
  EXPECT_EQ(Messages(), std::vector<int>{11});
}

TEST_F(EngineTest, ToolValuesAndFixedModes) {
  ExprRight = "x*2+1";
  Tokenize();
  // ToPostfix returns the length of the row, which EvaluatePostfix needs. With VarSource at 1 a
  // name takes VarValue and no prompt is shown.
  const int16_t n = ToPostfix(UserFuncNext);
  VarSource = 1;
  VarValue = 3;
  EXPECT_EQ(EvaluatePostfix(n), 7);
  // Evaluated again without restoring: the resolved value is taken as a number.
  VarValue = 5;
  // The first evaluation wrote " 3" over the name in the row, so the new VarValue is not seen: 3 *
  // 2 + 1 is 7 again, where 5 would give 11.
  EXPECT_EQ(EvaluatePostfix(n), 7);
  EXPECT_EQ(TokenValue[1].str(), " 3");

  ExprRight = "x+1";
  Tokenize();
  const int16_t m = ToPostfix(UserFuncNext);
  VarSource = -1;
  // With VarSource at -1 the mode decides the value of a name: mode 0 gives 0 and mode 1 gives 1,
  // so x+1 is 1 and then 2.
  UnknownVarMode = 0;
  EXPECT_EQ(EvaluatePostfix(m), 1);
  // The evaluation has replaced the name, so the row is built again before the next mode is tried.
  ToPostfix(UserFuncNext);
  UnknownVarMode = 1;
  EXPECT_EQ(EvaluatePostfix(m), 2);
  ExprRight = "3+x";
  Tokenize();
  ToPostfix(UserFuncNext);
  UnknownVarMode = -1;
  StopFlag = 1;
  // The length m of "x+1" still fits, since "3+x" has three tokens as well. The 6 means that x was
  // read as 3, and no prompt was shown.
  EXPECT_EQ(EvaluatePostfix(m), 6);
  EXPECT_TRUE(ui.prompts.empty());
}

TEST_F(EngineTest, RepeatedNameReadsTheFifteenDigitText) {
  ExprRight = "x-x";
  Tokenize();
  const int16_t n = ToPostfix(UserFuncNext);
  VarSource = 1;
  VarValue = 0.12345678901234567;
  // The first x has the full value and the second the 15-digit text written into the row, so x-x
  // is about -3.3E-16 and not 0.
  EXPECT_EQ(EvaluatePostfix(n), 0.12345678901234567 - 0.123456789012346);
}

TEST_F(EngineTest, DivisionByZeroKeepsTheRowsNames) {
  ExprRight = "x/0";
  Tokenize();
  const int16_t n = ToPostfix(UserFuncNext);
  VarSource = 1;
  VarValue = 2;
  EXPECT_EQ(EvaluatePostfix(n), 0);
  EXPECT_EQ(ErrorFlag, 1);
  // After a failed evaluation the row still says x; a successful one would have left the number
  // there.
  EXPECT_EQ(TokenValue[1].str(), "x");
}

TEST_F(EngineTest, RandomStaysInItsRangeAndReseeds) {
  double v = 0;
  for (int i = 0; i < 200; ++i) {
    ASSERT_TRUE(Calculate("random(1)", v));
    // The range includes 0 but not 1.
    EXPECT_GE(v, 0);
    EXPECT_LT(v, 1);
  }
  double a = 0, b = 0;
  ASSERT_TRUE(Calculate("random(0)", a));
  ASSERT_TRUE(Calculate("random(0)", b));
  EXPECT_NE(a, b);  // two reseeds in one clock tick still differ
  ASSERT_TRUE(Calculate("random(0-1)", a));
  ASSERT_TRUE(Calculate("random(0-1)", b));
  EXPECT_NE(a, b);
}

// A number, a name and the operator after them: the same arithmetic on the plot road, through
// the operator's checks when the result is not finite, and with the name asked for in Calc.
TEST_F(EngineTest, ANumberBeforeANameAndItsOperator) {
  // More digits than the 15 of a number text, so a repeated x, which RoundFifteen stands for
  // below, differs from the first in its last bits.
  const double x = 0.1234567890123456789;
  const struct {
    const char* text;
    double expected;
  } plots[] = {
      {"5+x", 5 + x},
      {"5-x", 5 - x},
      {"3*x", 3 * x},
      {"7/x", 7 / x},
      {"2*x+5", 2 * x + 5},
      {"2*x+x", 2 * x + RoundFifteen(x)},
      {"1-x*x", 1 - x * RoundFifteen(x)},
  };
  // Set once for the whole loop, as a successful evaluation leaves it alone; a failed one sets it
  // to -1.
  VarSource = 1;
  for (const auto& c : plots) {
    SavedRow saved;
    ASSERT_TRUE(CompileText(c.text, OneVariableCompile(24), saved)) << c.text;
    double v = 0;
    ASSERT_TRUE(EvaluateAt(saved, x, v)) << c.text;
    EXPECT_EQ(v, c.expected) << c.text;
  }
  SavedRow saved;
  ASSERT_TRUE(CompileText("1E300*x", OneVariableCompile(24), saved));
  double v = 0;
  // 1E300 * 1E300 is beyond a double, so the evaluation returns false and shows one box.
  EXPECT_FALSE(EvaluateAt(saved, 1E300, v));
  EXPECT_EQ(ui.messageBoxes.size(), 1u);

  const struct {
    const char *text, *answer, *reply;
  } calcs[] = {
      {"5-y", "3", "2"},
      {"2*y+1", "7", "3"},
      {"6/y", "", "0"},
  };
  for (const auto& c : calcs) {
    ui = ScriptedUi{};
    ui.answers = {c.reply};
    EXPECT_EQ(Calc(c.text), c.answer) << c.text;
    // The name is asked for once even when the calculation then fails, as 6/y does with the reply
    // 0.
    EXPECT_EQ(ui.prompts, std::vector<std::string>{"y"}) << c.text;
  }
}

// A name and its repeats with numbers, PI and E and their operators (either way round, parts of
// constants alone among them), a whole power of a computed exponent and a sum's counter: the
// same arithmetic in the text's order on the plot road, and where a result is not finite (or
// the power's counter overflows) the operator's own message or failure box.
TEST_F(EngineTest, ChainsOfANameItsRepeatsAndNumbersAndComputedWholePowers) {
  const double x = 1.2345678901234567;
  // Multiplies step by step from the second factor on, as the comparisons below are exact and
  // another order of products could change the last bit. It needs n of at least 1; the sums here
  // call it with 1 to 20, and 21 - k stays in that range.
  auto power = [](double b, int n) {
    double r = b;
    for (int k = 2; k <= n; ++k) r = b * r;
    return r;
  };
  double sum = 0, twoBases = 0, falling = 0;
  for (int k = 1; k <= 20; ++k) {
    sum = sum + power(1.25, k) / k;
    // The two powers are added to each other before they join the sum, as the brackets of the text
    // ask. Adding them one by one could round differently.
    twoBases = twoBases + (power(1.25, k) + power(2.25, k));
    falling = falling + power(1.25, 21 - k);
  }
  const double r = RoundFifteen(x);  // what a repeated name reads
  const struct {
    const char* text;
    // The point to evaluate at and the exact result. In products such as x*x the second factor is
    // r, while x^2 multiplies the full value by itself.
    double at, expected;
  } values[] = {
      {"(x+5)*2", x, (x + 5) * 2},
      {"2*x+5", x, 2 * x + 5},
      {"((x-1)*(2+3))/7", x, ((x - 1) * 5) / 7},
      {"x-1+2-3", x, ((x - 1) + 2) - 3},
      {"x^2*3", x, x * x * 3},
      {"x/(2*3-1)", x, x / 5},
      {"2^x", 10, 1024},
      {"(0-2)^x", 3, -8},
      {"x^x", 3, 27},
      {"2^(0-x)", 2, 0.25},
      {"1^x", 32766, 1},
      {"sgm(2^k,1,10,k)", 0, 2046},
      {"sgm(k^2,1,100,k)", 0, 338350},
      {"sgm(x^k/k,1,20,k)", 1.25, RoundFifteen(sum)},  // a sum enters the row as its number text
      {"sgm(x^k+(x+1)^k,1,20,k)", 1.25, RoundFifteen(twoBases)},
      {"sgm(x^(21-k),1,20,k)", 1.25, RoundFifteen(falling)},
      {"x*x", x, x * r},
      {"x*x+x", x, x * r + r},
      {"x-x*2", x, x - r * 2},
      {"2/x+x", x, 2 / x + r},
      {"3-(x+1)/7", x, 3 - (x + 1) / 7},
      {"2^3*x^(1+1)", x, 8 * (x * x)},
      {"PI*x-E", x, kPI * x - kE},
      {"2^x", 2.5, std::exp(2.5 * std::log(2.0))},  // not a whole exponent: Power's own road
      {"x^20*2", 1.1, power(1.1, 20) * 2},
      {"x^20+x^12", 1.1, power(1.1, 20) + power(1.1, 12)},
  };
  VarSource = 1;
  for (const auto& c : values) {
    SavedRow saved;
    ASSERT_TRUE(CompileText(c.text, OneVariableCompile(24), saved)) << c.text;
    double v = 0;
    ASSERT_TRUE(EvaluateAt(saved, c.at, v)) << c.text;
    EXPECT_EQ(v, c.expected) << c.text;
  }
  // The ui is not replaced inside the loop, so this one check covers the whole table.
  EXPECT_TRUE(ui.messageBoxes.empty());
  EXPECT_TRUE(Messages().empty());

  const struct {
    const char* text;
    double at;
    int message;  // 0: a failure box
  } failures[] = {
      {"2*x/0", x, 11},
      {"(x+1)*(2-2)/0", x, 11},
      {"5/(1/x)", 0, 11},
      {"x-x/0", x, 11},
      {"x*1E300*1E300", 1, 0},
      {"2^x", 1024, 0},
      {"1^x", 32767, 0},
  };
  for (const auto& c : failures) {
    ui = ScriptedUi{};
    // Must be set again in each round, because the failed evaluation before has left it at -1, as
    // checked below.
    VarSource = 1;
    SavedRow saved;
    ASSERT_TRUE(CompileText(c.text, OneVariableCompile(24), saved)) << c.text;
    double v = 0;
    EXPECT_FALSE(EvaluateAt(saved, c.at, v)) << c.text;
    EXPECT_EQ(VarSource, -1) << c.text;
    if (c.message == 0) {
      EXPECT_EQ(ui.messageBoxes.size(), 1u) << c.text;
    } else {
      EXPECT_EQ(Messages(), std::vector<int>{c.message}) << c.text;
    }
  }
}
