#include "platform/fourier_transform.h"

#include <fftw3.h>

#include <array>
#include <bit>
#include <cmath>
#include <complex>

namespace Platform {

namespace {

constexpr int kSizes = std::countr_zero(static_cast<unsigned>(Spectrum::kMaxSize)) + 1;

// One forward and one backward plan per size, made once with FFTW_ESTIMATE (so the results are
// the same from run to run) over shared buffers of the largest size.
class Plans {
 public:
  static Plans& Get() {
    static Plans plans;
    return plans;
  }
  double* Samples() { return samples_; }
  fftw_complex* Bins() { return bins_; }
  void Forward(int32_t n) { fftw_execute(Plan(forward_, n, true)); }
  void Backward(int32_t n) { fftw_execute(Plan(backward_, n, false)); }

 private:
  Plans()
      : samples_(fftw_alloc_real(Spectrum::kMaxSize)), bins_(fftw_alloc_complex(Spectrum::kMaxSize / 2 + 1)) {}
  fftw_plan Plan(std::array<fftw_plan, kSizes>& plans, int32_t n, bool forward) {
    fftw_plan& plan = plans[std::countr_zero(static_cast<unsigned>(n))];
    if (plan == nullptr)
      plan = forward ? fftw_plan_dft_r2c_1d(n, samples_, bins_, FFTW_ESTIMATE)
                     : fftw_plan_dft_c2r_1d(n, bins_, samples_, FFTW_ESTIMATE);
    return plan;
  }
  double* samples_;
  fftw_complex* bins_;
  std::array<fftw_plan, kSizes> forward_{}, backward_{};
};

bool ValidSize(int32_t n, std::span<float> re, std::span<float> im) {
  return n >= 1 && n <= Spectrum::kMaxSize && std::has_single_bit(static_cast<unsigned>(n)) &&
         re.size() >= static_cast<size_t>(n) && im.size() >= static_cast<size_t>(n);
}

// Loads the samples and runs the forward transform, scaled by 1/N; false for a sample that is
// not finite.
bool Transform(Plans& plans, std::span<const float> re, int32_t n) {
  double* samples = plans.Samples();
  for (int32_t k = 0; k < n; ++k) {
    if (!std::isfinite(re[k])) return false;
    samples[k] = re[k];
  }
  plans.Forward(n);
  fftw_complex* bins = plans.Bins();
  for (int32_t j = 0; j <= n / 2; ++j) {
    bins[j][0] /= n;
    bins[j][1] /= n;
  }
  return true;
}

// Bin j of the full spectrum from the half that the real transform gives (conjugate symmetry).
std::complex<double> Bin(const fftw_complex* bins, int32_t j, int32_t n) {
  if (j <= n / 2) return {bins[j][0], bins[j][1]};
  return {bins[n - j][0], -bins[n - j][1]};
}

}  // namespace

bool Spectrum::Fourier(std::span<float> re, std::span<float> im, int32_t n) {
  Plans& plans = Plans::Get();
  if (!ValidSize(n, re, im) || !Transform(plans, re, n)) return false;
  for (int32_t j = 0; j < n; ++j) {
    const std::complex<double> x = Bin(plans.Bins(), j, n);
    re[j] = static_cast<float>(x.real());
    im[j] = static_cast<float>(x.imag());
  }
  return true;
}

bool Spectrum::Power(std::span<float> re, std::span<float> im, int32_t n) {
  Plans& plans = Plans::Get();
  if (!ValidSize(n, re, im) || !Transform(plans, re, n)) return false;
  for (int32_t j = 0; j < n; ++j) {
    re[j] = static_cast<float>(std::norm(Bin(plans.Bins(), j, n)));
    im[j] = 0;
  }
  return true;
}

// The autocorrelation is the inverse transform of the power: r_k = sum_j |X_j|^2 e^(2 pi i j k / N).
bool Spectrum::AutoCorrelation(std::span<float> re, std::span<float> im, int32_t n) {
  Plans& plans = Plans::Get();
  if (!ValidSize(n, re, im) || !Transform(plans, re, n)) return false;
  fftw_complex* bins = plans.Bins();
  for (int32_t j = 0; j <= n / 2; ++j) {
    bins[j][0] = bins[j][0] * bins[j][0] + bins[j][1] * bins[j][1];
    bins[j][1] = 0;
  }
  plans.Backward(n);
  for (int32_t k = 0; k < n; ++k) {
    re[k] = static_cast<float>(plans.Samples()[k]);
    im[k] = 0;
  }
  return true;
}

}  // namespace Platform
