// The Integration and Double Integration windows, used as a user uses them: the expression in
// the main window's Function box, Integ, the boxes, Go; the answer read from the main window.
#include <gtest/gtest.h>

#include <QTimer>

#include "analysis/Form15.h"
#include "analysis/Form5.h"
#include "engine/messages.h"
#include "engine/module1.h"
#include "engine/protocol.h"
#include "main/Form1.h"
#include "platform/forms.h"
#include "tests/window_test_support.h"

using TestSupport::Click;
using TestSupport::Type;

namespace {

class IntegrationTest : public TestSupport::WindowTest {
 protected:
  // Integ pressed with the expression in the Function box.
  Form5& Open(const QString& expression) {
    Form1& main = Forms::Show<Form1>();
    Type(&main, "Text1", expression);
    Click(&main, "Command7");
    return Forms::get<Form5>();
  }
  Form5& Integrate(const QString& expression, const QString& min, const QString& max, const QString& num) {
    Form5& window = Open(expression);
    Type(&window, "Text1", min);
    Type(&window, "Text2", max);
    Type(&window, "Text3", num);
    Click(&window, "Command1");
    return window;
  }
  // Double pressed in the Integration window, then the double window's boxes and Go.
  Form15& IntegrateTwice(const QString& expression, const QStringList& boxes) {
    Click(&Open(expression), "Command3");
    Form15& window = Forms::get<Form15>();
    const char* names[] = {"Text1", "Text2", "Text3", "Text4", "Text5", "Text6"};
    for (int k = 0; k < boxes.size(); ++k) Type(&window, names[k], boxes[k]);
    Click(&window, "Command1");
    return window;
  }
  // Go, with the main window resized at the run's first yield; true when the resize came during
  // the run.
  static bool GoWithAMainWindowResize(QPushButton* go) {
    bool duringTheRun = false;
    QTimer::singleShot(0, [&] {
      duringTheRun = Module1::RunActive();
      Form1& main = Forms::get<Form1>();
      main.resize(main.width() + 40, main.height() + 30);
    });
    go->click();
    return duringTheRun;
  }
  static QString Answer() { return TestSupport::LabelText(&Forms::get<Form1>(), "Label1"); }
  static bool NothingShown() {
    return TestSupport::Dialogs().messageBoxes.empty() && TestSupport::ErrorWindowText().isEmpty();
  }
};

TEST_F(IntegrationTest, IntegOpensTheWindowWithFiftyDivisions) {
  Form5& window = Open("x^2");
  EXPECT_TRUE(window.isVisible());
  EXPECT_EQ(window.windowTitle(), "Integration");
  EXPECT_EQ(window.Text1->text(), "");
  EXPECT_EQ(window.Text3->text(), "50");
  EXPECT_EQ(Module1::VarSource, 1);
}

TEST_F(IntegrationTest, GoWritesTheIntegralIntoTheAnswerLabel) {
  // The answers are those of Simpson's rule, which is exact up to cubics: t^3 from -1 to 2 with 2
  // divisions has h = 1.5 and gives 1.5/3 * (-1 + 4*0.125 + 8) = 3.75. For sin(x) the rule's own
  // error shows in the seventh decimal, and for x with 10000 divisions the rounding of the long
  // sum shows in the last digits. In the last case the nested terms are constants, 0.5 and 6, so
  // the result is 0.5 + 6.5 = 7.
  const struct {
    const char *expression, *min, *max, *num, *answer;
  } cases[] = {
      {"x^2", "0", "1", "10", "0.333333333333333"},
      {"x", "0", "1", "10000", "0.499999999999974"},
      {"t^3", "-1", "2", "2", "3.75"},
      {"sin(x)", "0", "PI", "50", "2.00000017325314"},
      {"7", "1", "3", "4", "14"},  // no variable: the constant times the length
      {"f(u)=u*2", "0", "2", "6", "4"},
      {"x+integ(t,0,1,10)+sgm(k,1,3,k)", "0", "1", "2", "7"},
  };
  for (const auto& c : cases) {
    Integrate(c.expression, c.min, c.max, c.num);
    EXPECT_EQ(Answer(), c.answer) << c.expression;
    // A completed run leaves VarSource at -1; the next Integrate sets it to 1 again by pressing
    // Integ.
    EXPECT_EQ(Module1::VarSource, -1) << c.expression;
    EXPECT_TRUE(NothingShown()) << c.expression;
  }
}

TEST_F(IntegrationTest, TheNumBoxShowsTheCountUsed) {
  // Simpson's rule needs an even count. The odd 1 and 3 go up to 2 and 4, counts above 10000 come
  // down to 10000, and the box is rewritten with the number used. The typed 2.5 runs too, but its
  // text stays as it was.
  const struct {
    const char *typed, *shown, *answer;
  } cases[] = {
      {"1", "2", "0.5"}, {"3", "4", "0.5"}, {"2.5", "2.5", "0.5"}, {"10001", "10000", "0.499999999999974"},
      {"1E9", "10000", "0.499999999999974"},
  };
  for (const auto& c : cases) {
    Form5& window = Integrate("x", "0", "1", c.typed);
    EXPECT_EQ(window.Text3->text(), c.shown) << c.typed;
    EXPECT_EQ(Answer(), c.answer) << c.typed;
  }
}

TEST_F(IntegrationTest, BoxesThatCannotRunStopSilently) {
  // A count that is no number, empty, zero or negative, and a range whose max is not above its
  // min, end Go before any calculation.
  const struct {
    const char *min, *max, *num;
  } cases[] = {{"0", "1", "abc"}, {"0", "1", ""}, {"0", "1", "0"}, {"0", "1", "-4"},
               {"1", "1", "10"},  {"2", "1", "10"}};
  for (const auto& c : cases) {
    Integrate("x", c.min, c.max, c.num);
    EXPECT_EQ(Answer(), "") << c.min << " " << c.max << " " << c.num;
    EXPECT_TRUE(NothingShown());
    // VarSource still has the 1 that Integ gave it. This tells a run that did not start from one
    // that failed, which leaves -1.
    EXPECT_EQ(Module1::VarSource, 1);
  }
}

// A bound box whose reading ends with an engine message stops the run after it, nothing computed.
TEST_F(IntegrationTest, ABoundBoxWithAMessageStopsTheRun) {
  const struct {
    const char *min, *max;
  } cases[] = {{"1/0", "2"}, {"-1", "2/0"}};
  for (const auto& c : cases) {
    Integrate("x^2", "0", "2", "10");
    ASSERT_EQ(Answer(), "2.66666666666667");
    Integrate("x^2", c.min, c.max, "10");
    EXPECT_EQ(TestSupport::ErrorWindowText().toStdString(), Module1::MessageText(11)) << c.min << " " << c.max;
    EXPECT_EQ(Answer(), "") << c.min << " " << c.max;
    TearDown();
    SetUp();
  }
}

TEST_F(IntegrationTest, DoubleStopsAtABoundBoxWithAMessage) {
  const struct {
    QStringList boxes;
    int message;
  } cases[] = {{{"1/0", "1", "2", "0", "1", "2"}, 11}, {{"0", "1", "2", "-1", "(0-8)^0.5", "2"}, 14}};
  for (const auto& c : cases) {
    IntegrateTwice("x*y", {"0", "1", "2", "0", "1", "2"});
    ASSERT_EQ(Answer(), "0.25");
    IntegrateTwice("x*y", c.boxes);
    EXPECT_EQ(TestSupport::ErrorWindowText().toStdString(), Module1::MessageText(c.message)) << c.message;
    EXPECT_EQ(Answer(), "") << c.message;
    TearDown();
    SetUp();
  }
}

TEST_F(IntegrationTest, TwoVariablesAreRefusedByGoAndOpenTheDoubleWindow) {
  Integrate("x*y", "0", "1", "10");
  EXPECT_EQ(TestSupport::ErrorWindowText().toStdString(), Module1::MessageText(Module1::Msg::kOneVariable));
  EXPECT_EQ(Module1::VarSource, -1);
  EXPECT_EQ(Answer(), "");

  // The refusal by Go leaves the Integration window usable: Double, pressed next, takes the same
  // expression and sets VarSource back to 1.
  Click(&Forms::get<Form5>(), "Command3");
  ASSERT_TRUE(Forms::IsLoaded<Form15>());
  Form15& twice = Forms::get<Form15>();
  EXPECT_TRUE(twice.isVisible());
  EXPECT_EQ(twice.Label1->text(), "x");
  EXPECT_EQ(twice.Label2->text(), "y");
  EXPECT_EQ(twice.Text3->text(), "20");
  EXPECT_EQ(twice.Text6->text(), "20");
  EXPECT_EQ(Module1::VarSource, 1);
}

TEST_F(IntegrationTest, DoubleNeedsExactlyTwoVariables) {
  // One, three and no variables: too few, too many, and a plain constant, which the single
  // integral does accept.
  for (const char* expression : {"x", "x*y*z", "3"}) {
    Click(&Open(expression), "Command3");
    EXPECT_FALSE(Forms::IsLoaded<Form15>()) << expression;
    EXPECT_EQ(TestSupport::ErrorWindowText().toStdString(), Module1::MessageText(Module1::Msg::kDoubleTwoVariables));
    EXPECT_EQ(Module1::ErrorFlag, 1);
    EXPECT_EQ(Module1::VarSource, -1);
    // Starting the fixture anew keeps the error window and flags of one expression from answering
    // for the next. SetUp must follow, because the framework calls TearDown once more after the
    // test body.
    TearDown();
    SetUp();
  }
}

TEST_F(IntegrationTest, AnEvaluationErrorStopsTheRunWithItsMessage) {
  // Two divisions put the sample points at -1, 0 and 1, so the middle one divides by zero. With an
  // odd number of intervals around 0 the point would be missed.
  Integrate("1/x", "-1", "1", "2");
  EXPECT_EQ(TestSupport::ErrorWindowText().toStdString(), Module1::MessageText(11));
  EXPECT_EQ(Answer(), "");
  EXPECT_EQ(Module1::VarSource, -1);
}

TEST_F(IntegrationTest, ASumBeyondTheDoubleRangeEndsTheRunQuietly) {
  // Set to a nonzero value beforehand, so that the 0 expected at the end proves the run reset it.
  Module1::GraphMode = 1;
  // Each sample is finite, but the middle one has weight 4, and 4E308 is beyond the largest
  // double, about 1.8E308. The overflow therefore comes from the sum and not from evaluating the
  // expression.
  Integrate("1E308+x", "0", "1", "2");
  EXPECT_EQ(Answer(), "");
  EXPECT_TRUE(NothingShown());
  EXPECT_EQ(Module1::VarSource, -1);
  EXPECT_EQ(Module1::StopFlag, 1);
  EXPECT_EQ(Module1::GraphMode, 0);
}

TEST_F(IntegrationTest, CloseDuringARunStopsItAndUnloadsBothWindows) {
  // Two variables are needed to get Form15 open; the Function box is then changed to x, because Go
  // in the Integration window refuses two.
  Click(&Open("x*y"), "Command3");
  Form5& window = Forms::get<Form5>();
  Type(&Forms::get<Form1>(), "Text1", "x");
  Type(&window, "Text1", "0");
  Type(&window, "Text2", "1");
  Type(&window, "Text3", "10000");
  // The zero timer waits for the event loop, which next turns while the run yields, so Close is
  // pressed in the middle of the 10000 divisions. It has to be queued before Go is clicked.
  QTimer::singleShot(0, [&] { window.Command2->click(); });
  window.Command1->click();
  EXPECT_EQ(Answer(), "");
  EXPECT_EQ(Module1::StopFlag, 1);
  EXPECT_EQ(Module1::VarSource, -1);
  // Lets the unloading finish. From here on the window reference must not be used, and the checks
  // ask Forms instead.
  TestSupport::ProcessEvents();
  EXPECT_FALSE(Forms::IsLoaded<Form5>());
  EXPECT_FALSE(Forms::IsLoaded<Form15>());
}

// The resize unloads both windows; a run of either writes into the main window, so it finishes.
// The resize comes at the run's first yield: inside a sum's terms, after a panel or a strip.
TEST_F(IntegrationTest, AMainWindowResizeDuringARunLetsItWriteTheAnswer) {
  const struct {
    bool twice;
    const char *expression, *num, *answer;
  } cases[] = {
      {false, "sgm(x*k,1,5000,k)", "10", "6251250"},
      {false, "x", "10000", "0.499999999999974"},
      {true, "2*x*y*sgm(k,1,5000,k)", "2", "6251250"},
      {true, "x*y", "20", "0.25"},
  };
  for (const auto& c : cases) {
    QPushButton* go;
    if (c.twice) {
      Form15& window = IntegrateTwice(c.expression, {"0", "1", c.num, "0", "1", c.num});
      go = window.Command1;
    } else {
      go = Integrate(c.expression, "0", "1", c.num).Command1;
    }
    EXPECT_TRUE(GoWithAMainWindowResize(go)) << c.expression;
    EXPECT_EQ(Answer().toStdString(), c.answer) << c.expression;
    EXPECT_EQ(Module1::VarSource, -1);
    TestSupport::ProcessEvents();
    EXPECT_FALSE(Forms::IsLoaded<Form5>());
    EXPECT_FALSE(Forms::IsLoaded<Form15>());
    EXPECT_TRUE(NothingShown());
  }
}

// Closing either window itself (its title bar, the window manager) during its run does what its
// Close button does: the run stops without an answer, VarSource -1, and the Integration window
// takes the Double Integration window with it.
TEST_F(IntegrationTest, ATitleBarCloseDuringARunStopsIt) {
  for (const bool twice : {false, true}) {
    QPushButton* go;
    QWidget* window;
    if (twice) {
      Form15& f = IntegrateTwice("2*x*y*sgm(k,1,5000,k)", {"0", "1", "2", "0", "1", "2"});
      ASSERT_EQ(Answer(), "6251250");
      go = f.Command1;
      window = &f;
    } else {
      Click(&Open("x*y"), "Command3");  // the Double Integration window opens too
      ASSERT_TRUE(Forms::IsLoaded<Form15>());
      Form5& f = Integrate("sgm(x*k,1,5000,k)", "0", "1", "10");
      ASSERT_EQ(Answer(), "6251250");
      go = f.Command1;
      window = &f;
    }
    QTimer::singleShot(0, window, &QWidget::close);
    go->click();
    EXPECT_EQ(Answer(), "") << twice;
    EXPECT_EQ(Module1::StopFlag, 1) << twice;
    EXPECT_EQ(Module1::VarSource, -1) << twice;
    TestSupport::ProcessEvents();
    EXPECT_FALSE(Forms::IsLoaded<Form15>()) << twice;
    EXPECT_EQ(Forms::IsLoaded<Form5>(), twice) << twice;
    EXPECT_TRUE(NothingShown()) << twice;
    TearDown();
    SetUp();
  }
}

// A press refused because a run is going asks whether to stop it: Yes ends the run at its next
// yield without an answer, No lets it write its answer. The press itself does nothing else, so
// Calc pressed again once the run has ended gives the Function box's value. The refused press is
// Calc in the main window, or Go in the Integration window reopened after a main-window resize.
TEST_F(IntegrationTest, APressDuringARunAsksWhetherToStopIt) {
  const struct {
    bool reopened, yes;
    const char* answer;
  } cases[] = {
      {false, true, ""},
      {false, false, "6251250"},
      {true, true, ""},
      {true, false, "6251250"},
  };
  for (const auto& c : cases) {
    Form5& window = Integrate("sgm(x*k,1,5000,k)", "0", "1", "10");
    ASSERT_EQ(Answer(), "6251250");
    Form1& main = Forms::get<Form1>();
    TestSupport::Dialogs().yesNoAnswers = {c.yes};
    QTimer::singleShot(0, [&] {
      if (c.reopened) {
        main.resize(main.width() + 40, main.height() + 30);
        Click(&main, "Command7");
        Forms::get<Form5>().Command1->click();
      } else {
        Type(&main, "Text1", "1+1");
        main.Command1->click();
      }
    });
    window.Command1->click();
    const std::string what = std::string(c.reopened ? "Go" : "Calc") + (c.yes ? " Yes" : " No");
    ASSERT_EQ(TestSupport::Dialogs().messageBoxes.size(), 1u) << what;
    EXPECT_EQ(TestSupport::Dialogs().messageBoxes[0].first, "A computation is still running. Stop it?") << what;
    EXPECT_EQ(Answer().toStdString(), c.answer) << what;
    Type(&main, "Text1", "1+1");
    Click(&main, "Command1");
    EXPECT_EQ(Answer(), "2") << what;
    TearDown();
    SetUp();
  }
}

TEST_F(IntegrationTest, DoubleIntegrationOverRectangles) {
  // The labels follow the order in which the variables appear, not the alphabet: in b*a^2 the
  // first three boxes belong to b and the last three to a, giving 1/2 * 9 = 4.5. Swapped columns
  // would give 9/2 * 1/3 = 1.5.
  const struct {
    const char* expression;
    QStringList boxes;
    const char *answer, *first, *second;
  } cases[] = {
      {"x*y", {"0", "1", "20", "0", "1", "20"}, "0.25", "x", "y"},
      {"x^2+y", {"0", "1", "2", "0", "1", "2"}, "0.833333333333333", "x", "y"},
      {"b*a^2", {"0", "1", "2", "0", "3", "2"}, "4.5", "b", "a"},
      {"f(x,y)=x*y^2", {"0", "2", "4", "0", "1", "4"}, "0.666666666666667", "x", "y"},
      // The head's X is not the body's x: only an exact name is replaced, x takes y's value.
      {"f(X,y)=x*y", {"0", "1", "2", "0", "1", "2"}, "0.333333333333333", "X", "y"},
  };
  for (const auto& c : cases) {
    Form15& window = IntegrateTwice(c.expression, c.boxes);
    EXPECT_EQ(Answer(), c.answer) << c.expression;
    EXPECT_EQ(window.Label1->text(), c.first);
    EXPECT_EQ(window.Label2->text(), c.second);
    EXPECT_EQ(Module1::VarSource, -1);
    EXPECT_TRUE(NothingShown()) << c.expression;
    TearDown();
    SetUp();
  }
}

TEST_F(IntegrationTest, DoubleCountRulesPerColumn) {
  // The rules differ from the single integral's: a count of 1 in either column stops the run
  // instead of becoming 2, and an odd 3 is not rewritten in its box. The cap of 10000 does show in
  // the box.
  const struct {
    QStringList boxes;
    const char *answer, *num1, *num2;
  } cases[] = {
      {{"0", "1", "1", "0", "1", "2"}, "", "1", "2"},
      {{"0", "1", "2", "0", "1", "1"}, "", "2", "1"},
      {{"0", "1", "3", "0", "1", "3"}, "0.25", "3", "3"},  // used as 4, the boxes keep 3
      {{"0", "1", "2", "0", "1", "10001"}, "0.249999999999986", "2", "10000"},
      {{"1", "0", "2", "0", "1", "2"}, "", "2", "2"},
      {{"0", "1", "x", "0", "1", "2"}, "", "x", "2"},
  };
  for (const auto& c : cases) {
    Form15& window = IntegrateTwice("x*y", c.boxes);
    EXPECT_EQ(Answer(), c.answer) << c.boxes.join(" ").toStdString();
    EXPECT_EQ(window.Text3->text(), c.num1);
    EXPECT_EQ(window.Text6->text(), c.num2);
    EXPECT_TRUE(NothingShown());
    TearDown();
    SetUp();
  }
}

TEST_F(IntegrationTest, DoubleCloseDuringARunStopsIt) {
  Form15& window = IntegrateTwice("x*y", {"0", "1", "20", "0", "1", "20"});
  // A finished first run puts text into the label, so the blank expected later shows that the
  // second run cleared it and wrote no result.
  ASSERT_EQ(Answer(), "0.25");
  // A thousand divisions each way make about a million evaluations, enough for the run to be still
  // going when Close arrives.
  Type(&window, "Text3", "1000");
  Type(&window, "Text6", "1000");
  QTimer::singleShot(0, [&] { window.Command2->click(); });
  window.Command1->click();
  EXPECT_EQ(Answer(), "");
  EXPECT_EQ(Module1::StopFlag, 1);
  TestSupport::ProcessEvents();
  EXPECT_FALSE(Forms::IsLoaded<Form15>());
  // Closing works in one direction: the double window goes alone, while Close in the Integration
  // window takes both.
  EXPECT_TRUE(Forms::IsLoaded<Form5>());
}

}  // namespace
