/*
 * Holds a table of texts addressed through a current cell, kept in row_ and col_ apart from Qt's
 * own current cell. Property calls move that cell or resize the table, and the text calls then act
 * on it. ShowCurrent copies the position to Qt, while the signal handlers copy the user's moves
 * back. The showing_ flag separates the two directions, so that Qt's reactions to the grid's own
 * changes are not taken for user moves.
 */
#include "platform/grid.h"

#include <QHeaderView>
#include <QStyledItemDelegate>
#include <algorithm>

#include "engine/numtext.h"
#include "platform/controls.h"

namespace Platform {
namespace {

constexpr int kTwipsPerPixel = 15;

// Paints row 0 and column 0 in the colours of a button face, as headers look.
class HeaderCellDelegate : public QStyledItemDelegate {
 public:
  using QStyledItemDelegate::QStyledItemDelegate;

 protected:
  void initStyleOption(QStyleOptionViewItem* option, const QModelIndex& index) const override {
    QStyledItemDelegate::initStyleOption(option, index);
    // Leaves only cells with both indexes above 0 in the normal colours.
    if (index.row() != 0 && index.column() != 0) return;
    option->backgroundBrush = option->palette.button();
    option->palette.setBrush(QPalette::Text, option->palette.buttonText());
  }
};

}  // namespace

Grid::Grid(QWidget* parent) : QTableWidget(parent) {
  horizontalHeader()->hide();
  verticalHeader()->hide();
  setItemDelegate(new HeaderCellDelegate(this));
  setEditTriggers(NoEditTriggers);
  setSelectionMode(SingleSelection);
  setSelectionBehavior(SelectItems);
  // Wide enough for a number of the "###.#####" pattern with its sign.
  horizontalHeader()->setDefaultSectionSize(fontMetrics().horizontalAdvance("-000.00000") + 12);
  verticalHeader()->setDefaultSectionSize(fontMetrics().height() + 6);
  setRowCount(2);
  setColumnCount(2);

  // The user moves the current cell by mouse or keys; a click also raises Click.
  connect(this, &QTableWidget::currentCellChanged, this, [this](int row, int col, int, int) {
    // Without the showing_ test, shrinking to 3 rows with row_ at 5 could let Qt's own move
    // overwrite the 5.
    if (showing_ || row < 0 || col < 0) return;
    row_ = row;
    col_ = col;
  });
  connect(this, &QTableWidget::cellClicked, this, [this](int row, int col) {
    // Set before Click is raised, so that its handler reads the text of the clicked cell.
    row_ = row;
    col_ = col;
    emit Click();
  });
  ShowCurrent();
}

void Grid::SetProperty(int member, int value) {
  switch (member) {
    case kRows:
    case kCols:
      SetCount(member, value);
      break;
    case kRow:
      // Stored unchecked, since the row and column are set one at a time and the pair may lie
      // outside the grid in between.
      row_ = value;
      ShowCurrent();
      break;
    case kCol:
      col_ = value;
      ShowCurrent();
      break;
    default:
      break;
  }
}

void Grid::SetIndexed(int member, int index, int value) {
  if (member != kColWidth || index < 0 || index >= columnCount()) return;
  // A negative width counts as 0, and the division drops the fraction: 1000 twips give 66 pixels.
  setColumnWidth(index, std::max(value, 0) / kTwipsPerPixel);
}

int Grid::Property(int member) const {
  switch (member) {
    case kRows:
      return rowCount();
    case kCols:
      return columnCount();
    case kRow:
      return row_;
    case kCol:
      return col_;
    default:
      return 0;
  }
}

int Grid::ControlWidth() const { return width() * kTwipsPerPixel; }

void Grid::SetText(const std::string& text) {
  if (!Inside(row_, col_)) return;
  if (QTableWidgetItem* cell = item(row_, col_)) {
    cell->setText(FromEngine(text));
  } else {
    // A cell has no item until its first text; the table owns the new one.
    setItem(row_, col_, new QTableWidgetItem(FromEngine(text)));
  }
}

void Grid::SetText(float value) { SetText(Module1::PlainNumText(value, 7)); }

std::string Grid::Text() const { return CellText(row_, col_); }

std::string Grid::CellText(int row, int col) const {
  if (!Inside(row, col)) return "";
  const QTableWidgetItem* cell = item(row, col);
  return cell ? ToEngine(cell->text()) : "";
}

bool Grid::Inside(int row, int col) const {
  return row >= 0 && row < rowCount() && col >= 0 && col < columnCount();
}

// The table keeps a slot for every cell, so the count being set is lowered until the cells
// in all stay within kMaxCells.
void Grid::SetCount(int member, int value) {
  const int other = member == kRows ? columnCount() : rowCount();
  int count = std::clamp(value, 0, kMaxCount);
  // With 100 columns, a request for 20000 rows is cut to 1048576 / 100 = 10485. A zero count on
  // the other side sets no such limit and must not be divided by.
  if (other > 0) count = std::min(count, kMaxCells / other);
  showing_ = true;
  if (member == kRows) {
    setRowCount(count);
  } else {
    setColumnCount(count);
  }
  showing_ = false;
  // Selects the kept position again if the new size has brought it back inside, or clears the
  // selection if it now lies outside.
  ShowCurrent();
}

void Grid::ShowCurrent() {
  showing_ = true;
  if (Inside(row_, col_)) {
    setCurrentCell(row_, col_);
  } else {
    setCurrentIndex(QModelIndex());
    clearSelection();
  }
  showing_ = false;
}

}  // namespace Platform
