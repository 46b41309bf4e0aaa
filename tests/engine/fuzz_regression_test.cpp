// Hostile input: what the fuzz targets of fuzz/ check on every input, pinned on the cases that
// take the engine's limits and its fast evaluation to their edges.
#include "tests/engine/engine_fixture.h"

#include <cmath>

#include "engine/constexpr_reader.h"
#include "engine/runtime_failure.h"

using namespace Module1;

namespace {

std::string Nested(int depth) { return std::string(depth, '(') + "1" + std::string(depth, ')'); }

}  // namespace

TEST_F(EngineTest, DeepNestingAndLongTextsAreRefusedByTheTokenLimit) {
  std::string sum = "1";
  for (int i = 0; i < 50000; ++i) sum += "+1";
  for (const std::string& text : {Nested(5000), sum}) {
    ui = ScriptedUi{};
    EXPECT_EQ(Calc(text), "");
    EXPECT_EQ(Messages(), std::vector<int>{10});
    ui = ScriptedUi{};
    VarSource = 1;
    SavedRow saved;
    EXPECT_FALSE(CompileText(text, OneVariableCompile(24), saved));
    EXPECT_EQ(Messages(), std::vector<int>{10});
    // The constant reader reads a text beyond its 100 tokens as 0.
    std::string constant = text;
    EXPECT_EQ(EvaluateConstExpr(constant), 0);
  }
  EXPECT_EQ(Calc(Nested(49)), "1");  // 99 tokens
}

TEST_F(EngineTest, ANameOfThousandsOfLettersIsOneToken) {
  // A name of 5000 letters is one token: the plot's free variable.
  const std::string name(5000, 'x');
  VarSource = 1;
  SavedRow saved;
  ASSERT_TRUE(CompileText(name + "*" + name + "+1", OneVariableCompile(24), saved));
  double v = 0;
  ASSERT_TRUE(EvaluateAt(saved, 0.1, v));
  EXPECT_EQ(v, 0.1 * RoundSignificant(0.1) + 1);
  EXPECT_EQ(saved.Value[1].str(), name);
}

TEST_F(EngineTest, RecursionThroughAStoredRowEndsAtThirtyTwoCalls) {
  // Every call of f computes an integral and a sum of f: the deepest frames of the engine.
  RegisterStoredLine("f(x)=integ(f(t),0,1,2)+sgm(f(k),1,2,k)+1");
  ASSERT_EQ(UserFuncNext, 2);
  EXPECT_EQ(Calc("f(1)"), "");
  ASSERT_EQ(ui.messageBoxes.size(), 1u);
  EXPECT_EQ(ui.messageBoxes[0].first, "Out of stack space");
}

TEST_F(EngineTest, ACallPutsTheCallersRowBackWhenAFailureEscapesIt) {
  // Reading 1E999 inside the call overflows: the box, and the call fails as a whole.
  ASSERT_TRUE(RegisterFunction("f(x)=x+1E999"));
  EXPECT_EQ(Calc("f(1)+2"), "");
  ASSERT_EQ(ui.messageBoxes.size(), 1u);
  EXPECT_EQ(ui.messageBoxes[0].first, "Overflow");
  EXPECT_EQ(ErrorFlag, 1);
  EXPECT_EQ(TokenValue[2].str(), "f");
  EXPECT_EQ(TokenValue[3].str(), "2");
  EXPECT_EQ(TokenValue[4].str(), "+");
}

TEST_F(EngineTest, EveryFailureOfTheFastEvaluationIsTheOperatorsOwn) {
  const struct {
    const char* text;
    double x;
    bool ok;
    double value;
    std::vector<int> messages;
    const char* box;
  } cases[] = {
      {"x/0", 2, false, 0, {11}, ""},
      {"PI/x", 0, false, 0, {11}, ""},
      {"x*1E300+1", 1e10, false, 0, {}, "Overflow"},      // the box ends the evaluation
      {"x^2+1", 1e200, false, 0, {}, "Overflow"},
      {"x^17", 2, true, 131072, {}, ""},                  // beyond the whole powers taken at once
      {"x^2*x", -1.5, true, -3.375, {}, ""},
      {"sqr(x-5)", 1, false, 0, {12}, ""},
      {"x+1E308+1E308", 1, false, 0, {}, "Overflow"},
  };
  for (const auto& c : cases) {
    ui = ScriptedUi{};
    VarSource = 1;
    SavedRow saved;
    ASSERT_TRUE(CompileText(c.text, OneVariableCompile(24), saved)) << c.text;
    double v = -1;
    EXPECT_EQ(EvaluateAt(saved, c.x, v), c.ok) << c.text;
    EXPECT_EQ(v, c.value) << c.text;
    EXPECT_EQ(Messages(), c.messages) << c.text;
    EXPECT_EQ(VarSource, c.ok ? 1 : -1) << c.text;
    if (*c.box) {
      ASSERT_EQ(ui.messageBoxes.size(), 1u) << c.text;
      EXPECT_EQ(ui.messageBoxes[0].first, c.box) << c.text;
    } else {
      EXPECT_TRUE(ui.messageBoxes.empty()) << c.text;
    }
  }
}

TEST_F(EngineTest, AWholePowerOfZeroIsPositiveZero) {
  // Power gives 0 for a base of 0, also -0: so does the power taken at once.
  VarSource = 1;
  SavedRow saved;
  for (const char* text : {"x^3", "(0-x)^3"}) {
    ASSERT_TRUE(CompileText(text, OneVariableCompile(24), saved));
    double v = -1;
    ASSERT_TRUE(EvaluateAt(saved, -0.0, v));
    EXPECT_EQ(v, 0) << text;
    EXPECT_FALSE(std::signbit(v)) << text;
  }
}

TEST_F(EngineTest, RoundFifteenIsTheFifteenDigitRoundTrip) {
  // Ties, powers of ten and their neighbours, the ends of the integer range and beyond.
  const double values[] = {1000000000000005.0, 1000000000000015.0, 123456789012345.5, 123456789012344.5,
                           0.5, 2.5, 1e-8, 1e-7, 1e-6, 9.9999999999999995e-7, 1e15, 999999999999999.5,
                           0.1 + 0.2, 1.0 / 3, 2.0 / 3, 1e14, 99999999999999.99, 1e300, 1e-300, 5e-324,
                           4.9999999999999996e-9, 12345.678901234567, 1, 7, 32767, 100000000000001.0,
                           999999999999999.0};
  for (double v : values)
    for (double s : {v, -v, std::nextafter(v, 0.0), std::nextafter(v, INFINITY)})
      EXPECT_EQ(RoundFifteen(s), RoundSignificant(s)) << s;
}

TEST_F(EngineTest, ANumberWithAnExponentAtTheEndsOfALongIsDecidedByItsSign) {
  // The data-table reader's counts and values go through LeadingNumber: an exponent at or beyond
  // the long's ends overflows nothing on the way to its answer.
  EXPECT_THROW(LeadingNumber("123456789E9223372036854775807"), RuntimeFailure);
  EXPECT_THROW(LeadingNumber("1E99999999999999999999"), RuntimeFailure);
  EXPECT_EQ(LeadingNumber("1E-99999999999999999999"), 0);
  EXPECT_EQ(LeadingNumber("0.01E-9223372036854775808"), 0);
}

TEST_F(EngineTest, ABoundNamesTheVariableOnlyOfAnIntegrandOrSummandThatHasOne) {
  // The summand 1 has no free name: its last value k is asked at every point of the plot, also
  // after the sum beside it compiled k as its own variable into the same scratch row, with its
  // summand kept or compiled anew.
  struct KeptAgain {
    ~KeptAgain() { ReuseCompiles = true; }
  } keptAgain;
  for (bool reuse : {true, false}) {
    ReuseCompiles = reuse;
    ui = ScriptedUi{};
    ui.answers = {"3", "3", "3"};
    VarSource = 1;
    GraphMode = 1;
    IntegActive = -1;
    SavedRow saved;
    ASSERT_TRUE(CompileText("x+sgm(1,1,k,2)+sgm(k,1,2,k)", OneVariableCompile(24), saved));
    for (size_t point = 1; point <= 3; ++point) {
      double v = 0;
      ASSERT_TRUE(EvaluateAt(saved, 5, v)) << reuse << " " << point;
      EXPECT_EQ(v, 5 + 3 + 3) << reuse << " " << point;
      EXPECT_EQ(ui.prompts, std::vector<std::string>(point, "k")) << reuse << " " << point;
    }
  }
  // The same for the upper bound of an integrand without a free name.
  ui = ScriptedUi{};
  ui.answers = {"3"};
  EXPECT_EQ(Calc("integ(t,0,1,2)+integ(1,0,t,2)"), "3.5");
  EXPECT_EQ(ui.prompts, std::vector<std::string>{"t"});
}
