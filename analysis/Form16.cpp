#include "analysis/Form16.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QVBoxLayout>

#include "data/Form29.h"
#include "engine/messages.h"
#include "engine/module1.h"
#include "engine/numtext.h"
#include "engine/recordstore.h"
#include "engine/runtime_failure.h"
#include "engine/tool_run.h"
#include "main/main_window.h"
#include "platform/controls.h"
#include "platform/key_press.h"
#include "platform/printer.h"

using Module1::OnFailure;
using Module1::ToolRun;
using Platform::Chart;
using Platform::Grid;
using Platform::ToEngine;

namespace {

constexpr int16_t kMaxSteps = 6000;
// The delay compile with its own check: no free variable at all, VarSource left as it is.
constexpr Module1::CompileOptions kDelayRunCompile{.extractSums = false,
                                                   .maxVariables = 0,
                                                   .limitMessage = Module1::Msg::kDelayNoVariable,
                                                   .limitClearsVarSource = false};

}  // namespace

Form16::Form16() : Forms::FormBase("Form16") {
  using namespace Platform;
  Command1 = MakeButton(this, "Command1");
  Command2 = MakeButton(this, "Command2");
  Command3 = MakeButton(this, "Command3");
  Command4 = MakeButton(this, "Command4");
  Frame1 = MakeFrame(this, "Frame1");
  Text1 = MakeTextBox(Frame1, "Text1");
  Frame2 = MakeFrame(this, "Frame2");
  Text2 = MakeTextBox(Frame2, "Text2");
  Grid1 = new Grid(this);
  Grid1->setObjectName("Grid1");
  Graph1 = new Chart(this);
  Graph1->setObjectName("Graph1");

  // Left: the Step and Init Value frames, the grid and the buttons; right: the chart.
  (new QVBoxLayout(Frame1))->addWidget(Text1);
  (new QVBoxLayout(Frame2))->addWidget(Text2);
  Text1->setFixedWidth(90);
  Text2->setFixedWidth(90);
  auto* buttons = new QGridLayout;
  buttons->addWidget(Command1, 0, 0);
  buttons->addWidget(Command2, 0, 1);
  buttons->addWidget(Command3, 1, 0);
  buttons->addWidget(Command4, 1, 1);
  auto* left = new QVBoxLayout;
  left->addWidget(Frame1);
  left->addWidget(Frame2);
  left->addWidget(Grid1, 1);
  left->addLayout(buttons);
  Grid1->setFixedWidth(200);
  auto* layout = new QHBoxLayout(this);
  layout->addLayout(left);
  layout->addWidget(Graph1, 1);
  Graph1->setMinimumSize(420, 340);
  ApplyCaptions(Captions(), 1);

  OnClick(Command1, &Form16::Command1_Click);
  OnClick(Command2, &Form16::Command2_Click);
  OnClick(Command3, &Form16::Command3_Click);
  OnClick(Command4, &Form16::Command4_Click);
  connect(Grid1, &Grid::Click, this, [this] { Run([this] { Grid1_Click(); }); });
  OnKeyPress(this, Text2, [this](int16_t& key) { Text2_KeyPress(key); });
}

std::vector<Platform::Caption> Form16::Captions() {
  return {{this, "Delay Calculate", "遅延関数"}, {Command1, "Go", "開始"},       {Command2, "Close", "中止"},
          {Command3, "Print", "印刷"},            {Command4, "Data", "ﾃﾞｰﾀ"},      {Frame1, "Step", "ｽﾃｯﾌﾟ"},
          {Frame2, "Init Value", "初期値"}};
}

void Form16::SetJapaneseCaptions() { Platform::ApplyCaptions(Captions(), 2); }

void Form16::form_Load() {
  if (Module1::Language == 2) SetJapaneseCaptions();
  MaxDelay = Analysis::FindMaxDelay(Module1::DelayTokenCount);
  StepCount = 10;
  Text1->setText("10");
  SetUpGrid();
}

void Form16::SetUpGrid() {
  Grid1->SetProperty(Grid::kCols, 2);
  Grid1->SetProperty(Grid::kRows, MaxDelay + 1);
  Grid1->SetProperty(Grid::kCol, 0);
  Grid1->SetProperty(Grid::kRow, 0);
  Grid1->SetText("Init");
  for (int r = 1; r <= MaxDelay; ++r) {
    Grid1->SetProperty(Grid::kCol, 0);
    Grid1->SetProperty(Grid::kRow, r);
    Grid1->SetText(" " + Module1::NumText(r));
    Grid1->SetProperty(Grid::kCol, 1);
    Grid1->SetText(0.0f);
  }
  Grid1->SetProperty(Grid::kCol, 1);
  Grid1->SetProperty(Grid::kRow, 1);
  GridCol = 1;
  GridRow = 1;
}

void Form16::Grid1_Click() {
  GridCol = static_cast<int16_t>(Grid1->Property(Grid::kCol));
  GridRow = static_cast<int16_t>(Grid1->Property(Grid::kRow));
}

// Init Value: Enter writes the box into the current cell and moves one row down, back to
// row 1 after the grid's last row (an earlier expression's grid may have fewer rows than M).
void Form16::Text2_KeyPress(int16_t& KeyAscii) {
  if (KeyAscii != 13) return;
  Grid1->SetText(ToEngine(Text2->text()));
  Text2->setText("");
  const int lastRow = Grid1->Property(Grid::kRows) - 1;
  GridRow = GridRow < lastRow ? GridRow + 1 : 1;
  Grid1->SetProperty(Grid::kCol, GridCol);
  Grid1->SetProperty(Grid::kRow, GridRow);
}

// Close leaves a running Go to end at its next yield.
void Form16::Command2_Click() {
  Module1::VarSource = -1;
  Unload();
}

void Form16::Command3_Click() { Platform::PrintWindowImage(this); }

void Form16::PlotPoint(int16_t t, double y) { Graph1->HandPoint(t + 1, y, 1, t); }

bool Form16::ReadInitialValues() {
  for (int r = 1; r <= MaxDelay; ++r) {
    if (r >= Grid1->Property(Grid::kRows)) Module1::Fail(Module1::kOutOfRange);
    Grid1->SetProperty(Grid::kRow, r);
    Grid1->SetProperty(Grid::kCol, 1);
    const std::string text = Grid1->Text();
    if (text.empty()) return false;
    if (r > Analysis::kDelayRingSize) Module1::Fail(Module1::kOutOfRange);
    if (!Module1::IsNumberText(text)) Module1::Fail(Module1::kTypeMismatch);
    DelayRing[r - 1] = Module1::LeadingNumber(text);
  }
  return true;
}

// Go: compiles the Function box, reads the step count and the initial values, draws them,
// then computes y(M) .. y(N), drawing and recording each and yielding after each.
void Form16::Command1_Click() {
  ToolRun run;
  if (run.Refused()) return;
  Module1::SavedRow row;
  if (!Module1::CompileText(MainWindow::FunctionText(), kDelayRunCompile, row)) return;
  const std::string steps = ToEngine(Text1->text());
  if (!Module1::IsNumberText(steps)) return;
  int16_t n = Module1::SaturateInt16(Module1::LeadingNumber(steps));
  if (n > kMaxSteps) {
    n = kMaxSteps - 1;
    Text1->setText("6000");
  }
  StepCount = n;
  ToolRun::Guarded(OnFailure::Quiet, [&] {
    MaxDelay = Analysis::FindMaxDelay(row.Count);
    if (MaxDelay == 0) {
      Module1::ShowErrorMessage(Module1::Msg::kSyntax);
      Module1::ErrorFlag = 1;
      return;
    }
    // Fewer steps than initial values: nothing to compute, nothing drawn.
    if (n < MaxDelay - 1) return;
    if (!ReadInitialValues()) return;
    Graph1->SetProperty(Chart::kKind, Chart::kLines);
    Graph1->SetProperty(Chart::kSetUpA, 3);
    Graph1->SetProperty(Chart::kSetUpB, 0);
    Graph1->SetProperty(Chart::kPointCount, n + 1);
    Graph1->SetProperty(Chart::kSetCount, 1);
    Graph1->SetProperty(Chart::kSetUpC, 0);
    Module1::RecordStore.RecSource = 4;
    Module1::RecordStore.RecColumns = 1;
    Module1::RecordStore.RecXMin = 1;
    Module1::RecordStore.RecXMax = MaxDelay;
    for (int16_t t = 0; t < MaxDelay; ++t) PlotPoint(t, DelayRing[t]);
    bool completed = true;
    Analysis::RunDelaySteps(row, DelayRing, MaxDelay, n, [&](int16_t t, double y) {
      PlotPoint(t, y);
      Module1::StoreRecordPoint(t, Module1::CheckedSingle(y), 0, 0);
      // A run whose window was closed ends here.
      completed = YieldUntilStopped();
      return completed;
    });
    if (completed) Graph1->SetProperty(Chart::kDraw, Chart::kDrawNow);
  });
}

// Data: the data editor shows what the last run recorded.
void Form16::Command4_Click() { OpenDataEditor(); }
