// The delay recurrence on compiled expressions: the largest delay, the substitution of the
// timestep calls and the ring of the last values.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "analysis/delay_recurrence.h"
#include "engine/engine.h"
#include "engine/module1.h"
#include "engine/protocol.h"
#include "engine/runtime_failure.h"
#include "tests/window_test_support.h"

namespace {

using Analysis::DelayRing;

class DelayRecurrenceTest : public TestSupport::WindowTest {
 protected:
  void SetUp() override {
    WindowTest::SetUp();
    Module1::Language = 1;
    Module1::InitEngine();
    Module1::VarSource = 1;
  }
  Module1::SavedRow Compile(const char* text) {
    Module1::SavedRow row;
    EXPECT_TRUE(Module1::CompileText(text, Module1::kDelayCompile, row)) << text;
    return row;
  }
  // y(M) .. y(last) from the initial values.
  std::vector<double> Run(const char* text, DelayRing ring, int16_t last) {
    const Module1::SavedRow row = Compile(text);
    const int16_t m = Analysis::FindMaxDelay(row.Count);
    std::vector<double> values;
    Analysis::RunDelaySteps(row, ring, m, last, [&](int16_t, double y) {
      values.push_back(y);
      return true;
    });
    return values;
  }
};

TEST_F(DelayRecurrenceTest, FindMaxDelay) {
  const struct {
    const char* text;
    int16_t delay;
  } cases[] = {
      {"timestep(1)+timestep(2)", 2},
      {"0.5*timestep(3)-timestep(1)", 3},
      {"timestep(2.5)", 2},  // halves to even
      {"timestep(3.5)", 4},
      {"timestep(1+1)", 0},  // only a plain number argument gives its delay
      {"timestep(0)", 0},
      {"2+3", 0},
      {"timestep(100000)+timestep(1)", 1},  // beyond the 16-bit range: no usable delay
  };
  for (const auto& c : cases) {
    const Module1::SavedRow row = Compile(c.text);
    EXPECT_EQ(Analysis::FindMaxDelay(row.Count), c.delay) << c.text;
  }
}

TEST_F(DelayRecurrenceTest, SubstituteDelaysShiftsTheRowLeft) {
  const Module1::SavedRow row = Compile("timestep(1)+timestep(2)");
  ASSERT_EQ(row.Count, 5);  // 1 timestep 2 timestep +
  const DelayRing ring{1.5, -2};
  EXPECT_EQ(Analysis::SubstituteDelays(3, row.Count, ring, 2), 3);
  std::vector<std::string> texts;
  for (int i = 1; i <= 3; ++i) texts.push_back(Module1::TokenValue[i].str());
  // y(2) at ring index 0, y(1) at index 1; the last token stays behind the new count.
  EXPECT_EQ(texts, (std::vector<std::string>{" 1.5", "-2", "+"}));
  EXPECT_EQ(Module1::TokenKind[1], Module1::kOperandKind);
  EXPECT_EQ(Module1::TokenPrec[2], 4);
  EXPECT_EQ(Module1::TokenLink[2], 0);
  EXPECT_EQ(Module1::TokenValue[5].str(), "+");
}

TEST_F(DelayRecurrenceTest, RunsTheRecurrence) {
  const struct {
    const char* text;
    DelayRing initial;
    int16_t last;
    std::vector<double> values;  // y(M) .. y(last)
  } cases[] = {
      {"0.5*timestep(1)", {1}, 5, {0.5, 0.25, 0.125, 0.0625, 0.03125}},
      {"timestep(1)+timestep(2)", {1, 1}, 10, {2, 3, 5, 8, 13, 21, 34, 55, 89}},
      // timestep(0) reads ring place t mod M, which holds y(t - M).
      {"timestep(2)+timestep(0)", {1, 5}, 5, {2, 10, 4, 20}},
      {"timestep(3)-timestep(1)", {1, 2, 4}, 5, {-3, 5, -1}},
      {"2*timestep(1)", {1}, 0, {}},
      // The values pass through their 15-digit text.
      {"timestep(1)*3", {1.0 / 3}, 1, {0.333333333333333 * 3}},
  };
  for (const auto& c : cases) EXPECT_EQ(Run(c.text, c.initial, c.last), c.values) << c.text;
}

TEST_F(DelayRecurrenceTest, StopsWhenAStepSaysSo) {
  const Module1::SavedRow row = Compile("timestep(1)+1");
  DelayRing ring{0};
  std::vector<int16_t> steps;
  Analysis::RunDelaySteps(row, ring, 1, 100, [&](int16_t t, double) {
    steps.push_back(t);
    return t < 3;
  });
  EXPECT_EQ(steps, (std::vector<int16_t>{1, 2, 3}));
  EXPECT_EQ(ring[0], 3);
}

TEST_F(DelayRecurrenceTest, ADelayBeyondTheStepIsARunTimeFailure) {
  // With M = 2 a delay of 2 at step 1 would read y(-1).
  const Module1::SavedRow row = Compile("timestep(1)");
  Module1::TokenValue[1] = "2";
  DelayRing ring{};
  EXPECT_THROW(Analysis::SubstituteDelays(1, row.Count, ring, 2), Module1::RuntimeFailure);
}

}  // namespace
