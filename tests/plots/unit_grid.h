#pragma once
// Hand-made node grids for the tests of the plots' numerical work.
#include <cstdint>
#include <memory>

#include "plots/level_grid.h"

namespace TestSupport {

// A grid of nx x ny unit cells from (0, 0) with z(i, j) at node (i, j).
template <class Z>
std::unique_ptr<Plots::NodeGrid> MakeGrid(int nx, int ny, Z z) {
  auto grid = std::make_unique<Plots::NodeGrid>();
  grid->NumX = static_cast<int16_t>(nx);
  grid->NumY = static_cast<int16_t>(ny);
  grid->XMax = nx;
  grid->YMax = ny;
  grid->XStep = grid->YStep = 1;
  for (int i = 0; i <= nx; ++i)
    for (int j = 0; j <= ny; ++j) grid->ZGrid[i][j] = z(i, j);
  return grid;
}

}  // namespace TestSupport
