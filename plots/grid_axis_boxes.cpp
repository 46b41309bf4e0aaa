/*
 * Turns the three text boxes of a grid axis into numbers and limits the division count to what a
 * NodeGrid can hold.
 */
#include "plots/grid_axis_boxes.h"

#include "engine/range_frame.h"
#include "platform/controls.h"
#include "plots/level_grid.h"

namespace Plots {

bool ReadGridAxis(QLineEdit* fromBox, QLineEdit* toBox, QLineEdit* countBox, double& min, double& max,
                  int16_t& count) {
  using Platform::ToEngine;
  Module1::RangeFrame frame;
  const bool goesOn = Module1::ReadRangeFrame(ToEngine(fromBox->text()), ToEngine(toBox->text()),
                                              ToEngine(countBox->text()), 1, frame);
  min = frame.Min;
  max = frame.Max;
  count = frame.Count;
  if (!goesOn) return false;
  // A larger count would make CheckGridIndices fail later; 250 becomes 100 here.
  if (count > kMaxGridDivisions) {
    count = kMaxGridDivisions;
    countBox->setText("100");
  }
  return true;
}

}  // namespace Plots
