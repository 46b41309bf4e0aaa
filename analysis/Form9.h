#pragma once
// The Intersection Point window: the real roots of the main window's expression in an interval
// (Go), its intersections with a second function (Inter), and the polynomial tools.
#include <QCheckBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <cstdint>

#include "analysis/bairstow.h"
#include "analysis/factor.h"
#include "analysis/polynomial.h"
#include "analysis/root_scan.h"
#include "engine/protocol.h"
#include "platform/captions.h"
#include "platform/chart.h"
#include "platform/forms.h"

class Form9 : public Forms::FormBase {
  Q_OBJECT
 public:
  Form9();
  void form_Load() override;
  void SetJapaneseCaptions();
  std::vector<Platform::Caption> Captions();

  void Command1_Click();  // Go
  void Command2_Click();  // Close
  void Command3_Click();  // Inter
  void Command4_Click();  // Seek
  void Command5_Click();  // Arrange
  void Command6_Click();  // Factor
  void Command7_Click();  // Expand
  void Command8_Click();  // Copy
  void Command9_Click();  // Print
  void Check1_Click();    // Graph
  void Check2_Click();    // Integer
  void Check3_Click();    // Coeff
  void List1_DblClick();

  // Hands one point to the chart: point index, value y, current set, x position.
  void PlotPoint(int16_t set, int16_t point, double x, double y);

  QGroupBox *Frame1, *Frame2, *Frame3, *Frame4, *Frame5, *Frame6;
  QLineEdit *Text1, *Text2, *Text3, *Text4, *Text5, *Text6, *Text7;
  QCheckBox *Check1, *Check2, *Check3;
  QPushButton *Command1, *Command2, *Command3, *Command4, *Command5, *Command6, *Command7, *Command8,
      *Command9;
  QListWidget* List1;
  Platform::Chart* Graph1;

  int16_t GraphOption = -1, IntegerOption = -1, CoeffOption = -1;
  double JudgeValue = 1e-07;
  double IntegerTolerance = 1e-05;
  // Roots of the last Go, Inter or Seek; RootCount counts Go's and Inter's, SeekRootCount Seek's,
  // whose kinds RootKind keeps.
  Roots::RootTable Found;
  Roots::RootArray InterY{};
  std::array<int16_t, Roots::kMaxRoots + 1> RootKind{};
  int16_t SeekRootCount = 0;
  Poly::Workspace Polynomial;
  Factor::FactorState Factoring;  // its FactorStep is 0 at load and after Close

 private:
  // The Min, Max, Num and Judge Val boxes of a scan with at most `maxDivisions` divisions;
  // false ends the run silently.
  bool ReadScanBoxes(int16_t maxDivisions, double& a, double& b, int16_t& n);
  // Message 29 when the judge value exceeds the step; false then.
  bool JudgeFitsStep(double a, double b, int16_t n);
  void ListRoots(bool inter);
  void RunPolynomialTool(void (Form9::*tool)());
  // The Function box, its head dropped, collected as a polynomial; false after a failure.
  bool CollectFunctionBox();
  void SeekAllRoots();
  void ArrangeFunctionBox();
  void FactorWorkspace();
  void ExpandFunctionBox();
  // Expands ExprRight into ExprRight and Text5; -1 when it cannot be expanded.
  int16_t ExpandToText();

  Module1::SavedRow RowF, RowG, RowDifference;
};
