/*
 * Collects the input for three statistical tests, hands it to the Data test functions and shows
 * the outcome. Each test button reads the boxes it needs, passes them on with DangerRate and gives
 * the returned outcome to ShowOutcome, the one place where results are written. The Record check
 * box decides, through UseRecord, whether the t and F tests take typed figures or the
 * recorded-data store; the chi-square test uses the store either way. For t and F on the store,
 * the dimension is read from the statistics window.
 */
#include "data/Form27.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QVBoxLayout>

#include "data/Form25.h"
#include "engine/messages.h"
#include "engine/module1.h"
#include "engine/numtext.h"
#include "engine/recordstore.h"
#include "platform/controls.h"

namespace {

using Platform::FromEngine;

double BoxNumber(const QLineEdit* box) { return Module1::LeadingNumber(Platform::ToEngine(box->text())); }

}  // namespace

Form27::Form27() : FormBase("Form27") {
  using Platform::MakeButton;
  using Platform::MakeFrame;
  using Platform::MakeLabel;
  using Platform::MakeTextBox;
  Label2 = MakeLabel(this, "Label2");
  Label3 = MakeLabel(this, "Label3");
  Label4 = MakeLabel(this, "Label4");
  Label1 = MakeLabel(this, "Label1");
  Text1 = MakeTextBox(this, "Text1");
  Text2 = MakeTextBox(this, "Text2");
  Text3 = MakeTextBox(this, "Text3");
  Label5 = MakeLabel(this, "Label5");
  Text4 = MakeTextBox(this, "Text4");
  Text5 = MakeTextBox(this, "Text5");
  Text6 = MakeTextBox(this, "Text6");
  Command1 = MakeButton(this, "Command1");
  Command2 = MakeButton(this, "Command2");
  Command3 = MakeButton(this, "Command3");
  Command4 = MakeButton(this, "Command4");
  Frame1 = MakeFrame(this, "Frame1");
  // Both options are children of Frame1, and Qt makes radio buttons with the same parent
  // exclusive, so checking one clears the other.
  Option1 = new QRadioButton(Frame1);
  Option1->setObjectName("Option1");
  Option2 = new QRadioButton(Frame1);
  Option2->setObjectName("Option2");
  // DangerRate is a separate field that the handler sets on a click, so the option checked here
  // has to agree with its starting value of 5.
  Option1->setChecked(true);
  auto* rates = new QHBoxLayout(Frame1);
  rates->addWidget(Option1);
  rates->addWidget(Option2);
  Check1 = new QCheckBox(this);
  Check1->setObjectName("Check1");
  Label6 = MakeLabel(this, "Label6");
  Text7 = MakeTextBox(this, "Text7");
  Label7 = MakeLabel(this, "Label7");
  Text8 = MakeTextBox(this, "Text8");
  Label8 = MakeLabel(this, "Label8");

  auto* rows = new QGridLayout;
  rows->addWidget(Label2, 0, 1);
  rows->addWidget(Label3, 0, 2);
  rows->addWidget(Label4, 0, 3);
  rows->addWidget(Label1, 1, 0);
  rows->addWidget(Text1, 1, 1);
  rows->addWidget(Text2, 1, 2);
  rows->addWidget(Text3, 1, 3);
  rows->addWidget(Label5, 2, 0);
  rows->addWidget(Text4, 2, 1);
  rows->addWidget(Text5, 2, 2);
  rows->addWidget(Text6, 2, 3);
  auto* buttons = new QGridLayout;
  buttons->addWidget(Command1, 0, 0);
  buttons->addWidget(Command2, 0, 1);
  buttons->addWidget(Command3, 1, 0);
  buttons->addWidget(Command4, 1, 1);
  auto* options = new QVBoxLayout;
  options->addWidget(Frame1);
  options->addWidget(Check1);
  auto* middle = new QHBoxLayout;
  middle->addLayout(buttons);
  middle->addStretch();
  middle->addLayout(options);
  auto* results = new QGridLayout;
  results->addWidget(Label8, 1, 0);
  results->addWidget(Label6, 0, 1);
  results->addWidget(Text7, 1, 1);
  results->addWidget(Label7, 0, 2);
  results->addWidget(Text8, 1, 2);
  results->setColumnStretch(0, 1);
  auto* layout = new QVBoxLayout(this);
  layout->addLayout(rows);
  layout->addLayout(middle);
  layout->addLayout(results);
  resize(560, 260);
  Platform::ApplyCaptions(Captions(), 1);

  OnClick(Check1, &Form27::Check1_Click);
  OnClick(Option1, &Form27::Option1_Click);
  OnClick(Option2, &Form27::Option1_Click);
  OnClick(Command1, &Form27::Command1_Click);
  OnClick(Command2, &Form27::Command2_Click);
  OnClick(Command3, &Form27::Command3_Click);
  OnClick(Command4, &Form27::Command4_Click);
}

std::vector<Platform::Caption> Form27::Captions() {
  return {{this, "Test", "検定"},
          {Label2, "Average", "平均値"},
          {Label3, "Standard deviation", "  標準       偏差"},
          {Label4, "Count", "個数"},
          {Label1, "Population", "母集団"},
          {Label5, "Sample", "標本"},
          {Command1, "t", "t検定"},
          {Command2, "F", "F検定"},
          {Command3, "Kai", "ｶｲ二乗"},
          {Command4, "Close", "中止"},
          {Frame1, "Danger Rate", "危険率"},
          {Option1, "5 %", "5 %"},
          {Option2, "1 %", "1 %"},
          {Check1, "Record Function", "記録関数"},
          {Label6, "Computing Value", "計算値"},
          {Label7, "Theoretical Value", "理論値"}};
}

void Form27::SetJapaneseCaptions() { Platform::ApplyCaptions(Captions(), 2); }

void Form27::form_Load() {
  if (Module1::Language == 2) SetJapaneseCaptions();
  DangerRate = 5;
  UseRecord = -1;
}

// 1 selects the store and -1 the typed figures; the test handlers compare with 1 because -1 would
// also count as true.
void Form27::Check1_Click() { UseRecord = Check1->isChecked() ? 1 : -1; }

void Form27::Option1_Click() {
  if (Option1->isChecked()) {
    DangerRate = 5;
  } else if (Option2->isChecked()) {
    DangerRate = 1;
  }
}

double Form27::Dimension() { return BoxNumber(Forms::get<Form25>().Text1); }

// Mean and deviation are written with kSingleDigits, the count without it. The text replaces what
// was typed, and a later test on typed figures reads these same boxes.
void Form27::ShowFigures(const Data::SampleFigures& figures, QLineEdit* mean, QLineEdit* deviation,
                         QLineEdit* count) {
  mean->setText(FromEngine(Module1::PlainNumText(figures.mean, Module1::kSingleDigits)));
  deviation->setText(FromEngine(Module1::PlainNumText(figures.deviation, Module1::kSingleDigits)));
  count->setText(FromEngine(Module1::PlainNumText(figures.count)));
}

void Form27::ShowOutcome(const Data::TestOutcome& outcome) {
  // Figures are shown before the message check, so a refused test can still show what was computed
  // from the store. A row without figures keeps its text.
  if (outcome.population) ShowFigures(*outcome.population, Text1, Text2, Text3);
  if (outcome.sample) ShowFigures(*outcome.sample, Text4, Text5, Text6);
  // A non-zero message is a refusal: it is shown, ErrorFlag is raised, and the result boxes keep
  // whatever an earlier test left there.
  if (outcome.message != 0) {
    Module1::ShowErrorMessage(outcome.message);
    Module1::ErrorFlag = 1;
    return;
  }
  Text7->setText(FromEngine(Module1::PatternText(outcome.statistic)));
  Text8->setText(FromEngine(Module1::PatternText(outcome.critical)));
  Label8->setText(FromEngine(outcome.verdict));
}

// t: a sample mean against the population mean.
void Form27::Command1_Click() {
  // The population figures are read from the boxes in both modes; only the sample can come from
  // the store.
  const double populationMean = BoxNumber(Text1), populationDeviation = BoxNumber(Text2);
  if (UseRecord == 1) {
    ShowOutcome(Data::TTestFromStore(populationMean, populationDeviation, Dimension(), Module1::RecordStore,
                                     DangerRate));
    return;
  }
  // The order is population mean and deviation, then sample mean, deviation and count; the
  // population count in Text3 plays no part.
  ShowOutcome(Data::TTest({populationMean, populationDeviation, BoxNumber(Text4), BoxNumber(Text5), BoxNumber(Text6)},
                          DangerRate));
}

// F: the variances of the two rows, or of two adjacent columns of the store.
void Form27::Command2_Click() {
  if (UseRecord == 1) {
    ShowOutcome(Data::FTestFromStore(Dimension(), Module1::RecordStore, DangerRate));
    return;
  }
  // Deviation and count of the population row come first, then those of the sample row; the means
  // are not needed for comparing variances.
  ShowOutcome(Data::FTest({BoxNumber(Text2), BoxNumber(Text3), BoxNumber(Text5), BoxNumber(Text6)}, DangerRate));
}

// Kai: the store's observed column against its expected column.
void Form27::Command3_Click() {
  // UseRecord is not consulted: the store supplies the columns whatever the check box says, and
  // the boxes give only the two counts.
  ShowOutcome(Data::ChiSquareTest(BoxNumber(Text3), BoxNumber(Text6), Module1::RecordStore, DangerRate));
}

void Form27::Command4_Click() { Unload(); }
