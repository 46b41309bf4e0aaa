// The expression engine against muparser: the same expressions evaluated at the same points,
// the engine on the road a plot takes (compile once into a saved row, then evaluate the row at
// each point). Prints the nanoseconds per point of each, their ratio, and the other figures.
//
// Each benchmark repeats a sweep (1000 points, or one compile) and keeps the fastest sweep as
// well as Google Benchmark's mean: on a shared machine the mean also measures the neighbours,
// while the fastest sweep is what the code costs.
#include <benchmark/benchmark.h>
#include <muParser.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <map>
#include <string>
#include <vector>

#include "engine/engine.h"
#include "engine/protocol.h"
#include "engine/scripted_ui.h"

namespace {

constexpr int kPoints = 1000;

struct Expression {
  const char* engine;
  const char* muparser;
  double limit;  // the most the engine may cost, in muparser's cost
};
// A name used more than once costs the engine a 15-digit round trip of its value.
const Expression kExpressions[] = {
    {"x+5", "x+5", 2},
    {"(x+5)*2", "(x+5)*2", 2},
    {"1/(x+1)+2/(x+2)+3/(x+3)", "1/(x+1)+2/(x+2)+3/(x+3)", 2},
    {"sqr(x^1.5+x^2.5)", "sqrt(x^1.5+x^2.5)", 2},
    {"sin(2*x)+cos(PI/x)", "sin(2*x)+cos(_pi/x)", 2},
    {"(x^2/sin(2*PI/x))-x/2", "(x^2/sin(2*_pi/x))-x/2", 2},
    {"x*x+x", "x*x+x", 5},
};

// The points of every sweep: inside (2, 9.2), where no expression has a pole.
const std::vector<double>& Points() {
  static const std::vector<double> points = [] {
    std::vector<double> p(kPoints);
    for (int i = 0; i < kPoints; ++i) p[i] = 2.1 + 0.0071 * i;
    return p;
  }();
  return points;
}

// A fresh engine with a silent scripted user interface, set as a plot sets it for its run.
void FreshEngine(Module1::ScriptedUi& ui) {
  Module1::ResetEngineState();
  Module1::InstallUi(&ui);
  Module1::Language = 1;
  Module1::InitEngine();
  Module1::VarSource = 1;
  Module1::ErrorFlag = 0;
  Module1::StopFlag = 0;
  Module1::IntegActive = -1;
}

bool Compile(const char* text, Module1::SavedRow& row) {
  return Module1::CompileText(text, Module1::OneVariableCompile(24), row);
}

// Runs sweep once per iteration; the counter "best" is the fastest sweep in nanoseconds per
// item. sweep returns false when the engine failed.
template <class Sweep>
void Measure(benchmark::State& state, int items, Sweep sweep) {
  double best = INFINITY;
  for (auto _ : state) {
    const auto start = std::chrono::steady_clock::now();
    if (!sweep()) return state.SkipWithError("the engine failed");
    const std::chrono::duration<double, std::nano> took = std::chrono::steady_clock::now() - start;
    best = std::min(best, took.count());
  }
  state.SetItemsProcessed(state.iterations() * items);
  state.counters["best"] = best / items;
}

bool EngineSweep(const Module1::SavedRow& row) {
  for (double x : Points()) {
    double v;
    if (!Module1::EvaluateAt(row, x, v)) return false;
    benchmark::DoNotOptimize(v);
  }
  return true;
}

void BM_Engine(benchmark::State& state, const char* text) {
  Module1::ScriptedUi ui;
  FreshEngine(ui);
  static Module1::SavedRow row;
  if (!Compile(text, row)) return state.SkipWithError("compile failed");
  Measure(state, kPoints, [] { return EngineSweep(row); });
}

void BM_Muparser(benchmark::State& state, const char* text) {
  mu::Parser parser;
  double x = 0;
  parser.DefineVar("x", &x);
  parser.SetExpr(text);
  Measure(state, kPoints, [&] {
    for (double p : Points()) {
      x = p;
      benchmark::DoNotOptimize(parser.Eval());
    }
    return true;
  });
}

// Compiling a text into a saved row, as a plot does once per run.
void BM_Compile(benchmark::State& state, const char* text) {
  Module1::ScriptedUi ui;
  FreshEngine(ui);
  static Module1::SavedRow row;
  Measure(state, 1, [&] { return Compile(text, row); });
}

// integ is computed while compiling: 10001 evaluations of the integrand per compile.
void BM_IntegralCompile(benchmark::State& state) {
  Module1::ScriptedUi ui;
  FreshEngine(ui);
  static Module1::SavedRow row;
  Measure(state, 1, [] { return Compile("integ(x^2,0,1,10000)", row); });
}

// sgm is resolved at every point: 1000 evaluations of the summand per point.
void BM_SumPerPoint(benchmark::State& state) {
  Module1::ScriptedUi ui;
  FreshEngine(ui);
  static Module1::SavedRow row;
  if (!Compile("sgm(k^2,1,1000,k)", row)) return state.SkipWithError("compile failed");
  Measure(state, 1, [] {
    double v;
    return Module1::EvaluateAt(row, 2.5, v);
  });
}

// A call of a registered user function at every point.
void BM_UserFunctionPerPoint(benchmark::State& state) {
  Module1::ScriptedUi ui;
  FreshEngine(ui);
  Module1::VarSource = -1;
  if (!Module1::RegisterFunction("f(t)=t^2+1")) return state.SkipWithError("registration failed");
  Module1::VarSource = 1;
  static Module1::SavedRow row;
  if (!Compile("f(x)+x", row)) return state.SkipWithError("compile failed");
  Measure(state, kPoints, [] { return EngineSweep(row); });
}

// The engine and muparser must compute the same curve, or the comparison means nothing.
bool SameValues(const Expression& e) {
  Module1::ScriptedUi ui;
  FreshEngine(ui);
  Module1::SavedRow row;
  if (!Compile(e.engine, row)) return false;
  mu::Parser parser;
  double x = 0;
  parser.DefineVar("x", &x);
  parser.SetExpr(e.muparser);
  for (double p : Points()) {
    double v;
    if (!Module1::EvaluateAt(row, p, v)) return false;
    x = p;
    const double w = parser.Eval();
    if (std::fabs(v - w) > 1e-9 * std::fmax(1.0, std::fabs(w))) {
      std::fprintf(stderr, "%s at %.17g: engine %.17g, muparser %.17g\n", e.engine, p, v, w);
      return false;
    }
  }
  return true;
}

double Min(const std::vector<double>& v) { return *std::min_element(v.begin(), v.end()); }

// The console output, then the tables of the fastest sweeps.
class TableReporter : public benchmark::ConsoleReporter {
 public:
  void ReportRuns(const std::vector<Run>& runs) override {
    // With repetitions the fastest sweep of them all.
    for (const Run& run : runs) {
      auto best = run.counters.find("best");
      const bool measured = run.run_type == Run::RT_Iteration || run.aggregate_name == "min";
      if (run.error_occurred || !measured || best == run.counters.end()) continue;
      auto [it, added] = best_.emplace(run.run_name.function_name, best->second.value);
      if (!added) it->second = std::min(it->second, best->second.value);
    }
    ConsoleReporter::ReportRuns(runs);
  }
  void Finalize() override {
    ConsoleReporter::Finalize();
    std::printf("\n| expression | engine ns/point | muparser ns/point | ratio | limit | compile us |\n");
    std::printf("|---|---:|---:|---:|---:|---:|\n");
    for (const Expression& e : kExpressions) {
      const double engine = Best(std::string("Engine/") + e.engine);
      const double muparser = Best(std::string("Muparser/") + e.engine);
      std::printf("| `%s` | %.1f | %.1f | %.2f | %.0f | %.2f |\n", e.engine, engine, muparser, engine / muparser,
                  e.limit, Best(std::string("Compile/") + e.engine) / 1000);
    }
    std::printf("\n| engine only | figure |\n|---|---:|\n");
    std::printf("| compile `integ(x^2,0,1,10000)` | %.0f us |\n", Best("BM_IntegralCompile") / 1000);
    std::printf("| `sgm(k^2,1,1000,k)` per point | %.0f us |\n", Best("BM_SumPerPoint") / 1000);
    std::printf("| `f(x)+x` with `f(t)=t^2+1` per point | %.0f ns |\n", Best("BM_UserFunctionPerPoint"));
  }

 private:
  double Best(const std::string& name) const {
    auto it = best_.find(name);
    return it == best_.end() ? NAN : it->second;
  }
  std::map<std::string, double> best_;
};

}  // namespace

int main(int argc, char** argv) {
  for (const Expression& e : kExpressions) {
    if (!SameValues(e)) {
      std::fprintf(stderr, "engine and muparser differ on %s\n", e.engine);
      return 1;
    }
    benchmark::RegisterBenchmark((std::string("Engine/") + e.engine).c_str(), BM_Engine, e.engine)->ComputeStatistics("min", Min);
    benchmark::RegisterBenchmark((std::string("Muparser/") + e.engine).c_str(), BM_Muparser, e.muparser)->ComputeStatistics("min", Min);
    benchmark::RegisterBenchmark((std::string("Compile/") + e.engine).c_str(), BM_Compile, e.engine)->ComputeStatistics("min", Min);
  }
  benchmark::RegisterBenchmark("BM_IntegralCompile", BM_IntegralCompile)->Unit(benchmark::kMicrosecond)->ComputeStatistics("min", Min);
  benchmark::RegisterBenchmark("BM_SumPerPoint", BM_SumPerPoint)->Unit(benchmark::kMicrosecond)->ComputeStatistics("min", Min);
  benchmark::RegisterBenchmark("BM_UserFunctionPerPoint", BM_UserFunctionPerPoint)->ComputeStatistics("min", Min);
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  TableReporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  benchmark::Shutdown();
  return 0;
}
