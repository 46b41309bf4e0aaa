#pragma once
// The point loop of the Graph window's plots, apart from the window: the range boxes read
// into a plot range, and the loop that hands N + 1 points to the chart and the store.
#include <cstdint>
#include <functional>
#include <string>

namespace Plots {

struct PlotRange {
  double Mini = 0, Max = 0;
  int16_t N = 0;        // divisions: N + 1 points
  bool Capped = false;  // a count of 6000 or more: 5999 divisions, the Num box shows "6000"
};

inline constexpr int16_t kMaxDivisions = 5999;

// Reads the Mini and Max boxes (constant expressions) and the Num box. DivisionCount takes
// the box's count as soon as it reads as a number, also when the count is then refused.
// False when the run ends without a message: Num not a number, a count below 1, or Mini
// not below Max.
bool ReadPlotRange(std::string miniText, std::string maxText, const std::string& numText,
                   PlotRange& range);

// Computes the plotted pair at parameter t; false ends the run.
using PointFunction = std::function<bool(double t, double& x, double& y)>;
// Hands point `index` (from 1) to the chart.
using PointSink = std::function<void(int16_t index, double x, double y)>;

// For k = 0 .. N, t from Mini in steps of (Max - Mini) / N and exactly Max at k = N: computes
// the point, hands it on as point k + 1 and records it in the store (RecSource 4, two
// columns, x range Mini .. Max). After each inner point it yields and ends when StopFlag is
// 1. A run-time failure ends the run quietly: VarSource -1, GraphMode 0, StopFlag 1.
void RunPlotLoop(const PlotRange& range, const PointFunction& point, const PointSink& sink);

}  // namespace Plots
