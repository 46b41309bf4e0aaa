/*
 * Integrates the main window's function of two variables over a rectangle and writes the number to
 * the main window's answer. Go blanks the answer, compiles the text, reads both columns of boxes,
 * then hands the Simpson routine callbacks for substitution, evaluation and yielding. Compiled
 * keeps the general row for the whole run, while the three rows of SavedRow are refilled as the
 * strips advance. Close raises StopFlag before it unloads the window.
 */
#include "analysis/Form15.h"

#include <QGridLayout>
#include <QVBoxLayout>

#include "analysis/simpson.h"
#include "engine/module1.h"
#include "engine/numtext.h"
#include "engine/range_frame.h"
#include "engine/tool_run.h"
#include "main/main_window.h"
#include "platform/controls.h"

using namespace Platform;

namespace {

// One column's Min, Max and Num: a count below 2 or an empty range ends the run silently; an
// odd count is used one higher (the box keeps it), a count above the cap is used as the cap and
// the box shows it.
bool ReadColumn(QLineEdit* minBox, QLineEdit* maxBox, QLineEdit* numBox, Analysis::SimpsonAxis& axis) {
  Module1::RangeFrame frame;
  if (!Module1::ReadRangeFrame(ToEngine(minBox->text()), ToEngine(maxBox->text()), ToEngine(numBox->text()), 2,
                               frame))
    return false;
  // The division count has to be even for Simpson's rule: 21 typed runs as 22, while the box still
  // reads 21.
  axis = {frame.Min, frame.Max, Analysis::SimpsonDivisions(frame.Count)};
  if (frame.Count > Analysis::kMaxSimpsonDivisions) numBox->setText("10000");
  return true;
}

}  // namespace

Form15::Form15() : FormBase("Form15") {
  // Addresses of the members, because the loop below is what first assigns them. It must run
  // before the boxes are made, since each box takes its frame as parent.
  QGroupBox** frames[] = {&Frame1, &Frame2, &Frame3, &Frame4, &Frame5, &Frame6, &Frame7, &Frame8};
  for (int k = 0; k < 8; ++k) *frames[k] = MakeFrame(this, ("Frame" + std::to_string(k + 1)).c_str());
  Label1 = MakeLabel(Frame1, "Label1");
  Text1 = MakeTextBox(Frame2, "Text1");
  Text2 = MakeTextBox(Frame3, "Text2");
  Text3 = MakeTextBox(Frame4, "Text3");
  Label2 = MakeLabel(Frame5, "Label2");
  Text4 = MakeTextBox(Frame6, "Text4");
  Text5 = MakeTextBox(Frame7, "Text5");
  Text6 = MakeTextBox(Frame8, "Text6");
  Command1 = MakeButton(this, "Command1");
  Command2 = MakeButton(this, "Command2");

  // The first variable's column on the left, the second's on the right.
  auto* layout = new QGridLayout(this);
  QWidget* inner[] = {Label1, Text1, Text2, Text3, Label2, Text4, Text5, Text6};
  for (int k = 0; k < 8; ++k) {
    (new QVBoxLayout(*frames[k]))->addWidget(inner[k]);
    // Four rows to a column: k = 5, which is Frame6 with Text4, lands in row 1, column 1.
    layout->addWidget(*frames[k], k % 4, k / 4);
  }
  layout->addWidget(Command1, 4, 0);
  layout->addWidget(Command2, 4, 1);
  ApplyCaptions(Captions(), 1);

  OnClick(Command1, &Form15::Command1_Click);
  OnClick(Command2, &Form15::Command2_Click);
}

std::vector<Caption> Form15::Captions() {
  return {{this, "Double Integration", "重積分"}, {Frame1, "Var", "変数"},  {Frame2, "Min", "始点"},
          {Frame3, "Max", "終点"},                {Frame4, "Num", "分割数"}, {Frame5, "Var", "変数"},
          {Frame6, "Min", "始点"},                {Frame7, "Max", "終点"},  {Frame8, "Num", "分割数"},
          {Command1, "Go", "開始"},               {Command2, "Close", "中止"}};
}

void Form15::SetJapaneseCaptions() { ApplyCaptions(Captions(), 2); }

void Form15::form_Load() {
  if (Module1::Language == 2) SetJapaneseCaptions();
  Text3->setText("20");
  Text6->setText("20");
  // With any other parameter count the labels are left alone here; Go sets them after its own
  // compile.
  if (Module1::UserFuncHead[Module1::UserFuncNext].ParamCount == 2) ShowVariableNames();
}

void Form15::ShowVariableNames() {
  const Module1::UserFuncHeadRow& vars = Module1::UserFuncHead[Module1::UserFuncNext];
  Label1->setText(FromEngine(vars.Param[1]));
  Label2->setText(FromEngine(vars.Param[2]));
}

void Form15::Command1_Click() {
  MainWindow::SetAnswerText("");
  IntegrateDoubleSimpson();
}

// Close: a running integration ends at its next strip.
void Form15::Command2_Click() {
  Module1::VarSource = -1;
  Module1::StopFlag = 1;
  Unload();
}

void Form15::IntegrateDoubleSimpson() {
  using namespace Module1;
  ToolRun run;
  if (run.Refused()) return;
  if (!CompileText(MainWindow::FunctionText(), kTwoVariableCompile, Compiled)) return;
  ShowVariableNames();
  // Held by value, so a change to UserFuncHead during a yield cannot alter the name being
  // substituted.
  const std::string first = UserFuncHead[UserFuncNext].Param[1];
  Analysis::SimpsonAxis x1, x2;
  if (!ReadColumn(Text1, Text2, Text3, x1) || !ReadColumn(Text4, Text5, Text6, x2)) return;
  double result = 0;
  bool done = false;
  // The first callback fixes the first variable in row i, so the second has only the other
  // variable left to supply. A failure thrown inside leaves done false.
  ToolRun::Guarded(OnFailure::QuietGraph, [&] {
    done = Analysis::IntegrateDoubleSimpson(
        x1, x2, [&](int i, double value) { SubstituteName(Compiled, first, value, SavedRow[i]); },
        [this](int i, double x, double& value) { return EvaluateAt(SavedRow[i], x, value); }, ToolRun::Yield,
        result);
  });
  // An unfinished run stops here, so the answer stays as Go blanked it.
  if (!done) return;
  VarSource = -1;
  MainWindow::SetAnswerText(PlainNumText(result));
}
