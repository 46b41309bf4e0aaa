/*
 * Plots the derivative of the main window's expression, or the solution of a differential equation
 * or of a pair of them, on one chart. Module1::DiffMode picks the method: 1 for quotients, 2 for
 * the simple step, 3 for Runge-Kutta; the options and the RungeKutta box set it and RunOrder
 * branches on it. A run reads the boxes into members, compiles the expression with the variable
 * names just read, and hands Differential an evaluator and plotting callbacks. Those callbacks
 * yield, so the window can be closed during a run, and Redraw checks for that before it draws.
 */
#include "analysis/Form8.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QVBoxLayout>

#include "data/Form29.h"
#include "engine/constexpr_reader.h"
#include "engine/messages.h"
#include "engine/module1.h"
#include "engine/range_frame.h"
#include "engine/tool_run.h"
#include "main/main_window.h"
#include "platform/controls.h"
#include "platform/printer.h"

namespace {

using Platform::Chart;

std::string BoxText(const QLineEdit* box) { return Platform::ToEngine(box->text()); }

}  // namespace

Form8::Form8() : FormBase("Form8") {
  Graph1 = new Chart(this);
  Graph1->setObjectName("Graph1");

  Option1 = new QRadioButton(this);
  Option1->setObjectName("Option1");
  Option2 = new QRadioButton(this);
  Option2->setObjectName("Option2");
  // The toggled signals are not connected yet, so this runs no handler; form_Load sets the
  // matching DiffMode of 1.
  Option1->setChecked(true);
  Check1 = new QCheckBox(this);
  Check1->setObjectName("Check1");
  Check2 = new QCheckBox(this);
  Check2->setObjectName("Check2");

  using Platform::MakeButton;
  Command1 = MakeButton(this, "Command1");
  Command2 = MakeButton(this, "Command2");
  Command4 = MakeButton(this, "Command4");
  Command5 = MakeButton(this, "Command5");
  Command6 = MakeButton(this, "Command6");
  Command3 = MakeButton(this, "Command3");
  auto* controls = new QVBoxLayout;
  for (QWidget* w : std::initializer_list<QWidget*>{Option1, Option2, Check1, Check2})
    controls->addWidget(w);
  controls->addSpacing(8);
  for (QPushButton* b : {Command1, Command2, Command4, Command5, Command6, Command3}) controls->addWidget(b);
  controls->addStretch();

  // Pointers to the members let one loop create all eight pairs: k = 0 fills Frame1 and Text1, and
  // k = 7 fills Frame8 and Text8.
  QGroupBox** frames[] = {&Frame1, &Frame2, &Frame3, &Frame4, &Frame5, &Frame6, &Frame7, &Frame8};
  QLineEdit** boxes[] = {&Text1, &Text2, &Text3, &Text4, &Text5, &Text6, &Text7, &Text8};
  for (int k = 0; k < 8; ++k) {
    const std::string frameName = "Frame" + std::to_string(k + 1), boxName = "Text" + std::to_string(k + 1);
    *frames[k] = Platform::MakeFrame(this, frameName.c_str());
    *boxes[k] = Platform::MakeTextBox(*frames[k], boxName.c_str());
    (new QVBoxLayout(*frames[k]))->addWidget(*boxes[k]);
  }
  // Diff Var, Width, Min, Max on the first row; Init Val, Init Val(1), Second Function and
  // Diff Var2 on the second.
  auto* boxGrid = new QGridLayout;
  QGroupBox* order[] = {Frame1, Frame2, Frame4, Frame5, Frame3, Frame6, Frame7, Frame8};
  // Four frames to a row: k = 4 puts Frame3 at row 1, column 0, below Frame1.
  for (int k = 0; k < 8; ++k) boxGrid->addWidget(order[k], k / 4, k % 4);
  boxGrid->setColumnStretch(2, 1);
  boxGrid->setColumnStretch(3, 1);

  auto* layout = new QGridLayout(this);
  layout->addWidget(Graph1, 0, 0);
  layout->addLayout(controls, 0, 1, 2, 1);
  layout->addLayout(boxGrid, 1, 0);
  layout->setRowStretch(0, 1);
  layout->setColumnStretch(0, 1);
  resize(720, 520);
  Platform::ApplyCaptions(Captions(), 1);

  // Options and check boxes run their handlers whenever their value changes, also when the
  // program sets it.
  connect(Option1, &QRadioButton::toggled, this, [this](bool on) {
    // Switching options toggles both buttons; only the one turning on acts, so the button being
    // left cannot overwrite DiffMode.
    if (on) Run([this] { Option1_Click(); });
  });
  connect(Option2, &QRadioButton::toggled, this, [this](bool on) {
    if (on) Run([this] { Option2_Click(); });
  });
  // Both directions matter for the check boxes, so their handlers run on ticking and on unticking.
  connect(Check1, &QCheckBox::toggled, this, [this] { Run([this] { Check1_Click(); }); });
  connect(Check2, &QCheckBox::toggled, this, [this] { Run([this] { Check2_Click(); }); });
  OnClick(Command1, &Form8::Command1_Click);
  OnClick(Command2, &Form8::Command2_Click);
  OnClick(Command3, &Form8::Command3_Click);
  OnClick(Command4, &Form8::Command4_Click);
  OnClick(Command5, &Form8::Command5_Click);
  OnClick(Command6, &Form8::Command6_Click);
}

void Form8::form_Load() {
  if (Module1::Language == 2) SetJapaneseCaptions();
  Module1::DiffMode = 1;
  Module1::VarSource = 1;
  // Check2_Click only flips the sign, so -1 has to go with an unticked Plane box; 1 then means the
  // phase plane is wanted.
  PhasePlane = -1;
  Graph1->StandardSetUp();
}

std::vector<Platform::Caption> Form8::Captions() {
  return {{this, "Differential & Differential Equation", "微分・微分方程式"},
          {Option1, "Diff", "微分"},
          {Option2, "Diff Equation", "微分方程式"},
          {Check1, "RungeKutta", "ﾙﾝｹﾞｸｯﾀ法"},
          {Check2, "Plane", "相平面"},
          {Command1, "1 Grade", "1階"},
          {Command2, "2 Grade", "2階"},
          {Command3, "Close", "中止"},
          {Command4, "Simult", "連立"},
          {Command5, "Data", "ﾃﾞｰﾀ"},
          {Command6, "Print", "印刷"},
          {Frame1, "Diff Var", "微分変数"},
          {Frame2, "Width", "刻み幅"},
          {Frame3, "Init Val", "初期値"},
          {Frame4, "Min", "始点"},
          {Frame5, "Max", "終点"},
          {Frame6, "Init Val(1)", "初期値(1階)"},
          {Frame7, "Second Function", "第2関数"},
          {Frame8, "Diff Var2", "微分変数2"}};
}

void Form8::SetJapaneseCaptions() { Platform::ApplyCaptions(Captions(), 2); }

void Form8::Option1_Click() {
  Module1::DiffMode = 1;
  // If the box was ticked, this runs Check1_Click, which leaves the mode alone because DiffMode is
  // already 1.
  Check1->setChecked(false);
}

void Form8::Option2_Click() { Module1::DiffMode = 2; }

// RungeKutta cannot be ticked while Diff is selected.
void Form8::Check1_Click() {
  if (Module1::DiffMode == 1) {
    // Unticking fires toggled again; the second pass finds the box already unticked, so no further
    // signal follows.
    Check1->setChecked(false);
    return;
  }
  Module1::DiffMode = Check1->isChecked() ? 3 : 2;
}

void Form8::Check2_Click() { PhasePlane = static_cast<int16_t>(-PhasePlane); }

void Form8::Command1_Click() { RunOrder(1); }
void Form8::Command2_Click() { RunOrder(2); }

// Close: a running computation ends at its next yield.
void Form8::Command3_Click() {
  Module1::VarSource = -1;
  Module1::DiffMode = 0;
  // YieldUntilStopped is what a running computation polls, so the flag is raised before the window
  // unloads.
  Module1::StopFlag = 1;
  Unload();
}

// Simult: the pair by Runge-Kutta, which stays the window's method afterwards.
void Form8::Command4_Click() {
  using namespace Module1;
  RunGuard run;
  if (run.Refused()) return;
  // The pair exists only for equations; while Diff is selected the button does nothing.
  if (DiffMode != 2 && DiffMode != 3) return;
  if (ReadInputs() == -1) return;
  DiffVar2 = BoxText(Text8);
  if (IsPlainIdentifier(DiffVar2) == -1) return;
  // Ticking an unticked box runs Check1_Click, which moves DiffMode from 2 to 3. It comes after
  // the input checks, so a rejected number or name leaves the method as it was.
  Check1->setChecked(true);
  SolveSimultaneousRungeKutta();
  Redraw();
}

void Form8::Command6_Click() { Platform::PrintWindowImage(this); }

// Returns 1 when everything was read and -1 otherwise. Every box is read whichever method runs, so
// Init Val(1) has to pass even for 1 Grade.
int16_t Form8::ReadInputs() {
  DiffVar = BoxText(Text1);
  WidthText = BoxText(Text2);
  MinText = BoxText(Text4);
  MaxText = BoxText(Text5);
  InitText = BoxText(Text3);
  Init1Text = BoxText(Text6);
  if (Module1::IsPlainIdentifier(DiffVar) == -1) return -1;
  // A box whose reading ends with a message holds no number: the run ends there.
  using Module1::ReadBoundBox;
  // The && chain stops at the first box that fails, so later boxes are not tried. If Min fails,
  // Step already has its new value while XMax, Y0 and Y1 keep those of the run before.
  const bool read = ReadBoundBox(WidthText, Step) && ReadBoundBox(MinText, XMin) && ReadBoundBox(MaxText, XMax) &&
                    ReadBoundBox(InitText, Y0) && ReadBoundBox(Init1Text, Y1);
  return read ? 1 : -1;
}

// Gives the token count, or -1 when the text does not compile; callers therefore test for a
// negative result, not for zero.
int16_t Form8::Compile(const std::string& text, std::string_view first, std::string_view second,
                       Module1::SavedRow& row) {
  using namespace Module1;
  if (!CompileText(text, DifferentialCompile(first, second), row)) return -1;
  return row.Count;
}

// Chooses the names the expression is compiled with. In Diff mode both are empty and order has no
// effect. For an equation the first is DiffVar, and order 2 adds the fixed name "diff": with
// DiffVar "y", the names are y and diff. SolveEquation must substitute the same names.
int16_t Form8::CompileMainFunction(int16_t order) {
  const bool equation = Module1::DiffMode == 2 || Module1::DiffMode == 3;
  std::string_view y = equation ? std::string_view(DiffVar) : std::string_view();
  std::string_view v = equation && order == 2 ? "diff" : "";
  return Compile(MainWindow::FunctionText(), y, v, TokenCopy);
}

// Both expressions get the same two names, so each equation can refer to both unknowns. They go
// into separate rows because SolvePair needs both evaluators at once.
int16_t Form8::CompilePairFunction(int16_t k) {
  const bool equation = Module1::DiffMode == 2 || Module1::DiffMode == 3;
  std::string_view y = equation ? std::string_view(DiffVar) : std::string_view();
  std::string_view z = equation ? std::string_view(DiffVar2) : std::string_view();
  if (k == 1) return Compile(MainWindow::FunctionText(), y, z, TokenCopy);
  return Compile(BoxText(Text7), y, z, SecondCopy);
}

// HandPoint takes the y value ahead of the x value, the reverse of this method's order.
void Form8::PlotPoint(int16_t index, double x, double y) { Graph1->HandPoint(index, y, 1, x); }

void Form8::RunOrder(int16_t order) {
  Module1::RunGuard run;
  if (run.Refused()) return;
  if (ReadInputs() == -1) return;
  switch (Module1::DiffMode) {
    case 1:
      if (order == 1) PlotFirstDerivative(order);
      else PlotSecondDerivative(order);
      break;
    case 2:
      if (order == 1) SolveSimpleStepFirstOrder(order);
      else SolveSimpleStepSecondOrder(order);
      break;
    case 3:
      if (order == 1) SolveRungeKuttaFirstOrder(order);
      else SolveRungeKuttaSecondOrder(order);
      break;
    default:
      // Close leaves DiffMode at 0, which ends here without a redraw.
      return;
  }
  Redraw();
}


void Form8::Redraw() {
  if (StillLoaded()) Graph1->SetProperty(Chart::kDraw, Chart::kDrawNow);
}

Differential::PointSink Form8::Sink() {
  // The first callback receives the points; the second yields and returns false when the run is to
  // end.
  return {[this](int16_t index, double x, double y) { PlotPoint(index, x, y); }, [this] { return YieldUntilStopped(); }};
}

// The last member, N, starts at 0 and is filled in by QuotientPointCount or SolverStepCount, so
// one of them has to run before N is used.
Differential::Range Form8::CurrentRange() const { return {XMin, XMax, Step, 0}; }

void Form8::PlotFirstDerivative(int16_t order) { PlotDerivative(1, order); }
void Form8::PlotSecondDerivative(int16_t order) { PlotDerivative(2, order); }
void Form8::SolveSimpleStepFirstOrder(int16_t order) { SolveEquation(Differential::Method::SimpleStep, order); }
void Form8::SolveSimpleStepSecondOrder(int16_t order) { SolveEquation(Differential::Method::SimpleStep, order); }
void Form8::SolveRungeKuttaFirstOrder(int16_t order) { SolveEquation(Differential::Method::RungeKutta, order); }
void Form8::SolveRungeKuttaSecondOrder(int16_t order) { SolveEquation(Differential::Method::RungeKutta, order); }

void Form8::PlotDerivative(int quotient, int16_t order) {
  using namespace Module1;
  VarSource = 1;
  // Cleared for each run, since a flag left at 1 by an earlier Close would end this one at its
  // first yield.
  StopFlag = 0;
  // Failing here or at the point count returns before the chart's settings are touched.
  if (CompileMainFunction(order) < 0) return;
  Differential::Range range = CurrentRange();
  if (!Differential::QuotientPointCount(range)) return;
  Graph1->SetProperty(Chart::kPointCount, range.N);
  ToolRun::Guarded(OnFailure::Quiet, [&] {
    Graph1->SetProperty(Chart::kSetCount, 1);
    // Only x is substituted, matching the empty names that CompileMainFunction passes in Diff
    // mode.
    const auto f = [this](double x) { return Checked(EvaluateSubstituted(TokenCopy, x, {})); };
    Differential::PlotDerivative(quotient, range, f, Sink());
  });
}

void Form8::SolveEquation(Differential::Method method, int16_t order) {
  using namespace Module1;
  VarSource = 1;
  StopFlag = 0;
  if (CompileMainFunction(order) < 0) return;
  Differential::Range range = CurrentRange();
  if (!Differential::SolverStepCount(range)) return;
  // The start point is plotted as well as the end of each step, so 10 steps need room for 11
  // points.
  Graph1->SetProperty(Chart::kPointCount, range.N + 1);
  const std::string y = DiffVar;
  // Has to agree with the second name in CompileMainFunction; for order 1 it is empty in both
  // places.
  const std::string_view v = order == 2 ? "diff" : "";
  ToolRun::Guarded(OnFailure::Quiet, [&] {
    Graph1->SetProperty(Chart::kSetCount, 1);
    const auto f = [this, &y, v](double x, double yValue, double vValue) {
      return Checked(EvaluateSubstituted(TokenCopy, x, {{y, yValue}, {v, vValue}}));
    };
    // PhasePlane goes in as a callable, so the solver gets the current setting of the Plane box
    // whenever it asks, even if the box changes during a yield.
    Differential::Solve(method, order, range, Y0, Y1, f, [this] { return PhasePlane == 1; }, Sink());
  });
}

void Form8::SolveSimultaneousRungeKutta() {
  using namespace Module1;
  VarSource = 1;
  StopFlag = 0;
  if (CompilePairFunction(1) < 0) return;
  if (CompilePairFunction(2) < 0) return;
  Differential::Range range = CurrentRange();
  if (!Differential::SolverStepCount(range)) return;
  Graph1->SetProperty(Chart::kPointCount, range.N + 1);
  const std::string y = DiffVar, z = DiffVar2;
  // Builds an evaluator for one compiled row. It holds the row and both names by reference, which
  // works because the rows are members and the names are locals that outlive the SolvePair call
  // below.
  const auto evaluator = [&y, &z](const SavedRow& row) {
    return [&row, &y, &z](double x, double yValue, double zValue) {
      return Checked(EvaluateSubstituted(row, x, {{y, yValue}, {z, zValue}}));
    };
  };
  // Draws one state of the pair: on the phase plane a single curve of z against y, otherwise two
  // curves over x. Points count from 1, so the chart's sets are configured at i == 1, when phase
  // is known.
  const auto plot = [this](int16_t i, const Differential::PairState& s, bool phase) {
    if (phase) {
      if (i == 1) Graph1->SetProperty(Chart::kSetCount, 1);
      PlotPoint(i, s.y, s.z);
      return;
    }
    if (i == 1) Graph1->SetProperty(Chart::kSetCount, 2);
    // The current set is switched before each point. A state with x = 0.5, y = 1 and z = 2 gives
    // (0.5, 1) to set 1 and (0.5, 2) to set 2.
    Graph1->SetProperty(Chart::kThisSet, 1);
    if (i == 1) {
      Graph1->SetIndexed(Chart::kSetColour, 1, Chart::kLightBlue);
      Graph1->SetProperty(Chart::kPairSetting, 1);
    }
    PlotPoint(i, s.x, s.y);
    Graph1->SetProperty(Chart::kThisSet, 2);
    if (i == 1) Graph1->SetIndexed(Chart::kSetColour, 2, Chart::kLightRed);
    PlotPoint(i, s.x, s.z);
  };
  ToolRun::Guarded(OnFailure::Quiet, [&] {
    // The values of Init Val and Init Val(1) go in as the pair's two start values; in
    // SolveEquation the same two boxes start a single equation.
    Differential::SolvePair(range, Y0, Y1, evaluator(TokenCopy), evaluator(SecondCopy),
                            [this] { return PhasePlane == 1; }, plot, [this] { return YieldUntilStopped(); });
  });
}

// Data: the data editor shows what the last run recorded.
void Form8::Command5_Click() { OpenDataEditor(); }
