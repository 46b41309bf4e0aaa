#pragma once
// The statistics window: what the recorded-data store holds, and its frequency distribution,
// basic statistics, regression line and multiple regression.
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <cstdint>
#include <vector>

#include "data/statistics.h"
#include "platform/captions.h"
#include "platform/chart.h"
#include "platform/forms.h"

class Form25 : public Forms::FormBase {
  Q_OBJECT
 public:
  Form25();
  void form_Load() override;
  void SetJapaneseCaptions();
  std::vector<Platform::Caption> Captions();

  // The data-kind text of the store, with its column and point counts for file data.
  void ShowStoreKind();

  void Command1_Click();  // Freq
  void Command2_Click();  // Ave
  void Command3_Click();  // Regres
  void Command4_Click();  // Data
  void Command5_Click();  // MultReg
  void Command6_Click();  // Test
  void Command7_Click();  // Print
  void Command8_Click();  // Close

  Platform::Chart* Graph1;
  QGroupBox *Frame1, *Frame2, *Frame3, *Frame4;
  QLineEdit *Text1, *Text2, *Text3, *Text4, *Text5, *Text6, *Text7, *Text8, *Text9;
  QLabel *Label1, *Label2, *Label3, *Label4, *Label5, *Label6, *Label7, *Label8, *Label9, *Label10, *Label11,
      *Label12, *Label13, *Label14;
  QPushButton *Command1, *Command2, *Command3, *Command4, *Command5, *Command6, *Command7, *Command8;

  int16_t DimIndex = 0;
  Stats::MultipleRegressionResult StatResults;

 private:
  // The column the dimension box chooses into DimIndex; a refused choice shows its message.
  bool ChooseColumn();
  // The store holds points: otherwise the message that the count is wrong.
  bool HasPoints();
  // Column d (0 to 2) of points 1 to RecCount.
  std::vector<float> Column(int d) const;
};
