// The roots window: Go over 6000 points of sin(x) with its bisections and the chart, the same
// scan on the engine without the window and on a plain C++ function (the ratio is the engine's
// cost), and Seek of a degree-50 polynomial through the window (collection, yields, list) and on
// its coefficients alone.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <cmath>
#include <random>

#include "analysis/Form9.h"
#include "analysis/bairstow.h"
#include "analysis/root_scan.h"
#include "engine/module1.h"
#include "engine/protocol.h"
#include "main/Form1.h"
#include "main/app_ui.h"
#include "platform/forms.h"

namespace {

// The program's interface, with its message boxes counted instead of waiting for a click.
class BenchUi : public AppUi {
 public:
  void MessageBoxOk(const std::string&, const std::string&) override { ++boxes; }
  int boxes = 0;
};
BenchUi& Ui() {
  static BenchUi ui;
  return ui;
}

QApplication& App() {
  static int argc = 1;
  static char name[] = "roots_bench";
  static char* argv[] = {name, nullptr};
  qputenv("QT_QPA_PLATFORM", "offscreen");
  static QApplication app(argc, argv);
  Module1::InstallUi(&Ui());
  return app;
}

void Fresh() {
  App();
  Forms::UnloadAll();
  Module1::ResetEngineState();
  Module1::InitEngine();
}

// 48 roots of sin(x) on [0.5, 150]: 6000 samples and 48 bisections.
constexpr double kFrom = 0.5, kTo = 150;
constexpr int kDivisions = 5999;

void BM_GoWindow6000PointsWithChart(benchmark::State& state) {
  Fresh();
  Forms::get<Form1>().Text1->setText("sin(x)");
  Form9& w = Forms::Show<Form9>();
  w.Text1->setText("0.5");
  w.Text2->setText("150");
  w.Text3->setText("5999");
  w.Check1->setChecked(true);
  for (auto _ : state) w.Command1->click();
  state.counters["roots"] = w.List1->count();
  Forms::UnloadAll();
}
BENCHMARK(BM_GoWindow6000PointsWithChart)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);

template <class Function>
Roots::ScanSteps Steps(Function f) {
  return {.sample = f,
          .bisectionValue = f,
          .rootAtPoint = [](int16_t) {},
          .rootByBisection = [](int16_t) {},
          .plot = [](int16_t, double) {},
          .yield = [] { return true; }};
}

void BM_ScanOnTheEngine(benchmark::State& state) {
  Fresh();
  Module1::VarSource = 1;
  Module1::SavedRow row;
  if (!Module1::CompileText("sin(x)", Module1::OneVariableCompile(28), row)) return state.SkipWithError("compile failed");
  const Roots::ScanSteps steps = Steps([&](double x) {
    double v = 0;
    Module1::EvaluatePrimedRow(row, x, v);
    return v;
  });
  Roots::RootTable roots;
  for (auto _ : state) {
    roots.RootCount = 0;
    Roots::ScanForRoots(kFrom, kTo, kDivisions, 1e-7, steps, roots);
  }
  state.counters["roots"] = roots.RootCount;
}
BENCHMARK(BM_ScanOnTheEngine)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);

void BM_ScanOnPlainCpp(benchmark::State& state) {
  const Roots::ScanSteps steps = Steps([](double x) { return std::sin(x); });
  Roots::RootTable roots;
  for (auto _ : state) {
    roots.RootCount = 0;
    Roots::ScanForRoots(kFrom, kTo, kDivisions, 1e-7, steps, roots);
  }
  state.counters["roots"] = roots.RootCount;
}
BENCHMARK(BM_ScanOnPlainCpp)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);

// 2*x^50+x^2+1: 24 quadratic factors by Bairstow and the last one in closed form (a sparse
// text: the collection reads the whole text as one expression of at most 100 tokens).
void BM_SeekWindowDegree50(benchmark::State& state) {
  Fresh();
  Forms::get<Form1>().Text1->setText("2*x^50+x^2+1");
  Form9& w = Forms::Show<Form9>();
  Ui().boxes = 0;
  for (auto _ : state) w.Command4->click();
  state.counters["roots"] = w.List1->count();
  state.counters["no_convergence"] = Ui().boxes;
  Forms::UnloadAll();
}
BENCHMARK(BM_SeekWindowDegree50)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);

void BM_SeekCoefficientsDegree50(benchmark::State& state) {
  std::mt19937 generator(1);
  std::uniform_real_distribution<double> u(0, 1);
  int roots = 0, failures = 0;
  for (auto _ : state) {
    Poly::Coefficients coef{};
    coef[0] = 1;
    coef[2] = 1;
    coef[50] = 2;
    Seek::SeekResult result;
    const bool found = Seek::SeekRoots(
        coef, 50, {}, [&](double& p, double& q) { p = static_cast<float>(u(generator)), q = static_cast<float>(u(generator)); }, [] { return true; }, result);
    roots = result.SeekRootCount;
    failures += !found;
  }
  state.counters["roots"] = roots;
  state.counters["no_convergence"] = failures;
}
BENCHMARK(BM_SeekCoefficientsDegree50)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);

}  // namespace
