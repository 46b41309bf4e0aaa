/*
 * Draws the curve where an expression of x and y is zero, on a picture inside the same window. Go
 * compiles the expression, reads both axes into Grid, samples the nodes, and then searches the
 * grid for the curve, drawing each segment as it is found. Grid gives the rectangle and Spans the
 * frame's measures, and both are shared by the frame and the segments, so the frame is drawn
 * first.
 */
#include "plots/Form18.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QVBoxLayout>

#include "engine/module1.h"
#include "engine/protocol.h"
#include "engine/tool_run.h"
#include "main/main_window.h"
#include "platform/captions.h"
#include "platform/controls.h"
#include "platform/printer.h"
#include "plots/grid_axis_boxes.h"

namespace {

// The five controls of an axis frame in one row: from box, "～", to box, "Num", division box.
void LayOutAxisFrame(QGroupBox* frame, QLineEdit* from, QLabel* tilde, QLineEdit* to, QLabel* num,
                     QLineEdit* count) {
  auto* row = new QHBoxLayout(frame);
  // The order of this list is the order on screen, from left to right.
  for (QWidget* w : std::initializer_list<QWidget*>{from, tilde, to, num, count}) row->addWidget(w);
  // The stretch takes up spare width, so the controls stay together at the left.
  row->addStretch(1);
  from->setFixedWidth(72);
  to->setFixedWidth(72);
  count->setFixedWidth(48);
}

}  // namespace

Form18::Form18() : Forms::FormBase("Form18") {
  using namespace Platform;
  Frame1 = MakeFrame(this, "Frame1");
  Text1 = MakeTextBox(Frame1, "Text1");
  Label1 = MakeLabel(Frame1, "Label1");
  Text2 = MakeTextBox(Frame1, "Text2");
  Label2 = MakeLabel(Frame1, "Label2");
  Text3 = MakeTextBox(Frame1, "Text3");
  Frame2 = MakeFrame(this, "Frame2");
  Text4 = MakeTextBox(Frame2, "Text4");
  Label3 = MakeLabel(Frame2, "Label3");
  Text5 = MakeTextBox(Frame2, "Text5");
  Label4 = MakeLabel(Frame2, "Label4");
  Text6 = MakeTextBox(Frame2, "Text6");
  Command1 = MakeButton(this, "Command1");
  Command2 = MakeButton(this, "Command2");
  Command3 = MakeButton(this, "Command3");
  Check1 = new QCheckBox(this);
  Check1->setObjectName("Check1");
  Picture1 = new DrawingSurface(this);
  Picture1->setObjectName("Picture1");
  Picture1->setFixedSize(400, 400);

  LayOutAxisFrame(Frame1, Text1, Label1, Text2, Label2, Text3);
  LayOutAxisFrame(Frame2, Text4, Label3, Text5, Label4, Text6);
  // The buttons Go, Print and Close in a row, the check box under Print.
  auto* buttons = new QGridLayout;
  buttons->addWidget(Command1, 0, 0);
  buttons->addWidget(Command3, 0, 1);
  buttons->addWidget(Command2, 0, 2);
  buttons->addWidget(Check1, 1, 1);
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(Frame1);
  layout->addWidget(Frame2);
  layout->addLayout(buttons);
  layout->addWidget(Picture1, 0, Qt::AlignHCenter);
  // Ties the window to the size its contents ask for: it cannot be resized by hand, and it adjusts
  // when the Japanese captions need a different width.
  layout->setSizeConstraint(QLayout::SetFixedSize);
  ApplyCaptions(Captions(), 1);

  OnClick(Command1, &Form18::Command1_Click);
  OnClick(Command2, &Form18::Command2_Click);
  OnClick(Command3, &Form18::Command3_Click);
  OnClick(Check1, &Form18::Check1_Click);
}

void Form18::form_Load() {
  if (Module1::Language == 2) SetJapaneseCaptions();
  Module1::VarSource = 1;
  // Handed to SearchCurve with the grid; set at each load and not changed by Go.
  Tolerance = 0.001;
}

std::vector<Platform::Caption> Form18::Captions() {
  return {{this, "Negative Function", "陰関数"}, {Frame1, "Ｘ Axis", "X軸"}, {Label1, "～", "～"},
          {Label2, "Num", "分割"},  {Frame2, "Ｙ Axis", "Y軸"},  {Label3, "～", "～"},
          {Label4, "Num", "分割"},  {Command1, "Go", "開始"},    {Command2, "Close", "中止"},
          {Command3, "Print", "印刷"}, {Check1, "Print", "印刷"}};
}

void Form18::SetJapaneseCaptions() { Platform::ApplyCaptions(Captions(), 2); }

void Form18::Command1_Click() {
  Module1::ToolRun run;
  if (run.Refused()) return;
  Module1::SavedRow row;
  if (!Module1::CompileText(MainWindow::FunctionText(), Module1::kXYCompile, row)) return;
  if (!Plots::ReadGridAxis(Text1, Text2, Text3, Grid.XMin, Grid.XMax, Grid.NumX)) return;
  if (!Plots::ReadGridAxis(Text4, Text5, Text6, Grid.YMin, Grid.YMax, Grid.NumY)) return;
  // Cleared only after the expression and both axes are accepted, so refused input leaves the
  // previous curve in view. A run stopped while sampling leaves the picture empty.
  Picture1->Cls();
  Module1::ToolRun::Guarded(Module1::OnFailure::Quiet, [&] {
    // A Close while the sampling yields ends the run.
    const bool sampled = Plots::SampleGrid(row, Grid, [this] { return YieldUntilStopped(); });
    if (!sampled) return;
    DrawPlotFrame();
    // Gets no yield callback, unlike the sampling, so the stop check does not reach into the
    // search.
    Plots::SearchCurve(Grid, Tolerance,
                       [this](double xa, double ya, double xb, double yb) { DrawSegment(xa, ya, xb, yb); });
  });
}

void Form18::Command2_Click() { Unload(); }

// Passes the whole form, not Picture1 alone.
void Form18::Command3_Click() { Platform::PrintWindowImage(this); }

void Form18::Check1_Click() { Picture1->SetPersistent(Check1->isChecked()); }

// The Plots:: prefix is needed here and in DrawSegment: without it the name would find the member
// itself, which takes other arguments.
void Form18::DrawPlotFrame() { Plots::DrawPlotFrame(*Picture1, Rect(), Spans); }

void Form18::DrawSegment(double xa, double ya, double xb, double yb) {
  Plots::DrawSegment(*Picture1, Rect(), Spans, xa, ya, xb, yb);
}
