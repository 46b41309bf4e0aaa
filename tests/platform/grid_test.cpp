// The grid control: cells reached through the current row and column, as the tool windows
// write and read them, and what the user sees and clicks.
#include "platform/grid.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QHeaderView>
#include <QImage>
#include <QLineEdit>
#include <QSignalSpy>
#include <QTest>
#include <string>
#include <vector>

namespace {

using Platform::Grid;

class GridTest : public ::testing::Test {
 protected:
  void SetUp() override {
    grid.resize(480, 320);
    grid.show();
    QApplication::processEvents();
  }
  // Counts in the order the windows set them: columns, then rows.
  void Size(int cols, int rows) {
    grid.SetProperty(Grid::kCols, cols);
    grid.SetProperty(Grid::kRows, rows);
  }
  // A cell is reached as the windows reach it: column, then row, then the text.
  void Write(int col, int row, const std::string& text) {
    Go(col, row);
    grid.SetText(text);
  }
  void Go(int col, int row) {
    grid.SetProperty(Grid::kCol, col);
    grid.SetProperty(Grid::kRow, row);
  }
  std::string Read(int col, int row) {
    Go(col, row);
    return grid.Text();
  }
  static std::string Name(int col, int row) { return std::to_string(col) + "," + std::to_string(row); }
  // Writes the cell's own name into every cell of a cols x rows grid.
  void Fill(int cols, int rows) {
    for (int c = 0; c < cols; ++c)
      for (int r = 0; r < rows; ++r) Write(c, r, Name(c, r));
  }
  QRect CellRect(int row, int col) { return grid.visualRect(grid.model()->index(row, col)); }
  Grid grid;
};

TEST_F(GridTest, WalkWritesAndReadsEveryCellHeadersIncluded) {
  Size(4, 3);
  EXPECT_EQ(grid.Property(Grid::kCols), 4);
  EXPECT_EQ(grid.Property(Grid::kRows), 3);
  Fill(4, 3);
  for (int c = 0; c < 4; ++c)
    for (int r = 0; r < 3; ++r) {
      EXPECT_EQ(grid.CellText(r, c), Name(c, r));
      EXPECT_EQ(Read(c, r), Name(c, r));
    }
  // The walk leaves the last cell it reached current, and that cell is shown selected.
  EXPECT_EQ(grid.Property(Grid::kCol), 3);
  EXPECT_EQ(grid.Property(Grid::kRow), 2);
  EXPECT_EQ(grid.currentRow(), 2);
  EXPECT_EQ(grid.currentColumn(), 3);
  const auto selected = grid.selectedItems();
  ASSERT_EQ(selected.size(), 1);
  EXPECT_EQ(selected[0]->text(), "3,2");
}

TEST_F(GridTest, TextsReadBackUnchanged) {
  Size(2, 2);
  const std::vector<std::string> texts = {"",        " c",  "係数",     "PELMIR形式のﾃﾞｰﾀです",
                                          "  x y  ", "1,5", "-1.5E-07", std::string(300, '9')};
  for (const std::string& text : texts) {
    for (auto [col, row] : {std::pair{0, 0}, {1, 0}, {0, 1}, {1, 1}}) {
      Write(col, row, text);
      EXPECT_EQ(Read(col, row), text) << col << "," << row;
    }
  }
}

TEST_F(GridTest, NumbersShowAsTheirSingleText) {
  struct Case {
    float value;
    const char* text;
  };
  const Case cases[] = {{0, "0"},
                        {0.1f, "0.1"},
                        {-2.5f, "-2.5"},
                        {1.0f / 3, "0.3333333"},
                        {12345678.0f, "1.234568E+07"},
                        {-0.125f, "-0.125"}};
  Size(2, 2);
  for (const Case& c : cases) {
    grid.SetText(c.value);
    EXPECT_EQ(grid.Text(), c.text) << c.value;
  }
  grid.SetText(0);  // the 16-bit 0 of the matrix tools
  EXPECT_EQ(grid.Text(), "0");
}

TEST_F(GridTest, CellsThatStillExistKeepTheirTexts) {
  Size(3, 3);
  Fill(3, 3);
  Size(4, 5);  // growing keeps every text; the new cells are empty
  for (int c = 0; c < 4; ++c)
    for (int r = 0; r < 5; ++r)
      EXPECT_EQ(grid.CellText(r, c), c < 3 && r < 3 ? Name(c, r) : "") << Name(c, r);
  Size(2, 2);
  Size(3, 3);  // cells that went away come back empty
  for (int c = 0; c < 3; ++c)
    for (int r = 0; r < 3; ++r)
      EXPECT_EQ(grid.CellText(r, c), c < 2 && r < 2 ? Name(c, r) : "") << Name(c, r);
}

TEST_F(GridTest, CountsAreBounded) {
  struct Case {
    int cols, rows;
    int wantCols, wantRows;
  };
  const Case cases[] = {
      {3, 0, 3, 0},
      {-1, 2, 0, 2},
      {2, -32768, 2, 0},
      {2, 40000, 2, Grid::kMaxCount},
      {2, 32767, 2, 32767},
      // One slot a cell: a count that would pass the cells' bound is lowered to fit it.
      {32767, 32767, 32767, Grid::kMaxCells / 32767},
  };
  for (const Case& c : cases) {
    Size(1, 1);
    Size(c.cols, c.rows);
    EXPECT_EQ(grid.Property(Grid::kCols), c.wantCols) << c.cols << " x " << c.rows;
    EXPECT_EQ(grid.Property(Grid::kRows), c.wantRows) << c.cols << " x " << c.rows;
    // The far corner of a large grid is an ordinary cell.
    Write(c.wantCols - 1, c.wantRows - 1, "far");
    EXPECT_EQ(grid.CellText(c.wantRows - 1, c.wantCols - 1), c.wantCols > 0 && c.wantRows > 0 ? "far" : "");
  }
}

TEST_F(GridTest, CellOutsideTheGridHoldsNothing) {
  Size(3, 2);
  Fill(3, 2);
  const std::pair<int, int> outside[] = {{-1, 0}, {0, -1}, {3, 0}, {0, 2}, {32767, 32767}, {-32768, -32768}};
  for (auto [col, row] : outside) {
    Go(col, row);
    EXPECT_EQ(grid.Property(Grid::kCol), col);  // kept as set
    EXPECT_EQ(grid.Property(Grid::kRow), row);
    EXPECT_TRUE(grid.selectedItems().isEmpty());
    grid.SetText("lost");
    grid.SetText(1.5f);
    EXPECT_EQ(grid.Text(), "");
    EXPECT_EQ(grid.CellText(row, col), "");
  }
  for (int c = 0; c < 3; ++c)
    for (int r = 0; r < 2; ++r) EXPECT_EQ(grid.CellText(r, c), Name(c, r));
}

TEST_F(GridTest, CurrentCellLeftOutsideByASmallerGridComesBackWithIt) {
  Size(3, 3);
  Write(2, 2, "corner");
  Size(2, 2);
  EXPECT_EQ(grid.Property(Grid::kCol), 2);
  EXPECT_EQ(grid.Property(Grid::kRow), 2);
  EXPECT_TRUE(grid.selectedItems().isEmpty());
  grid.SetText("lost");
  Size(3, 3);
  EXPECT_EQ(grid.currentRow(), 2);
  EXPECT_EQ(grid.currentColumn(), 2);
  EXPECT_EQ(grid.Text(), "");  // neither the old text nor the dropped write
  grid.SetText("new");
  EXPECT_EQ(grid.CellText(2, 2), "new");
}

TEST_F(GridTest, ClickMakesTheCellCurrentAndRaisesClickOnce) {
  Size(3, 4);
  Fill(3, 4);
  Go(1, 1);
  QSignalSpy clicks(&grid, &Grid::Click);
  EXPECT_EQ(clicks.count(), 0);  // setting the current cell is not a click
  QTest::mouseClick(grid.viewport(), Qt::LeftButton, {}, CellRect(3, 2).center());
  EXPECT_EQ(clicks.count(), 1);
  EXPECT_EQ(grid.Property(Grid::kCol), 2);
  EXPECT_EQ(grid.Property(Grid::kRow), 3);
  EXPECT_EQ(grid.Text(), "2,3");
  // A header cell is clicked like any other, and clicking the current cell raises Click again.
  for (int n = 2; n <= 3; ++n) {
    QTest::mouseClick(grid.viewport(), Qt::LeftButton, {}, CellRect(0, 1).center());
    EXPECT_EQ(clicks.count(), n);
    EXPECT_EQ(grid.Property(Grid::kCol), 1);
    EXPECT_EQ(grid.Property(Grid::kRow), 0);
  }
}

TEST_F(GridTest, ArrowKeysMoveTheCurrentCellWithoutAClick) {
  Size(3, 3);
  Go(1, 1);
  QSignalSpy clicks(&grid, &Grid::Click);
  QTest::keyClick(&grid, Qt::Key_Down);
  QTest::keyClick(&grid, Qt::Key_Right);
  EXPECT_EQ(grid.Property(Grid::kRow), 2);
  EXPECT_EQ(grid.Property(Grid::kCol), 2);
  EXPECT_EQ(clicks.count(), 0);
  grid.SetText("here");
  EXPECT_EQ(grid.CellText(2, 2), "here");
}

TEST_F(GridTest, UserCannotEditACell) {
  Size(2, 2);
  Write(1, 1, "kept");
  const QPoint at = CellRect(1, 1).center();
  QTest::mouseDClick(grid.viewport(), Qt::LeftButton, {}, at);
  QTest::keyClicks(&grid, "99");
  QTest::keyClick(&grid, Qt::Key_F2);
  QTest::keyClick(&grid, Qt::Key_Return);
  QApplication::processEvents();
  EXPECT_EQ(grid.CellText(1, 1), "kept");
  EXPECT_EQ(grid.findChild<QLineEdit*>(), nullptr);  // no editor opened
}

TEST_F(GridTest, FirstRowAndColumnLookLikeHeaders) {
  Size(3, 3);
  Go(2, 2);
  const QImage image = grid.grab().toImage();
  const QColor button = grid.palette().button().color(), base = grid.palette().base().color();
  ASSERT_NE(button, base);
  auto colourAt = [&](int row, int col) {
    return image.pixelColor(CellRect(row, col).topLeft() + QPoint(3, 3));
  };
  for (auto [row, col] : {std::pair{0, 0}, {0, 1}, {0, 2}, {1, 0}, {2, 0}})
    EXPECT_EQ(colourAt(row, col), button) << row << "," << col;
  for (auto [row, col] : {std::pair{1, 1}, {1, 2}, {2, 1}})
    EXPECT_EQ(colourAt(row, col), base) << row << "," << col;
}

TEST_F(GridTest, ColumnWidthsInTwips) {
  Size(3, 2);
  grid.SetIndexed(Grid::kColWidth, 1, 1500);
  EXPECT_EQ(grid.columnWidth(1), 100);
  grid.SetIndexed(Grid::kColWidth, 2, -15);
  EXPECT_EQ(grid.columnWidth(2), 0);
  for (int index : {-1, 3, 32767}) grid.SetIndexed(Grid::kColWidth, index, 3000);  // no such column
  EXPECT_EQ(grid.columnWidth(0), grid.horizontalHeader()->defaultSectionSize());
  // The data editor shares the control's width among the columns, in the same unit.
  for (int c = 1; c < 3; ++c) grid.SetIndexed(Grid::kColWidth, c, grid.ControlWidth() / 3);
  EXPECT_NEAR(3 * grid.columnWidth(1), grid.width(), 3);
}

TEST_F(GridTest, DefaultColumnFitsANumberOfTheFivePlacesPattern) {
  Size(2, 2);
  EXPECT_GT(grid.columnWidth(1), grid.fontMetrics().horizontalAdvance("-123.45678"));
}

}  // namespace
