#include "platform/chart_scale.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>
#include <tuple>
#include <utility>

#include "engine/numtext.h"

namespace Platform {
namespace {

constexpr double kLargest = std::numeric_limits<double>::max();
// Labels in fixed decimals up to this length; no label is longer than kLongestLabel.
constexpr size_t kLongestFixedLabel = 10;
constexpr size_t kLongestLabel = 12;
// The finest step: its ticks are normal doubles.
constexpr int kFinestExponent = -307;

// Powers of ten that a double holds with room for a mantissa of up to 10.
bool InPowerRange(int p) { return p >= -300 && p <= 300; }

// x divided by 10 to the power p; beyond the powers a double holds, in two halves.
double OverPowerOfTen(double x, int p) {
  if (InPowerRange(p)) return x / std::pow(10.0, p);
  return x / std::pow(10.0, p / 2) / std::pow(10.0, p - p / 2);
}

// A positive number as m times 10 to the power e, 1 <= m < 10 but for the rounding.
struct Decimal {
  double m;
  int e;
};
Decimal Split(double x) {
  const int e = static_cast<int>(std::floor(std::log10(x)));
  return {OverPowerOfTen(x, e), e};
}

// The nice number of a decimal: rounded up (ceiling) or to the nearest of 1, 2, 5 and 10.
TickStep Nice(Decimal d, bool ceiling) {
  double q;
  if (ceiling) q = d.m <= 1 ? 1 : d.m <= 2 ? 2 : d.m <= 5 ? 5 : 10;
  else q = d.m < 1.5 ? 1 : d.m < 3 ? 2 : d.m < 7 ? 5 : 10;
  return q == 10 ? TickStep{1, d.e + 1} : TickStep{q, d.e};
}

// The step of Qt's nice numbers for five ticks over lo < hi: the span rounded up to a nice
// number, a quarter of that rounded to the nearest one. A span beyond the largest double is
// taken in halves.
TickStep NiceStep(double lo, double hi) {
  Decimal width;
  if (const double span = hi - lo; std::isfinite(span)) {
    width = Split(span);
  } else {
    width = Split(hi / 2 - lo / 2);
    width.m *= 2;
    if (width.m >= 10) width = {width.m / 10, width.e + 1};
  }
  const TickStep range = Nice(width, true);
  Decimal quarter{range.q / 4, range.p};
  if (quarter.m < 1) quarter = {quarter.m * 10, quarter.e - 1};
  const TickStep step = Nice(quarter, false);
  return step.p < kFinestExponent ? TickStep{1, kFinestExponent} : step;
}

// The labels of ticks `step` apart: fixed decimals, one more than the step needs (the form of
// Qt's own axes), while each of them fits in a few characters; otherwise the program's number
// form with the significant digits that the step needs.
std::vector<std::string> Labels(const std::vector<double>& values, TickStep step) {
  std::vector<std::string> labels;
  const int decimals = std::max(-step.p, 0) + 1;
  bool fixed = true;
  for (double v : values) {
    char text[700];  // up to 309 digits before the point and 308 after
    const auto end = std::to_chars(text, text + sizeof text, v, std::chars_format::fixed, decimals).ptr;
    labels.emplace_back(text, end);
    fixed = fixed && labels.back().size() <= kLongestFixedLabel;
  }
  if (fixed) return labels;
  labels.clear();
  for (double v : values) {
    const int magnitude = v == 0 ? step.p : static_cast<int>(std::floor(std::log10(std::fabs(v))));
    labels.push_back(Module1::PlainNumText(v, std::clamp(magnitude - step.p + 1, 1, 15)));
  }
  return labels;
}

// A single value's range: a tenth of it either side (1 around 0), within the doubles.
std::pair<double, double> AroundValue(double v) {
  const double pad = v == 0 ? 1 : std::fabs(v) * 0.1;
  return {std::max(v - pad, -kLargest), std::min(v + pad, kLargest)};
}

// Every label short enough and each different from the next.
bool Readable(const std::vector<Tick>& ticks) {
  for (size_t i = 0; i < ticks.size(); ++i) {
    if (ticks[i].label.size() > kLongestLabel) return false;
    if (i > 0 && ticks[i].label == ticks[i - 1].label) return false;
  }
  return true;
}

std::vector<Tick> Zip(const std::vector<double>& at, std::vector<std::string> labels) {
  std::vector<Tick> ticks;
  for (size_t i = 0; i < at.size(); ++i) ticks.push_back({at[i], std::move(labels[i])});
  return ticks;
}

}  // namespace

double TickStep::InSteps(double v) const {
  return InPowerRange(p) ? v / (q * std::pow(10.0, p)) : OverPowerOfTen(v / q, p);
}

double TickStep::Times(double n) const {
  return InPowerRange(p) ? n * (q * std::pow(10.0, p)) : OverPowerOfTen(n * q, -p);
}

TickStep TickStep::Coarser() const {
  if (q == 1) return {2, p};
  if (q == 2) return {5, p};
  return {1, p + 1};
}

LinearScale::LinearScale(double lo, double hi) {
  if (lo < hi) {
    Cover(lo, hi);
    if (Readable(TicksOf(step_))) return;
  }
  const auto [below, above] = AroundValue(lo == hi ? lo : lo / 2 + hi / 2);
  Cover(below, above);
}

void LinearScale::Cover(double lo, double hi) {
  step_ = lo < hi ? NiceStep(lo, hi) : TickStep{1, kFinestExponent};
  first_ = std::floor(step_.InSteps(lo));
  last_ = std::max(std::ceil(step_.InSteps(hi)), first_ + 1);
}

// The multiples of `step` from the first tick to the last; those beyond the largest double
// have no tick.
std::vector<Tick> LinearScale::TicksOf(TickStep step) const {
  const double ratio = step.q * std::pow(10.0, step.p - step_.p) / step_.q;  // in finest steps
  std::vector<double> at, values;
  for (double n = std::ceil(first_ / ratio); n * ratio <= last_; ++n) {
    const double value = step.Times(n) + 0.0;  // + 0.0: a negative zero is 0
    if (!std::isfinite(value)) continue;
    at.push_back(n * ratio - first_);
    values.push_back(value);
  }
  return Zip(at, Labels(values, step));
}

std::vector<Tick> LinearScale::Ticks(const TicksFit& fits) const {
  TickStep step = step_;
  std::vector<Tick> ticks = TicksOf(step);
  while (!fits(ticks, Extent())) {
    step = step.Coarser();
    std::vector<Tick> coarser = TicksOf(step);
    if (coarser.size() < 2) break;
    ticks = std::move(coarser);
  }
  return ticks;
}

LogScale DecadeScale(double lo, double hi, const TicksFit& fits) {
  if (lo == hi) std::tie(lo, hi) = AroundValue(lo);
  // Whole decades around the data, from the first whose power of ten is a normal double.
  const int first = std::max(static_cast<int>(std::floor(std::log10(lo))), kFinestExponent);
  const int last = std::max(static_cast<int>(std::ceil(std::log10(hi))), first + 1);
  constexpr int kLastDecade = 308;
  for (TickStep every{1, 0};; every = every.Coarser()) {
    const int k = static_cast<int>(every.Times(1));
    const int from = k * static_cast<int>(std::floor(first / static_cast<double>(k)));
    const int to = k * static_cast<int>(std::ceil(last / static_cast<double>(k)));
    LogScale scale{std::pow(10.0, std::max(from, kFinestExponent)), std::min(std::pow(10.0, to), kLargest), k, {}};
    const double bottom = std::log10(scale.lo);
    for (int e = from; e <= to; e += k)
      if (e >= kFinestExponent && e <= kLastDecade)
        scale.ticks.push_back({e - bottom, Module1::PlainNumText(std::pow(10.0, e), 6)});
    if (scale.ticks.size() <= 2 || fits(scale.ticks, std::log10(scale.hi) - bottom)) return scale;
  }
}

}  // namespace Platform
