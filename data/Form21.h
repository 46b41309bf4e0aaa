#pragma once
// The WAVE File Make window: samples the main window's function of time at 11025 per second
// and writes it as a WAVE file, or as the recorded-data text file when TANDRO is ticked; Test
// plays the file last written.
#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QString>
#include <span>
#include <vector>

#include "platform/captions.h"
#include "platform/forms.h"

class Form21 : public Forms::FormBase {
  Q_OBJECT
 public:
  Form21();
  void form_Load() override;
  void SetJapaneseCaptions();
  std::vector<Platform::Caption> Captions();

  void Command1_Click();  // Go
  void Command2_Click();  // Close
  void Command3_Click();  // Test
  void Check1_Click();

  QPushButton* Command3;
  QCheckBox* Check1;
  QPushButton *Command2, *Command1;
  QGroupBox* Frame2;
  QLineEdit* Text3;
  QGroupBox* Frame1;
  QLineEdit *Text2, *Text1;
  QLabel *Label2, *Label1;

  // The samples of the last run (1 to N), its range, and the file it wrote.
  std::vector<float> Samples;
  double T0 = 0, T1 = 0;
  QString FileName, FilePath;
  int16_t SaveTdr = -1;

 private:
  // Each writes the run's samples and shows the file's name; false when writing failed.
  bool WriteWaveFile(std::span<const float> samples);
  bool WriteTdrFile(std::span<const float> samples);
  // The end of a write: the failure's reason in a message box, or the name in the name box.
  bool Written(const QString& failure);
  // FileName and FilePath for a name, with "作成中" in the name box.
  void StartFile(const QString& name);
};
