// The statistics window: what it says of the store, the column choice, Freq, Ave, Regres and
// MultReg on its boxes, chart and result sheet, and the windows Close takes with it.
#include <gtest/gtest.h>

#include <QTest>
#include <string>
#include <vector>

#include "data/Form25.h"
#include "data/Form26.h"
#include "data/Form27.h"
#include "data/Form29.h"
#include "data/pelmir_file.h"
#include "engine/messages.h"
#include "engine/module1.h"
#include "engine/recordstore.h"
#include "main/Form1.h"
#include "platform/forms.h"
#include "tests/window_test_support.h"

using Module1::RecordStore;
using Platform::Chart;
using Platform::ChartPoint;
using TestSupport::Click;
using TestSupport::Type;

namespace {

// Drives the statistics window through the shared RecordStore: a test fills the store, opens the
// window from the main one, clicks, and reads boxes, chart and error state. ErrorFlag and
// ErrorText outlast a window, so tests that check them after several clicks clear them first.
class StatisticsWindowTest : public TestSupport::WindowTest {
 protected:
  // A table in the store, as the loader or the editor's Memory leaves it.
  static void Store(const std::vector<std::vector<float>>& columns) {
    for (size_t d = 0; d < columns.size(); ++d)
      for (size_t i = 0; i < columns[d].size(); ++i)
        RecordStore.RecData[i + 1].*Module1::kRecColumns[d] = columns[d][i];
    RecordStore.RecColumns = static_cast<int16_t>(columns.size());
    RecordStore.RecCount = static_cast<int16_t>(columns[0].size());
    RecordStore.RecSource = 3;
  }
  // Goes through the main window's button, as a user would. The window reads the store's kind and
  // counts as it opens, so the store is best filled before this call.
  static Form25& Open() {
    Form1& main = Forms::Show<Form1>();
    Click(&main, "Command19");
    return Forms::get<Form25>();
  }
  // The order is median, mode, mean, variance, deviation, slope, intercept, correlation: the first
  // two from Freq, the next three from Ave, the last three from Regres.
  static std::vector<std::string> Boxes(Form25& w) {
    std::vector<std::string> texts;
    for (QLineEdit* box : {w.Text2, w.Text3, w.Text4, w.Text5, w.Text6, w.Text7, w.Text8, w.Text9})
      texts.push_back(box->text().toStdString());
    return texts;
  }
  // Typing alone does not hand the value over; the editor takes it on Return.
  static void Enter(QLineEdit* box, const QString& text) {
    Type(box->window(), box->objectName().toUtf8().constData(), text);
    QTest::keyClick(box, Qt::Key_Return);
  }
};

TEST_F(StatisticsWindowTest, TheStatButtonShowsWhatTheStoreHolds) {
  struct Case {
    int16_t source;
    const char* kind;
    bool counts;
  };
  // Columns and count are the same in each case, so an empty label shows that the kind of data
  // suppresses them and not that they are missing.
  const Case cases[] = {
      {0, "ﾃﾞｰﾀが記録関数に読み込まれていません", false}, {-1, "ﾃﾞｰﾀが記録関数に読み込まれていません", false},
      {1, "WAVE形式のﾃﾞｰﾀです", true},                   {2, "KORVEL形式のﾃﾞｰﾀです", true},
      {3, "PELMIR形式のﾃﾞｰﾀです", true},                 {4, "ﾃﾞｰﾀの形式が違います", false},
  };
  for (const Case& c : cases) {
    RecordStore.RecSource = c.source;
    RecordStore.RecColumns = 2;
    RecordStore.RecCount = 321;
    Form25& w = Open();
    EXPECT_TRUE(w.isVisible());
    EXPECT_EQ(w.windowTitle(), "Statiistical Analysis");
    EXPECT_EQ(w.Label14->text(), QString::fromUtf8(c.kind)) << c.source;
    EXPECT_EQ(w.Label3->text(), c.counts ? "2" : "") << c.source;
    EXPECT_EQ(w.Label4->text(), c.counts ? "321" : "") << c.source;
    EXPECT_EQ(w.Text1->text(), "1");
    EXPECT_TRUE(w.Command6->isEnabled());
    // The next case needs a newly opened window, which reads the changed source.
    Forms::UnloadAll();
    TestSupport::ProcessEvents();
  }
}

TEST_F(StatisticsWindowTest, RefusalsOnAFreshStartLeaveTheWindowAsItWas) {
  // With no columns in the store even the default dimension 1 is too high, so Freq and Ave refuse
  // it. The two regressions check the number of columns and have messages of their own.
  const std::vector<std::pair<const char*, int16_t>> cases = {
      {"Command1", Module1::Msg::kTooManyDimensions},
      {"Command2", Module1::Msg::kTooManyDimensions},
      {"Command3", Module1::Msg::kRegressionTwoColumns},
      {"Command5", Module1::Msg::kMultipleRegressionThreeColumns},
  };
  for (const auto& [button, message] : cases) {
    Form25& w = Open();
    Module1::ErrorFlag = 0;
    Module1::ErrorText.clear();
    Click(&w, button);
    EXPECT_EQ(Module1::ErrorFlag, 1) << button;
    EXPECT_EQ(Module1::ErrorText, Module1::MessageText(message)) << button;
    EXPECT_EQ(Boxes(w), std::vector<std::string>(8)) << button;
    EXPECT_EQ(w.Graph1->DrawCount(), 0) << button;
    EXPECT_FALSE(Forms::IsLoaded<Form26>()) << button;
    Forms::UnloadAll();
    TestSupport::ProcessEvents();
  }
}

TEST_F(StatisticsWindowTest, TheDimensionBoxChoosesTheColumn) {
  Store({{1, 2, 3, 4}, {10, 20, 30, 40}, {-1, -1, -1, 5}});
  // The means 2.5, 25 and .5 tell columns 1, 2 and 3 apart. The halves fit taking 1 away first and
  // then rounding to even: 1.5 becomes 0.5 and then index 0, column 1; 2.5 becomes 1.5 and then
  // index 2, column 3. From " 2 x" the leading number is used.
  const std::vector<std::pair<const char*, const char*>> chosen = {
      {"1", "2.5"}, {"2", "25."}, {"3", ".5"}, {"1.5", "2.5"}, {"2.5", ".5"}, {" 2 x", "25."}};
  for (const auto& [text, mean] : chosen) {
    Form25& w = Open();
    Type(&w, "Text1", text);
    Click(&w, "Command2");
    EXPECT_EQ(w.Text4->text(), mean) << text;
    EXPECT_EQ(Module1::ErrorFlag, 0) << text;
    Forms::UnloadAll();
  }
  for (const char* text : {"4", "99999", "0", "", "word", "-1E300"}) {
    Form25& w = Open();
    // Leaves a good result for column 1 first, so the checks can show that a refused dimension
    // changes neither DimIndex nor the mean already displayed.
    Click(&w, "Command2");
    Type(&w, "Text1", text);
    Module1::ErrorText.clear();
    Click(&w, "Command2");
    Click(&w, "Command1");
    EXPECT_EQ(Module1::ErrorText, Module1::MessageText(Module1::Msg::kTooManyDimensions)) << text;
    EXPECT_EQ(w.DimIndex, 0);
    EXPECT_EQ(w.Text4->text(), "2.5") << text;  // the earlier result stays
    EXPECT_EQ(w.Text2->text(), "") << text;
    Forms::UnloadAll();
  }
}

TEST_F(StatisticsWindowTest, TypedDataThroughTheEditorIsAnalysed) {
  Form25& w = Open();
  Click(&w, "Command4");  // Data
  Form29& editor = Forms::get<Form29>();
  Enter(editor.Text1, "2");
  Enter(editor.Text3, "5");
  // The size has to be entered before the values, which then go in column by column: the first
  // five are x, the next five y.
  for (const char* v : {"1", "2", "3", "4", "6", "2", "4", "6", "8", "9"}) Enter(editor.Text2, v);
  Click(&editor, "Command1");  // Memory
  // Memory also refreshes the statistics window that is already open; it need not be opened again.
  EXPECT_EQ(w.Label14->text(), "PELMIR形式のﾃﾞｰﾀです");
  EXPECT_EQ(w.Label3->text(), "2");
  EXPECT_EQ(w.Label4->text(), "5");

  Module1::VarSource = -1;
  Click(&w, "Command1");  // Freq
  // The class width is (6 - 1) / 100 = 0.05. No class holds more than one of the five values, and
  // on such a tie the lowest class is the mode.
  EXPECT_EQ(w.Text2->text(), "3.");
  EXPECT_EQ(w.Text3->text(), "1.025");  // the centre of class 1 of width .05
  EXPECT_EQ(Module1::VarSource, 1);
  EXPECT_EQ(w.cursor().shape(), Qt::ArrowCursor);
  EXPECT_EQ(w.Graph1->Property(Chart::kKind), Chart::kHistogram);
  const std::vector<ChartPoint> bars = w.Graph1->Points();
  ASSERT_EQ(bars.size(), 100u);
  EXPECT_EQ(w.Graph1->Property(Chart::kPointCount), 100);
  int total = 0;
  for (const ChartPoint& bar : bars) total += static_cast<int>(bar.y);
  EXPECT_EQ(total, 5);
  EXPECT_EQ(bars[0], (ChartPoint{1, 1.0, 1.0}));
  EXPECT_EQ(bars[20].y, 1);  // 2 in class 21
  // The largest value, 6, lies exactly 100 widths above the smallest and is counted in the last
  // class, not in a class 101. Bars stand at the lower edge of their class, here 5.95.
  EXPECT_EQ(bars[99], (ChartPoint{100, static_cast<double>(1.f + 99.f * 0.05f), 1.0}));
  EXPECT_EQ(w.Graph1->DrawCount(), 1);

  Click(&w, "Command2");  // Ave
  EXPECT_EQ(w.Text4->text(), "3.2");
  // The squares sum to 66, and 66 / 5 - 3.2² = 2.96: the variance divides by n. Dividing by n - 1
  // would give 3.7.
  EXPECT_EQ(w.Text5->text(), "2.96");
  EXPECT_EQ(w.Text6->text(), "1.72047");  // the single 1.720465

  Module1::VarSource = -1;
  Click(&w, "Command3");  // Regres: y is column 2
  // The covariance is 114 / 5 - 3.2 * 5.8 = 4.24. Divided by the variance 2.96 it gives the slope
  // 1.43243, and 5.8 - 1.43243 * 3.2 gives the intercept 1.21622.
  EXPECT_EQ(w.Text7->text(), "1.43243");
  EXPECT_EQ(w.Text8->text(), "1.21622");
  EXPECT_EQ(w.Text9->text(), ".96221");
  EXPECT_EQ(Module1::VarSource, 1);
  EXPECT_EQ(w.Graph1->Property(Chart::kKind), Chart::kScatter);
  EXPECT_EQ(w.Graph1->Property(Chart::kScatterSetUpA), 7);
  EXPECT_EQ(w.Graph1->Property(Chart::kScatterSetUpC), 8);
  EXPECT_EQ(w.Graph1->Points(), (std::vector<ChartPoint>{{1, 1, 2}, {2, 2, 4}, {3, 3, 6}, {4, 4, 8}, {5, 6, 9}}));

  Type(&w, "Text1", "2");  // x is column 2, y column 1
  Click(&w, "Command3");
  EXPECT_EQ(w.Graph1->Points(), (std::vector<ChartPoint>{{1, 2, 1}, {2, 4, 2}, {3, 6, 3}, {4, 8, 4}, {5, 9, 6}}));
  // Swapping the axes changes the line but not the correlation, which treats x and y alike.
  EXPECT_EQ(w.Text9->text(), ".96221");
}

TEST_F(StatisticsWindowTest, ResultsShowTheDigitsOfTheirSinglesOnly) {
  Store({{1234.56f, 1234.56f, 1234.56f}, {1, 2, 3}, {1234.56f, 1234.56f, 1234.56f}});
  Form25& w = Open();
  Click(&w, "Command1");  // Freq: median and mode of three equal values
  Click(&w, "Command2");  // Ave
  // As a double the stored single is 1234.56005859375, and those extra digits must not show. A
  // zero is displayed as a lone point, so variance and deviation of equal values read ".".
  EXPECT_EQ(Boxes(w), (std::vector<std::string>{"1234.56", "1234.56", "1234.56", ".", ".", "", "", ""}));
  Type(&w, "Text1", "2");  // Regres: the flat line y = 1234.56
  Click(&w, "Command3");
  EXPECT_EQ(w.Text7->text(), ".");
  EXPECT_EQ(w.Text8->text(), "1234.56");
  Click(&w, "Command5");  // MultReg
  Form26& sheet = Forms::get<Form26>();
  EXPECT_EQ(sheet.Text[1]->text(), "1234.56");
  EXPECT_EQ(sheet.Text[3]->text(), "1234.56");
}

TEST_F(StatisticsWindowTest, ResultsAboveTwoToTheTwentyFourShowTheShortestDigitsOfTheirSingles) {
  // The single of 123456789 is 123456792, the deviation of 1E10 and 3E10 is 10000001024.
  ASSERT_TRUE(Pelmir::ReadPelmir(Module1::ViewSource("PELMIR\r\n1\r\n1\r\n123456789\r\n")));
  Form25& w = Open();
  Click(&w, "Command1");  // Freq
  Click(&w, "Command2");  // Ave
  // Singles near this size are 8 apart, so 123456790 already reads back as the stored 123456792,
  // and the shorter form is shown.
  EXPECT_EQ(Boxes(w), (std::vector<std::string>{"123456790.", "123456790.", "123456790.", ".", ".", "", "", ""}));

  // 3E10 is no exact single and is stored as 30000001024. Half the distance to 1E10 is then
  // 10000000512, and its square, 1.0000001024E20, explains the digit 1 in the middle of the
  // variance.
  Store({{1e10f, 3e10f}});
  Click(&w, "Command2");
  EXPECT_EQ(w.Text4->text(), "20000000000.");
  EXPECT_EQ(w.Text5->text(), "100000010000000000000.");
  EXPECT_EQ(w.Text6->text(), "10000001000.");

  Store({{123456789.f, 123456789.f}, {0, 1}, {1, 3}});
  Click(&w, "Command5");  // MultReg: the sheet's mean of x
  EXPECT_EQ(Forms::get<Form26>().Text[1]->text(), "123456790.");
}

TEST_F(StatisticsWindowTest, FreqTwiceGivesTheSameAndLeavesTheStore) {
  // Unsorted on purpose. The median needs the order 1, 2, 2, 4, 5, and the sorting must happen on
  // a copy so that the store keeps its rows.
  Store({{5, 1, 4, 2, 2}});
  Form25& w = Open();
  Click(&w, "Command1");
  const std::vector<std::string> first = Boxes(w);
  EXPECT_EQ(first[0], "2.");
  Click(&w, "Command1");
  EXPECT_EQ(Boxes(w), first);
  const float stored[] = {5, 1, 4, 2, 2};
  for (int i = 1; i <= 5; ++i) EXPECT_EQ(RecordStore.RecData[i].x, stored[i - 1]);
}

TEST_F(StatisticsWindowTest, RegresWithOneColumnIsRefusedBeforeTheBoxIsRead) {
  Store({{1, 2, 3}});
  Form25& w = Open();
  // 7 is no column either, so the message shows which check comes first: the two-column rule, not
  // the dimension.
  Type(&w, "Text1", "7");
  Click(&w, "Command3");
  EXPECT_EQ(Module1::ErrorText, Module1::MessageText(Module1::Msg::kRegressionTwoColumns));
  EXPECT_EQ(w.Graph1->DrawCount(), 0);
}

TEST_F(StatisticsWindowTest, ConstantDataLeavesTheBoxesOfResultsThatDoNotExist) {
  Store({{2, 2, 2}, {1, 2, 3}});
  Form25& w = Open();
  Click(&w, "Command1");
  Click(&w, "Command2");
  Click(&w, "Command3");
  // With x constant its variance is 0 and no line can be computed, so the three regression boxes
  // stay empty. That is not treated as an error: no flag is set.
  EXPECT_EQ(Boxes(w), (std::vector<std::string>{"2.", "2.", "2.", ".", ".", "", "", ""}));
  EXPECT_EQ(w.Graph1->Points().size(), 3u);  // the scatter is still drawn
  EXPECT_EQ(Module1::ErrorFlag, 0);
}

TEST_F(StatisticsWindowTest, AStoreWithoutPointsIsRefusedWithTheCountMessage) {
  // The reader accepts a table of 3 columns and 0 rows and does not store the values behind them.
  // Three columns satisfy the column checks of all four buttons, which leaves the count as the
  // reason to refuse.
  ASSERT_TRUE(Pelmir::ReadPelmir(Module1::ViewSource("PELMIR\r\n3\r\n0\r\n1\r\n2\r\n3\r\n")));
  ASSERT_EQ(RecordStore.RecCount, 0);
  for (const char* button : {"Command1", "Command2", "Command3", "Command5"}) {
    Form25& w = Open();
    Module1::ErrorText.clear();
    Module1::ErrorFlag = 0;
    Click(&w, button);
    EXPECT_EQ(Module1::ErrorText, Module1::MessageText(Module1::Msg::kRecordCount)) << button;
    EXPECT_EQ(Module1::ErrorFlag, 1);
    EXPECT_EQ(Boxes(w), std::vector<std::string>(8)) << button;
    EXPECT_EQ(w.Graph1->DrawCount(), 0) << button;
    EXPECT_FALSE(Forms::IsLoaded<Form26>()) << button;
    Forms::UnloadAll();
  }
}

TEST_F(StatisticsWindowTest, MultRegFillsTheSheet) {
  // The third column is exactly 1 + 2x + 3y, so the fit is perfect: coefficients 1, 2 and 3 and a
  // multiple correlation of 1. x and y are uncorrelated, hence the lone points, yet with z held
  // fixed their partial correlation is -1.
  Store({{0, 1, 0, 1}, {0, 0, 1, 1}, {1, 3, 4, 6}});
  Form25& w = Open();
  Type(&w, "Text1", "word");  // ignored
  Click(&w, "Command5");
  ASSERT_TRUE(Forms::IsLoaded<Form26>());
  Form26& sheet = Forms::get<Form26>();
  EXPECT_TRUE(sheet.isVisible());
  EXPECT_EQ(sheet.windowTitle(), "Multiple Regression Analysis");
  const char* expected[] = {"", ".5", ".5", "3.5", ".25", ".25", "3.25", ".", ".5", ".75", ".", ".5547", ".83205",
                            "1.", "1.", "-1.", "1.", "2.", "3.", "1."};
  // The sheet's boxes are numbered from 1, so expected[0] is a filler. They run from means,
  // variances and covariances to correlations, partial correlations and the fit.
  for (int i = 1; i <= 19; ++i) EXPECT_EQ(sheet.Text[i]->text(), expected[i]) << "Text" << i;
  EXPECT_EQ(Module1::ErrorFlag, 0);
  EXPECT_EQ(w.Graph1->DrawCount(), 0);

  // Fewer columns: message 49, and the open sheet keeps its values.
  Store({{1, 2}, {3, 4}});
  Click(&w, "Command5");
  EXPECT_EQ(Module1::ErrorText, Module1::MessageText(Module1::Msg::kMultipleRegressionThreeColumns));
  EXPECT_EQ(sheet.Text[17]->text(), "2.");
}

TEST_F(StatisticsWindowTest, JapaneseCaptions) {
  Module1::Language = 2;
  Store({{0, 1, 0, 1}, {0, 0, 1, 1}, {1, 3, 4, 6}});
  // Shown directly and not through Open, which would load the main window and replace the language
  // set above.
  Form25& w = Forms::Show<Form25>();  // the main window would read its language from TANDRO.DEF
  EXPECT_EQ(w.windowTitle(), "統計解析");
  EXPECT_EQ(w.Command5->text(), "重回帰");
  EXPECT_EQ(w.Frame4->title(), "回帰直線");
  Click(&w, "Command5");
  Form26& sheet = Forms::get<Form26>();
  EXPECT_EQ(sheet.windowTitle(), "重回帰分析");
  EXPECT_EQ(sheet.Label[6]->text(), "偏相関");
  EXPECT_EQ(sheet.Label[5]->text(), "重相関");
}

TEST_F(StatisticsWindowTest, CloseTakesTheSheetAndTheEditorWithIt) {
  Store({{0, 1, 0, 1}, {0, 0, 1, 1}, {1, 3, 4, 6}});
  Form25& w = Open();
  Click(&w, "Command5");
  Click(&w, "Command4");
  Click(&w, "Command6");
  // Each button must really have opened its window, or the checks after Close would pass without
  // testing anything.
  ASSERT_TRUE(Forms::IsLoaded<Form26>() && Forms::IsLoaded<Form29>() && Forms::IsLoaded<Form27>());
  EXPECT_TRUE(Forms::get<Form27>().isVisible());
  Click(&w, "Command8");
  TestSupport::ProcessEvents();
  EXPECT_FALSE(Forms::IsLoaded<Form25>());
  EXPECT_FALSE(Forms::IsLoaded<Form26>());
  EXPECT_FALSE(Forms::IsLoaded<Form27>());
  EXPECT_FALSE(Forms::IsLoaded<Form29>());
  // Close takes the windows opened from this one, but the main window that opened it stays.
  EXPECT_TRUE(Forms::IsLoaded<Form1>());
}

TEST_F(StatisticsWindowTest, PrintSendsTheWindowsAndTheSheetsImages) {
  TestSupport::RecordingPrinter printer;
  Platform::InstallPrinter(&printer);
  Store({{0, 1, 0, 1}, {0, 0, 1, 1}, {1, 3, 4, 6}});
  Form25& w = Open();
  Click(&w, "Command7");
  Click(&w, "Command5");
  Click(&Forms::get<Form26>(), "Command2");
  // The printer is a local of this test. It is withdrawn before the ASSERT, which could leave the
  // function early with the platform still pointing at it.
  Platform::InstallPrinter(nullptr);
  ASSERT_EQ(printer.images.size(), 2u);
  // The images arrive in click order, each the full size of the window it came from.
  EXPECT_EQ(printer.images[0].size(), w.size());
  EXPECT_EQ(printer.images[1].size(), Forms::get<Form26>().size());
  // On the sheet Command1 closes and Command2 prints; the statistics window it belongs to stays
  // open.
  Click(&Forms::get<Form26>(), "Command1");
  TestSupport::ProcessEvents();
  EXPECT_FALSE(Forms::IsLoaded<Form26>());
}

}  // namespace
