#pragma once
// The Negative Function window: draws the curve f(x, y) = 0 of the Function box over a
// rectangle, inside the plot frame.
#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "platform/captions.h"
#include "platform/drawing_surface.h"
#include "platform/forms.h"
#include "plots/level_grid.h"
#include "plots/plot_frame.h"

class Form18 : public Forms::FormBase {
  Q_OBJECT
 public:
  Form18();
  void form_Load() override;
  void SetJapaneseCaptions();
  std::vector<Platform::Caption> Captions();

  void Command1_Click();  // Go
  void Command2_Click();  // Close
  void Command3_Click();  // Print
  void Check1_Click();

  // The frame and one curve segment on Picture1, in the coordinates of the function.
  void DrawPlotFrame();
  void DrawSegment(double xa, double ya, double xb, double yb);

  QGroupBox* Frame1;
  QLineEdit* Text1;
  QLabel* Label1;
  QLineEdit* Text2;
  QLabel* Label2;
  QLineEdit* Text3;
  QGroupBox* Frame2;
  QLineEdit* Text4;
  QLabel* Label3;
  QLineEdit* Text5;
  QLabel* Label4;
  QLineEdit* Text6;
  QPushButton* Command1;
  QPushButton* Command2;
  QPushButton* Command3;
  QCheckBox* Check1;
  Platform::DrawingSurface* Picture1;

  // The rectangle, counts, steps and node values of the last Go.
  Plots::NodeGrid Grid;
  Plots::FrameSpans Spans;
  double Tolerance = 0;

 private:
  Plots::PlotRect Rect() const { return {Grid.XMin, Grid.XMax, Grid.YMin, Grid.YMax}; }
};
