/*
 * Keeps a running total in Module1::MemoryValue and shows it in a label. M+ and M- turn the main
 * window's answer text into a number and add it with a sign, MC zeroes the total, and MR sends the
 * label's number to the Function box. The total lives outside the window, so it survives closing,
 * and loading the window shows it again unless it is zero.
 */
#include "main/Form13.h"

#include <QGridLayout>
#include <QVBoxLayout>

#include "engine/module1.h"
#include "engine/numtext.h"
#include "engine/runtime_failure.h"
#include "main/main_window.h"
#include "platform/captions.h"
#include "platform/controls.h"

using namespace Platform;

Form13::Form13() : FormBase("Form13") {
  Frame1 = MakeFrame(this, "Frame1");
  Label1 = MakeLabel(Frame1, "Label1");
  Label1->setMinimumSize(200, 24);
  Label1->setTextInteractionFlags(Qt::TextSelectableByMouse);
  (new QVBoxLayout(Frame1))->addWidget(Label1);
  Command1 = MakeButton(this, "Command1");
  Command2 = MakeButton(this, "Command2");
  Command3 = MakeButton(this, "Command3");
  Command4 = MakeButton(this, "Command4");
  Command5 = MakeButton(this, "Command5");
  auto* buttons = new QGridLayout;
  buttons->addWidget(Command1, 0, 0);
  buttons->addWidget(Command2, 0, 1);
  buttons->addWidget(Command3, 0, 2);
  buttons->addWidget(Command5, 1, 0);
  buttons->addWidget(Command4, 1, 2);
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(Frame1);
  layout->addLayout(buttons);
  // The caption table holds the button pointers, so it can be applied only once the buttons exist.
  Platform::ApplyCaptions(Captions(), 1);

  OnClick(Command1, &Form13::Command1_Click);
  OnClick(Command2, &Form13::Command2_Click);
  OnClick(Command3, &Form13::Command3_Click);
  OnClick(Command4, &Form13::Command4_Click);
  OnClick(Command5, &Form13::Command5_Click);
}

void Form13::form_Load() {
  if (Module1::Language == 2) SetJapaneseCaptions();
  // A zero memory writes nothing to the label, and MR does nothing while the label is empty.
  if (Module1::MemoryValue != 0) Label1->setText(FromEngine(Module1::PlainNumText(Module1::MemoryValue)));
}

std::vector<Platform::Caption> Form13::Captions() {
  return {{this, "Edit", "電卓"}, {Command1, "M+", "M+"}, {Command2, "M-", "M-"}, {Command3, "MC", "MC"},
          {Command4, "Close", "中止"}, {Command5, "MR", "MR"}};
}

void Form13::SetJapaneseCaptions() { Platform::ApplyCaptions(Captions(), 2); }

// The memory works on the texts the windows show: the answer label as it reads. A sum beyond
// the Double range is a run-time failure and leaves the memory as it was.
void Form13::AddAnswer(double sign) {
  const std::string s = MainWindow::AnswerText();
  if (s.empty()) return;
  // With 5 in memory and an answer of 3, M- stores 5 + (-1) * 3 = 2.
  Module1::MemoryValue = Module1::Checked(Module1::MemoryValue + sign * Module1::LeadingNumber(s));
  Label1->setText(FromEngine(Module1::PlainNumText(Module1::MemoryValue)));
}

void Form13::Command1_Click() { AddAnswer(1); }
void Form13::Command2_Click() { AddAnswer(-1); }

void Form13::Command3_Click() {
  Module1::MemoryValue = 0;
  Label1->setText("0");
}

void Form13::Command4_Click() { Unload(); }

// Recalls the number as the label shows it, not MemoryValue itself, and replaces the whole
// Function box text. After MC the label reads 0, so MR enters a 0.
void Form13::Command5_Click() {
  const std::string s = ToEngine(Label1->text());
  if (s.empty()) return;
  MainWindow::SetFunctionText(Module1::PlainNumText(Module1::LeadingNumber(s)));
}
