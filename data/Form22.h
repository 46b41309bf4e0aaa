#pragma once
// The FFT window: Go fills the sample buffer from the main window's function or from loaded
// WAVE or .tdr samples; Fourier, Power and Self Corr analyse it segment by segment, and 3D shows
// the spectra of a Continue power run over time.
#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <cstdint>

#include "data/fourier_runs.h"
#include "platform/captions.h"
#include "platform/chart.h"
#include "platform/forms.h"
#include "platform/fourier_transform.h"

class Form22 : public Forms::FormBase {
  Q_OBJECT
 public:
  Form22();
  void form_Load() override;
  void SetJapaneseCaptions();
  std::vector<Platform::Caption> Captions();

  void Check1_Click();    // WAVE
  void Check2_Click();    // TDR
  void Check3_Click();    // Average
  void Check4_Click();    // Continue
  void Command1_Click();  // Go
  void Command2_Click();  // Close
  void Command3_Click();  // Fourier
  void Command4_Click();  // Power
  void Command5_Click();  // Self Corr
  void Command6_Click();  // Print
  void Command7_Click();  // 3D
  void Command8_Click();  // Data

  // The file branch of Go; true when it filled the buffer.
  bool PrepareFileData();
  // Point i at x with value y on the chart and in the recorded-data store.
  void PlotPoint(int16_t i, int32_t x, double y);

  QLabel* Label3;
  QPushButton* Command7;
  Platform::Chart* Graph1;
  QGroupBox* Frame1;
  QLineEdit* Text1;
  QLabel* Label1;
  QLineEdit* Text2;
  QLabel* Label2;
  QLineEdit* Text3;
  QPushButton* Command1;
  QCheckBox *Check1, *Check2, *Check3, *Check4;
  QPushButton *Command3, *Command4, *Command5, *Command6, *Command8, *Command2;
  Platform::Spectrum CBSpec1;

  Spectra::SampleBuffer Data{};
  int16_t N = 1024;
  float SegmentTime = 0;
  int16_t ReIm = 1;
  int16_t Source = 0;
  int16_t Mode = 0;
  int16_t Valid = 0;
  int16_t Num = 0;
  Spectra::StoredSpectra Stored;
  int32_t DataCount = 0;

 private:
  // Reads From, To and Num, makes Num a power of two and writes it back; false: a silent end.
  bool ReadCount(double& a, double& b);
  bool SampleFunction();
  void SourceClicked(QCheckBox* box, QCheckBox* other, int16_t source);
  void ModeClicked(QCheckBox* box, QCheckBox* other, int16_t mode);
  void RunAnalysis(Spectra::Operation operation);
  void Show3DButton(bool shown);
  void SetStatus(const char* japanese, const char* english);
};
