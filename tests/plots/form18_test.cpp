// The implicit-function plot: the cell search on hand-made grids, and the real window.
#include <gtest/gtest.h>

#include <QTimer>
#include <algorithm>
#include <array>
#include <cmath>
#include <map>
#include <memory>
#include <vector>

#include "engine/messages.h"
#include "engine/module1.h"
#include "engine/runtime_failure.h"
#include "main/Form1.h"
#include "platform/drawing_surface.h"
#include "platform/printer.h"
#include "plots/Form18.h"
#include "plots/level_grid.h"
#include "tests/plots/segments.h"
#include "tests/window_test_support.h"

namespace {

using Platform::DrawCall;
using TestSupport::ExpectSegments;
using TestSupport::Segment;

// ---- The cell search ----

// One cell (0, 0)-(1, 1) with the corner values a (lower left), b (lower right), c (upper
// left) and d (upper right).
std::vector<Segment> SearchOneCell(double a, double b, double c, double d) {
  // The first index of ZGrid runs along x and the second along y, so the lower right value b goes
  // to [1][0] and the upper left c to [0][1].
  auto grid = std::make_unique<Plots::NodeGrid>();
  grid->NumX = grid->NumY = 1;
  grid->XStep = grid->YStep = 1;
  grid->ZGrid[0][0] = a;
  grid->ZGrid[1][0] = b;
  grid->ZGrid[0][1] = c;
  grid->ZGrid[1][1] = d;
  std::vector<Segment> found;
  // The tolerance of 0.001 is the value the window itself starts with, as the captions test
  // checks.
  Plots::SearchCurve(*grid, 0.001, [&](double xa, double ya, double xb, double yb) {
    found.push_back({xa, ya, xb, yb});
  });
  return found;
}

TEST(SearchCurve, OneCell) {
  const struct {
    const char* name;
    double a, b, c, d;
    std::vector<Segment> segments;
  } cases[] = {
      {"no sign change", 1, 2, 3, 4, {}},
      {"bottom and top crossings", -1, 1, -1, 3, {{0.5, 0, 0.25, 1}}},
      {"left and right crossings", -1, -3, 1, 1, {{0, 0.5, 1, 0.75}}},
      // A node exactly on the level is no sign change; it counts as a corner of the bottom edge.
      {"corner on the level", 0, 1, -1, 1, {{0, 0, 0.5, 1}}},
      {"corners within the tolerance", 0.0005, 1, 0.0009, 1, {{0, 0, 0, 1}}},
      // An edge whose corners both lie within the tolerance is the curve: the cell draws its
      // edges on the curve, then joins each crossing of a sign change to the nearest corner on
      // the curve, the first of lower left, lower right, upper left, upper right on a tie.
      {"a crossing nearer the left end of an edge on the curve", 0, 0, -1, 3, {{0, 0, 1, 0}, {0.25, 1, 0, 0}}},
      {"a crossing nearer its right end", 0, 0, -3, 1, {{0, 0, 1, 0}, {0.75, 1, 1, 0}}},
      {"a crossing halfway", 0, 0, -1, 1, {{0, 0, 1, 0}, {0.5, 1, 0, 0}}},
      {"a crossing below the top edge", 1, -3, 0, 0, {{0, 1, 1, 1}, {0.25, 0, 0, 1}}},
      {"a crossing beside the left edge", 0, -1, 0, 3, {{0, 0, 0, 1}, {1, 0.25, 0, 0}}},
      // The edge's own sign change lies on the edge itself.
      {"an edge on the curve with a sign change", 0.0005, -0.0005, 1, -1,
       {{0, 0, 1, 0}, {0.5, 0, 0, 0}, {0.5, 1, 0, 0}}},
      {"two edges on the curve", 0, 0, 0, 1, {{0, 0, 1, 0}, {0, 0, 0, 1}}},
      {"zero everywhere", 0, 0, 0, 0, {{0, 0, 1, 0}, {0, 1, 1, 1}, {0, 0, 0, 1}, {1, 0, 1, 1}}},
      {"one corner alone", 1, 1, 1, 0.0005, {}},
      // Bottom crossing, top corner and left crossing: three points draw nothing.
      {"three points", -1, 1, 0.0005, 1, {}},
      // Saddles: the bottom point goes to the nearer of the left and right points.
      {"saddle, tie goes right", 1, -1, -1, 1, {{0.5, 0, 1, 0.5}, {0.5, 1, 0, 0.5}}},
      {"saddle, left is nearer", 0.9, -1.1, -1.1, 0.9, {{0.45, 0, 0, 0.45}, {0.55, 1, 1, 0.55}}},
  };
  for (const auto& c : cases)
    ExpectSegments(SearchOneCell(c.a, c.b, c.c, c.d), c.segments, c.name, TestSupport::kComputedTolerance);
}

// The sign test multiplies neighbouring corner values, and 1e200 * 1e200 is beyond the range of a
// double. The search has to report this as a failure instead of going on with infinity.
TEST(SearchCurve, OverflowingProductIsARunTimeFailure) {
  EXPECT_THROW(SearchOneCell(1e200, 1e200, 1, 1), Module1::RuntimeFailure);
}

// ---- The window ----

// Keeps the images it is asked to print.
using FakePrinter = TestSupport::RecordingPrinter;

// Kept as text because it is typed into the boxes, which lets a test pass empty or malformed
// entries.
struct Axis {
  const char* from;
  const char* to;
  const char* num;
};

class Form18Test : public TestSupport::WindowTest {
 protected:
  void SetUp() override {
    WindowTest::SetUp();
    Platform::InstallPrinter(&printer_);
    Forms::get<Form1>();  // the main window's load sets the engine's start values
    form_ = &Forms::Show<Form18>();
    form_->Picture1->SetRecorder(&recorder_);
  }
  void TearDown() override {
    // The installed printer is a member of this fixture, so it is taken out before the object and
    // the printer with it are destroyed.
    Platform::InstallPrinter(nullptr);
    WindowTest::TearDown();
  }

  // Fills the boxes without starting the run, so a test can queue a click that lands in the middle
  // of it.
  void Enter(const char* expression, Axis x, Axis y) {
    TestSupport::Type(&Forms::get<Form1>(), "Text1", expression);
    TestSupport::Type(form_, "Text1", x.from);
    TestSupport::Type(form_, "Text2", x.to);
    TestSupport::Type(form_, "Text3", x.num);
    TestSupport::Type(form_, "Text4", y.from);
    TestSupport::Type(form_, "Text5", y.to);
    TestSupport::Type(form_, "Text6", y.num);
  }
  void Go(const char* expression, Axis x, Axis y) {
    Enter(expression, x, y);
    TestSupport::Click(form_, "Command1");
  }

  // The blue segments drawn, in the coordinates of the function.
  std::vector<Segment> Segments() const {
    return TestSupport::SegmentsOnGrid(recorder_.Lines(Platform::Rgb(0, 0, 255)), form_->Grid);
  }

  // A segment with its ends rounded to 1e-5, the lower end first.
  using Piece = std::array<long, 4>;
  static Piece PieceOf(const Segment& s) {
    const Piece p{std::lround(s.a.x * 1e5), std::lround(s.a.y * 1e5), std::lround(s.b.x * 1e5),
                  std::lround(s.b.y * 1e5)};
    return std::pair{p[2], p[3]} < std::pair{p[0], p[1]} ? Piece{p[2], p[3], p[0], p[1]} : p;
  }
  // How often each piece is drawn.
  std::map<Piece, int> PieceCounts() const {
    std::map<Piece, int> counts;
    for (const Segment& s : Segments()) ++counts[PieceOf(s)];
    return counts;
  }

  // The ends of the pieces drawn that neither lie on the border of the rectangle nor meet another
  // piece, at its end or along it (to 1e-5).
  std::vector<std::pair<long, long>> LooseEnds() const {
    const Plots::NodeGrid& g = form_->Grid;
    const auto onBorder = [&g](double x, double y) {
      return std::lround(x * 1e5) == std::lround(g.XMin * 1e5) || std::lround(x * 1e5) == std::lround(g.XMax * 1e5) ||
             std::lround(y * 1e5) == std::lround(g.YMin * 1e5) || std::lround(y * 1e5) == std::lround(g.YMax * 1e5);
    };
    // The distance from (x, y) to the piece, in units of 1e-5.
    const auto distance = [](double x, double y, const Piece& q) {
      const double dx = double(q[2] - q[0]), dy = double(q[3] - q[1]);
      const double t = std::clamp(((x - q[0]) * dx + (y - q[1]) * dy) / (dx * dx + dy * dy), 0.0, 1.0);
      return std::hypot(x - (q[0] + t * dx), y - (q[1] + t * dy));
    };
    std::vector<std::pair<long, long>> loose;
    const std::map<Piece, int> pieces = PieceCounts();
    for (const auto& [piece, count] : pieces)
      for (const auto& [x, y] : {std::pair{piece[0], piece[1]}, std::pair{piece[2], piece[3]}}) {
        bool meets = onBorder(x * 1e-5, y * 1e-5);
        for (const auto& [other, n] : pieces) meets = meets || (other != piece && distance(x, y, other) <= 1);
        if (!meets) loose.push_back({x, y});
      }
    return loose;
  }

  // How often each segment end occurs, ends closer than 1e-5 taken as one point.
  static std::map<std::pair<long, long>, int> EndCounts(const std::vector<Segment>& segments) {
    std::map<std::pair<long, long>, int> counts;
    for (const Segment& s : segments)
      for (const TestSupport::Point& p : {s.a, s.b}) ++counts[{std::lround(p.x * 1e5), std::lround(p.y * 1e5)}];
    return counts;
  }

  // Reads the image at the place of Picture1 in the window, so it suits a picture of the whole
  // form, grabbed or printed. The bounds are inclusive because QRect's right() and bottom() name
  // the last pixel inside.
  int BluePixels(const QImage& image) const {
    const QRect area = form_->Picture1->geometry();
    int n = 0;
    for (int y = area.top(); y <= area.bottom(); ++y)
      for (int x = area.left(); x <= area.right(); ++x) n += image.pixelColor(x, y) == QColor(0, 0, 255);
    return n;
  }

  std::vector<DrawCall::Kind> Kinds() const {
    std::vector<DrawCall::Kind> kinds;
    for (const DrawCall& c : recorder_.calls) kinds.push_back(c.kind);
    return kinds;
  }

  FakePrinter printer_;
  Platform::RecordingSurface recorder_;
  Form18* form_ = nullptr;
};

using K = DrawCall::Kind;

TEST_F(Form18Test, SmallGridDrawsAnOctagonAroundTheUnitCircle) {
  // Nodes at -2, -1.2, -0.4, 0.4, 1.2, 2: the four inner nodes lie inside the circle.
  Go("x^2+y^2-1", {"-2", "2", "5"}, {"-2", "2", "5"});
  const std::vector<Segment> segments = Segments();
  // The centre cell lies wholly inside the circle and draws nothing; each of the eight cells
  // around it has two crossings and gives one segment.
  ASSERT_EQ(segments.size(), 8u);
  // Along x = -0.4 the crossing is at -1.2 + 0.8 * 0.6 / 1.28 = -0.825, and so on by symmetry.
  std::map<std::pair<long, long>, int> expected;
  // The eight corners are (±0.4, ±0.825) and the same with x and y exchanged. A count of 2 for
  // each means that the segments join into one closed figure.
  for (double a : {-0.4, 0.4})
    for (double b : {-0.825, 0.825}) {
      expected[{std::lround(a * 1e5), std::lround(b * 1e5)}] = 2;
      expected[{std::lround(b * 1e5), std::lround(a * 1e5)}] = 2;
    }
  EXPECT_EQ(EndCounts(segments), expected);
  EXPECT_EQ(Module1::VarSource, 1);
}

TEST_F(Form18Test, RingOnTwentyDivisionsWithFrame) {
  Go("x^2+y^2-1", {"-2", "2", "20"}, {"-2", "2", "20"});
  // The frame comes first, on the cleared picture.
  ASSERT_GE(recorder_.calls.size(), 2u);
  EXPECT_EQ(recorder_.calls[0].kind, K::Cls);
  EXPECT_EQ(recorder_.calls[1].kind, K::Scale);
  EXPECT_EQ(recorder_.Lines(Platform::Rgb(255, 0, 0)).size(), 2u);
  EXPECT_EQ(recorder_.Lines(Platform::kForeColor).size(), 8u);

  const std::vector<Segment> segments = Segments();
  EXPECT_EQ(segments.size(), 28u);
  for (const Segment& s : segments) {
    EXPECT_NEAR(std::hypot(s.a.x, s.a.y), 1, 0.005);
    EXPECT_NEAR(std::hypot(s.b.x, s.b.y), 1, 0.005);
  }
  // A closed ring: every end is shared by exactly two segments.
  for (const auto& [point, count] : EndCounts(segments)) EXPECT_EQ(count, 2);
}

TEST_F(Form18Test, AHeadDrawsTheSameCurve) {
  Go("x^2+y^2-1", {"-2", "2", "7"}, {"-2", "2", "7"});
  const std::vector<Segment> plain = Segments();
  recorder_.calls.clear();
  Go("f(x,y)=x^2+y^2-1", {"-2", "2", "7"}, {"-2", "2", "7"});
  const std::vector<Segment> headed = Segments();
  ASSERT_EQ(headed.size(), plain.size());
  ASSERT_FALSE(plain.empty());
  for (size_t k = 0; k < plain.size(); ++k) EXPECT_EQ(headed[k].a.x, plain[k].a.x);
}

// Compared exactly, as the node values are rounded to 15 significant digits: the double nearest to
// 1/3 or 2/3 would fail here. With three divisions on 0 .. 1 node 1 is 1/3 and node 2 is 2/3.
TEST_F(Form18Test, NodesGetFifteenDigitValues) {
  Go("x", {"0", "1", "3"}, {"0", "1", "1"});
  EXPECT_EQ(form_->Grid.ZGrid[1][0], 0.333333333333333);
  EXPECT_EQ(form_->Grid.ZGrid[2][1], 0.666666666666667);
}

// An unsuitable variable, t or a capital X, gives message 32 and a third variable gives message
// 31. The check runs ahead of Cls, so an earlier drawing would stay on the picture.
TEST_F(Form18Test, WrongVariablesStopBeforeThePictureIsCleared) {
  const struct {
    const char* expression;
    int16_t message;
  } cases[] = {{"x+t", 32}, {"X^2+y^2-1", 32}, {"x+y+z", 31}};
  for (const auto& c : cases) {
    Go(c.expression, {"-2", "2", "20"}, {"-2", "2", "20"});
    EXPECT_EQ(TestSupport::ErrorWindowText().toStdString(), Module1::MessageText(c.message)) << c.expression;
    EXPECT_EQ(Module1::ErrorFlag, 1) << c.expression;
    EXPECT_EQ(Module1::VarSource, -1) << c.expression;
    EXPECT_TRUE(recorder_.calls.empty()) << c.expression;
  }
}

// A count that is no number or comes to less than one, and a range that is empty or reversed, make
// Go return with no message. VarSource stays at 1, unlike after a failed run.
TEST_F(Form18Test, BadBoxesEndSilentlyBeforeThePictureIsCleared) {
  const struct {
    Axis x, y;
  } cases[] = {
      {{"-2", "2", "0"}, {"-2", "2", "20"}},    {{"-2", "2", "abc"}, {"-2", "2", "20"}},
      {{"-2", "2", ""}, {"-2", "2", "20"}},     {{"-2", "2", "-1E9"}, {"-2", "2", "20"}},
      {{"-2", "2", "0.4"}, {"-2", "2", "20"}},  {{"2", "-2", "20"}, {"-2", "2", "20"}},
      {{"-2", "2", "20"}, {"1", "1", "20"}},    {{"-2", "2", "20"}, {"-2", "2", "word"}},
  };
  for (const auto& c : cases) {
    Go("x^2+y^2-1", c.x, c.y);
    EXPECT_TRUE(recorder_.calls.empty()) << c.x.num << " " << c.y.from;
    EXPECT_TRUE(TestSupport::Dialogs().messageBoxes.empty());
    EXPECT_EQ(Module1::VarSource, 1);
  }
}

// A count above 100 is cut to 100 and the box is rewritten to match. This holds for 1E9 as well,
// which a 16-bit count could not store. Below the cap the box keeps its text: 2.5 draws with 2
// divisions and still shows 2.5.
TEST_F(Form18Test, CountsAboveTheCapDrawWithOneHundred) {
  const struct {
    const char* num;
    int16_t count;
    const char* shown;
  } cases[] = {{"150", 100, "100"}, {"1E9", 100, "100"}, {"2.5", 2, "2.5"}, {"100", 100, "100"}};
  for (const auto& c : cases) {
    recorder_.calls.clear();
    Go("x^2+y^2-1", {"-2", "2", c.num}, {"-2", "2", "4"});
    EXPECT_EQ(form_->Grid.NumX, c.count) << c.num;
    EXPECT_EQ(form_->Text3->text(), c.shown) << c.num;
    EXPECT_FALSE(Segments().empty()) << c.num;
  }
}

TEST_F(Form18Test, CurvesThroughCellsAndNodesOnADiagonal) {
  // A line through the nodes of a diagonal, a curve touching 0 there without crossing it, and a
  // circle through four nodes: each cell of the curve draws one segment.
  const struct {
    const char* expression;
    std::vector<Segment> segments;
  } cases[] = {
      {"x-y",
       {{-1, -1, -0.75, -0.75}, {-0.75, -0.75, -0.5, -0.5}, {-0.5, -0.5, -0.25, -0.25}, {-0.25, -0.25, 0, 0},
        {0, 0, 0.25, 0.25}, {0.25, 0.25, 0.5, 0.5}, {0.5, 0.5, 0.75, 0.75}, {0.75, 0.75, 1, 1}}},
      {"(x-y)^2",
       {{-1, -1, -0.75, -0.75}, {-0.75, -0.75, -0.5, -0.5}, {-0.5, -0.5, -0.25, -0.25}, {-0.25, -0.25, 0, 0},
        {0, 0, 0.25, 0.25}, {0.25, 0.25, 0.5, 0.5}, {0.5, 0.5, 0.75, 0.75}, {0.75, 0.75, 1, 1}}},
      {"x^2+y^2-0.5",
       {{-0.5, -0.5, -0.25, -0.65}, {-0.25, -0.65, 0, -0.7},   {0, -0.7, 0.25, -0.65},   {0.5, -0.5, 0.25, -0.65},
        {-0.5, -0.5, -0.65, -0.25}, {0.5, -0.5, 0.65, -0.25},  {-0.65, -0.25, -0.7, 0},  {0.65, -0.25, 0.7, 0},
        {-0.7, 0, -0.65, 0.25},     {0.7, 0, 0.65, 0.25},      {-0.65, 0.25, -0.5, 0.5}, {0.65, 0.25, 0.5, 0.5},
        {-0.5, 0.5, -0.25, 0.65},   {-0.25, 0.65, 0, 0.7},     {0, 0.7, 0.25, 0.65},     {0.5, 0.5, 0.25, 0.65}}},
  };
  for (const auto& c : cases) {
    recorder_.calls.clear();
    Go(c.expression, {"-1", "1", "8"}, {"-1", "1", "8"});
    ExpectSegments(Segments(), c.segments, c.expression, TestSupport::kDrawnTolerance);
  }
}

TEST_F(Form18Test, CurvesAlongGridLinesAreDrawnWhole) {
  // Each piece of the axis y = 0 (x = 0, both for x*y) is drawn by the cell on either side of
  // it, and nothing else is drawn.
  std::map<Piece, int> xAxis, yAxis, bothAxes;
  for (int k = 0; k < 8; ++k) {
    const double a = -1 + 0.25 * k;
    xAxis[PieceOf({a, 0, a + 0.25, 0})] = bothAxes[PieceOf({a, 0, a + 0.25, 0})] = 2;
    yAxis[PieceOf({0, a, 0, a + 0.25})] = bothAxes[PieceOf({0, a, 0, a + 0.25})] = 2;
  }
  const struct {
    const char* expression;
    const std::map<Piece, int>& pieces;
  } cases[] = {{"y", xAxis}, {"x", yAxis}, {"x*y", bothAxes}};
  for (const auto& c : cases) {
    recorder_.calls.clear();
    Go(c.expression, {"-1", "1", "8"}, {"-1", "1", "8"});
    EXPECT_EQ(PieceCounts(), c.pieces) << c.expression;
  }
}

TEST_F(Form18Test, ACurveCrossingACellBesideAGridLineCurveMeetsIt) {
  // x*(y-0.3): the line x = 0 runs along grid lines and is drawn by the cells on both sides of
  // it; y = 0.3 crosses the cells, and in the two cells beside x = 0 its crossing is joined to
  // their nearest node on the curve, (0, 0.25). y*(x-0.1): the same with the axes turned, x = 0.1
  // joined to the origin from the two cells beside y = 0.
  std::map<Piece, int> lines03, lines01;
  for (int k = 0; k < 8; ++k) {
    const double a = -1 + 0.25 * k;
    lines03[PieceOf({0, a, 0, a + 0.25})] = 2;
    lines01[PieceOf({a, 0, a + 0.25, 0})] = 2;
    if (k == 3 || k == 4) continue;  // the cells beside the grid line
    lines03[PieceOf({a, 0.3, a + 0.25, 0.3})] = 1;
    lines01[PieceOf({0.1, a, 0.1, a + 0.25})] = 1;
  }
  lines03[PieceOf({-0.25, 0.3, 0, 0.25})] = lines03[PieceOf({0.25, 0.3, 0, 0.25})] = 1;
  lines01[PieceOf({0.1, -0.25, 0, 0})] = lines01[PieceOf({0.1, 0.25, 0, 0})] = 1;
  const struct {
    const char* expression;
    const std::map<Piece, int>& pieces;
  } cases[] = {{"x*(y-0.3)", lines03}, {"y*(x-0.1)", lines01}};
  for (const auto& c : cases) {
    recorder_.calls.clear();
    Go(c.expression, {"-1", "1", "8"}, {"-1", "1", "8"});
    EXPECT_EQ(PieceCounts(), c.pieces) << c.expression;
    EXPECT_TRUE(LooseEnds().empty()) << c.expression;
  }
}

TEST_F(Form18Test, ZeroEverywhereDrawsEveryEdgeOfTheGrid) {
  Go("x-x", {"0", "2", "2"}, {"0", "2", "2"});
  // The edges inside the grid belong to two cells and are drawn by both.
  std::map<Piece, int> expected;
  for (double line : {0.0, 1.0, 2.0})
    for (double from : {0.0, 1.0}) {
      const int cells = line == 1 ? 2 : 1;
      expected[PieceOf({from, line, from + 1, line})] = cells;
      expected[PieceOf({line, from, line, from + 1})] = cells;
    }
  EXPECT_EQ(PieceCounts(), expected);
}

// The grid is sampled after the clearing and before the frame, so an expression that fails at a
// negative x leaves the Cls as the sole call.
TEST_F(Form18Test, EvaluationErrorLeavesThePictureCleared) {
  Go("sqr(x)+y", {"-1", "1", "4"}, {"-1", "1", "4"});
  EXPECT_EQ(TestSupport::ErrorWindowText().toStdString(), Module1::MessageText(12));
  EXPECT_EQ(Module1::VarSource, -1);
  EXPECT_EQ(Kinds(), std::vector<K>{K::Cls});
}

TEST_F(Form18Test, FrameFailureEndsTheRunQuietly) {
  // A span with no step, and ticks too far from 0 for their 16-bit multiple.
  const Axis cases[] = {{"0", "40000", "1"}, {"1000000", "1000001", "1"}};
  // The second case starts with StopFlag at 1 from the first and still gets as far as the scale,
  // so a flag left over from an earlier run does not hold Go back.
  for (const Axis& x : cases) {
    recorder_.calls.clear();
    Go("x-y", x, {"-1", "1", "1"});
    EXPECT_EQ(Kinds(), (std::vector<K>{K::Cls, K::Scale})) << x.to;
    EXPECT_EQ(Module1::VarSource, -1);
    EXPECT_EQ(Module1::StopFlag, 1);
    EXPECT_TRUE(TestSupport::Dialogs().messageBoxes.empty());
    EXPECT_TRUE(TestSupport::ErrorWindowText().isEmpty());
  }
}

TEST_F(Form18Test, CloseWhileSamplingEndsTheRunAtItsNextYield) {
  Enter("x^2+y^2-1", {"-2", "2", "20"}, {"-2", "2", "20"});
  // The click waits in the event queue until Go yields while sampling. The form is gone
  // afterwards, so form_ must not be used again; the recorder belongs to the fixture and can still
  // be read.
  QTimer::singleShot(0, form_->Command2, &QPushButton::click);
  TestSupport::Click(form_, "Command1");
  EXPECT_FALSE(Forms::IsLoaded<Form18>());
  // Only the clearing reached the picture: no frame and no curve.
  EXPECT_EQ(Kinds(), std::vector<K>{K::Cls});
}

// A second run started from inside the first would clear the picture again and add its own
// segments. One Cls and 8 segments, as in the octagon test, show that the inner click did nothing.
TEST_F(Form18Test, GoWhileGoIsYieldingIsRefused) {
  Enter("x^2+y^2-1", {"-2", "2", "5"}, {"-2", "2", "5"});
  QTimer::singleShot(0, form_->Command1, &QPushButton::click);
  TestSupport::Click(form_, "Command1");
  const std::vector<K> kinds = Kinds();
  EXPECT_EQ(std::count(kinds.begin(), kinds.end(), K::Cls), 1);
  EXPECT_EQ(Segments().size(), 8u);
}

TEST_F(Form18Test, PrintHoldsTheDrawingOnlyWhenTicked) {
  Go("x^2+y^2-1", {"-2", "2", "20"}, {"-2", "2", "20"});
  EXPECT_GT(BluePixels(form_->grab().toImage()), 100);  // shown on the screen
  TestSupport::Click(form_, "Command3");
  ASSERT_EQ(printer_.images.size(), 1u);
  // The print without the tick still produces an image of the window, only with no curve in it.
  EXPECT_EQ(BluePixels(printer_.images[0]), 0);

  TestSupport::Click(form_, "Check1");
  ASSERT_TRUE(form_->Check1->isChecked());
  // Go is repeated after ticking, so the curve in the second image was drawn with Check1 set.
  TestSupport::Click(form_, "Command1");
  TestSupport::Click(form_, "Command3");
  ASSERT_EQ(printer_.images.size(), 2u);
  EXPECT_GT(BluePixels(printer_.images[1]), 100);
}

TEST_F(Form18Test, CaptionsFollowTheLanguage) {
  const struct {
    int16_t language;
    const char *title, *frame1, *frame2, *num, *go, *close, *print;
  } cases[] = {
      {1, "Negative Function", "Ｘ Axis", "Ｙ Axis", "Num", "Go", "Close", "Print"},
      {2, "陰関数", "X軸", "Y軸", "分割", "開始", "中止", "印刷"},
  };
  for (const auto& c : cases) {
    // The captions are set while the window loads, so each language needs a fresh Form18. Events
    // are processed first to let the old window go, and the language is set before the lookup that
    // loads the new one.
    Forms::Unload<Form18>();
    TestSupport::ProcessEvents();
    Module1::Language = c.language;
    Form18& f = Forms::get<Form18>();
    EXPECT_EQ(f.windowTitle(), QString(c.title));
    EXPECT_EQ(f.Frame1->title(), QString(c.frame1));
    EXPECT_EQ(f.Frame2->title(), QString(c.frame2));
    EXPECT_EQ(f.Label2->text(), QString(c.num));
    EXPECT_EQ(f.Label4->text(), QString(c.num));
    EXPECT_EQ(f.Label1->text(), QString("～"));
    EXPECT_EQ(f.Command1->text(), QString(c.go));
    EXPECT_EQ(f.Command2->text(), QString(c.close));
    EXPECT_EQ(f.Command3->text(), QString(c.print));
    EXPECT_EQ(f.Check1->text(), QString(c.print));
    // Loading also puts VarSource at 1 and the tolerance at 0.001, whatever the language.
    EXPECT_EQ(Module1::VarSource, 1);
    EXPECT_EQ(f.Tolerance, 0.001);
  }
}

}  // namespace
