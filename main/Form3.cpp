/*
 * Shows Module1::ErrorText in a small window with an OK button; the text is copied into the label
 * when the window loads, so it must be set before that.
 */
#include "main/Form3.h"

#include <QVBoxLayout>

#include "engine/module1.h"
#include "platform/controls.h"

using namespace Platform;

Form3::Form3() : FormBase("Form3") {
  setWindowTitle("Error Message");
  Label1 = MakeLabel(this, "Label1");
  Label1->setMinimumWidth(300);
  Label1->setWordWrap(true);
  Command1 = MakeButton(this, "Command1", "OK");
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(Label1);
  layout->addWidget(Command1, 0, Qt::AlignHCenter);
  OnClick(Command1, &Form3::Command1_Click);
}

void Form3::form_Load() {
  if (Module1::Language == 2) SetJapaneseCaptions();
  Label1->setText(FromEngine(Module1::ErrorText));
}

// Only the title differs by language; the OK button keeps its caption.
void Form3::SetJapaneseCaptions() { setWindowTitle("エラーメッセージ"); }

void Form3::Command1_Click() { Unload(); }
