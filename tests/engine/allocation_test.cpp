// Evaluating a compiled row at many points allocates nothing per point, user-function calls and
// sums included.
#include <atomic>
#include <cstdlib>
#include <new>

#include "tests/engine/engine_fixture.h"

namespace {
std::atomic<long> allocations{0};
}

void* operator new(std::size_t size) {
  ++allocations;
  if (void* p = std::malloc(size ? size : 1)) return p;
  throw std::bad_alloc();
}
// GCC takes the replaced operator new for a mismatch with the free below it.
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"
void operator delete(void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }

using namespace Module1;

// Compiles a row once, evaluates it at many points and requires the global allocation counter to
// stand still meanwhile. The first test covers plain x, user functions and sums; the second covers
// names replaced by the caller's values. VarSource is set again before each compile.
TEST_F(EngineTest, EvaluatingASavedRowAllocatesNothingPerPoint) {
  ASSERT_TRUE(RegisterFunction("f(t)=t^2+1"));
  ASSERT_TRUE(RegisterFunction("g(a,b)=a*b+f(a/b)"));
  for (const char* text : {"sin(x)^2+x*x", "1/(x+1)+2/(x+2)+3/(x+3)", "(x^2/sin(2*PI/x))-x/2", "f(x)*2",
                           "g(x,x+1)-x", "sgm(x^k/k,1,20,k)", "sgm(f(x*k),1,5,k)"}) {
    VarSource = 1;
    SavedRow saved;
    ASSERT_TRUE(CompileText(text, OneVariableCompile(24), saved)) << text;
    double v = 0;
    // Ten evaluations come first, so that buffers which grow on first use do so before the counter
    // is read.
    for (int i = 1; i <= 10; ++i) ASSERT_TRUE(EvaluateAt(saved, i * 0.37, v));
    const long before = allocations.load();
    for (int i = 1; i <= 1000; ++i) EvaluateAt(saved, i * 0.013, v);
    EXPECT_EQ(allocations.load() - before, 0) << text;
  }
}
