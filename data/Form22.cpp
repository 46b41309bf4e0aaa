/*
 * Fills the one-based buffer Data with samples and passes it to Spectra::AnalyseSegments, which
 * returns its points through callbacks to the chart. Go (Command1_Click) has to succeed first: it
 * sets Valid, and RunAnalysis refuses to work while Valid is 0. N and SegmentTime describe the
 * samples of the last successful Go, and Mode is read from the check boxes when an analysis
 * starts. The plotted points also go into Module1::RecordStore and set its RecSource to 4, and a
 * file Go does the same; while RecSource is 4, a WAVE or TDR Go is refused.
 */
#include "data/Form22.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QVBoxLayout>
#include <cmath>

#include "data/Form28.h"
#include "data/Form29.h"
#include "engine/messages.h"
#include "engine/module1.h"
#include "engine/numtext.h"
#include "engine/protocol.h"
#include "engine/range_frame.h"
#include "engine/recordstore.h"
#include "engine/tool_run.h"
#include "main/main_window.h"
#include "platform/controls.h"
#include "platform/printer.h"

using namespace Platform;

namespace {
// The parent owns the box through Qt's object tree, so nothing here deletes it. It has no text
// until ApplyCaptions runs.
QCheckBox* MakeCheckBox(QWidget* parent, const char* name) {
  auto* box = new QCheckBox(parent);
  box->setObjectName(name);
  return box;
}
}  // namespace

// The control pointers have no value until they are assigned here, so the controls are made first;
// the layouts, Captions() and the OnClick calls all read those pointers.
Form22::Form22() : FormBase("Form22") {
  Label3 = MakeLabel(this, "Label3");
  Command7 = MakeButton(this, "Command7");
  Graph1 = new Chart(this);
  Graph1->setObjectName("Graph1");
  Frame1 = MakeFrame(this, "Frame1");
  Text1 = MakeTextBox(Frame1, "Text1");
  Label1 = MakeLabel(Frame1, "Label1");
  Text2 = MakeTextBox(Frame1, "Text2");
  Label2 = MakeLabel(Frame1, "Label2");
  Text3 = MakeTextBox(Frame1, "Text3");
  Command1 = MakeButton(this, "Command1");
  Check1 = MakeCheckBox(this, "Check1");
  Check2 = MakeCheckBox(this, "Check2");
  Check3 = MakeCheckBox(this, "Check3");
  Check4 = MakeCheckBox(this, "Check4");
  Command3 = MakeButton(this, "Command3");
  Command4 = MakeButton(this, "Command4");
  Command5 = MakeButton(this, "Command5");
  Command6 = MakeButton(this, "Command6");
  Command8 = MakeButton(this, "Command8");
  Command2 = MakeButton(this, "Command2");

  // Status and 3D on top; the chart with the range frame beneath it on the left; the buttons
  // and boxes in one column on the right.
  auto* range = new QHBoxLayout(Frame1);
  // The row reads as a sentence: from, the range sign, to, the Num label, count.
  for (QWidget* w : std::initializer_list<QWidget*>{Text1, Label1, Text2, Label2, Text3}) range->addWidget(w);
  for (QLineEdit* box : {Text1, Text2, Text3}) box->setFixedWidth(80);
  auto* column = new QVBoxLayout;
  for (QWidget* w : std::initializer_list<QWidget*>{Command1, Check1, Check2, Check3, Check4, Command3, Command4,
                                                    Command5, Command6, Command8, Command2})
    column->addWidget(w);
  // The stretch takes up the spare height, so the buttons stay together at the top of the column.
  column->addStretch();
  auto* layout = new QGridLayout(this);
  layout->addWidget(Label3, 0, 0);
  layout->addWidget(Command7, 0, 1);
  layout->addWidget(Graph1, 1, 0);
  layout->addWidget(Frame1, 2, 0);
  // The column starts in row 1 and spans two rows, so it stands beside both the chart and the
  // range frame.
  layout->addLayout(column, 1, 1, 2, 1);
  // Only row 1 stretches, so a taller window gives its extra height to the chart.
  layout->setRowStretch(1, 1);
  Graph1->setMinimumSize(420, 300);
  ApplyCaptions(Captions(), 1);

  OnClick(Check1, &Form22::Check1_Click);
  OnClick(Check2, &Form22::Check2_Click);
  OnClick(Check3, &Form22::Check3_Click);
  OnClick(Check4, &Form22::Check4_Click);
  OnClick(Command1, &Form22::Command1_Click);
  OnClick(Command2, &Form22::Command2_Click);
  OnClick(Command3, &Form22::Command3_Click);
  OnClick(Command4, &Form22::Command4_Click);
  OnClick(Command5, &Form22::Command5_Click);
  OnClick(Command6, &Form22::Command6_Click);
  OnClick(Command7, &Form22::Command7_Click);
  OnClick(Command8, &Form22::Command8_Click);
}

// Each entry holds a control, its English text and its Japanese text; the callers pick the text
// with 1 or 2. A new control with a caption needs an entry here.
std::vector<Caption> Form22::Captions() {
  return {{this, "ＦＦＴ", "ＦＦＴ"},        {Command7, "3D", "3D"},         {Label1, "～", "～"},
          {Label2, "Num", "分割"},         {Command1, "Go", "開始"},       {Check1, "WAVE", "WAVE"},
          {Check2, "TDR", "TDR"},          {Check3, "Average", "平均"},    {Check4, "Continue", "連続"},
          {Command3, "Fourier", "ﾌｰﾘｴ"},   {Command4, "Power", "ﾊﾟﾜｰ"},    {Command5, "Self Corr", "自己"},
          {Command6, "Print", "印刷"},     {Command8, "Data", "ﾃﾞｰﾀ"},     {Command2, "Close", "中止"}};
}

void Form22::SetJapaneseCaptions() { ApplyCaptions(Captions(), 2); }

// Puts the window in its starting state: the function is the source, nothing is sampled yet, and
// the first Fourier plot will be the real part.
void Form22::form_Load() {
  if (Module1::Language == 2) SetJapaneseCaptions();
  ReIm = 1;
  Source = 0;
  Valid = 0;
  Label3->clear();
  Text1->setText("0");
  Text2->setText("1");
  Text3->setText("128");
  for (QCheckBox* box : {Check1, Check2, Check3, Check4}) box->setChecked(false);
  Check3->hide();
  Check4->hide();
  Show3DButton(false);
  // A starting value only. RunAnalysis reads N when Valid is nonzero, and both branches of Go copy
  // Num into N before they set Valid to 1.
  N = 1024;
}

// Both texts are UTF-8 literals, and the choice follows Module1::Language at the time of the call,
// so callers pass both languages each time.
void Form22::SetStatus(const char* japanese, const char* english) {
  Label3->setText(QString::fromUtf8(Module1::Language == 2 ? japanese : english));
}

void Form22::Show3DButton(bool shown) {
  Command7->setEnabled(shown);
  Command7->setVisible(shown);
}

// A source box: ticked, it is the source and shows the mode boxes; with neither source ticked
// the function is the source and the mode boxes are hidden and clear.
void Form22::SourceClicked(QCheckBox* box, QCheckBox* other, int16_t source) {
  // This block must run before the test below, because it settles which of the two boxes is left
  // ticked. Ticking TDR while WAVE is ticked gives Source 2 and clears WAVE. Qt's setChecked does
  // not emit clicked, so clearing the other box is not a click on it.
  if (box->isChecked()) {
    Source = source;
    other->setChecked(false);
    Check3->show();
    Check4->show();
  }
  // Reached with both boxes clear when the user unticks the current source. Average and Continue
  // apply to loaded samples, so they are cleared as well as hidden; otherwise RunAnalysis would
  // still read a hidden tick.
  if (!Check1->isChecked() && !Check2->isChecked()) {
    Source = 0;
    Check3->hide();
    Check4->hide();
    Check3->setChecked(false);
    Check4->setChecked(false);
    Mode = 0;
  }
}

// Keeps Average (1) and Continue (2) exclusive in the same way as SourceClicked, but allows
// neither, which is mode 0.
void Form22::ModeClicked(QCheckBox* box, QCheckBox* other, int16_t mode) {
  if (box->isChecked()) {
    Mode = mode;
    other->setChecked(false);
  }
  if (!Check3->isChecked() && !Check4->isChecked()) Mode = 0;
}

void Form22::Check1_Click() { SourceClicked(Check1, Check2, 1); }
void Form22::Check2_Click() { SourceClicked(Check2, Check1, 2); }
void Form22::Check3_Click() { ModeClicked(Check3, Check4, 1); }
void Form22::Check4_Click() { ModeClicked(Check4, Check3, 2); }

// On false, a, b, Num and Text3 keep their old values. On true, Num is the count that
// SampleFunction and PrepareFileData loop over, so both call this before their loops. The count is
// written back to Text3 so that the user sees the one really used.
bool Form22::ReadCount(double& a, double& b) {
  Module1::RangeFrame frame;
  if (!Module1::ReadRangeFrame(ToEngine(Text1->text()), ToEngine(Text2->text()), ToEngine(Text3->text()), 1,
                               frame))
    return false;
  a = frame.Min;
  b = frame.Max;
  Num = Spectra::PowerOfTwoCount(frame.Count);
  Text3->setText(FromEngine(Module1::PlainNumText(Num)));
  return true;
}

// Go. Every Go hides the 3D button: it overwrites the buffer that holds the stored spectra.
void Form22::Command1_Click() {
  using namespace Module1;
  // The refusal is tested before anything changes, so a refused Go leaves Valid, the buffer and
  // the 3D button as they were.
  ToolRun run;
  if (run.Refused()) return;
  Show3DButton(false);
  // The file branch sets its own N, SegmentTime and DataCount; when it fails, Valid becomes 0 and
  // the analyses ask for a new Go.
  if (Source == 1 || Source == 2) {
    Valid = PrepareFileData() ? 1 : 0;
    return;
  }
  SetStatus("計算中です", "Now Calculating");
  // Cleared before sampling starts, because SampleFunction overwrites Data from entry 1 on and can
  // stop halfway. A partly filled buffer therefore never counts as valid.
  Valid = 0;
  bool sampled = false;
  // sampled starts as false, so a body that is cut short before the assignment is treated like one
  // that returned false.
  ToolRun::Guarded(OnFailure::Quiet, [&] { sampled = SampleFunction(); });
  if (!sampled) return;
  SetStatus("計算終了", "Calculation Finished");
  N = Num;
  Valid = 1;
}

// f at Num + 1 points from a to b (both ends exact) into entries 1..Num + 1.
bool Form22::SampleFunction() {
  using namespace Module1;
  // The function text is compiled once into row, and EvaluateAt then uses that row for each point.
  // A text that does not compile ends the run before the range boxes are read.
  SavedRow row;
  if (!CompileText(MainWindow::FunctionText(), OneVariableCompile(Msg::kOneVariable), row)) return false;
  double a = 0, b = 0;
  if (!ReadCount(a, b)) return false;
  // With a = 0, b = 1 and Num = 128, dt is 0.0078125 and SegmentTime is 1; entry 1 holds f(0) and
  // entry 129 holds f(1).
  const double dt = (b - a) / Num;
  SegmentTime = static_cast<float>(b - a);
  for (int s = 0; s <= Num; ++s) {
    // a + Num * dt can miss b by a rounding error, so the last point takes b itself.
    const double x = s == 0 ? a : s == Num ? b : a + s * dt;
    double v = 0;
    if (!EvaluateAt(row, x, v)) return false;
    // The samples are real, so the imaginary part is 0. The index is shifted by one because the
    // buffer counts from 1.
    Data[s + 1] = {v, 0};
    // Yield is called between the inner points only; when it returns false the sampling stops and
    // Go leaves Valid at 0.
    if (s > 0 && s < Num && !ToolRun::Yield()) return false;
  }
  return true;
}

// Copies the first column of the loaded record into Data and works out the segment time from the
// record's kind. It changes the store only after its last check, so a refusal leaves the loaded
// record in place.
bool Form22::PrepareFileData() {
  using namespace Module1;
  SetStatus("計算中です", "Now Calculating");
  RecordStoreData& store = RecordStore;
  // -1 is what the Load window sets when no record is held; that case ends without a message. A
  // record of another kind than the ticked box gets the message below.
  if (store.RecSource == -1) return false;
  if (store.RecSource != Source) {
    ShowErrorMessage(Msg::kRecordKind);
    return false;
  }
  // The whole record is copied, not just one segment. With 300 samples and Num = 128, entries 1 to
  // 300 are filled and none are zeroed below; with 100 samples, entries 101 to 128 become zero.
  for (int i = 1; i <= store.RecCount; ++i) Data[i] = {store.RecData[i].x, 0};
  double a = 0, b = 0;
  if (!ReadCount(a, b)) return false;
  // Entries past the loaded samples up to one segment are silence, not an earlier Go's samples.
  for (int i = store.RecCount + 1; i <= Num; ++i) Data[i] = {};
  // The segment time divides every frequency: a zero one (no rate, no samples) is refused
  // before the store is touched.
  const float time = Source == 1 ? Spectra::WaveSegmentTime(Num, store.WaveSampleRate)
                                 : Spectra::TdrSegmentTime(Num, static_cast<float>(a), static_cast<float>(b),
                                                           store.RecCount);
  // Written as !(time > 0) so that a NaN is refused too, since every comparison with NaN is false;
  // isfinite catches an infinite time.
  if (!(time > 0) || !std::isfinite(time)) {
    ShowErrorMessage(Msg::kRecordKind);
    return false;
  }
  // From here on the store is marked as an analysis result of two columns, the same marks that
  // PlotPoint sets.
  store.RecSource = 4;
  store.RecXMin = static_cast<float>(a);
  store.RecColumns = 2;
  store.RecXMax = static_cast<float>(b);
  N = Num;
  SegmentTime = time;
  // The sample count is kept apart from the store, because PlotPoint writes its results into the
  // store later.
  DataCount = store.RecCount;
  SetStatus("計算終了", "Calculation Finished");
  return true;
}

// The chart gets y in full double precision, the store a float copy. The store is marked here as
// well because a run on function samples has not been through PrepareFileData.
void Form22::PlotPoint(int16_t i, int32_t x, double y) {
  Graph1->HandPoint(i, y, 1, x);
  Module1::RecordStore.RecSource = 4;
  Module1::RecordStore.RecColumns = 2;
  Module1::StoreRecordPoint(i, static_cast<float>(x), static_cast<float>(y), 0);
}

// Shared by the three analysis buttons: it sets up the chart, runs the operation over the buffer,
// and updates the status and the 3D button only if the run finishes.
void Form22::RunAnalysis(Spectra::Operation operation) {
  using Spectra::Operation;
  if (Valid == 0) {
    Module1::ShowErrorMessage(Module1::Msg::kRunFirst);
    return;
  }
  // The Fourier title has to wait until after the run, because it depends on ReIm and is shown
  // only for a finished plot.
  if (operation == Operation::Power) SetStatus("ﾊﾟﾜｰｽﾍﾟｸﾄﾙ", "Power Spectrum");
  if (operation == Operation::SelfCorr) SetStatus("自己相関関数", "Self Correlation Function");
  Graph1->SetProperty(Chart::kKind, Chart::kLines);
  Graph1->SetProperty(Chart::kSetUpA, 3);
  Graph1->SetProperty(Chart::kSetUpB, 0);
  Graph1->SetProperty(Chart::kPointCount, Spectra::PlotCount(operation, N));
  Graph1->SetProperty(Chart::kSetCount, 1);
  Graph1->SetProperty(Chart::kSetUpC, 0);
  Module1::VarSource = 1;
  Mode = Check3->isChecked() ? 1 : Check4->isChecked() ? 2 : 0;
  const Spectra::RunSettings settings{operation, static_cast<Spectra::Mode>(Mode), N, SegmentTime, DataCount, ReIm};
  // AnalyseSegments gets the plotting and drawing as callbacks, so the points reach the chart and
  // the store through PlotPoint. Stored and CBSpec1 are members, and Stored must outlive the run
  // because Command7_Click reads it.
  const bool done = Spectra::AnalyseSegments(
      settings, Data, Stored, CBSpec1, [this](int16_t i, int32_t x, double y) { PlotPoint(i, x, y); },
      [this] { Graph1->SetProperty(Chart::kDraw, Chart::kDrawNow); });
  if (!done) {
    Module1::VarSource = -1;
    return;
  }
  if (operation == Operation::Fourier) {
    // ReIm changes sign after each finished Fourier run, so presses show real, imaginary, real and
    // so on. A run that does not finish returns earlier, and the next press tries the same part
    // again. Go does not reset this; form_Load does.
    if (ReIm == 1)
      SetStatus("ﾌｰﾘｴ係数(実数)", "Fourier Coefficient (Real)");
    else
      SetStatus("ﾌｰﾘｴ係数(虚数)", "Fourier Coefficient (Imaginary)");
    ReIm = static_cast<int16_t>(-ReIm);
  }
  // Only a finished power run in Continue mode shows the button. Any other finished analysis hides
  // it.
  Show3DButton(operation == Operation::Power && Mode == 2);
}

void Form22::Command3_Click() { RunAnalysis(Spectra::Operation::Fourier); }
void Form22::Command4_Click() { RunAnalysis(Spectra::Operation::Power); }
void Form22::Command5_Click() { RunAnalysis(Spectra::Operation::SelfCorr); }

void Form22::Command2_Click() { Unload(); }

void Form22::Command6_Click() { PrintWindowImage(this); }

// The levels are computed from Data and Stored at the time of the click, so both must still be as
// the Continue power run left them.
void Form22::Command7_Click() {
  Form28& chart = Forms::Show<Form28>();
  chart.CB3DGraph1->Draw(Spectra::SpectrumLevels(Data, Stored));
}

void Form22::Command8_Click() { OpenDataEditor(); }
