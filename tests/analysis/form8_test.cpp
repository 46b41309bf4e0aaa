// The differential window: its boxes typed and its buttons pressed as a user does, the
// chart's point model, the recorded-data store and the messages read back.
#include "analysis/Form8.h"

#include <gtest/gtest.h>

#include <QImage>
#include <QTimer>
#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "engine/messages.h"
#include "engine/module1.h"
#include "engine/protocol.h"
#include "engine/recordstore.h"
#include "main/Form1.h"
#include "platform/forms.h"
#include "platform/printer.h"
#include "tests/window_test_support.h"

using Module1::RecordStore;
using Platform::Chart;
using Platform::ChartPoint;
using TestSupport::Click;
using TestSupport::Type;

namespace {

// Compared as literal text, so this also pins the wording, unlike the checks that go through
// MessageText.
const QString kMessage27 = "微分および微分方程式の変数は１個までです";

// The texts of the eight edit boxes in the order Text1 to Text8. Some tables fill it by position,
// so a new or moved field would silently shift their values: {"y", "0.5", "0", "0", "0.5", "1"}
// means variable, width, first initial value, Min, Max and second initial value. Fields left out
// are empty boxes.
struct Boxes {
  QString diffVar = {}, width = {}, initVal = {}, min = {}, max = {}, initVal1 = {}, second = {}, diffVar2 = {};
};

// Tests open the window with Open, choose a mode if they need one, press a button and then read
// the chart and the store. The tables call Restart after each row, so no row sees the state left
// by another.
class DiffWindowTest : public TestSupport::WindowTest {
 protected:
  // The main window's Diff button with the expression in the Function box.
  Form8& Open(const QString& expression) {
    Form1& main = Forms::Show<Form1>();
    Type(&main, "Text1", expression);
    Click(&main, "Command9");
    return Forms::get<Form8>();
  }
  // The window has to be open before its boxes can be typed into, so filling comes second. The
  // mode is not touched and stays at differentiation, as after the Diff button.
  Form8& Open(const QString& expression, const Boxes& b) {
    Form8& form = Open(expression);
    Fill(form, b);
    return form;
  }
  // Types into all eight boxes, the empty ones included, so the window ends up with exactly the
  // given texts.
  static void Fill(Form8& form, const Boxes& b) {
    const std::pair<const char*, QString> boxes[] = {{"Text1", b.diffVar}, {"Text2", b.width},  {"Text3", b.initVal},
                                                     {"Text4", b.min},     {"Text5", b.max},    {"Text6", b.initVal1},
                                                     {"Text7", b.second},  {"Text8", b.diffVar2}};
    for (const auto& [name, text] : boxes) Type(&form, name, text);
  }
  // Diff Equation, with RungeKutta ticked or not.
  static void EquationMode(Form8& form, bool rungeKutta) {
    // Option2 must come first: the RungeKutta box cannot be ticked while Diff is selected. The
    // click on Check1 toggles it, so this expects a window where it is still clear.
    Click(&form, "Option2");
    if (rungeKutta) Click(&form, "Check1");
  }
  // Runs the fixture's teardown and setup inside one test, which gives the next table row the
  // start of a separate test. A Form8 reference from before the call must not be used after it;
  // the callers get a new one from Open.
  void Restart() {
    TearDown();
    SetUp();
  }
  // True when neither a message box nor text in the error window has appeared.
  static bool NothingShown() {
    return TestSupport::Dialogs().messageBoxes.empty() && TestSupport::ErrorWindowText().isEmpty();
  }
  static void ExpectPoints(const std::vector<ChartPoint>& points, const std::vector<std::pair<double, double>>& expected,
                           const std::string& what) {
    // The size check must stop the helper, because the loop indexes points up to the expected
    // size. ASSERT returns from this helper alone, and the calling test goes on.
    ASSERT_EQ(points.size(), expected.size()) << what;
    for (size_t k = 0; k < expected.size(); ++k) {
      EXPECT_EQ(points[k].index, static_cast<int>(k) + 1) << what;
      // The tolerance leaves room for expected values written to seven decimals: 2.875 / 6 is
      // 0.47916666..., and 0.4791667 differs from it by about 3.3e-8.
      EXPECT_NEAR(points[k].x, expected[k].first, 5e-8) << what << " point " << k + 1;
      EXPECT_NEAR(points[k].y, expected[k].second, 5e-8) << what << " point " << k + 1;
    }
  }
};

TEST_F(DiffWindowTest, DiffButtonOpensTheWindowInDifferentiationMode) {
  // Set to the value that Close leaves behind, so the 1 below proves that opening the window sets
  // it.
  Module1::VarSource = -1;
  Form8& form = Open("x^2");
  EXPECT_TRUE(form.isVisible());
  EXPECT_EQ(form.windowTitle(), "Differential & Differential Equation");
  EXPECT_EQ(Module1::DiffMode, 1);
  EXPECT_EQ(Module1::VarSource, 1);
  // PhasePlane is -1 when off and 1 when on, not 0 and 1.
  EXPECT_EQ(form.PhasePlane, -1);
  EXPECT_TRUE(form.Option1->isChecked());
  EXPECT_FALSE(form.Check1->isChecked());
  EXPECT_FALSE(form.Check2->isChecked());
  for (QLineEdit* box : {form.Text1, form.Text2, form.Text3, form.Text4, form.Text5, form.Text6, form.Text7, form.Text8})
    EXPECT_TRUE(box->text().isEmpty()) << box->objectName().toStdString();
  EXPECT_EQ(form.Graph1->Property(Chart::kKind), Chart::kLines);
  EXPECT_EQ(form.Graph1->Property(Chart::kSetCount), 1);
  EXPECT_TRUE(form.Command5->isEnabled());  // Data
}

TEST_F(DiffWindowTest, JapaneseCaptions) {
  Forms::get<Form1>();
  Module1::Language = 2;
  Form8& form = Open("x");
  EXPECT_EQ(form.windowTitle(), "微分・微分方程式");
  const std::pair<QAbstractButton*, const char*> buttons[] = {
      {form.Option1, "微分"},  {form.Option2, "微分方程式"}, {form.Check1, "ﾙﾝｹﾞｸｯﾀ法"}, {form.Check2, "相平面"},
      {form.Command1, "1階"},  {form.Command2, "2階"},       {form.Command3, "中止"},     {form.Command4, "連立"},
      {form.Command5, "ﾃﾞｰﾀ"}, {form.Command6, "印刷"}};
  for (auto [button, caption] : buttons) EXPECT_EQ(button->text(), caption);
  const std::pair<QGroupBox*, const char*> frames[] = {
      {form.Frame1, "微分変数"}, {form.Frame2, "刻み幅"},      {form.Frame3, "初期値"},  {form.Frame4, "始点"},
      {form.Frame5, "終点"},     {form.Frame6, "初期値(1階)"}, {form.Frame7, "第2関数"}, {form.Frame8, "微分変数2"}};
  for (auto [frame, caption] : frames) EXPECT_EQ(frame->title(), caption);
}

// One window goes through all the clicks, so their order matters: each check depends on the state
// left by the clicks before it. DiffMode is 1 for differentiation, 2 for the simple step and 3 for
// RungeKutta.
TEST_F(DiffWindowTest, OptionsAndCheckBoxesSetTheMode) {
  Form8& form = Open("x");
  Click(&form, "Check1");  // cannot be ticked while Diff is selected
  EXPECT_FALSE(form.Check1->isChecked());
  EXPECT_EQ(Module1::DiffMode, 1);
  Click(&form, "Option2");
  EXPECT_EQ(Module1::DiffMode, 2);
  Click(&form, "Check1");
  EXPECT_EQ(Module1::DiffMode, 3);
  Click(&form, "Check1");
  EXPECT_EQ(Module1::DiffMode, 2);
  Click(&form, "Check1");
  Click(&form, "Option1");  // clears RungeKutta again
  EXPECT_EQ(Module1::DiffMode, 1);
  EXPECT_FALSE(form.Check1->isChecked());
  Click(&form, "Check1");
  Click(&form, "Option2");  // the simple step whatever the box showed
  EXPECT_EQ(Module1::DiffMode, 2);
  Click(&form, "Check2");
  EXPECT_EQ(form.PhasePlane, 1);
  Click(&form, "Check2");
  EXPECT_EQ(form.PhasePlane, -1);
}

TEST_F(DiffWindowTest, FirstDerivativeOfTheSineIsTheCosineAndIsRecorded) {
  Form8& form = Open("sin(x)", {.width = ".01", .min = "0", .max = "6.28"});
  Click(&form, "Command1");
  const std::vector<ChartPoint> points = form.Graph1->Points();
  ASSERT_EQ(points.size(), 629u);  // 6.28 / .01 lies just above 628
  // x is summed up in the same way as the run does it, because the comparison is exact and k *
  // 0.01 can differ from the repeated sum in its last bits. The first point lies one width above
  // Min, not at Min.
  double c = 0;
  for (const ChartPoint& p : points) {
    c += 0.01;
    EXPECT_EQ(p.x, c);
    // The central quotient (f(x+h) - f(x-h)) / 2h misses the derivative by at most about h*h/6,
    // which for h = 0.01 is 1.7e-5, just inside the tolerance.
    EXPECT_NEAR(p.y, std::cos(c), 2e-5) << c;
  }
  EXPECT_EQ(RecordStore.RecSource, 4);
  EXPECT_EQ(RecordStore.RecColumns, 2);
  EXPECT_EQ(RecordStore.RecCount, 629);
  // The store holds single precision, hence the float literals here and below.
  EXPECT_EQ(RecordStore.RecXMax, 6.28f);
  EXPECT_EQ(RecordStore.RecData[1].x, 0.01f);
  EXPECT_EQ(RecordStore.RecData[1].y, static_cast<float>(points[0].y));
  EXPECT_EQ(RecordStore.RecData[1].z, 0.0f);
  EXPECT_EQ(form.Graph1->DrawCount(), 1);
  EXPECT_EQ(Module1::VarSource, 1);
  EXPECT_TRUE(NothingShown());
}

// For x^2 the central quotient is exactly 2x: at 0.25 it is (0.25 - 0) / 0.5 = 0.5. The second
// quotient is 2 at each point. The last point lies one width beyond Max, so 0 to 1 in steps of
// 0.25 gives five points, up to 1.25.
TEST_F(DiffWindowTest, QuotientsOfTheParabola) {
  const struct {
    const char *button, *max;
    std::vector<std::pair<double, double>> points;
  } cases[] = {
      {"Command1", "1", {{0.25, 0.5}, {0.5, 1}, {0.75, 1.5}, {1, 2}, {1.25, 2.5}}},
      {"Command2", "1", {{0.25, 2}, {0.5, 2}, {0.75, 2}, {1, 2}, {1.25, 2}}},
      {"Command1", "0.25", {{0.25, 0.5}, {0.5, 1}}},  // exactly one step: two points
  };
  for (const auto& c : cases) {
    Form8& form = Open("x^2", {.width = "0.25", .min = "0", .max = c.max});
    Click(&form, c.button);
    ExpectPoints(form.Graph1->Points(), c.points, std::string(c.button) + " " + c.max);
    Restart();
  }
}

// A refused range still redraws the chart, now empty, while a variable name that is not an
// identifier leaves it alone. In both cases the store is untouched and no message appears. Max
// equal to Min is refused here but accepted by the equation solvers.
TEST_F(DiffWindowTest, RefusedRangesDrawNothingAndRedrawTheChart) {
  const struct {
    Boxes boxes;
    int draws;
  } cases[] = {
      {{}, 1},                                              // all boxes empty: a step of 0
      {{.width = "0.25", .min = "1", .max = "1"}, 1},       // one point
      {{.width = "0.25", .min = "1", .max = "0"}, 1},       // Max below Min
      {{.diffVar = "y'", .width = "0.25", .min = "0", .max = "1"}, 0},  // not an identifier: nothing
  };
  for (const auto& c : cases) {
    Form8& form = Open("x^2", c.boxes);
    Click(&form, "Command1");
    EXPECT_TRUE(form.Graph1->Points().empty()) << c.boxes.max.toStdString();
    EXPECT_EQ(form.Graph1->DrawCount(), c.draws) << c.boxes.diffVar.toStdString();
    EXPECT_EQ(RecordStore.RecSource, 0);
    EXPECT_TRUE(NothingShown());
    Restart();
  }
}

TEST_F(DiffWindowTest, ABoxReadWithAMessageEndsTheRunWithNothingDrawn) {
  // All the numeric boxes have a readable value, so the one replaced in the loop is the sole cause
  // of the message. The initial values are included because differentiation reads them too.
  const Boxes good{.width = "0.25", .initVal = "0", .min = "0", .max = "1", .initVal1 = "0"};
  // Pointers to members let the loop spoil one box at a time in a new copy of the good set.
  for (QString Boxes::*box : {&Boxes::width, &Boxes::initVal, &Boxes::min, &Boxes::max, &Boxes::initVal1}) {
    Boxes boxes = good;
    boxes.*box = "1/0";
    Form8& form = Open("x^2", boxes);
    Click(&form, "Command1");
    EXPECT_EQ(TestSupport::ErrorWindowText(), Module1::MessageText(11).data());
    EXPECT_TRUE(form.Graph1->Points().empty());
    EXPECT_EQ(form.Graph1->DrawCount(), 0);
    EXPECT_EQ(RecordStore.RecSource, 0);
    Restart();
  }
  // The cross-check: the same boxes without the spoiled one do draw, so the refusals above come
  // from 1/0.
  Form8& form = Open("x^2", good);
  Click(&form, "Command1");
  EXPECT_FALSE(form.Graph1->Points().empty());
}

// In differentiation one free name is allowed, whichever it is. In equation mode the differential
// variable does not count, so x*y with y passes and x*y*t fails. diff is known to the second-order
// solver, but for the first-order one it is a free name like others, so diff together with x is
// one too many.
TEST_F(DiffWindowTest, MoreThanOneFreeNameShowsMessage27) {
  const struct {
    const char* text;
    const char* diffVar;
    int mode;  // 1 Diff, 2 simple step
    const char* button;
    bool accepted;
  } cases[] = {
      {"x*y", "y", 1, "Command1", false},     // y is free in differentiation
      {"x^2", "y", 1, "Command1", true},
      {"x*y", "y", 2, "Command1", true},
      {"x*y*t", "y", 2, "Command1", false},
      {"x*y", "Y", 2, "Command1", false},     // the name with its letter case
      {"-y-0.5*diff", "y", 2, "Command2", true},
      {"-y-0.5*diff", "y", 2, "Command1", true},  // diff is the free variable of first order
      {"-y-0.5*diff*x", "y", 2, "Command1", false},
      {"g(x,y)=x*y", "y", 2, "Command1", true},
  };
  for (const auto& c : cases) {
    Form8& form = Open(c.text, {.diffVar = c.diffVar, .width = "0.5", .initVal = "1", .min = "0", .max = "1"});
    if (c.mode == 2) EquationMode(form, false);
    Click(&form, c.button);
    EXPECT_EQ(TestSupport::ErrorWindowText(), c.accepted ? "" : kMessage27) << c.text << " " << c.button;
    EXPECT_EQ(form.Graph1->Points().empty(), !c.accepted) << c.text;
    // A refused expression also redraws the chart once, and it leaves VarSource at 1, so it does
    // not count as a failed run.
    EXPECT_EQ(form.Graph1->DrawCount(), 1) << c.text;
    EXPECT_EQ(Module1::VarSource, 1) << c.text;
    Restart();
  }
}

TEST_F(DiffWindowTest, EquationSolversDrawThePointsOfEachRule) {
  const struct {
    const char* text;
    bool rungeKutta, plane;
    const char* button;
    Boxes boxes;
    std::vector<std::pair<double, double>> points;
  } cases[] = {
      {"x", false, false, "Command1", {"y", "0.25", "0", "0", "0.75"},
       {{0, 0}, {0.25, 0.0625}, {0.5, 0.1875}, {0.75, 0.375}, {1, 0.625}}},
      {"x", true, false, "Command1", {"y", "0.25", "0", "0", "0.75"},
       {{0, 0}, {0.25, 0.03125}, {0.5, 0.125}, {0.75, 0.28125}, {1, 0.5}}},
      {"y", false, true, "Command1", {"y", "0.5", "1", "0", "0.5"}, {{1, 1}, {1.5, 1.5}, {2.25, 1.5}}},
      {"-y", false, false, "Command2", {"y", "0.5", "0", "0", "0.5", "1"}, {{0, 0}, {0.5, 0.5}, {1, 1}}},
      {"-y", false, true, "Command2", {"y", "0.5", "0", "0", "0.5", "1"}, {{0, 1}, {0.5, 1}, {1, 0.75}}},
      {"-y", true, false, "Command2", {"y", "0.5", "0", "0", "0", "1"}, {{0, 0}, {0.5, 2.875 / 6}}},
      {"-y", true, true, "Command2", {"y", "0.5", "0", "0", "0", "1"}, {{0, 1}, {2.875 / 6, 1 - 0.734375 / 6}}},
      {"x", false, false, "Command1", {"y", "0.5", "3", "0", "0"}, {{0, 3}, {0.5, 3.25}}},   // Max equal to Min
      {"x", false, false, "Command1", {"y", "0.5", "3", "0", "-0.1"}, {{0, 3}}},            // no step at all
      {"y", false, true, "Command1", {"y", "0.5", "3", "0", "-0.1"}, {{3, 0}}},
  };
  for (const auto& c : cases) {
    Form8& form = Open(c.text, c.boxes);
    EquationMode(form, c.rungeKutta);
    // In the phase plane a point is y with its slope. For y' = y, h = 0.5, the slopes are 1 and
    // 1.5, and the last point, 2.25, repeats 1.5 because no further step computes a new one. With
    // no step at all the slope is 0.
    if (c.plane) Click(&form, "Check2");
    Click(&form, c.button);
    const std::string what = std::string(c.text) + (c.rungeKutta ? " RK " : " simple ") + c.button + (c.plane ? " plane" : "");
    ExpectPoints(form.Graph1->Points(), c.points, what);
    EXPECT_EQ(form.Graph1->Property(Chart::kPointCount), static_cast<double>(c.points.size())) << what;
    // Over x the points are stored; the phase plane stores nothing.
    EXPECT_EQ(RecordStore.RecCount, c.plane ? 0 : static_cast<int>(c.points.size())) << what;
    if (!c.plane) {
      EXPECT_EQ(RecordStore.RecColumns, 2);
      // The store counts from 1, so the number of points is also the index of the last one.
      EXPECT_EQ(RecordStore.RecData[c.points.size()].y, static_cast<float>(c.points.back().second)) << what;
    }
    EXPECT_EQ(form.Graph1->DrawCount(), 1) << what;
    EXPECT_TRUE(NothingShown()) << what;
    Restart();
  }
}

TEST_F(DiffWindowTest, RungeKuttaGivesTheDecayingExponential) {
  Form8& form = Open("-y", {.diffVar = "y", .width = "0.1", .initVal = "1", .min = "0", .max = "5"});
  EquationMode(form, true);
  Click(&form, "Command1");
  const std::vector<ChartPoint> points = form.Graph1->Points();
  // The starting point makes up the rest of the 52.
  ASSERT_EQ(points.size(), 52u);  // 50 steps and one beyond Max
  // The expected value uses the point's own x, so rounding in the summed x does not count as an
  // error of the solver.
  for (const ChartPoint& p : points) EXPECT_NEAR(p.y, std::exp(-p.x), 1e-6) << p.x;
}

// 10000 widths would give over 10000 points. The chart ends at 6000 and the store at 5000. The
// boxes keep what was typed, unlike the delay window's Step box, which is rewritten.
TEST_F(DiffWindowTest, CountsAreCappedWithoutChangingTheBoxes) {
  const struct {
    bool equation;
    size_t points;
  } cases[] = {{false, 6000}, {true, 6000}};
  for (const auto& c : cases) {
    Form8& form = Open("x", {.diffVar = "y", .width = "1", .min = "0", .max = "10000"});
    if (c.equation) EquationMode(form, false);
    Click(&form, "Command1");
    EXPECT_EQ(form.Graph1->Points().size(), c.points);
    EXPECT_EQ(RecordStore.RecCount, 5000);
    EXPECT_EQ(form.Text5->text(), "10000");
    EXPECT_EQ(form.Text2->text(), "1");
    Restart();
  }
}

TEST_F(DiffWindowTest, ADoublingSolutionEndsSilentlyByOverflow) {
  // Each step turns y into y + y. A double overflows at 2^1024, so the run ends after a little
  // over a thousand points, well before Max.
  Form8& form = Open("y", {.diffVar = "y", .width = "1", .initVal = "1", .min = "0", .max = "2000"});
  EquationMode(form, false);
  // The phase plane stores nothing, so in this half the solver's double range alone ends the run.
  Click(&form, "Check2");
  Click(&form, "Command1");
  const size_t drawn = form.Graph1->Points().size();
  EXPECT_GT(drawn, 1000u);
  EXPECT_LT(drawn, 1030u);
  // The value that overflowed must not reach the chart; the points before it are kept and drawn.
  for (const ChartPoint& p : form.Graph1->Points()) EXPECT_TRUE(std::isfinite(p.x) && std::isfinite(p.y));
  EXPECT_EQ(Module1::VarSource, -1);
  EXPECT_EQ(Module1::StopFlag, 1);
  EXPECT_EQ(form.Graph1->DrawCount(), 1);
  EXPECT_TRUE(NothingShown());
  // Over x the store keeps what was stored before the failure.
  Restart();
  Form8& over = Open("y", {.diffVar = "y", .width = "1", .initVal = "1", .min = "0", .max = "2000"});
  EquationMode(over, false);
  Click(&over, "Command1");
  // A float overflows at 2^128, so about 128 doublings fit into the store.
  EXPECT_GT(RecordStore.RecCount, 100);  // single precision ends the store earlier than the solver
  EXPECT_EQ(Module1::VarSource, -1);
  EXPECT_TRUE(NothingShown());
}

TEST_F(DiffWindowTest, AnEvaluationErrorShowsItsMessageAndTheRunGoesOnWithZero) {
  Form8& form = Open("1/x", {.width = "0.5", .min = "-1", .max = "0"});
  Click(&form, "Command1");
  // The stencils that reach 0 read f(0) as 0 after message 11.
  EXPECT_EQ(TestSupport::ErrorWindowText(), Module1::MessageText(11).data());
  // The three quotients with h = 0.5 are (f(0) - f(-1)) / 1 = 1, (f(0.5) - f(-0.5)) / 1 = 4 and
  // (f(1) - f(0)) / 1 = 1, where f(0) counts as 0.
  ExpectPoints(form.Graph1->Points(), {{-0.5, (0 - -1) / 1.0}, {0, (2 - -2) / 1.0}, {0.5, (1 - 0) / 1.0}}, "1/x");
  EXPECT_EQ(Module1::VarSource, 1);
}

TEST_F(DiffWindowTest, SimultDrawsTwoCurvesAndStoresThreeColumns) {
  // The pair y' = z, z' = -y from y = 0 and z = 1 gives the sine and the cosine. Max equals Min,
  // so there is one step and two points for each curve.
  Form8& form = Open("z", {"y", "0.5", "0", "0", "0", "1", "-y", "z"});
  EquationMode(form, false);
  Click(&form, "Command4");
  // The simple step was selected, but Simult ticks RungeKutta itself and solves with it.
  EXPECT_TRUE(form.Check1->isChecked());
  EXPECT_EQ(Module1::DiffMode, 3);
  EXPECT_EQ(form.Graph1->Property(Chart::kSetCount), 2);
  EXPECT_EQ(form.Graph1->SetColour(1), 9);
  EXPECT_EQ(form.Graph1->SetColour(2), 12);
  // One RungeKutta step of 0.5 gives 0.5 - 0.5^3/6 = 0.4791667 for y and 1 - 0.5^2/2 + 0.5^4/24 =
  // 0.8776042 for z.
  ExpectPoints(form.Graph1->Points(1), {{0, 0}, {0.5, 0.4791667}}, "y");
  ExpectPoints(form.Graph1->Points(2), {{0, 1}, {0.5, 0.8776042}}, "z");
  EXPECT_EQ(RecordStore.RecColumns, 3);
  EXPECT_EQ(RecordStore.RecCount, 2);
  // For a pair the columns are x, y and z; the runs of one curve leave z at 0.
  EXPECT_EQ(RecordStore.RecData[1].z, 1.0f);
  EXPECT_EQ(RecordStore.RecData[2].x, 0.5f);
  EXPECT_NEAR(RecordStore.RecData[2].y, 0.4791667, 1e-7);
  EXPECT_NEAR(RecordStore.RecData[2].z, 0.8776042, 1e-7);
  EXPECT_EQ(form.Graph1->DrawCount(), 1);
  // A later run of one curve has the chart back at one data set.
  Click(&form, "Command1");
  EXPECT_EQ(form.Graph1->Property(Chart::kSetCount), 1);
  EXPECT_TRUE(form.Graph1->Points(2).empty());
}

TEST_F(DiffWindowTest, SimultInThePhasePlaneDrawsOneCurveAndStoresNothing) {
  Form8& form = Open("z", {"y", "0.5", "0", "0", "0", "1", "-y", "z"});
  EquationMode(form, true);
  Click(&form, "Check2");
  Click(&form, "Command4");
  EXPECT_EQ(form.Graph1->Property(Chart::kSetCount), 1);
  // The same two values as in the test above, now joined as (y, z) in one point instead of two
  // curves over x.
  ExpectPoints(form.Graph1->Points(), {{0, 1}, {0.4791667, 0.8776042}}, "phase");
  EXPECT_EQ(RecordStore.RecCount, 0);
}

// The free names are checked in both functions, so an extra t is refused in either one. The
// refusals that show message 27 and those that show nothing both leave the chart without points.
TEST_F(DiffWindowTest, SimultRefusals) {
  const struct {
    const char *first, *second, *diffVar2;
    bool diffSelected;
    QString message;
    bool draws;
  } cases[] = {
      {"z+x", "-y", "z", false, "", true},         // x through VarValue
      {"z+x+t", "-y", "z", false, kMessage27, false},
      {"z", "-y+x+t", "z", false, kMessage27, false},
      {"z", "-y", "z'", false, "", false},         // not an identifier: nothing at all
      {"z", "-y", "z", true, "", false},           // Diff selected: nothing at all
      {"y", "y", "y", false, "", true},            // Diff Var2 the same name takes y
  };
  for (const auto& c : cases) {
    Form8& form = Open(c.first, {"y", "0.5", "1", "0", "1", "1", c.second, c.diffVar2});
    if (!c.diffSelected) EquationMode(form, false);
    Click(&form, "Command4");
    EXPECT_EQ(TestSupport::ErrorWindowText(), c.message) << c.first << " " << c.second;
    EXPECT_EQ(form.Graph1->Points().empty(), !c.draws) << c.first << " " << c.second;
    // The box is ticked once the mode and the second name have passed, which is before the free
    // names are checked, so it is ticked after message 27 too. The name is compared through
    // std::string because two char pointers would compare addresses.
    EXPECT_EQ(form.Check1->isChecked(), !c.diffSelected && c.diffVar2 != std::string("z'")) << c.second;
    Restart();
  }
}

TEST_F(DiffWindowTest, SameNameForBothVariablesTakesY) {
  Form8& form = Open("y", {"y", "0.5", "1", "0", "0", "5", "y", "y"});
  EquationMode(form, true);
  Click(&form, "Command4");
  // y' = y and z' = y with both names y: z grows as y does, from 5.
  const std::vector<ChartPoint> z = form.Graph1->Points(2);
  ASSERT_EQ(z.size(), 2u);
  // What y gained in the step from its start of 1; z has the same slope and must gain the same.
  const double growth = form.Graph1->Points(1)[1].y - 1;
  EXPECT_NEAR(z[1].y, 5 + growth, 1e-12);
}

// Runs `action` at the first yield to the event loop once the next click has started.
void AtFirstYield(std::function<void()> action) { QTimer::singleShot(0, std::move(action)); }

TEST_F(DiffWindowTest, CloseDuringARunStopsItAfterThePoint) {
  Form8& form = Open("sin(x)", {.width = "0.001", .min = "0", .max = "5"});
  // The run would have about 5000 points. The click on Close arrives at the first yield, after one
  // point has been stored.
  AtFirstYield([&] { form.Command3->click(); });
  form.Command1->click();
  EXPECT_EQ(RecordStore.RecCount, 1);
  EXPECT_EQ(Module1::VarSource, -1);
  EXPECT_EQ(Module1::DiffMode, 0);
  EXPECT_EQ(Module1::StopFlag, 1);
  // The unload is completed by the event loop, so events are processed before asking whether the
  // window is still loaded.
  TestSupport::ProcessEvents();
  EXPECT_FALSE(Forms::IsLoaded<Form8>());
}

// The resize closes the window, and its Runge-Kutta run over 0..2 goes on to its end hidden: the
// store holds every point of an undisturbed run.
TEST_F(DiffWindowTest, MainWindowResizeDuringARunLetsItFinishIntoTheStore) {
  const Boxes boxes = {.diffVar = "y", .width = "0.001", .initVal = "1", .min = "0", .max = "2"};
  Form8& undisturbed = Open("-y", boxes);
  EquationMode(undisturbed, true);
  Click(&undisturbed, "Command1");
  // Count and last entry are copied, because Restart and the second run overwrite the store.
  const int16_t count = RecordStore.RecCount;
  ASSERT_GT(count, 2000);
  const auto last = RecordStore.RecData[count];
  // The last x may lie up to one width, 0.001, beyond Max, with a little room for rounding.
  EXPECT_NEAR(last.x, 2, 0.0011);
  EXPECT_NEAR(last.y, std::exp(-last.x), 1e-6);
  Restart();

  Form8& form = Open("-y", boxes);
  EquationMode(form, true);
  Form1& main = Forms::get<Form1>();
  // Set from inside the timer, to prove that the resize came while the run was active and not
  // after it had ended.
  bool duringTheRun = false;
  AtFirstYield([&] {
    duringTheRun = Module1::RunActive();
    main.resize(main.width() + 40, main.height() + 30);
  });
  form.Command1->click();
  EXPECT_TRUE(duringTheRun);
  TestSupport::ProcessEvents();
  EXPECT_FALSE(Forms::IsLoaded<Form8>());
  EXPECT_EQ(RecordStore.RecCount, count);
  EXPECT_EQ(RecordStore.RecData[count].x, last.x);
  EXPECT_EQ(RecordStore.RecData[count].y, last.y);
  EXPECT_EQ(RecordStore.RecSource, 4);
  // Closing through a resize does not set StopFlag, which the Close button does in the test above.
  EXPECT_EQ(Module1::StopFlag, 0);
}

TEST_F(DiffWindowTest, AButtonDuringARunDoesNothing) {
  Form8& form = Open("x^2", {.width = "0.001", .min = "0", .max = "1"});
  // The width and the second-order button are both tried in the middle of the run. Neither may
  // have an effect: the width was read at the start, and the button is ignored while a run is
  // active.
  AtFirstYield([&] {
    Type(&form, "Text2", "0.5");
    form.Command2->click();
  });
  Click(&form, "Command1");
  EXPECT_EQ(form.Graph1->Points().size(), 1001u);
  // The last point is x = 1.001 with the first derivative 2x = 2.002. A second-order run would
  // have given 2, and a width of 0.5 far fewer points.
  EXPECT_NEAR(form.Graph1->Points().back().y, 2.002, 1e-9);
  EXPECT_EQ(form.Graph1->DrawCount(), 1);
}

TEST_F(DiffWindowTest, PrintSendsTheWindowImageToThePrinter) {
  TestSupport::RecordingPrinter printer;
  Platform::InstallPrinter(&printer);
  Form8& form = Open("x^2", {.width = "0.25", .min = "0", .max = "1"});
  Click(&form, "Command1");
  Click(&form, "Command6");
  // Taken back before the ASSERT, which returns from the test when it fails; the installed pointer
  // would otherwise outlive the local printer.
  Platform::InstallPrinter(nullptr);
  ASSERT_EQ(printer.images.size(), 1u);
  EXPECT_FALSE(printer.images[0].isNull());
}

// The drawn curves lie where their points are; with TANDRO_SCREENSHOTS set to a folder the
// window's images are written there.
TEST_F(DiffWindowTest, ScreenshotsShowTheCurvesWhereTheirPointsAre) {
  const struct {
    const char *name, *text;
    Boxes boxes;
    bool plane;
    const char* button;
  } cases[] = {
      {"derivative", "sin(x)", {.width = ".01", .min = "0", .max = "6.28"}, false, "Command1"},
      {"pair", "z", {"y", ".1", "0", "0", "9", "1", "-y", "z"}, false, "Command4"},
      {"circle", "z", {"y", ".1", "0", "0", "6.3", "1", "-y", "z"}, true, "Command4"},
  };
  for (const auto& c : cases) {
    Form8& form = Open(c.text, c.boxes);
    if (std::string(c.button) == "Command4") EquationMode(form, false);
    if (c.plane) Click(&form, "Check2");
    Click(&form, c.button);
    // Lets pending paint events finish before the window is grabbed.
    TestSupport::ProcessEvents();
    const QImage image = form.grab().toImage();
    if (const QByteArray dir = qgetenv("TANDRO_SCREENSHOTS"); !dir.isEmpty())
      image.save(QString::fromUtf8(dir) + "/form8-" + c.name + ".png");
    int near = 0;
    const std::vector<ChartPoint> points = form.Graph1->Points();
    for (const ChartPoint& p : points) {
      // From data values to a pixel of the chart, and from there to the coordinates of the whole
      // window, which is what the image shows.
      const QPoint at = form.Graph1->mapTo(&form, form.Graph1->PixelOf({p.x, p.y}));
      bool blue = false;
      // A square of five by five pixels round the point absorbs rounding and the smoothing of the
      // line's edges.
      for (int dy = -2; dy <= 2 && !blue; ++dy)
        for (int dx = -2; dx <= 2 && !blue; ++dx) {
          const QColor colour = image.pixelColor(at + QPoint(dx, dy));
          // Red and green must be low as well, since a white background also has a high blue
          // value.
          blue = colour.blue() > 200 && colour.red() < 170 && colour.green() < 170;
        }
      near += blue;
    }
    // Up to a tenth of the points may miss, for example where something else is painted over the
    // curve.
    EXPECT_GT(near, static_cast<int>(points.size() * 9 / 10)) << c.name;
    Restart();
  }
}

// The axis ends at a tick at or above the largest value: the sine run reaches x = 6.29 and the
// axis goes to 8. The number of decimals follows the tick distance, and very large ranges change
// to exponent form.
TEST_F(DiffWindowTest, RunsShowTheirTickLabels) {
  const struct {
    const char* text;
    Boxes boxes;
    bool equation, rungeKutta, plane;
    std::vector<std::string> x, y;
  } cases[] = {
      {"sin(x)", {.width = ".01", .min = "0", .max = "6.28"}, false, false, false,
       {"0.0", "2.0", "4.0", "6.0", "8.0"}, {"-1.00", "-0.50", "0.00", "0.50", "1.00"}},
      {"-y", {.diffVar = "y", .width = "0.1", .initVal = "1", .min = "0", .max = "5"}, true, true, false,
       {"0.0", "2.0", "4.0", "6.0"}, {"0.00", "0.20", "0.40", "0.60", "0.80", "1.00"}},
      // A phase plane that doubles up to the largest double.
      {"y", {.diffVar = "y", .width = "1", .initVal = "1", .min = "0", .max = "2000"}, true, false, true,
       {"0", "2E+307", "4E+307", "6E+307", "8E+307", "1E+308"},
       {"0", "2E+307", "4E+307", "6E+307", "8E+307", "1E+308"}},
  };
  for (const auto& c : cases) {
    Form8& form = Open(c.text, c.boxes);
    if (c.equation) EquationMode(form, c.rungeKutta);
    if (c.plane) Click(&form, "Check2");
    Click(&form, "Command1");
    const TestSupport::ChartLabels labels = TestSupport::AxisLabels(*form.Graph1);
    EXPECT_EQ(labels.x, c.x) << c.text;
    EXPECT_EQ(labels.y, c.y) << c.text;
    // The labels must also fit into the space the chart has for them, not just have the right
    // text.
    EXPECT_EQ(TestSupport::LabelsThatDoNotFit(*form.Graph1), std::vector<std::string>{}) << c.text;
    Restart();
  }
}

}  // namespace
