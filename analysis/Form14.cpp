#include "analysis/Form14.h"

#include <QChar>
#include <QHeaderView>
#include <QHBoxLayout>
#include <QVBoxLayout>
#include <cmath>

#include "engine/module1.h"
#include "engine/numtext.h"
#include "engine/runtime_failure.h"
#include "engine/tool_run.h"
#include "engine/ui.h"
#include "platform/controls.h"
#include "platform/key_press.h"

using Module1::NumText;
using Module1::OnFailure;
using Module1::ToolRun;
using Module1::TrimNumText;
using Platform::FromEngine;
using Platform::Grid;
using Platform::ToEngine;

namespace {

constexpr double kResidualLimit = 0.01;
constexpr const char* kSingularMatrix = "Singular matrix";

const std::vector<std::string> kZeroPivotLines = {"対角要素が０になり", "計算できません", "係数の行または列を",
                                                  "交換してください"};
const std::vector<std::string> kResidualWarningLines = {"係数がおかしいと", "思われます"};

}  // namespace

Form14::Form14() : Forms::FormBase("Form14") {
  using namespace Platform;
  setWindowTitle("Simultaneous Linear Equation");
  Command1 = MakeButton(this, "Command1");
  Command2 = MakeButton(this, "Command2");
  Command3 = MakeButton(this, "Command3");
  Command4 = MakeButton(this, "Command4");
  Label1 = MakeLabel(this, "Label1", "a1X1 + a2X2 + a3X3 = c");
  Label2 = MakeLabel(this, "Label2");
  Label3 = MakeLabel(this, "Label3");
  Text1 = MakeTextBox(this, "Text1");
  Text2 = MakeTextBox(this, "Text2");
  List1 = new QListWidget(this);
  List1->setObjectName("List1");
  Grid1 = new Grid(this);
  Grid1->setObjectName("Grid1");

  // The two boxes with their labels, the form of an equation, the grid beside the list, and
  // the buttons.
  auto* boxes = new QHBoxLayout;
  boxes->addWidget(Label2);
  boxes->addWidget(Text1);
  boxes->addSpacing(16);
  boxes->addWidget(Label3);
  boxes->addWidget(Text2);
  boxes->addStretch(1);
  Text1->setFixedWidth(60);
  Text2->setFixedWidth(140);
  auto* tables = new QHBoxLayout;
  tables->addWidget(Grid1, 1);
  tables->addWidget(List1);
  Grid1->setMinimumSize(460, 240);
  // Wide enough for an element of the inverse with its sign and seven digits.
  Grid1->horizontalHeader()->setDefaultSectionSize(Grid1->fontMetrics().horizontalAdvance("-0.00000000") + 12);
  List1->setFixedWidth(170);
  auto* buttons = new QHBoxLayout;
  for (QPushButton* b : {Command1, Command3, Command4, Command2}) buttons->addWidget(b);
  buttons->addStretch(1);
  auto* layout = new QVBoxLayout(this);
  layout->addLayout(boxes);
  layout->addWidget(Label1);
  layout->addLayout(tables, 1);
  layout->addLayout(buttons);
  ApplyCaptions(Captions(), 1);

  OnClick(Command1, &Form14::Command1_Click);
  OnClick(Command2, &Form14::Command2_Click);
  OnClick(Command3, &Form14::Command3_Click);
  OnClick(Command4, &Form14::Command4_Click);
  connect(Grid1, &Grid::Click, this, [this] { Run([this] { Grid1_Click(); }); });
  OnKeyPress(this, Text1, [this](int16_t& key) { Text1_KeyPress(key); });
  OnKeyPress(this, Text2, [this](int16_t& key) { Text2_KeyPress(key); });
}

// The window's title and Label1 are the opener's.
std::vector<Platform::Caption> Form14::Captions() {
  return {{Command1, "Go", "開始"},          {Command2, "Close", "中止"}, {Command3, "Determinant", "行列式"},
          {Command4, "Inverse Determi", "逆行列"}, {Label2, "Dimension", "次元"},  {Label3, "Input", "係数入力"}};
}

void Form14::SetJapaneseCaptions() { Platform::ApplyCaptions(Captions(), 2); }

void Form14::form_Load() {
  if (Module1::Language == 2) SetJapaneseCaptions();
  Dimension = 3;
  Text1->setText("3");
  if (Module1::MatrixMode == -1) SetUpEquationGrid();
  if (Module1::MatrixMode == 1) SetUpMatrixGrid();
  ZeroTolerance = 1e-06;
}

void Form14::SetUpEquationGrid() {
  Grid1->SetProperty(Grid::kCols, Dimension + 2);
  Grid1->SetProperty(Grid::kRows, Dimension + 1);
  WriteHeaders(Module1::Language == 1 ? "Coeff" : Module1::Language == 2 ? "係数" : nullptr, Dimension);
  Grid1->SetProperty(Grid::kCol, Dimension + 1);
  Grid1->SetProperty(Grid::kRow, 0);
  Grid1->SetText(" c");
  Grid1->SetProperty(Grid::kCol, 1);
  Grid1->SetProperty(Grid::kRow, 1);
}

void Form14::SetUpMatrixGrid() {
  Grid1->SetProperty(Grid::kCols, Dimension + 1);
  Grid1->SetProperty(Grid::kRows, Dimension + 1);
  WriteHeaders("Coeff", Dimension);
}

void Form14::WriteHeaders(const char* corner, int16_t columns) {
  Grid1->SetProperty(Grid::kCol, 0);
  Grid1->SetProperty(Grid::kRow, 0);
  if (corner) Grid1->SetText(corner);
  for (int j = 1; j <= columns; ++j) {
    Grid1->SetProperty(Grid::kCol, j);
    Grid1->SetProperty(Grid::kRow, 0);
    Grid1->SetText(" a" + TrimNumText(j));
  }
  for (int i = 1; i <= Dimension; ++i) {
    Grid1->SetProperty(Grid::kCol, 0);
    Grid1->SetProperty(Grid::kRow, i);
    Grid1->SetText(" " + NumText(i));
  }
  Grid1->SetProperty(Grid::kCol, 1);
  Grid1->SetProperty(Grid::kRow, 1);
  GridCol = 1;
  GridRow = 1;
}

void Form14::Grid1_Click() {
  GridCol = static_cast<int16_t>(Grid1->Property(Grid::kCol));
  GridRow = static_cast<int16_t>(Grid1->Property(Grid::kRow));
}

// Dimension: letters show in upper case; Enter rebuilds the grid for a dimension from 1 to 10
// (a larger one becomes 10). A text that is no number, or a number below 1 or beyond the
// 16-bit range, leaves the dimension and the grid as they are.
void Form14::Text1_KeyPress(int16_t& KeyAscii) {
  KeyAscii = static_cast<int16_t>(QChar(static_cast<char16_t>(KeyAscii)).toUpper().unicode());
  if (KeyAscii != 13) return;
  const std::string text = ToEngine(Text1->text());
  if (!Module1::IsNumberText(text)) return;
  double v;
  try {
    v = std::nearbyint(Module1::LeadingNumber(text));
  } catch (const Module1::RuntimeFailure&) {
    return;  // beyond the range of a Double
  }
  if (v < 1 || v > 32767) return;
  Dimension = Module1::RoundInt16(v);
  if (Dimension > 10) {
    Dimension = 10;
    Text1->setText("10");
  }
  if (Module1::MatrixMode == -1) SetUpEquationGrid();
  if (Module1::MatrixMode == 1) SetUpMatrixGrid();
}

// Input: Enter writes the box into the current cell and walks on in reading order, the
// right-hand side column included in the equations layout.
void Form14::Text2_KeyPress(int16_t& KeyAscii) {
  if (KeyAscii != 13) return;
  Grid1->SetText(ToEngine(Text2->text()));
  Text2->setText("");
  const int16_t lastColumn = Module1::MatrixMode == -1 ? Dimension + 1 : Dimension;
  if (GridCol < lastColumn) {
    ++GridCol;
  } else {
    GridCol = 1;
    GridRow = GridRow < Dimension ? GridRow + 1 : 1;
  }
  Grid1->SetProperty(Grid::kCol, GridCol);
  Grid1->SetProperty(Grid::kRow, GridRow);
}

void Form14::Command2_Click() { Unload(); }

bool Form14::ReadCell(int row, int col, double& value) {
  Grid1->SetProperty(Grid::kRow, row);
  Grid1->SetProperty(Grid::kCol, col);
  const std::string text = Grid1->Text();
  if (text.empty()) return false;
  if (!Module1::IsNumberText(text)) Module1::Fail(Module1::kTypeMismatch);
  value = Module1::LeadingNumber(text);
  return true;
}

bool Form14::ReadMatrix(std::array<float, 101>& e) {
  int k = 0;
  for (int i = 1; i <= Dimension; ++i)
    for (int j = 1; j <= Dimension; ++j) {
      double v;
      if (!ReadCell(i, j, v)) return false;
      e[k++] = Module1::CheckedSingle(v);
    }
  return true;
}

void Form14::SetMatrixSize() {
  for (int member : {Platform::Matrix::kRows, Platform::Matrix::kColumns, Platform::Matrix::kOrder})
    CBMath1.SetProperty(member, Dimension);
}

void Form14::ShowLines(const std::vector<std::string>& lines) {
  List1->clear();
  for (const std::string& line : lines) List1->addItem(FromEngine(line));
}

// Go: reads the equations row by row (each right-hand side after its coefficients), solves
// them and lists X1..Xn, after a warning when the solution does not satisfy the equations
// as typed. A zero pivot lists why nothing was computed.
void Form14::Command1_Click() {
  ToolRun::Guarded(OnFailure::Describe, [&] {
    Analysis::LinearSystem system;
    system.n = Dimension;
    for (int i = 1; i <= Dimension; ++i) {
      for (int j = 1; j <= Dimension; ++j)
        if (!ReadCell(i, j, system.a[i][j])) return;
      if (!ReadCell(i, Dimension + 1, system.c[i])) return;
    }
    std::array<double, Analysis::kMaxEquations + 1> x{};
    if (!Analysis::SolveGaussJordan(system, x)) return ShowLines(kZeroPivotLines);
    Solution = x;
    std::vector<std::string> lines;
    if (Analysis::ResidualExceeds(system, x, kResidualLimit)) lines = kResidualWarningLines;
    for (int i = 1; i <= Dimension; ++i)
      lines.push_back(" X" + TrimNumText(i) + " = " + NumText(Module1::CheckedSingle(x[i]), Module1::kSingleDigits));
    ShowLines(lines);
  });
}

// Determinant: the single-precision determinant in the list.
void Form14::Command3_Click() {
  ToolRun::Guarded(OnFailure::Describe, [&] {
    std::array<float, 101> e{};
    if (!ReadMatrix(e)) return;
    SetMatrixSize();
    const float determinant = Module1::CheckedSingle(CBMath1.Determinant(e.data()));
    ShowLines({NumText(determinant, Module1::kSingleDigits)});
  });
}

// Inverse: the inverse into the grid (magnitudes below the tolerance as 0) and, every element
// as computed, into the list.
void Form14::Command4_Click() {
  ToolRun::Guarded(OnFailure::Describe, [&] {
    std::array<float, 101> e{};
    if (!ReadMatrix(e)) return;
    SetMatrixSize();
    if (!CBMath1.Inverse(e.data())) return Module1::Ui().MessageBoxOk(kSingularMatrix, "TANDRO");
    const int count = Dimension * Dimension;
    const auto tolerance = static_cast<float>(ZeroTolerance);
    std::vector<std::string> lines;
    for (int k = 0; k < count; ++k) {
      Grid1->SetProperty(Grid::kRow, k / Dimension + 1);
      Grid1->SetProperty(Grid::kCol, k % Dimension + 1);
      if (std::fabs(e[k]) < tolerance) {
        Grid1->SetText("0");
      } else {
        Grid1->SetText(e[k]);
      }
      lines.push_back(NumText(e[k], Module1::kSingleDigits));
    }
    ShowLines(lines);
  });
}
