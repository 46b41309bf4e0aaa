/*
 * Runs the root-finding window: scans of the main window's expression for zeros or for crossings
 * with a second function, and tools that seek, arrange, factor and expand polynomials. A scan
 * compiles its texts into saved rows, reads the boxes, then gives Roots::ScanForRoots callbacks
 * that sample, refine, plot and yield. The polynomial tools share the workspace Polynomial and
 * write their result to Text5, from where Copy takes it to the main window. Scans and Seek fill
 * the same table Found, counted from 1, which a double-click in the list reads. Close is not held
 * back by a yielding run and raises StopFlag.
 */
#include "analysis/Form9.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QVBoxLayout>

#include "engine/engine.h"
#include "engine/messages.h"
#include "engine/module1.h"
#include "engine/numtext.h"
#include "engine/range_frame.h"
#include "engine/tool_run.h"
#include "engine/ui.h"
#include "main/main_window.h"
#include "platform/controls.h"
#include "platform/printer.h"

namespace {

using Platform::Chart;
using Platform::FromEngine;
using Platform::ToEngine;

// The expressions of Go, and of Inter's two functions: one variable at most (message 28),
// which leaves VarSource 1. Go moves no sums out of its text; Inter moves them but computes none.
constexpr Module1::CompileOptions kGoCompile{.extractSums = false, .maxVariables = 1,
                                             .limitMessage = Module1::Msg::kRootOneVariable,
                                             .limitClearsVarSource = false};
constexpr Module1::CompileOptions kInterCompile{.maxVariables = 1, .limitMessage = Module1::Msg::kRootOneVariable,
                                                .limitClearsVarSource = false};
constexpr Module1::CompileOptions kDifferenceCompile{.freeVariables = false};

// The chart gets one point more than there are divisions: Go hands over at most 6000 points in its
// one set, Inter 3000 in each of its two.
constexpr int16_t kGoDivisions = 5999, kInterDivisions = 2999;

std::string BoxText(const QLineEdit* box) { return ToEngine(box->text()); }

// One evaluation of a compiled row at x as the scans make it: after an evaluation error (its
// message shown) ErrorFlag is 1 and the value 0; what the error does to the run is the scan's rule.
double ValueAt(const Module1::SavedRow& row, double x) {
  // Kept because a failed evaluation may change VarSource; putting it back lets the scan's next
  // sample find its variable the same way. After a success it stays as the evaluation left it.
  const int16_t source = Module1::VarSource;
  double v = 0;
  if (!Module1::EvaluatePrimedRow(row, x, v)) Module1::VarSource = source;
  return v;
}

}  // namespace

// Creates the widgets, lays them out, captions them in English and connects the handlers last.
// Captions() reads the widget pointers, so every widget it names must exist before ApplyCaptions
// runs. The starting values of the boxes come from form_Load, not from here.
Form9::Form9() : FormBase("Form9") {
  using namespace Platform;
  Graph1 = new Chart(this);
  Graph1->setObjectName("Graph1");
  Graph1->setMinimumSize(320, 220);
  List1 = new QListWidget(this);
  List1->setObjectName("List1");
  List1->setFixedWidth(170);

  auto makeCheck = [this](const char* name) {
    auto* c = new QCheckBox(this);
    c->setObjectName(name);
    return c;
  };
  Check1 = makeCheck("Check1");
  Check2 = makeCheck("Check2");
  Check3 = makeCheck("Check3");
  Command1 = MakeButton(this, "Command1");
  Command2 = MakeButton(this, "Command2");
  Command3 = MakeButton(this, "Command3");
  Command9 = MakeButton(this, "Command9");
  Text7 = MakeTextBox(this, "Text7");
  Text7->setFixedWidth(80);
  auto* column = new QVBoxLayout;
  for (QWidget* w : std::initializer_list<QWidget*>{Check1, Command1, Command3, Command9, Command2, Check2, Text7})
    column->addWidget(w);
  column->addStretch();

  Frame1 = MakeFrame(this, "Frame1");
  Frame2 = MakeFrame(this, "Frame2");
  Frame3 = MakeFrame(this, "Frame3");
  Frame4 = MakeFrame(this, "Frame4");
  Text1 = MakeTextBox(Frame1, "Text1");
  Text2 = MakeTextBox(Frame2, "Text2");
  Text3 = MakeTextBox(Frame3, "Text3");
  Text4 = MakeTextBox(Frame4, "Text4");
  auto* scanBoxes = new QHBoxLayout;
  for (auto [frame, box] : {std::pair{Frame1, Text1}, std::pair{Frame2, Text2}, std::pair{Frame3, Text3},
                            std::pair{Frame4, Text4}}) {
    (new QVBoxLayout(frame))->addWidget(box);
    scanBoxes->addWidget(frame);
  }

  Frame5 = MakeFrame(this, "Frame5");
  Text5 = MakeTextBox(Frame5, "Text5");
  (new QVBoxLayout(Frame5))->addWidget(Text5);
  Frame6 = MakeFrame(this, "Frame6");
  Text6 = MakeTextBox(Frame6, "Text6");
  Command4 = MakeButton(Frame6, "Command4");
  Command5 = MakeButton(Frame6, "Command5");
  Command6 = MakeButton(Frame6, "Command6");
  Command7 = MakeButton(Frame6, "Command7");
  Command8 = MakeButton(Frame6, "Command8");
  auto* polynomial = new QGridLayout(Frame6);
  polynomial->addWidget(Text6, 0, 0, 1, 3);
  polynomial->addWidget(Command4, 1, 0);
  polynomial->addWidget(Command5, 1, 1);
  polynomial->addWidget(Command6, 1, 2);
  polynomial->addWidget(Command7, 2, 0);
  polynomial->addWidget(Command8, 2, 1);

  auto* bottom = new QHBoxLayout;
  bottom->addWidget(Frame5, 1, Qt::AlignTop);
  bottom->addWidget(Frame6);
  bottom->addWidget(Check3, 0, Qt::AlignTop);

  auto* layout = new QGridLayout(this);
  layout->addWidget(Graph1, 0, 0);
  layout->addWidget(List1, 0, 1);
  layout->addLayout(column, 0, 2, 3, 1);
  layout->addLayout(scanBoxes, 1, 0, 1, 2);
  layout->addLayout(bottom, 2, 0, 1, 2);
  // Spare room goes to row 0 and column 0, so the chart grows with the window while the list keeps
  // its fixed width.
  layout->setRowStretch(0, 1);
  layout->setColumnStretch(0, 1);
  resize(720, 520);
  ApplyCaptions(Captions(), 1);

  OnClick(Command1, &Form9::Command1_Click);
  OnClick(Command2, &Form9::Command2_Click);
  OnClick(Command3, &Form9::Command3_Click);
  OnClick(Command4, &Form9::Command4_Click);
  OnClick(Command5, &Form9::Command5_Click);
  OnClick(Command6, &Form9::Command6_Click);
  OnClick(Command7, &Form9::Command7_Click);
  OnClick(Command8, &Form9::Command8_Click);
  OnClick(Command9, &Form9::Command9_Click);
  // The boxes' handlers run whenever a box changes, also when the program sets it.
  auto onToggle = [this](QCheckBox* box, void (Form9::*handler)()) {
    connect(box, &QCheckBox::toggled, this, [this, handler] { Run([this, handler] { (this->*handler)(); }); });
  };
  onToggle(Check1, &Form9::Check1_Click);
  onToggle(Check2, &Form9::Check2_Click);
  onToggle(Check3, &Form9::Check3_Click);
  connect(List1, &QListWidget::itemDoubleClicked, this, [this] { Run([this] { List1_DblClick(); }); });
}

// Each row holds a widget, its English text and its Japanese text; ApplyCaptions is called with 1
// for the former and 2 for the latter. A new captioned widget needs a row here, or it gets no text
// in either language.
std::vector<Platform::Caption> Form9::Captions() {
  return {{this, "Intersection Point", "根"},
          {Frame1, "Min", "始点"},
          {Frame2, "Max", "終点"},
          {Frame3, "Num", "分割数"},
          {Frame4, "Jugde Val", "判定値"},
          {Frame5, "Second Function", "第2関数"},
          {Frame6, "Polynomial", "多項式"},
          {Check1, "Graph", "ｸﾞﾗﾌ"},
          {Check2, "Integer", "整数化"},
          {Check3, "Coeff", "係数"},
          {Command1, "Go", "開始"},
          {Command2, "Close", "中止"},
          {Command3, "Inter", "交点"},
          {Command4, "Seek", "求根"},
          {Command5, "Arrange", "整理"},
          {Command6, "Factor", "因数"},
          {Command7, "Expand", "展開"},
          {Command8, "Copy", "ｺﾋﾟｰ"},
          {Command9, "Print", "印刷"}};
}

void Form9::SetJapaneseCaptions() { Platform::ApplyCaptions(Captions(), 2); }

// Sets the options and numbers to their defaults and writes the numbers into their boxes as well.
// Both are needed: the scans read the boxes again at each run, so a default kept only in the field
// would be lost.
void Form9::form_Load() {
  using namespace Module1;
  if (Language == 2) SetJapaneseCaptions();
  GraphOption = IntegerOption = CoeffOption = -1;
  UnknownVarMode = -1;
  DivisionCount = 50;
  Text3->setText(FromEngine(PlainNumText(DivisionCount)));
  JudgeValue = 1e-07;
  Text4->setText(FromEngine(PlainNumText(JudgeValue)));
  IntegerTolerance = 1e-05;
  Text7->setText(FromEngine(PlainNumText(IntegerTolerance)));
  Factoring.FactorStep = 0;
  Graph1->StandardSetUp();
}

// Resets the state other tools see and raises StopFlag before unloading. It takes no run guard,
// since it has to work while a scan or a Seek is yielding; a guard would refuse it just then.
void Form9::Command2_Click() {
  using namespace Module1;
  Factoring.FactorStep = 0;
  VarSource = -1;
  UnknownVarMode = -1;
  StopFlag = 1;
  Unload();
}

// Text5 is both Inter's second function and the place where Seek, Arrange, Factor and Expand
// write, so Copy makes any of these results the expression the next tool works on.
void Form9::Command8_Click() { MainWindow::SetFunctionText(BoxText(Text5)); }

void Form9::Command9_Click() { Platform::PrintWindowImage(this); }

// The options are 1 for on and -1 for off. The handlers negate the value instead of reading the
// box, so box and option must start in step: unticked and -1.
void Form9::Check1_Click() { GraphOption = static_cast<int16_t>(-GraphOption); }
void Form9::Check2_Click() { IntegerOption = static_cast<int16_t>(-IntegerOption); }
void Form9::Check3_Click() { CoeffOption = static_cast<int16_t>(-CoeffOption); }

// Puts the chosen root into Text6, the value Factor splits off. Roots count from 1 and list rows
// from 0, so the first row reads RootValue[1]; with no selected row the index is 0, outside the
// listed roots. With Integer on, 1.99999 arrives as 2.
void Form9::List1_DblClick() {
  const QListWidgetItem* item = List1->currentItem();
  const int k = item != nullptr && item->isSelected() ? List1->currentRow() + 1 : 0;
  const double v = Found.RootValue[k];
  Text6->setText(FromEngine(Module1::PlainNumText(IntegerOption == 1 ? Roots::RoundToHundredths(v) : v)));
}

void Form9::PlotPoint(int16_t set, int16_t point, double x, double y) { Graph1->HandPoint(point, y, set, x); }

// Fills a, b and n only once the range is accepted, so a caller may use them only after true.
// DivisionCount is stored earlier: a numeric Num is kept even when the other boxes end the run.
bool Form9::ReadScanBoxes(int16_t maxDivisions, double& a, double& b, int16_t& n) {
  using namespace Module1;
  RangeFrame frame;
  const bool goesOn = ReadRangeFrame(BoxText(Text1), BoxText(Text2), BoxText(Text3), 1, frame);
  if (frame.CountIsNumber) DivisionCount = frame.Count;
  if (!goesOn) return false;
  a = frame.Min;
  b = frame.Max;
  n = frame.Count;
  // The box shows the number of points, one more than the divisions used: 8000 typed for Go gives
  // n = 5999 and the text 6000.
  if (n > maxDivisions) {
    n = DivisionCount = maxDivisions;
    Text3->setText(FromEngine(PlainNumText(maxDivisions + 1)));
  }
  // Must follow the limit above, because the point count is taken from the final n.
  Graph1->SetProperty(Chart::kPointCount, n + 1);
  if (!IsNumberText(BoxText(Text4))) return false;
  JudgeValue = LeadingNumber(BoxText(Text4));
  return true;
}

// Compares the judge value with the width of one division. Min 0, Max 1 and Num 50 give h = 0.02:
// the default 1e-07 passes, while 0.05 shows the message, sets ErrorFlag and ends the run before
// any sampling.
bool Form9::JudgeFitsStep(double a, double b, int16_t n) {
  using namespace Module1;
  const double h = Checked((b - a) / n);
  if (JudgeValue <= h) return true;
  ShowErrorMessage(Msg::kThresholdTooLarge);
  ErrorFlag = 1;
  return false;
}

// Rewrites the list from Found, in table order, so that row i - 1 belongs to root i as
// List1_DblClick expects. Inter's lines are rounded to hundredths regardless of the Integer
// option; Go's only when it is on. Rounding touches the text alone, not the table.
void Form9::ListRoots(bool inter) {
  using Module1::NumText;
  List1->clear();
  for (int i = 1; i <= Found.RootCount; ++i) {
    const double x = Found.RootValue[i];
    std::string line;
    if (inter)
      line = "x=" + NumText(Roots::RoundToHundredths(x)) + "  y=" + NumText(Roots::RoundToHundredths(InterY[i]));
    else
      line = "x=" + NumText(IntegerOption == 1 ? Roots::RoundToHundredths(x) : x);
    List1->addItem(FromEngine(line));
  }
  // The draw is requested once, after the scan has handed over its points.
  if (GraphOption == 1) Graph1->SetProperty(Chart::kDraw, Chart::kDrawNow);
}

// Go: the roots of the main window's expression on [Min, Max].
void Form9::Command1_Click() {
  using namespace Module1;
  ToolRun run;
  if (run.Refused()) return;
  // Cleared before the compile, so a run that ends early leaves no roots counted from the one
  // before.
  Found.RootCount = 0;
  Graph1->SetProperty(Chart::kSetCount, 1);
  if (!CompileText(MainWindow::FunctionText(), kGoCompile, RowF)) return;
  double a, b;
  int16_t n;
  if (!ReadScanBoxes(kGoDivisions, a, b, n)) return;
  ToolRun::Guarded(OnFailure::Quiet, [&] {
    if (!JudgeFitsStep(a, b, n)) return;
    // Carries the value from sample to plot, which saves a second evaluation per point. It relies
    // on the scan sampling an x before plotting it.
    double v = 0;
    const Roots::ScanSteps steps{
        .sample = [&](double x) { return v = ValueAt(RowF, x); },
        .bisectionValue = [this](double x) { return ValueAt(RowF, x); },
        .rootAtPoint = [](int16_t) {},
        .rootByBisection = [](int16_t) {},
        .plot = [&](int16_t point, double x) { if (GraphOption == 1) PlotPoint(1, point, x, v); },
        .yield = &ToolRun::Yield};
    // Any other end of the scan leaves the list as it was.
    if (Roots::ScanForRoots(a, b, n, JudgeValue, steps, Found) == Roots::ScanEnd::List) ListRoots(false);
  });
}

// Inter: the intersections of the main window's expression with the Second Function.
void Form9::Command3_Click() {
  using namespace Module1;
  ToolRun run;
  if (run.Refused()) return;
  Found.RootCount = 0;
  Graph1->SetProperty(Chart::kSetCount, 2);
  // Both texts are trimmed on the left because they are also joined into one below. The
  // parentheses there keep the second function's signs: x^2 and x+2 become x^2-(x+2), where a bare
  // join would add the 2.
  const std::string f(LTrim(MainWindow::FunctionText())), g(LTrim(BoxText(Text5)));
  if (!CompileText(f, kInterCompile, RowF) || !CompileText(g, kInterCompile, RowG) ||
      !CompileText(f + "-(" + g + ")", kDifferenceCompile, RowDifference))
    return;
  double a, b;
  int16_t n;
  if (!ReadScanBoxes(kInterDivisions, a, b, n)) return;
  ToolRun::Guarded(OnFailure::Quiet, [&] {
    if (!JudgeFitsStep(a, b, n)) return;
    // The latest sample of each function, shared by the callbacks. A root met on a sampled point
    // takes its y from yf; a bisected root lies between samples, so there the first function is
    // evaluated anew at VarValue.
    double yf = 0, yg = 0;
    const Roots::ScanSteps steps{
        .sample =
            [&](double x) {
              // A failed first function ends the step like a failed second one: its 0 is no value.
              yf = ValueAt(RowF, x);
              // Noted before the second evaluation, which may overwrite the flag.
              const bool failed = Module1::ErrorFlag == 1;
              yg = ValueAt(RowG, x);
              if (failed) Module1::ErrorFlag = 1;
              return yf - yg;
            },
        .bisectionValue = [this](double x) { return ValueAt(RowDifference, x); },
        .rootAtPoint = [&](int16_t root) { InterY[root] = yf; },
        .rootByBisection = [this](int16_t root) { InterY[root] = ValueAt(RowF, Module1::VarValue); },
        .plot =
            [&](int16_t point, double x) {
              if (GraphOption != 1) return;
              // The chart's current set is chosen before its point is handed over. Colours are
              // given once, at point 1: light blue for the main expression, light red for the
              // second function.
              for (int16_t set : {1, 2}) {
                Graph1->SetProperty(Chart::kThisSet, set);
                if (point == 1) Graph1->SetIndexed(Chart::kSetColour, set, set == 1 ? Chart::kLightBlue : Chart::kLightRed);
                PlotPoint(set, point, x, set == 1 ? yf : yg);
              }
            },
        .yield = &ToolRun::Yield};
    if (Roots::ScanForRoots(a, b, n, JudgeValue, steps, Found) == Roots::ScanEnd::List) ListRoots(true);
  });
}

// Goes through the engine's shared ExprText, which the split and the collection work on, so the
// three steps must stay in this order. Only a positive result counts as success; zero is a failure
// too.
bool Form9::CollectFunctionBox() {
  using namespace Module1;
  ExprText = LTrim(MainWindow::FunctionText());
  SplitAtEquals();
  return Poly::CollectFuncBody(Polynomial) > 0;
}

// The polynomial buttons: each is refused while a run (a Seek among them) is yielding, and
// hands free names back to the ask-the-user rule before and after its work.
void Form9::RunPolynomialTool(void (Form9::*tool)()) {
  // Must live until the method returns, since a yielding Seek lets other buttons' clicks in.
  Module1::RunGuard run;
  if (run.Refused()) return;
  Module1::UnknownVarMode = -1;
  (this->*tool)();
  Module1::UnknownVarMode = -1;
}

// Seek: every root of the polynomial in the Function box, and its factors in Text5.
void Form9::Command4_Click() { RunPolynomialTool(&Form9::SeekAllRoots); }
// Arrange: the polynomial in descending powers, every power written.
void Form9::Command5_Click() { RunPolynomialTool(&Form9::ArrangeFunctionBox); }
// Factor: a linear factor split off for the value in Text6, or for every real root of the last Seek.
void Form9::Command6_Click() { RunPolynomialTool(&Form9::FactorWorkspace); }
// Expand: a product of parenthesised factors multiplied out.
void Form9::Command7_Click() { RunPolynomialTool(&Form9::ExpandFunctionBox); }

void Form9::SeekAllRoots() {
  using namespace Module1;
  if (!CollectFunctionBox()) return;
  if (!IsNumberText(BoxText(Text7))) return;
  IntegerTolerance = LeadingNumber(BoxText(Text7));
  // The judge value is the one the last scan read, or the default from loading; only the tolerance
  // is read from its box here.
  const Seek::SeekSettings settings{.judge = JudgeValue, .snap = IntegerOption > 0, .tolerance = IntegerTolerance};
  // Supplies the starting p and q, once for each quadratic factor sought; degrees 1 and 2 are
  // solved directly and never call it.
  auto randomStart = [](double& p, double& q) {
    p = Random(0);
    q = Random(-1);
  };
  // From degree 3 up, SeekRoots divides PolyCoef down in place, so afterwards it no longer holds
  // the collected polynomial. The factor text is therefore written from this result.
  Seek::SeekResult result;
  // Stopped (Close), not settled within its passes, or a value that cannot be divided by: the
  // result holds no root, so the list, the factor text and the root table that Factor reads
  // are left empty.
  const bool found =
      Seek::SeekRoots(Polynomial.PolyCoef, Polynomial.PolyDegree, settings, randomStart, &ToolRun::Yield, result);
  SeekRootCount = result.SeekRootCount;
  List1->clear();
  // Values and kinds are copied under the same index, so that list row, RootValue and RootKind
  // stay aligned.
  for (int k = 1; k <= SeekRootCount; ++k) {
    Found.RootValue[k] = result.RootValue[k];
    RootKind[k] = result.RootKind[k];
    List1->addItem(FromEngine(Seek::RootLine(result, k)));
  }
  Text5->setText(FromEngine(Seek::FactorsToText(result, Polynomial.PolyVarName)));
  if (!found) Ui().MessageBoxOk("no convergence", "TANDRO");
}

void Form9::ArrangeFunctionBox() {
  using namespace Module1;
  if (!CollectFunctionBox()) return;
  const Poly::Workspace& ws = Polynomial;
  Text5->setText(FromEngine(Poly::WritePolynomial(ws.PolyCoef, ws.PolyDegree, ws.PolyVarName, Poly::Writer::Arrange)));
  // A typed value is only checked as a root; the polynomial to factor stays as collected.
  const std::string value = BoxText(Text6);
  if (IsNumberText(value)) Factor::DividesExactly(ws.PolyCoef, ws.PolyDegree, LeadingNumber(value), JudgeValue);
}

// Does not collect the Function box itself but passes on the workspace, the factoring state and
// Seek's roots as earlier clicks left them.
void Form9::FactorWorkspace() {
  using namespace Module1;
  if (!IsNumberText(BoxText(Text7))) return;
  IntegerTolerance = LeadingNumber(BoxText(Text7));
  const Factor::FactorSettings settings{.judge = JudgeValue, .tolerance = IntegerTolerance, .coeff = CoeffOption > 0};
  const std::string value = BoxText(Text6);
  // Stays empty when Text6 holds something that is neither blank nor a number; Text5 then keeps
  // its text.
  std::optional<std::string> text;
  if (value.empty())
    text = Factor::FactorAllRoots(Polynomial, Factoring, Found.RootValue, RootKind, SeekRootCount, settings);
  else if (IsNumberText(value))
    text = Factor::FactorStepwise(Polynomial, Factoring, LeadingNumber(value), settings);
  if (text) Text5->setText(FromEngine(*text));
}

void Form9::ExpandFunctionBox() {
  using namespace Module1;
  // Close leaves this flag at 1, so it is cleared before the work starts.
  StopFlag = 0;
  ExprText = LTrim(MainWindow::FunctionText());
  SplitAtEquals();
  ExpandToText();
}

int16_t Form9::ExpandToText() {
  using namespace Module1;
  // A copy is expanded, so a failure returns -1 with ExprRight and Text5 unchanged.
  std::string text = ExprRight;
  if (Poly::ExpandFactoredText(Polynomial, text) < 0) return -1;
  const Poly::Workspace& ws = Polynomial;
  // The degree is ProductDegree, that of the multiplied-out product: (x+1)*(x-2) has degree 2 and
  // the coefficients -2, -1, 1 for powers 0 to 2.
  ExprRight = Poly::WritePolynomial(ws.PolyCoef, ws.ProductDegree, ws.PolyVarName, Poly::Writer::Expand);
  Text5->setText(FromEngine(ExprRight));
  return 1;
}
