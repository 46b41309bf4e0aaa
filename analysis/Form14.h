#pragma once
// The linear-equation and matrix window: n simultaneous linear equations solved by
// elimination (MatrixMode -1), or the determinant and inverse of an n × n matrix (MatrixMode 1),
// typed cell by cell into a grid through the Input box.
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "analysis/elimination.h"
#include "platform/captions.h"
#include "platform/forms.h"
#include "platform/grid.h"
#include "platform/matrix.h"

class Form14 : public Forms::FormBase {
  Q_OBJECT
 public:
  Form14();
  void form_Load() override;
  void SetJapaneseCaptions();
  std::vector<Platform::Caption> Captions();

  void Command1_Click();  // Go
  void Command2_Click();  // Close
  void Command3_Click();  // Determinant
  void Command4_Click();  // Inverse
  void Grid1_Click();
  void Text1_KeyPress(int16_t& KeyAscii);  // Dimension
  void Text2_KeyPress(int16_t& KeyAscii);  // Input

  // The headers of the grid for the current dimension, in either layout.
  void SetUpEquationGrid();
  void SetUpMatrixGrid();

  QPushButton *Command1, *Command2, *Command3, *Command4;
  QLabel *Label1, *Label2, *Label3;
  QLineEdit *Text1, *Text2;
  QListWidget* List1;
  Platform::Grid* Grid1;
  Platform::Matrix CBMath1;

  int16_t Dimension = 3;
  int16_t GridCol = 1, GridRow = 1;
  std::array<double, Analysis::kMaxEquations + 1> Solution{};
  double ZeroTolerance = 0;

 private:
  // The headers of row 0 and column 0 for columns 1..n, then the walk back at (1, 1).
  void WriteHeaders(const char* corner, int16_t columns);
  // Makes the cell current and reads it: false for an empty cell, a "Type mismatch" failure
  // for a text that is not a number.
  bool ReadCell(int row, int col, double& value);
  // The n × n matrix row by row into e, in single precision; false at an empty cell.
  bool ReadMatrix(std::array<float, 101>& e);
  void SetMatrixSize();
  void ShowLines(const std::vector<std::string>& lines);
};
