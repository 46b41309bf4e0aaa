#pragma once
// The FFT window's transform control: the Fourier transform, the power spectrum and the circular
// autocorrelation of N samples, N a power of two from 1 to 1024. Each operation reads the
// samples from entries 0..N-1 of the real array and writes its results into the same arrays;
// false, with the arrays untouched, for any other N or a sample that is not finite.
//   Fourier:  X_j = (1/N) sum_n x_n e^(-2 pi i j n / N)   (real and imaginary parts)
//   Power:    P_j = |X_j|^2 into the real array, the imaginary array left 0
//   Autocorr: r_k = (1/N) sum_n x_n x_((n+k) mod N) into the real array, the imaginary left 0
#include <cstdint>
#include <span>

namespace Platform {

class Spectrum {
 public:
  static constexpr int32_t kMaxSize = 1024;

  bool Fourier(std::span<float> re, std::span<float> im, int32_t n);
  bool Power(std::span<float> re, std::span<float> im, int32_t n);
  bool AutoCorrelation(std::span<float> re, std::span<float> im, int32_t n);
};

}  // namespace Platform
