#pragma once
// The main window: the Function box, the Answer label and the twenty buttons.
#include <QGroupBox>
#include <array>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "platform/forms.h"

class Form1 : public Forms::FormBase {
  Q_OBJECT
 public:
  Form1();
  void form_Load() override;
  void Form_Resize();
  void EnglishJapanese();

  void Command1_Click();   // Calc
  void Command2_Click();   // Graph
  void Command3_Click();   // List
  void Command4_Click();   // Rec
  void Command5_Click();   // Clear
  void Command6_Click();   // End
  void Command7_Click();   // Integ
  void Command8_Click();   // Help
  void Command9_Click();   // Diff
  void Command10_Click();  // Inter
  void Command11_Click();  // Contr
  void Command12_Click();  // Edit
  void Command13_Click();  // Simult
  void Command14_Click();  // Delay
  void Command15_Click();  // Wave
  void Command16_Click();  // Matrix
  void Command17_Click();  // FFT
  void Command18_Click();  // Load
  void Command19_Click();  // Stat
  void Command20_Click();  // Prime

  QGroupBox* Frame1;
  QLineEdit* Text1;
  QGroupBox* Frame2;
  QLabel* Label1;
  QPushButton *Command1, *Command2, *Command3, *Command4, *Command5, *Command6, *Command7, *Command8,
      *Command9, *Command10, *Command11, *Command12, *Command13, *Command14, *Command15, *Command16,
      *Command17, *Command18, *Command19, *Command20;

  // The English captions of the window, its buttons and frames (the help window puts them back).
  void SetEnglishCaptions();

 protected:
  void resizeEvent(QResizeEvent* event) override;
  void changeEvent(QEvent* event) override;
  void showEvent(QShowEvent* event) override;
  void closeEvent(QCloseEvent* event) override;

 private:
  void ReadLanguageSetting();
  // Simult (-1) and Matrix (1): the linear-equation window in that mode.
  void ShowLinearWindow(int16_t mode);
  std::array<QPushButton**, 20> Buttons();
  bool shown_ = false;
};
