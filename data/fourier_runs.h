#pragma once
// The FFT window's numbers: the division count made a power of two, the segment time of loaded
// samples, the three runs over the segments of the sample buffer, and the 3-D level matrix.
#include <array>
#include <cstdint>
#include <functional>
#include <vector>

#include "platform/fourier_transform.h"

namespace Spectra {

// Entry of the sample buffer: the sample in the real part; the imaginary parts hold the power
// values that a Continue power run stores.
struct Sample {
  double Re = 0, Im = 0;
};
using SampleBuffer = std::array<Sample, 5001>;  // entries 1..5000 used

inline constexpr int16_t kMaxCount = Platform::Spectrum::kMaxSize;

// The power of two nearest to num in the exponent (halves to even), at most 1024; num >= 1.
int16_t PowerOfTwoCount(int16_t num);

// Seconds of one segment of n samples: n / rate for WAVE samples, (xMax - xMin) * n / count for
// .tdr samples spread over xMin..xMax; 0 when the rate or the count is 0.
float WaveSegmentTime(int16_t n, int32_t rate);
float TdrSegmentTime(int16_t n, float xMin, float xMax, int16_t count);

enum class Operation : int8_t { Fourier, Power, SelfCorr };
enum class Mode : int16_t { Single = 0, Average = 1, Continue = 2 };

// What a Continue power run stores for the 3-D view, and the bins per spectrum of a power run.
struct StoredSpectra {
  int32_t Spectra = 0, Half = 0, Values = 0;
};

struct RunSettings {
  Operation operation;
  Mode mode;
  int16_t n;           // transform size
  float segmentTime;   // seconds of one segment
  int32_t dataCount;   // loaded samples (the segments a file preparation gives)
  int16_t reIm;        // Fourier: 1 real parts, -1 imaginary parts
};

// Hands point `point` (from 1) at x with value y to the chart and the store.
using PlotPoint = std::function<void(int16_t point, int32_t x, double y)>;

// The bins (Self Corr: the lags) a run plots.
int16_t PlotCount(Operation operation, int16_t n);

// One run: the segments analysed as the mode says, each plotted segment followed by draw(), the
// final plot followed by draw(). False, at once, when the control refuses a segment.
bool AnalyseSegments(const RunSettings& settings, SampleBuffer& data, StoredSpectra& stored, Platform::Spectrum& control,
         const PlotPoint& plot, const std::function<void()>& draw);

// The levels of the stored spectra, 100 * P / (1.1 * largest), bin by bin of each segment
// (levels[r][c]); all 0 when the largest stored value is 0.
std::vector<std::vector<float>> SpectrumLevels(const SampleBuffer& data, const StoredSpectra& stored);

}  // namespace Spectra
