// The FFT window as a user drives it: Go from the function or from loaded samples, the source
// and mode boxes, the three runs with their titles, chart and store, and the 3D button.
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "data/Form22.h"
#include "data/Form28.h"
#include "engine/module1.h"
#include "engine/recordstore.h"
#include "main/Form1.h"
#include "main/main_window.h"
#include "tests/window_test_support.h"

using TestSupport::Click;
using TestSupport::ErrorWindowText;
using TestSupport::LabelText;
using TestSupport::Type;

namespace {

// Shows a fresh Form22 for each test and drives it by widget name. The window, Module1 and
// RecordStore are shared state: Loaded and Go write the inputs, a click does the work, and the
// tests then read form fields, labels, chart and store.
class Form22Test : public TestSupport::WindowTest {
 protected:
  void SetUp() override {
    WindowTest::SetUp();
    Platform::InstallPrinter(&printer_);
    form_ = &Forms::Show<Form22>();
  }
  void TearDown() override {
    // The platform was handed a pointer to a member of this fixture, so it is withdrawn here,
    // before the fixture and its printer are destroyed.
    Platform::InstallPrinter(nullptr);
    WindowTest::TearDown();
  }
  // Writes the function, both range ends and the count before each click, so repeated calls in one
  // test inherit no input. The source boxes are left alone: the function is sampled while neither
  // Check1 nor Check2 is ticked.
  void Go(const char* function, const char* from, const char* to, const char* num) {
    MainWindow::SetFunctionText(function);
    Type(form_, "Text1", from);
    Type(form_, "Text2", to);
    Type(form_, "Text3", num);
    Click(form_, "Command1");
  }
  // What the loader leaves: n samples of a WAVE file or a .tdr file.
  static void Loaded(int16_t source, int16_t n, int32_t rate) {
    auto& store = Module1::RecordStore;
    store.RecSource = source;
    store.RecCount = n;
    store.RecColumns = 1;
    store.WaveSampleRate = rate;
    // Rows are one-based, so row 0 stays untouched. Just the first column carries the signal; the
    // other two are zeroed.
    for (int k = 1; k <= n; ++k) store.RecData[k] = {static_cast<float>(std::sin(0.3 * k)), 0, 0};
  }
  // Go over 5000 loaded WAVE samples with N 1024 in the mode of a mode box.
  void GoOverWave(const char* modeBox) {
    // 5000 samples hold four whole segments of 1024 (4096) with 904 left over, and at a rate of
    // 1024 each segment lasts one second. Check1 has to come before the mode box, which is hidden
    // until a source is ticked.
    Loaded(1, 5000, 1024);
    Click(form_, "Check1");
    Click(form_, modeBox);
    Type(form_, "Text3", "1024");
    Click(form_, "Command1");
  }
  std::vector<Platform::ChartPoint> Plotted() const { return form_->Graph1->Points(1); }
  // isHidden reports the button's own state, whereas isVisible would also depend on its window
  // being on screen.
  bool ThreeDShown() const { return form_->Command7->isEnabled() && !form_->Command7->isHidden(); }

  TestSupport::RecordingPrinter printer_;
  // Not owned: the window belongs to Forms. A test that unloads it must point form_ at a new
  // window before using it again.
  Form22* form_ = nullptr;
};

TEST_F(Form22Test, LoadsWithItsStartState) {
  EXPECT_EQ(form_->Text1->text(), "0");
  EXPECT_EQ(form_->Text2->text(), "1");
  EXPECT_EQ(form_->Text3->text(), "128");
  EXPECT_EQ(LabelText(form_, "Label3"), "");
  EXPECT_FALSE(ThreeDShown());
  EXPECT_TRUE(form_->Check3->isHidden());
  // N does not yet match the 128 in the box; it takes the box's count when Go runs.
  EXPECT_EQ(form_->N, 1024);
  EXPECT_EQ(form_->Valid, 0);
}

TEST_F(Form22Test, GoMakesTheCountAPowerOfTwo) {
  // 100 lies between 64 and 128 and goes up to 128, and 3 goes up to 4. 1500 and 40000 both end at
  // 1024 instead of a larger power, and 40000 would not even fit an int16_t. 1 is already a power
  // of two and stays.
  const std::pair<const char*, const char*> cases[] = {
      {"100", "128"}, {"3", "4"}, {"1500", "1024"}, {"1", "1"}, {"40000", "1024"}};
  for (const auto& [typed, shown] : cases) {
    Go("sin(x)", "0", "1", typed);
    EXPECT_EQ(form_->Text3->text(), shown) << typed;
    EXPECT_EQ(form_->Valid, 1) << typed;
    EXPECT_EQ(LabelText(form_, "Label3"), "Calculation Finished");
  }
}

TEST_F(Form22Test, GoSamplesBothEndsOfTheRange) {
  Go("sin(2*PI*x)", "0", "1", "4");
  EXPECT_EQ(form_->N, 4);
  EXPECT_EQ(form_->SegmentTime, 1.0f);
  // N = 4 gives five samples, at x = 0, 0.25, 0.5, 0.75 and 1, stored one-based in Data[1] to
  // Data[5]. The fifth is the range's end, one more than the transform's size.
  for (int s = 0; s <= 4; ++s) EXPECT_NEAR(form_->Data[s + 1].Re, std::sin(2 * std::numbers::pi * s / 4), 1e-12);
  Go("x", "0.2", "0.9", "4");
  EXPECT_EQ(form_->Data[5].Re, 0.9);  // the end itself, not 0.2 + 4 * 0.175
}

TEST_F(Form22Test, GoEndsSilentlyOnABadCountOrRange) {
  const std::array<const char*, 3> cases[] = {{"0", "1", "0.4"}, {"0", "1", "abc"}, {"1", "1", "8"}};
  for (const auto& [from, to, num] : cases) {
    // A good Go first sets Valid to 1, so the 0 below is the work of the bad one and not the start
    // value.
    Go("sin(2*PI*x)", "0", "1", "4");
    Go("sin(x)", from, to, num);
    EXPECT_EQ(form_->Valid, 0) << num;
    EXPECT_EQ(ErrorWindowText(), "");
    // The status still reads as it does during a calculation, which shows that Go stopped after
    // announcing itself and before finishing.
    EXPECT_EQ(LabelText(form_, "Label3"), "Now Calculating");
  }
  // Data from the last good Go does not count: with Valid at 0 a run asks for a new Go.
  Click(form_, "Command3");
  EXPECT_EQ(ErrorWindowText(), QString::fromUtf8("先に計算を実行して下さい"));
}

TEST_F(Form22Test, StatusTextsFollowTheLanguage) {
  struct Step {
    const char* button;
    const char* status;
  };
  // Go must stand first, or the runs would refuse. Command3 appears twice because each click
  // switches between real and imaginary parts.
  const Step steps[] = {{"Command1", "計算終了"},
                        {"Command4", "ﾊﾟﾜｰｽﾍﾟｸﾄﾙ"},
                        {"Command5", "自己相関関数"},
                        {"Command3", "ﾌｰﾘｴ係数(実数)"},
                        {"Command3", "ﾌｰﾘｴ係数(虚数)"}};
  MainWindow::SetFunctionText("x");  // loads the main window, which sets the language
  Module1::Language = 2;
  for (const Step& step : steps) {
    Click(form_, step.button);
    EXPECT_EQ(LabelText(form_, "Label3"), QString::fromUtf8(step.status)) << step.button;
  }
}

TEST_F(Form22Test, ADefinitionWithAHeadIsSampledOverTheRange) {
  MainWindow::SetFunctionText("");  // the main window loaded, the engine set up
  // Taken before Go, because sampling a typed definition must leave this counter where it was.
  const int16_t next = Module1::UserFuncNext;
  Go("g(t)=t^2", "0", "1", "2");
  EXPECT_EQ(form_->Valid, 1);
  // A count of 2 samples t at 0, 0.5 and 1, so the second value is 0.5 squared. The variable named
  // in the head is the one that runs over the range.
  EXPECT_EQ(form_->Data[2].Re, 0.25);
  EXPECT_EQ(form_->Data[3].Re, 1);
  EXPECT_EQ(Module1::UserFuncNext, next);
}

TEST_F(Form22Test, AFailedEvaluationEndsGo) {
  Go("x", "0", "1", "4");
  // The samples are at 0, 0.25, 0.5, 0.75 and 1, and the third divides by zero. The Go before it
  // succeeded, so Valid must fall from 1 to 0.
  Go("1/(x-0.5)", "0", "1", "4");
  EXPECT_EQ(form_->Valid, 0);
  EXPECT_EQ(Module1::VarSource, -1);
}

TEST_F(Form22Test, TwoFreeVariablesAreRefused) {
  Go("x*y", "0", "1", "4");
  EXPECT_EQ(form_->Valid, 0);
  EXPECT_EQ(ErrorWindowText(), QString::fromUtf8("グラフおよび積分の変数は１個までです"));
  EXPECT_EQ(Module1::VarSource, -1);
}

TEST_F(Form22Test, EveryRunBeforeGoAsksForGo) {
  for (const char* run : {"Command3", "Command4", "Command5"}) {
    Click(form_, run);
    EXPECT_EQ(ErrorWindowText(), QString::fromUtf8("先に計算を実行して下さい")) << run;
    EXPECT_TRUE(Plotted().empty());
  }
}

TEST_F(Form22Test, FourierAlternatesRealAndImaginaryParts) {
  Go("x", "0", "1", "4");
  // The transform takes the first four samples 0, 0.25, 0.5, 0.75 and divides by N. Bin 1 is (0 -
  // 0.25i - 0.5 + 0.75i) / 4 = -0.125 + 0.125i. The third click checks that the display returns to
  // the real parts.
  const std::pair<const char*, double> clicks[] = {
      {"Fourier Coefficient (Real)", -0.125}, {"Fourier Coefficient (Imaginary)", 0.125},
      {"Fourier Coefficient (Real)", -0.125}};
  for (const auto& [title, bin1] : clicks) {
    Click(form_, "Command3");
    EXPECT_EQ(LabelText(form_, "Label3"), title);
    ASSERT_EQ(Plotted().size(), 2u);
    EXPECT_NEAR(Plotted()[1].y, bin1, 1e-7);
  }
}

TEST_F(Form22Test, RunsPlotAndRecordTheirPoints) {
  Go("x", "0", "1", "4");
  struct Case {
    const char* button;
    const char* title;
    std::vector<double> xs, ys;
  };
  // Power is the squared size of each coefficient: bin 0 is the mean 0.375 squared, 0.140625, and
  // bin 1 is 0.125² + 0.125² = 0.03125. The correlation wraps round and divides by 4: shift 0
  // gives 0.875 / 4 = 0.21875, shift 1 gives 0.5 / 4 = 0.125. Its x counts from 1, so shift 0 is
  // plotted at 1.
  const Case cases[] = {{"Command4", "Power Spectrum", {0, 1}, {0.140625, 0.03125}},
                        {"Command5", "Self Correlation Function", {1, 2, 3, 4}, {0.21875, 0.125, 0.09375, 0.125}}};
  for (const Case& c : cases) {
    Click(form_, c.button);
    EXPECT_EQ(LabelText(form_, "Label3"), c.title);
    const auto points = Plotted();
    ASSERT_EQ(points.size(), c.xs.size());
    const auto& store = Module1::RecordStore;
    // A run overwrites the shared store with what it plotted: x and y columns, rows from 1, in
    // single precision, hence the cast in the comparison of x below.
    EXPECT_EQ(store.RecSource, 4);
    EXPECT_EQ(store.RecColumns, 2);
    EXPECT_EQ(store.RecCount, static_cast<int16_t>(c.xs.size()));
    for (size_t j = 0; j < c.xs.size(); ++j) {
      EXPECT_EQ(points[j].x, c.xs[j]);
      EXPECT_NEAR(points[j].y, c.ys[j], 1e-7);
      EXPECT_EQ(store.RecData[j + 1].x, static_cast<float>(c.xs[j]));
      EXPECT_NEAR(store.RecData[j + 1].y, c.ys[j], 1e-7);
    }
  }
}

TEST_F(Form22Test, SineOfEightHertzPeaksAtEight) {
  Go("sin(2*PI*8*x)", "0", "1", "128");
  Click(form_, "Command4");
  const auto points = Plotted();
  ASSERT_EQ(points.size(), 64u);
  // Bins are spaced by 1 / SegmentTime, here 1 Hz, so 8 Hz is bin 8. A sine of amplitude 1 has a
  // coefficient of size 0.5 there, and its power is 0.25, not doubled for the mirrored bin.
  EXPECT_EQ(points[8].x, 8);
  EXPECT_NEAR(points[8].y, 0.25, 1e-5);
}

TEST_F(Form22Test, SourceAndModeBoxesExcludeEachOther) {
  Click(form_, "Check1");
  EXPECT_EQ(form_->Source, 1);
  EXPECT_FALSE(form_->Check3->isHidden());
  Click(form_, "Check4");
  EXPECT_EQ(form_->Mode, 2);
  Click(form_, "Check3");
  EXPECT_EQ(form_->Mode, 1);
  EXPECT_FALSE(form_->Check4->isChecked());
  Click(form_, "Check2");
  EXPECT_EQ(form_->Source, 2);
  EXPECT_FALSE(form_->Check1->isChecked());
  // Changing the source from WAVE to .tdr keeps the mode that was chosen.
  EXPECT_TRUE(form_->Check3->isChecked());
  // A click on the ticked box unticks it. Without a file source the mode has no meaning, so the
  // mode boxes are hidden and cleared and Mode returns to 0.
  Click(form_, "Check2");
  EXPECT_EQ(form_->Source, 0);
  EXPECT_TRUE(form_->Check3->isHidden());
  EXPECT_FALSE(form_->Check3->isChecked());
  EXPECT_EQ(form_->Mode, 0);
}

TEST_F(Form22Test, WaveGoTakesTheLoadedSamplesOnce) {
  Loaded(1, 5000, 11025);
  Click(form_, "Check1");
  Type(form_, "Text3", "1024");
  Click(form_, "Command1");
  EXPECT_EQ(form_->Valid, 1);
  EXPECT_EQ(form_->N, 1024);
  EXPECT_FLOAT_EQ(form_->SegmentTime, 1024.0f / 11025.0f);
  // The whole load is taken over, not just the first 1024 samples, so that the segment modes have
  // data to walk through.
  EXPECT_EQ(form_->DataCount, 5000);
  // Go marks the store with 4 although the samples are still in it. That mark is why the second Go
  // below is refused: the store no longer counts as a WAVE load.
  EXPECT_EQ(Module1::RecordStore.RecSource, 4);
  EXPECT_EQ(form_->Data[5000].Re, Module1::RecordStore.RecData[5000].x);
  Click(form_, "Command1");
  EXPECT_EQ(form_->Valid, 0);
  EXPECT_EQ(ErrorWindowText(), QString::fromUtf8("記録関数と分析の形式が違います"));
}

TEST_F(Form22Test, FileGoRefusals) {
  struct Case {
    int16_t recSource, count;
    int32_t rate;
    const char* box;
    bool message;
  };
  // The error window keeps its text: the silent case comes first.
  const Case cases[] = {{-1, 100, 11025, "Check1", false},  // nothing loaded
                        {2, 100, 0, "Check1", true},        // WAVE ticked, .tdr loaded
                        {1, 100, 0, "Check1", true},    // a rate of 0
                        {2, 0, 0, "Check2", true}};     // no .tdr samples
  for (const Case& c : cases) {
    Loaded(c.recSource, c.count, c.rate);
    Click(form_, c.box);
    Click(form_, "Command1");
    EXPECT_EQ(form_->Valid, 0) << c.recSource;
    EXPECT_EQ(!ErrorWindowText().isEmpty(), c.message) << c.recSource;
    // A refused Go leaves the source mark alone; an accepted one would have changed it to 4.
    EXPECT_EQ(Module1::RecordStore.RecSource, c.recSource);
    // The next case needs a window with no box ticked, since a second click on the same box would
    // untick it.
    form_->Unload();
    form_ = &Forms::Show<Form22>();
  }
}

TEST_F(Form22Test, TdrSegmentTimeSpansTheRange) {
  Loaded(2, 1000, 0);
  Click(form_, "Check2");
  Type(form_, "Text2", "2");
  Type(form_, "Text3", "256");
  Click(form_, "Command1");
  // 1000 samples over the range 0 to 2 are 0.002 apart, and 256 of them last 0.512.
  EXPECT_FLOAT_EQ(form_->SegmentTime, 0.512f);
  EXPECT_EQ(Module1::RecordStore.RecXMax, 2.0f);
}

TEST_F(Form22Test, FewerSamplesThanTheSizeLeaveSilence) {
  // Fills Data with ones and leaves 16 in the count box. The four WAVE samples that follow must
  // not leave those ones standing in positions 5 to 16.
  Go("1", "0", "1", "16");
  Loaded(1, 4, 8000);
  Click(form_, "Check1");
  Click(form_, "Command1");
  ASSERT_EQ(form_->Valid, 1);
  for (int i = 5; i <= 16; ++i) EXPECT_EQ(form_->Data[i].Re, 0) << i;
}

TEST_F(Form22Test, ContinuePowerEnablesThreeDAndGoHidesIt) {
  GoOverWave("Check4");
  const int drawsBefore = form_->Graph1->DrawCount();
  Click(form_, "Command4");
  // One draw more than the four spectra that are stored.
  EXPECT_EQ(form_->Graph1->DrawCount() - drawsBefore, 5);
  EXPECT_EQ(form_->Stored.Spectra, 4);
  EXPECT_EQ(form_->Stored.Half, 512);
  // Four spectra of 512 bins each, half of N = 1024, make 2048 values.
  EXPECT_EQ(form_->Stored.Values, 2048);
  ASSERT_TRUE(ThreeDShown());
  Click(form_, "Command7");
  // The second click reuses the open chart window and draws it again, so its count reaches 2.
  Click(form_, "Command7");
  Form28& chart = Forms::get<Form28>();
  EXPECT_TRUE(chart.isVisible());
  EXPECT_EQ(chart.CB3DGraph1->DrawCount(), 2);
  const auto& levels = chart.CB3DGraph1->Levels();
  ASSERT_EQ(levels.size(), 4u);
  ASSERT_EQ(levels[0].size(), 512u);
  float largest = 0;
  for (const auto& row : levels)
    for (float level : row) largest = std::max(largest, level);
  // Levels are scaled to the highest peak, which lands at 100 / 1.1 = 90.9 and leaves some room
  // below 100.
  EXPECT_NEAR(largest, 100 / 1.1, 1e-4);
  // A run of another kind withdraws the 3D button, and a new continuous power run brings it back.
  Click(form_, "Command5");
  EXPECT_FALSE(ThreeDShown());
  Click(form_, "Command4");
  ASSERT_TRUE(ThreeDShown());
  // The store has to be loaded again because the earlier Go and runs marked it as used; otherwise
  // this Go would be refused.
  Loaded(1, 5000, 1024);
  Click(form_, "Command1");
  EXPECT_FALSE(ThreeDShown());
}

TEST_F(Form22Test, AveragePowerOverFourSegments) {
  GoOverWave("Check3");
  Click(form_, "Command4");
  // Four segments are counted as in the continuous mode, but they end as one averaged spectrum of
  // 512 points, which gives the 3D chart nothing to show.
  EXPECT_EQ(form_->Stored.Spectra, 4);
  EXPECT_FALSE(ThreeDShown());
  EXPECT_EQ(Plotted().size(), 512u);
}

TEST_F(Form22Test, TheMainWindowsFftButtonOpensIt) {
  // The fixture's window has to go first, or its visibility would prove nothing about the button.
  form_->Unload();
  QWidget& main = Forms::Show<Form1>();
  Click(&main, "Command17");
  EXPECT_TRUE(Forms::get<Form22>().isVisible());
}

TEST_F(Form22Test, ThreeDWindowPrintsAndCloses) {
  Form28& chart = Forms::Show<Form28>();
  EXPECT_EQ(chart.CB3DGraph1->AxisLabels(), (QStringList{"Freq", "Time", "Level"}));
  Click(&chart, "Command1");
  EXPECT_EQ(printer_.images.size(), 1u);
  Click(&chart, "Command2");
  EXPECT_FALSE(Forms::IsLoaded<Form28>());
}

TEST_F(Form22Test, PrintAndClose) {
  Click(form_, "Command6");
  EXPECT_EQ(printer_.images.size(), 1u);
  Click(form_, "Command2");
  EXPECT_FALSE(Forms::IsLoaded<Form22>());
}

TEST_F(Form22Test, ThePowerSpectrumShowsItsTickLabels) {
  Go("sin(2*PI*8*x)", "0", "1", "128");
  Click(form_, "Command4");
  const TestSupport::ChartLabels labels = TestSupport::AxisLabels(*form_->Graph1);
  // The axes run on to a round tick beyond the data: the last bin is 63 and the axis ends at 80,
  // the peak is 0.25 and the axis ends at 0.30.
  EXPECT_EQ(labels.x, (std::vector<std::string>{"0.0", "20.0", "40.0", "60.0", "80.0"}));
  EXPECT_EQ(labels.y, (std::vector<std::string>{"0.00", "0.10", "0.20", "0.30"}));
  EXPECT_EQ(TestSupport::LabelsThatDoNotFit(*form_->Graph1), std::vector<std::string>{});
}

TEST_F(Form22Test, RoundingNoiseShowsItsScale) {
  // The real parts of a sine's coefficients are rounding noise: the labels tell their size.
  Go("sin(2*PI*5*x)", "0", "1", "128");
  // The first click after Go shows the real parts; a second would show the imaginary ones, where
  // this sine has its peak.
  Click(form_, "Command3");
  const TestSupport::ChartLabels labels = TestSupport::AxisLabels(*form_->Graph1);
  EXPECT_EQ(labels.x, (std::vector<std::string>{"0.0", "20.0", "40.0", "60.0", "80.0"}));
  EXPECT_EQ(labels.y, (std::vector<std::string>{"-2E-16", "-1E-16", "0", "1E-16", "2E-16"}));
  EXPECT_EQ(TestSupport::LabelsThatDoNotFit(*form_->Graph1), std::vector<std::string>{});
}

}  // namespace
