#pragma once
// The scales and tick labels of the chart's axes, for any finite data from the smallest to the
// largest double. The chart draws in the scales' coordinates, numbers of a few steps, so Qt
// Charts never works on the data's own magnitudes and spans.
#include <functional>
#include <string>
#include <vector>

namespace Platform {

// The distance between two ticks: q times 10 to the power p, q being 1, 2 or 5.
struct TickStep {
  double q = 1;
  int p = 0;
  // v divided by the step; n steps.
  double InSteps(double v) const;
  double Times(double n) const;
  // The next step of the sequence 1, 2, 5, 10, 20, ...
  TickStep Coarser() const;
};

// One tick: its place in the scale's coordinate and its label.
struct Tick {
  double at;
  std::string label;
};
// Whether ticks on an axis whose coordinates run from 0 to `extent` leave room for their labels.
using TicksFit = std::function<bool(const std::vector<Tick>& ticks, double extent)>;

// A linear scale over the data's range lo <= hi, widened to whole ticks as Qt's nice numbers
// choose them for five ticks. A single value, or values too close together for labels of their
// own, is shown with a tenth of it either side (1 around 0). The coordinate of a value counts
// the ticks from the first one.
class LinearScale {
 public:
  LinearScale() : LinearScale(0, 1) {}
  LinearScale(double lo, double hi);
  double Coordinate(double v) const { return step_.InSteps(v) - first_; }
  // The coordinate of the last tick (that of the first is 0).
  double Extent() const { return last_ - first_; }
  // The ticks at the finest step whose ticks fit, or at the coarsest that keeps two ticks.
  std::vector<Tick> Ticks(const TicksFit& fits) const;

 private:
  void Cover(double lo, double hi);
  std::vector<Tick> TicksOf(TickStep step) const;
  TickStep step_;
  double first_ = 0, last_ = 1;  // the first and last tick, in steps
};

// A logarithmic scale over the positive data lo <= hi (a single value with a tenth of it either
// side): whole decades, a tick every `decadesPerTick` of them; a tick's coordinate counts the
// decades from the axis's lower end.
struct LogScale {
  double lo, hi;  // the ends of the axis
  int decadesPerTick;
  std::vector<Tick> ticks;
};
// The scale with the fewest decades per tick whose ticks fit.
LogScale DecadeScale(double lo, double hi, const TicksFit& fits);

}  // namespace Platform
