#pragma once
// The Axis Angle dialog: the two axis angles of the 3-D views, in degrees, stored by Decide.
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "platform/captions.h"
#include "platform/forms.h"

class Form12 : public Forms::FormBase {
  Q_OBJECT
 public:
  Form12();
  void form_Load() override;
  void SetJapaneseCaptions();
  std::vector<Platform::Caption> Captions();

  void Command1_Click();  // Decide
  void Command2_Click();  // Close

  QGroupBox* Frame1;
  QLabel* Label1;
  QLineEdit* Text1;  // x-axis angle
  QLabel* Label2;
  QLineEdit* Text2;  // y-axis angle
  QLabel* Label3;
  QPushButton* Command1;
  QPushButton* Command2;

 private:
  void ShowAngles();
};
