// The 3-D views on screen: Cube, Hide and the shaded surface of the Contour window drawn on the
// Contour Map window, and the Axis Angle dialog that sets their angles.
#include <gtest/gtest.h>

#include <QPushButton>
#include <QTimer>
#include <string>

#include "engine/module1.h"
#include "main/Form1.h"
#include "platform/drawing_surface.h"
#include "plots/Form10.h"
#include "plots/Form11.h"
#include "plots/Form12.h"
#include "plots/view3d.h"
#include "tests/window_test_support.h"

namespace {

using Platform::DrawCall;
using Plots::kBoxMagenta;
using Plots::kBoxRed;
using Plots::kSurfaceBlue;
using TestSupport::Click;
using TestSupport::Type;
using K = DrawCall::Kind;

// TANDRO_SCREENSHOTS=folder keeps a picture of the window, to look at.
void SaveScreenshot(QWidget& window, const char* name) {
  // An unset or empty variable gives an empty folder, so ordinary runs save nothing. A set one
  // names a folder that receives name.png.
  if (const QString folder = qEnvironmentVariable("TANDRO_SCREENSHOTS"); !folder.isEmpty())
    window.grab().save(QString("%1/%2.png").arg(folder, name));
}

// Drives the views the way a user does, through typed boxes and clicked buttons, and judges them
// by the draw calls the recorder collects from the map's Display and by the engine's VarSource and
// StopFlag.
class Views3dTest : public TestSupport::WindowTest {
 protected:
  void SetUp() override {
    WindowTest::SetUp();
    Forms::get<Form1>();
    form_ = &Forms::Show<Form10>();
    // Fetching the map here loads it before the first view, so the recorder already sees the
    // opening Cls. A map loaded later, after this one was closed, has no recorder.
    Map().Display->SetRecorder(&recorder_);
  }
  // Looked up on each use, never cached: closing the map destroys the window, and the next lookup
  // may give a different one.
  static Form11& Map() { return Forms::get<Form11>(); }

  // Calc over -2 .. 2 on both axes.
  void Calc(const char* expression, const char* divisions) {
    // The expression lives in the main window and the ranges in the Contour window, so both must
    // be filled before Command1 computes the grid that the view buttons draw from.
    Type(&Forms::get<Form1>(), "Text1", expression);
    for (const char* box : {"Text1", "Text4"}) Type(form_, box, "-2");
    for (const char* box : {"Text2", "Text5"}) Type(form_, box, "2");
    for (const char* box : {"Text3", "Text6"}) Type(form_, box, divisions);
    Click(form_, "Command1");
  }
  // Opens the dialog from the map and decides the angles. Nothing is redrawn here; a test has to
  // click a view button afterwards to see the effect.
  void Angles(const char* x, const char* y) {
    Click(&Map(), "Command2");
    Form12& dialog = Forms::get<Form12>();
    Type(&dialog, "Text1", x);
    Type(&dialog, "Text2", y);
    Click(&dialog, "Command1");
  }
  int Count(K kind) const {
    int n = 0;
    for (const DrawCall& c : recorder_.calls) n += c.kind == kind;
    return n;
  }
  // The mark of a run that broke off on a failure: VarSource at -1 and StopFlag raised, with no
  // message box shown to the user.
  void ExpectQuietFailure(const char* what) const {
    EXPECT_EQ(Module1::VarSource, -1) << what;
    EXPECT_EQ(Module1::StopFlag, 1) << what;
    EXPECT_TRUE(TestSupport::Dialogs().messageBoxes.empty()) << what;
  }
  static void Screenshot(const char* name) { SaveScreenshot(Map(), name); }

  Platform::RecordingSurface recorder_;
  Form10* form_ = nullptr;
};

TEST_F(Views3dTest, CubeDrawsTheSaddleInItsBox) {
  Calc("x^2-y^2", "20");
  Click(form_, "Command4");
  EXPECT_TRUE(Map().isVisible());
  EXPECT_EQ(Count(K::Cls), 1);
  // 20 divisions make 21 rows of nodes with 20 segments each, once along each axis: 2 * 21 * 20 =
  // 840.
  EXPECT_EQ(recorder_.Lines(kSurfaceBlue).size(), 2u * 21 * 20);
  EXPECT_EQ(recorder_.Lines(kBoxRed).size(), 9u);
  // With the 9 red lines this makes the 12 edges of the box. The label z is the last call, so a
  // run that ends early cannot pass the next check.
  EXPECT_EQ(recorder_.Lines(kBoxMagenta).size(), 3u);
  EXPECT_EQ(recorder_.calls.back().text, "z");
  EXPECT_EQ(Module1::VarSource, 1);
  EXPECT_EQ(Module1::StopFlag, 0);
  Screenshot("cube");
}

TEST_F(Views3dTest, HideDrawsFewerLinesThenTheBox) {
  Calc("x^2-y^2", "20");
  Click(form_, "Command5");
  const size_t hidden = recorder_.Lines(kSurfaceBlue).size();
  EXPECT_GT(hidden, 0u);
  // Drawn between the 201 columns: every segment one column spacing wide.
  const DrawCall first = recorder_.Lines(kSurfaceBlue).front();
  const auto scale = std::find_if(recorder_.calls.begin(), recorder_.calls.end(),
                                  [](const DrawCall& c) { return c.kind == K::Scale; });
  // The scale ends 0.5 past the width of the drawing, so x2 - 0.5 is that width, and 201 columns
  // have 200 gaps between them.
  EXPECT_NEAR(first.x2 - first.x1, (scale->x2 - 0.5) / 200, 1e-6);
  EXPECT_EQ(recorder_.Lines(kBoxRed).size(), 9u);
  EXPECT_EQ(recorder_.calls.back().text, "z");
  EXPECT_EQ(Module1::StopFlag, 0);
  Screenshot("hide");
}

// Check1 stays ticked for both buttons, and either one then gives the same picture: one polygon
// for each of the 20 * 20 = 400 cells, no blue grid lines, and twice the red lines of an unshaded
// view.
TEST_F(Views3dTest, WithTheColorBoxBothButtonsShadeTheSurface) {
  Calc("x^2-y^2", "20");
  Click(form_, "Check1");
  for (const char* button : {"Command4", "Command5"}) {
    // The recorder adds up calls over views, so the counts of the second button would otherwise
    // include those of the first.
    recorder_.calls.clear();
    Click(form_, button);
    EXPECT_EQ(Count(K::Polygon), 400) << button;
    EXPECT_TRUE(recorder_.Lines(kSurfaceBlue).empty()) << button;
    EXPECT_EQ(recorder_.Lines(kBoxRed).size(), 9u + 9) << button;
    EXPECT_EQ(Module1::VarSource, 1);
  }
  Screenshot("shaded");
}

TEST_F(Views3dTest, TheAnglesOfTheDialogTakeEffectWithTheNextView) {
  Calc("x^2-y^2", "4");
  Angles("45", "45");
  EXPECT_EQ(Module1::AxisAngleX, 45);
  Click(form_, "Command4");
  // W = 2 cos 45, H = 2 sin 45 + 1; A at (W/2 + cos 45, H - sin 45).
  const auto scale = std::find_if(recorder_.calls.begin(), recorder_.calls.end(),
                                  [](const DrawCall& c) { return c.kind == K::Scale; });
  // W = 2 * 0.70711 = 1.41421 and H = 1.41421 + 1 = 2.41421; the scale adds a margin of 0.5 to
  // both.
  EXPECT_NEAR(scale->x2, 1.41421 + 0.5, 1e-5);
  EXPECT_NEAR(scale->y2, 2.41421 + 0.5, 1e-5);
  // The first red line ends at A: x = 0.70711 + 0.70711 = 1.41421 and y = 2.41421 - 0.70711 =
  // 1.70711. This relies on the order in which the box is drawn.
  const DrawCall oa = recorder_.Lines(kBoxRed).front();
  EXPECT_NEAR(oa.x2, 1.41421, 1e-5);
  EXPECT_NEAR(oa.y2, 1.70711, 1e-5);
}

TEST_F(Views3dTest, AConstantGridDrawsNothingButTheShadedBox) {
  Calc("1", "4");
  for (const char* button : {"Command4", "Command5"}) {
    recorder_.calls.clear();
    // A failed view leaves StopFlag at 1 and VarSource at -1. Both are put back so that the check
    // after the click sees what this button did, not what the one before left.
    Module1::StopFlag = 0;
    Module1::VarSource = 1;
    Click(form_, button);
    EXPECT_TRUE(Map().isVisible());
    EXPECT_EQ(Count(K::Cls), 1) << button;
    EXPECT_EQ(Count(K::Line), 0) << button;
    ExpectQuietFailure(button);
  }
  Click(form_, "Check1");
  recorder_.calls.clear();
  Click(form_, "Command4");
  // The shaded view draws its box before the surface, so the 12 edges are already there when the
  // run fails, while the unshaded views above fail before their first line.
  EXPECT_EQ(Count(K::Line), 12);
  EXPECT_EQ(Count(K::Polygon), 0);
  ExpectQuietFailure("shaded");
}

TEST_F(Views3dTest, HideAtNinetyDegreesFailsQuietly) {
  // Rows nearly upright: two points of a row meet at the same PX.
  Calc("x*y", "100");
  Angles("90", "0");
  Click(form_, "Command5");
  // Hide draws the box last, so a missing red line shows that the run ended inside the surface.
  EXPECT_TRUE(recorder_.Lines(kBoxRed).empty());
  ExpectQuietFailure("90 degrees");
}

// The flag is raised after Calc and before the click. Hide and the shaded view do not reset it at
// their start; they finish one step, a row or a polygon, and then find it set.
TEST_F(Views3dTest, APendingStopEndsTheViewsAfterOneStep) {
  Calc("x^2-y^2", "20");
  Module1::StopFlag = 1;
  Click(form_, "Command5");
  EXPECT_TRUE(recorder_.Lines(kBoxRed).empty());  // the front row only, without the box
  EXPECT_FALSE(recorder_.Lines(kSurfaceBlue).empty());
  Click(form_, "Check1");
  recorder_.calls.clear();
  Click(form_, "Command4");
  EXPECT_EQ(Count(K::Polygon), 1);
  // The stop is still pending here, so the Cube below runs under the same flag that cut the other
  // two short.
  EXPECT_EQ(Module1::StopFlag, 1);
  // Cube never yields and draws whole.
  Click(form_, "Check1");
  recorder_.calls.clear();
  Click(form_, "Command4");
  EXPECT_EQ(recorder_.Lines(kSurfaceBlue).size(), 2u * 21 * 20);
}

// The view looks the map up again after a yield, so closing it midway loads a fresh, hidden Form11
// that takes the rest of the drawing. The run still ends normally, with VarSource 1 and StopFlag
// 0.
TEST_F(Views3dTest, ClosingTheMapWhileAViewYieldsDrawsOnIntoAHiddenMap) {
  Calc("x^2-y^2", "100");
  for (bool shaded : {false, true}) {
    if (shaded) Click(form_, "Check1");
    Form11* first = &Map();
    // A zero timer fires when events are next processed, which happens at a yield inside the view
    // started on the next line. The same device is used below to press a button in the middle of a
    // run.
    QTimer::singleShot(0, first->Command1, &QPushButton::click);
    Click(form_, "Command5");
    ASSERT_TRUE(Forms::IsLoaded<Form11>());
    // The old pointer serves for comparison alone; its window is gone by now.
    EXPECT_NE(&Map(), first);
    EXPECT_FALSE(Map().isVisible());
    EXPECT_EQ(Module1::VarSource, 1);
    EXPECT_EQ(Module1::StopFlag, 0);
  }
}

TEST_F(Views3dTest, OneViewAtATime) {
  Calc("x^2-y^2", "100");
  // Cube pressed while Hide yields does nothing: Hide goes on, on the window it cleared.
  QTimer::singleShot(0, form_->Command4, &QPushButton::click);
  Click(form_, "Command5");
  EXPECT_EQ(Count(K::Cls), 1);
  // The nine red lines show that Hide reached its end although Cube was pressed meanwhile.
  EXPECT_EQ(recorder_.Lines(kBoxRed).size(), 9u);
  // Closing the Contour window ends the view at its next yield.
  recorder_.calls.clear();
  QTimer::singleShot(0, form_->Command2, &QPushButton::click);
  Click(form_, "Command5");
  EXPECT_FALSE(Forms::IsLoaded<Form10>());
  EXPECT_EQ(Module1::VarSource, -1);
}

// Opens the dialog as a user would, from the map's Command2, so each test starts with a visible
// dialog showing the starting angles 20 and 30.
class Form12Test : public TestSupport::WindowTest {
 protected:
  void SetUp() override {
    WindowTest::SetUp();
    Forms::Show<Form10>();
    Click(&Forms::Show<Form11>(), "Command2");
    dialog_ = &Forms::get<Form12>();
  }
  std::string Box(const char* name) const {
    return TestSupport::Child<QLineEdit>(dialog_, name)->text().toStdString();
  }
  Form12* dialog_ = nullptr;
};

TEST_F(Form12Test, DecideKeepsTheAnglesInRange) {
  EXPECT_TRUE(dialog_->isVisible());
  EXPECT_EQ(Box("Text1"), "20");
  EXPECT_EQ(Box("Text2"), "30");
  // Each angle is first limited to 0 .. 180, then the pair is replaced by 20 and 30 if the sum
  // passes 180. So 90 and 90 stay, 100 and 100 do not, and -1 with 190 becomes 0 with 180, whose
  // sum is just allowed.
  const struct {
    const char *x, *y, *shownX, *shownY;
  } cases[] = {
      {"45", "45", "45", "45"},      {"200", "30", "20", "30"},  // 180 + 30 is above 180
      {"90", "90", "90", "90"},      {"-5", "45", "0", "45"},    {"12.5", "40", "12.5", "40"},
      {"100", "100", "20", "30"},    {" 1E1 ", "0.5", "10", "0.5"}, {"-1", "190", "0", "180"},
      // A box without a number stores nothing: both boxes show the angles kept.
      {"", "45", "0", "180"},        {"word", "45", "0", "180"},  {"45", "1E400", "0", "180"},
      {"45", "", "0", "180"},        {"3x", "4", "0", "180"},
  };
  // The order of the cases matters: the rows with an unusable box expect 0 and 180, the angles
  // stored by the row with -1 and 190. A number too large for a double, 1E400, counts as unusable
  // too.
  for (const auto& c : cases) {
    Type(dialog_, "Text1", c.x);
    Type(dialog_, "Text2", c.y);
    Click(dialog_, "Command1");
    EXPECT_EQ(Box("Text1"), c.shownX) << c.x << " " << c.y;
    EXPECT_EQ(Box("Text2"), c.shownY) << c.x << " " << c.y;
    EXPECT_EQ(Module1::AxisAngleX, std::stod(c.shownX)) << c.x << " " << c.y;
    EXPECT_EQ(Module1::AxisAngleY, std::stod(c.shownY)) << c.x << " " << c.y;
    EXPECT_TRUE(dialog_->isVisible());
    // Comparing with a std::string compares the characters; two const char pointers would compare
    // addresses.
    if (c.x == std::string("-1")) SaveScreenshot(*dialog_, "decide-clamped");
  }
  EXPECT_TRUE(TestSupport::Dialogs().messageBoxes.empty());
}

// Typed text reaches the engine through Command1 alone. The 60 is dropped on closing, and the
// reopened dialog fills its boxes from the stored angle, 20.
TEST_F(Form12Test, CloseDropsWhatWasNotDecided) {
  Type(dialog_, "Text1", "60");
  Click(dialog_, "Command2");
  EXPECT_FALSE(Forms::IsLoaded<Form12>());
  EXPECT_EQ(Module1::AxisAngleX, 20);
  Click(&Forms::get<Form11>(), "Command2");
  EXPECT_EQ(TestSupport::Child<QLineEdit>(&Forms::get<Form12>(), "Text1")->text(), "20");
  // The map's Close takes the dialog with it.
  Click(&Forms::get<Form11>(), "Command1");
  EXPECT_FALSE(Forms::IsLoaded<Form11>());
  EXPECT_FALSE(Forms::IsLoaded<Form12>());
}

TEST_F(Form12Test, JapaneseCaptions) {
  // Captions are chosen when a window loads, and SetUp has already loaded this dialog. The windows
  // are therefore unloaded, and pending events handled, before the language changes.
  Forms::UnloadAll();
  TestSupport::ProcessEvents();
  Module1::Language = 2;
  Form12& dialog = Forms::Show<Form12>();
  EXPECT_EQ(dialog.windowTitle(), "角度");
  EXPECT_EQ(dialog.Label1->text(), "X軸");
  EXPECT_EQ(dialog.Command1->text(), "決定");
}

}  // namespace
