// The integration windows' Go beside the same Simpson rule in plain C++ on the same function:
// Simpson at the cap of 10000 divisions of x^2*sin(x), and the double rule at 1000 x 1000
// divisions of x*y. The counters give the medians in milliseconds and their ratio.
#include <benchmark/benchmark.h>

#include "bench/bench_compare.h"
#include "bench/window_bench.h"

#include <cmath>
#include <functional>
#include <vector>

#include "analysis/Form15.h"
#include "analysis/Form5.h"
#include "engine/module1.h"
#include "main/Form1.h"
#include "platform/forms.h"

namespace {

// The plain rule on a plain function, panel by panel as the window's loop runs it.
double PlainSimpson(double a, double b, int n) {
  const double h = (b - a) / n;
  double s = 0, x0 = a;
  for (int k = 0; k < n; k += 2) {
    auto f = [](double x) { return x * x * std::sin(x); };
    s = s + f(x0) + 4 * f(x0 + h) + f(x0 + 2 * h);
    x0 = x0 + 2 * h;
  }
  return h * s / 3;
}

double PlainDoubleSimpson(int n1, int n2) {
  const double h1 = 1.0 / n1, h2 = 1.0 / n2;
  double s = 0, x1s = 0;
  for (int k1 = 0; k1 < n1; k1 += 2) {
    double x2s = 0;
    for (int k2 = 0; k2 < n2; k2 += 2) {
      double v[3][3];
      for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j) v[i][j] = (x1s + i * h1) * (x2s + j * h2);
      s = s + (v[0][0] + 4 * v[0][1] + v[0][2]) + (4 * v[1][0] + 16 * v[1][1] + 4 * v[1][2]) +
          (v[2][0] + 4 * v[2][1] + v[2][2]);
      x2s = x2s + 2 * h2;
    }
    x1s = x1s + 2 * h1;
  }
  return h1 * h2 * s / 9;
}

void BM_SimpsonAtTheCap(benchmark::State& state) {
  WindowBench::StartWith("x^2*sin(x)");
  Form5& window = Forms::Show<Form5>();
  window.Text1->setText("0");
  window.Text2->setText("3");
  window.Text3->setText("10000");
  Compare(state, [&] { window.Command1->click(); }, [] { return PlainSimpson(0, 3, 10000); });
  Forms::UnloadAll();
}
BENCHMARK(BM_SimpsonAtTheCap)->Unit(benchmark::kMillisecond)->Iterations(50);

void BM_DoubleSimpson1000By1000(benchmark::State& state) {
  WindowBench::StartWith("x*y");
  Forms::Show<Form5>().Command3->click();
  Form15& window = Forms::get<Form15>();
  for (auto [box, text] : {std::pair{window.Text1, "0"}, {window.Text2, "1"}, {window.Text3, "1000"},
                           {window.Text4, "0"}, {window.Text5, "1"}, {window.Text6, "1000"}})
    box->setText(text);
  Compare(state, [&] { window.Command1->click(); }, [] { return PlainDoubleSimpson(1000, 1000); });
  Forms::UnloadAll();
}
BENCHMARK(BM_DoubleSimpson1000By1000)->Unit(benchmark::kMillisecond)->Iterations(5);

}  // namespace
