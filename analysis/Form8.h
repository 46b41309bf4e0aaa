#pragma once
// The differential window: first and second derivatives of the main window's expression,
// first- and second-order differential equations and a simultaneous pair, drawn over x or in
// the phase plane on its chart Graph1.
#include <QCheckBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <cstdint>
#include <string>

#include "analysis/runge_kutta.h"
#include "engine/protocol.h"
#include "platform/captions.h"
#include "platform/chart.h"
#include "platform/forms.h"

class Form8 : public Forms::FormBase {
  Q_OBJECT
 public:
  Form8();
  void form_Load() override;
  void SetJapaneseCaptions();
  std::vector<Platform::Caption> Captions();

  void Option1_Click();   // Diff
  void Option2_Click();   // Diff Equation
  void Check1_Click();    // RungeKutta
  void Check2_Click();    // Plane
  void Command1_Click();  // 1 Grade
  void Command2_Click();  // 2 Grade
  void Command3_Click();  // Close
  void Command4_Click();  // Simult
  void Command5_Click();  // Data
  void Command6_Click();  // Print

  // The boxes into the form variables; -1 when Diff Var is not a plain identifier.
  int16_t ReadInputs();
  // The Function box compiled for the order; the postfix length, or -1.
  int16_t CompileMainFunction(int16_t order);
  // The Function box (k 1) or the Second Function box (k 2) compiled for the pair.
  int16_t CompilePairFunction(int16_t k);
  void PlotPoint(int16_t index, double x, double y);

  void PlotFirstDerivative(int16_t order);
  void PlotSecondDerivative(int16_t order);
  void SolveSimpleStepFirstOrder(int16_t order);
  void SolveSimpleStepSecondOrder(int16_t order);
  void SolveRungeKuttaFirstOrder(int16_t order);
  void SolveRungeKuttaSecondOrder(int16_t order);
  void SolveSimultaneousRungeKutta();

  Platform::Chart* Graph1;
  QRadioButton *Option1, *Option2;
  QCheckBox *Check1, *Check2;
  QPushButton *Command1, *Command2, *Command3, *Command4, *Command5, *Command6;
  QGroupBox *Frame1, *Frame2, *Frame3, *Frame4, *Frame5, *Frame6, *Frame7, *Frame8;
  QLineEdit *Text1, *Text2, *Text3, *Text4, *Text5, *Text6, *Text7, *Text8;

  std::string DiffVar;
  std::string WidthText, MinText, MaxText, InitText, Init1Text;
  std::string DiffVar2;
  double Step = 0, XMin = 0, XMax = 0, Y0 = 0, Y1 = 0;
  int16_t PhasePlane = -1;

 private:
  // An order button: the routine of the mode for the order, then the redraw.
  void RunOrder(int16_t order);
  void PlotDerivative(int quotient, int16_t order);
  void SolveEquation(Differential::Method method, int16_t order);
  // The compile of one text into its row, the names the run substitutes not counted.
  static int16_t Compile(const std::string& text, std::string_view first, std::string_view second,
                         Module1::SavedRow& row);
  // The chart redrawn after a run, unless the window was unloaded meanwhile.
  void Redraw();
  Differential::PointSink Sink();
  Differential::Range CurrentRange() const;

  Module1::SavedRow TokenCopy, SecondCopy;
};
