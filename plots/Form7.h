#pragma once
// The Parameter window: the X and Y expressions of a parametric plot. The box marked active
// (ListTarget) is the one the function list's Selct and this window's Clear act on.
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <cstdint>

#include "platform/captions.h"
#include "platform/forms.h"

class Form7 : public Forms::FormBase {
  Q_OBJECT
 public:
  Form7();
  void form_Load() override;
  void Unloaded() override;
  void SetJapaneseCaptions();
  std::vector<Platform::Caption> Captions();

  void Option1_Click();  // the X box becomes active
  void Option2_Click();  // the Y box becomes active
  void Text1_Change();
  void Text2_Change();
  void Command1_Click();  // List
  void Command2_Click();  // Clear
  void Command3_Click();  // Close

  QGroupBox *Frame1, *Frame2;
  QLineEdit *Text1, *Text2;
  QRadioButton *Option1, *Option2;
  QPushButton *Command1, *Command2, *Command3;

 private:
  // ListTarget := target (1 X box, 2 Y box); its option selected, its frame caption red and
  // the other one green.
  void MarkActive(int16_t target);
};
