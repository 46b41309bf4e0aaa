#pragma once
// The Contour Map window: the pale-yellow surface on which the contour map (and the 3-D views)
// draw, with Angle, Print and Close along its bottom edge.
#include <QPushButton>

#include "platform/captions.h"
#include "platform/drawing_surface.h"
#include "platform/forms.h"

class Form11 : public Forms::FormBase {
  Q_OBJECT
 public:
  Form11();
  void form_Load() override;
  void SetJapaneseCaptions();
  std::vector<Platform::Caption> Captions();

  void Command1_Click();  // Close
  void Command2_Click();  // Angle: the axis-angle dialog of the 3-D views
  void Command3_Click();  // Print

  // The whole client area: the window itself is the drawing surface.
  Platform::DrawingSurface* Display;
  QPushButton* Command2;
  QPushButton* Command3;
  QPushButton* Command1;
};
