#pragma once
// The error window: shows the text of the last numbered message.
#include <QLabel>
#include <QPushButton>

#include "platform/forms.h"

class Form3 : public Forms::FormBase {
  Q_OBJECT
 public:
  Form3();
  void form_Load() override;
  void Command1_Click();

  QLabel* Label1;
  QPushButton* Command1;

 private:
  void SetJapaneseCaptions();
};
