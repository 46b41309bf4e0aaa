// A 1024-point power spectrum through the spectrum control beside FFTW alone on the same
// samples, and the FFT window's Average power run over 5000 loaded WAVE samples beside the
// same transforms in plain C++ with FFTW. The counters give the medians in milliseconds and
// their ratio.
#include <benchmark/benchmark.h>
#include <fftw3.h>

#include <cmath>
#include <vector>

#include "bench/bench_compare.h"
#include "bench/window_bench.h"
#include "data/Form22.h"
#include "engine/recordstore.h"
#include "platform/forms.h"
#include "platform/fourier_transform.h"

namespace {

constexpr int kSize = 1024;

std::vector<float> Signal(int n) {
  std::vector<float> x(n);
  for (int k = 0; k < n; ++k) x[k] = static_cast<float>(std::sin(0.07 * k) + 0.3 * std::sin(1.3 * k));
  return x;
}

// FFTW's real transform of n samples and the power of its bins, the control's work at its
// plainest.
struct PlainPower {
  explicit PlainPower(int n) : n(n), in(fftw_alloc_real(n)), out(fftw_alloc_complex(n / 2 + 1)) {
    plan = fftw_plan_dft_r2c_1d(n, in, out, FFTW_ESTIMATE);
  }
  ~PlainPower() {
    fftw_destroy_plan(plan);
    fftw_free(in);
    fftw_free(out);
  }
  double Run(const float* samples) {
    for (int k = 0; k < n; ++k) in[k] = samples[k];
    fftw_execute(plan);
    double sum = 0;
    for (int j = 0; j <= n / 2; ++j) sum += (out[j][0] * out[j][0] + out[j][1] * out[j][1]) / (double(n) * n);
    return sum;
  }
  int n;
  double* in;
  fftw_complex* out;
  fftw_plan plan;
};

void BM_PowerSpectrum1024(benchmark::State& state) {
  const std::vector<float> signal = Signal(kSize);
  std::vector<float> re(kSize + 1), im(kSize + 1);
  Platform::Spectrum control;
  PlainPower plain(kSize);
  Compare(
      state,
      [&] {
        std::copy(signal.begin(), signal.end(), re.begin());
        std::fill(im.begin(), im.end(), 0.0f);
        benchmark::DoNotOptimize(control.Power(re, im, kSize));
      },
      [&] { return plain.Run(signal.data()); });
}
BENCHMARK(BM_PowerSpectrum1024)->Unit(benchmark::kMicrosecond);

void BM_AveragePowerOverWave(benchmark::State& state) {
  WindowBench::StartWith("x");
  const std::vector<float> signal = Signal(5000);
  auto& store = Module1::RecordStore;
  Form22& window = Forms::Show<Form22>();
  window.Check1->click();
  window.Check3->click();
  window.Text3->setText("1024");
  PlainPower plain(kSize);
  Compare(
      state,
      [&] {
        store.RecSource = 1;
        store.RecCount = 5000;
        store.WaveSampleRate = 11025;
        for (int k = 1; k <= 5000; ++k) store.RecData[k] = {signal[k - 1], 0, 0};
        window.Command1->click();
        window.Command4->click();
      },
      [&] {
        double sum = 0;
        for (int k = 0; k + kSize <= 5000; k += kSize) sum += plain.Run(signal.data() + k);
        return sum;
      });
  Forms::UnloadAll();
}
BENCHMARK(BM_AveragePowerOverWave)->Unit(benchmark::kMillisecond);

}  // namespace
