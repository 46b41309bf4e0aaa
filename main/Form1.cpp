#include "main/Form1.h"
#include "main/main_window.h"

#include <QApplication>
#include <QCloseEvent>
#include <QGridLayout>
#include <QVBoxLayout>

#include "analysis/Form5.h"
#include "analysis/Form14.h"
#include "analysis/Form16.h"
#include "analysis/Form20.h"
#include "analysis/Form8.h"
#include "data/Form21.h"
#include "data/Form22.h"
#include "data/Form23.h"
#include "analysis/Form9.h"
#include "data/Form25.h"
#include "engine/engine.h"
#include "engine/messages.h"
#include "engine/numtext.h"
#include "engine/protocol.h"
#include "main/Form13.h"
#include "main/Form4.h"
#include "main/Form6.h"
#include "main/function_file.h"
#include "main/settings_file.h"
#include "platform/chart.h"
#include "platform/controls.h"
#include "plots/Form10.h"
#include "plots/Form2.h"

using namespace Platform;

namespace {
struct Captions {
  const char* english;
  const char* japanese;
};
// Buttons Command1..Command20, then Frame1 and Frame2.
constexpr Captions kButtonCaptions[20] = {
    {"Calc", "計算"},   {"Graph", "ｸﾞﾗﾌ"},   {"List", "一覧"},  {"Rec", "登録"},    {"Clear", "ｸﾘｱ"},
    {"End", "終了"},    {"Integ", "積分"},   {"Help", "ﾍﾙﾌﾟ"},  {"Diff", "微分"},   {"Inter", "根"},
    {"Contr", "等高"},  {"Edit", "電卓"},    {"Simult", "連立"}, {"Delay", "遅延"}, {"Wave", "音"},
    {"Matrix", "行列"}, {"FFT", "FFT"},      {"Load", "ﾌｧｲﾙ"},  {"Stat", "統計"},   {"Prime", "素数"},
};
constexpr Captions kFrameCaptions[2] = {{"Function", "関数"}, {"Answer", "答"}};

// The windows a resize of the main window closes, in this order.
constexpr const char* kResizeUnloads[] = {"Form2",  "Form3",  "Form4",  "Form5",  "Form6",  "Form7",
                                          "Form8",  "Form9",  "Form10", "Form11", "Form12", "Form13",
                                          "Form14", "Form15", "Form16", "Form18", "Form19"};
}  // namespace

Form1::Form1() : FormBase("Form1") {
  Frame1 = MakeFrame(this, "Frame1", "");
  Text1 = MakeTextBox(Frame1, "Text1");
  (new QVBoxLayout(Frame1))->addWidget(Text1);
  Frame2 = MakeFrame(this, "Frame2", "");
  Label1 = MakeLabel(Frame2, "Label1");
  Label1->setTextInteractionFlags(Qt::TextSelectableByMouse);
  Label1->setMinimumHeight(24);
  (new QVBoxLayout(Frame2))->addWidget(Label1);

  auto* grid = new QGridLayout;
  const auto buttons = Buttons();
  for (int i = 0; i < 20; ++i) {
    const std::string name = "Command" + std::to_string(i + 1);
    grid->addWidget(*buttons[i] = MakeButton(this, name.c_str(), ""), i / 5, i % 5);
  }
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(Frame1);
  layout->addWidget(Frame2);
  layout->addLayout(grid);
  // The window fits both caption sets, so a language switch never resizes it.
  EnglishJapanese();
  const QSize japanese = minimumSizeHint();
  SetEnglishCaptions();
  setMinimumSize(minimumSizeHint().expandedTo(japanese));

  // Every button, connected to its handler.
  const std::pair<QPushButton*, void (Form1::*)()> handlers[] = {
      {Command1, &Form1::Command1_Click},
      {Command2, &Form1::Command2_Click},
      {Command3, &Form1::Command3_Click},
      {Command4, &Form1::Command4_Click},
      {Command5, &Form1::Command5_Click},
      {Command6, &Form1::Command6_Click},
      {Command7, &Form1::Command7_Click},
      {Command8, &Form1::Command8_Click},
      {Command9, &Form1::Command9_Click},
      {Command10, &Form1::Command10_Click},
      {Command11, &Form1::Command11_Click},
      {Command12, &Form1::Command12_Click},
      {Command13, &Form1::Command13_Click},
      {Command14, &Form1::Command14_Click},
      {Command15, &Form1::Command15_Click},
      {Command16, &Form1::Command16_Click},
      {Command17, &Form1::Command17_Click},
      {Command18, &Form1::Command18_Click},
      {Command19, &Form1::Command19_Click},
      {Command20, &Form1::Command20_Click},
  };
  for (auto [button, handler] : handlers) OnClick(button, handler);
}

std::array<QPushButton**, 20> Form1::Buttons() {
  return {&Command1,  &Command2,  &Command3,  &Command4,  &Command5,  &Command6,  &Command7,
          &Command8,  &Command9,  &Command10, &Command11, &Command12, &Command13, &Command14,
          &Command15, &Command16, &Command17, &Command18, &Command19, &Command20};
}

void Form1::SetEnglishCaptions() {
  setWindowTitle("TANDRO");
  for (int i = 0; i < 20; ++i) (*Buttons()[i])->setText(kButtonCaptions[i].english);
  Frame1->setTitle(kFrameCaptions[0].english);
  Frame2->setTitle(kFrameCaptions[1].english);
}

void Form1::EnglishJapanese() {
  setWindowTitle("TANDRO");
  for (int i = 0; i < 20; ++i) (*Buttons()[i])->setText(kButtonCaptions[i].japanese);
  Frame1->setTitle(kFrameCaptions[0].japanese);
  Frame2->setTitle(kFrameCaptions[1].japanese);
}

void Form1::form_Load() {
  Module1::Language = 1;
  ReadLanguageSetting();
  if (Module1::Language == 2) EnglishJapanese();
  Module1::InitEngine();
  FunctionFile::ReadFunctionFile();
}

void Form1::ReadLanguageSetting() { SettingsFile::ReadLanguageSetting(); }

// Calc: evaluates the Function box; the head before an "=" is ignored.
void Form1::Command1_Click() {
  Module1::RunGuard run;
  if (run.Refused()) return;
  Label1->setText("");
  double value = 0;
  if (Module1::Calculate(ToEngine(Text1->text()), value)) Label1->setText(FromEngine(Module1::PlainNumText(value)));
}

// Graph: the Graph window with 50 divisions and the standard chart set-up. Touching its chart
// loads the window first, so its load handler shows the count.
void Form1::Command2_Click() {
  using namespace Module1;
  DivisionCount = 50;
  ErrorFlag = 0;
  VarSource = 1;
  GraphMode = 1;
  StopFlag = 0;
  IntegActive = -1;
  MarkIntegralsNotComputed();
  Forms::get<Form2>().Graph1->StandardSetUp();
  Forms::Show<Form2>();
}

void Form1::Command3_Click() { Forms::Show<Form4>(); }

// Integ: the integration window, with the run flags and the integral cache reset.
void Form1::Command7_Click() {
  using namespace Module1;
  VarSource = 1;
  ErrorFlag = 0;
  StopFlag = 0;
  IntegActive = -1;
  MarkIntegralsNotComputed();
  Forms::Show<Form5>();
}
void Form1::Command8_Click() { Forms::Show<Form6>(); }
void Form1::Command11_Click() { Forms::Show<Form10>(); }
void Form1::Command9_Click() { Forms::Show<Form8>(); }
void Form1::Command15_Click() { Forms::Show<Form21>(); }
void Form1::Command17_Click() { Forms::Show<Form22>(); }
void Form1::Command18_Click() { Forms::Show<Form23>(); }
void Form1::Command10_Click() { Forms::Show<Form9>(); }

// Stat: the statistics window.
void Form1::Command19_Click() { Forms::Show<Form25>(); }
void Form1::Command12_Click() { Forms::Show<Form13>(); }
void Form1::Command20_Click() { Forms::Show<Form20>(); }
void Form1::Command13_Click() { ShowLinearWindow(-1); }
void Form1::Command16_Click() { ShowLinearWindow(1); }

// An open window only changes its mode, caption and buttons: its grid stays until Enter in
// its Dimension box.
void Form1::ShowLinearWindow(int16_t mode) {
  Module1::MatrixMode = mode;
  Form14& f = Forms::Show<Form14>();
  const bool equations = mode == -1;
  const bool english = Module1::Language != 2;
  f.setWindowTitle(equations ? (english ? "Simultaneous Linear Equation" : "連立一次方程式")
                             : (english ? "Determinant & Inverse Matrix" : "行列式・逆行列"));
  f.Label1->setVisible(equations);
  f.Command1->setVisible(equations);
  f.Command3->setVisible(!equations);
  f.Command4->setVisible(!equations);
}

// Rec: registers the Function box as a user function.
void Form1::Command4_Click() { Module1::RegisterFunction(ToEngine(Text1->text())); }

void Form1::Command5_Click() { Text1->setText(""); }

// End: every window closes without its own closing handlers, and a yielding loop stops.
void Form1::Command6_Click() {
  Module1::StopFlag = 1;
  for (QWidget* w : QApplication::topLevelWidgets()) w->hide();
  QCoreApplication::quit();
}

// Delay: compiles the Function box for the delay window, which needs a timestep(k) with k >= 1;
// the window reads the compiled row when it loads.
void Form1::Command14_Click() {
  Module1::RunGuard run;
  if (run.Refused()) return;
  Module1::StopFlag = 0;
  Module1::VarSource = 1;
  static Module1::SavedRow compiled;
  if (!Module1::CompileText(ToEngine(Text1->text()), Module1::kDelayCompile, compiled)) return;
  if (Analysis::FindMaxDelay(compiled.Count) < 1) {
    Module1::ShowErrorMessage(Module1::Msg::kSyntax);
    Module1::ErrorFlag = 1;
    return;
  }
  Module1::DelayTokenCount = compiled.Count;
  Forms::Show<Form16>();
}

// A computation running in a window closed here goes on to its end, hidden.
void Form1::Form_Resize() {
  for (const char* name : kResizeUnloads) Forms::UnloadByName(name, Forms::RunAtUnload::Finishes);
}

void Form1::showEvent(QShowEvent* event) {
  FormBase::showEvent(event);
  shown_ = true;
}

// The resize that comes with the first showing does not unload: the error window of a
// start-up message must stay readable.
void Form1::resizeEvent(QResizeEvent* event) {
  FormBase::resizeEvent(event);
  if (shown_ && isVisible()) Form_Resize();
}

void Form1::changeEvent(QEvent* event) {
  FormBase::changeEvent(event);
  if (event->type() == QEvent::WindowStateChange && shown_) Form_Resize();
}

// Closing the main window from its title bar ends the program, as End does.
void Form1::closeEvent(QCloseEvent* event) {
  event->accept();
  Command6_Click();
}

namespace MainWindow {

std::string FunctionText() { return ToEngine(Forms::get<Form1>().Text1->text()); }
void SetFunctionText(std::string_view text) { Forms::get<Form1>().Text1->setText(FromEngine(std::string(text))); }
std::string AnswerText() { return ToEngine(Forms::get<Form1>().Label1->text()); }
void SetAnswerText(std::string_view text) { Forms::get<Form1>().Label1->setText(FromEngine(std::string(text))); }

}  // namespace MainWindow
