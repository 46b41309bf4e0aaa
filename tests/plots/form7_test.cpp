// The Parameter window and the parametric plot: Para pressed from the Graph window, the X and
// Y boxes typed, the chart and the store read back.
#include <gtest/gtest.h>

#include <QPalette>
#include <cmath>
#include <vector>

#include "engine/messages.h"
#include "engine/module1.h"
#include "engine/engine.h"
#include "engine/recordstore.h"
#include "main/Form4.h"
#include "platform/forms.h"
#include "plots/Form2.h"
#include "plots/Form7.h"
#include "tests/window_test_support.h"

using Module1::RecordStore;
using Platform::ChartPoint;
using TestSupport::Click;
using TestSupport::Type;

namespace PlotTest {
// Declared here without a header, so the signature must match the definition, and both sources
// must be linked into one test program.
Form2& OpenGraphWindow(const QString& expression);  // form2_test.cpp
}

namespace {

// Title colours of the two frames: red for the active box, green for the other.
const QColor kRed(255, 0, 0), kGreen(0, 255, 0);

// Fixture for the Parameter window. Open must run first in each test, since it sets `graph`, which
// Plot and the tests use.
class ParameterWindowTest : public TestSupport::WindowTest {
 protected:
  // The Graph window over Mini .. Max, and the Parameter window opened by its first Para.
  Form7& Open(const QString& expression, const QString& mini, const QString& maxi,
              const QString& num = "50") {
    graph = &PlotTest::OpenGraphWindow(expression);
    Type(graph, "Text1", mini);
    Type(graph, "Text2", maxi);
    Type(graph, "Text3", num);
    // While the Parameter window is closed, Para opens it and copies the expression without
    // plotting; a further press plots.
    Click(graph, "Command4");
    return Forms::get<Form7>();
  }
  // Types both expressions and presses Para again.
  std::vector<ChartPoint> Plot(Form7& parameter, const QString& x, const QString& y) {
    // Text2 is typed last, so the Y box is the active one when Plot returns.
    Type(&parameter, "Text1", x);
    Type(&parameter, "Text2", y);
    Click(graph, "Command4");
    return graph->Graph1->Points();
  }
  static QColor Caption(QGroupBox* frame) { return frame->palette().color(QPalette::WindowText); }
  Form2* graph = nullptr;
};

TEST_F(ParameterWindowTest, FirstParaCopiesTheExpressionSecondPlots) {
  Form7& parameter = Open("  cos(t)", "0", "2*PI");
  EXPECT_TRUE(parameter.isVisible());
  // The leading blanks of the typed expression are gone in the copy.
  EXPECT_EQ(parameter.Text1->text(), "cos(t)");
  EXPECT_EQ(Module1::GraphMode, 3);
  EXPECT_EQ(Module1::ListTarget, 1);
  EXPECT_TRUE(parameter.Option1->isChecked());
  EXPECT_FALSE(parameter.Option2->isChecked());
  EXPECT_EQ(Caption(parameter.Frame1), kRed);
  EXPECT_EQ(Caption(parameter.Frame2), kGreen);
  EXPECT_TRUE(graph->Graph1->Points().empty());
  // Nothing was drawn at all, in contrast to a refused plot, which still counts one draw.
  EXPECT_EQ(graph->Graph1->DrawCount(), 0);

  Type(&parameter, "Text2", "sin(t)");
  Click(graph, "Command4");
  const std::vector<ChartPoint> points = graph->Graph1->Points();
  ASSERT_EQ(points.size(), 51u);
  EXPECT_EQ(points.front().x, 1.0);  // the unit circle, traced from (1, 0)
  EXPECT_EQ(points.front().y, 0.0);
  for (const ChartPoint& p : points) EXPECT_NEAR(std::hypot(p.x, p.y), 1, 1e-12);
  // Points 6 and 7 lie at 43.2 and 50.4 degrees, where y is about 0.68 and 0.77. A clockwise trace
  // from (1, 0) would have y falling there.
  EXPECT_LT(points[6].y, points[7].y);  // counter-clockwise
  EXPECT_EQ(graph->Graph1->Property(19), 6);
  EXPECT_EQ(graph->Graph1->Property(41), 0);
  EXPECT_EQ(graph->Graph1->DrawCount(), 1);
  EXPECT_EQ(RecordStore.RecCount, 51);
  EXPECT_EQ(RecordStore.RecSource, 4);
  EXPECT_EQ(RecordStore.RecColumns, 2);
  // The recorded range is that of t, from 0; the x of the curve goes down to -1.
  EXPECT_EQ(RecordStore.RecXMin, 0.0f);
  EXPECT_EQ(Module1::VarSource, 1);
  EXPECT_EQ(Module1::GraphMode, 3);
}

TEST_F(ParameterWindowTest, TAndTSquaredGiveTheCurveOfGo) {
  Form7& parameter = Open("x^2", "-2", "2");
  // With x = t and y = t^2 both ways must give equal points. The parametric ones are copied before
  // Go replaces them on the chart.
  const std::vector<ChartPoint> parametric = Plot(parameter, "t", "t^2");
  Click(graph, "Command1");
  EXPECT_EQ(parametric, graph->Graph1->Points());
  EXPECT_EQ(parametric.size(), 51u);
}

TEST_F(ParameterWindowTest, ConstantXGivesAVerticalLine) {
  Form7& parameter = Open("x", "0", "1", "4");
  // An expression without a free name is a constant, so all five points share x = 3 and the curve
  // has no width.
  const std::vector<ChartPoint> points = Plot(parameter, "3", "t");
  ASSERT_EQ(points.size(), 5u);
  for (const ChartPoint& p : points) EXPECT_EQ(p.x, 3.0);
  EXPECT_EQ(points.back().y, 1.0);
}

TEST_F(ParameterWindowTest, EachExpressionKeepsItsOwnSums) {
  Form7& parameter = Open("x", "0", "2", "2");
  // X is 1 + t + t^2, giving 1, 3, 7; Y is t + 2t, giving 0, 3, 6. Both sums count with k, so one
  // kept for the wrong box would show up, as 7 in place of 6 at t = 2.
  const std::vector<ChartPoint> expected = {{1, 1, 0}, {2, 3, 3}, {3, 7, 6}};
  EXPECT_EQ(Plot(parameter, "sgm(t^k,0,2,k)", "sgm(k*t,1,2,k)"), expected);
}

TEST_F(ParameterWindowTest, TwoFreeNamesInEitherBoxStopWithMessage24) {
  // The second pair has a valid X text, so it shows that Y is checked too.
  for (auto [x, y] : {std::pair{"a*t", "t"}, std::pair{"t", "x*y"}}) {
    Form7& parameter = Open("x", "0", "1");
    EXPECT_TRUE(Plot(parameter, x, y).empty()) << x << " " << y;
    EXPECT_EQ(TestSupport::ErrorWindowText().toStdString(), Module1::MessageText(24));
    EXPECT_EQ(Module1::ErrorFlag, 1);
    EXPECT_EQ(Module1::VarSource, -1);
    EXPECT_EQ(RecordStore.RecSource, 0);
    // `parameter` and `graph` go stale here; the next pass sets both again through Open.
    TearDown();
    SetUp();
  }
}

TEST_F(ParameterWindowTest, BadBoxesStopBeforeAnyCompile) {
  // Num is 0 and the Y text has two free names. The count is refused first, so message 24 does not
  // appear and ErrorFlag stays 0, though the draw is still requested.
  Form7& parameter = Open("x", "0", "1", "0");
  EXPECT_TRUE(Plot(parameter, "t", "x*y").empty());
  EXPECT_TRUE(TestSupport::ErrorWindowText().isEmpty());
  EXPECT_EQ(Module1::ErrorFlag, 0);
  EXPECT_EQ(graph->Graph1->DrawCount(), 1);
}

TEST_F(ParameterWindowTest, NumCapShowsSixThousand) {
  Form7& parameter = Open("x", "0", "1", "10000");
  // The same limits as for Go: 10000 divisions are cut to 6000 points on the chart, of which the
  // store keeps 5000.
  EXPECT_EQ(Plot(parameter, "t", "t").size(), 6000u);
  EXPECT_EQ(graph->Text3->text(), "6000");
  EXPECT_EQ(RecordStore.RecCount, 5000);
}

TEST_F(ParameterWindowTest, LogInParametricModePlotsTheCurveOnALogChart) {
  Form7& parameter = Open("x", "1", "2", "2");
  Type(&parameter, "Text1", "t");
  Type(&parameter, "Text2", "exp(t)");
  // Mode 3 makes Log use the two boxes here instead of the main expression. The y values stay
  // unscaled, exp(2) at the end, and the mode stays 3.
  Click(graph, "Command3");
  const std::vector<ChartPoint> points = graph->Graph1->Points();
  ASSERT_EQ(points.size(), 3u);
  EXPECT_EQ(points.back().y, std::exp(2.0));
  EXPECT_EQ(graph->Graph1->Property(19), 7);
  EXPECT_EQ(Module1::GraphMode, 3);
}

TEST_F(ParameterWindowTest, TheEditedOrChosenBoxBecomesActive) {
  Form7& parameter = Open("x", "0", "1");
  // Typing alone moves the choice: ListTarget, the option buttons and the title colours must all
  // change together, as List and Clear act on the active box.
  Type(&parameter, "Text2", "t");
  EXPECT_EQ(Module1::ListTarget, 2);
  EXPECT_TRUE(parameter.Option2->isChecked());
  EXPECT_FALSE(parameter.Option1->isChecked());
  EXPECT_EQ(Caption(parameter.Frame2), kRed);
  EXPECT_EQ(Caption(parameter.Frame1), kGreen);

  // Clear empties the active box and leaves it active.
  Click(&parameter, "Command2");
  EXPECT_EQ(parameter.Text2->text(), "");
  EXPECT_EQ(parameter.Text1->text(), "x");
  EXPECT_EQ(Module1::ListTarget, 2);

  // Here the choice moves by the option button, with no text edited.
  Click(&parameter, "Option1");
  EXPECT_EQ(Module1::ListTarget, 1);
  EXPECT_EQ(Caption(parameter.Frame1), kRed);
  EXPECT_EQ(Caption(parameter.Frame2), kGreen);
  Click(&parameter, "Command2");
  EXPECT_EQ(parameter.Text1->text(), "");
  EXPECT_EQ(Module1::ListTarget, 1);
}

TEST_F(ParameterWindowTest, CloseLeavesParametricMode) {
  Form7& parameter = Open("x", "0", "1");
  Click(&parameter, "Command3");
  // Closing this window returns to mode 1, the plain plot; closing the Graph window sets 0.
  EXPECT_EQ(Module1::GraphMode, 1);
  EXPECT_FALSE(Forms::IsLoaded<Form7>());
  // The next Para enters parametric mode again, with a fresh window.
  Click(graph, "Command4");
  EXPECT_EQ(Module1::GraphMode, 3);
  EXPECT_EQ(Forms::get<Form7>().Text1->text(), "x");
  // The window was loaded anew, so this Para counts as a first one again and plots nothing.
  EXPECT_TRUE(graph->Graph1->Points().empty());
}

TEST_F(ParameterWindowTest, Captions) {
  Form7& english = Open("x", "0", "1");
  EXPECT_EQ(english.windowTitle(), "Parameter");
  EXPECT_EQ(english.Frame1->title(), "Ｘ Axis");
  EXPECT_EQ(english.Frame2->title(), "Ｙ Axis");
  EXPECT_EQ(english.Command1->text(), "List");
  // Closed so that the next Para loads a new window after the language has changed; `english` must
  // not be used after this.
  Click(&english, "Command3");
  TestSupport::ProcessEvents();

  Module1::Language = 2;
  Click(graph, "Command4");
  Form7& japanese = Forms::get<Form7>();
  EXPECT_EQ(japanese.windowTitle(), "媒介変数");
  EXPECT_EQ(japanese.Frame1->title(), "X軸");
  EXPECT_EQ(japanese.Frame2->title(), "Y軸");
  EXPECT_EQ(japanese.Command1->text(), "一覧");
  EXPECT_EQ(japanese.Command2->text(), "ｸﾘｱ");
  EXPECT_EQ(japanese.Command3->text(), "中止");
}

}  // namespace

TEST_F(ParameterWindowTest, ListSelctFillsTheActiveBoxAndStaysOpen) {
  Form7& parameter = Open("cos(t)", "0", "1");
  ASSERT_TRUE(Module1::RegisterFunction("g(t)=sin(t)"));
  // Makes the Y box active before List is pressed, so the chosen text must land there and leave X
  // alone.
  Click(&parameter, "Option2");
  Click(&parameter, "Command1");
  // Checked before Forms::get, which would itself load the list window and hide a List button that
  // did nothing.
  ASSERT_TRUE(Forms::IsLoaded<Form4>());
  Form4& list = Forms::get<Form4>();
  EXPECT_TRUE(list.isVisible());
  list.List1->setCurrentRow(0);
  Click(&list, "Command3");
  // The whole definition is copied, with its name and the equals sign, and not just the right-hand
  // side.
  EXPECT_EQ(parameter.Text2->text(), "g(t)=sin(t)");
  EXPECT_EQ(parameter.Text1->text(), "cos(t)");
  EXPECT_TRUE(Forms::IsLoaded<Form4>());
}
