#pragma once
// The Contour window: samples an expression of x and y on a grid over a rectangle (Calc) and
// draws its contour map, plain or colour-shaded, on the Contour Map window (Plot), or the
// sampled surface in 3-D: a wireframe (Cube), with hidden lines removed (Hide), or shaded.
#include <QCheckBox>
#include <functional>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "platform/captions.h"
#include "platform/drawing_surface.h"
#include "platform/forms.h"
#include "plots/level_grid.h"
#include "plots/plot_frame.h"
#include "plots/view3d.h"

class Form10 : public Forms::FormBase {
  Q_OBJECT
 public:
  Form10();
  void form_Load() override;
  void SetJapaneseCaptions();
  std::vector<Platform::Caption> Captions();

  void Command1_Click();  // Calc
  void Command2_Click();  // Close
  void Command3_Click();  // Plot
  void Command4_Click();  // Cube
  void Command5_Click();  // Hide
  void Command6_Click();  // Color: the colour-scheme dialog
  void Check1_Click();    // Color: shading on or off
  void Check2_Click();    // Print: persistent drawing on the map

  // The map's drawing on the Contour Map window, loaded again (hidden) when it was closed.
  void ShadeContourCells();
  void DrawContourFrame();
  void DrawContourSegment(double xa, double ya, double xb, double yb);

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
  QGroupBox* Frame3;
  QLineEdit* Text7;
  QLabel* Label6;
  QLineEdit* Text8;
  QLabel* Label7;
  QLineEdit* Text9;
  QGroupBox* Frame4;
  QLabel* Label5;
  QPushButton* Command1;
  QPushButton* Command3;
  QCheckBox* Check1;
  QCheckBox* Check2;
  QPushButton* Command4;
  QPushButton* Command5;
  QPushButton* Command6;
  QPushButton* Command2;

  // What the last Calc left: the rectangle, counts, steps and node values, and their extremes.
  // Plot draws whatever is there, complete or not.
  Plots::NodeGrid Grid;
  double ZMin = 0, ZMax = 0;
  // The spans of the map being drawn.
  Plots::FrameSpans Spans;
  double ColumnEps = 0;

 private:
  Plots::PlotRect Rect() const { return {Grid.XMin, Grid.XMax, Grid.YMin, Grid.YMax}; }
  // Shows the Contour Map window and sets it up for a 3-D view at the current axis angles.
  Plots::SurfaceView ShowSurfaceView();
  // A 3-D view on that window: its lines, or the shaded surface while the shading is on. One
  // view at a time; it leaves StopFlag as it finds it, and a failure ends it quietly.
  void DrawSurfaceView(const std::function<void(const Plots::SurfaceView&)>& drawLines);
  // The Contour Map window's surface, loaded again (hidden) when it was closed.
  static Platform::Surface& Display();
};
