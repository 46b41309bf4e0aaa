// The primes window's list up to 10^6, the solver that the elimination window's Go calls on 10
// equations and the delay window's Go over 6000 steps, each beside the same work in plain C++
// (no window, no engine, no text where none is needed, no checks), so that the ratio shows what
// the program's road costs; and the prime list filled to its bound, with the memory it holds.
#include <benchmark/benchmark.h>

#include "bench/window_bench.h"

#include <array>
#include <cmath>
#include <fstream>
#include <string>
#include <vector>

#include "analysis/Form16.h"
#include "analysis/Form20.h"
#include "analysis/elimination.h"
#include "engine/module1.h"
#include "engine/numtext.h"
#include "main/Form1.h"
#include "platform/forms.h"

namespace {

void StartProgram() {
  WindowBench::App();
  Module1::ResetEngineState();
  Module1::InitEngine();
  Module1::Language = 1;
}

// Every window unloaded and destroyed before the next benchmark loads its own.
void EndProgram() {
  Forms::UnloadAll();
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

constexpr int kPrimeLimit = 1000000;

void BM_PrimeListWindow(benchmark::State& state) {
  StartProgram();
  Form20& primes = Forms::Show<Form20>();
  primes.Text1->setText(QString::number(kPrimeLimit));
  for (auto _ : state) primes.Command2->click();
  state.counters["lines"] = primes.List1->count();
  EndProgram();
}
BENCHMARK(BM_PrimeListWindow)->Unit(benchmark::kMillisecond);

// A field of /proc/self/status ("VmRSS", "VmHWM") in megabytes.
double StatusMegabytes(const std::string& field) {
  std::ifstream status("/proc/self/status");
  for (std::string line; std::getline(status, line);)
    if (line.starts_with(field + ":")) return std::stod(line.substr(field.size() + 1)) / 1024;
  return 0;
}

// The program's interface with its message boxes recorded instead of waiting for OK.
class RecordingUi : public AppUi {
 public:
  void MessageBoxOk(const std::string& text, const std::string&) override { messages.push_back(text); }
  std::vector<std::string> messages;
};

// Prime up to the largest 32-bit number: the list fills up to its bound and the run ends with
// its message. The memory the program holds with the list full, and the time to fill it.
void BM_PrimeListFull(benchmark::State& state) {
  StartProgram();
  RecordingUi ui;
  Module1::InstallUi(&ui);
  Form20& primes = Forms::Show<Form20>();
  primes.Text1->setText("2147483647");
  for (auto _ : state) primes.Command2->click();
  state.counters["lines"] = primes.List1->count();
  state.counters["messages"] = static_cast<double>(ui.messages.size());
  state.counters["resident_MB"] = StatusMegabytes("VmRSS");
  state.counters["peak_MB"] = StatusMegabytes("VmHWM");
  EndProgram();
  WindowBench::App();  // the program's own interface back
}
BENCHMARK(BM_PrimeListFull)->Unit(benchmark::kSecond)->Iterations(1);

// The same trial division, each prime's line kept as text.
void BM_PrimeListPlain(benchmark::State& state) {
  for (auto _ : state) {
    std::vector<std::string> lines{" 2"};
    for (int32_t k = 3; k <= kPrimeLimit; ++k) {
      if (k % 2 == 0) continue;
      const auto lim = static_cast<int32_t>(std::lround(std::sqrt(static_cast<double>(k))));
      bool prime = true;
      for (int32_t d = 3; d <= lim && prime; d += 2) prime = k % d != 0;
      if (prime) lines.push_back(" " + std::to_string(k));
    }
    benchmark::DoNotOptimize(lines.data());
    state.counters["lines"] = static_cast<double>(lines.size() + 1);
  }
}
BENCHMARK(BM_PrimeListPlain)->Unit(benchmark::kMillisecond);

// A diagonally dominant system of 10 equations.
Analysis::LinearSystem TenEquations() {
  Analysis::LinearSystem s;
  s.n = 10;
  for (int i = 1; i <= 10; ++i) {
    for (int j = 1; j <= 10; ++j) s.a[i][j] = i == j ? 20 : 1.0 / (i + j);
    s.c[i] = i;
  }
  return s;
}

// The elimination and the residual test, as the window's Go calls them after reading its grid.
void BM_Elimination10(benchmark::State& state) {
  const Analysis::LinearSystem s = TenEquations();
  std::array<double, Analysis::kMaxEquations + 1> x{};
  for (auto _ : state) {
    benchmark::DoNotOptimize(Analysis::SolveGaussJordan(s, x));
    benchmark::DoNotOptimize(Analysis::ResidualExceeds(s, x, 0.01));
  }
}
BENCHMARK(BM_Elimination10);

// The same elimination and residual test without the checks of every result.
void BM_Elimination10Plain(benchmark::State& state) {
  const Analysis::LinearSystem s = TenEquations();
  for (auto _ : state) {
    Analysis::LinearSystem w = s;
    double x[11];
    const int n = 10;
    for (int k = 1; k < n; ++k)
      for (int i = k + 1; i <= n; ++i) {
        const double m = w.a[i][k] / w.a[k][k];
        for (int j = 1; j <= n; ++j) w.a[i][j] -= w.a[k][j] * m;
        w.c[i] -= w.c[k] * m;
      }
    for (int k = n; k >= 2; --k)
      for (int i = k - 1; i >= 1; --i) {
        const double m = w.a[i][k] / w.a[k][k];
        for (int j = 1; j <= n; ++j) w.a[i][j] -= w.a[k][j] * m;
        w.c[i] -= w.c[k] * m;
      }
    for (int i = 1; i <= n; ++i) x[i] = w.c[i] / w.a[i][i];
    bool exceeds = false;
    for (int i = 1; i <= n; ++i) {
      double sum = 0;
      for (int j = 1; j <= n; ++j) sum += x[j] * s.a[i][j];
      if (std::fabs(sum - s.c[i]) > 0.01) exceeds = true;
    }
    benchmark::DoNotOptimize(x);
    benchmark::DoNotOptimize(exceeds);
  }
}
BENCHMARK(BM_Elimination10Plain);

void BM_DelayGo6000(benchmark::State& state) {
  StartProgram();
  Form1& main = Forms::get<Form1>();
  main.Text1->setText("0.5*timestep(1)+0.5*timestep(2)");
  main.Command14->click();
  Form16& delay = Forms::get<Form16>();
  delay.Text1->setText("6000");
  for (int row : {1, 2}) {
    delay.Grid1->SetProperty(Platform::Grid::kRow, row);
    delay.Grid1->SetProperty(Platform::Grid::kCol, 1);
    delay.Grid1->SetText(std::to_string(row));
  }
  for (auto _ : state) delay.Command1->click();
  state.counters["points"] = static_cast<double>(delay.Graph1->Points().size());
  EndProgram();
}
BENCHMARK(BM_DelayGo6000)->Unit(benchmark::kMillisecond);

// The same recurrence with its values rounded to 15 digits as their texts round them.
void BM_DelayPlain(benchmark::State& state) {
  for (auto _ : state) {
    std::array<double, 2> ring{1, 2};
    std::vector<double> points(6001);
    for (int t = 2; t <= 6000; ++t) {
      const double y = 0.5 * Module1::RoundSignificant(ring[(t - 1) % 2]) + 0.5 * Module1::RoundSignificant(ring[t % 2]);
      ring[t % 2] = y;
      points[t] = y;
    }
    benchmark::DoNotOptimize(points.data());
  }
}
BENCHMARK(BM_DelayPlain)->Unit(benchmark::kMillisecond);

}  // namespace
