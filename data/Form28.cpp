/*
 * Frames one waterfall chart of level over frequency and time with Print and Close buttons. No
 * data is loaded here: the chart is public, and its contents have to be set from outside the form.
 */
#include "data/Form28.h"

#include <QHBoxLayout>
#include <QVBoxLayout>

#include "engine/module1.h"
#include "platform/controls.h"
#include "platform/printer.h"

using namespace Platform;

Form28::Form28() : FormBase("Form28") {
  CB3DGraph1 = new WaterfallChart(this);
  CB3DGraph1->setObjectName("CB3DGraph1");
  CB3DGraph1->SetAxisLabels("Freq", "Time", "Level");
  CB3DGraph1->setMinimumSize(480, 360);
  Command1 = MakeButton(this, "Command1");
  Command2 = MakeButton(this, "Command2");
  auto* buttons = new QHBoxLayout;
  buttons->addWidget(Command1);
  buttons->addWidget(Command2);
  auto* layout = new QVBoxLayout(this);
  // The stretch of 1 gives the chart the extra height when the window grows; the button row keeps
  // its own.
  layout->addWidget(CB3DGraph1, 1);
  layout->addLayout(buttons);
  ApplyCaptions(Captions(), 1);
  OnClick(Command1, &Form28::Command1_Click);
  OnClick(Command2, &Form28::Command2_Click);
}

std::vector<Caption> Form28::Captions() {
  return {{this, "Time Continuous Spectrum", "周波数分析"}, {Command1, "Print", "印刷"}, {Command2, "Close", "中止"}};
}

void Form28::SetJapaneseCaptions() { ApplyCaptions(Captions(), 2); }

void Form28::form_Load() {
  if (Module1::Language == 2) SetJapaneseCaptions();
}

void Form28::Command1_Click() { PrintWindowImage(this); }
void Form28::Command2_Click() { Unload(); }
