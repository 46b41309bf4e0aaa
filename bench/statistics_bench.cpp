// The statistics window's Freq, Ave and Regres on 5000 points, each as the user waits for it
// (the button, boxes and chart included) and as its computation alone beside a plain C++
// counterpart (a sort for the median, plain loops for the sums); and the data editor's grid of
// 3 x 5000 cells built from the store.
#include <benchmark/benchmark.h>

#include "bench/window_bench.h"
#include <algorithm>
#include <cmath>
#include <vector>

#include "data/Form25.h"
#include "data/Form29.h"
#include "data/statistics.h"
#include "engine/module1.h"
#include "engine/recordstore.h"
#include "platform/forms.h"

namespace {

// Must stay even: the plain median averages the two middle values, a[2499] and a[2500] here.
constexpr int kPoints = 5000;

// Repeatable pseudo-random values from 0 to 999.99 in steps of a hundredth. The seed wraps modulo
// 2^32, and its low 8 bits, the least random ones of such a generator, are dropped. Seed 1 becomes
// 1103527590, shifted 4310654, modulo 100000 it is 10654, so the first value is 106.54.
std::vector<float> Column(uint32_t seed) {
  std::vector<float> values(kPoints);
  for (float& v : values) {
    seed = seed * 1103515245u + 12345u;
    v = static_cast<float>((seed >> 8) % 100000u) / 100.f;
  }
  return values;
}

// Built on the first call, which the benchmarks make before their timed loops, so generating the
// data is not measured.
const std::vector<float>& X() {
  static const std::vector<float> x = Column(1);
  return x;
}
const std::vector<float>& Y() {
  static const std::vector<float> y = Column(2);
  return y;
}

void FillStore() {
  Module1::ResetEngineState();
  // Records are stored from index 1, so point i goes to slot i + 1. The third column is the sum of
  // the other two.
  for (int i = 0; i < kPoints; ++i) Module1::RecordStore.RecData[i + 1] = {X()[i], Y()[i], X()[i] + Y()[i]};
  Module1::RecordStore.RecColumns = 3;
  Module1::RecordStore.RecCount = kPoints;
  Module1::RecordStore.RecSource = 3;
}

// The member pointer picks the button, so one body serves all three captures. The store is filled
// and the window shown before the loop; only the clicks are timed.
void BM_Button(benchmark::State& state, QPushButton* Form25::*button) {
  WindowBench::App();
  FillStore();
  Form25& w = Forms::Show<Form25>();
  for (auto _ : state) (w.*button)->click();
  Forms::UnloadAll();
}
BENCHMARK_CAPTURE(BM_Button, Freq, &Form25::Command1)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_Button, Ave, &Form25::Command2)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_Button, Regres, &Form25::Command3)->Unit(benchmark::kMillisecond);

void BM_Frequency(benchmark::State& state) {
  const std::vector<float>& x = X();
  for (auto _ : state) benchmark::DoNotOptimize(Stats::FrequencyDistribution(x));
}
BENCHMARK(BM_Frequency)->Unit(benchmark::kMicrosecond);

void BM_PlainSortedMedianAndClasses(benchmark::State& state) {
  const std::vector<float>& x = X();
  for (auto _ : state) {
    // The sort works on a copy, so each iteration starts from the same unsorted data.
    std::vector<float> a = x;
    std::sort(a.begin(), a.end());
    const float min = a.front(), width = (a.back() - min) / 100;
    int classes[101] = {};
    // The smallest value falls in class 1, so slot 0 stays empty. The largest computes to about
    // 101 and is clamped to 100, which keeps the index inside the array.
    for (float v : x) ++classes[std::min(100, static_cast<int>((v - min) / width) + 1)];
    benchmark::DoNotOptimize(classes);
    benchmark::DoNotOptimize((a[kPoints / 2 - 1] + a[kPoints / 2]) / 2);
  }
}
BENCHMARK(BM_PlainSortedMedianAndClasses)->Unit(benchmark::kMicrosecond);

void BM_Average(benchmark::State& state) {
  const std::vector<float>& x = X();
  for (auto _ : state) benchmark::DoNotOptimize(Stats::BasicStatistics(x));
}
BENCHMARK(BM_Average)->Unit(benchmark::kMicrosecond);

void BM_PlainAverage(benchmark::State& state) {
  const std::vector<float>& x = X();
  for (auto _ : state) {
    float sum = 0, squares = 0;
    for (float v : x) sum += v;
    const float mean = sum / kPoints;
    // A second pass is needed because the deviations use the finished mean. Dividing by kPoints,
    // not kPoints - 1, gives the population deviation.
    for (float v : x) squares += (mean - v) * (mean - v);
    benchmark::DoNotOptimize(std::sqrt(squares / kPoints));
  }
}
BENCHMARK(BM_PlainAverage)->Unit(benchmark::kMicrosecond);

void BM_Regression(benchmark::State& state) {
  const std::vector<float>&x = X(), &y = Y();
  for (auto _ : state) benchmark::DoNotOptimize(Stats::RegressionLine(x, y));
}
BENCHMARK(BM_Regression)->Unit(benchmark::kMicrosecond);

void BM_PlainRegression(benchmark::State& state) {
  const std::vector<float>&x = X(), &y = Y();
  for (auto _ : state) {
    float sx = 0, sy = 0, sxx = 0, sxy = 0;
    for (int i = 0; i < kPoints; ++i) sx += x[i], sy += y[i];
    const float mx = sx / kPoints, my = sy / kPoints;
    // The slope is the sum of products of deviations over the sum of squared x deviations. For the
    // points (0, 0) and (2, 4) the means are 1 and 2, sxx is 2, sxy is 4 and the slope is 2.
    for (int i = 0; i < kPoints; ++i) sxx += (mx - x[i]) * (mx - x[i]), sxy += (my - y[i]) * (mx - x[i]);
    benchmark::DoNotOptimize(sxy / sxx);
  }
}
BENCHMARK(BM_PlainRegression)->Unit(benchmark::kMicrosecond);

void BM_EditorGrid3x5000(benchmark::State& state) {
  WindowBench::App();
  FillStore();
  Form29& editor = Forms::Show<Form29>();
  // Rebuilds the grid directly on the window already shown, from a store that does not change
  // between iterations.
  for (auto _ : state) editor.SetUpGrid();
  Forms::UnloadAll();
}
BENCHMARK(BM_EditorGrid3x5000)->Unit(benchmark::kMillisecond);

}  // namespace
