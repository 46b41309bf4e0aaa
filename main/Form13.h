#pragma once
// The memory register: one number kept while the program runs; M+, M-, MC and MR.
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>

#include "platform/captions.h"
#include "platform/forms.h"

class Form13 : public Forms::FormBase {
  Q_OBJECT
 public:
  Form13();
  void form_Load() override;

  void Command1_Click();  // M+
  void Command2_Click();  // M-
  void Command3_Click();  // MC
  void Command4_Click();  // Close
  void Command5_Click();  // MR

  QGroupBox* Frame1;
  QLabel* Label1;
  QPushButton *Command1, *Command2, *Command3, *Command4, *Command5;

 private:
  void SetJapaneseCaptions();
  std::vector<Platform::Caption> Captions();
  // Adds sign times the main window's answer to the memory.
  void AddAnswer(double sign);
};
