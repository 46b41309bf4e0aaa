#include "data/statistical_tests.h"

#include <algorithm>
#include <cfloat>
#include <cmath>
#include <string_view>
#include <utility>

#include "data/statistical_tables.h"
#include "engine/messages.h"
#include "engine/numtext.h"
#include "engine/runtime_failure.h"

namespace Data {
namespace {

using Module1::RecordStoreData;
namespace Msg = Module1::Msg;

struct Verdicts {
  std::string_view differs, doesNotDiffer;
};
constexpr Verdicts kTVerdicts{"標本の平均値は、母集団と異なる", "標本の平均値は、母集団と異なるとは言えない"};
constexpr Verdicts kFVerdicts{"２標本の分散は異なる", "２標本の分散は異なるとは言えない"};
constexpr Verdicts kChiSquareVerdicts{"適合するとは言えない", "適合すると言える"};

TestOutcome Refusal(int16_t message) {
  TestOutcome outcome;
  outcome.message = message;
  return outcome;
}

TestOutcome Decided(float statistic, float critical, const Verdicts& verdicts) {
  TestOutcome outcome;
  outcome.statistic = statistic;
  outcome.critical = critical;
  outcome.verdict = statistic > critical ? verdicts.differs : verdicts.doesNotDiffer;
  return outcome;
}

// A typed or computed figure in single precision; beyond its range (or grown to infinity on the
// way) an overflow.
float Single(double v) {
  if (!(std::fabs(v) <= FLT_MAX)) Module1::Fail(Module1::kOverflow);
  return static_cast<float>(v);
}

// The nearest integer, halves to even; none outside the 16-bit range.
std::optional<int16_t> Rounded16(double v) {
  if (!(v >= -32768.5 && v < 32767.5)) return std::nullopt;
  return Module1::RoundInt16(v);
}

float ColumnValue(const Module1::RecPoint& point, int column) {
  if (column == 0) return point.x;
  return column == 1 ? point.y : point.z;
}

struct ColumnMoments {
  SampleFigures figures;
  float variance = 0;
};

// One pass over points 1 to RecCount (at least 1): mean and variance as the mean of the squares
// less the squared mean, a variance that rounding makes negative taken as 0.
ColumnMoments Moments(const RecordStoreData& store, int column) {
  float sum = 0, squares = 0;
  for (int i = 1; i <= store.RecCount; ++i) {
    const float x = ColumnValue(store.RecData[i], column);
    sum = sum + x;
    squares = squares + x * x;
  }
  Single(sum);
  Single(squares);
  ColumnMoments c;
  c.figures.count = store.RecCount;
  c.figures.mean = sum / store.RecCount;
  c.variance = std::max(squares / store.RecCount - c.figures.mean * c.figures.mean, 0.0f);
  c.figures.deviation = std::sqrt(c.variance);
  return c;
}

// Sigma (population) or s (sample), exactly one of them given (0 or more): the normal point with
// sigma, Student's t of n - 1 degrees with s.
TestOutcome TTestOf(float mu0, float sigma, float m, float s, std::optional<int16_t> n, int16_t rate) {
  if (!n) return Refusal(Msg::kBadInput);
  const float gap = Single(std::fabs(m - mu0));
  if (sigma >= 0 && s < 0) {
    if (sigma == 0 || *n < 0) return Refusal(Msg::kBadInput);
    return Decided(Single(std::sqrt(static_cast<float>(*n)) * gap / sigma), *CriticalT(120, rate), kTVerdicts);
  }
  if (sigma < 0 && s >= 0) {
    const int32_t dof = *n - 1;
    if (dof <= 0 || s == 0) return Refusal(Msg::kBadInput);
    return Decided(Single(std::sqrt(static_cast<float>(dof)) * gap / s), *CriticalT(dof, rate), kTVerdicts);
  }
  return Refusal(Msg::kBadInput);
}

struct FSample {
  float deviation = 0, variance = 0;
  std::optional<int16_t> count;
};

// The unbiased variance of the sample with the larger deviation over the other's.
TestOutcome FTestOf(FSample first, FSample second, int16_t rate) {
  if (first.deviation < 0 || second.deviation < 0) return Refusal(Msg::kBadInput);
  if (!first.count || !second.count || *first.count <= 0 || *second.count <= 0) return Refusal(Msg::kBadInput);
  if (first.deviation < second.deviation) std::swap(first, second);
  const int32_t n1 = *first.count, n2 = *second.count;
  const float denominator = Single(static_cast<float>(n2) * second.variance * static_cast<float>(n1 - 1));
  const std::optional<float> critical = CriticalF(n1 - 1, n2 - 1, rate);
  // A first count of 1 or a second deviation of 0 leaves no statistic, a second count of 1 no
  // degrees of freedom.
  if (denominator == 0 || !critical) return Refusal(Msg::kBadInput);
  const float numerator = Single(static_cast<float>(n1) * first.variance * static_cast<float>(n2 - 1));
  return Decided(Single(numerator / denominator), *critical, kFVerdicts);
}

FSample TypedSample(double deviation, double count) {
  const float s = Single(deviation);
  return {s, Single(s * s), Rounded16(count)};
}

FSample StoredSample(const ColumnMoments& c) { return {c.figures.deviation, c.variance, c.figures.count}; }

}  // namespace

TestOutcome TTest(const TTestBoxes& boxes, int16_t rate) {
  return TTestOf(Single(boxes.populationMean), Single(boxes.populationDeviation), Single(boxes.sampleMean),
                 Single(boxes.sampleDeviation), Rounded16(boxes.sampleCount), rate);
}

TestOutcome TTestFromStore(double populationMean, double populationDeviation, double dimension,
                           const RecordStoreData& store, int16_t rate) {
  const float mu0 = Single(populationMean), sigma = Single(populationDeviation);
  const std::optional<int16_t> column = Rounded16(dimension - 1);
  if (!column || *column < 0 || *column > store.RecColumns - 1) return Refusal(Msg::kTooManyDimensions);
  if (store.RecCount < 1) return Refusal(Msg::kRecordCount);
  SampleFigures sample = Moments(store, *column).figures;
  // A given population deviation takes precedence; the row shows -1 for the sample's.
  if (sigma >= 0) sample.deviation = -1;
  TestOutcome outcome = TTestOf(mu0, sigma, sample.mean, sample.deviation, sample.count, rate);
  outcome.sample = sample;
  return outcome;
}

TestOutcome FTest(const FTestBoxes& boxes, int16_t rate) {
  return FTestOf(TypedSample(boxes.firstDeviation, boxes.firstCount),
                 TypedSample(boxes.secondDeviation, boxes.secondCount), rate);
}

TestOutcome FTestFromStore(double dimension, const RecordStoreData& store, int16_t rate) {
  // Not rounded before the check: the box names the first of two adjacent columns.
  const double d = dimension - 1;
  if (!(d >= 0 && d <= store.RecColumns - 2)) return Refusal(Msg::kTooManyDimensions);
  if (store.RecCount < 1) return Refusal(Msg::kRecordCount);
  const ColumnMoments first = Moments(store, Module1::RoundInt32(d));
  const ColumnMoments second = Moments(store, Module1::RoundInt32(d + 1));
  TestOutcome outcome = FTestOf(StoredSample(first), StoredSample(second), rate);
  outcome.population = first.figures;
  outcome.sample = second.figures;
  return outcome;
}

TestOutcome ChiSquareTest(double firstCount, double secondCount, const RecordStoreData& store, int16_t rate) {
  // A table of at least two columns: from a data-table file, the data editor or a computing run.
  if (store.RecSource < 3 || store.RecColumns < 2) return Refusal(Msg::kRecordFormat);
  if (store.RecCount < 1) return Refusal(Msg::kRecordCount);
  const std::optional<int16_t> k1 = Rounded16(firstCount), k2 = Rounded16(secondCount);
  if (!k1 || !k2) return Refusal(Msg::kBadInput);
  int32_t dof = 0;
  if (*k1 >= 1 && *k2 >= 1) {
    dof = (*k1 - 1) * (*k2 - 1);
  } else if (*k1 >= 1) {
    dof = *k1 - 1;
  } else if (*k2 >= 1) {
    dof = *k2 - 1;
  } else {
    return Refusal(Msg::kNoDegreesOfFreedom);
  }
  float chi2 = 0;
  for (int i = 1; i <= store.RecCount; ++i) {
    const float observed = store.RecData[i].x, expected = store.RecData[i].y;
    if (expected == 0) return Refusal(Msg::kBadInput);
    const float gap = observed - expected;
    chi2 = chi2 + gap * gap / expected;
  }
  Single(chi2);
  const std::optional<float> critical = CriticalChiSquare(dof, rate);
  if (!critical) return Refusal(Msg::kBadInput);
  return Decided(chi2, *critical, kChiSquareVerdicts);
}

}  // namespace Data
