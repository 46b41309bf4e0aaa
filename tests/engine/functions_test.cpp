// integ, sgm and user-defined functions.
#include "tests/engine/engine_fixture.h"

#include <algorithm>
#include <cmath>

using namespace Module1;

namespace {
bool Rec(const std::string& text) { return RegisterFunction(text); }
std::string Body(int row) {
  std::string s;
  for (int i = 1; i <= UserFuncBody[row].Count; ++i) s += UserFuncBody[row].Text[i];
  return s;
}
}  // namespace

TEST_F(EngineTest, IntegralsAndSums) {
  const struct {
    const char *text, *answer;
  } cases[] = {
      {"integ(x^2,0,1,10)", "0.333333333333333"},
      {"integ(x,0,1,3)", "0.5"},
      {"integ(x^3,0,2,4)", "4"},
      {"integ(x,0,2*PI,10)", "19.7392088021787"},
      {"integ(x,0-PI,PI,2*5)", "-7.44078612908507E-16"},
      {"integ(1,0,1,10)", "1"},
      {"sgm(k,1,10,k)", "55"},
      {"sgm(k^2,1,10,k)", "385"},
      {"sgm(k,1,10,k)+integ(t,0,1,2)", "55.5"},
      {"2*integ(t,0,1,2)+integ(t*t,0,3,6)", "10"},
  };
  for (const auto& c : cases) {
    ui = ScriptedUi{};
    EXPECT_EQ(Calc(c.text), c.answer) << c.text;
    EXPECT_TRUE(ui.errorWindowTexts.empty()) << c.text;
  }
}

TEST_F(EngineTest, IntegralsAndSumsThatFailQuietly) {
  for (const char* text : {"integ(x,1,0,10)", "integ(x,0,0,10)", "integ(x,0,1,0)", "sgm(k,1,1,k)",
                           "sgm(k,5,1,k)", "integ(x,0,1,0-40000)", "sgm(k,1,40000,k)"}) {
    ui = ScriptedUi{};
    EXPECT_EQ(Calc(text), "") << text;
    EXPECT_TRUE(ui.errorWindowTexts.empty()) << text;
  }
  // A count beyond the 16-bit range counts as too large: capped at 10000 divisions.
  EXPECT_EQ(Calc("integ(x^2,0,1,40000)"), Calc("integ(x^2,0,1,10000)"));
}

TEST_F(EngineTest, IntegralAndSumMessages) {
  const struct {
    const char* text;
    std::vector<int> messages;
  } cases[] = {
      {"integ(x*y,0,1,10)", {24}},
      {"integ(x,0,1)", {8, 26}},
      {"integral(x)", {22}},
      {"myinteg(x)", {8, 26}},
      {"integ(x", {22}},
      {"integ(x,0,1,1/0)", {11}},
      {"sgm(a+b+c+d+e1+f+g+h+i+j+l+k,1,2,k)", {5, 5}},  // free names, then outer names
  };
  for (const auto& c : cases) {
    ui = ScriptedUi{};
    EXPECT_EQ(Calc(c.text), "") << c.text;
    EXPECT_EQ(Messages(), c.messages) << c.text;
  }
  std::string eleven = "integ(1,0,1,2)";
  for (int i = 0; i < 10; ++i) eleven += "+integ(1,0,1,2)";
  ui = ScriptedUi{};
  EXPECT_EQ(Calc(eleven), "");
  EXPECT_EQ(Messages(), std::vector<int>{25});
}

TEST_F(EngineTest, BoundsAndOuterNamesAreAsked) {
  ui.answers = {"2"};
  EXPECT_EQ(Calc("integ(x,0,c,10)"), "2");
  EXPECT_EQ(ui.prompts, std::vector<std::string>{"c"});
  EXPECT_EQ(ui.inputTitles[0], "データ入力");
  ui = ScriptedUi{};
  ui.answers = {"4"};
  EXPECT_EQ(Calc("sgm(a*k,1,3,k)"), "24");
  EXPECT_EQ(ui.prompts, std::vector<std::string>{"a"});
  ui = ScriptedUi{};
  ui.answers = {"1", "2"};
  EXPECT_EQ(Calc("sgm(a*k+a,1,3,k)"), "12");  // every occurrence is asked for
  // A name the sum asked for keeps its answer in the rest of the text.
  ui = ScriptedUi{};
  ui.answers = {"5"};
  EXPECT_EQ(Calc("sgm(a*k,1,2,k)+a"), "20");
  EXPECT_EQ(ui.prompts.size(), 1u);
}

TEST_F(EngineTest, AnIntegralInAPlotIsComputedOnceAndSumsAtEveryPoint) {
  VarSource = 1;
  ErrorFlag = 0;
  StopFlag = 0;
  IntegActive = -1;
  SavedRow saved;
  ASSERT_TRUE(CompileText("x+integ(t,0,1,2)+sgm(x^k,0,2,k)", OneVariableCompile(24), saved));
  for (double x : {0.0, 1.0, 2.0}) {
    double v = 0;
    ASSERT_TRUE(EvaluateAt(saved, x, v));
    EXPECT_DOUBLE_EQ(v, x + 0.5 + 1 + x + x * x) << x;
  }
  EXPECT_EQ(UserFuncNext, 1);
  // The free-variable check sees the text's own names, not the integrand's.
  ASSERT_FALSE(CompileText("integ(t^2,0,1,10)*x*y", OneVariableCompile(24), saved));
  EXPECT_EQ(Messages(), std::vector<int>{24});
  EXPECT_EQ(VarSource, -1);
}

TEST_F(EngineTest, RegistrationOfDefinitions) {
  ASSERT_TRUE(Rec("f(x,y)=x+y"));
  EXPECT_EQ(UserFuncHead[1].Name, "f");
  EXPECT_EQ(UserFuncHead[1].ParamCount, 2);
  EXPECT_EQ(UserFuncHead[1].Param[2], "y");
  EXPECT_EQ(Body(1), "x+y");
  ASSERT_TRUE(Rec("x*y+t"));
  EXPECT_EQ(UserFuncHead[2].Name, "f_1");
  EXPECT_EQ(UserFuncHead[2].ParamCount, 3);
  EXPECT_EQ(UserFuncHead[2].Param[3], "t");
  ASSERT_TRUE(Rec("c=5"));
  EXPECT_FALSE(Rec("c=6"));  // c is taken
  ui = ScriptedUi{};
  ASSERT_TRUE(Rec("h()=5"));
  EXPECT_EQ(UserFuncHead[4].ParamCount, 0);
  ASSERT_TRUE(Rec("g(X)=x"));  // the parameter check ignores letter case
  ASSERT_TRUE(Rec("q(x)abc=x"));
  EXPECT_EQ(UserFuncHead[6].Name, "q");
  ASSERT_TRUE(Rec("b(u)=integ(t^2,0,u,10)+sgm(k,1,u,k)"));
  EXPECT_EQ(Body(7), "integ(t^2,0,u,10)+sgm(k,1,u,k)");
  ASSERT_TRUE(Rec("a(a)=integ(t^a,0,1,10)"));
  EXPECT_EQ(UserFuncNext, 9);
  EXPECT_TRUE(ui.errorWindowTexts.empty());
}

TEST_F(EngineTest, RegistrationMessages) {
  ASSERT_TRUE(Rec("f(x)=x"));
  const struct {
    const char* text;
    int message;
  } cases[] = {
      {"g(2,x)=x", 1},     {"g(x,2)=x", 1}, {"g(x)=x+y", 3},  {"g(x,y)=x", 2},       {"f(x)=x", 7},
      {"2f(x)=x", 21},     {"g(,x)=x", 2},  {"x,y)=x+y", 21}, {"(x)=x", 21},
      {"g(a,b,c,d,e,f1,g1,h,i,j,k)=a", 5},  {"a+b+c+d+e+f1+g+h+i+j+k", 5},
  };
  for (const auto& c : cases) {
    ui = ScriptedUi{};
    EXPECT_FALSE(Rec(c.text)) << c.text;
    EXPECT_EQ(Messages(), std::vector<int>{c.message}) << c.text;
    EXPECT_EQ(UserFuncNext, 2) << c.text;
  }
}

TEST_F(EngineTest, AtMostFortyNineFunctions) {
  for (int i = 1; i <= 49; ++i) ASSERT_TRUE(Rec("x+" + std::to_string(i)));
  EXPECT_EQ(UserFuncNext, 50);
  EXPECT_FALSE(Rec("x+50"));
  EXPECT_EQ(Messages(), std::vector<int>{9});
  EXPECT_EQ(UserFuncNext, 50);
  // A sum needs the row above the scratch row, which does not exist now.
  ui = ScriptedUi{};
  EXPECT_EQ(Calc("sgm(k,1,2,k)"), "");
  EXPECT_EQ(Messages(), std::vector<int>{25});
  EXPECT_EQ(UserFuncNext, 50);
}

TEST_F(EngineTest, ExpansionBeyondOneHundredTokensIsRefused) {
  std::string text;
  for (int i = 0; i < 9; ++i) text += "integ(t,0,1,2)+";
  text += "sgm(k,1,2,k)+1+1+1+1+1+1+1+1+1+1+1+1+1+1+1+1";
  EXPECT_FALSE(Rec(text));
  EXPECT_EQ(Messages(), std::vector<int>{10});
  EXPECT_EQ(UserFuncNext, 1);
}

TEST_F(EngineTest, CallsOfUserFunctions) {
  ASSERT_TRUE(Rec("f(x)=x/2"));
  ASSERT_TRUE(Rec("g(x,y)=x-y"));
  ASSERT_TRUE(Rec("h(b)=integ(t,0,b,10)"));
  ASSERT_TRUE(Rec("s(n)=sgm(k,1,n,k)"));
  ASSERT_TRUE(Rec("w(x)=f(x)+g(x,1)"));
  ASSERT_TRUE(Rec("p(a,b)=a^b+b^2"));  // an argument as a power's exponent and as its base
  ASSERT_TRUE(Rec("q(a)=2*a+a*a-a/4"));
  const struct {
    const char *text, *answer;
  } cases[] = {
      {"f(3)", "1.5"},           {"f(0.1)", "0.05"},    {"g(5,2)", "3"},      {"h(2)", "2"},
      {"h(2)+h(3)", "6.5"},      {"s(4)", "10"},        {"w(4)", "5"},        {"f(f(8))", "2"},
      {"g(comb(4,2),3)", "3"},   {"f(1/3)*3", "0.499999999999999"},   {"integ(h(t),1,2,2)", "1.16666666666667"},
      {"p(2,3)+p(2,0.5)+p(3,2)", "31.6642135623731"}, {"q(3)+q(0.5)", "15.375"},
  };
  for (const auto& c : cases) {
    ui = ScriptedUi{};
    EXPECT_EQ(Calc(c.text), c.answer) << c.text;
    EXPECT_TRUE(ui.errorWindowTexts.empty()) << c.text;
  }
}

// Del as the function list does it: the rows above move down by one, the scratch row with them.
void Del(int row) {
  for (int j = row; j <= std::min<int>(UserFuncNext - 1, kMaxRows - 1); ++j) {
    UserFuncHead[j] = UserFuncHead[j + 1];
    UserFuncBody[j] = UserFuncBody[j + 1];
  }
  --UserFuncNext;
}

// Calls and sums reuse what they compiled before; after every change of the function table a
// call or sum gives what compiling it anew gives: answer, messages and input boxes.
TEST_F(EngineTest, CallsAndSumsAfterTheFunctionTableChanged) {
  const struct {
    const char* change;  // "-n" deletes row n, "p" renames f's parameter, "." none, else a Rec
    const char *text, *answer;
    std::vector<int> messages;
    std::vector<std::string> prompts;
  } steps[] = {
      {"g(u)=u*2", "1", "1", {}, {}},
      {"f(t)=g(t)+1", "f(3)+sgm(g(k),1,3,k)", "19", {}, {}},
      {"-1", "f(3)", "", {22}, {}},                        // g gone: f's body names no function
      {"g(u,v)=u*v", "f(3)", "", {8}, {}},                 // g takes two arguments now
      {".", "sgm(g(k),1,3,k)", "", {8}, {}},
      {"-2", "sgm(g(k),1,3,k)", "", {22}, {}},
      {"g(u)=u+10", "f(3)+sgm(g(k),1,3,k)", "50", {}, {}},
      {"-1", "g(2)", "12", {}, {}},                        // g moved down into f's row
      {"f(s)=s*5", "f(2)+g(1)", "21", {}, {}},             // f in the row g had
      {"f(s)=s*5", "1", "1", {7}, {}},                     // f is taken
      {"p", "f(2)", "20", {}, {"s"}},                      // s is a free name once the parameter is v
  };
  for (const auto& step : steps) {
    const std::string change = step.change;
    if (change[0] == '-') Del(change[1] - '0');
    else if (change == "p") UserFuncHead[2].Param[1] = "v";
    else if (change != ".") Rec(change);
    ui.answers = {"4"};
    ui.prompts.clear();
    const std::string answer = Calc(step.text);
    EXPECT_EQ(answer, step.answer) << change << " then " << step.text;
    EXPECT_EQ(Messages(), step.messages) << change << " then " << step.text;
    EXPECT_EQ(ui.prompts, step.prompts) << change << " then " << step.text;
    ui.errorWindowTexts.clear();
  }
}

TEST_F(EngineTest, TheCallersRowIsBackAfterACall) {
  ASSERT_TRUE(Rec("f(x)=x*3"));
  ExprRight = "f(2)+y";
  Tokenize();
  const int16_t n = ToPostfix(UserFuncNext);
  VarSource = 1;
  VarValue = 1;
  EXPECT_EQ(EvaluatePostfix(n), 7);
  EXPECT_EQ(TokenValue[2].str(), "f");
  EXPECT_EQ(TokenValue[4].str(), "+");
}

TEST_F(EngineTest, AnyFailureInsideACallEndsTheCall) {
  ASSERT_TRUE(Rec("k(a)=integ(a*t,0,1,10)"));
  EXPECT_EQ(Calc("k(2)+1"), "");
  EXPECT_EQ(Messages(), std::vector<int>{24});
  ASSERT_TRUE(Rec("z(b)=integ(t,1,b,10)"));
  ui = ScriptedUi{};
  EXPECT_EQ(Calc("z(0)+1"), "");  // bounds out of order: silent, and no answer
  EXPECT_TRUE(ui.errorWindowTexts.empty());
  ASSERT_TRUE(Rec("d(x)=1/x"));
  ui = ScriptedUi{};
  EXPECT_EQ(Calc("d(0)+1"), "");
  EXPECT_EQ(Messages(), std::vector<int>{11});
  ui = ScriptedUi{};
  EXPECT_EQ(Calc("q(1)"), "");
  EXPECT_EQ(Messages(), std::vector<int>{22});  // q is no registered name
}

TEST_F(EngineTest, UnboundedRecursionStopsAtTheNestingLimit) {
  ASSERT_TRUE(Rec("r(x)=x"));
  // Re-register r's body to call itself: the list keeps the text, the call compiles it anew.
  UserFuncBody[1].Text[1] = "r(x)";
  EXPECT_EQ(Calc("r(1)+1"), "");
  ASSERT_EQ(ui.messageBoxes.size(), 1u);
  EXPECT_EQ(ui.messageBoxes[0].first, "Out of stack space");
}

TEST_F(EngineTest, ACallRestoresTheCallersSlots) {
  ASSERT_TRUE(Rec("h(b)=integ(t,0,b,10)"));
  VarSource = 1;
  SavedRow saved;
  ASSERT_TRUE(CompileText("h(x)+sgm(k,1,2,k)", OneVariableCompile(24), saved));
  for (double x : {1.0, 2.0, 3.0}) {
    double v = 0;
    ASSERT_TRUE(EvaluateAt(saved, x, v));
    EXPECT_DOUBLE_EQ(v, x * x / 2 + 3) << x;
  }
}

TEST_F(EngineTest, ComputationsYieldAfterEveryPanelAndTermAndStop) {
  int yields = 0;
  ui.onYield = [&] { ++yields; };
  EXPECT_EQ(Calc("integ(sin(x),0,1,10000)"), "0.459697694131843");
  EXPECT_EQ(yields, 5000);
  yields = 0;
  ui.onYield = [&] {
    if (++yields >= 10) StopFlag = 1;
  };
  EXPECT_EQ(Calc("integ(sin(x),0,1,10000)"), "");
  EXPECT_EQ(Calc("sgm(k,1,1000,k)"), "");
  EXPECT_EQ(yields, 11);
  EXPECT_TRUE(ui.errorWindowTexts.empty());
}

TEST_F(EngineTest, AFaultInsideAComputationShowsTheBoxAndGivesNoAnswer) {
  EXPECT_EQ(Calc("integ(1E308,0,1,2)"), "");
  ASSERT_EQ(ui.messageBoxes.size(), 1u);
  EXPECT_EQ(ui.messageBoxes[0].first, "Overflow");
  EXPECT_EQ(GraphMode, 0);
  EXPECT_EQ(StopFlag, 1);
}

TEST_F(EngineTest, ARunTimeFailureInAnIntegralSumOrCallEndsTheCalcWithOneBox) {
  ASSERT_TRUE(Rec("f(x)=x!+1"));
  ASSERT_TRUE(Rec("g(b)=integ(t!,0,b,20)"));
  ASSERT_TRUE(Rec("h(n)=sgm(k!,1,n,k)"));
  const struct {
    const char *text, *answer;
    bool box;
  } cases[] = {
      {"integ(13!,0,1,10)", "", true},  // fails at every point: still one box
      {"integ(x!,0,20,20)", "", true},  // fails at x = 13
      {"integ(x,1E300*1E300,1,2)", "", true},
      {"integ(x,0,1E300*1E300,2)", "", true},
      {"sgm(k!,1,13,k)", "", true},
      {"sgm(k,1E300*1E300,3,k)", "", true},
      {"sgm(a*k,1,3,k)", "", true},  // the outer name's answer 1E300*1E300
      {"sgm(k,1,3,k)+integ(13!,0,1,2)", "", true},
      {"sgm(k!,1,12,k)", "522956313", false},
      {"f(13)+1", "", true},
      {"f(3)", "7", false},
      {"g(20)", "", true},
      {"h(13)*0", "", true},
      {"h(3)", "9", false},
      {"integ(f(x*13),0,1,2)", "", true},
  };
  for (const auto& c : cases) {
    ui = ScriptedUi{};
    ui.answers = {"1E300*1E300"};
    EXPECT_EQ(Calc(c.text), c.answer) << c.text;
    EXPECT_TRUE(ui.errorWindowTexts.empty()) << c.text;
    if (c.box) {
      ASSERT_EQ(ui.messageBoxes.size(), 1u) << c.text;
      EXPECT_EQ(ui.messageBoxes[0].first, "Overflow") << c.text;
    } else {
      EXPECT_TRUE(ui.messageBoxes.empty()) << c.text;
    }
  }
}
