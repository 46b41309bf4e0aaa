#pragma once
// The File Display window: plots the first column of the recorded-data store over its x range.
#include <QPushButton>
#include <vector>

#include "platform/captions.h"
#include "platform/chart.h"
#include "platform/forms.h"

class Form24 : public Forms::FormBase {
  Q_OBJECT
 public:
  Form24();
  void form_Load() override;
  void SetJapaneseCaptions();
  std::vector<Platform::Caption> Captions();

  void Command1_Click();  // Display
  void Command2_Click();  // Close
  void Command3_Click();  // Print

  Platform::Chart* Graph1;
  QPushButton *Command3, *Command2, *Command1;
};
