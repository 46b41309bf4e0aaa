// The Graph window: its buttons pressed as a user presses them, the chart's point model, the
// recorded-data store and the boxes read back.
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
#include "plots/Form18.h"
#include "plots/Form2.h"
#include "plots/Form7.h"
#include "tests/window_test_support.h"

using Module1::RecordStore;
using Platform::ChartPoint;
using TestSupport::Click;
using TestSupport::Type;

namespace PlotTest {

// What the main window's Graph button does with the expression in the Function box.
Form2& OpenGraphWindow(const QString& expression) {
  // The main window comes first because the expression has to be in its Function box before
  // Command2 is pressed.
  Form1& main = Forms::Show<Form1>();
  Type(&main, "Text1", expression);
  Click(&main, "Command2");
  return Forms::get<Form2>();
}

// Runs `action` at the first yield to the event loop once the next click has started.
void AtFirstYield(std::function<void()> action) { QTimer::singleShot(0, std::move(action)); }

}  // namespace PlotTest

namespace {

using PlotTest::AtFirstYield;
using PlotTest::OpenGraphWindow;

// Fixture for the tests that drive the whole program through its windows. Open fills the boxes but
// presses no plot button, so each test picks Go, Pole or Log itself, and can arm a timer in
// between.
class GraphWindowTest : public TestSupport::WindowTest {
 protected:
  Form2& Open(const QString& expression, const QString& mini, const QString& maxi,
              const QString& num = "50") {
    // The window is opened before its boxes are typed into, because loading it puts 50 into Text3
    // and leaves the range empty.
    Form2& graph = OpenGraphWindow(expression);
    Type(&graph, "Text1", mini);
    Type(&graph, "Text2", maxi);
    Type(&graph, "Text3", num);
    return graph;
  }
  // A fresh program between the cases of a table.
  void Restart() {
    // Tears down first so that the global state in Module1 and RecordStore does not reach the next
    // case. Callers loop back to a new Open rather than going on with the earlier window
    // reference.
    TearDown();
    SetUp();
  }
  static std::vector<ChartPoint> Points(Form2& graph) { return graph.Graph1->Points(); }
  // Failures are reported in two places: a message box, as for "Overflow", or the error window, as
  // for the numbered messages. Both must be empty, so checking one alone would miss half of them.
  static bool NothingShown() {
    return TestSupport::Dialogs().messageBoxes.empty() && TestSupport::ErrorWindowText().isEmpty();
  }
};

TEST_F(GraphWindowTest, LoadShowsTheDivisionCountWithEmptyRange) {
  Form2& graph = OpenGraphWindow("x");
  EXPECT_EQ(graph.Text1->text(), "");
  EXPECT_EQ(graph.Text2->text(), "");
  EXPECT_EQ(graph.Text3->text(), "50");
  EXPECT_EQ(Module1::GraphMode, 1);
  EXPECT_EQ(graph.windowTitle(), "Graph");
  EXPECT_TRUE(graph.Command8->isEnabled());
}

TEST_F(GraphWindowTest, NegaOpensTheImplicitPlotAndCloseUnloadsAllThree) {
  Form2& graph = OpenGraphWindow("x^2+y^2-1");
  Click(&graph, "Command6");
  EXPECT_TRUE(Forms::IsLoaded<Form18>());
  EXPECT_TRUE(Forms::get<Form18>().isVisible());
  Click(&graph, "Command4");  // Para: the Parameter window
  EXPECT_TRUE(Forms::IsLoaded<Form7>());
  // Close leaves mode 0 and a raised stop flag even when no plot is running.
  Click(&graph, "Command2");
  EXPECT_FALSE(Forms::IsLoaded<Form2>());
  EXPECT_FALSE(Forms::IsLoaded<Form7>());
  EXPECT_FALSE(Forms::IsLoaded<Form18>());
  EXPECT_EQ(Module1::GraphMode, 0);
  EXPECT_EQ(Module1::StopFlag, 1);
}

TEST_F(GraphWindowTest, JapaneseCaptions) {
  Forms::get<Form1>();  // its load sets the language from the settings file
  // Must stand between the two calls: Form1's load would overwrite an earlier value, and the Graph
  // window has to find the language already set when it opens.
  Module1::Language = 2;
  Form2& graph = OpenGraphWindow("x");
  EXPECT_EQ(graph.windowTitle(), "グラフ");
  const std::pair<QPushButton*, const char*> buttons[] = {
      {graph.Command1, "開始"}, {graph.Command2, "中止"}, {graph.Command3, "Log"},
      {graph.Command4, "媒介"}, {graph.Command5, "極座"}, {graph.Command6, "陰関"},
      {graph.Command7, "印刷"}, {graph.Command8, "ﾃﾞｰﾀ"}};
  for (auto [button, caption] : buttons) EXPECT_EQ(button->text(), caption);
  EXPECT_EQ(graph.Frame1->title(), "始点");
  EXPECT_EQ(graph.Frame2->title(), "終点");
  EXPECT_EQ(graph.Frame3->title(), "分割数");
}

TEST_F(GraphWindowTest, GoPlotsTheParabolaAndRecordsItsPoints) {
  Form2& graph = Open("x^2", "-2", "2");
  Click(&graph, "Command1");
  const std::vector<ChartPoint> points = Points(graph);
  ASSERT_EQ(points.size(), 51u);
  const double h = 4.0 / 50;
  for (int k = 0; k <= 50; ++k) {
    // The ends are the typed limits themselves and only inner points are computed, for instance k
    // = 1 gives 0.08 - 2 = -1.92. The comparison of x below is exact, so the order of operations
    // has to match the plot's: multiply by the step, then add the minimum.
    const double x = k == 0 ? -2 : k == 50 ? 2 : k * h - 2;
    EXPECT_EQ(points[k].index, k + 1);
    EXPECT_EQ(points[k].x, x) << k;
    EXPECT_NEAR(points[k].y, x * x, 1e-12) << k;
    // The store counts from 1 and keeps single precision, so point k is found at k + 1 and is
    // compared after the same narrowing.
    EXPECT_EQ(RecordStore.RecData[k + 1].x, static_cast<float>(x));
  }
  EXPECT_EQ(points.back().x, 2.0);  // the last point exactly at Max
  EXPECT_EQ(graph.Graph1->Property(19), 6);
  // One more than the division count, since both ends are plotted.
  EXPECT_EQ(graph.Graph1->Property(30), 51);
  EXPECT_EQ(graph.Graph1->DrawCount(), 1);
  EXPECT_EQ(RecordStore.RecCount, 51);
  EXPECT_EQ(RecordStore.RecSource, 4);
  EXPECT_EQ(RecordStore.RecColumns, 2);
  EXPECT_EQ(RecordStore.RecXMin, -2.0f);
  EXPECT_EQ(RecordStore.RecXMax, 2.0f);
  EXPECT_EQ(RecordStore.RecData[51].y, 4.0f);
  EXPECT_EQ(RecordStore.RecData[51].z, 0.0f);
  EXPECT_EQ(Module1::VarSource, 1);
  EXPECT_EQ(Module1::DivisionCount, 50);
  EXPECT_TRUE(NothingShown());
}

TEST_F(GraphWindowTest, RangeBoxesReadExponentForms) {
  Form2& graph = Open("x", "-1E-05", "1E-05", "2");
  Click(&graph, "Command1");
  // Two divisions give a step of 1e-5, and 1 * 1e-5 - 1e-5 is exactly 0, so the points can be
  // compared without a tolerance.
  EXPECT_EQ(Points(graph), (std::vector<ChartPoint>{{1, -1e-5, -1e-5}, {2, 0, 0}, {3, 1e-5, 1e-5}}));
  EXPECT_TRUE(NothingShown());
}

TEST_F(GraphWindowTest, ScreenshotShowsTheCurveWhereItsPointsAre) {
  Form2& graph = Open("x^2", "-2", "2");
  Click(&graph, "Command1");
  const QImage image = graph.grab().toImage();
  // Takes a value in chart coordinates to a pixel of the grabbed window and searches the 5 by 5
  // pixels around it. The colour limits are loose, so a somewhat paler blue still counts as the
  // curve.
  auto blueNear = [&](QPointF value) {
    const QPoint at = graph.Graph1->mapTo(&graph, graph.Graph1->PixelOf(value));
    for (int dy = -2; dy <= 2; ++dy)
      for (int dx = -2; dx <= 2; ++dx) {
        const QColor c = image.pixelColor(at + QPoint(dx, dy));
        if (c.blue() > 200 && c.red() < 170 && c.green() < 170) return true;
      }
    return false;
  };
  for (const ChartPoint& p : Points(graph)) EXPECT_TRUE(blueNear({p.x, p.y})) << p.x;
  // Places off the curve, which has y = 0 at x = 0 and y = 2.25 at x = 1.5. Without them a chart
  // filled with blue would pass.
  EXPECT_FALSE(blueNear({0, 3}));
  EXPECT_FALSE(blueNear({1.5, 0.5}));
}

TEST_F(GraphWindowTest, PoleDrawsTheUnitCircle) {
  // The expression is the radius and the range is the angle, so a constant 1 gives the points (cos
  // t, sin t). The range box takes an expression such as 2*PI as well as a plain number.
  Form2& graph = Open("1", "0", "2*PI");
  Click(&graph, "Command5");
  const std::vector<ChartPoint> points = Points(graph);
  ASSERT_EQ(points.size(), 51u);
  EXPECT_EQ(points.front().x, 1.0);
  EXPECT_EQ(points.front().y, 0.0);
  for (const ChartPoint& p : points) EXPECT_NEAR(std::hypot(p.x, p.y), 1, 1e-12);
  // Point 12 lies at the angle 24 * pi / 50, about 1.508, where x is about 0.063. This checks the
  // even spacing of the angles, which the distance from the centre cannot show.
  EXPECT_NEAR(points[12].x, std::cos(12 * 2 * M_PI / 50), 1e-12);
  EXPECT_EQ(Module1::GraphMode, 2);
  EXPECT_EQ(graph.Graph1->Property(19), 6);
  EXPECT_EQ(RecordStore.RecXMin, 0.0f);  // the parameter's range, not the curve's
  EXPECT_FLOAT_EQ(RecordStore.RecXMax, static_cast<float>(2 * M_PI));
}

TEST_F(GraphWindowTest, LogShowsTheExponentialAsAStraightLine) {
  Form2& graph = Open("exp(x)", "0", "3");
  // How far the middle point of the drawn curve lies from the chord of its ends, in pixels.
  auto bow = [&] {
    const std::vector<ChartPoint> p = Points(graph);
    const QPointF a = graph.Graph1->PixelOf({p.front().x, p.front().y});
    const QPointF b = graph.Graph1->PixelOf({p.back().x, p.back().y});
    const QPointF m = graph.Graph1->PixelOf({p[25].x, p[25].y});
    const QPointF d = b - a, e = m - a;
    // The cross product of chord and offset divided by the chord's length is the distance from the
    // line. For exp(x) on 0 .. 3 the middle value is about 4.5 while the chord is at about 10.5,
    // so on a plain axis the bow is large.
    return std::fabs(d.x() * e.y() - d.y() * e.x()) / std::hypot(d.x(), d.y());
  };
  Click(&graph, "Command1");
  EXPECT_GT(bow(), 20);
  Click(&graph, "Command3");
  EXPECT_EQ(graph.Graph1->Property(19), 7);
  EXPECT_EQ(Points(graph).size(), 51u);
  // The chart still holds plain values and not logarithms; only their placing on the axis changes.
  EXPECT_NEAR(Points(graph).back().y, std::exp(3.0), 1e-12);
  EXPECT_LT(bow(), 2);
  EXPECT_EQ(Module1::GraphMode, 1);
  EXPECT_EQ(graph.Graph1->DrawCount(), 2);
}

TEST_F(GraphWindowTest, GoAfterPoleOrLogReturnsToModeOneOnLines) {
  // There is no Restart here, so the second pass also starts from what the first left behind.
  for (const char* before : {"Command5", "Command3"}) {
    Form2& graph = Open("x", "1", "2", "4");
    Click(&graph, before);
    Click(&graph, "Command1");
    EXPECT_EQ(Module1::GraphMode, 1) << before;
    EXPECT_EQ(graph.Graph1->Property(19), 6) << before;
    EXPECT_EQ(Points(graph).back().x, 2.0) << before;
    // Tells the modes apart: a polar plot of x would end at 2 * cos(2), about -0.83, in x and not
    // at 2.
    EXPECT_EQ(Points(graph).back().y, 2.0) << before;
  }
}

TEST_F(GraphWindowTest, SumsAreComputedAtEveryPoint) {
  Form2& graph = Open("sgm(x^k,0,2,k)", "0", "2", "2");
  Click(&graph, "Command1");
  // At x = 2 the sum is 1 + 2 + 4 = 7. At x = 0 it is 1, because 0^0 counts as 1. The index k
  // belongs to the sum and does not count as a second free variable, which would stop the plot
  // with message 24.
  const std::vector<ChartPoint> expected = {{1, 0, 1}, {2, 1, 3}, {3, 2, 7}};
  EXPECT_EQ(Points(graph), expected);
}

TEST_F(GraphWindowTest, NumBoxCountsAndCap) {
  const struct {
    const char* num;
    size_t points;
    // The box is rewritten only when the count is above 6000: 10000 becomes 6000, while 6000 and
    // 2.5 stay as typed.
    const char* shown;
    // Halves round to the even number, so 2.5 gives 2 and 3.5 gives 4. The cap is on points and
    // not on divisions, so 6000 is cut to 5999 divisions, which make 6000 points.
    int16_t divisions;
  } cases[] = {
      {"1", 2, "1", 1},           {"2.5", 3, "2.5", 2},        {"3.5", 5, "3.5", 4},
      {"5999", 6000, "5999", 5999}, {"6000", 6000, "6000", 5999}, {"10000", 6000, "6000", 5999},
      {"1E9", 6000, "6000", 5999},
      {"2", 3, "2", 2},  // a new plot empties the chart: none of the 6000 points stay
  };
  for (const auto& c : cases) {
    Form2& graph = Open("x", "0", "1", c.num);
    Click(&graph, "Command1");
    const std::vector<ChartPoint> points = Points(graph);
    EXPECT_EQ(points.size(), c.points) << c.num;
    EXPECT_EQ(graph.Graph1->Property(30), c.points) << c.num;
    EXPECT_EQ(points.front().x, 0.0) << c.num;
    EXPECT_EQ(points.back().x, 1.0) << c.num;
    EXPECT_EQ(graph.Text3->text(), c.shown) << c.num;
    EXPECT_EQ(Module1::DivisionCount, c.divisions) << c.num;
    // The store keeps 5000 points; the chart gets them all.
    EXPECT_EQ(RecordStore.RecCount, static_cast<int16_t>(std::min<size_t>(c.points, 5000))) << c.num;
  }
}

TEST_F(GraphWindowTest, BadBoxesStopSilently) {
  const struct {
    // The count is read before the range is judged, so an empty or reversed range still leaves 10
    // in DivisionCount. Text that is no number leaves the 50 already there, and -40000 is held at
    // the 16-bit minimum.
    const char *mini, *maxi, *num;
    int16_t divisions;  // DivisionCount keeps the count read, refused or not
  } cases[] = {
      {"0", "1", "0", 0},      {"0", "1", "-3", -3},   {"0", "1", "-40000", -32768},
      {"0", "1", "abc", 50},   {"0", "1", "", 50},     {"2", "2", "10", 10},
      {"3", "1", "10", 10},
  };
  for (const auto& c : cases) {
    Form2& graph = Open("x", c.mini, c.maxi, c.num);
    Click(&graph, "Command1");
    EXPECT_TRUE(Points(graph).empty()) << c.num;
    EXPECT_EQ(RecordStore.RecSource, 0) << c.num;
    EXPECT_EQ(Module1::DivisionCount, c.divisions) << c.num;
    EXPECT_EQ(graph.Graph1->DrawCount(), 1) << c.num;  // the draw request is written all the same
    EXPECT_TRUE(NothingShown()) << c.num;
    Restart();
  }
}

TEST_F(GraphWindowTest, GoAcceptsAnyCountLeftByAnEarlierRun) {
  // Go first writes the count of the previous run; a refused count or one from another tool
  // goes to the chart as it is, and the run goes on.
  Form2& graph = Open("x", "0", "1", "-3");
  Click(&graph, "Command1");
  Type(&graph, "Text3", "abc");
  Click(&graph, "Command1");
  // The first run left -3, "abc" does not replace it, and the chart is given -3 + 1.
  EXPECT_EQ(graph.Graph1->Property(30), -2);
  Module1::DivisionCount = 32767;
  Click(&graph, "Command1");
  // The box still holds "abc", so 32767 stays in force. The sum 32768 is beyond 16 bits and must
  // be formed in a wider type.
  EXPECT_EQ(graph.Graph1->Property(30), 32768);
  Type(&graph, "Text3", "4");
  Click(&graph, "Command1");
  EXPECT_EQ(Points(graph).size(), 5u);
  EXPECT_TRUE(NothingShown());
}

TEST_F(GraphWindowTest, TwoFreeNamesStopWithMessage24) {
  Form2& graph = Open("x*y", "0", "1");
  Click(&graph, "Command1");
  EXPECT_EQ(TestSupport::ErrorWindowText().toStdString(), Module1::MessageText(24));
  // Pins the wording itself; the comparison above would hold for any text in the table.
  EXPECT_EQ(Module1::MessageText(24), "グラフおよび積分の変数は１個までです");
  EXPECT_EQ(Module1::ErrorFlag, 1);
  EXPECT_EQ(Module1::VarSource, -1);
  EXPECT_TRUE(Points(graph).empty());
  EXPECT_EQ(RecordStore.RecSource, 0);
  EXPECT_EQ(graph.Graph1->DrawCount(), 1);
}

TEST_F(GraphWindowTest, RunTimeFailureEndsThePlotQuietly) {
  const struct {
    const char *mini, *maxi, *num;
    // The two counts differ because the chart receives a point before the store does. With x =
    // 2E19 the value 4E38 reaches the chart, but the store fails on it and keeps only the point at
    // 1E19. In the other case the span 2E308 exceeds a double, so no point is made.
    size_t plotted;
    int16_t recorded;
  } cases[] = {
      {"-1E308", "1E308", "50", 0, 0},  // the step overflows
      {"1E19", "4E19", "3", 2, 1},      // 4E38 does not fit the store's single precision
  };
  for (const auto& c : cases) {
    Form2& graph = Open("x^2", c.mini, c.maxi, c.num);
    Click(&graph, "Command1");
    EXPECT_EQ(Points(graph).size(), c.plotted) << c.mini;
    EXPECT_EQ(RecordStore.RecCount, c.recorded) << c.mini;
    EXPECT_EQ(Module1::VarSource, -1);
    // Here the run ends with mode 0 and the stop flag raised, unlike a failure inside the
    // expression, which keeps mode 1 and leaves the flag at 0.
    EXPECT_EQ(Module1::GraphMode, 0);
    EXPECT_EQ(Module1::StopFlag, 1);
    EXPECT_TRUE(NothingShown()) << c.mini;
    EXPECT_EQ(graph.Graph1->DrawCount(), 1);
    Restart();
  }
}

TEST_F(GraphWindowTest, AnOperatorsRunTimeFailureEndsThePlotAsAMessageDoes) {
  // Each text fails first at x = 13: the points before it stay, the plot ends there.
  const struct {
    // Why 13: 13! = 6227020800 no longer fits 32 bits, exp(13 * 55) = exp(715) is beyond a double
    // while exp(660) is not, and x - 13 becomes 0. The points for x = 0 to 12 make the 13 expected
    // below.
    const char *expression, *box;
    int message;
  } cases[] = {
      {"x!", "Overflow", 0},
      {"1/exp(x*55)", "Overflow", 0},
      {"1/(x-13)", "", 11},
  };
  for (const auto& c : cases) {
    Form2& graph = Open(c.expression, "0", "20", "20");
    Click(&graph, "Command1");
    EXPECT_EQ(Points(graph).size(), 13u) << c.expression;
    EXPECT_EQ(RecordStore.RecCount, 13) << c.expression;
    EXPECT_EQ(Module1::VarSource, -1) << c.expression;
    EXPECT_EQ(Module1::GraphMode, 1) << c.expression;
    EXPECT_EQ(Module1::StopFlag, 0) << c.expression;
    const auto& boxes = TestSupport::Dialogs().messageBoxes;
    if (*c.box) {
      ASSERT_EQ(boxes.size(), 1u) << c.expression;
      EXPECT_EQ(boxes[0].first, c.box) << c.expression;
    } else {
      EXPECT_TRUE(boxes.empty()) << c.expression;
    }
    EXPECT_EQ(TestSupport::ErrorWindowText().toStdString(), c.message ? Module1::MessageText(c.message) : "")
        << c.expression;
    EXPECT_EQ(graph.Graph1->DrawCount(), 1);
    Restart();
  }
}

TEST_F(GraphWindowTest, LogInModeZeroOnlyRedrawsOnALogChart) {
  Form2& graph = Open("x^2", "-1E308", "1E308");
  Click(&graph, "Command1");  // fails: mode 0
  ASSERT_EQ(Module1::GraphMode, 0);
  Click(&graph, "Command3");
  EXPECT_EQ(graph.Graph1->Property(19), 7);
  EXPECT_EQ(graph.Graph1->DrawCount(), 2);
  EXPECT_TRUE(Points(graph).empty());
  // The failed Go left -1 here; pressing Log sets it back although nothing is computed.
  EXPECT_EQ(Module1::VarSource, 1);
}

TEST_F(GraphWindowTest, YieldsOnlyAfterInnerPoints) {
  // What the store and the chart hold when the event loop first gets a turn.
  for (auto [num, recordedAtYield, drawnAtYield] : {std::tuple{"1", 2, 1}, std::tuple{"2", 2, 0}}) {
    Form2& graph = Open("x", "0", "1", num);
    int recorded = -1, drawn = -1;
    // The locals are captured by reference, so the timer has to fire before they go out of scope.
    // The starting -1 would show that it never ran.
    AtFirstYield([&] {
      recorded = RecordStore.RecCount;
      drawn = graph.Graph1->DrawCount();
    });
    Click(&graph, "Command1");
    EXPECT_EQ(recorded, recordedAtYield) << num;
    EXPECT_EQ(drawn, drawnAtYield) << num;
    Restart();
  }
}

TEST_F(GraphWindowTest, CloseDuringAPlotStopsItAndUnloads) {
  Form2& graph = Open("sin(x)", "0", "10", "5999");
  Click(&graph, "Command4");  // the Parameter window opens too
  ASSERT_TRUE(Forms::IsLoaded<Form7>());
  AtFirstYield([&] { graph.Command2->click(); });
  // Pressed directly rather than through Click, so that the state can be read before the pending
  // events are processed.
  graph.Command1->click();
  // The starting point and the first inner one. An unstopped run would have filled the store to
  // its 5000 points.
  EXPECT_EQ(RecordStore.RecCount, 2);  // ended after the point of the first yield
  EXPECT_EQ(Module1::StopFlag, 1);
  EXPECT_EQ(Module1::GraphMode, 0);
  // A stop by the user is not a failure, which would leave -1.
  EXPECT_EQ(Module1::VarSource, 1);
  TestSupport::ProcessEvents();
  EXPECT_FALSE(Forms::IsLoaded<Form2>());
  EXPECT_FALSE(Forms::IsLoaded<Form7>());
}

// A main-window resize closes the window, and the plot goes on to its end hidden: the store holds
// every point.
TEST_F(GraphWindowTest, AMainWindowResizeDuringAPlotLetsItFinishIntoTheStore) {
  // 4000 divisions give 4001 points, which fit the store's 5000, so a full count proves that the
  // plot reached its end.
  Form2& graph = Open("x^2", "0", "2", "4000");
  Form1& main = Forms::get<Form1>();
  bool duringTheRun = false;
  AtFirstYield([&] {
    // Read inside the callback, before the resize, to prove that the resize really falls within
    // the run.
    duringTheRun = Module1::RunActive();
    main.resize(main.width() + 40, main.height() + 30);
  });
  graph.Command1->click();
  EXPECT_TRUE(duringTheRun);
  TestSupport::ProcessEvents();
  EXPECT_FALSE(Forms::IsLoaded<Form2>());
  // Stops the test on a short store, since the next lines read entry 4001. From here on the checks
  // use only the store, because the window is gone.
  ASSERT_EQ(RecordStore.RecCount, 4001);
  EXPECT_EQ(RecordStore.RecData[4001].x, 2.0f);
  EXPECT_EQ(RecordStore.RecData[4001].y, 4.0f);
  EXPECT_EQ(RecordStore.RecSource, 4);
  EXPECT_EQ(Module1::StopFlag, 0);
  EXPECT_TRUE(NothingShown());
}

TEST_F(GraphWindowTest, APlotButtonDuringAPlotIsRefused) {
  Form2& graph = Open("x", "0", "1", "100");
  AtFirstYield([&] {
    graph.Command5->click();
    graph.Command3->click();
  });
  Click(&graph, "Command1");
  // Pole would have set mode 2, and Log would have set property 19 to 7 and drawn a second time,
  // so these unchanged values show that both presses were ignored.
  EXPECT_EQ(Module1::GraphMode, 1);
  EXPECT_EQ(graph.Graph1->Property(19), 6);
  EXPECT_EQ(graph.Graph1->DrawCount(), 1);
  EXPECT_EQ(Points(graph).size(), 101u);
  EXPECT_EQ(Points(graph).back().y, 1.0);
}

TEST_F(GraphWindowTest, PrintSendsTheWindowImageToThePrinter) {
  TestSupport::RecordingPrinter printer;
  Platform::InstallPrinter(&printer);
  Form2& graph = Open("x^2", "-2", "2");
  Click(&graph, "Command1");
  Click(&graph, "Command7");
  // Taken out before the first ASSERT, which returns at once on failure and would leave the
  // program pointing at a destroyed local printer.
  Platform::InstallPrinter(nullptr);
  ASSERT_EQ(printer.images.size(), 1u);
  EXPECT_FALSE(printer.images[0].isNull());
  EXPECT_TRUE(TestSupport::Dialogs().messageBoxes.empty());
}

TEST_F(GraphWindowTest, PlotsShowTheirTickLabels) {
  const struct {
    const char *expression, *mini, *maxi, *button;
    // Expected labels in axis order. In the Log case of x/10^300 the smallest positive value is
    // 0.02E-300 = 2E-302, so the axis starts at the power of ten below it, 1E-302. In the last
    // case y = 2E298 at x = 0.02 is already too large for the store, so the x axis ends there.
    std::vector<std::string> x, y;
  } cases[] = {
      {"x^2", "-2", "2", "Command1", {"-2.0", "-1.0", "0.0", "1.0", "2.0"}, {"0.0", "1.0", "2.0", "3.0", "4.0"}},
      {"sin(x)", "0", "10", "Command1",
       {"0.0", "2.0", "4.0", "6.0", "8.0", "10.0"}, {"-1.00", "-0.50", "0.00", "0.50", "1.00"}},
      {"exp(x)", "0", "10", "Command3",  // Log
       {"0.0", "2.0", "4.0", "6.0", "8.0", "10.0"}, {"1", "10", "100", "1000", "10000", "100000"}},
      // Every magnitude in the program's exponent form.
      {"x/10^300", "0", "1", "Command1",
       {"0.00", "0.20", "0.40", "0.60", "0.80", "1.00"}, {"0", "2E-301", "4E-301", "6E-301", "8E-301", "1E-300"}},
      {"x/10^300", "0", "1", "Command3",
       {"0.00", "0.20", "0.40", "0.60", "0.80", "1.00"}, {"1E-302", "1E-301", "1E-300"}},
      // The store ends the plot where y leaves the single range.
      {"x*10^300", "0", "1", "Command1",
       {"0.0000", "0.0050", "0.0100", "0.0150", "0.0200"}, {"0", "1E+298", "2E+298", "3E+298"}},
  };
  for (const auto& c : cases) {
    Form2& graph = Open(c.expression, c.mini, c.maxi);
    Click(&graph, c.button);
    const TestSupport::ChartLabels labels = TestSupport::AxisLabels(*graph.Graph1);
    EXPECT_EQ(labels.x, c.x) << c.expression;
    EXPECT_EQ(labels.y, c.y) << c.expression;
    // Correct text is not enough: a label without room for it also fails the case.
    EXPECT_EQ(TestSupport::LabelsThatDoNotFit(*graph.Graph1), std::vector<std::string>{}) << c.expression;
    Restart();
  }
}

}  // namespace
