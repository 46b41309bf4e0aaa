#pragma once
// The critical values of the tests: the t, F and chi-square tables at the danger rates 5 % and
// 1 %, and their lookups by degrees of freedom with linear interpolation across the gaps.
// All entries and results are single precision.
#include <array>
#include <cstdint>
#include <optional>

namespace Data {

// Entries 1 to 34 (index 0 to 33): 1 to 30, 40, 60, 120 and infinitely many degrees of freedom;
// the two-sided points (upper 2.5 % or 0.5 %) of Student's t.
using TTableEntries = std::array<float, 34>;
// Entries 1 to 37 (index 0 to 36): 1 to 30, 40, 50 ... 100 degrees of freedom; the upper points.
using ChiSquareTableEntries = std::array<float, 37>;
// [row][column]: rows by df2 as the t table's entries, columns by df1 1, 2, 3, 4, 5, 6, 8, 12, 24
// and infinity; the upper points of F.
using FTableRows = std::array<std::array<float, 10>, 34>;

// The tables of a danger rate in per cent: 1 gives the 1 % tables, any other value the 5 % ones.
const TTableEntries& TTable(int16_t rate);
const ChiSquareTableEntries& ChiSquareTable(int16_t rate);
const FTableRows& FTable(int16_t rate);

// The critical value for the degrees of freedom at the rate; none for 0 or fewer degrees.
// From 120 degrees t reads the normal point (the 120 entry only ends the 60..119 interpolation).
std::optional<float> CriticalT(int32_t dof, int16_t rate);
// From 100 degrees chi-square reads the 100 entry; from 30 it interpolates within the decade.
std::optional<float> CriticalChiSquare(int32_t dof, int16_t rate);
// None when df1 or df2 is 0 or fewer.
std::optional<float> CriticalF(int32_t df1, int32_t df2, int16_t rate);

}  // namespace Data
