// The Intersection Point window's polynomial buttons pressed as a user presses them: Seek's list
// lines and factor text, the Integer option, Copy, and the failures.
#include <gtest/gtest.h>

#include <QTimer>
#include <algorithm>
#include <string>
#include <vector>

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

// Drives the roots window only through its widgets: a test opens it with an expression, sets boxes
// or options, presses a button and reads back the list, Text5, the error window and the recorded
// message boxes. Failures have two channels, which the tests keep apart: a text that cannot be
// collected reports in the error window, while a search that finds no roots reports in a message
// box. Expressions sit in the main window's Function box, so a test can change them while the
// roots window stays open. Loops over cases call Restart, so that lists and messages do not carry
// over.
class Form9PolynomialTest : public TestSupport::WindowTest {
 protected:
  static Form9& Open(const QString& expression) { return RootsTest::OpenRootsWindow(expression); }
  // Puts a new expression into the Function box of the open window's main window.
  static void Retype(const QString& expression) { Type(&Forms::get<Form1>(), "Text1", expression); }
  static std::vector<std::string> Lines(Form9& w) { return RootsTest::ListLines(w); }
  // Takes the lines by value, so the caller's list keeps its order; used where the order in which
  // the roots are found is not part of the expectation.
  static std::vector<std::string> Sorted(std::vector<std::string> lines) {
    std::sort(lines.begin(), lines.end());
    return lines;
  }
  static std::string Message() { return TestSupport::ErrorWindowText().toStdString(); }
  static std::vector<std::pair<std::string, std::string>> Boxes() { return TestSupport::Dialogs().messageBoxes; }
  // Runs the fixture's teardown and setup between two cases of one test. A Form9 reference taken
  // before it belongs to the previous case, so each pass opens the window again.
  void Restart() {
    TearDown();
    SetUp();
  }
};

TEST_F(Form9PolynomialTest, SeekListsTheRootsAndWritesTheFactors) {
  struct Case {
    const char* expression;
    std::vector<std::string> lines;
    const char* factors;
  };
  // The order of the lines counts. It agrees with taking (-b-sqrt(d))/(2*a) first: x^2-1 gives -1
  // before 1, but -x^2+1 gives (0-2)/(-2) = 1 before -1. A double root and an imaginary pair still
  // take two lines, and a quadratic stays one factor in Text5 even when its roots are real.
  const Case cases[] = {
      {"x^2-3*x+2", {"x= 1", "x= 2"}, "(x^2-3*x+2)"},
      {"x^2-2*x+1", {"x= 1 重根", "x= 1 重根"}, "(x^2-2*x+1)"},
      {"x^2+1", {"x= 虚根", "x= 虚根"}, "(x^2+1)"},
      {"2*x-4", {"x= 2"}, "(2*x-4)"},
      {"-x^2+1", {"x= 1", "x=-1"}, "(-x^2+1)"},
      {"f(x)=x^2-1", {"x=-1", "x= 1"}, "(x^2-1)"},  // the head is dropped
      {"  t^2-t", {"x= 0", "x= 1"}, "(t^2-t)"},
  };
  for (const Case& c : cases) {
    Form9& w = Open(c.expression);
    Click(&w, "Command4");
    EXPECT_EQ(Lines(w), c.lines) << c.expression;
    EXPECT_EQ(w.Text5->text().toStdString(), c.factors);
    EXPECT_EQ(Module1::UnknownVarMode, -1);
    EXPECT_EQ(Message(), "");
    Restart();
  }
}

TEST_F(Form9PolynomialTest, SeekWithIntegerSnapsTheCubicsRootsAndCopyPutsTheFactorsBack) {
  Form9& w = Open("x^3-6*x^2+11*x-6");
  w.Check2->click();
  Click(&w, "Command4");
  EXPECT_EQ(Sorted(Lines(w)), (std::vector<std::string>{"x= 1", "x= 2", "x= 3"}));
  // A cubic splits into a quadratic and a linear factor, and which root stands alone depends on
  // the search. With 3 left over, the quadratic holds 1 and 2: x^2-(1+2)*x+1*2. Each of the three
  // splits is accepted.
  const std::vector<std::string> texts = {"(x^2-3*x+2)*(x-3)", "(x^2-4*x+3)*(x-2)", "(x^2-5*x+6)*(x-1)"};
  const std::string text = w.Text5->text().toStdString();
  EXPECT_NE(std::find(texts.begin(), texts.end(), text), texts.end()) << text;
  Click(&w, "Command8");
  EXPECT_EQ(Forms::get<Form1>().Text1->text().toStdString(), text);
  EXPECT_EQ(w.SeekRootCount, 3);
}

TEST_F(Form9PolynomialTest, SeekWithoutAToleranceListsNothing) {
  Form9& w = Open("x^2-3*x+2");
  w.List1->addItem("old line");
  Type(&w, "Text5", "old text");
  // An empty tolerance stops Seek after the collection but before the list and Text5 are cleared,
  // so the old contents planted above must survive.
  Type(&w, "Text7", "");
  Click(&w, "Command4");
  EXPECT_EQ(Lines(w), std::vector<std::string>{"old line"});
  EXPECT_EQ(w.Text5->text(), "old text");
  // The collection has happened.
  EXPECT_EQ(w.Polynomial.FactorWork[0], 2);
  EXPECT_EQ(w.Polynomial.FactorWork[1], -3);
  // The silent stop differs from a failed search, which would have put up the "no convergence"
  // box.
  EXPECT_TRUE(Boxes().empty());
}

TEST_F(Form9PolynomialTest, CollectionFailuresLeaveTheListAndTheFactorText) {
  struct Case {
    const char* expression;
    int16_t message;  // in the error window
  };
  const Case cases[] = {
      {"x^2+y", Module1::Msg::kFactorOneVariable},
      {"x^0+1", Module1::Msg::kPowerOfZero},
      {"x^51", Module1::Msg::kDegreeTooHigh},
  };
  // A collection failure comes before anything is cleared: the old line and old text stay, and
  // only the error window speaks.
  for (const Case& c : cases) {
    Form9& w = Open(c.expression);
    w.List1->addItem("old line");
    Type(&w, "Text5", "old text");
    Click(&w, "Command4");
    EXPECT_EQ(Lines(w), std::vector<std::string>{"old line"}) << c.expression;
    EXPECT_EQ(w.Text5->text(), "old text") << c.expression;
    EXPECT_EQ(Message(), std::string(Module1::MessageText(c.message))) << c.expression;
    EXPECT_TRUE(Boxes().empty()) << c.expression;
    Restart();
  }
}

TEST_F(Form9PolynomialTest, ASeekWithoutRootsClearsTheListTheFactorsAndTheRootTable) {
  // The first three collect to a top coefficient of 0, for instance x+1-x to 0*x+1. In
  // 1e200*x^2+1e200 the discriminant is -4*1e200*1e200, beyond the range of a double.
  const char* const failing[] = {
      "x+1-x", "5", "x^2+x-x^2",        // a zero leading coefficient
      "1e200*x^2+1e200",                // a discriminant that is not finite
      "1e300*x^3+1e300*x^2+x+1",        // a Bairstow step that is not finite
  };
  for (const char* expression : failing) {
    // A successful Seek comes first, so that there are two roots, list lines and a factor text for
    // the failing one to clear; on a fresh window the checks below would hold without any
    // clearing.
    Form9& w = Open("x^2-3*x+2");
    Click(&w, "Command4");
    ASSERT_EQ(w.SeekRootCount, 2);
    Retype(expression);
    Click(&w, "Command4");
    // The whole record is compared, so exactly one box may have appeared.
    EXPECT_EQ(Boxes(), (std::vector<std::pair<std::string, std::string>>{{"no convergence", "TANDRO"}})) << expression;
    EXPECT_TRUE(Lines(w).empty()) << expression;
    EXPECT_EQ(w.Text5->text().toStdString(), "") << expression;
    EXPECT_EQ(w.SeekRootCount, 0) << expression;
    // Factor without a value finds no root to divide off.
    Type(&w, "Text6", "");
    // Stale roots would show up here: with an empty Text6, Factor works from the root table, and a
    // leftover 1 or 2 would write factors into Text5.
    Click(&w, "Command6");
    EXPECT_EQ(w.Text5->text().toStdString(), "") << expression;
    EXPECT_EQ(Message(), "") << expression;
    Restart();
  }
}

TEST_F(Form9PolynomialTest, CloseDuringSeekStopsItWithNoConvergence) {
  Form9& w = Open("x^3-6*x^2+11*x-6");
  w.List1->addItem("old line");
  Type(&w, "Text5", "old text");
  // The timer must be queued before the click below, which returns only when Seek has ended. The
  // close press then runs when Seek lets events through, in the middle of the search.
  QTimer::singleShot(0, [&] { w.Command2->click(); });
  w.Command4->click();
  EXPECT_TRUE(Lines(w).empty());
  EXPECT_EQ(w.Text5->text().toStdString(), "");
  EXPECT_EQ(w.SeekRootCount, 0);
  EXPECT_EQ(Boxes(), (std::vector<std::pair<std::string, std::string>>{{"no convergence", "TANDRO"}}));
  // The unloading is complete only after pending events have run, so all reads through w stand
  // before this line.
  TestSupport::ProcessEvents();
  EXPECT_FALSE(Forms::IsLoaded<Form9>());
}

TEST_F(Form9PolynomialTest, PolynomialButtonsDoNothingDuringAScan) {
  Form9& w = Open("sin(x)");
  Type(&w, "Text1", "0");
  Type(&w, "Text2", "100");
  Type(&w, "Text3", "5999");
  // The Function box now holds a polynomial with the roots 1 and 2. A Seek that ran during the
  // scan would therefore leave a factor text and a root count of 2, not the empty results expected
  // below.
  Retype("x^2-3*x+2");
  QTimer::singleShot(0, [&] { w.Command4->click(); });
  w.Command1->click();
  EXPECT_EQ(w.Text5->text().toStdString(), "");
  EXPECT_EQ(w.SeekRootCount, 0);
}

TEST_F(Form9PolynomialTest, DoubleClickAfterSeekCopiesTheRootOfTheLine) {
  Form9& w = Open("x^2-2.25");
  Click(&w, "Command4");
  ASSERT_EQ(Lines(w), (std::vector<std::string>{"x=-1.5", "x= 1.5"}));
  w.List1->setCurrentRow(1);
  // The signal is emitted directly in place of a real double click, with the current row set to
  // match. The line "x= 1.5" has a blank where a minus sign would stand, and Text6 must receive
  // the number without it.
  emit w.List1->itemDoubleClicked(w.List1->item(1));
  EXPECT_EQ(w.Text6->text(), "1.5");
}

}  // namespace
