/*
 * Integrates the main window's function of one variable between two limits by Simpson's rule and
 * writes the number to the main window's answer. Go compiles the text into SavedRow, reads the
 * limits and count, and evaluates that row at each x the routine asks for, yielding along the way.
 * Double uses the same compile step as a gate before opening the two-variable window. Close stops
 * a run and unloads both windows.
 */
#include "analysis/Form5.h"

#include <QGridLayout>
#include <QVBoxLayout>

#include "analysis/Form15.h"
#include "analysis/simpson.h"
#include "engine/messages.h"
#include "engine/module1.h"
#include "engine/numtext.h"
#include "engine/range_frame.h"
#include "engine/tool_run.h"
#include "main/main_window.h"
#include "platform/controls.h"

using namespace Platform;

Form5::Form5() : FormBase("Form5") {
  Frame1 = MakeFrame(this, "Frame1");
  Frame2 = MakeFrame(this, "Frame2");
  Frame3 = MakeFrame(this, "Frame3");
  Text1 = MakeTextBox(Frame1, "Text1");
  Text2 = MakeTextBox(Frame2, "Text2");
  Text3 = MakeTextBox(Frame3, "Text3");
  Command1 = MakeButton(this, "Command1");
  Command2 = MakeButton(this, "Command2");
  Command3 = MakeButton(this, "Command3");

  auto* layout = new QGridLayout(this);
  int column = 0;
  for (auto [frame, box] : {std::pair{Frame1, Text1}, std::pair{Frame2, Text2}, std::pair{Frame3, Text3}}) {
    (new QVBoxLayout(frame))->addWidget(box);
    layout->addWidget(frame, 0, column++);
  }
  column = 0;
  // The buttons stand as Go, Double, Close, which is not their numeric order.
  for (QPushButton* b : {Command1, Command3, Command2}) layout->addWidget(b, 1, column++);
  ApplyCaptions(Captions(), 1);

  OnClick(Command1, &Form5::Command1_Click);
  OnClick(Command2, &Form5::Command2_Click);
  OnClick(Command3, &Form5::Command3_Click);
}

std::vector<Caption> Form5::Captions() {
  return {{this, "Integration", "積分"}, {Frame1, "Min", "始点"},     {Frame2, "Max", "終点"},
          {Frame3, "Num", "分割数"},     {Command1, "Go", "開始"},    {Command2, "Close", "中止"},
          {Command3, "Double", "二重"}};
}

void Form5::SetJapaneseCaptions() { ApplyCaptions(Captions(), 2); }

void Form5::form_Load() {
  if (Module1::Language == 2) SetJapaneseCaptions();
  Text3->setText("50");
}

void Form5::Command1_Click() { IntegrateSimpson(); }

// Close: a running integration ends at its next panel; both integration windows go.
void Form5::Command2_Click() {
  Module1::VarSource = -1;
  // Raised before unloading, so that a run still on the stack finds the stop request when it
  // resumes from its yield.
  Module1::StopFlag = 1;
  Unload();
  Forms::Unload<Form15>();
}

// Double: the expression must have exactly two free variables.
void Form5::Command3_Click() {
  Module1::ToolRun run;
  if (run.Refused()) return;
  // The compile serves as the check: Form15 opens only if it succeeds, and compiles the text again
  // for its own run.
  if (!Module1::CompileText(MainWindow::FunctionText(), Module1::kTwoVariableCompile, SavedRow)) return;
  Forms::Show<Form15>();
}

void Form5::IntegrateSimpson() {
  using namespace Module1;
  ToolRun run;
  if (run.Refused()) return;
  // Blanked only after the refusal check, so a refused click leaves the shown answer alone.
  MainWindow::SetAnswerText("");
  if (!CompileText(MainWindow::FunctionText(), OneVariableCompile(Msg::kOneVariable), SavedRow)) return;
  RangeFrame frame;
  if (!ReadRangeFrame(ToEngine(Text1->text()), ToEngine(Text2->text()), ToEngine(Text3->text()), 1, frame)) return;
  const int n = Analysis::SimpsonDivisions(frame.Count);
  // The box is corrected to the count really used: 51 typed becomes 52, and 1 becomes 2.
  if (n != frame.Count) Text3->setText(FromEngine(PlainNumText(n)));
  double result = 0;
  bool done = false;
  ToolRun::Guarded(OnFailure::QuietGraph, [&] {
    done = Analysis::IntegrateSimpson(
        frame.Min, frame.Max, n, [this](double x, double& value) { return EvaluateAt(SavedRow, x, value); },
        ToolRun::Yield, result);
  });
  // A stopped or failed run leaves the answer blank and skips the VarSource reset below.
  if (!done) return;
  VarSource = -1;
  MainWindow::SetAnswerText(PlainNumText(result));
}
