#pragma once
// The delay recurrence window: the sequence y(0), y(1), ... in which the main window's
// expression gives each new value from the earlier ones through timestep(k) = y(t - k), from
// M initial values typed into a grid, drawn on a chart and recorded into the store.
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <cstdint>

#include "analysis/delay_recurrence.h"
#include "platform/captions.h"
#include "platform/chart.h"
#include "platform/forms.h"
#include "platform/grid.h"

class Form16 : public Forms::FormBase {
  Q_OBJECT
 public:
  Form16();
  void form_Load() override;
  void SetJapaneseCaptions();
  std::vector<Platform::Caption> Captions();

  void Command1_Click();  // Go
  void Command2_Click();  // Close
  void Command3_Click();  // Print
  void Command4_Click();  // Data
  void Grid1_Click();
  void Text2_KeyPress(int16_t& KeyAscii);  // Init Value

  // Rows 1..M of the initial values, "0" in each.
  void SetUpGrid();
  // Time step t as chart point t + 1 at x = t.
  void PlotPoint(int16_t t, double y);

  QPushButton *Command1, *Command2, *Command3, *Command4;
  QGroupBox *Frame1, *Frame2;
  QLineEdit *Text1, *Text2;
  Platform::Grid* Grid1;
  Platform::Chart* Graph1;

  int16_t GridCol = 1, GridRow = 1;
  Analysis::DelayRing DelayRing{};
  int16_t StepCount = 10;
  int16_t MaxDelay = 0;

 private:
  // Reads the initial values of rows 1..M into the ring; false at an empty cell.
  bool ReadInitialValues();
};
