#include "data/Form21.h"

#include <QDir>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QVBoxLayout>
#include <span>

#include "data/sound_sampling.h"
#include "data/tdr_file.h"
#include "data/wave_file.h"
#include "engine/messages.h"
#include "engine/module1.h"
#include "engine/protocol.h"
#include "engine/range_frame.h"
#include "engine/tool_run.h"
#include "engine/ui.h"
#include "main/main_window.h"
#include "platform/controls.h"
#include "platform/sound.h"
#include "platform/text_fields.h"

using namespace Platform;

namespace {
const QString kWorking = QString::fromUtf8("作成中");

// The name a run starts on: the name box as it stands, or "tdrsound.wav" when the box is empty.
// A WAVE run also takes "tdrsound.wav" for the name of a recorded-data text file (".tdr" in any
// letter case), so it never writes over one.
QString StartName(const QString& box, bool waveRun) {
  const bool tdrName = box.endsWith(".tdr", Qt::CaseInsensitive);
  return box.isEmpty() || (waveRun && tdrName) ? QString(Wave::kWaveFileName) : box;
}
}  // namespace

Form21::Form21() : FormBase("Form21") {
  Command3 = MakeButton(this, "Command3");
  Check1 = new QCheckBox(this);
  Check1->setObjectName("Check1");
  Command2 = MakeButton(this, "Command2");
  Command1 = MakeButton(this, "Command1");
  Frame2 = MakeFrame(this, "Frame2");
  Text3 = MakeTextBox(Frame2, "Text3");
  Frame1 = MakeFrame(this, "Frame1");
  Text2 = MakeTextBox(Frame1, "Text2");
  Text1 = MakeTextBox(Frame1, "Text1");
  Label2 = MakeLabel(Frame1, "Label2");
  Label1 = MakeLabel(Frame1, "Label1");

  // Start ～ end sec in the Time frame, the name box in its frame, the buttons beneath.
  auto* time = new QHBoxLayout(Frame1);
  for (QWidget* w : std::initializer_list<QWidget*>{Text1, Label1, Text2, Label2}) time->addWidget(w);
  Text1->setFixedWidth(90);
  Text2->setFixedWidth(90);
  (new QVBoxLayout(Frame2))->addWidget(Text3);
  auto* buttons = new QGridLayout;
  int column = 0;
  for (QPushButton* b : {Command1, Command3, Command2}) buttons->addWidget(b, 0, column++);
  buttons->addWidget(Check1, 1, 1);  // under Test
  auto* layout = new QVBoxLayout(this);
  for (QGroupBox* frame : {Frame1, Frame2}) layout->addWidget(frame);
  layout->addLayout(buttons);
  // The window follows the size its layout asks for and cannot be resized by hand, so it adapts
  // when the captions change language.
  layout->setSizeConstraint(QLayout::SetFixedSize);
  ApplyCaptions(Captions(), 1);

  OnClick(Command1, &Form21::Command1_Click);
  OnClick(Command2, &Form21::Command2_Click);
  OnClick(Command3, &Form21::Command3_Click);
  OnClick(Check1, &Form21::Check1_Click);
}

// Each entry holds a widget, its English caption and its Japanese one; ApplyCaptions is passed 1
// for the first and 2 for the second.
std::vector<Caption> Form21::Captions() {
  return {{this, "WAVE File Make", "音作成"}, {Command3, "Test", "ﾃｽﾄ"},      {Check1, "TANDRO", "TANDRO"},
          {Command2, "Close", "中止"},        {Command1, "Go", "開始"},       {Frame2, "File Name", "ﾌｧｲﾙ名"},
          {Frame1, "Time", "時間"},           {Label2, "sec", "秒"},          {Label1, "～", "～"}};
}

void Form21::SetJapaneseCaptions() { ApplyCaptions(Captions(), 2); }

void Form21::form_Load() {
  if (Module1::Language == 2) SetJapaneseCaptions();
  SaveTdr = -1;
}

void Form21::Check1_Click() { SaveTdr = Check1->isChecked() ? 1 : -1; }

// Go: compile, the range, the samples, then the file. A run that ends without writing puts
// the name box back as it was.
void Form21::Command1_Click() {
  using namespace Module1;
  ToolRun run;
  if (run.Refused()) return;
  SavedRow row;
  if (!CompileText(MainWindow::FunctionText(), OneVariableCompile(Msg::kOneVariable), row)) return;
  // A box whose reading ends with a message holds no number: the run ends as for a bad range.
  if (!ReadBoundBox(ToEngine(Text1->text()), T0) || !ReadBoundBox(ToEngine(Text2->text()), T1)) {
    VarSource = -1;
    return;
  }
  const int16_t n = Sound::SampleCount(T0, T1);
  DivisionCount = n;
  if (!(T1 > T0)) {
    VarSource = -1;
    return;
  }
  const QString nameBefore = Text3->text();
  bool written = false;
  ToolRun::Guarded(OnFailure::QuietGraph, [&] {
    StartFile(StartName(nameBefore, SaveTdr != 1));
    const bool sampled = Sound::SampleRange(
        T0, T1, n, [&row](double t, double& value) { return EvaluateAt(row, t, value); }, ToolRun::Yield,
        Samples);
    if (!sampled) return;
    const std::span<const float> sampledRun(Samples.data() + 1, static_cast<size_t>(n));
    written = SaveTdr == 1 ? WriteTdrFile(sampledRun) : WriteWaveFile(sampledRun);
    if (!written) {
      VarSource = -1;
      GraphMode = 0;
      StopFlag = 1;
    }
  });
  if (!written) Text3->setText(nameBefore);
}

void Form21::StartFile(const QString& name) {
  FileName = name;
  // The path is made absolute now, so Test still finds the file if the current folder changes
  // later. A name that is already absolute is kept as it is.
  FilePath = QDir::current().filePath(name);
  Text3->setText(kWorking);
}

bool Form21::WriteWaveFile(std::span<const float> samples) {
  return Written(WriteFileBytes(FilePath, Wave::WaveBytes(samples)));
}

bool Form21::WriteTdrFile(std::span<const float> samples) {
  // Replaces the name chosen in Go with the fixed .tdr name, so text typed in the name box does
  // not affect this format.
  StartFile(Tdr::kTdrFileName);
  return Written(WriteTextLines(FilePath, Tdr::TdrLines(samples, T0, T1)));
}

// An empty text means the write succeeded. On failure the name box is left alone here, since
// Command1_Click puts the earlier name back.
bool Form21::Written(const QString& failure) {
  if (!failure.isEmpty()) {
    Module1::Ui().MessageBoxOk(ToEngine(failure), "TANDRO");
    return false;
  }
  Text3->setText(FileName);
  return true;
}

// Close: the window goes without setting StopFlag, so a run still sampling goes on to its end
// and writes its file (the registry would ask a yielding run to stop).
void Form21::Command2_Click() {
  const int16_t stop = Module1::StopFlag;
  Unload();
  Module1::StopFlag = stop;
}

// Test: plays the file last written, and returns at once.
void Form21::Command3_Click() { CurrentSoundPlayer().PlayAsync(FilePath); }
