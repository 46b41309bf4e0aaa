// The Contour window on screen: Calc's grid and range label, Plot's contour map on the Contour
// Map window, the Color box and the Color Situation dialog, closing while a run yields.
#include <gtest/gtest.h>

#include <QPushButton>
#include <QTimer>
#include <cmath>
#include <map>
#include <set>
#include <vector>

#include "engine/messages.h"
#include "engine/module1.h"
#include "main/Form1.h"
#include "platform/drawing_surface.h"
#include "platform/printer.h"
#include "plots/Form10.h"
#include "plots/Form11.h"
#include "plots/Form19.h"
#include "tests/plots/segments.h"
#include "tests/window_test_support.h"

namespace {

using Platform::DrawCall;
using Platform::Rgb;
using TestSupport::Click;
using TestSupport::ExpectSegments;
using TestSupport::LabelText;
using TestSupport::Point;
using TestSupport::Segment;
using TestSupport::Type;
using K = DrawCall::Kind;

// Works the Contour window as a user does, by typing into its boxes and clicking its buttons, then
// reads labels, engine flags and drawing calls. Calc fills the grid from the main window's
// expression and writes the range; Plot needs that grid and draws on the map window, where the
// fixture's recorder takes down the calls, with shading first if the Color box is on. VarSource,
// StopFlag, ColorMode and the scheme flags are globals, so each step starts from what the one
// before left. Both runs yield to the event loop, and the closing tests queue a click to arrive
// there.
constexpr int32_t kBlue = Rgb(0, 0, 255);
// Calc puts this into the range label first, so finding it there later means that Calc ended
// before it had a range.
const QString kComputing = "計算中";

// The texts of one axis's three boxes: two bounds, which may be expressions such as 2*PI, and the
// number of cells.
struct Axis {
  const char* from;
  const char* to;
  const char* num;
};

class Form10Test : public TestSupport::WindowTest {
 protected:
  void SetUp() override {
    WindowTest::SetUp();
    Platform::InstallPrinter(&printer_);
    Forms::get<Form1>();  // the main window's load sets the engine's start values
    form_ = &Forms::Show<Form10>();
    Map().Display->SetRecorder(&recorder_);
  }
  void TearDown() override {
    // The installed pointer is to a member of this fixture and has to be taken back before the
    // member goes.
    Platform::InstallPrinter(nullptr);
    WindowTest::TearDown();
  }
  // Looked up anew on each call, since the map can be unloaded and loaded again during a test; a
  // kept reference would not follow it.
  static Form11& Map() { return Forms::get<Form11>(); }

  void Enter(const char* expression, Axis x, Axis y) {
    Type(&Forms::get<Form1>(), "Text1", expression);
    Type(form_, "Text1", x.from);
    Type(form_, "Text2", x.to);
    Type(form_, "Text3", x.num);
    Type(form_, "Text4", y.from);
    Type(form_, "Text5", y.to);
    Type(form_, "Text6", y.num);
  }
  void Calc(const char* expression, Axis x, Axis y) {
    Enter(expression, x, y);
    Click(form_, "Command1");
  }
  void EnterLevels(const char* lo, const char* hi, const char* dist) {
    Type(form_, "Text7", lo);
    Type(form_, "Text8", hi);
    Type(form_, "Text9", dist);
  }
  void Plot(const char* lo, const char* hi, const char* dist) {
    EnterLevels(lo, hi, dist);
    Click(form_, "Command3");
  }

  // The blue segments drawn, in the coordinates of the function.
  std::vector<Segment> Segments() const { return TestSupport::SegmentsOnGrid(recorder_.Lines(kBlue), form_->Grid); }
  int Count(K kind) const {
    int n = 0;
    for (const DrawCall& c : recorder_.calls) n += c.kind == kind;
    return n;
  }
  // The position of the first call of a kind (of a colour, for lines), -1 when there is none.
  int FirstIndex(K kind, int32_t colour = 0) const {
    for (size_t k = 0; k < recorder_.calls.size(); ++k)
      if (recorder_.calls[k].kind == kind && (kind != K::Line || recorder_.calls[k].value == colour)) return int(k);
    return -1;
  }
  void ExpectQuietFailure(const char* what) const {
    EXPECT_EQ(Module1::VarSource, -1) << what;
    EXPECT_EQ(Module1::StopFlag, 1) << what;
    EXPECT_TRUE(TestSupport::Dialogs().messageBoxes.empty()) << what;
    EXPECT_TRUE(TestSupport::ErrorWindowText().isEmpty()) << what;
  }

  TestSupport::RecordingPrinter printer_;
  Platform::RecordingSurface recorder_;
  Form10* form_ = nullptr;
};

TEST_F(Form10Test, TheMainWindowsContrButtonOpensTheWindow) {
  // SetUp has already opened the window, so it has to go first, or the test would pass without the
  // button.
  Forms::UnloadAll();
  TestSupport::ProcessEvents();
  Forms::Show<Form1>();
  Click(&Forms::get<Form1>(), "Command11");
  ASSERT_TRUE(Forms::IsLoaded<Form10>());
  EXPECT_TRUE(Forms::get<Form10>().isVisible());
  // Its load: the shading off with the Green scheme, the map loaded hidden, the 3-D angles.
  EXPECT_EQ(Module1::VarSource, 1);
  EXPECT_EQ(Module1::ColorMode, -1);
  EXPECT_EQ(Module1::SchemeGreen, 1);
  EXPECT_EQ(Module1::SchemeSkyBlue, -1);
  EXPECT_TRUE(Forms::IsLoaded<Form11>());
  EXPECT_FALSE(Map().isVisible());
  EXPECT_EQ(Module1::AxisAngleX, 20);
  EXPECT_EQ(Module1::AxisAngleY, 30);
  EXPECT_EQ(Forms::get<Form10>().ColumnEps, 0.001);
}

TEST_F(Form10Test, CalcShowsTheRangeOfTheGrid) {
  const struct {
    const char* expression;
    Axis x, y;
    const char* label;
  } cases[] = {
      {"x^2+y^2", {"-2", "2", "20"}, {"-2", "2", "20"}, "0 ～ 8"},
      {"x*y", {"-1", "1", "10"}, {"-1", "1", "10"}, "-1 ～ 1"},
      {"f(x,y)=x*y", {"-1", "1", "10"}, {"-1", "1", "10"}, "-1 ～ 1"},
      {"x", {"-0.5", "2.5", "6"}, {"0", "1", "1"}, "0 ～ 2"},  // halves to even
      {"5", {"0", "1", "2"}, {"0", "1", "2"}, "5 ～ 5"},
      {"y", {"-PI", "2*PI", "3"}, {"-PI", "2*PI", "3"}, "-3 ～ 6"},
  };
  for (const auto& c : cases) {
    Calc(c.expression, c.x, c.y);
    EXPECT_EQ(LabelText(form_, "Label5"), QString(c.label)) << c.expression;
    EXPECT_EQ(Module1::VarSource, 1) << c.expression;
  }
  // Nodes get their x and y as 15-digit text, computed from the index.
  Calc("x+y", {"0", "1", "3"}, {"0", "1", "1"});
  // The exact comparison is meant: the double nearest to 1 / 3 differs from the one read from the
  // text 0.333333333333333.
  EXPECT_EQ(form_->Grid.ZGrid[1][0], 0.333333333333333);
  EXPECT_EQ(form_->Grid.ZGrid[2][1], 0.666666666666667 + 1);
}

TEST_F(Form10Test, WrongVariablesShowTheirMessage) {
  const struct {
    const char* expression;
    int16_t message;
  } cases[] = {{"X^2+y^2", Module1::Msg::kContourXAndY}, {"x+t", Module1::Msg::kContourXAndY},
               {"x+y+z", Module1::Msg::kContourTwoVariables}};
  for (const auto& c : cases) {
    Calc(c.expression, {"-2", "2", "20"}, {"-2", "2", "20"});
    EXPECT_EQ(TestSupport::ErrorWindowText().toStdString(), Module1::MessageText(c.message)) << c.expression;
    EXPECT_EQ(Module1::ErrorFlag, 1);
    EXPECT_EQ(Module1::VarSource, -1);
    EXPECT_EQ(LabelText(form_, "Label5"), kComputing);
  }
}

TEST_F(Form10Test, BadBoxesEndCalcSilentlyAndCountsAreCapped) {
  const struct {
    Axis x, y;
  } bad[] = {
      {{"-2", "2", "0"}, {"-2", "2", "20"}},   {{"-2", "2", "word"}, {"-2", "2", "20"}},
      {{"2", "-2", "20"}, {"-2", "2", "20"}},  {{"-2", "2", "20"}, {"1", "1", "20"}},
      {{"-2", "2", "20"}, {"-2", "2", "-1E9"}},
  };
  for (const auto& c : bad) {
    // The bounds have to rise and the count has to be at least 1; 1 .. 1 is refused as well as 2
    // .. -2.
    Calc("x^2+y^2", c.x, c.y);
    EXPECT_EQ(LabelText(form_, "Label5"), kComputing) << c.x.num << " " << c.y.num;
    EXPECT_EQ(Module1::VarSource, 1);
    EXPECT_TRUE(TestSupport::Dialogs().messageBoxes.empty());
  }
  Calc("x^2+y^2", {"-2", "2", "150"}, {"-2", "2", "1E9"});
  EXPECT_EQ(form_->Text3->text(), "100");
  EXPECT_EQ(form_->Text6->text(), "100");
  EXPECT_EQ(form_->Grid.NumX, 100);
  EXPECT_EQ(LabelText(form_, "Label5"), QString("0 ～ 8"));
}

TEST_F(Form10Test, ExtremesBeyondSixteenBitsLeaveTheLabelAndAPendingStop) {
  Calc("100000*x", {"0", "1", "4"}, {"0", "1", "4"});
  EXPECT_EQ(LabelText(form_, "Label5"), kComputing);
  // The failure comes from the label's text, as 100000 does not fit 16 bits; by then the nodes and
  // extremes are stored.
  EXPECT_EQ(form_->ZMax, 100000);  // the grid is complete
  ExpectQuietFailure("100000*x");
  // Plot does not clear the stop: only the first row of the lowest level is drawn.
  Plot("1", "30000", "100");
  // The level 1 crosses the cells from x = 0 to 0.25 in all four rows, so an unhindered run would
  // draw four segments at it.
  EXPECT_EQ(Segments().size(), 1u);
  EXPECT_EQ(Module1::StopFlag, 1);
}

TEST_F(Form10Test, SmallGridDrawsAnOctagonAtTheLevelOne) {
  // Nodes at -2, -1.2, -0.4, 0.4, 1.2, 2: the four inner nodes lie below the level. Along
  // x = 0.4 the crossing is at 0.4 + 0.8 * (1 - 0.32) / (1.6 - 0.32) = 0.825, and so on by symmetry.
  Calc("x^2+y^2", {"-2", "2", "5"}, {"-2", "2", "5"});
  // The interval 5 leads from 1 straight past the upper bound 2, so just one level is drawn.
  Plot("1", "2", "5");
  const auto segments = Segments();
  ASSERT_EQ(segments.size(), 8u);
  // Ends are counted by their coordinates rounded to five decimals, so that float noise does not
  // split one point into two. In a closed line each point is an end of two segments.
  std::map<std::pair<long, long>, int> ends, expected;
  for (const auto& [a, b] : segments)
    for (const Point& p : {a, b}) ++ends[{std::lround(p.x * 1e5), std::lround(p.y * 1e5)}];
  for (double u : {-0.4, 0.4})
    for (double v : {-0.825, 0.825}) {
      expected[{std::lround(u * 1e5), std::lround(v * 1e5)}] = 2;
      expected[{std::lround(v * 1e5), std::lround(u * 1e5)}] = 2;
    }
  EXPECT_EQ(ends, expected);
}

TEST_F(Form10Test, FourRingsAroundTheOrigin) {
  Calc("x^2+y^2", {"-2", "2", "20"}, {"-2", "2", "20"});
  Plot("1", "4", "1");
  EXPECT_TRUE(Map().isVisible());
  // The cleared map, the frame, then the lines.
  EXPECT_EQ(recorder_.calls[0].kind, K::Scale);
  EXPECT_EQ(recorder_.calls[1].kind, K::Cls);
  EXPECT_EQ(recorder_.Lines(Rgb(255, 0, 0)).size(), 2u);
  EXPECT_LT(FirstIndex(K::Line, Rgb(255, 0, 0)), FirstIndex(K::Line, kBlue));
  EXPECT_EQ(Count(K::Polygon), 0);

  // Every end lies on one of the levels, and each ring closes: every end is shared by two
  // segments. Where a ring runs through a node from corner to corner of a cell, the cell beside
  // it meets the ring at that node only and draws a segment without length there.
  std::map<int, std::map<std::pair<long, long>, int>> ends;  // level -> end -> count
  for (const auto& [a, b] : Segments()) {
    const int level = int(std::lround(a.x * a.x + a.y * a.y));
    for (const Point& p : {a, b}) EXPECT_NEAR(p.x * p.x + p.y * p.y, level, 0.02);
    if (a.x == b.x && a.y == b.y) continue;
    for (const Point& p : {a, b}) ++ends[level][{std::lround(p.x * 1e5), std::lround(p.y * 1e5)}];
  }
  ASSERT_EQ(ends.size(), 4u);
  for (const auto& [level, counts] : ends)
    for (const auto& [end, count] : counts) EXPECT_EQ(count, 2) << level << " " << end.first << " " << end.second;
  EXPECT_EQ(Module1::VarSource, 1);
}

TEST_F(Form10Test, LevelsThroughGridNodesAreDrawnWhole) {
  // x - y = 0, cell by cell from the bottom: each cell above the diagonal meets it at one node,
  // where both of its crossings lie.
  std::vector<Segment> diagonal;
  for (int k = 0; k < 8; ++k) {
    const double a = -1 + 0.25 * k;
    if (k > 0) diagonal.push_back({{a, a}, {a, a}});
    diagonal.push_back({{a + 0.25, a + 0.25}, {a, a}});
  }
  // x * y = 0: both axes, each piece drawn by the cell beside it where x * y is negative, except
  // in the two cells at the origin whose crossings lie on adjacent edges.
  const std::vector<Segment> axes = {
      {{0, -1}, {0, -0.75}},     {{0, -0.75}, {0, -0.5}},  {{0, -0.5}, {0, -0.25}},  {{0, -0.25}, {0.25, 0}},
      {{0.25, 0}, {0.5, 0}},     {{0.5, 0}, {0.75, 0}},    {{0.75, 0}, {1, 0}},      {{-1, 0}, {-0.75, 0}},
      {{-0.75, 0}, {-0.5, 0}},   {{-0.5, 0}, {-0.25, 0}},  {{0, 0.25}, {-0.25, 0}},  {{0, 0.25}, {0, 0.5}},
      {{0, 0.5}, {0, 0.75}},     {{0, 0.75}, {0, 1}}};
  const struct {
    const char* expression;
    const std::vector<Segment>& segments;
  } cases[] = {{"x-y", diagonal}, {"x*y", axes}};
  for (const auto& c : cases) {
    recorder_.calls.clear();
    Calc(c.expression, {"-1", "1", "8"}, {"-1", "1", "8"});
    Plot("0", "1", "5");
    ExpectSegments(Segments(), c.segments, c.expression, TestSupport::kDrawnTolerance);
  }
}

TEST_F(Form10Test, BadLevelBoxesEndPlotSilentlyOnTheShownMap) {
  Calc("x^2+y^2", {"-2", "2", "20"}, {"-2", "2", "20"});
  const struct {
    const char *lo, *hi, *dist;
  } cases[] = {{"5", "5", "1"}, {"4", "1", "1"}, {"1", "4", "0"}, {"1", "4", "word"},
               {"32768", "40000", "1"}, {"1", "1E6", "1"}};
  for (const auto& c : cases) {
    // Emptied for each case, so that the check below sees just this click: the boxes are judged
    // after the map is shown and before it is cleared.
    recorder_.calls.clear();
    Plot(c.lo, c.hi, c.dist);
    EXPECT_TRUE(Map().isVisible()) << c.lo << " " << c.hi;
    EXPECT_TRUE(recorder_.calls.empty()) << c.lo << " " << c.hi;
    EXPECT_TRUE(TestSupport::Dialogs().messageBoxes.empty());
    EXPECT_EQ(Module1::VarSource, 1);
  }
  Plot("1", "4", "150");
  EXPECT_EQ(form_->Text9->text(), "100");
  EXPECT_FALSE(Segments().empty());  // the level 1
}

TEST_F(Form10Test, ALevelBoxReadWithAMessageEndsPlotAfterIt) {
  Calc("x^2+y^2", {"-2", "2", "20"}, {"-2", "2", "20"});
  for (const auto& [lo, hi] : {std::pair{"1/0", "4"}, std::pair{"1", "1/0"}}) {
    recorder_.calls.clear();
    Plot(lo, hi, "1");
    EXPECT_EQ(TestSupport::ErrorWindowText(), Module1::MessageText(11).data()) << lo << " " << hi;
    EXPECT_TRUE(recorder_.calls.empty()) << lo << " " << hi;
  }
}

TEST_F(Form10Test, ALevelBoundBeyondTheDoubleRangeShowsTheOverflowBox) {
  const std::vector<std::pair<std::string, std::string>> overflow = {{"Overflow", "TANDRO"}};
  Calc("x^2+y^2", {"-2", "2", "20"}, {"-2", "2", "20"});
  for (const auto& [lo, hi] : {std::pair{"1E400", "4"}, std::pair{"1", "-1E400"}}) {
    TestSupport::Dialogs() = {};
    recorder_.calls.clear();
    Plot(lo, hi, "1");
    EXPECT_EQ(TestSupport::Dialogs().messageBoxes, overflow) << lo << " " << hi;
    EXPECT_TRUE(recorder_.calls.empty()) << lo << " " << hi;
    EXPECT_TRUE(Map().isVisible());
  }
  // As a range box of Calc does.
  TestSupport::Dialogs() = {};
  Calc("x^2+y^2", {"1E400", "2", "20"}, {"-2", "2", "20"});
  EXPECT_EQ(TestSupport::Dialogs().messageBoxes, overflow);
}

TEST_F(Form10Test, PlotBeforeAnyCalcEndsQuietlyOnTheClearedMap) {
  Plot("1", "4", "1");
  // Good boxes get as far as clearing the map; the failure comes before the frame is drawn.
  EXPECT_EQ(Count(K::Cls), 1);
  EXPECT_EQ(Count(K::Line), 0);
  ExpectQuietFailure("no grid");
}

TEST_F(Form10Test, AConstantGridDrawsNothingPlainAndFailsShaded) {
  Calc("5", {"0", "4", "4"}, {"0", "4", "4"});
  Plot("5", "6", "1");
  // Every node lies at or above the level 5 and below the level 6: no edge crosses either.
  EXPECT_EQ(Count(K::Cls), 1);
  EXPECT_TRUE(Segments().empty());
  EXPECT_EQ(Module1::VarSource, 1);

  recorder_.calls.clear();
  Click(form_, "Check1");
  Plot("5", "6", "1");
  EXPECT_EQ(Count(K::Polygon), 0);
  EXPECT_EQ(Count(K::Line), 0);
  ExpectQuietFailure("constant grid shaded");
}

TEST_F(Form10Test, ShadedPlotFillsTheCellsFirst) {
  Calc("x^2+y^2", {"-2", "2", "20"}, {"-2", "2", "20"});
  Click(form_, "Check1");
  EXPECT_EQ(Module1::ColorMode, 1);
  Plot("1", "4", "1");
  EXPECT_EQ(Count(K::Polygon), 400);
  // Shading clears the map itself; a second clearing after it would wipe out the cells.
  EXPECT_EQ(Count(K::Cls), 1);
  EXPECT_LT(FirstIndex(K::Polygon), FirstIndex(K::Line, Platform::kForeColor));
  EXPECT_LT(FirstIndex(K::Line, Platform::kForeColor), FirstIndex(K::Line, kBlue));
  // Cells in shades of green, outlined in their own colour.
  int32_t fill = -1;
  for (const DrawCall& c : recorder_.calls) {
    if (c.kind == K::FillColor) {
      fill = c.value;
      // The mask keeps the red and blue bytes, which have to be zero in a shade of green.
      EXPECT_EQ(fill & 0xFF00FF, 0);
    } else if (c.kind == K::Polygon) {
      EXPECT_EQ(c.value, fill);
    }
  }
  EXPECT_FALSE(Segments().empty());
  EXPECT_EQ(Module1::VarSource, 1);
}

TEST_F(Form10Test, TheColorBoxFlipsTheModeAndComesBackGreen) {
  Click(form_, "Check1");
  EXPECT_EQ(Module1::ColorMode, 1);
  EXPECT_EQ(Module1::SchemeGreen, 1);
  Click(form_, "Check1");
  EXPECT_EQ(Module1::ColorMode, -1);
  // Turning it off selects SkyBlue in the dialog, loaded hidden, and empties the map.
  ASSERT_TRUE(Forms::IsLoaded<Form19>());
  EXPECT_FALSE(Forms::get<Form19>().isVisible());
  EXPECT_TRUE(Forms::get<Form19>().Option3->isChecked());
  EXPECT_EQ(Module1::SchemeSkyBlue, 1);
  EXPECT_EQ(Module1::SchemeGreen, -1);
  EXPECT_EQ(Count(K::EmptyPicture), 1);

  // Whatever the dialog chose, turning the box on again forces Green.
  Click(&Forms::get<Form19>(), "Option5");
  EXPECT_EQ(Module1::SchemeMultiColor, 1);
  Click(form_, "Check1");
  EXPECT_EQ(Module1::SchemeGreen, 1);
  EXPECT_EQ(Module1::SchemeMultiColor, -1);
}

TEST_F(Form10Test, TheDialogOpensOnTheCurrentScheme) {
  Click(form_, "Command6");
  Form19* dialog = &Forms::get<Form19>();
  EXPECT_TRUE(dialog->isVisible());
  EXPECT_TRUE(dialog->Option1->isChecked());  // Green after the Contour window's load
  Click(dialog, "Option4");
  EXPECT_EQ(Module1::SchemeYellow, 1);
  EXPECT_EQ(Module1::SchemeGreen, -1);
  Click(dialog, "Command1");
  EXPECT_FALSE(Forms::IsLoaded<Form19>());
  Click(form_, "Command6");
  EXPECT_TRUE(Forms::get<Form19>().Option4->isChecked());

  // Red is tested first; selecting it sets the flags again.
  Forms::Unload<Form19>();
  TestSupport::ProcessEvents();
  // Both flags are set on purpose: the order of the dialog's tests shows only when two compete.
  Module1::SchemeRed = Module1::SchemeGreen = 1;
  EXPECT_TRUE(Forms::get<Form19>().Option2->isChecked());
  EXPECT_EQ(Module1::SchemeGreen, -1);
}

TEST_F(Form10Test, CloseWhilePlotYieldsEndsItAndUnloadsTheTool) {
  Calc("x^2+y^2", {"-2", "2", "100"}, {"-2", "2", "100"});
  Click(form_, "Command6");
  EnterLevels("-32768", "32767", "1");
  // The timer fires when Plot first lets the event loop run, so the click lands inside the run. It
  // has to be queued before Command3, whose Click returns only after the run.
  QTimer::singleShot(0, form_->Command2, &QPushButton::click);
  Click(form_, "Command3");
  EXPECT_FALSE(Forms::IsLoaded<Form10>());
  EXPECT_FALSE(Forms::IsLoaded<Form11>());
  EXPECT_FALSE(Forms::IsLoaded<Form19>());
  EXPECT_EQ(Module1::VarSource, -1);
  // The lowest levels have no crossings: nothing but the frame was drawn.
  EXPECT_TRUE(recorder_.Lines(kBlue).empty());
}

TEST_F(Form10Test, CloseWhileCalcYieldsEndsIt) {
  Enter("x^2+y^2", {"-2", "2", "100"}, {"-2", "2", "100"});
  QTimer::singleShot(0, form_->Command2, &QPushButton::click);
  Click(form_, "Command1");
  EXPECT_FALSE(Forms::IsLoaded<Form10>());
  EXPECT_EQ(Module1::VarSource, -1);
}

TEST_F(Form10Test, ClosingTheMapWhilePlotYieldsDrawsOnIntoAHiddenMap) {
  Calc("x^2+y^2", {"-2", "2", "20"}, {"-2", "2", "20"});
  EnterLevels("1", "4", "1");
  // Kept to tell the two maps apart: the running Plot uses the map again after it was closed,
  // which loads a new one, hidden. The recorder stays with the first.
  Form11* first = &Map();
  QTimer::singleShot(0, first->Command1, &QPushButton::click);
  Click(form_, "Command3");
  ASSERT_TRUE(Forms::IsLoaded<Form11>());
  EXPECT_NE(&Map(), first);
  EXPECT_FALSE(Map().isVisible());
  EXPECT_EQ(Module1::VarSource, 1);
  EXPECT_EQ(Module1::StopFlag, 0);
}

int BluePixels(const QImage& image) {
  int n = 0;
  for (int y = 0; y < image.height(); ++y)
    for (int x = 0; x < image.width(); ++x) n += image.pixelColor(x, y) == QColor(0, 0, 255);
  return n;
}

TEST_F(Form10Test, PrintHoldsTheMapOnlyWithThePrintBox) {
  Calc("x^2+y^2", {"-2", "2", "20"}, {"-2", "2", "20"});
  Plot("1", "4", "1");
  EXPECT_GT(BluePixels(Map().grab().toImage()), 100);
  Click(&Map(), "Command3");
  ASSERT_EQ(printer_.images.size(), 1u);
  // The lines were on the screen but are not in the printed image; the box has to be on while they
  // are drawn, hence the second Plot below.
  EXPECT_EQ(BluePixels(printer_.images[0]), 0);

  Click(form_, "Check2");
  Click(form_, "Command3");
  Click(&Map(), "Command3");
  ASSERT_EQ(printer_.images.size(), 2u);
  EXPECT_GT(BluePixels(printer_.images[1]), 100);
}

// The pixel of the map at a point of the function's plane.
QColor MapPixel(const QImage& image, const Form10& form, double x, double y) {
  const Plots::NodeGrid& g = form.Grid;
  // u and v are the place in the frame's unit square, v from the top. The display spans -0.2 to
  // 1.4 both ways: on a grid from -2 to 2 the origin has u = 0.5 and lies at 0.7 / 1.6 = 0.4375 of
  // the width.
  const double u = (x - g.XMin) / (g.XMax - g.XMin), v = 1 - (y - g.YMin) / (g.YMax - g.YMin);
  return image.pixelColor(int((u + 0.2) / 1.6 * image.width()), int((v + 0.2) / 1.6 * image.height()));
}

TEST_F(Form10Test, TheMapShowsRingsOnPaleYellowAndShadedCells) {
  Calc("x^2+y^2", {"-2", "2", "20"}, {"-2", "2", "20"});
  Plot("1", "4", "1");
  QImage image = Map().grab().toImage();
  EXPECT_EQ(MapPixel(image, *form_, 0.5, 0.5), QColor(255, 255, 224));
  EXPECT_GT(BluePixels(image), 200);

  // Green: the cells around the origin dark, those in the corners bright.
  Click(form_, "Check1");
  Plot("1", "4", "1");
  image = Map().grab().toImage();
  // Both points are the middles of cells. The centre one has the mean 0.04 and so the green 1.275,
  // rounded to 1; the corner one has 255 * 7.24 / 8 = 230.8, rounded to 231.
  const QColor centre = MapPixel(image, *form_, 0.1, 0.1), corner = MapPixel(image, *form_, 1.9, 1.9);
  EXPECT_EQ(centre.red(), 0);
  EXPECT_EQ(centre.blue(), 0);
  EXPECT_LT(centre.green(), 20);
  EXPECT_EQ(corner, QColor(0, 231, 0));  // the mean 7.24 of the extremes 0 .. 8
  EXPECT_GT(BluePixels(image), 200);

  // MultiColor: seven bands.
  Click(form_, "Command6");
  Click(&Forms::get<Form19>(), "Option5");
  Plot("1", "4", "1");
  image = Map().grab().toImage();
  std::set<QRgb> bands;
  // Visits the middle of each of the 400 cells. White needs a byte of at least 217, which only the
  // four corner cells reach with 231; their neighbours have 208.
  for (int i = 0; i < 20; ++i)
    for (int j = 0; j < 20; ++j) bands.insert(MapPixel(image, *form_, -1.9 + 0.2 * i, -1.9 + 0.2 * j).rgb());
  const std::set<QRgb> expected = {qRgb(0, 0, 255),   qRgb(0, 255, 255), qRgb(0, 255, 0),    qRgb(255, 0, 255),
                                   qRgb(255, 0, 0),   qRgb(255, 255, 0), qRgb(255, 255, 255)};
  EXPECT_EQ(bands, expected);
}

TEST_F(Form10Test, CaptionsFollowTheLanguage) {
  const struct {
    int16_t language;
    const char *contour, *frame3, *plot, *map, *angle, *situation, *multi;
  } cases[] = {
      {1, "Contour", "Plot Institute", "Plot", "Contour Map", "Angle", "Color Situation", "MultiColor"},
      {2, "等高線", "作図設定", "作図", "等高線図", "角度", "色", "多色"},
  };
  for (const auto& c : cases) {
    Forms::UnloadAll();
    TestSupport::ProcessEvents();
    // Set while no window is loaded, since the captions are chosen on loading.
    Module1::Language = c.language;
    Form10& f = Forms::Show<Form10>();
    Forms::Show<Form19>();
    EXPECT_EQ(f.windowTitle(), QString(c.contour));
    EXPECT_EQ(f.Frame3->title(), QString(c.frame3));
    EXPECT_EQ(f.Command3->text(), QString(c.plot));
    EXPECT_EQ(f.Label1->text(), QString("～"));
    EXPECT_EQ(Map().windowTitle(), QString(c.map));
    EXPECT_EQ(Map().Command2->text(), QString(c.angle));
    EXPECT_EQ(Forms::get<Form19>().windowTitle(), QString(c.situation));
    EXPECT_EQ(Forms::get<Form19>().Option5->text(), QString(c.multi));
    EXPECT_EQ(f.Command4->text(), QString(c.language == 2 ? "立体" : "Cube"));
    EXPECT_EQ(f.Command5->text(), QString(c.language == 2 ? "隠線" : "Hide"));
  }
}

}  // namespace
