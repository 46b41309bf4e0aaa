#pragma once
// The test window: t, F and chi-square tests at a danger rate of 5 % or 1 %, on figures typed
// into its Population and Sample rows or taken from the recorded-data store.
#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <cstdint>
#include <vector>

#include "data/statistical_tests.h"
#include "platform/captions.h"
#include "platform/forms.h"

class Form27 : public Forms::FormBase {
  Q_OBJECT
 public:
  Form27();
  void form_Load() override;
  void SetJapaneseCaptions();
  std::vector<Platform::Caption> Captions();

  void Check1_Click();   // Record Function
  void Option1_Click();  // both danger-rate options
  void Command1_Click();  // t
  void Command2_Click();  // F
  void Command3_Click();  // Kai
  void Command4_Click();  // Close

  QLabel *Label1, *Label2, *Label3, *Label4, *Label5, *Label6, *Label7, *Label8;
  QLineEdit *Text1, *Text2, *Text3, *Text4, *Text5, *Text6, *Text7, *Text8;
  QPushButton *Command1, *Command2, *Command3, *Command4;
  QGroupBox* Frame1;
  QRadioButton *Option1, *Option2;
  QCheckBox* Check1;

  int16_t DangerRate = 5;
  int16_t UseRecord = -1;

 private:
  // LeadingNumber of the statistics window's dimension box, loading that window when needed.
  static double Dimension();
  // A row of boxes filled with figures computed from the store.
  static void ShowFigures(const Data::SampleFigures& figures, QLineEdit* mean, QLineEdit* deviation,
                          QLineEdit* count);
  // The store-mode rows, then the result area or the refusal's message.
  void ShowOutcome(const Data::TestOutcome& outcome);
};
