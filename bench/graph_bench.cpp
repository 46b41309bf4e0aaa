// The Graph window's Go over 6000 points of sin(x)*exp(-x/10): compile once, evaluate, hand
// every point to the chart and the store, yield to the event loop, draw.
#include <benchmark/benchmark.h>

#include "bench/offscreen_app.h"
#include "engine/module1.h"
#include "main/Form1.h"
#include "platform/forms.h"
#include "plots/Form2.h"

namespace {

void BM_GraphGo6000Points(benchmark::State& state) {
  OffscreenApp();
  Module1::ResetEngineState();
  Module1::InitEngine();
  Forms::get<Form1>().Text1->setText("sin(x)*exp(-x/10)");
  Form2& graph = Forms::Show<Form2>();
  graph.Text1->setText("0");
  graph.Text2->setText("60");
  graph.Text3->setText("5999");
  for (auto _ : state) graph.Command1->click();
  state.counters["points"] = static_cast<double>(graph.Graph1->Points().size());
  state.SetItemsProcessed(state.iterations() * 6000);
  Forms::UnloadAll();
}
BENCHMARK(BM_GraphGo6000Points)->Unit(benchmark::kMillisecond);

}  // namespace
