#pragma once
// The Integration window: integrates the main window's expression over its one free variable
// by Simpson's rule; Double opens the double integration of two variables.
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <vector>

#include "engine/protocol.h"
#include "platform/captions.h"
#include "platform/forms.h"

class Form5 : public Forms::FormBase {
  Q_OBJECT
 public:
  Form5();
  void form_Load() override;
  void SetJapaneseCaptions();
  std::vector<Platform::Caption> Captions();

  void Command1_Click();  // Go
  void Command2_Click();  // Close
  void CloseFromTitleBar() override { Command2_Click(); }
  void Command3_Click();  // Double

  // The run of Go: compile, box rules, the Simpson loop, the result in the answer label.
  void IntegrateSimpson();

  QGroupBox *Frame1, *Frame2, *Frame3;
  QLineEdit *Text1, *Text2, *Text3;
  QPushButton *Command1, *Command2, *Command3;
  Module1::SavedRow SavedRow;
};
