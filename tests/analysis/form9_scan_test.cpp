// The Intersection Point window's scans: Go and Inter pressed as a user presses them, the list
// lines, the chart's points, the boxes and the messages read back.
#include <gtest/gtest.h>

#include <QTest>
#include <QTimer>
#include <cmath>
#include <string>
#include <vector>

#include "analysis/Form9.h"
#include "engine/messages.h"
#include "engine/module1.h"
#include "engine/numtext.h"
#include "main/Form1.h"
#include "platform/forms.h"
#include "tests/analysis/form9_test_support.h"
#include "tests/window_test_support.h"

namespace {

using TestSupport::Click;
using TestSupport::Type;

// Go searches the Function box for zeros, and Inter compares it with Text5 for intersections. Both
// take the range, the count and the judge value from the window's boxes, so most tests set those
// first and then press.
class Form9ScanTest : public TestSupport::WindowTest {
 protected:
  static Form9& Open(const QString& expression) { return RootsTest::OpenRootsWindow(expression); }
  // The last argument is the number of steps, not of points: 4 steps from -1 to 1 are .5 wide and
  // give 5 points. The values are typed as text, so invalid ones can be passed too.
  Form9& OpenWithRange(const QString& expression, const QString& min, const QString& max, const QString& num) {
    Form9& w = Open(expression);
    Type(&w, "Text1", min);
    Type(&w, "Text2", max);
    Type(&w, "Text3", num);
    return w;
  }
  static std::vector<std::string> Lines(Form9& w) { return RootsTest::ListLines(w); }
  static std::string Message() { return TestSupport::ErrorWindowText().toStdString(); }
  // Separates the cases of a loop, since results such as VarSource and DivisionCount live in the
  // engine and not in the window.
  void Restart() {
    TearDown();
    SetUp();
  }
};

TEST_F(Form9ScanTest, LoadShowsTheDefaults) {
  // A value other than the default, so that the 50 checked below must come from loading the
  // window.
  Module1::DivisionCount = 20;
  Form9& w = Open("x");
  EXPECT_TRUE(w.isVisible());
  EXPECT_EQ(w.windowTitle(), "Intersection Point");
  EXPECT_EQ(w.Text3->text(), "50");
  EXPECT_EQ(Module1::DivisionCount, 50);
  EXPECT_EQ(w.Text4->text().toStdString(), Module1::PlainNumText(1e-07));
  EXPECT_EQ(w.Text7->text().toStdString(), Module1::PlainNumText(1e-05));
  for (QLineEdit* box : {w.Text1, w.Text2, w.Text5, w.Text6}) EXPECT_EQ(box->text(), "");
  for (QCheckBox* box : {w.Check1, w.Check2, w.Check3}) EXPECT_FALSE(box->isChecked());
  // The options use -1 for off and 1 for on. Neither value is 0, so a plain truth test would take
  // both for on.
  EXPECT_EQ(w.GraphOption, -1);
  EXPECT_EQ(w.IntegerOption, -1);
  EXPECT_EQ(w.CoeffOption, -1);
  EXPECT_EQ(Module1::UnknownVarMode, -1);
}

TEST_F(Form9ScanTest, EachCheckBoxFlipsItsOption) {
  Form9& w = Open("x");
  // The case points at the option itself, so it can be read again after both clicks.
  struct Case {
    QCheckBox* box;
    int16_t* option;
  };
  for (const Case c : {Case{w.Check1, &w.GraphOption}, Case{w.Check2, &w.IntegerOption}, Case{w.Check3, &w.CoeffOption}}) {
    c.box->click();
    EXPECT_EQ(*c.option, 1) << c.box->objectName().toStdString();
    c.box->click();
    EXPECT_EQ(*c.option, -1) << c.box->objectName().toStdString();
  }
  // Set by the program, a box runs its handler too.
  w.Check2->setChecked(true);
  EXPECT_EQ(w.IntegerOption, 1);
}

TEST_F(Form9ScanTest, GoListsTheRootsOfTheFunctionBox) {
  struct Case {
    const char* expression;
    const char* min;
    const char* max;
    const char* num;
    bool integer;
    std::vector<std::string> lines;
  };
  // The rows cover different ways to meet a root. sin(x) runs in steps of 20/50 = .4 and its roots
  // mostly lie between points; with Integer on, 9.4248 is listed as 9.42. For x with 2 steps the
  // root is the middle point, and for x-1 it is the first point of the range. 2*PI shows that a
  // range box takes an expression, and f(t)= that the head and the variable's name do not matter.
  const Case cases[] = {
      {"sin(x)", "-10", "10", "50", true, {"x=-9.42", "x=-6.28", "x=-3.14", "x= 0", "x= 3.14", "x= 6.28", "x= 9.42"}},
      {"x^2-2", "0", "2", "50", true, {"x= 1.41"}},
      {"x", "-1", "1", "2", false, {"x= 0"}},
      {"x-1", "1", "2*PI", "10", false, {"x= 1"}},
      {"f(t)=t^2-4", "-3", "3", "6", false, {"x=-2", "x= 2"}},
  };
  for (const Case& c : cases) {
    Form9& w = OpenWithRange(c.expression, c.min, c.max, c.num);
    if (c.integer) w.Check2->click();
    Click(&w, "Command1");
    EXPECT_EQ(Lines(w), c.lines) << c.expression;
    // VarSource is 1 after a scan that ran through; an evaluation error or a close during the scan
    // leaves it at -1.
    EXPECT_EQ(Module1::VarSource, 1) << c.expression;
    EXPECT_EQ(Message(), "") << c.expression;
    Restart();
  }
}

TEST_F(Form9ScanTest, GoWithoutIntegerWritesEveryDigit) {
  Form9& w = OpenWithRange("x^2-2", "0", "2", "50");
  Click(&w, "Command1");
  // The stored roots are counted from 1, so the entry is read only once the count is known to be
  // right.
  ASSERT_EQ(w.Found.RootCount, 1);
  EXPECT_NEAR(w.Found.RootValue[1], std::sqrt(2.0), 4e-8);
  // The last digits depend on the search, so the expected line is built from the stored root. The
  // bound above is tighter than the default judge value of 1e-07.
  EXPECT_EQ(Lines(w), std::vector<std::string>{"x=" + Module1::NumText(w.Found.RootValue[1])});
}

TEST_F(Form9ScanTest, GoPlotsTheScanWhenGraphIsOn) {
  Form9& w = OpenWithRange("x^2", "-1", "1", "4");
  w.Check1->click();
  Click(&w, "Command1");
  // A point holds its number, x and y. With a step of 2/4 = .5 the second point is x = -.5 and y =
  // .25.
  const std::vector<Platform::ChartPoint> expected = {{1, -1, 1}, {2, -0.5, 0.25}, {3, 0, 0}, {4, 0.5, 0.25}, {5, 1, 1}};
  EXPECT_EQ(w.Graph1->Points(1), expected);
  EXPECT_EQ(w.Graph1->Property(Platform::Chart::kPointCount), 5);
  // The chart is drawn once for the whole scan, not once per point.
  EXPECT_EQ(w.Graph1->DrawCount(), 1);
}

TEST_F(Form9ScanTest, TheCountIsCappedAndKeptInTheDivisionCount) {
  struct Case {
    const char* button;
    const char* num;
    const char* shown;
    int16_t divisions;
  };
  // Above the limit the box shows one more than the stored count: 7000 becomes 6000 in the box and
  // 5999 in DivisionCount. Inter has half that limit. Values below the limit stay as typed, even
  // -3, while the stored count is whole, so 2.5 is kept as 2.
  for (const Case c : {Case{"Command1", "7000", "6000", 5999}, Case{"Command3", "4000", "3000", 2999},
                       Case{"Command1", "5999", "5999", 5999}, Case{"Command1", "-3", "-3", -3},
                       Case{"Command1", "2.5", "2.5", 2}}) {
    Form9& w = OpenWithRange("x", "0", "1", c.num);
    // Inter needs a second function; setting it for the Go cases as well keeps the loop uniform.
    Type(&w, "Text5", "0");
    Type(&w, "Text4", "0");
    Click(&w, c.button);
    EXPECT_EQ(w.Text3->text(), c.shown) << c.num;
    EXPECT_EQ(Module1::DivisionCount, c.divisions) << c.num;
    Restart();
  }
}

TEST_F(Form9ScanTest, BoxesThatStopTheRunSilently) {
  struct Case {
    const char* min;
    const char* max;
    const char* num;
    const char* judge;
  };
  // One entry is wrong per case: the count is empty, not a number or zero, the range has no width
  // or runs backwards, or the judge value is unreadable.
  for (const Case c : {Case{"0", "1", "", "1e-7"}, Case{"0", "1", "a", "1e-7"}, Case{"0", "1", "0", "1e-7"},
                       Case{"1", "1", "10", "1e-7"}, Case{"2", "1", "10", "1e-7"}, Case{"0", "1", "10", "x"}}) {
    // The root .5 lies inside 0 to 1, so a run that was not stopped would have a root to list.
    Form9& w = OpenWithRange("x-0.5", c.min, c.max, c.num);
    w.List1->addItem("old line");
    Type(&w, "Text4", c.judge);
    Click(&w, "Command1");
    EXPECT_EQ(Lines(w), std::vector<std::string>{"old line"}) << c.min << " " << c.max << " " << c.num << " " << c.judge;
    EXPECT_EQ(Message(), "");
    Restart();
  }
}

TEST_F(Form9ScanTest, AJudgeValueAboveTheStepShowsMessage29) {
  Form9& w = OpenWithRange("x-0.55", "0", "1", "50");
  // The step is 1/50 = .02, smaller than the judge value .1.
  Type(&w, "Text4", "0.1");
  Click(&w, "Command1");
  EXPECT_EQ(Message(), Module1::MessageText(Module1::Msg::kThresholdTooLarge));
  EXPECT_EQ(w.List1->count(), 0);
  EXPECT_EQ(Module1::VarSource, 1);
  Restart();
  // A judge value equal to the step goes on.
  Form9& v = OpenWithRange("x-0.55", "0", "1", "10");
  Type(&v, "Text4", "0.1");
  Click(&v, "Command1");
  EXPECT_EQ(Message(), "");
  EXPECT_GT(v.List1->count(), 0);
}

TEST_F(Form9ScanTest, TwoVariablesShowMessage28) {
  for (const char* button : {"Command1", "Command3"}) {
    // For Inter the Function box holds only x, so the message must come from the second function
    // x*y.
    Form9& w = OpenWithRange(std::string(button) == "Command1" ? "x+y" : "x", "0", "1", "10");
    Type(&w, "Text5", "x*y");
    Click(&w, button);
    EXPECT_EQ(Message(), Module1::MessageText(Module1::Msg::kRootOneVariable)) << button;
    EXPECT_EQ(Module1::VarSource, 1);
    Restart();
  }
}

TEST_F(Form9ScanTest, SumsAreNotComputedByTheScans) {
  // Go leaves sgm in its text, Inter moves it into a slot and never computes it: the user gets
  // the engine's messages and no list. In Inter the failed first function is not hidden by the
  // second one's success (its 0 would make x= 0 an intersection).
  struct Case {
    const char* button;
    int16_t message;
  };
  for (const Case c : {Case{"Command1", Module1::Msg::kSyntax}, Case{"Command3", 4}}) {
    // For Inter the second function is a valid x, so the message can only come from the sum in the
    // first one.
    Form9& w = OpenWithRange("sgm(k,1,3,k)+x", "-1", "1", "10");
    Type(&w, "Text5", "x");
    Click(&w, c.button);
    EXPECT_EQ(Message(), Module1::MessageText(c.message)) << c.button;
    EXPECT_EQ(w.List1->count(), 0) << c.button;
    Restart();
  }
}

TEST_F(Form9ScanTest, FiftyRootsAreListedWithMessage30) {
  // The constant 0 is a root at all 101 points, far more than the 50 the list takes.
  Form9& w = OpenWithRange("0", "0", "1", "100");
  Click(&w, "Command1");
  EXPECT_EQ(w.List1->count(), 50);
  EXPECT_EQ(Message(), Module1::MessageText(Module1::Msg::kTooManyRoots));
}

TEST_F(Form9ScanTest, AnEvaluationErrorAtAnInnerPointListsTheRootsSoFar) {
  // The failed point itself is no root, though the failed evaluation gives 0.
  Form9& w = OpenWithRange("(x+0.75)/(x-0.5)", "-1", "1", "4");
  Click(&w, "Command1");
  EXPECT_EQ(Lines(w), std::vector<std::string>{"x=-.75"});
  EXPECT_FALSE(Message().empty());
  EXPECT_EQ(Module1::VarSource, -1);
}

TEST_F(Form9ScanTest, InterListsTheIntersectionsRounded) {
  // With steps of 3/30 = .1 both crossings, 0 and 1, fall on scan points.
  Form9& w = OpenWithRange("x^2", "-1", "2", "30");
  Type(&w, "Text5", "x");
  Click(&w, "Command3");
  EXPECT_EQ(Lines(w), (std::vector<std::string>{"x= 0  y= 0", "x= 1  y= 1"}));
  Restart();
  // Found by bisection, the value of the first function at the root; different variable names.
  Form9& v = OpenWithRange("sin(x)", "-10", "10", "50");
  Type(&v, "Text5", "t/5");
  Click(&v, "Command3");
  EXPECT_EQ(Lines(v), (std::vector<std::string>{"x=-2.6  y=-.52", "x= 0  y= 0", "x= 2.6  y= .52"}));
}

TEST_F(Form9ScanTest, AFailedFirstFunctionAtAnInnerPointOfInterListsTheIntersectionsSoFar) {
  // The first function fails at 0.5; the second one's evaluation there succeeds, and the scan
  // ends all the same, as after a failed second function.
  Form9& w = OpenWithRange("1/(x-0.5)+x", "-1", "1", "4");
  Type(&w, "Text5", "-x-2");
  Click(&w, "Command3");
  EXPECT_EQ(Lines(w), (std::vector<std::string>{"x=-.5  y=-1.5", "x= 0  y=-2"}));
  EXPECT_FALSE(Message().empty());
  EXPECT_EQ(Module1::VarSource, -1);
}

TEST_F(Form9ScanTest, InterPlotsBothCurves) {
  Form9& w = OpenWithRange("x^2", "0", "1", "2");
  Type(&w, "Text5", "1-x");
  w.Check1->click();
  Click(&w, "Command3");
  using Platform::ChartPoint;
  // Set 1 is the Function box and set 2 is Text5. Both use the same x values, 0, .5 and 1.
  EXPECT_EQ(w.Graph1->Points(1), (std::vector<ChartPoint>{{1, 0, 0}, {2, 0.5, 0.25}, {3, 1, 1}}));
  EXPECT_EQ(w.Graph1->Points(2), (std::vector<ChartPoint>{{1, 0, 1}, {2, 0.5, 0.5}, {3, 1, 0}}));
  EXPECT_EQ(w.Graph1->SetColour(1), Platform::Chart::kLightBlue);
  EXPECT_EQ(w.Graph1->SetColour(2), Platform::Chart::kLightRed);
  EXPECT_EQ(w.Graph1->Property(Platform::Chart::kSetCount), 2);
  // x^2 = 1-x is solved by x = .618 with y = .382, which lies between the scan points .5 and 1.
  EXPECT_EQ(Lines(w), std::vector<std::string>{"x= .62  y= .38"});
}

TEST_F(Form9ScanTest, DoubleClickCopiesTheRootOfTheLine) {
  struct Case {
    bool integer;
    const char* expression;
    const char* copied;
  };
  // 4/32 gives a step of .125, so the roots are scan points that binary numbers hold exactly and
  // 1.125 is copied without stray digits. With Integer on, the half is rounded away from zero:
  // 1.125 gives 1.13 and -1.125 gives -1.13.
  for (const Case c : {Case{false, "(x+1)*(x-1.125)*(x-2)", "1.125"}, Case{true, "(x+1)*(x-1.125)*(x-2)", "1.13"},
                       Case{true, "(x+1)*(x+1.125)*(x-2)", "-1.13"}}) {
    Form9& w = OpenWithRange(c.expression, "-1.5", "2.5", "32");
    if (c.integer) w.Check2->click();
    Click(&w, "Command1");
    ASSERT_EQ(w.List1->count(), 3) << c.expression;
    // Roots are listed from left to right: -1.125 comes before -1, while 1.125 comes after it.
    const int line = c.copied[0] == '-' ? 0 : 1;  // the line of ±1.125
    const QRect at = w.List1->visualItemRect(w.List1->item(line));
    // Real mouse events at the line's position are used, a click first and then the double click,
    // so the list itself has to work out which line was meant.
    QTest::mouseClick(w.List1->viewport(), Qt::LeftButton, {}, at.center());
    QTest::mouseDClick(w.List1->viewport(), Qt::LeftButton, {}, at.center());
    EXPECT_EQ(w.Text6->text(), c.copied) << c.expression;
    Restart();
  }
}

TEST_F(Form9ScanTest, CopyPutsTheSecondFunctionBoxIntoTheFunctionBox) {
  // The Function box starts as sin(x), so the second case shows that an empty text is copied as
  // well and clears the box.
  for (const char* text : {"(x-1)*(x-2)", ""}) {
    Form9& w = Open("sin(x)");
    Type(&w, "Text5", text);
    Click(&w, "Command8");
    EXPECT_EQ(Forms::get<Form1>().Text1->text(), text);
  }
}

TEST_F(Form9ScanTest, CloseDuringAScanStopsItWithoutListing) {
  Form9& w = OpenWithRange("sin(x)", "0", "100", "5999");
  w.List1->addItem("old line");
  // Queued before the blocking click, so the close arrives while the 5999 steps are running. That
  // is the largest count Go accepts unchanged, which gives the timer time to fire.
  QTimer::singleShot(0, [&] { w.Command2->click(); });
  w.Command1->click();
  EXPECT_EQ(Module1::StopFlag, 1);
  EXPECT_EQ(Module1::VarSource, -1);
  // The range holds roots such as 3.14, yet neither a new line is added nor the old one removed.
  EXPECT_EQ(w.List1->count(), 1);
  // The close takes effect only when pending events run, so the window's own fields are checked
  // before this.
  TestSupport::ProcessEvents();
  EXPECT_FALSE(Forms::IsLoaded<Form9>());
}

}  // namespace
