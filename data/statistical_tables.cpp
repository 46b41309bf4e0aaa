// The tables are the rounded points of the distributions, generated once with a quantile library
// and checked entry by entry in tests/data/statistical_tables_test.cpp: t to three decimals, its
// infinity entry the normal point cut to five decimals; chi-square to two decimals below 20 and
// one from 20; F to two decimals, the df2 = 1 row to one decimal at 5 % and to whole numbers at
// 1 %, the infinity column df2 over the lower chi-square point of df2, the infinity row the upper
// chi-square point of df1 over df1. A few F entries keep the classic tables' printed values, one
// or two units off the rounded point (the test lists them).
#include "data/statistical_tables.h"

namespace Data {
namespace {

constexpr std::array<float, 34> kTTable5 = {
    12.706, 4.303, 3.182, 2.776, 2.571, 2.447, 2.365, 2.306, 2.262, 2.228,
    2.201, 2.179, 2.160, 2.145, 2.131, 2.120, 2.110, 2.101, 2.093, 2.086,
    2.080, 2.074, 2.069, 2.064, 2.060, 2.056, 2.052, 2.048, 2.045, 2.042,
    2.021, 2.000, 1.980, 1.95996,
};
constexpr std::array<float, 37> kChiSquareTable5 = {
    3.84, 5.99, 7.81, 9.49, 11.07, 12.59, 14.07, 15.51, 16.92, 18.31,
    19.68, 21.0, 22.4, 23.7, 25.0, 26.3, 27.6, 28.9, 30.1, 31.4,
    32.7, 33.9, 35.2, 36.4, 37.7, 38.9, 40.1, 41.3, 42.6, 43.8,
    55.8, 67.5, 79.1, 90.5, 101.9, 113.1, 124.3,
};
constexpr FTableRows kFTable5 = {{
    {161.4, 199.5, 215.7, 224.6, 230.2, 234.0, 238.9, 243.9, 249.0, 254.3},  // 1
    {18.51, 19.00, 19.16, 19.25, 19.30, 19.33, 19.37, 19.41, 19.45, 19.50},  // 2
    {10.13, 9.55, 9.28, 9.12, 9.01, 8.94, 8.84, 8.74, 8.64, 8.53},  // 3
    {7.71, 6.94, 6.59, 6.39, 6.26, 6.16, 6.04, 5.91, 5.77, 5.63},  // 4
    {6.61, 5.79, 5.41, 5.19, 5.05, 4.95, 4.82, 4.68, 4.53, 4.36},  // 5
    {5.99, 5.14, 4.76, 4.53, 4.39, 4.28, 4.15, 4.00, 3.84, 3.67},  // 6
    {5.59, 4.74, 4.35, 4.12, 3.97, 3.87, 3.73, 3.57, 3.41, 3.23},  // 7
    {5.32, 4.46, 4.07, 3.84, 3.69, 3.58, 3.44, 3.28, 3.12, 2.93},  // 8
    {5.12, 4.26, 3.86, 3.63, 3.48, 3.37, 3.23, 3.07, 2.90, 2.71},  // 9
    {4.96, 4.10, 3.71, 3.48, 3.33, 3.22, 3.07, 2.91, 2.74, 2.54},  // 10
    {4.84, 3.98, 3.59, 3.36, 3.20, 3.09, 2.95, 2.79, 2.61, 2.40},  // 11
    {4.75, 3.88, 3.49, 3.26, 3.11, 3.00, 2.85, 2.69, 2.50, 2.30},  // 12
    {4.67, 3.80, 3.41, 3.18, 3.02, 2.92, 2.77, 2.60, 2.42, 2.21},  // 13
    {4.60, 3.74, 3.34, 3.11, 2.96, 2.85, 2.70, 2.53, 2.35, 2.13},  // 14
    {4.54, 3.68, 3.29, 3.06, 2.90, 2.79, 2.64, 2.48, 2.29, 2.07},  // 15
    {4.49, 3.63, 3.24, 3.01, 2.85, 2.74, 2.59, 2.42, 2.24, 2.01},  // 16
    {4.45, 3.59, 3.20, 2.96, 2.81, 2.70, 2.55, 2.38, 2.19, 1.96},  // 17
    {4.41, 3.55, 3.16, 2.93, 2.77, 2.66, 2.51, 2.34, 2.15, 1.92},  // 18
    {4.38, 3.52, 3.13, 2.90, 2.74, 2.63, 2.48, 2.31, 2.11, 1.88},  // 19
    {4.35, 3.49, 3.10, 2.87, 2.71, 2.60, 2.45, 2.28, 2.08, 1.84},  // 20
    {4.32, 3.47, 3.07, 2.84, 2.68, 2.57, 2.42, 2.25, 2.05, 1.81},  // 21
    {4.30, 3.44, 3.05, 2.82, 2.66, 2.55, 2.40, 2.23, 2.03, 1.78},  // 22
    {4.28, 3.42, 3.03, 2.80, 2.64, 2.53, 2.38, 2.20, 2.00, 1.76},  // 23
    {4.26, 3.40, 3.01, 2.78, 2.62, 2.51, 2.36, 2.18, 1.98, 1.73},  // 24
    {4.24, 3.38, 2.99, 2.76, 2.60, 2.49, 2.34, 2.16, 1.96, 1.71},  // 25
    {4.22, 3.37, 2.98, 2.74, 2.59, 2.47, 2.32, 2.15, 1.95, 1.69},  // 26
    {4.21, 3.35, 2.96, 2.73, 2.57, 2.46, 2.30, 2.13, 1.93, 1.67},  // 27
    {4.20, 3.34, 2.95, 2.71, 2.56, 2.44, 2.29, 2.12, 1.91, 1.65},  // 28
    {4.18, 3.33, 2.93, 2.70, 2.54, 2.43, 2.28, 2.10, 1.90, 1.64},  // 29
    {4.17, 3.32, 2.92, 2.69, 2.53, 2.42, 2.27, 2.09, 1.89, 1.62},  // 30
    {4.08, 3.23, 2.84, 2.61, 2.45, 2.34, 2.18, 2.00, 1.79, 1.51},  // 40
    {4.00, 3.15, 2.76, 2.52, 2.37, 2.25, 2.10, 1.92, 1.70, 1.39},  // 60
    {3.92, 3.07, 2.68, 2.45, 2.29, 2.17, 2.02, 1.83, 1.61, 1.25},  // 120
    {3.84, 2.99, 2.60, 2.37, 2.21, 2.09, 1.94, 1.75, 1.52, 1.00},  // infinity
}};
constexpr std::array<float, 34> kTTable1 = {
    63.657, 9.925, 5.841, 4.604, 4.032, 3.707, 3.499, 3.355, 3.250, 3.169,
    3.106, 3.055, 3.012, 2.977, 2.947, 2.921, 2.898, 2.878, 2.861, 2.845,
    2.831, 2.819, 2.807, 2.797, 2.787, 2.779, 2.771, 2.763, 2.756, 2.750,
    2.704, 2.660, 2.617, 2.57582,
};
constexpr std::array<float, 37> kChiSquareTable1 = {
    6.63, 9.21, 11.34, 13.28, 15.09, 16.81, 18.48, 20.1, 21.7, 23.2,
    24.7, 26.2, 27.7, 29.1, 30.6, 32.0, 33.4, 34.8, 36.2, 37.6,
    38.9, 40.3, 41.6, 43.0, 44.3, 45.6, 47.0, 48.3, 49.6, 50.9,
    63.7, 76.2, 88.4, 100.4, 112.3, 124.1, 135.8,
};
constexpr FTableRows kFTable1 = {{
    {4052, 4999, 5403, 5625, 5764, 5859, 5981, 6106, 6234, 6366},  // 1
    {98.49, 99.01, 99.17, 99.25, 99.30, 99.33, 99.36, 99.42, 99.46, 99.50},  // 2
    {34.12, 30.81, 29.46, 28.71, 28.24, 27.91, 27.49, 27.05, 26.60, 26.12},  // 3
    {21.20, 18.00, 16.69, 15.98, 15.52, 15.21, 14.80, 14.37, 13.93, 13.46},  // 4
    {16.26, 13.27, 12.06, 11.39, 10.97, 10.67, 10.27, 9.89, 9.47, 9.02},  // 5
    {13.74, 10.92, 9.78, 9.15, 8.75, 8.47, 8.10, 7.72, 7.31, 6.88},  // 6
    {12.25, 9.55, 8.45, 7.85, 7.46, 7.19, 6.84, 6.47, 6.07, 5.65},  // 7
    {11.26, 8.65, 7.59, 7.01, 6.63, 6.37, 6.03, 5.67, 5.28, 4.86},  // 8
    {10.56, 8.02, 6.99, 6.42, 6.06, 5.80, 5.47, 5.11, 4.73, 4.31},  // 9
    {10.04, 7.56, 6.55, 5.99, 5.64, 5.39, 5.06, 4.71, 4.33, 3.91},  // 10
    {9.65, 7.20, 6.22, 5.67, 5.32, 5.07, 4.74, 4.40, 4.02, 3.60},  // 11
    {9.33, 6.93, 5.95, 5.41, 5.06, 4.82, 4.50, 4.16, 3.78, 3.36},  // 12
    {9.07, 6.70, 5.74, 5.20, 4.86, 4.62, 4.30, 3.96, 3.59, 3.16},  // 13
    {8.86, 6.51, 5.56, 5.03, 4.69, 4.46, 4.14, 3.80, 3.43, 3.00},  // 14
    {8.68, 6.36, 5.42, 4.89, 4.56, 4.32, 4.00, 3.67, 3.29, 2.87},  // 15
    {8.53, 6.23, 5.29, 4.77, 4.44, 4.20, 3.89, 3.55, 3.18, 2.75},  // 16
    {8.40, 6.11, 5.18, 4.67, 4.34, 4.10, 3.79, 3.45, 3.08, 2.65},  // 17
    {8.28, 6.01, 5.09, 4.58, 4.25, 4.01, 3.71, 3.37, 3.00, 2.57},  // 18
    {8.18, 5.93, 5.01, 4.50, 4.17, 3.94, 3.63, 3.30, 2.92, 2.49},  // 19
    {8.10, 5.85, 4.94, 4.43, 4.10, 3.87, 3.56, 3.23, 2.86, 2.42},  // 20
    {8.02, 5.78, 4.87, 4.37, 4.04, 3.81, 3.51, 3.17, 2.80, 2.36},  // 21
    {7.94, 5.72, 4.82, 4.31, 3.99, 3.76, 3.45, 3.12, 2.75, 2.31},  // 22
    {7.88, 5.66, 4.76, 4.26, 3.94, 3.71, 3.41, 3.07, 2.70, 2.26},  // 23
    {7.82, 5.61, 4.72, 4.22, 3.90, 3.67, 3.36, 3.03, 2.66, 2.21},  // 24
    {7.77, 5.57, 4.68, 4.18, 3.86, 3.63, 3.32, 2.99, 2.62, 2.17},  // 25
    {7.72, 5.53, 4.64, 4.14, 3.82, 3.59, 3.29, 2.96, 2.58, 2.13},  // 26
    {7.68, 5.49, 4.60, 4.11, 3.78, 3.56, 3.26, 2.93, 2.55, 2.10},  // 27
    {7.64, 5.45, 4.57, 4.07, 3.75, 3.53, 3.23, 2.90, 2.52, 2.06},  // 28
    {7.60, 5.42, 4.54, 4.04, 3.73, 3.50, 3.20, 2.87, 2.49, 2.03},  // 29
    {7.56, 5.39, 4.51, 4.02, 3.70, 3.47, 3.17, 2.84, 2.47, 2.01},  // 30
    {7.31, 5.18, 4.31, 3.83, 3.51, 3.29, 2.99, 2.66, 2.29, 1.80},  // 40
    {7.08, 4.98, 4.13, 3.65, 3.34, 3.12, 2.82, 2.50, 2.12, 1.60},  // 60
    {6.85, 4.79, 3.95, 3.48, 3.17, 2.96, 2.66, 2.34, 1.95, 1.38},  // 120
    {6.64, 4.60, 3.78, 3.32, 3.02, 2.80, 2.51, 2.18, 1.79, 1.00},  // infinity
}};

// The nearest entry and the span to the next one of a table axis; span 0 when the lookup reads
// the entry alone.
struct AxisPlace {
  int index = 0;
  int32_t low = 0;
  int32_t span = 0;
};

// df1 -> column: 1 to 6 direct, 7 to 23 between the 6, 8, 12 and 24 columns, then the 24 column
// up to the switch to infinity (45 at 5 %, 50 at 1 %).
AxisPlace FColumn(int32_t df1, int16_t rate) {
  if (df1 <= 6) return {df1 - 1, df1, 0};
  if (df1 == 7) return {5, 6, 2};
  if (df1 <= 11) return {6, 8, 4};
  if (df1 <= 23) return {7, 12, 12};
  if (df1 < (rate == 1 ? 50 : 45)) return {8, 24, 0};
  return {9, 0, 0};
}

// df2 -> row: 1 to 29 direct, 30 to 119 between the 30, 40, 60 and 120 rows, the 120 row up to
// 199, then infinity.
AxisPlace FRow(int32_t df2) {
  if (df2 <= 29) return {df2 - 1, df2, 0};
  if (df2 <= 39) return {29, 30, 10};
  if (df2 <= 59) return {30, 40, 20};
  if (df2 <= 119) return {31, 60, 60};
  if (df2 <= 199) return {32, 120, 0};
  return {33, 0, 0};
}

// a + (b - a) * step / span in single precision, in that order.
float Between(float a, float b, int32_t step, int32_t span) {
  return a + (b - a) * static_cast<float>(step) / static_cast<float>(span);
}

// The entry at the place, or the point at the fraction w of the way to the next entry.
template <class Entry>
float Toward(Entry entry, const AxisPlace& place, float w) {
  if (place.span == 0) return entry(place.index);
  const float a = entry(place.index);
  return a + (entry(place.index + 1) - a) * w;
}

float Weight(int32_t df, const AxisPlace& place) {
  return place.span == 0 ? 0.0f : static_cast<float>(df - place.low) / static_cast<float>(place.span);
}

}  // namespace

const TTableEntries& TTable(int16_t rate) { return rate == 1 ? kTTable1 : kTTable5; }
const ChiSquareTableEntries& ChiSquareTable(int16_t rate) { return rate == 1 ? kChiSquareTable1 : kChiSquareTable5; }
const FTableRows& FTable(int16_t rate) { return rate == 1 ? kFTable1 : kFTable5; }

std::optional<float> CriticalT(int32_t dof, int16_t rate) {
  const TTableEntries& e = TTable(rate);
  if (dof >= 120) return e[33];
  if (dof >= 60) return Between(e[31], e[32], dof - 60, 60);
  if (dof >= 40) return Between(e[30], e[31], dof - 40, 20);
  if (dof >= 30) return Between(e[29], e[30], dof - 30, 10);
  if (dof >= 1) return e[dof - 1];
  return std::nullopt;
}

std::optional<float> CriticalChiSquare(int32_t dof, int16_t rate) {
  const ChiSquareTableEntries& e = ChiSquareTable(rate);
  if (dof >= 100) return e[36];
  if (dof >= 30) {
    const int32_t decade = dof / 10 * 10;
    const int i = 29 + (decade - 30) / 10;
    return Between(e[i], e[i + 1], dof - decade, 10);
  }
  if (dof >= 1) return e[dof - 1];
  return std::nullopt;
}

std::optional<float> CriticalF(int32_t df1, int32_t df2, int16_t rate) {
  if (df1 < 1 || df2 < 1) return std::nullopt;
  const FTableRows& a = FTable(rate);
  const AxisPlace c = FColumn(df1, rate);
  const AxisPlace r = FRow(df2);
  const float w1 = Weight(df1, c);
  const float w2 = Weight(df2, r);
  // Along the rows first, then between them; df2 = 30 has the weight 0 and reads its row alone.
  const auto alongRow = [&](int row) { return Toward([&](int col) { return a[row][col]; }, c, w1); };
  return Toward(alongRow, r, w2);
}

}  // namespace Data
