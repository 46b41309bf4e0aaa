// The implicit plot's two loops: sampling x^2+y^2 on 101 x 101 nodes, and the cell scan that
// finds the zero level of x^2+y^2-1 on that grid.
#include <benchmark/benchmark.h>

#include <memory>

#include "engine/module1.h"
#include "engine/protocol.h"
#include "plots/level_grid.h"

namespace {

// NumX and NumY count divisions, so 100 of them give nodes 0 to 100, that is 101 per axis. XStep
// and YStep are not set here; BM_CellScan, which does not call SampleGrid, sets them itself.
std::unique_ptr<Plots::NodeGrid> SquareGrid() {
  auto grid = std::make_unique<Plots::NodeGrid>();
  grid->NumX = grid->NumY = 100;
  grid->XMin = grid->YMin = -2;
  grid->XMax = grid->YMax = 2;
  return grid;
}

bool Compile(const char* text, Module1::SavedRow& row) {
  Module1::ResetEngineState();
  Module1::InitEngine();
  Module1::VarSource = 1;
  return Module1::CompileText(text, Module1::kXYCompile, row);
}

void BM_SampleGrid(benchmark::State& state) {
  Module1::SavedRow row;
  if (!Compile("x^2+y^2", row)) {
    state.SkipWithError("compile failed");
    return;
  }
  auto grid = SquareGrid();
  for (auto _ : state) {
    if (!Plots::SampleGrid(row, *grid, [] { return true; })) state.SkipWithError("sampling failed");
    benchmark::DoNotOptimize(grid->ZGrid[50][50]);
  }
  state.SetItemsProcessed(state.iterations() * 101 * 101);
}
BENCHMARK(BM_SampleGrid)->Unit(benchmark::kMillisecond);

void BM_CellScan(benchmark::State& state) {
  auto grid = SquareGrid();
  // The range of 4 over 100 divisions gives 0.04, the spacing the node loop below also uses, so
  // both must change together.
  grid->XStep = grid->YStep = 0.04;
  for (int i = 0; i <= 100; ++i)
    for (int j = 0; j <= 100; ++j) {
      // Node (75, 50) lies at x = 1, y = 0 and gets a value of about 0, while the centre node (50,
      // 50) gets about -1.
      const double x = 0.04 * i - 2, y = 0.04 * j - 2;
      grid->ZGrid[i][j] = x * x + y * y - 1;
    }
  int64_t segments = 0;
  for (auto _ : state) {
    Plots::SearchCurve(*grid, 0.001, [&](double, double, double, double) { ++segments; });
    benchmark::ClobberMemory();
  }
  state.SetItemsProcessed(state.iterations() * 100 * 100);
  // The count grows over all iterations, and kAvgIterations divides it back to the segments of one
  // scan.
  state.counters["segments"] = benchmark::Counter(double(segments), benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_CellScan)->Unit(benchmark::kMicrosecond);

}  // namespace
