// The differential window's second-order Runge-Kutta run over 6000 points of
// y'' = -y - 0.5 y' (5999 steps of four evaluations): the engine's road (compile once, then
// restore, substitute y and diff as 15-digit texts and evaluate at every stage), the same
// classical Runge-Kutta written in plain C++ on the same equation, and the whole window's
// "2 Grade" with its chart.
#include <benchmark/benchmark.h>

#include "analysis/Form8.h"
#include "analysis/runge_kutta.h"
#include "bench/window_bench.h"
#include "engine/module1.h"
#include "engine/protocol.h"

namespace {

constexpr const char* kEquation = "-y-0.5*diff";
const Differential::Range kRange{0, 59.99, 0.01, 5999};

void BM_RungeKuttaSecondOrderEngine(benchmark::State& state) {
  Module1::ResetEngineState();
  Module1::InitEngine();
  Module1::VarSource = 1;
  Module1::SavedRow row;
  if (!Module1::CompileText(kEquation, Module1::DifferentialCompile("y", "diff"), row)) state.SkipWithError("compile failed");
  const Differential::RightHandSide f = [&row](double x, double y, double v) {
    return Module1::EvaluateSubstituted(row, x, {{"y", y}, {"diff", v}});
  };
  double last = 0;
  const Differential::PointSink sink{[&last](int16_t, double, double y) { last = y; }, [] { return true; }};
  for (auto _ : state) {
    Differential::Solve(Differential::Method::RungeKutta, 2, kRange, 1, 0, f, [] { return false; }, sink);
    benchmark::DoNotOptimize(last);
  }
  state.counters["y_end"] = last;
  state.SetItemsProcessed(state.iterations() * 6000);
}
BENCHMARK(BM_RungeKuttaSecondOrderEngine)->Unit(benchmark::kMillisecond);

// The same equation and the same classical Runge-Kutta, without the engine.
void BM_RungeKuttaSecondOrderPlain(benchmark::State& state) {
  const auto f = [](double, double y, double v) { return -y - 0.5 * v; };
  double last = 0;
  for (auto _ : state) {
    double x = kRange.XMin, y = 1, v = 0;
    const double h = kRange.Step;
    for (int i = 1; i <= kRange.N; ++i) {
      const double ky1 = h * v, kv1 = h * f(x, y, v);
      const double ky2 = (kv1 / 2 + v) * h, kv2 = h * f(h / 2 + x, y + ky1 / 2, v + kv1 / 2);
      const double ky3 = (kv2 / 2 + v) * h, kv3 = h * f(h / 2 + x, y + ky2 / 2, v + kv2 / 2);
      const double ky4 = (v + kv3) * h, kv4 = h * f(x + h, y + ky3, v + kv3);
      y = (((2 * ky2 + ky1) + 2 * ky3) + ky4) / 6 + y;
      v = (((2 * kv2 + kv1) + 2 * kv3) + kv4) / 6 + v;
      x = x + h;
      benchmark::DoNotOptimize(y);
    }
    last = y;
  }
  state.counters["y_end"] = last;
  state.SetItemsProcessed(state.iterations() * 6000);
}
BENCHMARK(BM_RungeKuttaSecondOrderPlain)->Unit(benchmark::kMillisecond);

// The window's 2 Grade in Runge-Kutta mode: the run, the store, the chart's points and draw.
void BM_DiffWindowSecondOrder6000Points(benchmark::State& state) {
  WindowBench::StartWith(kEquation);
  Form8& form = Forms::Show<Form8>();
  const std::pair<QLineEdit*, const char*> boxes[] = {
      {form.Text1, "y"}, {form.Text2, "0.01"}, {form.Text3, "1"}, {form.Text4, "0"}, {form.Text5, "59.99"}};
  for (auto [box, text] : boxes) box->setText(text);
  form.Option2->setChecked(true);
  form.Check1->setChecked(true);
  for (auto _ : state) form.Command2->click();
  state.counters["points"] = static_cast<double>(form.Graph1->Points().size());
  state.SetItemsProcessed(state.iterations() * 6000);
  Forms::UnloadAll();
}
BENCHMARK(BM_DiffWindowSecondOrder6000Points)->Unit(benchmark::kMillisecond);

}  // namespace
