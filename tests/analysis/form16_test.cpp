// The delay recurrence window, used as a user does: the main window's Delay button, the grid
// of initial values, the Step box, Go, the chart and the recorded-data store.
#include <gtest/gtest.h>

#include <QTest>
#include <QTimer>
#include <string>
#include <utility>
#include <vector>

#include "analysis/Form16.h"
#include "engine/messages.h"
#include "engine/module1.h"
#include "engine/recordstore.h"
#include "main/Form1.h"
#include "platform/chart.h"
#include "tests/window_test_support.h"

namespace {

using Module1::RecordStore;
using Platform::ChartPoint;
using Strings = std::vector<std::string>;
using TestSupport::Click;
using TestSupport::Type;

// Helpers for the tests below, called in the order Delay, Fill, Go. All three type and click
// through the widgets, so the window's own handlers do the work. Column and Points supply the two
// sides of the comparisons: what the grid shows and what the chart should hold.
class Form16Test : public TestSupport::WindowTest {
 protected:
  Form1& Main() { return Forms::get<Form1>(); }
  // Types the expression into the Function box and presses Delay.
  Form16& Delay(const char* expression) {
    Type(&Main(), "Text1", expression);
    Click(&Main(), "Command14");
    return Forms::get<Form16>();
  }
  // Return writes the typed value into the current grid row and moves the walk on, so the values
  // land in consecutive rows from GridRow. An empty list leaves the grid as it is.
  static void Fill(Form16& f, const Strings& values) {
    for (const std::string& v : values) {
      Type(&f, "Text2", QString::fromStdString(v));
      QTest::keyClick(f.Text2, Qt::Key_Return);
    }
  }
  static void Go(Form16& f, const char* steps) {
    Type(&f, "Text1", steps);
    Click(&f, "Command1");
  }
  // Row 0 is the header, so an expected list has one more entry than there are initial values. The
  // length is taken from the grid itself, which makes the comparison check the number of rows too.
  static Strings Column(const Form16& f, int col) {
    Strings texts;
    for (int r = 0; r < f.Grid1->Property(Platform::Grid::kRows); ++r) texts.push_back(f.Grid1->CellText(r, col));
    return texts;
  }
  // Builds last + 1 points, since step 0 counts. The chart's index starts at 1 while x starts at
  // 0: step 5 is {6, 5, y(5)}.
  static std::vector<ChartPoint> Points(int last, double (*y)(int t)) {
    std::vector<ChartPoint> points;
    for (int t = 0; t <= last; ++t) points.push_back({t + 1, static_cast<double>(t), y(t)});
    return points;
  }
};

TEST_F(Form16Test, DelayOpensTheWindowWithAGridOfTheLargestDelay) {
  Form16& f = Delay("0.3*timestep(1)+0.7*timestep(2)");
  EXPECT_TRUE(f.isVisible());
  EXPECT_EQ(f.windowTitle(), "Delay Calculate");
  EXPECT_EQ(f.MaxDelay, 2);
  EXPECT_EQ(Column(f, 0), (Strings{"Init", "  1", "  2"}));
  // A new grid holds zeros, so a run without Fill starts from 0. Several tests below rely on this.
  EXPECT_EQ(Column(f, 1), (Strings{"", "0", "0"}));
  EXPECT_EQ(f.Text1->text(), "10");
  EXPECT_EQ(f.GridRow, 1);
  EXPECT_TRUE(f.Command4->isEnabled());  // Data
}

TEST_F(Form16Test, JapaneseCaptions) {
  // The main window is fetched before Language changes, so the delay window is the one that opens
  // under the new language.
  Main();
  Module1::Language = 2;
  Form16& f = Delay("timestep(1)");
  EXPECT_EQ(f.windowTitle(), "遅延関数");
  EXPECT_EQ(f.Frame1->title(), "ｽﾃｯﾌﾟ");
  EXPECT_EQ(f.Frame2->title(), "初期値");
  EXPECT_EQ((Strings{f.Command1->text().toStdString(), f.Command2->text().toStdString(), f.Command3->text().toStdString(),
                     f.Command4->text().toStdString()}),
            (Strings{"開始", "中止", "印刷", "ﾃﾞｰﾀ"}));
  // The grid's header keeps its English text in this language.
  EXPECT_EQ(f.Grid1->CellText(0, 0), "Init");
}

TEST_F(Form16Test, TheInitValueBoxWalksDownTheColumnAndWraps) {
  // The rows follow the largest delay, not the number of terms: delays 1 and 3 give three rows.
  Form16& f = Delay("timestep(1)+timestep(3)");
  // Four values for three rows: 4, 5 and 6 fill rows 1 to 3, then 7 wraps round and replaces the 4
  // in row 1.
  Fill(f, {"4", "5", "6", "7"});
  EXPECT_EQ(Column(f, 1), (Strings{"", "7", "5", "6"}));
  // A click on row 2, then Enter: row 2 is written and the walk goes on at row 3.
  QTest::mouseClick(f.Grid1->viewport(), Qt::LeftButton, {}, f.Grid1->visualRect(f.Grid1->model()->index(2, 1)).center());
  Fill(f, {"8", "9"});
  EXPECT_EQ(Column(f, 1), (Strings{"", "7", "8", "9"}));
  EXPECT_EQ(f.GridRow, 1);
}

TEST_F(Form16Test, GoDrawsAndRecordsTheSequence) {
  // A marker in slot 1, which must survive the run: with two initial values the first recorded
  // step is 2.
  RecordStore.RecData[1] = {7, 7, 7};
  Form16& f = Delay("timestep(1)+timestep(2)");
  Fill(f, {"1", "1"});
  Go(f, "10");
  // Steps 0 and 1 are the two initial values. Step 2 is 1 + 1 = 2, and step 10 is 34 + 55 = 89.
  const double fibonacci[] = {1, 1, 2, 3, 5, 8, 13, 21, 34, 55, 89};
  const std::vector<ChartPoint> points = f.Graph1->Points();
  ASSERT_EQ(points.size(), 11u);
  for (int t = 0; t <= 10; ++t) EXPECT_EQ(points[t], (ChartPoint{t + 1, double(t), fibonacci[t]})) << t;
  EXPECT_EQ(f.Graph1->DrawCount(), 1);
  EXPECT_EQ(f.Graph1->Property(Platform::Chart::kPointCount), 11);
  EXPECT_EQ(RecordStore.RecSource, 4);
  EXPECT_EQ(RecordStore.RecColumns, 1);
  EXPECT_EQ(RecordStore.RecXMin, 1);
  EXPECT_EQ(RecordStore.RecXMax, 2);
  // The store is indexed by step number, so the count is the last step, 10, although the run wrote
  // nine values, those of steps 2 to 10.
  EXPECT_EQ(RecordStore.RecCount, 10);
  for (int t = 2; t <= 10; ++t) EXPECT_EQ(RecordStore.RecData[t].x, fibonacci[t]) << t;
  // The initial points are drawn, not recorded.
  EXPECT_EQ(RecordStore.RecData[1].x, 7);
  EXPECT_EQ(Module1::VarSource, 1);
  EXPECT_TRUE(TestSupport::ErrorWindowText().isEmpty());
}

TEST_F(Form16Test, AHalvingSequence) {
  Form16& f = Delay("0.5*timestep(1)");
  Fill(f, {"1"});
  Go(f, "5");
  // The values are powers of two, 1, 0.5, 0.25 down to 0.03125, which double and float both hold
  // exactly. That is why exact comparison works here and for the store.
  EXPECT_EQ(f.Graph1->Points(), Points(5, [](int t) { return 1.0 / (1 << t); }));
  EXPECT_EQ(RecordStore.RecCount, 5);
  for (int t = 1; t <= 5; ++t) EXPECT_EQ(RecordStore.RecData[t].x, 1.0f / float(1 << t)) << t;
  // The sequence fills one column, x, and y stays 0.
  EXPECT_EQ(RecordStore.RecData[5].y, 0);
}

// A count above 6000 is rewritten to 6000 in the box and its run ends at step 5999, while a typed
// 6000 reaches step 6000. A box without a number draws nothing, keeps its text and brings up no
// error window.
TEST_F(Form16Test, TheStepBox) {
  const struct {
    const char* typed;
    int lastStep;  // -1: nothing drawn
    const char* shown;
  } cases[] = {
      {"7000", 5999, "6000"}, {"6000", 6000, "6000"}, {"40000", 5999, "6000"}, {"2.5", 2, "2.5"},
      {"abc", -1, "abc"},     {"", -1, ""},
  };
  for (const auto& c : cases) {
    // Each row needs a newly loaded window, because a loaded one keeps its grid and its chart from
    // the row before.
    Forms::UnloadAll();
    TestSupport::ProcessEvents();
    Form16& f = Delay("timestep(1)");
    Go(f, c.typed);
    const std::vector<ChartPoint> points = f.Graph1->Points();
    // With lastStep -1 this expects 0 points, so the rows that draw nothing need no branch of
    // their own.
    EXPECT_EQ(static_cast<int>(points.size()), c.lastStep + 1) << c.typed;
    if (!points.empty()) {
      EXPECT_EQ(points.back().x, c.lastStep) << c.typed;
    }
    EXPECT_EQ(f.Text1->text().toStdString(), c.shown) << c.typed;
    // The store ends at 5000 entries while the chart goes on to the last step.
    if (c.lastStep > 5000) {
      EXPECT_EQ(RecordStore.RecCount, 5000) << c.typed;
    }
  }
  EXPECT_TRUE(TestSupport::ErrorWindowText().isEmpty());
}

// With two initial values, one step leaves nothing to compute and the chart shows just steps 0 and
// 1. For 0 or fewer steps the chart is not even redrawn. StopFlag stays 0, so neither counts as a
// failure.
TEST_F(Form16Test, FewerStepsThanInitialValues) {
  const struct {
    const char* steps;
    size_t points;
    int draws;
  } cases[] = {{"1", 2, 1}, {"0", 0, 0}, {"-5", 0, 0}};
  for (const auto& c : cases) {
    Forms::UnloadAll();
    TestSupport::ProcessEvents();
    Form16& f = Delay("timestep(1)+timestep(2)");
    Fill(f, {"3", "4"});
    Go(f, c.steps);
    EXPECT_EQ(f.Graph1->Points().size(), c.points) << c.steps;
    EXPECT_EQ(f.Graph1->DrawCount(), c.draws) << c.steps;
    EXPECT_EQ(Module1::StopFlag, 0) << c.steps;
  }
}

TEST_F(Form16Test, MessagesOfGo) {
  const struct {
    const char* expression;
    int16_t message;
  } cases[] = {{"timestep(1)+x", Module1::Msg::kDelayNoVariable}, {"2+3", Module1::Msg::kSyntax}, {"timestep(0)", Module1::Msg::kSyntax}};
  for (const auto& c : cases) {
    Forms::UnloadAll();
    TestSupport::ProcessEvents();
    Form16& f = Delay("timestep(1)");
    // The window was opened with a valid expression and the Function box is changed afterwards. Go
    // reads that box again, so the message comes from Go and not from opening the window.
    Type(&Main(), "Text1", c.expression);
    Go(f, "10");
    EXPECT_EQ(TestSupport::ErrorWindowText().toStdString(), Module1::MessageText(c.message)) << c.expression;
    EXPECT_EQ(Module1::ErrorFlag, 1) << c.expression;
    EXPECT_TRUE(f.Graph1->Points().empty()) << c.expression;
  }
}

TEST_F(Form16Test, InitialValuesThatEndGo) {
  const struct {
    const char* expression;
    Strings values;
    int16_t stopFlag, varSource;  // a failure: StopFlag 1 and VarSource -1; an empty cell: neither
  } cases[] = {
      {"timestep(1)+timestep(2)", {"1", ""}, 0, 1},
      {"timestep(1)+timestep(2)", {"1", "two"}, 1, -1},
      // M = 12 has no place in the ring of eleven values.
      {"timestep(12)", {}, 1, -1},
  };
  for (const auto& c : cases) {
    Forms::UnloadAll();
    TestSupport::ProcessEvents();
    Form16& f = Delay(c.expression);
    Fill(f, c.values);
    Go(f, "20");
    EXPECT_TRUE(f.Graph1->Points().empty()) << c.expression;
    EXPECT_EQ(Module1::StopFlag, c.stopFlag) << c.expression;
    EXPECT_EQ(Module1::VarSource, c.varSource) << c.expression;
  }
  // Even the failures end without a message box; the flags are what tells them apart.
  EXPECT_TRUE(TestSupport::Dialogs().messageBoxes.empty());
}

// Both Delay calls work on the same loaded window, so f shows the effect of the second one.
TEST_F(Form16Test, ALargerDelayThanTheGridHasRowsIsAFailure) {
  Form16& f = Delay("timestep(1)+timestep(2)");
  // Delay again with a larger delay: the loaded window keeps its grid of two rows.
  Delay("timestep(3)");
  EXPECT_EQ(f.Grid1->Property(Platform::Grid::kRows), 3);
  // Two value rows for three values: 3 wraps onto row 1 and replaces the 1. The third delay has no
  // row to read its initial value from, so Go fails and draws nothing.
  Fill(f, {"1", "2", "3"});
  EXPECT_EQ(Column(f, 1), (Strings{"", "3", "2"}));
  Go(f, "10");
  EXPECT_EQ(f.MaxDelay, 3);
  EXPECT_TRUE(f.Graph1->Points().empty());
  EXPECT_EQ(Module1::StopFlag, 1);
}

// Close and the title bar end the run at its next yield; a main-window resize lets it go on to its
// end hidden. What it recorded stays, and the window stays unloaded.
TEST_F(Form16Test, AWindowUnloadedDuringGoEndsTheRunOrLetsItFinish) {
  const struct {
    const char* name;
    void (*unload)();
    bool finishes;
    int16_t varSource;
  } cases[] = {
      {"Close", [] { Forms::get<Form16>().Command2->click(); }, false, -1},
      {"title bar", [] { Forms::get<Form16>().close(); }, false, 1},
      {"main window resize", [] { Forms::get<Form1>().Form_Resize(); }, true, 1},
  };
  for (const auto& c : cases) {
    Forms::UnloadAll();
    TestSupport::ProcessEvents();
    // Cleared first, so that a count of at least 1 afterwards proves this run recorded something
    // before or after the unload.
    RecordStore.RecCount = 0;
    // From an initial value of 0 this gives x(t) = t, so the slot number is also the expected
    // value wherever the run was cut off.
    Form16& f = Delay("timestep(1)+1");
    // A zero timer fires when events are next processed, here at a yield inside the run. From then
    // on the window may be gone, so the checks below use Forms and the global state, not f.
    QTimer::singleShot(0, c.unload);
    Go(f, "6000");
    TestSupport::ProcessEvents();
    EXPECT_FALSE(Forms::IsLoaded<Form16>()) << c.name;
    EXPECT_GE(RecordStore.RecCount, 1) << c.name;
    if (c.finishes) {
      EXPECT_EQ(RecordStore.RecCount, 5000) << c.name;  // the store's last point
    } else {
      EXPECT_LT(RecordStore.RecCount, 5000) << c.name;
    }
    EXPECT_EQ(RecordStore.RecData[RecordStore.RecCount].x, RecordStore.RecCount) << c.name;
    EXPECT_EQ(Module1::VarSource, c.varSource) << c.name;
  }
}

TEST_F(Form16Test, CloseUnloadsAndEndsTheFreeVariable) {
  Form16& f = Delay("timestep(1)");
  Click(&f, "Command2");
  TestSupport::ProcessEvents();
  EXPECT_FALSE(Forms::IsLoaded<Form16>());
  EXPECT_EQ(Module1::VarSource, -1);
}

TEST_F(Form16Test, PrintSendsTheWindowImage) {
  TestSupport::RecordingPrinter printer;
  Platform::InstallPrinter(&printer);
  Form16& f = Delay("timestep(1)");
  Click(&f, "Command3");
  // The printer is a local object, so the installed pointer is taken back before it goes out of
  // scope.
  Platform::InstallPrinter(nullptr);
  EXPECT_EQ(printer.images.size(), 1u);
}

TEST_F(Form16Test, TheSequenceShowsItsTickLabels) {
  Form16& f = Delay("timestep(1)+timestep(2)");
  Fill(f, {"1", "1"});
  Go(f, "10");
  const TestSupport::ChartLabels labels = TestSupport::AxisLabels(*f.Graph1);
  EXPECT_EQ(labels.x, (Strings{"0.0", "2.0", "4.0", "6.0", "8.0", "10.0"}));
  // The largest value is 89, and the axis ends at the next tick, 100.
  EXPECT_EQ(labels.y, (Strings{"0.0", "20.0", "40.0", "60.0", "80.0", "100.0"}));
  EXPECT_EQ(TestSupport::LabelsThatDoNotFit(*f.Graph1), Strings{});
}

TEST_F(Form16Test, ASequenceUpTo1E30ShowsReadableTickLabels) {
  Form16& f = Delay("timestep(1)*1000");
  Fill(f, {"1"});
  Go(f, "10");
  const TestSupport::ChartLabels labels = TestSupport::AxisLabels(*f.Graph1);
  EXPECT_EQ(labels.x, (Strings{"0.0", "2.0", "4.0", "6.0", "8.0", "10.0"}));
  // Ten multiplications by 1000 lead from 1 to about 1E+30. At this size the labels change to
  // exponent form, and the axis has one more tick above the last value.
  EXPECT_EQ(labels.y, (Strings{"0", "2E+29", "4E+29", "6E+29", "8E+29", "1E+30", "1.2E+30"}));
  EXPECT_EQ(TestSupport::LabelsThatDoNotFit(*f.Graph1), Strings{});
}

}  // namespace
