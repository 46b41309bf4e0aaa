// The test window: its state on opening and reopening, the danger-rate options and the Record
// Function box, the t, F and chi-square tests on typed figures and on the store, their refusals,
// and the verdicts in both languages.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "data/Form25.h"
#include "data/Form27.h"
#include "engine/messages.h"
#include "engine/module1.h"
#include "engine/recordstore.h"
#include "main/Form1.h"
#include "platform/forms.h"
#include "tests/window_test_support.h"

using Module1::RecordStore;
using TestSupport::Click;
using TestSupport::Type;

namespace {

// The verdicts are expected in Japanese under both languages; the last test compares these same
// strings with Language 1 and with Language 2.
constexpr const char* kMeanDiffers = "標本の平均値は、母集団と異なる";
constexpr const char* kMeanDoesNotDiffer = "標本の平均値は、母集団と異なるとは言えない";
constexpr const char* kVariancesDiffer = "２標本の分散は異なる";
constexpr const char* kVariancesDoNotDiffer = "２標本の分散は異なるとは言えない";
// For the chi-square test the hedged wording goes with a statistic above the point, the reverse of
// the mean and variance pairs: 10 against 5.99 gives this text, 10 against 12.59 gives the next
// one.
constexpr const char* kDoesNotFit = "適合するとは言えない";
constexpr const char* kFits = "適合すると言える";

using Row = std::vector<std::string>;

// The helpers are static because they work on the one global store and on the loaded windows, not
// on the fixture. A test that uses the store fills it first, then opens the window, then types and
// clicks.
class TestWindowTest : public TestSupport::WindowTest {
 protected:
  // The columns must have equal lengths and there must be at least one, as RecCount is taken from
  // the first. Values left in RecData by an earlier, wider or longer store are not cleared;
  // RecColumns and RecCount alone mark what counts.
  static void Store(const std::vector<std::vector<float>>& columns, int16_t source = 3) {
    for (size_t d = 0; d < columns.size(); ++d)
      for (size_t i = 0; i < columns[d].size(); ++i)
        RecordStore.RecData[i + 1].*Module1::kRecColumns[d] = columns[d][i];
    RecordStore.RecColumns = static_cast<int16_t>(columns.size());
    RecordStore.RecCount = static_cast<int16_t>(columns[0].size());
    RecordStore.RecSource = source;
  }
  // Stat, then Test, as a user opens it.
  static Form27& Open() {
    // Form25 stays loaded behind the test window, which is what lets Dimension type into its box
    // afterwards.
    Form1& main = Forms::Show<Form1>();
    Click(&main, "Command19");
    Click(&Forms::get<Form25>(), "Command6");
    return Forms::get<Form27>();
  }
  // Text1 to Text6, as typed.
  static void Fill(Form27& w, const Row& texts) {
    // A shorter row fills the boxes from the front and leaves the rest as they were: {"2", "-1"}
    // sets the population's mean and deviation and touches nothing of the sample. More than six
    // texts would run past the names.
    const char* names[] = {"Text1", "Text2", "Text3", "Text4", "Text5", "Text6"};
    for (size_t i = 0; i < texts.size(); ++i) Type(&w, names[i], QString::fromStdString(texts[i]));
  }
  // The order is mean, deviation, count for the population or first sample, then the same three
  // for the second, so index 3 starts the lower row.
  static Row Rows(Form27& w) {
    Row texts;
    for (QLineEdit* box : {w.Text1, w.Text2, w.Text3, w.Text4, w.Text5, w.Text6})
      texts.push_back(box->text().toStdString());
    return texts;
  }
  // Statistic, table point and verdict, in that order. Numbers come as the window writes them: a
  // whole number keeps its point ("1."), a fraction has no leading zero (".7746") and zero is a
  // bare ".".
  static Row Result(Form27& w) {
    return {w.Text7->text().toStdString(), w.Text8->text().toStdString(), w.Label8->text().toStdString()};
  }
  // Needs Form25 loaded, so it is called after Open.
  static void Dimension(const char* text) { Type(&Forms::get<Form25>(), "Text1", text); }
  // The flag stays at 1 once raised, so callers set it to 0 just before the click; otherwise an
  // earlier refusal would satisfy this check.
  static void ExpectRefused(int16_t message, const std::string& what) {
    EXPECT_EQ(Module1::ErrorFlag, 1) << what;
    EXPECT_EQ(TestSupport::ErrorWindowText().toStdString(), std::string(Module1::MessageText(message))) << what;
  }
};

TEST_F(TestWindowTest, ReopeningStartsAgainAtFivePerCentWithEmptyBoxes) {
  // The first round leaves typed figures, a result, the 1 per cent option and the Record box
  // behind; the second round's checks fail if any of that survives the unloading.
  for (int opening = 0; opening < 2; ++opening) {
    Form27& w = Open();
    EXPECT_TRUE(w.isVisible());
    EXPECT_EQ(w.windowTitle(), "Test");
    EXPECT_TRUE(w.Option1->isChecked()) << opening;
    EXPECT_FALSE(w.Check1->isChecked()) << opening;
    EXPECT_EQ(w.DangerRate, 5) << opening;
    EXPECT_EQ(w.UseRecord, -1) << opening;
    EXPECT_EQ(Rows(w), Row(6, "")) << opening;
    EXPECT_EQ(Result(w), Row(3, "")) << opening;
    // With sigma 2 and 16 values the statistic is (10.5 - 10) / (2 / 4) = 1, so there is a real
    // result to be forgotten.
    Fill(w, {"10", "2", "", "10.5", "-1", "16"});
    Click(&w, "Command1");
    ASSERT_EQ(Result(w)[0], "1.");
    Click(&w, "Option2");
    Click(&w, "Check1");
    Click(&w, "Command4");
    // Pending events have to run before the window counts as unloaded.
    TestSupport::ProcessEvents();
    EXPECT_FALSE(Forms::IsLoaded<Form27>());
  }
}

TEST_F(TestWindowTest, TheOptionsAndTheRecordBoxSetTheFormVariables) {
  Form27& w = Open();
  // The values expected after the click, given that the steps before it have already been taken on
  // the same window.
  struct Step {
    const char* control;
    int16_t rate, useRecord;
  };
  // A second click on a chosen option changes nothing, while Check1 flips between -1 and 1. The
  // mixed order shows that the rate and the store mode do not disturb each other.
  const Step steps[] = {{"Option2", 1, -1}, {"Option2", 1, -1}, {"Check1", 1, 1},
                        {"Option1", 5, 1},  {"Check1", 5, -1},  {"Option2", 1, -1}};
  for (const Step& s : steps) {
    Click(&w, s.control);
    EXPECT_EQ(w.DangerRate, s.rate) << s.control;
    EXPECT_EQ(w.UseRecord, s.useRecord) << s.control;
  }
}

TEST_F(TestWindowTest, TheTestsOnTypedFigures) {
  struct Case {
    const char* button;
    const char* option;
    Row boxes, result;
  };
  // A deviation of -1 means not given. With the sample's own deviation the divisor is s / sqrt(n -
  // 1): (11 - 10) / (2 / sqrt(16)) = 2, and for 36 values sqrt(35) / 2 = 2.95804. F compares n s^2
  // / (n - 1): 20 * 4 / 19 = 4.2105 over 10 * 1 / 9 = 1.1111 gives 3.78947.
  const Case cases[] = {
      // t with the population deviation known: the normal point.
      {"Command1", "Option1", {"10", "2", "", "10.5", "-1", "16"}, {"1.", "1.95996", kMeanDoesNotDiffer}},
      {"Command1", "Option2", {"10", "2", "", "10.5", "-1", "16"}, {"1.", "2.57582", kMeanDoesNotDiffer}},
      // t with the sample deviation: n - 1 degrees of freedom.
      {"Command1", "Option1", {"10", "-1", "", "11", "2", "17"}, {"2.", "2.12", kMeanDoesNotDiffer}},
      {"Command1", "Option1", {"10", "-1", "", "12", "2", "17"}, {"4.", "2.12", kMeanDiffers}},
      {"Command1", "Option2", {"10", "-1", "", "12", "2", "17"}, {"4.", "2.921", kMeanDiffers}},
      {"Command1", "Option1", {"10", "-1", "", "11", "2", "36"}, {"2.95804", "2.0315", kMeanDiffers}},
      {"Command1", "Option1", {"10", "-1", "", "10", "2", "17"}, {".", "2.12", kMeanDoesNotDiffer}},
      // F: the larger deviation first.
      {"Command2", "Option1", {"", "1", "10", "", "2", "20"}, {"3.78947", "2.97083", kVariancesDiffer}},
      {"Command2", "Option1", {"", "2", "10", "", "2", "10"}, {"1.", "3.19", kVariancesDoNotDiffer}},
      // The table's points as written there, not the digits their singles do not have.
      {"Command2", "Option1", {"", "1", "2", "", "1", "2"}, {"1.", "161.4", kVariancesDoNotDiffer}},
      {"Command2", "Option2", {"", "1", "2", "", "1", "2"}, {"1.", "4052.", kVariancesDoNotDiffer}},
      // A statistic above 2^24: the shortest digits of the single 999999864832.
      {"Command2", "Option1", {"", "1000", "5", "", ".001", "5"}, {"999999860000.", "6.39", kVariancesDiffer}},
  };
  Form27& w = Open();
  for (const Case& c : cases) {
    const std::string what = std::string(c.button) + " " + c.boxes[1] + " " + c.boxes[3] + " " + c.option;
    // The danger rate is chosen before the test button is clicked, since the table point depends
    // on it: the same figures give 1.95996 at 5 per cent and 2.57582 at 1.
    Click(&w, c.option);
    Fill(w, c.boxes);
    Click(&w, c.button);
    EXPECT_EQ(Module1::ErrorFlag, 0) << what;
    EXPECT_EQ(Result(w), c.result) << what;
    EXPECT_EQ(Rows(w), c.boxes) << what;  // box mode writes no box of the rows
  }
}

TEST_F(TestWindowTest, RefusedTestsKeepTheLastResult) {
  struct Case {
    const char* button;
    Row boxes;
    int16_t message;
  };
  // The boxes that matter are those of the button's own test. For chi-square, two empty counts and
  // a count of 1 are different errors: the first names no degrees of freedom, the second leaves 1
  // - 1 = 0 of them.
  const Case cases[] = {
      {"Command1", {"10", "", "", "11", "2", "17"}, Module1::Msg::kBadInput},    // an empty sigma is given
      {"Command1", {"10", "-1", "", "11", "-1", "17"}, Module1::Msg::kBadInput},  // neither deviation
      {"Command1", {"10", "-1", "", "11", "2", "1"}, Module1::Msg::kBadInput},    // no degree of freedom
      {"Command1", {"10", "0", "", "11", "-1", "16"}, Module1::Msg::kBadInput},   // sigma 0 divides
      {"Command1", {"10", "-1", "", "11", "2", "40000"}, Module1::Msg::kBadInput},  // count beyond 16 bits
      {"Command2", {"", "-1", "10", "", "2", "20"}, Module1::Msg::kBadInput},
      {"Command2", {"", "1", "10", "", "2", "0"}, Module1::Msg::kBadInput},
      {"Command2", {"", "1", "10", "", "2", "1"}, Module1::Msg::kBadInput},
      {"Command2", {"", "1", "10", "", "0", "20"}, Module1::Msg::kBadInput},
      {"Command3", {"", "", "", "", "", ""}, Module1::Msg::kNoDegreesOfFreedom},
      {"Command3", {"", "", "1", "", "", ""}, Module1::Msg::kBadInput},
  };
  // Two usable columns, so the chi-square cases can only be refused for their counts. Check1 stays
  // off and the t and F cases read the boxes.
  Store({{10, 20, 30}, {20, 20, 20}});
  Form27& w = Open();
  // A valid test first, (12 - 10) / (2 / sqrt(16)) = 4, so that there is a result which a refusal
  // could wrongly clear or overwrite.
  Fill(w, {"10", "-1", "", "12", "2", "17"});
  Click(&w, "Command1");
  const Row before = Result(w);
  ASSERT_EQ(before[0], "4.");
  for (const Case& c : cases) {
    const std::string what = std::string(c.button) + " " + c.boxes[1] + " " + c.boxes[2] + " " + c.boxes[5];
    Module1::ErrorFlag = 0;
    Fill(w, c.boxes);
    Click(&w, c.button);
    ExpectRefused(c.message, what);
    EXPECT_EQ(Result(w), before) << what;
  }
}

TEST_F(TestWindowTest, TheTTestOnTheStoreWritesTheSampleRow) {
  struct Case {
    const char* dimension;
    Row population;  // Text1, Text2
    Row sampleRow, result;
  };
  // Column 1 has mean 2.5 and deviation sqrt(1.25) = 1.118034, the squares being divided by n.
  // Then t = 0.5 / (1.118034 / sqrt(3)) = .7746 with 3 degrees of freedom; with sigma 1 it is 0.5
  // / (1 / sqrt(4)) = 1. A bad dimension is refused before the row is written, a zero deviation
  // after it.
  const Case cases[] = {
      {"1", {"2", "-1"}, {"2.5", "1.118034", "4"}, {".7746", "3.182", kMeanDoesNotDiffer}},
      // The known deviation wins: the sample's is written as -1.
      {"1", {"2", "1"}, {"2.5", "-1", "4"}, {"1.", "1.95996", kMeanDoesNotDiffer}},
      {"2", {"0", "-1"}, {"20", "0", "4"}, {"", "", ""}},  // a constant column: s 0 divides
      {"3", {"2", "-1"}, {"", "", ""}, {"", "", ""}},       // no third column
      {"0", {"2", "-1"}, {"", "", ""}, {"", "", ""}},
  };
  Store({{1, 2, 3, 4}, {20, 20, 20, 20}});
  for (const Case& c : cases) {
    // The window is opened afresh for every case, so an empty sample row means that nothing was
    // written, not that an older row was left.
    Form27& w = Open();
    Click(&w, "Check1");
    Dimension(c.dimension);
    Fill(w, c.population);
    Module1::ErrorFlag = 0;
    Click(&w, "Command1");
    const std::string what = std::string(c.dimension) + " " + c.population[1];
    const Row rows = Rows(w);
    // Skips Text1 to Text3, the population's row, which the test reads but the cases do not
    // compare.
    EXPECT_EQ(Row(rows.begin() + 3, rows.end()), c.sampleRow) << what;
    EXPECT_EQ(Result(w), c.result) << what;
    // The message follows from how far the test got: no sample row means that the dimension was
    // refused, a filled row without a result means that the figures were.
    if (c.result[0].empty())
      ExpectRefused(c.sampleRow[0].empty() ? Module1::Msg::kTooManyDimensions : Module1::Msg::kBadInput, what);
    Forms::UnloadAll();
    TestSupport::ProcessEvents();
  }
}

TEST_F(TestWindowTest, TheFTestOnTheStoreWritesBothRows) {
  struct Case {
    std::vector<std::vector<float>> columns;
    const char* dimension;
    Row rows, result;
    int16_t message;
  };
  // Dimension d compares columns d and d + 1, so the last column cannot be named. Columns 1 and 2
  // have variances 1.25 and 5, hence F = 4; column 3 has mean 3 and variance 48 / 4 = 12, hence 12
  // / 5 = 2.4 and 12 / 1.25 = 9.6. Single-point columns get their rows written with deviation 0
  // before the refusal.
  const Case cases[] = {
      {{{1, 2, 3, 4}, {2, 4, 6, 8}}, "1", {"2.5", "1.118034", "4", "5", "2.236068", "4"},
       {"4.", "9.28", kVariancesDoNotDiffer}, 0},
      {{{1, 2, 3, 4}, {2, 4, 6, 8}, {1, 1, 1, 9}}, "2", {"5", "2.236068", "4", "3", "3.464102", "4"},
       {"2.4", "9.28", kVariancesDoNotDiffer}, 0},
      // Not rounded: 1.5 names the columns 0.5 and 1.5, rounded to the first and the third.
      {{{1, 2, 3, 4}, {2, 4, 6, 8}, {1, 1, 1, 9}}, "1.5", {"2.5", "1.118034", "4", "3", "3.464102", "4"},
       {"9.6", "9.28", kVariancesDiffer}, 0},
      {{{1, 2, 3, 4}, {2, 4, 6, 8}}, "1.5", Row(6, ""), {"", "", ""}, Module1::Msg::kTooManyDimensions},
      {{{5}, {6}}, "1", {"5", "0", "1", "6", "0", "1"}, {"", "", ""}, Module1::Msg::kBadInput},
      {{{1, 2, 3, 4}, {2, 4, 6, 8}}, "2", Row(6, ""), {"", "", ""}, Module1::Msg::kTooManyDimensions},
      {{{1, 2, 3, 4}}, "1", Row(6, ""), {"", "", ""}, Module1::Msg::kTooManyDimensions},
  };
  for (const Case& c : cases) {
    // A narrower store keeps the old values of the later columns in memory, so the cases with a
    // column too few depend on RecColumns being checked.
    Store(c.columns);
    Form27& w = Open();
    Click(&w, "Check1");
    Dimension(c.dimension);
    Module1::ErrorFlag = 0;
    Click(&w, "Command2");
    const std::string what = std::string(c.dimension) + " of " + std::to_string(c.columns.size());
    EXPECT_EQ(Rows(w), c.rows) << what;
    EXPECT_EQ(Result(w), c.result) << what;
    if (c.message != 0) ExpectRefused(c.message, what);
    Forms::UnloadAll();
    TestSupport::ProcessEvents();
  }
}

TEST_F(TestWindowTest, StoreModeLoadsTheStatisticsWindowHiddenForItsDimension) {
  Store({{1, 2, 3, 4}});
  // Shown directly, without the main or the statistics window, so Form25 is not there when the
  // test needs its dimension.
  Form27& w = Forms::Show<Form27>();
  Click(&w, "Check1");
  Fill(w, {"2", "-1"});
  Click(&w, "Command1");
  ASSERT_TRUE(Forms::IsLoaded<Form25>());
  EXPECT_FALSE(Forms::get<Form25>().isVisible());
  // The freshly loaded box holds 1, so the first column is tested and the statistic is the .7746
  // of the same figures in the t test above.
  EXPECT_EQ(Forms::get<Form25>().Text1->text(), "1");
  EXPECT_EQ(Result(w)[0], ".7746");
}

TEST_F(TestWindowTest, AnEmptyStoreIsRefusedInStoreMode) {
  // Two columns are enough for both the t and the F test at dimension 1, which leaves the count of
  // 0 as the reason for the refusal.
  Store({{1}, {1}});
  RecordStore.RecCount = 0;
  Form27& w = Open();
  Click(&w, "Check1");
  for (const char* button : {"Command1", "Command2"}) {
    Module1::ErrorFlag = 0;
    Fill(w, {"2", "-1"});
    Click(&w, button);
    ExpectRefused(Module1::Msg::kRecordCount, button);
    EXPECT_EQ(Result(w), Row(3, "")) << button;
  }
}

TEST_F(TestWindowTest, TheChiSquareTestReadsTheStoreAndTheCountBoxes) {
  struct Case {
    std::vector<std::vector<float>> columns;
    int16_t source;
    const char *firstCount, *secondCount, *option;
    Row result;
    int16_t message;
  };
  const std::vector<std::vector<float>> fit = {{10, 20, 30}, {20, 20, 20}};
  // The first column is observed, the second expected: 100 / 20 + 0 + 100 / 20 = 10. One count
  // gives n - 1 degrees of freedom, two give (a - 1)(b - 1): 3 and 4 make 6, 6 and 10 make 45. The
  // counts come from the boxes, not from the three stored rows. Sources 3 and 4 are accepted, 1
  // and 2 refused.
  const Case cases[] = {
      {fit, 3, "3", "", "Option1", {"10.", "5.99", kDoesNotFit}, 0},
      {fit, 3, "3", "", "Option2", {"10.", "9.21", kDoesNotFit}, 0},
      {fit, 4, "", "3", "Option1", {"10.", "5.99", kDoesNotFit}, 0},
      {fit, 3, "3", "4", "Option1", {"10.", "12.59", kFits}, 0},
      {fit, 3, "6", "10", "Option1", {"10.", "61.65", kFits}, 0},
      {{{5, 7}, {5, 7}}, 3, "2", "", "Option1", {".", "3.84", kFits}, 0},
      {fit, 1, "3", "", "Option1", {"", "", ""}, Module1::Msg::kRecordFormat},  // WAVE samples
      {fit, 2, "3", "", "Option1", {"", "", ""}, Module1::Msg::kRecordFormat},  // a .tdr file
      {{{10, 20, 30}}, 3, "3", "", "Option1", {"", "", ""}, Module1::Msg::kRecordFormat},
      {{{10, 20}, {20, 0}}, 3, "2", "", "Option1", {"", "", ""}, Module1::Msg::kBadInput},  // expected 0
  };
  for (const Case& c : cases) {
    Store(c.columns, c.source);
    Form27& w = Open();
    Click(&w, "Check1");  // no part in the chi-square test
    Click(&w, c.option);
    Fill(w, {"", "", c.firstCount, "", "", c.secondCount});
    Module1::ErrorFlag = 0;
    Click(&w, "Command3");
    const std::string what = std::string(c.firstCount) + "," + c.secondCount + " source " + std::to_string(c.source);
    EXPECT_EQ(Result(w), c.result) << what;
    // Unlike the t and F tests in store mode, this one writes nothing into the rows, whether it
    // succeeds or is refused.
    EXPECT_EQ(Rows(w), Row({"", "", c.firstCount, "", "", c.secondCount})) << what;
    if (c.message != 0) ExpectRefused(c.message, what);
    Forms::UnloadAll();
    TestSupport::ProcessEvents();
  }
}

TEST_F(TestWindowTest, AFigureBeyondSinglePrecisionIsAnOverflowAndWritesNothing) {
  Form27& w = Open();
  // 1e39 is a valid number but exceeds the largest single, about 3.4e38. It ends in a message box,
  // not in the error window that ExpectRefused looks at.
  Fill(w, {"1e39", "-1", "", "1", "1", "10"});
  Click(&w, "Command1");
  ASSERT_EQ(TestSupport::Dialogs().messageBoxes.size(), 1u);
  EXPECT_EQ(TestSupport::Dialogs().messageBoxes[0].first, "Overflow");
  EXPECT_EQ(Result(w), Row(3, ""));
}

TEST_F(TestWindowTest, JapaneseCaptionsAndTheSameVerdicts) {
  struct Case {
    int16_t language;
    const char *title, *close, *deviationHeading, *option;
  };
  const Case cases[] = {{1, "Test", "Close", "Standard deviation", "5 %"},
                        {2, "検定", "中止", "  標準       偏差", "5 %"}};
  for (const Case& c : cases) {
    Forms::Show<Form1>();  // the main window takes its language from the settings file
    // Set after the main window is shown and before the test window opens; the other way round the
    // settings file would replace the language.
    Module1::Language = c.language;
    Form27& w = Open();
    EXPECT_EQ(w.windowTitle().toStdString(), c.title);
    EXPECT_EQ(w.Command4->text().toStdString(), c.close);
    EXPECT_EQ(w.Label3->text().toStdString(), c.deviationHeading);
    EXPECT_EQ(w.Option1->text().toStdString(), c.option);
    Fill(w, {"10", "-1", "", "12", "2", "17"});
    Click(&w, "Command1");
    EXPECT_EQ(Result(w), Row({"4.", "2.12", kMeanDiffers})) << c.language;
    Fill(w, {"10", "-1", "", "11", "2", "17"});
    Click(&w, "Command1");
    EXPECT_EQ(Result(w), Row({"2.", "2.12", kMeanDoesNotDiffer})) << c.language;
    EXPECT_EQ(TestSupport::TextsThatDoNotFit(&w), std::vector<std::string>()) << c.language;  // the longest verdict
    Fill(w, {"", "2", "10", "", "2", "10"});
    Click(&w, "Command2");
    EXPECT_EQ(Result(w), Row({"1.", "3.19", kVariancesDoNotDiffer})) << c.language;
    // Pictures are saved only when the environment names a folder for them; no check depends on
    // it.
    if (qEnvironmentVariableIsSet("TANDRO_SCREENSHOTS"))
      w.grab().save(QString("%1/Form27-result-%2.png").arg(qEnvironmentVariable("TANDRO_SCREENSHOTS")).arg(c.language));
    Forms::UnloadAll();
    TestSupport::ProcessEvents();
  }
}

}  // namespace
