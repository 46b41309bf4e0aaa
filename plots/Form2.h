#pragma once
// The Graph window: plots the main window's expression as y = f(x), in polar and parametric
// form and on a logarithmic scale, on its chart Graph1.
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <cstdint>

#include "engine/protocol.h"
#include "platform/captions.h"
#include "platform/chart.h"
#include "platform/forms.h"
#include "plots/function_plot.h"

class Form2 : public Forms::FormBase {
  Q_OBJECT
 public:
  Form2();
  void form_Load() override;
  void Unloaded() override;
  void SetJapaneseCaptions();
  std::vector<Platform::Caption> Captions();

  void Command1_Click();  // Go
  void Command2_Click();  // Close
  void Command3_Click();  // Log
  void Command4_Click();  // Para
  void Command5_Click();  // Pole
  void Command6_Click();  // Nega
  void Command7_Click();  // Print
  void Command8_Click();  // Data

  // y = f(x) (GraphMode 1) or polar r = f(t) (GraphMode 2) of the main window's expression.
  void PlotFunction();
  // The curve (X(t), Y(t)) of the Parameter window's X and Y boxes.
  void PlotParametric();
  // One point of data set 1 to the chart.
  void PlotPoint(int16_t index, double x, double y);

  Platform::Chart* Graph1;
  QPushButton *Command1, *Command2, *Command3, *Command4, *Command5, *Command6, *Command7,
      *Command8;
  QGroupBox *Frame1, *Frame2, *Frame3;
  QLineEdit *Text1, *Text2, *Text3;
  Module1::SavedRow TokenCopy;

 private:
  // The Mini, Max and Num boxes into a plot range; a capped count rewrites Num.
  bool ReadRange(Plots::PlotRange& range);
  void EnterParametricMode();
};
