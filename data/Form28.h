#pragma once
// The Time Continuous Spectrum window: the power spectra of a Continue run as a waterfall of
// frequency by time.
#include <QPushButton>

#include "platform/captions.h"
#include "platform/forms.h"
#include "platform/waterfall_chart.h"

class Form28 : public Forms::FormBase {
  Q_OBJECT
 public:
  Form28();
  void form_Load() override;
  void SetJapaneseCaptions();
  std::vector<Platform::Caption> Captions();

  void Command1_Click();  // Print
  void Command2_Click();  // Close

  Platform::WaterfallChart* CB3DGraph1;
  QPushButton *Command1, *Command2;
};
