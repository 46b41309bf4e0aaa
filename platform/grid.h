#pragma once
// The grid control of the tool windows (`Grid1`): a table of text cells reached through its
// numbered members. A cell is reached by setting the current column and row and then writing
// or reading the text. Row 0 and column 0 look like headers but are ordinary cells.
//
// Members:
//   9  number of columns, 8 number of rows (from 0 to kMaxCount, the one being set lowered to
//      keep within kMaxCells; cells that still exist keep their texts, others lose them)
//   13 current column, 12 current row (from 0)
//   1  text of the current cell
//   32[i] width of column i, in twips (15 to the pixel)
// A current cell outside the grid is kept as set but holds nothing: writes to it are dropped
// and it reads as "". The user picks the current cell with the mouse or the arrow keys and
// cannot edit a cell: the windows fill cells from their own input boxes.
#include <QTableWidget>
#include <string>

namespace Platform {

class Grid : public QTableWidget {
  Q_OBJECT
 public:
  static constexpr int kText = 1, kRows = 8, kCols = 9, kRow = 12, kCol = 13, kColWidth = 32;
  // The largest count of rows or columns, and of cells in all: the table keeps a slot per cell.
  static constexpr int kMaxCount = 32767, kMaxCells = 1 << 20;

  explicit Grid(QWidget* parent = nullptr);

  // kRows, kCols, kRow, kCol; other members are ignored.
  void SetProperty(int member, int value);
  // kColWidth: the width of column `index` in twips; a column outside the grid is ignored.
  void SetIndexed(int member, int index, int value);
  // kRows and kCols: the counts in effect; kRow and kCol: the values last set.
  int Property(int member) const;
  // The width of the whole control, in the twips of kColWidth.
  int ControlWidth() const;

  // Text of the current cell (UTF-8); a number is shown as its answer text of 7 digits.
  void SetText(const std::string& text);
  void SetText(float value);
  std::string Text() const;
  // The text of any cell, for tests; "" outside the grid.
  std::string CellText(int row, int col) const;

 signals:
  // A user's click on a cell has made it current.
  void Click();

 private:
  bool Inside(int row, int col) const;
  void SetCount(int member, int value);
  // Shows the current cell selected, or nothing when it lies outside the grid.
  void ShowCurrent();

  int row_ = 1, col_ = 1;  // the first cell past the headers
  bool showing_ = false;   // the grid itself is moving Qt's current cell
};

}  // namespace Platform
