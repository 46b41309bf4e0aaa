// Compiles with names that a tool substitutes at every evaluation (not counted as free
// variables), sums resolved once at compile time, and the evaluation that puts values in.
#include "tests/engine/engine_fixture.h"

using namespace Module1;

namespace {

TEST_F(EngineTest, SubstitutedNamesAreNotCountedAsFreeVariables) {
  const struct {
    const char* text;
    const char *first, *second;
    bool compiles;
  } cases[] = {
      {"x*y", "y", "", true},
      {"x*y*t", "y", "", false},
      {"x*y", "Y", "", false},          // names compare with their letter case
      {"-y-0.5*diff", "y", "diff", true},
      {"-y-0.5*diff+x", "y", "diff", true},
      {"-y-0.5*diff", "y", "", true},   // diff alone is the one free variable
      {"z+x", "y", "z", true},
      {"z+x+t", "y", "z", false},
      {"g(x,y)=x*y", "y", "", true},    // a head's parameters are the names counted
      {"g(x,y,t)=x*y*t", "y", "", false},
      {"y", "y", "y", true},            // one name given twice counts once
      {"x*t", "", "", false},           // an empty name stands for nothing
  };
  for (const auto& c : cases) {
    SavedRow saved;
    VarSource = 1;
    ui.errorWindowTexts.clear();
    EXPECT_EQ(CompileText(c.text, DifferentialCompile(c.first, c.second), saved), c.compiles) << c.text;
    EXPECT_EQ(Messages(), c.compiles ? std::vector<int>{} : std::vector<int>{27}) << c.text;
    EXPECT_EQ(ErrorFlag, c.compiles ? 0 : 1) << c.text;
    EXPECT_EQ(VarSource, 1) << c.text;  // message 27 leaves the tool's flag as it is
  }
}

TEST_F(EngineTest, SumsResolvedOnceAtCompileTime) {
  SavedRow saved;
  VarSource = 1;
  VarValue = 2;
  ASSERT_TRUE(CompileText("x+integ(t,0,2,2)", DifferentialCompile("y", ""), saved));
  EXPECT_FALSE(saved.HasSums);
  EXPECT_DOUBLE_EQ(EvaluateSubstituted(saved, 3, {}), 5);
  // A sum the row refers to is computed once, here: a slot that an earlier compile filled.
  ASSERT_TRUE(CompileText("sgm(k,1,3,k)", kCalcCompile, saved));
  ASSERT_TRUE(CompileText("x+sgm(1)", DifferentialCompile("y", ""), saved));
  EXPECT_FALSE(saved.HasSums);
  EXPECT_DOUBLE_EQ(EvaluateSubstituted(saved, 3, {}), 9);
  // A typed call is not moved into a slot: four arguments where one is expected.
  ui.errorWindowTexts.clear();
  EXPECT_FALSE(CompileText("x+sgm(k,1,3,k)", DifferentialCompile("y", ""), saved));
  EXPECT_EQ(Messages(), std::vector<int>{22});
}

TEST_F(EngineTest, EvaluationWithSubstitutedValues) {
  const struct {
    const char* text;
    double x;
    std::initializer_list<Substitution> names;
    double value;
  } cases[] = {
      {"x*y+diff", 5, {{"y", 2}, {"diff", 3}}, 13},
      {"y*3", 0, {{"y", 1.0 / 3}}, 0.333333333333333 * 3},  // values travel as 15-digit texts
      {"y+y", 0, {{"y", 2}, {"y", 3}}, 4},               // the first name that matches
      {"diff", 7, {{"", 1}, {"y", 2}}, 7},               // an empty name replaces nothing
      {"x", 4, {}, 4},
  };
  for (const auto& c : cases) {
    SavedRow saved;
    VarSource = 1;
    ASSERT_TRUE(CompileText(c.text, {.extractSums = false}, saved)) << c.text;
    EXPECT_EQ(EvaluateSubstituted(saved, c.x, c.names), c.value) << c.text;
    EXPECT_EQ(ErrorFlag, 0) << c.text;
    // The saved row is untouched: a second evaluation substitutes afresh.
    EXPECT_EQ(EvaluateSubstituted(saved, c.x, c.names), c.value) << c.text;
  }
}

TEST_F(EngineTest, AnEvaluationErrorGivesZeroAndLeavesTheRunsFlag) {
  SavedRow saved;
  VarSource = 1;
  ASSERT_TRUE(CompileText("1/(y-2)", {.extractSums = false}, saved));
  EXPECT_EQ(EvaluateSubstituted(saved, 0, {{"y", 2}}), 0);
  EXPECT_EQ(ErrorFlag, 1);
  EXPECT_EQ(VarSource, 1);
  EXPECT_EQ(Messages(), std::vector<int>{11});
}

}  // namespace
