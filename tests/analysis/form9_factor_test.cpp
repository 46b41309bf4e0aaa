// The Intersection Point window's Arrange, Factor and Expand pressed as a user presses them:
// the texts in Text5, the step mode across presses, the multiplier search and message 53.
#include <gtest/gtest.h>

#include <string>

#include "analysis/Form9.h"
#include "engine/messages.h"
#include "engine/module1.h"
#include "main/Form1.h"
#include "platform/forms.h"
#include "tests/analysis/form9_test_support.h"
#include "tests/window_test_support.h"

namespace {

using TestSupport::Click;
using TestSupport::Type;

class Form9FactorTest : public TestSupport::WindowTest {
 protected:
  static Form9& Open(const QString& expression) { return RootsTest::OpenRootsWindow(expression); }
  static std::string Text5(Form9& w) { return w.Text5->text().toStdString(); }
  static std::string Message() { return TestSupport::ErrorWindowText().toStdString(); }
  static std::string Message53() { return std::string(Module1::MessageText(Module1::Msg::kFactorBad)); }
  // A button pressed with a value in Text6.
  static void Press(Form9& w, const char* button, const QString& value) {
    Type(&w, "Text6", value);
    Click(&w, button);
  }
  // The linear factors of the three roots Seek finds for x^3-6*x^2+11*x-6, in the order it finds them.
  static constexpr const char* kCubicFactors = "(x-1)*(x-2)*(x-3)";
  void Restart() {
    TearDown();
    SetUp();
  }
};

TEST_F(Form9FactorTest, ExpandMultipliesOutTheProduct) {
  struct Case {
    const char* expression;
    const char* expanded;
  };
  // Powers that cancel are left out: in (x-1)*(x+1) the terms -x and +x give 0, so x^2-1 is
  // written. A lone constant keeps its sign, hence +6.
  const Case cases[] = {
      {"(x+1)^2", "x^2+2*x+1"}, {"(x-1)*(x+1)", "x^2-1"}, {"(2*x+1)*(x-3)", "2*x^2-5*x-3"},
      {"(2)*(3)", "+6"},        {"(x)*(x)", "x^2"},       {"(x+1)", "x+1"},
      {"p(x)=(x+1)*(x-1)", "x^2-1"},  // the head is dropped
  };
  for (const Case& c : cases) {
    Form9& w = Open(c.expression);
    Click(&w, "Command7");
    EXPECT_EQ(Text5(w), c.expanded) << c.expression;
    EXPECT_EQ(Module1::ExprRight, c.expanded);
    EXPECT_EQ(Module1::UnknownVarMode, -1);
    Restart();
  }
}

TEST_F(Form9FactorTest, AFailedExpandWritesNothing) {
  // The inputs differ from a valid product in one way apiece: a space before the star, no
  // brackets, and a second variable.
  for (const char* expression : {"(x+1) *(x-1)", "x+1", "(x+1)*(y+1)"}) {
    Form9& w = Open(expression);
    // The marker text tells an untouched box from one that was cleared.
    Type(&w, "Text5", "old");
    Click(&w, "Command7");
    EXPECT_EQ(Text5(w), "old") << expression;
    EXPECT_FALSE(Message().empty()) << expression;
    Restart();
  }
}

TEST_F(Form9FactorTest, ArrangeWritesEveryPower) {
  struct Case {
    const char* expression;
    const char* arranged;
  };
  // Missing powers appear with coefficient 0, unlike in Expand. 3-t^2 also shows the sorting to
  // falling powers and that the variable's own letter is kept.
  for (const Case c : {Case{"x^3-2*x", "x^3+0*x^2-2*x+0"}, Case{"-x^2+.5", "-x^2+0*x+.5"},
                       Case{"2*x^2-x+3", "2*x^2-x+3"}, Case{"3-t^2", "-t^2+0*t+3"}}) {
    Form9& w = Open(c.expression);
    Click(&w, "Command5");
    EXPECT_EQ(Text5(w), c.arranged) << c.expression;
    EXPECT_EQ(Message(), "");
    Restart();
  }
}

TEST_F(Form9FactorTest, ArrangeWithAValueOnlyChecksItAsARoot) {
  // The value 1 divides: no message, and the polynomial to factor stays x^2-3*x+2, so a Factor
  // step with 2 splits off x-2 from it.
  Form9& w = Open("x^2-3*x+2");
  Press(w, "Command5", "1");
  EXPECT_EQ(Text5(w), "x^2-3*x+2");
  EXPECT_EQ(Message(), "");
  Press(w, "Command6", "2");
  EXPECT_EQ(Text5(w), "(x-2)*(x-1)");
  Restart();
  // The value 5 is no root: message 53.
  Form9& v = Open("x^2-3*x+2");
  // At 5 the polynomial is 25-15+2 = 12, not 0.
  Press(v, "Command5", "5");
  EXPECT_EQ(Text5(v), "x^2-3*x+2");
  EXPECT_EQ(Message(), Message53());
}

TEST_F(Form9FactorTest, StepModeSplitsOffOneFactorPerPress) {
  struct Case {
    const char* expression;
    bool coeff;
    const char* value;
    const char* text;
  };
  // For -.5 the multiplier 2 gives the whole number -1, so the factor is 2*x+1; the quotient 6*x+2
  // is divided by the same 2 and becomes 3*x+1. A constant quotient is still written as a factor,
  // as in (+2).
  const Case cases[] = {
      {"x^2-3*x+2", false, "1", "(x-1)*(x-2)"},
      {"6*x^2+5*x+1", true, "-.5", "(2*x+1)*(3*x+1)"},  // j = 2 qualifies
      {"2*x-4", false, "2", "(x-2)*(+2)"},
      {"x^2-x", false, "0", "(x)*(x-1)"},
      // No multiplier in 1..2 makes .3 whole: m = 1 and the value as typed.
      {"2*x^2-.6*x", true, ".3", "(x-.3)*(2*x+0)"},
  };
  for (const Case& c : cases) {
    Form9& w = Open(c.expression);
    Click(&w, "Command5");  // collects the polynomial
    if (c.coeff) w.Check3->click();
    Press(w, "Command6", c.value);
    EXPECT_EQ(Text5(w), c.text) << c.expression;
    EXPECT_EQ(Message(), "") << c.expression;
    Restart();
  }
}

TEST_F(Form9FactorTest, StepModeEndsWhenALinearQuotientIsLeft) {
  Form9& w = Open("x^3-6*x^2+11*x-6");
  Click(&w, "Command5");
  Press(w, "Command6", "1");
  // Dividing by x-1 gives the coefficients 1, -6+1 = -5 and 11-5 = 6, with remainder -6+6 = 0.
  EXPECT_EQ(Text5(w), "(x-1)*(x^2-5*x+6)");
  EXPECT_EQ(w.Factoring.FactorStep, 2);
  // This press divides the quotient x^2-5*x+6, not the cubic; the factor found earlier stays in
  // front.
  Press(w, "Command6", "3");
  EXPECT_EQ(Text5(w), "(x-1)*(x-3)*(x-2)");
  EXPECT_EQ(w.Factoring.FactorStep, 1);
  // 2 is a root of the linear factor left over, so the unchanged text comes from the ended step
  // mode and not from a failed division.
  Press(w, "Command6", "2");  // nothing more until the window is opened again
  EXPECT_EQ(Text5(w), "(x-1)*(x-3)*(x-2)");
  Click(&w, "Command2");
  Form9& again = Open("x^2-4");
  EXPECT_EQ(again.Factoring.FactorStep, 0);
  Click(&again, "Command5");
  Press(again, "Command6", "2");
  EXPECT_EQ(Text5(again), "(x-2)*(x+2)");
}

TEST_F(Form9FactorTest, AFailedDivisionKeepsThePolynomial) {
  Form9& w = Open("x^2-3*x+2");
  Click(&w, "Command5");
  Press(w, "Command6", "5");
  EXPECT_EQ(Message(), Message53());
  EXPECT_EQ(Text5(w), "x^2-3*x+2");
  // 1 divides the original polynomial, which proves that the failed press before it changed
  // nothing.
  Press(w, "Command6", "1");
  EXPECT_EQ(Text5(w), "(x-1)*(x-2)");
}

TEST_F(Form9FactorTest, FactorWithoutAValueDividesOffEveryRealRootOfSeek) {
  Form9& w = Open("x^3-6*x^2+11*x-6");
  w.Check2->click();
  Click(&w, "Command4");
  ASSERT_EQ(w.SeekRootCount, 3);
  Press(w, "Command6", "");
  EXPECT_EQ(Text5(w), kCubicFactors);
  Restart();
  // The imaginary pair comes first and is passed over.
  Form9& v = Open("x^3-x^2+x-1");
  v.Check2->click();
  Click(&v, "Command4");
  Press(v, "Command6", "");
  EXPECT_EQ(Text5(v), "(x-1)*(x^2+1)");
}

TEST_F(Form9FactorTest, FactorWithoutAValueShowsTheSameFactorsAtEveryPress) {
  // Each press divides the polynomial as Seek, or Arrange after it, collected it.
  for (const bool arrange : {false, true}) {
    Form9& w = Open("x^3-6*x^2+11*x-6");
    w.Check2->click();
    Click(&w, "Command4");
    if (arrange) Click(&w, "Command5");
    ASSERT_EQ(w.SeekRootCount, 3);
    for (int press = 1; press <= 3; ++press) {
      Press(w, "Command6", "");
      EXPECT_EQ(Text5(w), kCubicFactors) << "press " << press << (arrange ? " after Arrange" : "");
    }
    EXPECT_EQ(Message(), "");
    Restart();
  }
  // With Coeff on, the multiplier search leaves the roots of the list as Seek found them.
  Form9& w = Open("6*x^2+5*x+1");
  Click(&w, "Command4");
  w.Check3->click();
  for (int press = 1; press <= 2; ++press) {
    Press(w, "Command6", "");
    EXPECT_EQ(Text5(w), "(2*x+1)*(3*x+1)") << "press " << press;
  }
  EXPECT_EQ(w.Found.RootValue[1], -0.5);
  EXPECT_EQ(Message(), "");
}

TEST_F(Form9FactorTest, FactorWithoutAValueLeavesTheStepsAlone) {
  Form9& w = Open("x^3-6*x^2+11*x-6");
  w.Check2->click();
  Click(&w, "Command4");
  Press(w, "Command6", "1");
  EXPECT_EQ(Text5(w), "(x-1)*(x^2-5*x+6)");
  Press(w, "Command6", "");
  EXPECT_EQ(Text5(w), kCubicFactors);
  EXPECT_EQ(w.Factoring.FactorStep, 2);
  Press(w, "Command6", "3");
  EXPECT_EQ(Text5(w), "(x-1)*(x-3)*(x-2)");
  EXPECT_EQ(w.Factoring.FactorStep, 1);
  EXPECT_EQ(Message(), "");
}

TEST_F(Form9FactorTest, FactorEndsSilentlyWithoutNumbers) {
  Form9& w = Open("x^2-3*x+2");
  Click(&w, "Command5");
  Type(&w, "Text7", "");
  Press(w, "Command6", "1");
  EXPECT_EQ(Text5(w), "x^2-3*x+2");
  // The tolerance is put back so that only the unreadable value in Text6 can end the next press.
  Type(&w, "Text7", "1e-5");
  Press(w, "Command6", "a");
  EXPECT_EQ(Text5(w), "x^2-3*x+2");
  EXPECT_EQ(w.Factoring.FactorStep, 0);
  EXPECT_EQ(Message(), "");
}

}  // namespace
