/*
 * Holds the X and Y expressions of a parametric plot and tracks which box is active. An option
 * click or a changed text leads to MarkActive, which keeps Module1::ListTarget, the option buttons
 * and the caption colours in step. Form2 reads both boxes when it plots and fills the X box on
 * entering parametric mode. Unloading this window also changes the plot mode that Form2 works
 * with.
 */
#include "plots/Form7.h"

#include <QGridLayout>
#include <QPalette>
#include <QVBoxLayout>

#include "engine/module1.h"
#include "main/Form4.h"
#include "plots/Form2.h"
#include "platform/captions.h"
#include "platform/controls.h"

namespace {

void SetCaptionColour(QGroupBox* frame, const QColor& colour) {
  // A copy of the frame's palette is changed and set back, so its other colours stay as they are.
  QPalette palette = frame->palette();
  palette.setColor(QPalette::WindowText, colour);
  frame->setPalette(palette);
}

}  // namespace

Form7::Form7() : FormBase("Form7") {
  Frame1 = Platform::MakeFrame(this, "Frame1");
  Frame2 = Platform::MakeFrame(this, "Frame2");
  Text1 = Platform::MakeTextBox(Frame1, "Text1");
  Text2 = Platform::MakeTextBox(Frame2, "Text2");
  for (auto [frame, box] : {std::pair{Frame1, Text1}, std::pair{Frame2, Text2}})
    (new QVBoxLayout(frame))->addWidget(box);
  Option1 = new QRadioButton(this);
  Option1->setObjectName("Option1");
  // Sets the button only; ListTarget is first written when MarkActive runs.
  Option1->setChecked(true);
  Option2 = new QRadioButton(this);
  Option2->setObjectName("Option2");
  Command1 = Platform::MakeButton(this, "Command1");
  Command2 = Platform::MakeButton(this, "Command2");
  Command3 = Platform::MakeButton(this, "Command3");

  auto* layout = new QGridLayout(this);
  layout->addWidget(Option1, 0, 0);
  layout->addWidget(Frame1, 0, 1);
  layout->addWidget(Option2, 1, 0);
  layout->addWidget(Frame2, 1, 1);
  auto* buttons = new QVBoxLayout;
  for (QPushButton* b : {Command1, Command2, Command3}) buttons->addWidget(b);
  buttons->addStretch();
  layout->addLayout(buttons, 0, 2, 2, 1);
  layout->setColumnStretch(1, 1);
  resize(420, 180);
  Platform::ApplyCaptions(Captions(), 1);

  OnClick(Option1, &Form7::Option1_Click);
  OnClick(Option2, &Form7::Option2_Click);
  OnClick(Command1, &Form7::Command1_Click);
  OnClick(Command2, &Form7::Command2_Click);
  OnClick(Command3, &Form7::Command3_Click);
  // textChanged fires for setText and clear too, not just for typing, so a box filled from code
  // also becomes the active one.
  connect(Text1, &QLineEdit::textChanged, this, [this] { Run([this] { Text1_Change(); }); });
  connect(Text2, &QLineEdit::textChanged, this, [this] { Run([this] { Text2_Change(); }); });
}

void Form7::form_Load() {
  if (Module1::Language == 2) SetJapaneseCaptions();
}

std::vector<Platform::Caption> Form7::Captions() {
  return {{this, "Parameter", "媒介変数"}, {Frame1, "Ｘ Axis", "X軸"}, {Frame2, "Ｙ Axis", "Y軸"},
          {Command1, "List", "一覧"},        {Command2, "Clear", "ｸﾘｱ"},   {Command3, "Close", "中止"}};
}

void Form7::SetJapaneseCaptions() { Platform::ApplyCaptions(Captions(), 2); }

// Expects 1 or 2: any other value would colour the Y frame as the active one.
void Form7::MarkActive(int16_t target) {
  Module1::ListTarget = target;
  // Qt does not let the checked button of an exclusive pair be unchecked directly, so for target 2
  // this call has no effect and the next one moves the mark. setChecked sends no clicked signal,
  // so the option handlers do not run again.
  Option1->setChecked(target == 1);
  Option2->setChecked(target == 2);
  SetCaptionColour(target == 1 ? Frame1 : Frame2, QColor(255, 0, 0));
  SetCaptionColour(target == 1 ? Frame2 : Frame1, QColor(0, 255, 0));
}

void Form7::Option1_Click() { MarkActive(1); }
void Form7::Option2_Click() { MarkActive(2); }
void Form7::Text1_Change() { MarkActive(1); }
void Form7::Text2_Change() { MarkActive(2); }

// List: the function list, whose Selct fills the active box.
void Form7::Command1_Click() { Forms::Show<Form4>(); }

void Form7::Command2_Click() {
  if (Module1::ListTarget == 1) Text1->clear();
  else if (Module1::ListTarget == 2) Text2->clear();
}

void Form7::Command3_Click() {
  Module1::GraphMode = 1;
  Unload();
}

// Going, by any road, while the Graph window stays, the plot mode falls back to y = f(x).
void Form7::Unloaded() {
  // Without this test, closing the Graph window, which unloads this one after itself, would leave
  // GraphMode at 1 instead of 0.
  if (Forms::IsLoaded<Form2>()) Module1::GraphMode = 1;
}
