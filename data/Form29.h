#pragma once
// The statistical data editor: the recorded-data store as a grid of one to three columns,
// typed into through the Input box, copied back into the store (Memory) or written to the data
// table (File).
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <cstdint>

#include "platform/captions.h"
#include "platform/forms.h"
#include "platform/grid.h"

class Form29 : public Forms::FormBase {
  Q_OBJECT
 public:
  Form29();
  void form_Load() override;
  void SetJapaneseCaptions();
  std::vector<Platform::Caption> Captions();

  // The grid of DimCount columns and PointCount rows (one empty row for a count of 0), its
  // headers, and the store's values.
  void SetUpGrid();
  void Text1_KeyPress();  // Enter in the Dim box
  void Text2_KeyPress();  // Enter in the Input box
  void Text3_KeyPress();  // Enter in the Data Num box
  void Grid1_Click();
  void Command1_Click();  // Memory
  void Command2_Click();  // File
  void Command3_Click();  // Close

  Platform::Grid* Grid1;
  QPushButton *Command1, *Command2, *Command3;
  QLineEdit *Text1, *Text2, *Text3;
  QLabel *Label1, *Label2, *Label3;

  int16_t DimCount = 1;
  int16_t PointCount = 5;
  int16_t CurCol = 1;
  int16_t CurRow = 1;

 private:
  // Makes cell (d, j) current and returns its text.
  std::string CellAt(int d, int j);
};

// What every Data button does: opens the data editor, with the hourglass on the statistics
// window meanwhile (which loads that window hidden when it is not loaded).
void OpenDataEditor();
