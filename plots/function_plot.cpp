#include "plots/function_plot.h"

#include <cfloat>
#include <cmath>

#include "engine/constexpr_reader.h"
#include "engine/module1.h"
#include "engine/numtext.h"
#include "engine/recordstore.h"
#include "engine/runtime_failure.h"
#include "engine/ui.h"

namespace Plots {
namespace {

// The division count a count box's number stands for; beyond the 16-bit range the nearest
// end, which is refused or capped like any count out there.
int16_t CountOf(double v) {
  if (v > 32767) return 32767;
  if (v < -32768) return -32768;
  return Module1::RoundInt16(v);
}

// A value kept in single precision; beyond its range a run-time failure.
float Single(double v) {
  if (std::fabs(v) > FLT_MAX) Module1::Fail(Module1::kOverflow);
  return static_cast<float>(v);
}

}  // namespace

bool ReadPlotRange(std::string miniText, std::string maxText, const std::string& numText,
                   PlotRange& range) {
  using namespace Module1;
  range.Mini = EvaluateConstExpr(miniText);
  range.Max = EvaluateConstExpr(maxText);
  if (!IsNumberText(numText)) return false;
  DivisionCount = CountOf(LeadingNumber(numText));
  if (DivisionCount < 1 || !(range.Mini < range.Max)) return false;
  range.Capped = DivisionCount >= kMaxDivisions + 1;
  if (range.Capped) DivisionCount = kMaxDivisions;
  range.N = DivisionCount;
  return true;
}

void RunPlotLoop(const PlotRange& range, const PointFunction& point, const PointSink& sink) {
  using namespace Module1;
  try {
    const int n = range.N;
    const double h = Checked((range.Max - range.Mini) / n);
    for (int k = 0; k <= n; ++k) {
      const double t = k == 0 ? range.Mini : k == n ? range.Max : k * h + range.Mini;
      double x, y;
      if (!point(t, x, y)) return;
      const auto index = static_cast<int16_t>(k + 1);
      sink(index, x, y);
      if (k == 0) {
        RecordStore.RecSource = 4;
        RecordStore.RecColumns = 2;
        RecordStore.RecXMin = Single(range.Mini);
        RecordStore.RecXMax = Single(range.Max);
      }
      StoreRecordPoint(index, Single(x), Single(y), 0);
      if (k > 0 && k < n) {
        Ui().YieldToEvents();
        if (StopFlag == 1) return;
      }
    }
  } catch (const RuntimeFailure&) {
    VarSource = -1;
    GraphMode = 0;
    StopFlag = 1;
  }
}

}  // namespace Plots
