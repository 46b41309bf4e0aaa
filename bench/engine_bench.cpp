// The expression engine against muparser: the same expressions evaluated at the same points,
// the engine on the road a plot takes (compile once into a saved row, then evaluate the row at
// each point). Prints the nanoseconds per point of each, their ratio, and the other figures.
//
// Each benchmark repeats a sweep (1000 points, or one compile); every repetition reports the
// median sweep and the fastest. The tables give the median of the repetitions' medians, the
// spread of those medians and the fastest sweep of all.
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
  const char* muparser;  // with a sum: the summand, evaluated for k = 1..terms and added up
  double limit;          // the most the engine may cost, in muparser's cost
  const char* function = nullptr;  // a user function registered before the compile
  int terms = 0;
};
// Limits: 2 for an ordinary form, 3 where the variable is repeated (its later occurrences read
// its 15-digit round trip) and for a sum, 10 for a user-function call against its body inline.
const Expression kExpressions[] = {
    {"x+5", "x+5", 2},
    {"(x+5)*2", "(x+5)*2", 2},
    {"5+x", "5+x", 2},
    {"2*x+5", "2*x+5", 2},
    {"((x-1)*(2+3))/7", "((x-1)*(2+3))/7", 2},
    {"sqr(abs(sin(x))+1)", "sqrt(abs(sin(x))+1)", 2},
    {"exp(-x/10)*2", "exp(-x/10)*2", 2},
    {"x-1+2-3+4-5+6-7+8-9+10-11+12-13+14-15+16-17+18-19+20", "x-1+2-3+4-5+6-7+8-9+10-11+12-13+14-15+16-17+18-19+20", 2},
    {"1/(x+1)+2/(x+2)+3/(x+3)", "1/(x+1)+2/(x+2)+3/(x+3)", 3},
    {"sqr(x^1.5+x^2.5)", "sqrt(x^1.5+x^2.5)", 3},
    {"sin(2*x)+cos(PI/x)", "sin(2*x)+cos(_pi/x)", 3},
    {"(x^2/sin(2*PI/x))-x/2", "(x^2/sin(2*_pi/x))-x/2", 3},
    {"x*x", "x*x", 3},
    {"x*x+x", "x*x+x", 3},
    {"1+x*(2+x*(3+x*(4+x*(5+x))))", "1+x*(2+x*(3+x*(4+x*(5+x))))", 3},
    {"sgm(x^k/k,1,50,k)", "x^k/k", 3, nullptr, 50},
    {"sgm(sin(x*k)/k,1,200,k)", "sin(x*k)/k", 3, nullptr, 200},
    {"sgm(k^2,1,1000,k)", "k^2", 3, nullptr, 1000},
    {"f(x)*2", "(x^2+1)*2", 10, "f(t)=t^2+1"},
    {"f(x)+x", "x^2+1+x", 10, "f(t)=t^2+1"},
    {"g(x,3)", "x*3+x/3", 10, "g(a,b)=a*b+a/b"},
    {"2*g(x,x+1)", "2*(x*(x+1)+x/(x+1))", 10, "g(a,b)=a*b+a/b"},
};

// A text of 99 tokens, the longest a compile takes (100 is the limit).
std::string LongText() {
  std::string text = "x";
  for (int k = 1; k < 50; ++k) text += (k % 2 ? "+" : "-") + std::to_string(k);
  return text;
}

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

// Runs sweep once per iteration; the counters "median" and "best" are the median and the
// fastest sweep in nanoseconds per item. sweep returns false when the engine failed.
template <class Sweep>
void Measure(benchmark::State& state, int items, Sweep sweep) {
  std::vector<double> took;
  took.reserve(1 << 16);
  for (auto _ : state) {
    const auto start = std::chrono::steady_clock::now();
    if (!sweep()) return state.SkipWithError("the engine failed");
    const std::chrono::duration<double, std::nano> t = std::chrono::steady_clock::now() - start;
    if (took.size() < took.capacity()) took.push_back(t.count());
  }
  state.SetItemsProcessed(state.iterations() * items);
  std::sort(took.begin(), took.end());
  state.counters["median"] = took[took.size() / 2] / items;
  state.counters["best"] = took.front() / items;
}

bool EngineSweep(const Module1::SavedRow& row) {
  for (double x : Points()) {
    double v;
    if (!Module1::EvaluateAt(row, x, v)) return false;
    benchmark::DoNotOptimize(v);
  }
  return true;
}

// A fresh engine with the expression's function registered, and the expression compiled.
bool Prepare(const Expression& e, Module1::ScriptedUi& ui, Module1::SavedRow& row) {
  FreshEngine(ui);
  if (e.function) {
    Module1::VarSource = -1;
    if (!Module1::RegisterFunction(e.function)) return false;
    Module1::VarSource = 1;
  }
  return Compile(e.engine, row);
}

void BM_Engine(benchmark::State& state, const Expression* e) {
  Module1::ScriptedUi ui;
  static Module1::SavedRow row;
  if (!Prepare(*e, ui, row)) return state.SkipWithError("compile failed");
  Measure(state, kPoints, [] { return EngineSweep(row); });
}

// muparser at x, or its sum over k = 1..terms.
struct Muparser {
  mu::Parser parser;
  double x = 0, k = 0;
  int terms;
  explicit Muparser(const Expression& e) : terms(e.terms) {
    parser.DefineVar("x", &x);
    parser.DefineVar("k", &k);
    parser.SetExpr(e.muparser);
  }
  double At(double p) {
    x = p;
    if (terms == 0) return parser.Eval();
    double sum = 0;
    for (int j = 1; j <= terms; ++j) {
      k = j;
      sum += parser.Eval();
    }
    return sum;
  }
};

void BM_Muparser(benchmark::State& state, const Expression* e) {
  Muparser mu(*e);
  Measure(state, kPoints, [&] {
    for (double p : Points()) benchmark::DoNotOptimize(mu.At(p));
    return true;
  });
}

// Compiling a text into a saved row, as a plot does once per run.
void BM_Compile(benchmark::State& state, std::string text) {
  Module1::ScriptedUi ui;
  FreshEngine(ui);
  static Module1::SavedRow row;
  Measure(state, 1, [&] { return Compile(text.c_str(), row); });
}

// integ is computed while compiling: 10001 evaluations of the integrand per compile.
void BM_IntegralCompile(benchmark::State& state) {
  Module1::ScriptedUi ui;
  FreshEngine(ui);
  static Module1::SavedRow row;
  Measure(state, 1, [] { return Compile("integ(x^2,0,1,10000)", row); });
}

// The engine and muparser must compute the same curve, or the comparison means nothing.
bool SameValues(const Expression& e) {
  Module1::ScriptedUi ui;
  Module1::SavedRow row;
  if (!Prepare(e, ui, row)) return false;
  Muparser mu(e);
  for (double p : Points()) {
    double v;
    if (!Module1::EvaluateAt(row, p, v)) return false;
    const double w = mu.At(p);
    if (std::fabs(v - w) > 1e-9 * std::fmax(1.0, std::fabs(w))) {
      std::fprintf(stderr, "%s at %.17g: engine %.17g, muparser %.17g\n", e.engine, p, v, w);
      return false;
    }
  }
  return true;
}

double Min(const std::vector<double>& v) { return *std::min_element(v.begin(), v.end()); }
double Max(const std::vector<double>& v) { return *std::max_element(v.begin(), v.end()); }

// The console output, then the tables: the median of the repetitions' median sweeps, their
// spread ((max - min) / median) and the fastest sweep of all.
class TableReporter : public benchmark::ConsoleReporter {
 public:
  struct Figures {
    std::vector<double> medians;
    double best = INFINITY;
    double Median() const {
      std::vector<double> m = medians;
      std::sort(m.begin(), m.end());
      return m.empty() ? NAN : m.size() % 2 ? m[m.size() / 2] : (m[m.size() / 2 - 1] + m[m.size() / 2]) / 2;
    }
    double Spread() const { return medians.empty() ? NAN : (Max(medians) - Min(medians)) / Median(); }
  };
  // Every repetition counts; the console shows the aggregates of repetitions only.
  void ReportRuns(const std::vector<Run>& runs) override {
    std::vector<Run> shown;
    for (const Run& run : runs) {
      if (run.run_type == Run::RT_Aggregate || run.repetitions <= 1) shown.push_back(run);
      auto median = run.counters.find("median"), best = run.counters.find("best");
      if (run.error_occurred || run.run_type != Run::RT_Iteration || median == run.counters.end()) continue;
      Figures& f = figures_[run.run_name.function_name];
      f.medians.push_back(median->second.value);
      f.best = std::min(f.best, best->second.value);
    }
    if (!shown.empty()) ConsoleReporter::ReportRuns(shown);
  }
  void Finalize() override {
    ConsoleReporter::Finalize();
    std::printf("\n| expression | engine ns/point | spread | fastest | muparser ns/point | spread | ratio | limit | met | compile us |\n");
    std::printf("|---|---:|---:|---:|---:|---:|---:|---:|---|---:|\n");
    for (const Expression& e : kExpressions) {
      const Figures& engine = Get(std::string("Engine/") + e.engine);
      const Figures& muparser = Get(std::string("Muparser/") + e.engine);
      const double ratio = engine.Median() / muparser.Median();
      std::string text = e.engine;
      if (e.function) text += "` with `" + std::string(e.function);
      // A text that calls a user function needs the function registered: its compile is not timed.
      char compile[32] = "-";
      if (!e.function) std::snprintf(compile, sizeof compile, "%.2f", Get(std::string("Compile/") + e.engine).Median() / 1000);
      std::printf("| `%s` | %.1f | %.0f %% | %.1f | %.1f | %.0f %% | %.2f | %.0f | %s | %s |\n", text.c_str(),
                  engine.Median(), 100 * engine.Spread(), engine.best, muparser.Median(), 100 * muparser.Spread(),
                  ratio, e.limit, ratio <= e.limit ? "yes" : "no", compile);
    }
    const Figures& longest = Get("Compile/99 tokens");
    std::printf("\n| engine only | median | spread | fastest |\n|---|---:|---:|---:|\n");
    std::printf("| compile a text of 99 tokens | %.1f us | %.0f %% | %.1f us |\n", longest.Median() / 1000,
                100 * longest.Spread(), longest.best / 1000);
    const Figures& integral = Get("BM_IntegralCompile");
    std::printf("| compile `integ(x^2,0,1,10000)` | %.0f us | %.0f %% | %.0f us |\n", integral.Median() / 1000,
                100 * integral.Spread(), integral.best / 1000);
  }

 private:
  const Figures& Get(const std::string& name) const {
    static const Figures none;
    auto it = figures_.find(name);
    return it == figures_.end() ? none : it->second;
  }
  std::map<std::string, Figures> figures_;
};

}  // namespace

int main(int argc, char** argv) {
  for (const Expression& e : kExpressions) {
    if (!SameValues(e)) {
      std::fprintf(stderr, "engine and muparser differ on %s\n", e.engine);
      return 1;
    }
    benchmark::RegisterBenchmark((std::string("Engine/") + e.engine).c_str(), BM_Engine, &e);
    benchmark::RegisterBenchmark((std::string("Muparser/") + e.engine).c_str(), BM_Muparser, &e);
    if (!e.function) benchmark::RegisterBenchmark((std::string("Compile/") + e.engine).c_str(), BM_Compile, e.engine);
  }
  benchmark::RegisterBenchmark("Compile/99 tokens", BM_Compile, LongText());
  benchmark::RegisterBenchmark("BM_IntegralCompile", BM_IntegralCompile)->Unit(benchmark::kMicrosecond);
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  TableReporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  benchmark::Shutdown();
  return 0;
}
