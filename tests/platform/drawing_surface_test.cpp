// The drawing surface on screen and in print, its scale, and the printer adapter.
#include <gtest/gtest.h>

#include <QPrinterInfo>
#include <functional>
#include <vector>

#include "engine/module1.h"
#include "engine/runtime_failure.h"
#include "platform/drawing_surface.h"
#include "platform/printer.h"
#include "tests/window_test_support.h"

namespace {

using Platform::DrawCall;
using Platform::DrawingSurface;
using Platform::RecordingSurface;
using Platform::Rgb;
using Platform::ScaleMode;

constexpr int32_t kRed = Rgb(255, 0, 0);
constexpr int32_t kBlue = Rgb(0, 0, 255);

// Keeps what it is asked to print; fails with a reason when one is set.
using FakePrinter = TestSupport::RecordingPrinter;

// Each test gets its own surface and its own printer, which records images instead of printing
// them. Drawing goes through surface_, and the results are judged by counting pixels in what Shown
// and Printed return.
class DrawingSurfaceTest : public TestSupport::WindowTest {
 protected:
  void SetUp() override {
    WindowTest::SetUp();
    Platform::InstallPrinter(&printer_);
    // 160 pixels for the frame scale's 1.6 units: user x lands on pixel (x + 0.2) * 100.
    surface_.setFixedSize(160, 160);
    surface_.SetScale(-0.2f, -0.2f, 1.4f, 1.4f);
  }
  void TearDown() override {
    // The registration holds a pointer to the member printer_, so it is withdrawn here, before the
    // fixture and its printer are destroyed.
    Platform::InstallPrinter(nullptr);
    WindowTest::TearDown();
  }
  QImage Shown() { return surface_.grab().toImage(); }
  // Prints the surface through the installed printer and returns the newest image it received, so
  // repeated calls in one test do not see older prints. If nothing arrived the result is a null
  // image, in which CountPixels finds 0 pixels.
  QImage Printed() {
    Platform::PrintWindowImage(&surface_);
    return printer_.images.empty() ? QImage() : printer_.images.back();
  }
  FakePrinter printer_;
  DrawingSurface surface_;
};

// Pixels of the image within the rectangle whose colour passes the test.
int CountPixels(const QImage& image, QRect area, const std::function<bool(QColor)>& test) {
  int n = 0;
  // Clipping keeps every pixelColor call inside the image, so callers may pass areas that reach
  // past its edge. bottom() and right() of a QRect are the last row and column inside it, hence
  // the <= in both loops.
  area = area.intersected(image.rect());
  for (int y = area.top(); y <= area.bottom(); ++y)
    for (int x = area.left(); x <= area.right(); ++x) n += test(image.pixelColor(x, y));
  return n;
}
// An exact match: a pixel blended with the background does not count.
bool IsRed(QColor c) { return c == QColor(255, 0, 0); }
// Takes blended pixels too, as smoothed text edges give them: (150, 150, 255) passes because 255 >
// 230, while the paler (180, 180, 255) fails because 255 < 260.
bool Bluish(QColor c) { return c.blue() > c.red() + 80 && c.blue() > c.green() + 80; }

TEST(ScaleStateTest, ScaleReadsBackPerMode) {
  // A client area of 200 x 100 pixels; each case starts from the previous one's state.
  const struct {
    std::function<void(Platform::Surface&)> set;
    // SetScale takes two corners, but the scale reads back as origin and size: from -0.5 to 2.31
    // gives a width of 2.81. The twips rows use 15 twips to the pixel, so 200 x 100 pixels read as
    // 3000 x 1500.
    float left, top, width, height;
  } cases[] = {
      {[](Platform::Surface&) {}, 0, 0, 3000, 1500},  // twips until a scale is set
      {[](Platform::Surface& s) { s.SetScale(-0.2f, -0.2f, 1.4f, 1.4f); }, -0.2f, -0.2f, 1.6f, 1.6f},
      {[](Platform::Surface& s) { s.SetScaleMode(ScaleMode::User); }, -0.2f, -0.2f, 1.6f, 1.6f},
      {[](Platform::Surface& s) { s.SetScaleMode(ScaleMode::Pixels); }, 0, 0, 200, 100},
      {[](Platform::Surface& s) { s.SetScale(-0.5f, -0.5f, 2.31f, 2.34f); }, -0.5f, -0.5f, 2.81f, 2.84f},
      {[](Platform::Surface& s) { s.SetScaleMode(ScaleMode::Twips); }, 0, 0, 3000, 1500},
      // The pixel grid as a user scale, as the shading sets it.
      {[](Platform::Surface& s) {
         // The mode must change first: the case before leaves twips, and the four reads below
         // would then give 3000 x 1500 instead of 200 x 100.
         s.SetScaleMode(ScaleMode::Pixels);
         s.SetScale(s.ScaleLeft(), s.ScaleTop(), s.ScaleLeft() + s.ScaleWidth(), s.ScaleTop() + s.ScaleHeight());
       },
       0, 0, 200, 100},
  };
  DrawingSurface widget;
  widget.setFixedSize(200, 100);
  RecordingSurface recorder(200, 100);
  // The widget and the recorder run through the same cases, so the recorder's scale arithmetic
  // cannot drift from that of the real surface.
  for (Platform::Surface* s : {static_cast<Platform::Surface*>(&widget), static_cast<Platform::Surface*>(&recorder)}) {
    for (size_t k = 0; k < std::size(cases); ++k) {
      cases[k].set(*s);
      EXPECT_FLOAT_EQ(s->ScaleLeft(), cases[k].left) << k;
      EXPECT_FLOAT_EQ(s->ScaleTop(), cases[k].top) << k;
      EXPECT_FLOAT_EQ(s->ScaleWidth(), cases[k].width) << k;
      EXPECT_FLOAT_EQ(s->ScaleHeight(), cases[k].height) << k;
    }
  }
}

TEST(ToSingleTest, BeyondSinglePrecisionIsAnOverflow) {
  EXPECT_EQ(Platform::ToSingle(1.5), 1.5f);
  EXPECT_EQ(Platform::ToSingle(-3e38), -3e38f);
  // The largest finite single is about 3.4e38, so -3e38 above still converts, while 1e39, infinity
  // and NaN must raise the failure instead of yielding a value.
  for (double v : {1e39, -1e39, HUGE_VAL, std::nan("")})
    EXPECT_THROW(Platform::ToSingle(v), Module1::RuntimeFailure) << v;
}

TEST_F(DrawingSurfaceTest, LinesLandWhereTheUserScaleSays) {
  surface_.Line(0, 0.5f, 1, 0.5f, kRed);  // pixels (20, 70) to (120, 70)
  const QImage shown = Shown();
  // The three-row band and the limit of 95 out of 100 columns leave room for rounding at the
  // line's row and its ends. The checks below keep a few pixels' distance from the line for the
  // same reason.
  EXPECT_GT(CountPixels(shown, QRect(20, 69, 100, 3), IsRed), 95);
  EXPECT_EQ(CountPixels(shown, QRect(0, 0, 160, 66), IsRed), 0);
  EXPECT_EQ(CountPixels(shown, QRect(0, 74, 160, 86), IsRed), 0);
  EXPECT_EQ(CountPixels(shown, QRect(0, 60, 17, 20), IsRed), 0);
  EXPECT_EQ(CountPixels(shown, QRect(123, 60, 37, 20), IsRed), 0);
  EXPECT_EQ(shown.pixelColor(5, 5), QColor(255, 255, 255));
}

TEST_F(DrawingSurfaceTest, OnlyPersistentDrawingIsPrinted) {
  const struct {
    bool persistent;
    bool printed;
  } cases[] = {{false, false}, {true, true}};
  // Both kinds of drawing must show on the screen; only the print tells them apart. Cls at the
  // start of each round removes the previous round's line, which would otherwise be counted again.
  for (const auto& c : cases) {
    surface_.Cls();
    surface_.SetPersistent(c.persistent);
    surface_.Line(0, 0.5f, 1, 0.5f, kRed);
    EXPECT_GT(CountPixels(Shown(), surface_.rect(), IsRed), 95) << c.persistent;
    EXPECT_EQ(CountPixels(Printed(), surface_.rect(), IsRed) > 95, c.printed) << c.persistent;
    // A repaint keeps both kinds of drawing on the screen.
    surface_.repaint();
    EXPECT_GT(CountPixels(Shown(), surface_.rect(), IsRed), 95) << c.persistent;
  }
  // Turning persistence off keeps what was drawn persistently in the print.
  surface_.SetPersistent(false);
  // Blue tells this line from the red one, which is still there from the last round of the loop,
  // where persistence was on.
  surface_.Line(0.5f, 0, 0.5f, 1, kBlue);
  const QImage printed = Printed();
  EXPECT_GT(CountPixels(printed, surface_.rect(), IsRed), 95);
  EXPECT_EQ(CountPixels(printed, surface_.rect(), Bluish), 0);
}

TEST_F(DrawingSurfaceTest, ClearingDropsAllDrawing) {
  // Both ways of clearing must remove both kinds of drawing, so each round draws a persistent line
  // at pixel row 70 and a non-persistent one at row 45 before it clears.
  for (auto clear : {&DrawingSurface::Cls, &DrawingSurface::EmptyPicture}) {
    surface_.SetPersistent(true);
    surface_.Line(0, 0.5f, 1, 0.5f, kRed);
    surface_.SetPersistent(false);
    surface_.Line(0, 0.25f, 1, 0.25f, kRed);
    (surface_.*clear)();
    EXPECT_EQ(CountPixels(Shown(), surface_.rect(), IsRed), 0);
    EXPECT_EQ(CountPixels(Printed(), surface_.rect(), IsRed), 0);
  }
}

TEST_F(DrawingSurfaceTest, LinesWithoutColourAndTextUseTheForegroundColour) {
  surface_.SetForeColor(kBlue);
  surface_.Line(0, 1, 1, 1, Platform::kForeColor);  // pixel row 120
  surface_.SetCurrentPosition(0, 0);                // top-left of the text at pixel (20, 20)
  surface_.Print("W 2");
  const QImage shown = Shown();
  EXPECT_GT(CountPixels(shown, QRect(20, 119, 100, 3), Bluish), 95);
  // Only a handful of pixels is asked for, since the shape of the glyphs depends on the font. The
  // two checks below show that the text starts at the current position and does not reach above or
  // to the left of it.
  EXPECT_GT(CountPixels(shown, QRect(20, 20, 60, 30), Bluish), 5);
  EXPECT_EQ(CountPixels(shown, QRect(0, 0, 160, 19), Bluish), 0);
  EXPECT_EQ(CountPixels(shown, QRect(0, 0, 19, 100), Bluish), 0);
}

TEST_F(DrawingSurfaceTest, PolygonsFillUnderTheWindingRule) {
  // A five-pointed star drawn in one stroke: its centre is wound twice, so the winding rule
  // fills it (an even-odd fill would leave it empty). Points are pixels, whatever the scale.
  const Platform::PixelPoint star[] = {{80, 20}, {115, 128}, {23, 62}, {137, 62}, {45, 128}};
  const QColor green(0, 200, 0), white(255, 255, 255), black(0, 0, 0);
  const struct {
    Platform::FillStyle style;
    int32_t outline;
    QColor centre, tip;
  } cases[] = {{Platform::FillStyle::Solid, Platform::kForeColor, green, black},
               {Platform::FillStyle::Transparent, Platform::kForeColor, white, black},
               // Outlined in its fill colour: no visible outline.
               {Platform::FillStyle::Solid, Rgb(0, 200, 0), green, green},
               {Platform::FillStyle::Transparent, kRed, white, QColor(255, 0, 0)}};
  for (const auto& c : cases) {
    // Without clearing, the solid star of an earlier case would show through the transparent one
    // that follows.
    surface_.Cls();
    surface_.SetFillStyle(c.style);
    surface_.SetFillColor(Rgb(0, 200, 0));
    surface_.Polygon(star, 5, c.outline);
    const QImage shown = Shown();
    // Pixel (80, 80) lies in the star's central pentagon and shows the fill; (80, 20) is its first
    // corner and shows the outline. A transparent style leaves the centre white even though a fill
    // colour is set.
    EXPECT_EQ(shown.pixelColor(80, 80), c.centre);
    EXPECT_EQ(shown.pixelColor(80, 20), c.tip);
    EXPECT_EQ(shown.pixelColor(5, 5), white);
  }
}

// Coordinates are recorded as they were passed, not as pixels, so the floats can be compared
// exactly.
TEST_F(DrawingSurfaceTest, ARecorderSeesTheCallsInUserCoordinates) {
  RecordingSurface recorder;
  surface_.SetRecorder(&recorder);
  surface_.Cls();
  surface_.Line(0.25f, 0.5f, 1, 1.25f, kBlue);
  surface_.SetCurrentPosition(-0.05f, 1.05f);
  surface_.Print("-2");
  surface_.SetPersistent(true);
  // Detaching ends the recording: the line after it must not appear, which the count of five calls
  // confirms. It also keeps the surface from holding a pointer to this local recorder after the
  // test body ends.
  surface_.SetRecorder(nullptr);
  surface_.Line(0, 0, 1, 1, kBlue);

  using K = DrawCall::Kind;
  ASSERT_EQ(recorder.calls.size(), 5u);
  EXPECT_EQ(recorder.calls[0].kind, K::Cls);
  const DrawCall& line = recorder.calls[1];
  EXPECT_EQ(line.kind, K::Line);
  EXPECT_EQ(line.value, kBlue);
  EXPECT_EQ(std::vector<float>({line.x1, line.y1, line.x2, line.y2}), std::vector<float>({0.25f, 0.5f, 1, 1.25f}));
  EXPECT_EQ(recorder.calls[3].kind, K::Print);
  EXPECT_EQ(recorder.calls[3].text, "-2");
  // The Print entry carries the position that was current when the text was drawn, so a reader of
  // the record need not search back for it.
  EXPECT_EQ(recorder.calls[3].x1, -0.05f);
  EXPECT_EQ(recorder.calls[3].y1, 1.05f);
  EXPECT_EQ(recorder.calls[4].kind, K::Persistent);
  EXPECT_EQ(recorder.calls[4].value, 1);
}

TEST_F(DrawingSurfaceTest, APrinterFailureIsShownWithItsReason) {
  printer_.failure = "Paper jam.";
  Platform::PrintWindowImage(&surface_);
  ASSERT_EQ(TestSupport::Dialogs().messageBoxes.size(), 1u);
  // The pair holds the box's text first and its title second.
  EXPECT_EQ(TestSupport::Dialogs().messageBoxes[0], std::make_pair(std::string("Paper jam."), std::string("TANDRO")));
}

TEST_F(DrawingSurfaceTest, WithoutAPrinterTheUserIsTold) {
  // The message can only be expected where the system offers no default printer, so the test is
  // skipped on a machine that has one.
  if (!QPrinterInfo::defaultPrinter().isNull()) GTEST_SKIP() << "this machine has a printer";
  Platform::InstallPrinter(nullptr);
  const struct {
    int16_t language;
    const char* text;
  } cases[] = {{1, "No printer is available."}, {2, "使用できるプリンターがありません。"}};
  for (const auto& c : cases) {
    // The list of boxes grows with each one shown, so it is emptied for the count of one to hold
    // in the second round as well.
    TestSupport::Dialogs().messageBoxes.clear();
    Module1::Language = c.language;
    Platform::PrintWindowImage(&surface_);
    ASSERT_EQ(TestSupport::Dialogs().messageBoxes.size(), 1u);
    EXPECT_EQ(TestSupport::Dialogs().messageBoxes[0], std::make_pair(std::string(c.text), std::string("TANDRO")));
  }
}

}  // namespace
