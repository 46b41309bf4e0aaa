#pragma once
// A window's run beside the same work in plain C++: the medians of both, in milliseconds, and
// their ratio as the benchmark's counters.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <functional>
#include <vector>

inline double Milliseconds(const std::function<void()>& run) {
  const auto start = std::chrono::steady_clock::now();
  run();
  return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

inline double Median(std::vector<double> v) {
  std::sort(v.begin(), v.end());
  return v[v.size() / 2];
}

// Runs the window's work in the benchmark loop and the plain work as many times, and reports
// both medians and the ratio.
inline void Compare(benchmark::State& state, const std::function<void()>& go, const std::function<double()>& plain) {
  std::vector<double> window, reference;
  double sink = 0;
  for (auto _ : state) window.push_back(Milliseconds(go));
  for (size_t i = 0; i < window.size(); ++i) reference.push_back(Milliseconds([&] { sink += plain(); }));
  benchmark::DoNotOptimize(sink);
  state.counters["window_ms"] = Median(window);
  state.counters["plain_ms"] = Median(reference);
  state.counters["ratio"] = Median(window) / Median(reference);
}
