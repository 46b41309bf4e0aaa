#pragma once
// The Color Situation dialog: chooses one of the five colour schemes of the colour shading;
// each option's caption is drawn in its scheme's colour.
#include <QGroupBox>
#include <QPushButton>
#include <QRadioButton>

#include "platform/captions.h"
#include "platform/forms.h"

class Form19 : public Forms::FormBase {
  Q_OBJECT
 public:
  Form19();
  void form_Load() override;
  void SetJapaneseCaptions();
  std::vector<Platform::Caption> Captions();

  void Option1_Click();  // Green
  void Option2_Click();  // Red
  void Option3_Click();  // SkyBlue
  void Option4_Click();  // Yellow
  void Option5_Click();  // MultiColor
  void Command1_Click();  // Close

  QGroupBox* Frame1;
  QRadioButton* Option1;
  QRadioButton* Option2;
  QRadioButton* Option3;
  QRadioButton* Option4;
  QRadioButton* Option5;
  QPushButton* Command1;
};
