#pragma once
// The boxes of one axis of a sampled grid: from, to and the division count.
#include <QLineEdit>
#include <cstdint>

namespace Plots {

// Reads the range boxes through the constant reader, then the division box. False ends the run
// (no number, a count below 1, an empty or inverted range); min, max and count keep what was
// read all the same. A count above the grid's 100 divisions becomes 100 and the box shows it.
bool ReadGridAxis(QLineEdit* fromBox, QLineEdit* toBox, QLineEdit* countBox, double& min, double& max,
                  int16_t& count);

}  // namespace Plots
