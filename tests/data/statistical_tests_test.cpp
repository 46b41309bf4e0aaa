// The t, F and chi-square tests on typed figures and on the recorded-data store: the statistic and
// critical value as the window shows them, the verdict, the figures written back and the refusals.
#include <gtest/gtest.h>

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "data/statistical_tests.h"
#include "engine/messages.h"
#include "engine/numtext.h"
#include "engine/runtime_failure.h"

namespace {

using Data::TestOutcome;
namespace Msg = Module1::Msg;

constexpr std::string_view kTDiffers = "標本の平均値は、母集団と異なる";
constexpr std::string_view kTSame = "標本の平均値は、母集団と異なるとは言えない";
constexpr std::string_view kFDiffers = "２標本の分散は異なる";
constexpr std::string_view kFSame = "２標本の分散は異なるとは言えない";
constexpr std::string_view kChiNoFit = "適合するとは言えない";
constexpr std::string_view kChiFits = "適合すると言える";

// What the window shows of an outcome: the message, or the statistic, the critical value (in the
// "###.#####" pattern) and the verdict.
struct Shown {
  int16_t message = 0;
  std::string statistic, critical;
  std::string_view verdict;
};

Shown Refused(int16_t message) { return {message, "", "", ""}; }

void ExpectShown(const TestOutcome& outcome, const Shown& expected, const std::string& what) {
  EXPECT_EQ(outcome.message, expected.message) << what;
  if (outcome.message != 0 || expected.message != 0) return;
  EXPECT_EQ(Module1::PatternText(outcome.statistic), expected.statistic) << what;
  EXPECT_EQ(Module1::PatternText(outcome.critical), expected.critical) << what;
  EXPECT_EQ(outcome.verdict, expected.verdict) << what;
}

// A row of boxes as store mode writes it ("mean deviation count"), or "" when it writes none.
std::string RowText(const std::optional<Data::SampleFigures>& row) {
  if (!row) return "";
  return Module1::PlainNumText(row->mean, Module1::kSingleDigits) + " " +
         Module1::PlainNumText(row->deviation, Module1::kSingleDigits) + " " + Module1::PlainNumText(row->count);
}

Module1::RecordStoreData StoreOf(int16_t columns, const std::vector<std::array<float, 3>>& points,
                                 int16_t source = 3) {
  Module1::RecordStoreData store;
  store.RecSource = source;
  store.RecColumns = columns;
  store.RecCount = static_cast<int16_t>(points.size());
  for (size_t i = 0; i < points.size(); ++i) store.RecData[i + 1] = {points[i][0], points[i][1], points[i][2]};
  return store;
}

// x 1 2 3 4, y 2 4 6 8, z 5 5 5 1.
const std::vector<std::array<float, 3>> kThreeColumns = {{1, 2, 5}, {2, 4, 5}, {3, 6, 5}, {4, 8, 1}};
// A constant column whose one-pass variance single precision makes slightly negative.
const std::vector<std::array<float, 3>> kConstantY = {
    {1, 0.7f, 0}, {2, 0.7f, 0}, {3, 0.7f, 0}, {4, 0.7f, 0}, {5, 0.7f, 0}};

TEST(TTest, TypedFigures) {
  const struct {
    double mu0, sigma, m, s, n;
    int16_t rate;
    Shown shown;
  } cases[] = {
      // The population deviation given: the normal point.
      {10, 2, 10.5, -1, 16, 5, {0, "1.", "1.95996", kTSame}},
      {10, 2, 11, -1, 16, 1, {0, "2.", "2.57582", kTSame}},
      {10, 2, 12, -1, 0, 5, {0, ".", "1.95996", kTSame}},
      {10, 2, 11, -1, 16.5, 5, {0, "2.", "1.95996", kTDiffers}},  // the count 16.5 is 16
      // The sample deviation given: n - 1 degrees of Student's t.
      {10, -1, 11, 2, 17, 5, {0, "2.", "2.12", kTSame}},
      {10, -1, 12, 2, 17, 5, {0, "4.", "2.12", kTDiffers}},
      {10, -1, 12, 2, 17, 1, {0, "4.", "2.921", kTDiffers}},
      {50, -1, 52, 4, 16, 5, {0, "1.93649", "2.131", kTSame}},
      {0, -1, 1, 1, 36, 5, {0, "5.91608", "2.0315", kTDiffers}},
      {10, -1, 8, 2, 17, 5, {0, "4.", "2.12", kTDiffers}},  // the distance either way
      // A statistic equal to the critical value does not differ.
      {0, -1, 12.706, 1, 2, 5, {0, "12.706", "12.706", kTSame}},
      // Both or neither deviation given; an empty sigma box reads as 0, a given deviation.
      {10, 0, 11, 2, 17, 5, Refused(Msg::kBadInput)},
      {10, -1, 11, -1, 17, 5, Refused(Msg::kBadInput)},
      // No degrees of freedom, nothing to divide by, no square root, no 16-bit count.
      {10, -1, 11, 2, 1, 5, Refused(Msg::kBadInput)},
      {10, -1, 11, 2, 0, 5, Refused(Msg::kBadInput)},
      {10, -1, 11, 2, -5, 5, Refused(Msg::kBadInput)},
      {10, 0, 11, -1, 16, 5, Refused(Msg::kBadInput)},
      {10, -1, 11, 0, 16, 5, Refused(Msg::kBadInput)},
      {10, 2, 11, -1, -4, 5, Refused(Msg::kBadInput)},
      {10, 2, 11, -1, 32767.5, 5, Refused(Msg::kBadInput)},
      {10, -1, 11, 2, 40000, 5, Refused(Msg::kBadInput)},
      {10, 2, 11, -1, -32769, 5, Refused(Msg::kBadInput)},
  };
  for (const auto& c : cases)
    ExpectShown(Data::TTest({c.mu0, c.sigma, c.m, c.s, c.n}, c.rate), c.shown,
                "mu0 " + std::to_string(c.mu0) + " sigma " + std::to_string(c.sigma) + " m " + std::to_string(c.m) +
                    " s " + std::to_string(c.s) + " n " + std::to_string(c.n));
  EXPECT_TRUE(Data::TTest({10, 2, 11, -1, 16}, 5).sample == std::nullopt);
}

TEST(TTest, FiguresBeyondSinglePrecisionOverflow) {
  const Data::TTestBoxes cases[] = {
      {0, -1, 1e39, 1, 10},       // a typed figure
      {-3e38, -1, 3e38, 1, 10},   // the distance
      {0, 1e-45, 1e10, -1, 16},   // the statistic
  };
  for (const auto& c : cases) EXPECT_THROW(Data::TTest(c, 5), Module1::RuntimeFailure) << c.sampleMean;
}

TEST(TTest, StoreColumns) {
  const struct {
    double mu0, sigma, dimension;
    int16_t columns;
    std::vector<std::array<float, 3>> points;
    std::string sampleRow;
    Shown shown;
  } cases[] = {
      {0, -1, 1, 1, kThreeColumns, "2.5 1.118034 4", {0, "3.87298", "3.182", kTDiffers}},
      // A given population deviation: the row shows -1, the normal point.
      {0, 2, 1, 1, kThreeColumns, "2.5 -1 4", {0, "2.5", "1.95996", kTDiffers}},
      {0, -1, 3, 3, kThreeColumns, "4 1.732051 4", {0, "4.", "3.182", kTDiffers}},
      // The one-pass variance: cancellation leaves 1 where two passes give 1.118034.
      {3000.8, -1, 1, 1, {{3000.3f, 0, 0}, {3001.3f, 0, 0}, {3002.3f, 0, 0}, {3003.3f, 0, 0}}, "3001.8 1 4",
       {0, "1.73205", "3.182", kTSame}},
      // The box is rounded before its check: 0.6 names the first column.
      {0, -1, 0.6, 1, kThreeColumns, "2.5 1.118034 4", {0, "3.87298", "3.182", kTDiffers}},
      {0, -1, 1.4, 1, kThreeColumns, "2.5 1.118034 4", {0, "3.87298", "3.182", kTDiffers}},
      // No such column: nothing written.
      {0, -1, 2, 1, kThreeColumns, "", Refused(Msg::kTooManyDimensions)},
      {0, -1, 0, 1, kThreeColumns, "", Refused(Msg::kTooManyDimensions)},
      {0, -1, 4, 3, kThreeColumns, "", Refused(Msg::kTooManyDimensions)},
      {0, -1, 1e6, 3, kThreeColumns, "", Refused(Msg::kTooManyDimensions)},
      // No points.
      {0, -1, 1, 1, {}, "", Refused(Msg::kRecordCount)},
      // Refusals after the row is written: both given, one point, a constant column.
      {0, 0, 1, 1, kThreeColumns, "2.5 -1 4", Refused(Msg::kBadInput)},
      {0, -1, 1, 1, {{7, 0, 0}}, "7 0 1", Refused(Msg::kBadInput)},
      {0, -1, 2, 2, kConstantY, "0.7 0 5", Refused(Msg::kBadInput)},
      {0, 1, 2, 2, kConstantY, "0.7 -1 5", {0, "1.56525", "1.95996", kTSame}},
  };
  for (const auto& c : cases) {
    const auto store = StoreOf(c.columns, c.points);
    const TestOutcome outcome = Data::TTestFromStore(c.mu0, c.sigma, c.dimension, store, 5);
    const std::string what = "dimension " + std::to_string(c.dimension) + " sigma " + std::to_string(c.sigma);
    ExpectShown(outcome, c.shown, what);
    EXPECT_EQ(RowText(outcome.sample), c.sampleRow) << what;
    EXPECT_TRUE(outcome.population == std::nullopt) << what;
  }
}

TEST(FTest, TypedFigures) {
  const struct {
    double s1, n1, s2, n2;
    int16_t rate;
    Shown shown;
  } cases[] = {
      // The larger deviation goes first.
      {1, 10, 2, 20, 5, {0, "3.78947", "2.97083", kFDiffers}},
      {1, 10, 2, 20, 1, {0, "3.78947", "4.88833", kFSame}},
      {2, 10, 2, 10, 5, {0, "1.", "3.19", kFSame}},
      // Equal deviations keep their order.
      {2, 5, 2, 10, 5, {0, "1.125", "3.63", kFSame}},
      // The exchange compares deviations: with unequal counts F may fall below 1.
      {2, 100, 1.9, 2, 5, {0, ".55961", "254.3", kFSame}},
      {1, 10.5, 1, 10, 5, {0, "1.", "3.19", kFSame}},  // the count 10.5 is 10
      // A negative deviation, a count below 1 or beyond 16 bits.
      {-1, 10, 2, 10, 5, Refused(Msg::kBadInput)},
      {2, 10, -1, 10, 5, Refused(Msg::kBadInput)},
      {2, 0, 2, 10, 5, Refused(Msg::kBadInput)},
      {2, 10, 2, -3, 5, Refused(Msg::kBadInput)},
      {2, 40000, 1, 10, 5, Refused(Msg::kBadInput)},
      // A count of 1 in either sample, a second deviation of 0.
      {3, 1, 2, 10, 5, Refused(Msg::kBadInput)},
      {3, 10, 2, 1, 5, Refused(Msg::kBadInput)},
      {2, 10, 0, 10, 5, Refused(Msg::kBadInput)},
      {0, 10, 0, 10, 5, Refused(Msg::kBadInput)},
  };
  for (const auto& c : cases)
    ExpectShown(Data::FTest({c.s1, c.n1, c.s2, c.n2}, c.rate), c.shown,
                "S1 " + std::to_string(c.s1) + " N1 " + std::to_string(c.n1) + " S2 " + std::to_string(c.s2) +
                    " N2 " + std::to_string(c.n2));
  EXPECT_THROW(Data::FTest({1e20, 10, 1, 10}, 5), Module1::RuntimeFailure);
}

TEST(FTest, StoreColumns) {
  const struct {
    double dimension;
    int16_t columns;
    std::vector<std::array<float, 3>> points;
    std::string populationRow, sampleRow;
    Shown shown;
  } cases[] = {
      {1, 2, kThreeColumns, "2.5 1.118034 4", "5 2.236068 4", {0, "4.", "9.28", kFSame}},
      {2, 3, kThreeColumns, "5 2.236068 4", "4 1.732051 4", {0, "1.66667", "9.28", kFSame}},
      // Not rounded: 1.5 compares the first and third columns.
      {1.5, 3, kThreeColumns, "2.5 1.118034 4", "4 1.732051 4", {0, "2.4", "9.28", kFSame}},
      {1.4, 3, kThreeColumns, "2.5 1.118034 4", "5 2.236068 4", {0, "4.", "9.28", kFSame}},
      // No two adjacent columns from the one named: nothing written.
      {2, 2, kThreeColumns, "", "", Refused(Msg::kTooManyDimensions)},
      {1, 1, kThreeColumns, "", "", Refused(Msg::kTooManyDimensions)},
      {3, 3, kThreeColumns, "", "", Refused(Msg::kTooManyDimensions)},
      {2.4, 3, kThreeColumns, "", "", Refused(Msg::kTooManyDimensions)},
      {0.6, 3, kThreeColumns, "", "", Refused(Msg::kTooManyDimensions)},
      {1, 2, {}, "", "", Refused(Msg::kRecordCount)},
      // Refusals after both rows are written: a constant column, a single point.
      {1, 2, kConstantY, "3 1.414214 5", "0.7 0 5", Refused(Msg::kBadInput)},
      {1, 2, {{1, 2, 0}}, "1 0 1", "2 0 1", Refused(Msg::kBadInput)},
  };
  for (const auto& c : cases) {
    const auto store = StoreOf(c.columns, c.points);
    const TestOutcome outcome = Data::FTestFromStore(c.dimension, store, 5);
    const std::string what = "dimension " + std::to_string(c.dimension) + " of " + std::to_string(c.columns);
    ExpectShown(outcome, c.shown, what);
    EXPECT_EQ(RowText(outcome.population), c.populationRow) << what;
    EXPECT_EQ(RowText(outcome.sample), c.sampleRow) << what;
  }
}

// Observed 10, 20, 30 against expected 20 each.
const std::vector<std::array<float, 3>> kObserved = {{10, 20, 0}, {20, 20, 0}, {30, 20, 0}};

TEST(ChiSquareTest, CountsAndStore) {
  const struct {
    double k1, k2;
    int16_t rate, source, columns;
    std::vector<std::array<float, 3>> points;
    Shown shown;
  } cases[] = {
      {3, 0, 5, 3, 2, kObserved, {0, "10.", "5.99", kChiNoFit}},
      {3, 0, 1, 3, 2, kObserved, {0, "10.", "9.21", kChiNoFit}},
      {0, 3, 5, 3, 2, kObserved, {0, "10.", "5.99", kChiNoFit}},
      {3, 4, 5, 3, 2, kObserved, {0, "10.", "12.59", kChiFits}},
      {-5, 4, 5, 3, 2, kObserved, {0, "10.", "7.81", kChiNoFit}},
      {2.5, 0, 5, 3, 2, kObserved, {0, "10.", "3.84", kChiNoFit}},  // 2.5 is 2
      {6, 10, 5, 3, 2, kObserved, {0, "10.", "61.65", kChiFits}},
      {32767, 32767, 5, 3, 2, kObserved, {0, "10.", "124.3", kChiFits}},
      // The results of a computing run are a table too; a third column plays no part.
      {3, 0, 5, 4, 3, {{10, 20, 7}, {20, 20, 0}, {30, 20, -1}}, {0, "10.", "5.99", kChiNoFit}},
      {3, 0, 5, 3, 2, {{10, 10, 0}, {20, 20, 0}, {30, 30, 0}}, {0, ".", "5.99", kChiFits}},
      // No table of two columns, even before the counts are looked at.
      {3, 0, 5, 1, 2, kObserved, Refused(Msg::kRecordFormat)},
      {3, 0, 5, 2, 2, kObserved, Refused(Msg::kRecordFormat)},
      {3, 0, 5, 0, 2, kObserved, Refused(Msg::kRecordFormat)},
      {3, 0, 5, -1, 2, kObserved, Refused(Msg::kRecordFormat)},
      {3, 0, 5, 3, 1, kObserved, Refused(Msg::kRecordFormat)},
      {0, 0, 5, 1, 2, kObserved, Refused(Msg::kRecordFormat)},
      {3, 0, 5, 3, 2, {}, Refused(Msg::kRecordCount)},
      // No count of 1 or more; no degrees of freedom; a count beyond 16 bits; an expected 0.
      {0, 0, 5, 3, 2, kObserved, Refused(Msg::kNoDegreesOfFreedom)},
      {-2, -7, 5, 3, 2, kObserved, Refused(Msg::kNoDegreesOfFreedom)},
      {1, 0, 5, 3, 2, kObserved, Refused(Msg::kBadInput)},
      {1, 5, 5, 3, 2, kObserved, Refused(Msg::kBadInput)},
      {40000, 3, 5, 3, 2, kObserved, Refused(Msg::kBadInput)},
      {3, 0, 5, 3, 2, {{10, 20, 0}, {20, 0, 0}, {30, 20, 0}}, Refused(Msg::kBadInput)},
  };
  for (const auto& c : cases) {
    const auto store = StoreOf(c.columns, c.points, c.source);
    const TestOutcome outcome = Data::ChiSquareTest(c.k1, c.k2, store, c.rate);
    ExpectShown(outcome, c.shown,
                "k1 " + std::to_string(c.k1) + " k2 " + std::to_string(c.k2) + " source " + std::to_string(c.source));
    EXPECT_TRUE(outcome.population == std::nullopt && outcome.sample == std::nullopt);
  }
  const auto huge = StoreOf(2, {{3e38f, -3e38f, 0}});
  EXPECT_THROW(Data::ChiSquareTest(3, 0, huge, 5), Module1::RuntimeFailure);
}

}  // namespace
