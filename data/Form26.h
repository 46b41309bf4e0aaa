#pragma once
// The multiple-regression sheet: means, variances, covariances, correlations and the plane
// z = a x + b y + c of the statistics window's MultReg.
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <array>

#include "platform/captions.h"
#include "platform/forms.h"

class Form26 : public Forms::FormBase {
  Q_OBJECT
 public:
  Form26();
  void form_Load() override;
  void SetJapaneseCaptions();
  std::vector<Platform::Caption> Captions();

  void Command1_Click();  // Close
  void Command2_Click();  // Print

  // Text[1] to Text[19]; Text[0] is unused.
  std::array<QLineEdit*, 20> Text{};
  std::array<QLabel*, 16> Label{};  // Label[1] to Label[15]
  QPushButton *Command1, *Command2;
};
