/*
 * Reads a plot's range and division count, then walks the parameter across it. ReadPlotRange must
 * succeed first, since RunPlotLoop divides by its N. Each computed point goes to the chart before
 * the record store.
 */
#include "plots/function_plot.h"

#include <cmath>

#include "engine/module1.h"
#include "engine/numtext.h"
#include "engine/range_frame.h"
#include "engine/recordstore.h"
#include "engine/runtime_failure.h"
#include "engine/tool_run.h"

namespace Plots {

bool ReadPlotRange(std::string miniText, std::string maxText, const std::string& numText,
                   PlotRange& range) {
  using namespace Module1;
  RangeFrame frame;
  const bool goesOn = ReadRangeFrame(std::move(miniText), std::move(maxText), numText, 1, frame);
  range.Mini = frame.Min;
  range.Max = frame.Max;
  if (frame.CountIsNumber) DivisionCount = frame.Count;
  if (!goesOn) return false;
  // 5999 divisions make 6000 points, so 5999 passes uncapped and 6000 is the first count reduced.
  range.Capped = DivisionCount >= kMaxDivisions + 1;
  if (range.Capped) DivisionCount = kMaxDivisions;
  range.N = DivisionCount;
  return true;
}

void RunPlotLoop(const PlotRange& range, const PointFunction& point, const PointSink& sink) {
  using namespace Module1;
  ToolRun::Guarded(OnFailure::QuietGraph, [&] {
    const int n = range.N;
    const double h = Checked((range.Max - range.Mini) / n);
    for (int k = 0; k <= n; ++k) {
      // Both ends are taken as given because k * h + Mini may miss Max by a rounding error.
      const double t = k == 0 ? range.Mini : k == n ? range.Max : k * h + range.Mini;
      double x, y;
      if (!point(t, x, y)) return;
      const auto index = static_cast<int16_t>(k + 1);
      sink(index, x, y);
      // The store's header is written only once the first point has been computed.
      if (k == 0) {
        RecordStore.RecSource = 4;
        RecordStore.RecColumns = 2;
        RecordStore.RecXMin = Module1::CheckedSingle(range.Mini);
        RecordStore.RecXMax = Module1::CheckedSingle(range.Max);
      }
      StoreRecordPoint(index, Module1::CheckedSingle(x), Module1::CheckedSingle(y), 0);
      if (k > 0 && k < n && !ToolRun::Yield()) return;
    }
  });
}

}  // namespace Plots
