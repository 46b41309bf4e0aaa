// Evaluating a compiled row at many points allocates nothing per point, user-function calls and
// sums included.
#include "tests/allocation/allocation_counter.h"
#include "tests/engine/engine_fixture.h"

using TestSupport::allocations;

using namespace Module1;

TEST_F(EngineTest, EvaluatingASavedRowAllocatesNothingPerPoint) {
  ASSERT_TRUE(RegisterFunction("f(t)=t^2+1"));
  // The body of g calls f, so f is registered first and the rows with g evaluate a call within a
  // call.
  ASSERT_TRUE(RegisterFunction("g(a,b)=a*b+f(a/b)"));
  for (const char* text : {"sin(x)^2+x*x", "1/(x+1)+2/(x+2)+3/(x+3)", "(x^2/sin(2*PI/x))-x/2", "f(x)*2",
                           "g(x,x+1)-x", "sgm(x^k/k,1,20,k)", "sgm(f(x*k),1,5,k)"}) {
    VarSource = 1;
    SavedRow saved;
    ASSERT_TRUE(CompileText(text, OneVariableCompile(24), saved)) << text;
    double v = 0;
    // Ten evaluations run before the count is read, so storage set up on first use is not charged
    // to the points. They also show that the row evaluates.
    for (int i = 1; i <= 10; ++i) ASSERT_TRUE(EvaluateAt(saved, i * 0.37, v));
    const long before = allocations.load();
    // x runs from 0.013 to 13, well past the 3.7 where the uncounted evaluations ended.
    for (int i = 1; i <= 1000; ++i) EvaluateAt(saved, i * 0.013, v);
    EXPECT_EQ(allocations.load() - before, 0) << text;
  }
}

TEST_F(EngineTest, EvaluatingWithSubstitutedNamesAllocatesNothingPerPoint) {
  for (const char* text : {"-y-0.5*diff", "x*y+sin(y)*diff-y^2"}) {
    VarSource = 1;
    SavedRow saved;
    ASSERT_TRUE(CompileText(text, DifferentialCompile("y", "diff"), saved)) << text;
    for (int i = 1; i <= 10; ++i) EvaluateSubstituted(saved, i * 0.37, {{"y", i * 0.1}, {"diff", -i * 0.3}});
    const long before = allocations.load();
    // The braced list of names and values is built anew for each call inside the counted stretch,
    // so passing it must not allocate either.
    for (int i = 1; i <= 1000; ++i) EvaluateSubstituted(saved, i * 0.013, {{"y", i / 7.0}, {"diff", -i / 3.0}});
    EXPECT_EQ(allocations.load() - before, 0) << text;
  }
}
