#pragma once
// The function list: one line per registered user function; Del, Selct and Rec.
#include <QListWidget>
#include <QPushButton>

#include "platform/captions.h"
#include "platform/forms.h"

class Form4 : public Forms::FormBase {
  Q_OBJECT
 public:
  Form4();
  void form_Load() override;

  void Command1_Click();  // Close
  void Command2_Click();  // Del
  void Command3_Click();  // Selct
  void Command4_Click();  // Rec

  QPushButton *Command1, *Command2, *Command3, *Command4;
  QListWidget* List1;

 private:
  void SetJapaneseCaptions();
  std::vector<Platform::Caption> Captions();
};
