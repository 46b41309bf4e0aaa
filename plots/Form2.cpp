/*
 * Plots expressions on a chart as a function, a polar curve or a parametric curve. The button
 * handlers set chart properties and Module1::GraphMode (1 function, 2 polar, 3 parametric, 0
 * closed), then call PlotFunction or PlotParametric. These compile the text, read the range boxes
 * and let RunPlotLoop send points to PlotPoint; the handler then tells the chart to draw.
 * GraphMode outlasts a run, which lets Log repeat the current kind of plot. ErrorFlag, StopFlag
 * and IntegActive are shared with the engine and are reset before plotting.
 */
#include "plots/Form2.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QVBoxLayout>
#include <charconv>
#include <cmath>

#include "data/Form29.h"
#include "engine/module1.h"
#include "engine/numtext.h"
#include "engine/tool_run.h"
#include "main/main_window.h"
#include "platform/captions.h"
#include "platform/controls.h"
#include "platform/printer.h"
#include "plots/Form18.h"
#include "plots/Form7.h"

namespace {

using Platform::Chart;

const Module1::CompileOptions kPlotCompile = Module1::OneVariableCompile(Module1::Msg::kOneVariable);

std::string BoxText(const QLineEdit* box) { return Platform::ToEngine(box->text()); }

}  // namespace

Form2::Form2() : FormBase("Form2") {
  Graph1 = new Platform::Chart(this);
  Graph1->setObjectName("Graph1");

  using Platform::MakeButton;
  Command1 = MakeButton(this, "Command1");
  Command3 = MakeButton(this, "Command3");
  Command4 = MakeButton(this, "Command4");
  Command5 = MakeButton(this, "Command5");
  Command6 = MakeButton(this, "Command6");
  Command7 = MakeButton(this, "Command7");
  Command8 = MakeButton(this, "Command8");
  Command2 = MakeButton(this, "Command2");
  auto* buttons = new QVBoxLayout;
  // The list order is the order down the column, which puts Command2, the Close button, last.
  for (QPushButton* b : {Command1, Command3, Command4, Command5, Command6, Command7, Command8, Command2})
    buttons->addWidget(b);
  buttons->addStretch();

  Frame1 = Platform::MakeFrame(this, "Frame1");
  Frame2 = Platform::MakeFrame(this, "Frame2");
  Frame3 = Platform::MakeFrame(this, "Frame3");
  Text1 = Platform::MakeTextBox(Frame1, "Text1");
  Text2 = Platform::MakeTextBox(Frame2, "Text2");
  Text3 = Platform::MakeTextBox(Frame3, "Text3");
  auto* frames = new QHBoxLayout;
  for (auto [frame, box] : {std::pair{Frame1, Text1}, std::pair{Frame2, Text2}, std::pair{Frame3, Text3}}) {
    (new QVBoxLayout(frame))->addWidget(box);
    frames->addWidget(frame);
  }

  auto* layout = new QGridLayout(this);
  layout->addWidget(Graph1, 0, 0);
  layout->addLayout(buttons, 0, 1, 2, 1);
  layout->addLayout(frames, 1, 0);
  layout->setRowStretch(0, 1);
  layout->setColumnStretch(0, 1);
  resize(640, 460);
  Platform::ApplyCaptions(Captions(), 1);

  OnClick(Command1, &Form2::Command1_Click);
  OnClick(Command2, &Form2::Command2_Click);
  OnClick(Command3, &Form2::Command3_Click);
  OnClick(Command4, &Form2::Command4_Click);
  OnClick(Command5, &Form2::Command5_Click);
  OnClick(Command6, &Form2::Command6_Click);
  OnClick(Command7, &Form2::Command7_Click);
  OnClick(Command8, &Form2::Command8_Click);
}

void Form2::form_Load() {
  if (Module1::Language == 2) SetJapaneseCaptions();
  Text1->clear();
  Text2->clear();
  char buf[8];
  const auto end = std::to_chars(buf, buf + sizeof buf, Module1::DivisionCount).ptr;
  // to_chars writes no terminating zero, so the length comes from the end pointer: 100 gives three
  // characters.
  Text3->setText(QString::fromLatin1(buf, end - buf));
  // Each load starts in function mode, so Log pressed first plots y = f(x).
  Module1::GraphMode = 1;
}

std::vector<Platform::Caption> Form2::Captions() {
  return {{this, "Graph", "グラフ"},  {Command1, "Go", "開始"},   {Command2, "Close", "中止"},
          {Command3, "Log", "Log"},   {Command4, "Para", "媒介"}, {Command5, "Pole", "極座"},
          {Command6, "Nega", "陰関"}, {Command7, "Print", "印刷"}, {Command8, "Data", "ﾃﾞｰﾀ"},
          {Frame1, "Mini", "始点"},   {Frame2, "Max", "終点"},    {Frame3, "Num", "分割数"}};
}

void Form2::SetJapaneseCaptions() { Platform::ApplyCaptions(Captions(), 2); }

// Go: y = f(x) on an ordinary chart.
void Form2::Command1_Click() {
  using namespace Module1;
  ToolRun run;
  if (run.Refused()) return;
  Graph1->SetProperty(Chart::kKind, Chart::kLines);
  Graph1->SetProperty(Chart::kSetUpA, 3);
  Graph1->SetProperty(Chart::kSetUpB, 0);
  // PlotFunction replaces this with range.N + 1 once the text compiles and the range is read. N
  // divisions need one point more than N: 100 divisions make 101 points.
  Graph1->SetProperty(Chart::kPointCount, int{DivisionCount} + 1);  // the count of the previous run
  Graph1->SetProperty(Chart::kSetCount, 1);
  Graph1->SetProperty(Chart::kSetUpC, 0);
  GraphMode = 1;
  PlotFunction();
  Graph1->SetProperty(Chart::kDraw, Chart::kDrawNow);
}

// Close: a running plot ends at its next test.
void Form2::Command2_Click() {
  Module1::GraphMode = 0;
  // Raised before Unload, so that a plot loop still running beneath this handler finds the flag
  // set.
  Module1::StopFlag = 1;
  Unload();
  // Form7 goes after this window: its Unloaded then finds Form2 no longer loaded and leaves
  // GraphMode at 0 instead of setting it to 1.
  Forms::Unload<Form7>();
  Forms::Unload<Form18>();
}

// Whatever unloads the window, no plot mode is left behind for the function list.
void Form2::Unloaded() { Module1::GraphMode = 0; }

// Nega: the implicit-function plot.
void Form2::Command6_Click() { Forms::Show<Form18>(); }

// Log: the plot of the current mode on a logarithmic chart.
void Form2::Command3_Click() {
  using namespace Module1;
  ToolRun run;
  if (run.Refused()) return;
  // Log picks no mode of its own: after Pole it repeats the polar curve, after Para the parametric
  // one. In mode 0 no points are sent.
  if (GraphMode == 1 || GraphMode == 2)
    PlotFunction();
  else if (GraphMode == 3)
    PlotParametric();
  Graph1->SetProperty(Chart::kKind, Chart::kLogLines);
  Graph1->SetProperty(Chart::kDraw, Chart::kDrawNow);
}

// Para: the first press enters parametric mode, a press in parametric mode plots.
void Form2::Command4_Click() {
  using namespace Module1;
  RunGuard run;
  if (run.Refused()) return;
  // Shown on either press, since PlotParametric takes its two expressions from the boxes of this
  // window.
  Forms::Show<Form7>();
  ErrorFlag = 0;
  StopFlag = 0;
  IntegActive = -1;
  // From mode 1 the first press sets mode 3, fills the X box and returns without plotting; the
  // next press finds 3 and plots. Closing Form7 in between puts the mode back to 1, so the
  // following press enters the mode again.
  if (GraphMode != 3) {
    EnterParametricMode();
    return;
  }
  Graph1->SetProperty(Chart::kKind, Chart::kLines);
  Graph1->SetProperty(Chart::kLogSetUp, 0);
  Graph1->SetProperty(Chart::kSetUpA, 3);
  Graph1->SetProperty(Chart::kSetUpB, 0);
  Graph1->SetProperty(Chart::kSetCount, 1);
  Graph1->SetProperty(Chart::kSetUpC, 0);
  VarSource = 1;
  PlotParametric();
  Graph1->SetProperty(Chart::kDraw, Chart::kDrawNow);
}

// Pole: the polar curve r = f(t).
void Form2::Command5_Click() {
  using namespace Module1;
  ToolRun run;
  if (run.Refused()) return;
  // Must come before PlotFunction, which reads the mode to choose the polar formula.
  GraphMode = 2;
  PlotFunction();
  Graph1->SetProperty(Chart::kKind, Chart::kLines);
  Graph1->SetProperty(Chart::kDraw, Chart::kDrawNow);
}

void Form2::Command7_Click() { Platform::PrintWindowImage(this); }

// Data: the data editor shows the plotted points.
void Form2::Command8_Click() { OpenDataEditor(); }

void Form2::EnterParametricMode() {
  Module1::GraphMode = 3;
  Form7& parameter = Forms::get<Form7>();
  const std::string expression = MainWindow::FunctionText();
  parameter.Text1->setText(Platform::FromEngine(std::string(Module1::LTrim(expression))));
  // setText marks the X box active through textChanged, but Qt sends that signal only when the
  // text differs. This call covers the case where the box already held the same expression.
  parameter.Option1_Click();
}

bool Form2::ReadRange(Plots::PlotRange& range) {
  if (!Plots::ReadPlotRange(BoxText(Text1), BoxText(Text2), BoxText(Text3), range)) return false;
  // Num then shows the capped count, and the next run reads it from there.
  if (range.Capped) Text3->setText("6000");
  return true;
}

void Form2::PlotFunction() {
  using namespace Module1;
  ErrorFlag = 0;
  StopFlag = 0;
  IntegActive = -1;
  // A text that does not compile, or a range that cannot be read, returns before the chart's point
  // count is changed.
  if (!CompileText(MainWindow::FunctionText(), kPlotCompile, TokenCopy)) return;
  Plots::PlotRange range;
  if (!ReadRange(range)) return;
  Graph1->SetProperty(Chart::kPointCount, range.N + 1);
  // Taken once before the loop: Close sets GraphMode to 0 and must not switch the formula in the
  // middle of a curve.
  const bool polar = GraphMode == 2;
  Plots::RunPlotLoop(
      range,
      [this, polar](double t, double& x, double& y) {
        double r;
        if (!EvaluateAt(TokenCopy, t, r)) return false;
        // The angle t is in radians. In polar form t = 0 with r = 2 gives the point (2, 0); as a
        // function t = 3 with r = 9 gives (3, 9).
        x = polar ? std::cos(t) * r : t;
        y = polar ? std::sin(t) * r : r;
        return true;
      },
      [this](int16_t index, double x, double y) { PlotPoint(index, x, y); });
}

void Form2::PlotParametric() {
  using namespace Module1;
  ErrorFlag = 0;
  VarSource = 1;
  // Set here as well as in EnterParametricMode, so the mode matches the plot whichever handler
  // calls.
  GraphMode = 3;
  StopFlag = 0;
  IntegActive = -1;
  Plots::PlotRange range;
  if (!ReadRange(range)) return;
  Graph1->SetProperty(Chart::kPointCount, range.N + 1);
  // Each expression keeps its own row and its own integral and sum slots.
  SavedRow xRow, yRow;
  Form7& parameter = Forms::get<Form7>();
  if (!CompileText(BoxText(parameter.Text1), kPlotCompile, xRow)) return;
  if (!CompileText(BoxText(parameter.Text2), kPlotCompile, yRow)) return;
  Plots::RunPlotLoop(
      range,
      [&xRow, &yRow](double t, double& x, double& y) {
        // When X fails, Y is not evaluated and the point counts as failed.
        return EvaluateAt(xRow, t, x) && EvaluateAt(yRow, t, y);
      },
      [this](int16_t index, double x, double y) { PlotPoint(index, x, y); });
}

// HandPoint takes y before the data set number and x last; swapping them would mirror the curve.
void Form2::PlotPoint(int16_t index, double x, double y) { Graph1->HandPoint(index, y, 1, x); }
