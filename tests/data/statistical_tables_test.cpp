// The critical-value tables against the distributions themselves, the printed values, and the
// lookups at every boundary of their rules.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <boost/math/distributions/chi_squared.hpp>
#include <boost/math/distributions/fisher_f.hpp>
#include <boost/math/distributions/normal.hpp>
#include <boost/math/distributions/students_t.hpp>
#include <cmath>
#include <optional>
#include <string>

#include "data/statistical_tables.h"

namespace {

using boost::math::chi_squared;
using boost::math::complement;
using boost::math::quantile;

// Zero can stand for infinity because no real entry has 0 degrees. It has to be handled before a
// Boost distribution is built, since those require positive degrees of freedom.
constexpr int kInfinity = 0;
constexpr int16_t kRates[] = {5, 1};
// The degrees of freedom of the t entries and the F rows, and of the F columns.
constexpr int kTDegrees[] = {1,  2,  3,  4,  5,  6,  7,  8,  9,  10, 11, 12, 13, 14, 15,  16, 17,
                             18, 19, 20, 21, 22, 23, 24, 25, 26, 27, 28, 29, 30, 40, 60, 120, kInfinity};
// The position in this list is the column index in a row of the F table, so the order must follow
// the table.
constexpr int kFColumnDegrees[] = {1, 2, 3, 4, 5, 6, 8, 12, 24, kInfinity};

// Turns a percentage into a probability, 5 into 0.05; the floating-point divisor prevents an
// integer division that would give 0.
double Alpha(int16_t rate) { return rate / 100.0; }

// Scales, rounds to a whole number with halves going away from zero, and scales back: 3.8415 to
// two decimals goes through 384.15 and 384 to 3.84.
double RoundTo(double v, int decimals) {
  const double scale = std::pow(10.0, decimals);
  return std::round(v * scale) / scale;
}

// The complement asks for the point exceeded with probability alpha, which is the upper tail;
// without it the quantile would be the lower point.
double ChiSquareUpper(int dof, int16_t rate) { return quantile(complement(chi_squared(dof), Alpha(rate))); }

// The exact upper point of F(df1, df2), infinite degrees included, and its decimals in the table.
double FPoint(int df1, int df2, int16_t rate) {
  // Must come first, because either of the next two branches would otherwise pass the 0 on as a
  // real degree of freedom. With both degrees infinite the two variance estimates are exact and
  // their ratio is 1.
  if (df1 == kInfinity && df2 == kInfinity) return 1;
  // With infinite df1 the numerator settles at 1 and F becomes df2 over a chi-square value. A
  // large F then means a small chi-square, so this takes the lower quantile and not the
  // complement.
  if (df1 == kInfinity) return df2 / quantile(chi_squared(df2), Alpha(rate));
  // Here the denominator settles at 1, leaving chi-square over df1: for df1 = 1 at 5 % that is
  // 3.84, the first entry of the infinity row.
  if (df2 == kInfinity) return ChiSquareUpper(df1, rate) / df1;
  return quantile(complement(boost::math::fisher_f(df1, df2), Alpha(rate)));
}
// The row for df2 = 1 has much larger values and is kept to fewer decimals: 161.4 at 5 % and 4052
// at 1 %. The other rows have two.
int FDecimals(int df2, int16_t rate) {
  if (df2 != 1) return 2;
  return rate == 5 ? 1 : 0;
}

// The F entries of the classic tables that are not the rounded point.
struct FException {
  int16_t rate;
  int df1, df2;
  double value;
};
// Keyed by rate, df1 and df2, with the table's own value last. For instance, F(24, 1) at 5 % is
// about 249.05 and would round to 249.1, while the table has 249.0.
constexpr FException kFExceptions[] = {
    {5, 24, 1, 249.0},       {5, 8, 3, 8.84},         {5, 2, 12, 3.88},  {5, 24, 12, 2.50},
    {5, 2, 13, 3.80},        {5, 5, 13, 3.02},        {5, 8, 23, 2.38},  {5, 24, 23, 2.00},
    {5, 2, 25, 3.38},        {5, 1, 26, 4.22},        {5, 8, 27, 2.30},  {5, 6, 28, 2.44},
    {5, 5, 29, 2.54},        {5, 4, 60, 2.52},        {5, 6, 120, 2.17}, {5, 2, kInfinity, 2.99},
    {5, 6, kInfinity, 2.09}, {1, 2, 1, 4999},         {1, 24, 1, 6234},  {1, 1, 2, 98.49},
    {1, 2, 2, 99.01},        {1, 8, 2, 99.36},        {1, 2, 3, 30.81},  {1, kInfinity, 3, 26.12},
    {1, 8, 5, 10.27},        {1, 1, 6, 13.74},        {1, 2, 11, 7.20},  {1, 4, 13, 5.20},
    {1, kInfinity, 13, 3.16}, {1, 4, 14, 5.03},       {1, 12, 17, 3.45}, {1, 1, 18, 8.28},
    {1, 1, 22, 7.94},        {1, 5, 25, 3.86},        {1, 1, kInfinity, 6.64}, {1, 2, kInfinity, 4.60},
};

// An empty result means the entry is expected to be the rounded point; the caller relies on this
// to pick its expected value.
std::optional<double> FExceptionAt(int16_t rate, int df1, int df2) {
  for (const FException& e : kFExceptions)
    if (e.rate == rate && e.df1 == df1 && e.df2 == df2) return e.value;
  return std::nullopt;
}

TEST(StatisticalTables, TEntriesAreTheRoundedPointsOfStudentsT) {
  for (int16_t rate : kRates) {
    const Data::TTableEntries& table = Data::TTable(rate);
    // Stops before index 33, whose degree is the infinity marker and cannot be given to
    // students_t.
    for (int i = 0; i < 33; ++i) {
      // Half of alpha goes in each tail, as the t entries are two-sided: 1 degree at 5 % uses the
      // upper 2.5 % point, 12.706.
      const double point = quantile(complement(boost::math::students_t(kTDegrees[i]), Alpha(rate) / 2));
      EXPECT_EQ(table[i], static_cast<float>(RoundTo(point, 3))) << rate << " % dof " << kTDegrees[i];
    }
    // The infinity entry is the normal point cut, not rounded, to five decimals.
    const double normal = quantile(complement(boost::math::normal(), Alpha(rate) / 2));
    // The 1 % entry shows the difference: the normal point 2.575829 is cut to 2.57582, where
    // rounding would give 2.57583.
    EXPECT_EQ(table[33], static_cast<float>(std::floor(normal * 1e5) / 1e5)) << rate << " % infinity";
  }
}

TEST(StatisticalTables, ChiSquareEntriesAreTheRoundedUpperPoints) {
  for (int16_t rate : kRates) {
    const Data::ChiSquareTableEntries& table = Data::ChiSquareTable(rate);
    for (int i = 0; i < 37; ++i) {
      // The first 30 entries are degrees 1 to 30, then the steps are tens: index 30 is 40 degrees
      // and index 36 is 100.
      const int dof = i < 30 ? i + 1 : 40 + 10 * (i - 30);
      const double point = ChiSquareUpper(dof, rate);
      // The number of decimals depends on the unrounded point: 10 degrees give 18.31 at 5 % but
      // 23.2 at 1 %. The cast to float allows an exact comparison with the stored entry.
      EXPECT_EQ(table[i], static_cast<float>(RoundTo(point, point < 20 ? 2 : 1))) << rate << " % dof " << dof;
    }
  }
}

TEST(StatisticalTables, FEntriesAreTheRoundedUpperPointsExceptTheListedOnes) {
  for (int16_t rate : kRates) {
    const Data::FTableRows& table = Data::FTable(rate);
    for (int row = 0; row < 34; ++row) {
      for (int col = 0; col < 10; ++col) {
        // Columns hold the numerator's degrees and rows the denominator's; the rows share their
        // list of degrees with the t entries.
        const int df1 = kFColumnDegrees[col], df2 = kTDegrees[row];
        const int decimals = FDecimals(df2, rate);
        const double point = FPoint(df1, df2, rate);
        const double rounded = RoundTo(point, decimals);
        const std::optional<double> exception = FExceptionAt(rate, df1, df2);
        EXPECT_EQ(table[row][col], static_cast<float>(exception.value_or(rounded)))
            << rate << " % df1 " << df1 << " df2 " << df2 << " (0: infinity)";
        if (exception) {
          // A listed entry really is off the rounded point, by at most two units (and a half).
          const double unit = std::pow(10.0, -decimals);
          // Keeps the exception list minimal: an entry that agrees with plain rounding fails here
          // and has to be taken off the list.
          EXPECT_NE(*exception, rounded) << rate << " % df1 " << df1 << " df2 " << df2;
          EXPECT_LE(std::abs(*exception - point), 2.5 * unit) << rate << " % df1 " << df1 << " df2 " << df2;
        }
      }
    }
  }
}

TEST(StatisticalTables, PrintedValues) {
  const struct {
    int dof;
    float at5, at1;
  } t[] = {{1, 12.706f, 63.657f}, {2, 4.303f, 9.925f},  {10, 2.228f, 3.169f},  {30, 2.042f, 2.750f},
           {40, 2.021f, 2.704f},  {60, 2.000f, 2.660f}, {120, 1.980f, 2.617f}, {kInfinity, 1.95996f, 2.57582f}};
  for (const auto& c : t) {
    // Finds the table index from the degrees, so 40 gives index 30 and the infinity marker gives
    // 33. Each dof used here must be in kTDegrees, or the index would run past the table.
    const int i = static_cast<int>(std::find(std::begin(kTDegrees), std::end(kTDegrees), c.dof) - kTDegrees);
    EXPECT_EQ(Data::TTable(5)[i], c.at5) << "t dof " << c.dof;
    EXPECT_EQ(Data::TTable(1)[i], c.at1) << "t dof " << c.dof;
  }
  // The entry is a position counted from 1, not the degrees of freedom: entry 31 is 40 degrees and
  // entry 37 is 100.
  const struct {
    int entry;
    float at5, at1;
  } chi[] = {{1, 3.84f, 6.63f},   {2, 5.99f, 9.21f},   {10, 18.31f, 23.2f},
             {30, 43.8f, 50.9f},  {31, 55.8f, 63.7f},  {37, 124.3f, 135.8f}};
  for (const auto& c : chi) {
    EXPECT_EQ(Data::ChiSquareTable(5)[c.entry - 1], c.at5) << "chi-square entry " << c.entry;
    EXPECT_EQ(Data::ChiSquareTable(1)[c.entry - 1], c.at1) << "chi-square entry " << c.entry;
  }
  // Rows are counted from 1 as well, and row 34 is the one for infinite df2.
  const struct {
    int row;
    int16_t rate;
    std::array<float, 10> values;
  } f[] = {
      {1, 5, {161.4f, 199.5f, 215.7f, 224.6f, 230.2f, 234.0f, 238.9f, 243.9f, 249.0f, 254.3f}},
      {1, 1, {4052, 4999, 5403, 5625, 5764, 5859, 5981, 6106, 6234, 6366}},
      {10, 5, {4.96f, 4.10f, 3.71f, 3.48f, 3.33f, 3.22f, 3.07f, 2.91f, 2.74f, 2.54f}},
      {10, 1, {10.04f, 7.56f, 6.55f, 5.99f, 5.64f, 5.39f, 5.06f, 4.71f, 4.33f, 3.91f}},
      {34, 5, {3.84f, 2.99f, 2.60f, 2.37f, 2.21f, 2.09f, 1.94f, 1.75f, 1.52f, 1.00f}},
      {34, 1, {6.64f, 4.60f, 3.78f, 3.32f, 3.02f, 2.80f, 2.51f, 2.18f, 1.79f, 1.00f}},
  };
  for (const auto& c : f) EXPECT_EQ(Data::FTable(c.rate)[c.row - 1], c.values) << "F row " << c.row << " at " << c.rate;
}

// A lookup's value, or -1 for none; compared within a few single-precision units.
void ExpectCritical(std::optional<float> value, double expected, const std::string& what) {
  // Critical values are positive, so a negative expectation is free to mean that the lookup must
  // return nothing.
  if (expected < 0) {
    EXPECT_FALSE(value.has_value()) << what;
    return;
  }
  // Stops before the empty value is read. It leaves only this helper, so the caller's loop goes on
  // with its remaining cases.
  ASSERT_TRUE(value.has_value()) << what;
  // The tolerance grows with the value, about 0.0005 at 161.4, to leave room for single-precision
  // interpolation.
  EXPECT_NEAR(*value, expected, 3e-6 * expected) << what;
}

TEST(CriticalT, DirectReadsAndInterpolation) {
  // Between entries the value is linear in the degrees: 35 lies halfway from 2.042 at 30 to 2.021
  // at 40, giving 2.0315, and 90 lies halfway from 2.000 at 60 to 1.980 at 120, giving 1.99.
  const struct {
    int32_t dof;
    int16_t rate;
    double expected;
  } cases[] = {
      {1, 5, 12.706},   {1, 1, 63.657},   {29, 5, 2.045},     {30, 5, 2.042},
      {35, 5, 2.0315},  {39, 5, 2.0231},  {40, 5, 2.021},     {50, 5, 2.0105},
      {59, 5, 2.00105}, {60, 5, 2.000},   {90, 5, 1.99},      {119, 5, 1.9803333},
      {119, 1, 2.6177167},
      // From 120 the normal point, not the 120 entry.
      {120, 5, 1.95996}, {120, 1, 2.57582}, {500, 5, 1.95996}, {32767, 1, 2.57582},
      {0, 5, -1},       {-1, 1, -1},      {-32769, 5, -1},
  };
  for (const auto& c : cases)
    ExpectCritical(Data::CriticalT(c.dof, c.rate), c.expected,
                   "dof " + std::to_string(c.dof) + " at " + std::to_string(c.rate));
}

TEST(CriticalChiSquare, DirectReadsAndDecades) {
  // From 30 to 100 the value is linear within each decade: 39 at 5 % is 43.8 + 0.9 * (55.8 - 43.8)
  // = 54.6. From 100 on, the last entry is used unchanged.
  const struct {
    int32_t dof;
    int16_t rate;
    double expected;
  } cases[] = {
      {1, 5, 3.84},    {2, 1, 9.21},    {29, 1, 49.6},    {30, 5, 43.8},   {39, 5, 54.6},
      {40, 5, 55.8},   {45, 5, 61.65},  {55, 5, 73.3},    {90, 5, 113.1},  {99, 5, 123.18},
      {99, 1, 134.63}, {100, 5, 124.3}, {250, 5, 124.3},  {100, 1, 135.8},
      // Products of two 16-bit counts.
      {1073676289, 5, 124.3},
      {0, 5, -1},      {-4, 1, -1},
  };
  for (const auto& c : cases)
    ExpectCritical(Data::CriticalChiSquare(c.dof, c.rate), c.expected,
                   "dof " + std::to_string(c.dof) + " at " + std::to_string(c.rate));
}

TEST(CriticalF, ColumnsRowsAndTheirInterpolation) {
  // Columns interpolate linearly up to 24: df1 = 7 with df2 = 10 at 5 % is midway between 3.22 and
  // 3.07, giving 3.145. Beyond 24 there is no interpolation towards infinity; the column for 24
  // holds until the switch, so 44 still reads 2.74. Degrees below 1 on either side give no value.
  const struct {
    int32_t df1, df2;
    int16_t rate;
    double expected;
  } cases[] = {
      {1, 1, 5, 161.4},      {1, 1, 1, 4052},        {24, 1, 1, 6234},       {8, 5, 1, 10.27},
      {6, 9, 5, 3.37},       {7, 10, 5, 3.145},      {8, 9, 5, 3.23},        {11, 9, 5, 3.11},
      {12, 9, 5, 3.07},      {19, 9, 5, 2.9708333},  {23, 9, 5, 2.9141667},  {24, 9, 5, 2.90},
      // The switch to the infinity column: 45 at 5 %, 50 at 1 %.
      {44, 10, 5, 2.74},     {45, 10, 5, 2.54},      {45, 10, 1, 4.33},      {49, 10, 1, 4.33},
      {50, 10, 1, 3.91},
      // Rows: 30 read alone, 31..119 between rows, 120..199 the 120 row, then infinity.
      {6, 29, 5, 2.43},      {6, 30, 5, 2.42},       {6, 31, 5, 2.412},      {6, 119, 5, 2.1713333},
      {3, 120, 5, 2.68},     {3, 150, 5, 2.68},      {3, 199, 5, 2.68},      {3, 200, 5, 2.60},
      {2, 1000, 5, 2.99},    {24, 50, 5, 1.745},     {45, 50, 5, 1.45},
      // Bilinear only for df1 7..23 with df2 31..119.
      {7, 30, 5, 2.345},     {7, 31, 5, 2.3365},     {10, 50, 5, 2.05},      {23, 119, 5, 1.6298333},
      {23, 120, 5, 1.6283333}, {23, 200, 5, 1.5391667}, {200, 200, 5, 1.00},  {32767, 32767, 1, 1.00},
      {0, 5, 5, -1},         {5, 0, 5, -1},          {-1, -1, 1, -1},
  };
  for (const auto& c : cases)
    ExpectCritical(Data::CriticalF(c.df1, c.df2, c.rate), c.expected,
                   "df1 " + std::to_string(c.df1) + " df2 " + std::to_string(c.df2) + " at " + std::to_string(c.rate));
}

}  // namespace
