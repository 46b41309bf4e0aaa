// The statistical data editor: opened on the store, counts typed into its boxes, values typed
// through Input, Memory into the store and File into the data table; every Data button.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTest>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "analysis/Form16.h"
#include "analysis/Form8.h"
#include "data/Form25.h"
#include "data/Form29.h"
#include "data/pelmir_file.h"
#include "data/wave_file.h"
#include "engine/module1.h"
#include "engine/recordstore.h"
#include "main/Form1.h"
#include "platform/forms.h"
#include "plots/Form2.h"
#include "tests/data/loader_test_support.h"
#include "tests/window_test_support.h"

using Module1::RecordStore;
using TestSupport::Click;
using TestSupport::Dialogs;
using TestSupport::Type;

namespace {

using Cell = std::pair<int, int>;  // (column, row)

// Each test sets the store or the language first, then opens the editor, which takes its grid from
// them at that moment. The helpers work through the boxes and the mouse, so the editor's own
// handlers run.
class DataEditorTest : public TestSupport::WindowTest {
 protected:
  static Form29& OpenEditor() {
    OpenDataEditor();
    return Forms::get<Form29>();
  }
  // Types into a box and presses Enter.
  static void Enter(QLineEdit* box, const QString& text) {
    Type(box->window(), box->objectName().toUtf8().constData(), text);
    QTest::keyClick(box, Qt::Key_Return);
  }
  // Cells here are (column, row), while CellText and the grid's model take the row first. Swapping
  // them compares the wrong cell without an error.
  static Cell Current(Form29& editor) {
    return {editor.Grid1->Property(Platform::Grid::kCol), editor.Grid1->Property(Platform::Grid::kRow)};
  }
  static void ClickCell(Form29& editor, int col, int row) {
    Platform::Grid* grid = editor.Grid1;
    // A cell outside the viewport has no point that a mouse click could hit, so it is scrolled
    // into view before its rectangle is used.
    grid->scrollTo(grid->model()->index(row, col));
    QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, grid->visualRect(grid->model()->index(row, col)).center());
  }
  static void Record(int16_t source, int16_t columns, int16_t count) {
    // All three values of a point are written whatever the column count: point 4 is 2, -4, 104.
    // With fewer columns the rest stays in memory as stale data, which one test relies on.
    for (int i = 1; i <= count; ++i) RecordStore.RecData[i] = {i / 2.f, -static_cast<float>(i), 100.f + i};
    RecordStore.RecColumns = columns;
    RecordStore.RecCount = count;
    RecordStore.RecSource = source;
  }
  QString PlmText() const {
    // A file that cannot be opened yields a text that no expected content equals, so the
    // comparison fails with a readable reason.
    QFile file(Dir() + "/PELMIR.PLM");
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString("(missing)");
  }
};

TEST_F(DataEditorTest, WithNothingRecordedOneEmptyColumnOfFiveRows) {
  // The store is given 2 columns and 9 points on purpose: sources 0 and -1 mean nothing recorded,
  // and the editor must ignore those counts.
  for (int16_t source : {0, -1}) {
    Record(source, 2, 9);
    Form29& editor = OpenEditor();
    EXPECT_TRUE(editor.isVisible());
    EXPECT_EQ(editor.windowTitle(), "Statistical Data");
    EXPECT_EQ(editor.Text1->text(), "1");
    EXPECT_EQ(editor.Text3->text(), "5");
    // The grid counts its heading column and heading row too, so one column of five values is 2 by
    // 6.
    EXPECT_EQ(editor.Grid1->Property(Platform::Grid::kCols), 2);
    EXPECT_EQ(editor.Grid1->Property(Platform::Grid::kRows), 6);
    EXPECT_EQ(editor.Grid1->CellText(0, 0), " Dim");
    EXPECT_EQ(editor.Grid1->CellText(0, 1), " 1 ");
    EXPECT_EQ(editor.Grid1->CellText(5, 0), " 5 ");
    for (int j = 1; j <= 5; ++j) EXPECT_EQ(editor.Grid1->CellText(j, 1), "");
    EXPECT_EQ(Current(editor), Cell(1, 1));
    Forms::UnloadAll();
  }
}

TEST_F(DataEditorTest, ShowsTheRecordedColumns) {
  Record(4, 2, 200);
  Form29& editor = OpenEditor();
  EXPECT_EQ(editor.Text1->text(), "2");
  EXPECT_EQ(editor.Text3->text(), "200");
  EXPECT_EQ(editor.Grid1->Property(Platform::Grid::kCols), 3);
  EXPECT_EQ(editor.Grid1->Property(Platform::Grid::kRows), 201);
  EXPECT_EQ(editor.Grid1->CellText(0, 2), " 2 ");
  EXPECT_EQ(editor.Grid1->CellText(200, 0), " 200 ");
  // Point 1 holds 0.5 and -1, point 200 holds 100 and -200; the first and last rows show that
  // neither end is shifted by the headings.
  EXPECT_EQ(editor.Grid1->CellText(1, 1), ".5");
  EXPECT_EQ(editor.Grid1->CellText(1, 2), "-1");
  EXPECT_EQ(editor.Grid1->CellText(200, 1), "100");
  EXPECT_EQ(editor.Grid1->CellText(200, 2), "-200");
  EXPECT_EQ(Current(editor), Cell(1, 1));
}

TEST_F(DataEditorTest, AStoreOfNoPointsShowsOneEmptyRowAndTheCountZero) {
  // The text gives the keyword, 2 columns and 0 points. The 4 and 5 after that are surplus values,
  // which must not appear as a point.
  ASSERT_TRUE(Pelmir::ReadPelmir(Module1::ViewSource("PELMIR\r\n2\r\n0\r\n4\r\n5\r\n")));
  Form29& editor = OpenEditor();
  EXPECT_EQ(editor.Text1->text(), "2");
  EXPECT_EQ(editor.Text3->text(), "0");
  // One data row remains below the heading so that there is a cell to type into, but its row
  // number is left blank.
  EXPECT_EQ(editor.Grid1->Property(Platform::Grid::kRows), 2);
  EXPECT_EQ(editor.Grid1->CellText(1, 0), "");
  EXPECT_EQ(editor.Grid1->CellText(1, 1), "");
  EXPECT_EQ(editor.Grid1->CellText(1, 2), "");
  EXPECT_EQ(Current(editor), Cell(1, 1));
  Enter(editor.Text1, "3");  // a rebuilt grid has no row of the store either
  EXPECT_EQ(editor.Grid1->Property(Platform::Grid::kRows), 2);
  for (int d = 1; d <= 3; ++d) EXPECT_EQ(editor.Grid1->CellText(1, d), "") << d;
  EXPECT_EQ(editor.Text3->text(), "0");
  // A value typed into the row is no point of the store until Data Num counts it.
  Enter(editor.Text2, "8");
  EXPECT_EQ(editor.Grid1->CellText(1, 1), "8");
  // Memory takes its count from the box, still 0, and not from the rows of the grid; the typed 8
  // is therefore not stored although the new column count is.
  Click(&editor, "Command1");
  EXPECT_EQ(RecordStore.RecCount, 0);
  EXPECT_EQ(RecordStore.RecColumns, 3);
}

TEST_F(DataEditorTest, AnEmptyFileLoadedAfterAFullOneShowsNoneOfItsValues) {
  struct Case {
    const char *full, *empty;
    std::string fullBytes, emptyBytes;
    const char* firstValue;  // of the full file, in cell (1, 1)
  };
  const float samples[] = {0, 1, 2};
  // Both full files hold three points, so their values are still in the store's array when the
  // empty file sets the count to 0. The first WAVE sample, 0, appears as -128.
  const Case cases[] = {
      {"full.tdr", "empty.tdr", "TANDRO\r\n3\r\n0\r\n1\r\n5\r\n7\r\n9\r\n", "TANDRO\r\n0\r\n0\r\n1\r\n", "5"},
      {"full.wav", "empty.wav", Wave::WaveBytes(samples), Wave::WaveBytes({}), "-128"},
  };
  for (const Case& c : cases) {
    LoaderTest::WriteFile(Dir() + "/" + c.full, c.fullBytes);
    LoaderTest::WriteFile(Dir() + "/" + c.empty, c.emptyBytes);
    LoaderTest::LoadFile(c.full);
    Click(&Forms::Show<Form1>(), "Command19");  // Stat
    Form25& statistics = Forms::get<Form25>();
    Click(&statistics, "Command4");  // Data
    ASSERT_EQ(Forms::get<Form29>().Text3->text(), "3") << c.full;
    EXPECT_EQ(Forms::get<Form29>().Grid1->CellText(1, 1), c.firstValue) << c.full;
    // The editor has to be gone before the second file is opened in it, because Data only raises
    // an editor that is still open and would show the old grid.
    Click(&Forms::get<Form29>(), "Command3");
    TestSupport::ProcessEvents();

    LoaderTest::LoadFile(c.empty);
    ASSERT_EQ(RecordStore.RecCount, 0) << c.empty;
    Click(&statistics, "Command4");
    Form29& editor = Forms::get<Form29>();
    EXPECT_EQ(editor.Text3->text(), "0") << c.empty;
    EXPECT_EQ(editor.Grid1->Property(Platform::Grid::kRows), 2) << c.empty;
    EXPECT_EQ(editor.Grid1->CellText(1, 0), "") << c.empty;
    EXPECT_EQ(editor.Grid1->CellText(1, 1), "") << c.empty;

    // File and Memory write no point either.
    Click(&editor, "Command2");
    // The header still names one column and a count of 0, and the blank row adds no line after it.
    EXPECT_EQ(PlmText(), "PELMIR\r\n1\r\n0\r\n") << c.empty;
    Click(&editor, "Command1");
    // Memory marks the data as source 3 even when it stores no point.
    EXPECT_EQ(RecordStore.RecSource, 3);
    EXPECT_EQ(RecordStore.RecCount, 0) << c.empty;
    EXPECT_EQ(statistics.Label4->text(), "0") << c.empty;
    // Run by hand so that the second pair of files starts from a fresh fixture. SetUp follows even
    // after the last pair, which gives the framework's own TearDown something to match.
    TearDown();
    SetUp();
  }
}

TEST_F(DataEditorTest, CountBoxesOnEnter) {
  struct Case {
    // A pointer to member, so that one table serves both boxes; it is applied to the editor opened
    // for the case.
    QLineEdit* Form29::*box;
    const char* typed;
    int cols, rows;     // the grid's data columns and rows after Enter
    const char* shown;  // the box afterwards
  };
  // Columns are held within 1 to 3 and rows within 1 to 5000. The box is rewritten when its number
  // falls outside: 3.6 becomes 3, text or an empty box becomes 1. 2.5 lies inside, so it stays as
  // typed and gives 2 columns. 1E99 is limited as well and must not overflow.
  const Case cases[] = {
      {&Form29::Text1, "4", 3, 5, "3"},         {&Form29::Text1, "2", 2, 5, "2"},
      {&Form29::Text1, "3.6", 3, 5, "3"},       {&Form29::Text1, "2.5", 2, 5, "2.5"},
      {&Form29::Text1, "0", 1, 5, "1"},         {&Form29::Text1, "x", 1, 5, "1"},
      {&Form29::Text1, "-7", 1, 5, "1"},        {&Form29::Text1, "1E99", 3, 5, "3"},
      {&Form29::Text3, "6000", 1, 5000, "5000"}, {&Form29::Text3, "99999", 1, 5000, "5000"},
      {&Form29::Text3, "12", 1, 12, "12"},       {&Form29::Text3, "", 1, 1, "1"},
      {&Form29::Text3, "0.4", 1, 1, "1"},        {&Form29::Text3, "-1E99", 1, 1, "1"},
  };
  for (const Case& c : cases) {
    // A new editor per case, so the count that is not typed stands at its starting value of 1
    // column or 5 rows.
    Form29& editor = OpenEditor();
    Enter(editor.*c.box, c.typed);
    EXPECT_EQ(editor.Grid1->Property(Platform::Grid::kCols), c.cols + 1) << c.typed;
    EXPECT_EQ(editor.Grid1->Property(Platform::Grid::kRows), c.rows + 1) << c.typed;
    EXPECT_EQ((editor.*c.box)->text(), c.shown) << c.typed;
    Forms::UnloadAll();
  }
}

TEST_F(DataEditorTest, CountBoxesUpperCaseWhatIsTyped) {
  Form29& editor = OpenEditor();
  Type(&editor, "Text1", "2e0");
  EXPECT_EQ(editor.Text1->text(), "2E0");
  Type(&editor, "Text3", "1d1x");
  EXPECT_EQ(editor.Text3->text(), "1D1X");
  QTest::keyClick(editor.Text3, Qt::Key_Return);
  // D is read as an exponent and the trailing X is ignored: 1D1X is 10 rows, 11 with the heading.
  EXPECT_EQ(editor.Grid1->Property(Platform::Grid::kRows), 11);
  // The value box keeps its case, since File writes a cell exactly as it was typed.
  Type(&editor, "Text2", "abc");
  EXPECT_EQ(editor.Text2->text(), "abc");
}

TEST_F(DataEditorTest, RaisingDimShowsTheStaleColumnsOfTheStore) {
  // One column is declared, but Record also wrote the second and third values of the points, and
  // those appear once the column count is raised.
  Record(3, 1, 4);
  Form29& editor = OpenEditor();
  Enter(editor.Text1, "3");
  EXPECT_EQ(editor.Grid1->CellText(4, 2), "-4");
  EXPECT_EQ(editor.Grid1->CellText(4, 3), "104");
}

TEST_F(DataEditorTest, EnterInACountBoxKeepsTypedCellsOnlyWhenNothingIsRecorded) {
  // With source 0 there is no store to reload from, so the typed cell survives the rebuilding.
  // With source 3 the cells are filled from the store again and the first shows .5.
  for (int16_t source : {0, 3}) {
    Record(source, 1, 5);
    Form29& editor = OpenEditor();
    Enter(editor.Text2, "typed");
    Enter(editor.Text1, "2");
    EXPECT_EQ(editor.Grid1->CellText(1, 1), source == 0 ? "typed" : ".5") << source;
    EXPECT_EQ(Current(editor), Cell(1, 1)) << source;
    Forms::UnloadAll();
  }
}

TEST_F(DataEditorTest, InputWalksDownTheColumnsAndBackToTheFirstCell) {
  Form29& editor = OpenEditor();
  Enter(editor.Text1, "2");
  Enter(editor.Text3, "3");
  // Down column 1, on to the top of column 2, and from the last cell back to (1, 1). The seventh
  // entry overwrites the first value.
  const std::vector<Cell> walk = {{1, 1}, {1, 2}, {1, 3}, {2, 1}, {2, 2}, {2, 3}, {1, 1}};
  for (size_t i = 0; i < walk.size(); ++i) {
    EXPECT_EQ(Current(editor), walk[i]) << i;
    Enter(editor.Text2, QString::number(i + 1));
    EXPECT_EQ(editor.Text2->text(), "");
    EXPECT_EQ(editor.Grid1->CellText(walk[i].second, walk[i].first), std::to_string(i + 1));
  }
  EXPECT_EQ(editor.Grid1->CellText(1, 1), "7");  // overwritten on the way round
  EXPECT_EQ(Current(editor), Cell(1, 2));
}

// The grid's current cell and the position of the walk are separate. Memory and File move the
// first to the last cell and leave the second alone, so one value lands in the last cell and the
// next follows the old walk. A click on a cell sets both.
TEST_F(DataEditorTest, AfterMemoryOrFileTypingStartsAtTheLastCellThenFollowsTheWalk) {
  for (const char* button : {"Command1", "Command2"}) {
    // Filled again for each button, as Memory in the first round has written the typed cells to
    // the store.
    Record(3, 2, 3);
    Form29& editor = OpenEditor();
    Enter(editor.Text2, "a");  // (1, 1); the walk stands at (1, 2)
    Click(&editor, button);
    EXPECT_EQ(Current(editor), Cell(2, 3)) << button;
    Enter(editor.Text2, "b");
    EXPECT_EQ(editor.Grid1->CellText(3, 2), "b") << button;
    EXPECT_EQ(Current(editor), Cell(1, 3)) << button;  // the cell after (1, 2)
    ClickCell(editor, 2, 1);
    // CurCol and CurRow carry the walk, so after the click at (2, 1) the next value goes there and
    // the cell after it is (2, 2).
    EXPECT_EQ(editor.CurCol, 2);
    EXPECT_EQ(editor.CurRow, 1);
    Enter(editor.Text2, "c");
    EXPECT_EQ(editor.Grid1->CellText(1, 2), "c") << button;
    EXPECT_EQ(Current(editor), Cell(2, 2)) << button;
    Forms::UnloadAll();
  }
}

TEST_F(DataEditorTest, MemoryStoresTheLeadingNumbersAndTellsTheStatisticsWindow) {
  Record(0, 0, 0);
  // A range left from earlier data; Memory must not change it.
  RecordStore.RecXMin = -3;
  RecordStore.RecXMax = 4;
  Form29& editor = OpenEditor();
  Forms::Unload<Form25>();  // Memory loads it again
  Enter(editor.Text3, "3");
  // Only the number at the start of a cell counts: "abc" gives 0, " 2.5" gives 2.5 despite the
  // blank, and "1,5" stops at the comma and gives 1.
  for (const char* cell : {"abc", " 2.5", "1,5"}) Enter(editor.Text2, cell);
  Click(&editor, "Command1");
  EXPECT_EQ(RecordStore.RecSource, 3);
  EXPECT_EQ(RecordStore.RecColumns, 1);
  EXPECT_EQ(RecordStore.RecCount, 3);
  EXPECT_EQ(RecordStore.RecData[1].x, 0.f);
  EXPECT_EQ(RecordStore.RecData[2].x, 2.5f);
  EXPECT_EQ(RecordStore.RecData[3].x, 1.f);
  EXPECT_EQ(RecordStore.RecXMin, -3.f);
  EXPECT_EQ(RecordStore.RecXMax, 4.f);
  ASSERT_TRUE(Forms::IsLoaded<Form25>());
  Form25& statistics = Forms::get<Form25>();
  EXPECT_FALSE(statistics.isVisible());
  // A dimension of 3 no longer fits the single column stored, and the second Memory has to set the
  // box back to 1.
  statistics.Text1->setText("3");
  Click(&editor, "Command1");
  Forms::Show<Form25>();
  EXPECT_EQ(statistics.Label14->text(), "PELMIR形式のﾃﾞｰﾀです");
  EXPECT_EQ(statistics.Label3->text(), "1");
  EXPECT_EQ(statistics.Label4->text(), "3");
  EXPECT_EQ(statistics.Text1->text(), "1");
}

TEST_F(DataEditorTest, MemoryOfANumberBeyondSinglePrecisionLeavesTheStore) {
  Record(3, 1, 2);
  Form29& editor = OpenEditor();
  Enter(editor.Text2, "7");
  Enter(editor.Text2, "1E39");
  // Rebuilding also returns the walk to (1, 1), so the next 1E39 goes into the first cell and the
  // conversion fails at once.
  Enter(editor.Text1, "2");  // the grid rebuilt: the store's values again
  Enter(editor.Text2, "1E39");
  Click(&editor, "Command1");
  ASSERT_EQ(Dialogs().messageBoxes.size(), 1u);
  EXPECT_EQ(Dialogs().messageBoxes[0].first, "Overflow");
  // The box already said 2 columns, but the store keeps 1: an overflow must leave the old counts
  // and the old points together.
  EXPECT_EQ(RecordStore.RecColumns, 1);
  EXPECT_EQ(RecordStore.RecData[1].x, .5f);
}

TEST_F(DataEditorTest, FileWritesTheCellsAsTypedAndReadsBack) {
  Form29& editor = OpenEditor();
  Enter(editor.Text1, "2");
  // Ten entries fill 2 columns of 5 rows in the order of the walk. An empty entry also moves on by
  // one cell.
  for (const char* cell : {"1", " 2.5", "", "abc", "-.5", "x", "3", "4", "5", "6"}) Enter(editor.Text2, cell);
  Click(&editor, "Command2");
  // The values follow the header column by column, with blanks, empty cells and words unchanged.
  EXPECT_EQ(PlmText(), "PELMIR\r\n2\r\n5\r\n1\r\n 2.5\r\n\r\nabc\r\n-.5\r\nx\r\n3\r\n4\r\n5\r\n6\r\n");
  EXPECT_TRUE(Dialogs().messageBoxes.empty());
  EXPECT_EQ(RecordStore.RecSource, 0);  // File leaves the store alone

  ASSERT_TRUE(Pelmir::ReadPelmir(Module1::ViewSource(PlmText().toStdString())));
  EXPECT_EQ(RecordStore.RecColumns, 2);
  EXPECT_EQ(RecordStore.RecCount, 5);
  // What was written as text comes back as numbers: the empty cell, "abc" and "x" are read as 0.
  const float x[] = {1, 2.5f, 0, 0, -.5f}, y[] = {0, 3, 4, 5, 6};
  for (int j = 1; j <= 5; ++j) {
    EXPECT_EQ(RecordStore.RecData[j].x, x[j - 1]) << j;
    EXPECT_EQ(RecordStore.RecData[j].y, y[j - 1]) << j;
  }
}

TEST_F(DataEditorTest, AFileThatCannotBeWrittenSaysWhyAndKeepsTheOldFile) {
  // Opening a folder for writing fails, which produces the error without depending on access
  // rights.
  ASSERT_TRUE(QDir(Dir()).mkdir("PELMIR.PLM"));  // a folder where the file should go
  Form29& editor = OpenEditor();
  Click(&editor, "Command2");
  ASSERT_EQ(Dialogs().messageBoxes.size(), 1u);
  EXPECT_EQ(Dialogs().messageBoxes[0].second, "エラー");
  EXPECT_EQ(Dialogs().exclamations, 1);
  EXPECT_NE(Dialogs().messageBoxes[0].first.find("PELMIR.PLM"), std::string::npos) << Dialogs().messageBoxes[0].first;
  EXPECT_TRUE(QFileInfo(Dir() + "/PELMIR.PLM").isDir());
}

TEST_F(DataEditorTest, JapaneseCaptionsAndCornerHeader) {
  // Set before the editor is opened, as the captions and the corner cell are filled in on loading.
  Module1::Language = 2;
  Form29& editor = OpenEditor();
  EXPECT_EQ(editor.windowTitle(), "データ");
  EXPECT_EQ(editor.Command1->text(), "ﾒﾓﾘ");
  EXPECT_EQ(editor.Label2->text(), "係数入力");
  EXPECT_EQ(editor.Grid1->CellText(0, 0), " 次元");
}

TEST_F(DataEditorTest, CloseUnloadsTheEditor) {
  Form29& editor = OpenEditor();
  Click(&editor, "Command3");
  TestSupport::ProcessEvents();
  EXPECT_FALSE(Forms::IsLoaded<Form29>());
}

// Records the pointer shapes a window is given.
class CursorChanges : public QObject {
 public:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() != QEvent::CursorChange) return false;
    const Qt::CursorShape shape = static_cast<QWidget*>(watched)->cursor().shape();
    // Repeated changes to the same shape are recorded once, so the list shows the order of the
    // shapes and not how often they were set.
    if (shapes.empty() || shapes.back() != shape) shapes.push_back(shape);
    // False lets the event go on to the window; the filter only watches.
    return false;
  }
  std::vector<Qt::CursorShape> shapes;
};

TEST_F(DataEditorTest, TheStatisticsWindowsDataShowsTheHourglassWhileTheEditorLoads) {
  Form25& statistics = Forms::Show<Form25>();
  CursorChanges changes;
  statistics.installEventFilter(&changes);
  Click(&statistics, "Command4");
  EXPECT_TRUE(Forms::get<Form29>().isVisible());
  // Exactly two entries: the hourglass came first, and the arrow was restored after the editor had
  // opened.
  EXPECT_EQ(changes.shapes, (std::vector<Qt::CursorShape>{Qt::WaitCursor, Qt::ArrowCursor}));
  statistics.removeEventFilter(&changes);
  // An open editor is only raised: what was typed into it stays.
  Forms::get<Form29>().Text2->setText("typed");
  Click(&statistics, "Command4");
  EXPECT_EQ(Forms::get<Form29>().Text2->text(), "typed");
}

TEST_F(DataEditorTest, TheGraphWindowsDataShowsThePlottedPoints) {
  Form1& main = Forms::Show<Form1>();
  Type(&main, "Text1", "x^2");
  Click(&main, "Command2");
  Form2& graph = Forms::get<Form2>();
  // From 0 to 2 in 4 steps of 0.5 gives 5 points, both ends included, so the last pair is 2 and 4.
  Type(&graph, "Text1", "0");
  Type(&graph, "Text2", "2");
  Type(&graph, "Text3", "4");
  Click(&graph, "Command1");
  // Makes sure that the statistics window found loaded below was loaded by the Data button and not
  // by the plot.
  ASSERT_FALSE(Forms::IsLoaded<Form25>());
  Click(&graph, "Command8");
  Form29& editor = Forms::get<Form29>();
  EXPECT_TRUE(editor.isVisible());
  EXPECT_TRUE(Forms::IsLoaded<Form25>());
  EXPECT_FALSE(Forms::get<Form25>().isVisible());  // loaded hidden by the hourglass
  EXPECT_EQ(Forms::get<Form25>().cursor().shape(), Qt::ArrowCursor);
  EXPECT_EQ(editor.Text1->text(), "2");
  EXPECT_EQ(editor.Text3->text(), "5");
  const char* xs[] = {"0", ".5", "1", "1.5", "2"};
  const char* ys[] = {"0", ".25", "1", "2.25", "4"};
  for (int j = 1; j <= 5; ++j) {
    EXPECT_EQ(editor.Grid1->CellText(j, 1), xs[j - 1]) << j;
    EXPECT_EQ(editor.Grid1->CellText(j, 2), ys[j - 1]) << j;
  }
}

TEST_F(DataEditorTest, TheDataButtonsOfTheDifferentialAndDelayWindowsOpenTheEditor) {
  Forms::Show<Form1>();
  const std::vector<std::pair<std::function<QWidget&()>, const char*>> buttons = {
      {[]() -> QWidget& { return Forms::Show<Form8>(); }, "Command5"},
      {[]() -> QWidget& { return Forms::Show<Form16>(); }, "Command4"},
  };
  // The store is filled before each window opens and the same three points are expected, since
  // these buttons show what is already recorded.
  for (const auto& [open, data] : buttons) {
    Module1::RecordStore.RecSource = 4;
    Module1::RecordStore.RecColumns = 2;
    for (int i = 1; i <= 3; ++i) Module1::StoreRecordPoint(static_cast<int16_t>(i), i, i * 0.5f, 0);
    QWidget& window = open();
    Click(&window, data);
    Form29& editor = Forms::get<Form29>();
    EXPECT_TRUE(editor.isVisible()) << data;
    EXPECT_EQ(editor.Text3->text(), "3");
    EXPECT_EQ(editor.Grid1->CellText(3, 2), "1.5");
    // If the editor stayed open, the second button would merely raise it and the checks would pass
    // on the first one's grid.
    Forms::Unload<Form29>();
    TestSupport::ProcessEvents();
  }
}

}  // namespace
