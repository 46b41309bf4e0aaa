// The Graph window's Go over 6000 points of sin(x)*exp(-x/10), and of a sum of 500 terms:
// compile once, evaluate, hand every point to the chart and the store, yield to the event loop,
// draw.
#include <benchmark/benchmark.h>

#include "bench/window_bench.h"
#include "plots/Form2.h"

namespace {

void GraphGo6000Points(benchmark::State& state, const char* text) {
  WindowBench::StartWith(text);
  Form2& graph = Forms::Show<Form2>();
  graph.Text1->setText("0");
  graph.Text2->setText("60");
  graph.Text3->setText("5999");
  for (auto _ : state) graph.Command1->click();
  state.counters["points"] = static_cast<double>(graph.Graph1->Points().size());
  state.SetItemsProcessed(state.iterations() * 6000);
  Forms::UnloadAll();
}

void BM_GraphGo6000Points(benchmark::State& state) { GraphGo6000Points(state, "sin(x)*exp(-x/10)"); }
BENCHMARK(BM_GraphGo6000Points)->Unit(benchmark::kMillisecond);

// A sum of 500 terms at each of the 6000 points: three million evaluations of the summand.
void BM_GraphGo6000PointsOfASum(benchmark::State& state) { GraphGo6000Points(state, "sgm(sin(x*k)/k,1,500,k)"); }
BENCHMARK(BM_GraphGo6000PointsOfASum)->Unit(benchmark::kMillisecond);

}  // namespace
