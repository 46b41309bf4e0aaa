#pragma once
// The root scan of the roots window, apart from the window: samples a function at N + 1 equally
// spaced points of [a, b], takes every sample within the judge value of 0 as a root, and bisects
// every change of sign between neighbouring samples.
#include <array>
#include <cstdint>
#include <functional>

namespace Roots {

inline constexpr int kMaxRoots = 50;
using RootArray = std::array<double, kMaxRoots + 1>;

// The roots of the last scan: entries 1..RootCount of RootValue (entry 0 is never written).
struct RootTable {
  int16_t RootCount = 0;
  RootArray RootValue{};
};

// v rounded to two decimals, halves away from zero, on the double product v * 100.
double RoundToHundredths(double v);

// What a scan does at its points. The values are those of the engine's evaluator: after an
// evaluation error ErrorFlag is 1 and the value 0.
struct ScanSteps {
  std::function<double(double x)> sample;            // the scanned value at a scan point
  std::function<double(double x)> bisectionValue;    // the value at a midpoint of a bisection
  std::function<void(int16_t root)> rootAtPoint;     // root `root` was found at the last sample
  std::function<void(int16_t root)> rootByBisection; // root `root` was found by a bisection
  std::function<void(int16_t point, double x)> plot; // point `point` (from 1) was sampled at x
  std::function<bool()> yield;                       // after each inner point; false: stop
};

// Bisects [a, b], signA being the sign at a and the opposite sign holding at b, until a midpoint
// is within the judge value of 0 (recorded as a root: result 1). Result -1 without a root when
// the midpoint no longer moves, after 200 halvings, at an exact 0 of value * signA, or when the
// table is full (message 30, ErrorFlag 1).
int16_t BisectRoot(double a, int16_t signA, double b, double judge,
                   const std::function<double(double)>& value, RootTable& roots);

enum class ScanEnd : int8_t { List, NoListing };

// The scan of [a, b] in n steps (a < b, n >= 1) with the judge value; roots from entry 1 of the
// table on. List: the roots found are to be listed (also after an evaluation error at an inner
// point or the 50-root limit, message 30); NoListing: stopped through yield, or an evaluation
// error at the first or last point. An evaluation error sets VarSource -1.
ScanEnd ScanForRoots(double a, double b, int n, double judge, const ScanSteps& steps, RootTable& roots);

}  // namespace Roots
