#include "data/Form29.h"

#include <QDir>
#include <QGridLayout>
#include <QValidator>
#include <algorithm>

#include "data/Form25.h"
#include "data/pelmir_file.h"
#include "engine/module1.h"
#include "engine/numtext.h"
#include "engine/recordstore.h"
#include "engine/runtime_failure.h"
#include "engine/ui.h"
#include "platform/controls.h"
#include "platform/text_fields.h"

namespace {

using Platform::Grid;
using Platform::ToEngine;

constexpr int16_t kMaxColumns = 3;

// Every key typed into the box is upper-cased.
class UpperCase : public QValidator {
 public:
  using QValidator::QValidator;
  State validate(QString& input, int&) const override {
    input = input.toUpper();
    return Acceptable;
  }
};

// A count box on Enter: the number it spells, rounded half to even, at most `cap` (compared
// before rounding) and at least 1; the box shows a count it was lowered or raised to.
int16_t ReadEditorCount(QLineEdit* box, int16_t cap) {
  const double v = Module1::LeadingNumber(ToEngine(box->text()));
  int16_t n = v > cap ? cap : v < 0.5 ? int16_t{0} : Module1::RoundInt16(v);
  bool changed = v > cap;
  if (n < 1) {
    n = 1;
    changed = true;
  }
  if (changed) box->setText(Platform::FromEngine(Module1::PlainNumText(n)));
  return n;
}

// Grid column d (from 1) is column d - 1 of the store.
float Module1::RecPoint::*ColumnValue(int d) { return Module1::kRecColumns[d - 1]; }

}  // namespace

Form29::Form29() : FormBase("Form29") {
  using Platform::MakeButton;
  using Platform::MakeLabel;
  using Platform::MakeTextBox;
  Command3 = MakeButton(this, "Command3");
  Command2 = MakeButton(this, "Command2");
  Command1 = MakeButton(this, "Command1");
  Text3 = MakeTextBox(this, "Text3");
  Text2 = MakeTextBox(this, "Text2");
  Text1 = MakeTextBox(this, "Text1");
  Grid1 = new Grid(this);
  Grid1->setObjectName("Grid1");
  Label3 = MakeLabel(this, "Label3");
  Label2 = MakeLabel(this, "Label2");
  Label1 = MakeLabel(this, "Label1");
  Text1->setValidator(new UpperCase(Text1));
  Text3->setValidator(new UpperCase(Text3));

  auto* layout = new QGridLayout(this);
  layout->addWidget(Grid1, 0, 0, 1, 4);
  layout->addWidget(Label1, 1, 0);
  layout->addWidget(Text1, 1, 1);
  layout->addWidget(Label3, 2, 0);
  layout->addWidget(Text3, 2, 1);
  layout->addWidget(Label2, 3, 0);
  layout->addWidget(Text2, 3, 1);
  layout->addWidget(Command1, 1, 3);
  layout->addWidget(Command2, 2, 3);
  layout->addWidget(Command3, 3, 3);
  layout->setColumnStretch(2, 1);
  layout->setRowStretch(0, 1);
  resize(420, 460);
  Platform::ApplyCaptions(Captions(), 1);

  OnClick(Command1, &Form29::Command1_Click);
  OnClick(Command2, &Form29::Command2_Click);
  OnClick(Command3, &Form29::Command3_Click);
  connect(Text1, &QLineEdit::returnPressed, this, [this] { Run([this] { Text1_KeyPress(); }); });
  connect(Text2, &QLineEdit::returnPressed, this, [this] { Run([this] { Text2_KeyPress(); }); });
  connect(Text3, &QLineEdit::returnPressed, this, [this] { Run([this] { Text3_KeyPress(); }); });
  connect(Grid1, &Grid::Click, this, [this] { Run([this] { Grid1_Click(); }); });
}

std::vector<Platform::Caption> Form29::Captions() {
  return {{this, "Statistical Data", "データ"}, {Command3, "Close", "中止"}, {Command2, "File", "ﾌｧｲﾙ"},
          {Command1, "Memory", "ﾒﾓﾘ"},         {Label3, "Data Num", "ﾃﾞｰﾀ数"}, {Label2, "Input", "係数入力"},
          {Label1, "Dim", "次元"}};
}

void Form29::SetJapaneseCaptions() { Platform::ApplyCaptions(Captions(), 2); }

void Form29::form_Load() {
  using Module1::RecordStore;
  if (Module1::Language == 2) SetJapaneseCaptions();
  if (RecordStore.RecSource >= 1) {
    // One column at least; a store of no points keeps its count 0, so Memory and File add no
    // point to it.
    DimCount = std::clamp<int16_t>(RecordStore.RecColumns, 1, kMaxColumns);
    PointCount = std::clamp<int16_t>(RecordStore.RecCount, 0, Pelmir::kMaxPoints);
  } else {
    DimCount = 1;
    PointCount = 5;
  }
  Text1->setText(Platform::FromEngine(Module1::PlainNumText(DimCount)));
  Text3->setText(Platform::FromEngine(Module1::PlainNumText(PointCount)));
  SetUpGrid();
}

void Form29::SetUpGrid() {
  using namespace Module1;
  Grid1->SetProperty(Grid::kCols, DimCount + 1);
  // A count of 0 still shows one row, without a number and empty.
  Grid1->SetProperty(Grid::kRows, std::max<int>(PointCount, 1) + 1);
  Grid1->SetProperty(Grid::kRow, 0);
  Grid1->SetProperty(Grid::kCol, 0);
  Grid1->SetText(Language == 2 ? " 次元" : " Dim");
  for (int d = 1; d <= DimCount; ++d) {
    Grid1->SetProperty(Grid::kCol, d);
    Grid1->SetText(NumText(d) + " ");
  }
  Grid1->SetProperty(Grid::kCol, 0);
  for (int j = 1; j <= PointCount; ++j) {
    Grid1->SetProperty(Grid::kRow, j);
    Grid1->SetText(NumText(j) + " ");
  }
  CurCol = 1;
  CurRow = 1;
  const int width = RoundInt32(static_cast<double>(Grid1->ControlWidth()) / (DimCount + 1));
  for (int d = 1; d <= DimCount; ++d) Grid1->SetIndexed(Grid::kColWidth, d, width);
  if (RecordStore.RecSource >= 1) {
    for (int d = 1; d <= DimCount; ++d) {
      Grid1->SetProperty(Grid::kCol, d);
      for (int j = 1; j <= PointCount; ++j) {
        Grid1->SetProperty(Grid::kRow, j);
        Grid1->SetText(TrimNumText(RecordStore.RecData[j].*ColumnValue(d), kSingleDigits));
      }
    }
  }
  Grid1->SetProperty(Grid::kCol, 1);
  Grid1->SetProperty(Grid::kRow, 1);
}

void Form29::Text1_KeyPress() {
  DimCount = ReadEditorCount(Text1, kMaxColumns);
  SetUpGrid();
}

void Form29::Text3_KeyPress() {
  PointCount = ReadEditorCount(Text3, Pelmir::kMaxPoints);
  SetUpGrid();
}

// The typed value goes into the current cell; the walk goes down the column, then to the top
// of the next column, and from the last cell back to the first.
void Form29::Text2_KeyPress() {
  Grid1->SetText(ToEngine(Text2->text()));
  Text2->clear();
  if (++CurRow > PointCount) {
    CurRow = 1;
    if (++CurCol > DimCount) CurCol = 1;
  }
  Grid1->SetProperty(Grid::kCol, CurCol);
  Grid1->SetProperty(Grid::kRow, CurRow);
}

void Form29::Grid1_Click() {
  CurCol = static_cast<int16_t>(Grid1->Property(Grid::kCol));
  CurRow = static_cast<int16_t>(Grid1->Property(Grid::kRow));
}

std::string Form29::CellAt(int d, int j) {
  Grid1->SetProperty(Grid::kCol, d);
  Grid1->SetProperty(Grid::kRow, j);
  return Grid1->Text();
}

// Memory: the grid into the store, and the statistics window told what it holds.
void Form29::Command1_Click() {
  using namespace Module1;
  // All cells are read before the store changes: a number beyond single precision ends Memory
  // with the store as it was.
  std::vector<float> values;
  values.reserve(static_cast<size_t>(DimCount) * PointCount);
  for (int d = 1; d <= DimCount; ++d)
    for (int j = 1; j <= PointCount; ++j) values.push_back(CheckedSingle(LeadingNumber(CellAt(d, j))));
  auto value = values.begin();
  for (int d = 1; d <= DimCount; ++d)
    for (int j = 1; j <= PointCount; ++j) RecordStore.RecData[j].*ColumnValue(d) = *value++;
  RecordStore.RecColumns = DimCount;
  RecordStore.RecCount = PointCount;
  RecordStore.RecSource = 3;
  Forms::get<Form25>().ShowStoreKind();
  Forms::get<Form25>().Text1->setText("1");
}

// File: the grid's texts as the data table in the current directory; a failed write says why.
void Form29::Command2_Click() {
  const std::vector<std::string> lines =
      Pelmir::PelmirLines(DimCount, PointCount, [this](int d, int j) { return CellAt(d, j); });
  const QString reason = Platform::WriteTextLines(QDir::current().filePath(Pelmir::kPelmirFileName), lines);
  if (!reason.isEmpty()) Module1::Ui().MessageBoxExclamation(ToEngine(reason), "エラー");
}

void Form29::Command3_Click() { Unload(); }

void OpenDataEditor() {
  Platform::Hourglass hourglass(&Forms::get<Form25>());
  Forms::Show<Form29>();
}
