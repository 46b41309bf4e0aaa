#pragma once
// The help window: the operators and functions of the language, the version line, the
// language switch and the manual.
#include <QGroupBox>
#include <QListWidget>
#include <QPushButton>

#include "platform/forms.h"

class Form6 : public Forms::FormBase {
  Q_OBJECT
 public:
  Form6();
  void form_Load() override;
  // Japanese captions of this window and the Japanese items in both lists.
  void EnglishJapanese();
  // English captions of the main window and of this window and the English items in both lists.
  void JapaneseEnglish();

  void Command2_Click();  // Close
  void Command3_Click();  // Version
  void Command4_Click();  // language switch
  void Command5_Click();  // Manual

  QGroupBox *Frame1, *Frame2;
  QListWidget *List1, *List2;
  QPushButton *Command2, *Command3, *Command4, *Command5;

 private:
  // Clears both lists and fills them in one language; `switched`: the English "^" item in the
  // form the switch to English adds.
  void FillLists(bool japanese, bool switched);
};
