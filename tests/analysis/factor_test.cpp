// The multiplier search and the synthetic division of the factoring, apart from the window.
#include <gtest/gtest.h>

#include <cmath>

#include "analysis/factor.h"
#include "engine/messages.h"
#include "engine/module1.h"
#include "tests/window_test_support.h"

namespace {

using Factor::FactorSettings;

TEST(SearchMultiplier, TheFirstMultiplierThatMakesTheValueWhole) {
  struct Case {
    double r, leading;
    bool coeff;
    int m;
    double value;
    bool found;
  };
  const Case cases[] = {
      {-0.5, 6, true, 2, -1, true},
      {2.0000001, 1, true, 1, 2, true},
      {1.0 / 3, 6, true, 3, 1, true},
      {0.3, 2, true, 1, 0.3, false},     // none in 1..2: m = 1, the value unchanged
      {-0.5, 6, false, 1, -0.5, false},  // without the Coeff option
      {-0.5, 0.4, true, 1, -0.5, false}, // a leading coefficient that rounds below 1
      {-0.5, -6, true, 1, -0.5, false},
      {M_PI, 1e12, true, 1, M_PI, false},  // searched up to 32767 only
      {2.5, 3, true, 2, 5, true},
  };
  for (const Case& c : cases) {
    const Factor::Multiplier m = Factor::SearchMultiplier(c.r, c.leading, {.tolerance = 1e-5, .coeff = c.coeff});
    EXPECT_EQ(m.m, c.m) << c.r << " " << c.leading;
    EXPECT_EQ(m.r, c.value) << c.r << " " << c.leading;
    EXPECT_EQ(m.found, c.found) << c.r << " " << c.leading;
  }
}

class DivisionTest : public TestSupport::WindowTest {};

TEST_F(DivisionTest, AnExactDivisionGivesTheQuotientAndTheTexts) {
  Poly::Coefficients work = {1, 5, 6};  // 6*x^2+5*x+1
  Factor::FactorState state;
  EXPECT_EQ(Factor::DivideByLinearFactor(work, "x", state, 1, 2, 2, {.coeff = true}), 1);
  EXPECT_EQ(state.FactorText, "2*x+1");
  EXPECT_EQ(state.QuotientText, "3*x+1");
  EXPECT_EQ(work[0], 1);
  EXPECT_EQ(work[1], 3);
  EXPECT_EQ(work[2], 3);  // the top entry keeps the quotient's leading coefficient
}

TEST_F(DivisionTest, ARemainderAboveTheJudgeValueShowsMessage53AndKeepsThePolynomial) {
  Poly::Coefficients work = {2, -3, 1};
  const Poly::Coefficients before = work;
  Factor::FactorState state;
  EXPECT_EQ(Factor::DivideByLinearFactor(work, "x", state, -5, 2, 1, {}), -1);
  EXPECT_EQ(work, before);
  EXPECT_EQ(Module1::ErrorFlag, 1);
  EXPECT_EQ(TestSupport::ErrorWindowText().toStdString(), Module1::MessageText(Module1::Msg::kFactorBad));
  EXPECT_TRUE(Factor::DividesExactly(before, 2, 2, 1e-7));
}

}  // namespace
