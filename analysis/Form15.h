#pragma once
// The Double Integration window: integrates the main window's expression of two free variables
// over a rectangle by the two-dimensional Simpson rule.
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <array>
#include <vector>

#include "engine/protocol.h"
#include "platform/captions.h"
#include "platform/forms.h"

class Form15 : public Forms::FormBase {
  Q_OBJECT
 public:
  Form15();
  void form_Load() override;
  void SetJapaneseCaptions();
  std::vector<Platform::Caption> Captions();

  void Command1_Click();  // Go
  void Command2_Click();  // Close
  void CloseFromTitleBar() override { Command2_Click(); }

  // The run of Go: compile, box rules of both columns, the two-dimensional loop.
  void IntegrateDoubleSimpson();

  QGroupBox *Frame1, *Frame2, *Frame3, *Frame4, *Frame5, *Frame6, *Frame7, *Frame8;
  QLabel *Label1, *Label2;
  QLineEdit *Text1, *Text2, *Text3, *Text4, *Text5, *Text6;
  QPushButton *Command1, *Command2;

  // The compiled row, and for the current strip its three rows with the first variable's values.
  Module1::SavedRow Compiled;
  std::array<Module1::SavedRow, 3> SavedRow;

 private:
  void ShowVariableNames();
};
