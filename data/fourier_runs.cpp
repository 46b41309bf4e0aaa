/*
 * Runs a Fourier, power or self-correlation analysis over samples, one segment of n points at a
 * time, and plots the result. AnalyseSegments wraps a short-lived Analysis object that reads the
 * Re side of the buffer. A power run that plots segment by segment keeps its spectra in the Im
 * side, with StoredSpectra describing them; SpectrumLevels turns these into chart levels, so both
 * must stay unchanged in between.
 */
#include "data/fourier_runs.h"

#include <algorithm>
#include <cmath>
#include <span>

#include "engine/numtext.h"

namespace Spectra {

// Picks the nearest power of two on a log scale, so the result may exceed num: 100 gives 6.64,
// rounded to 7, hence 128, while 90 gives 64. The cap is tested on the double, because 2 to the
// 15th would not fit int16_t.
int16_t PowerOfTwoCount(int16_t num) {
  const double power = std::pow(2.0, Module1::RoundInt16(std::log(num) / std::log(2.0)));
  return power > kMaxCount ? kMaxCount : Module1::RoundInt16(power);
}

float WaveSegmentTime(int16_t n, int32_t rate) {
  return rate == 0 ? 0.0f : static_cast<float>(static_cast<double>(n) / rate);
}

float TdrSegmentTime(int16_t n, float xMin, float xMax, int16_t count) {
  return count == 0 ? 0.0f : (xMax - xMin) * static_cast<float>(n) / static_cast<float>(count);
}

// The spectrum of real samples mirrors itself in its upper half, so half the bins suffice; a
// correlation is plotted for all n lags.
int16_t PlotCount(Operation operation, int16_t n) {
  return operation == Operation::SelfCorr ? n : Module1::RoundInt16(static_cast<float>(n) / 2.0f);
}

namespace {

// The x position of point j + 1: the lag j + 1, or the bin's frequency in whole hertz.
int32_t PlotX(Operation operation, int32_t j, float segmentTime) {
  if (operation == Operation::SelfCorr) return j + 1;
  return Module1::RoundInt32(static_cast<float>(j) / segmentTime);
}

class Analysis {
 public:
  Analysis(const RunSettings& s, SampleBuffer& data, StoredSpectra& stored, Platform::Spectrum& control,
           const PlotPoint& plot, const std::function<void()>& draw)
      : s_(s), n_(s.n), data_(data), stored_(stored), control_(control), plot_(plot), draw_(draw),
        re_(n_ + 1), im_(n_ + 1), sumRe_(n_ + 1), sumIm_(n_ + 1), half_(PlotCount(Operation::Power, n_)) {}

  bool Go() {
    const bool power = s_.operation == Operation::Power;
    if (power) {
      stored_.Half = half_;
      if (s_.mode != Mode::Single) stored_.Values = stored_.Spectra = 0;
    }
    if (s_.mode == Mode::Single) {
      if (!Analyse(0)) return false;
    } else {
      int32_t segments = 0;
      for (int32_t k = 0;; ++k) {
        if (!Analyse(k)) return false;
        ++segments;
        if (s_.mode == Mode::Average) {
          for (int j = 0; j < n_; ++j) {
            sumRe_[j] += re_[j];
            sumIm_[j] += im_[j];
          }
        } else {
          PlotResult(re_, im_);
          // Only Im is overwritten, and segments are read from Re, so storing spectra does not
          // disturb samples still to be analysed.
          if (power)
            for (int j = 0; j < half_; ++j) data_[++stored_.Values].Im = re_[j];
        }
        if (power) ++stored_.Spectra;
        // Stops when the next whole segment would not fit: with n 256 and 1000 samples, k = 2
        // tests 1024 and ends after three segments, leaving 232 samples unused. The first segment
        // is analysed without this test.
        if ((k + 1) * n_ + n_ > s_.dataCount) break;
      }
      if (s_.mode == Mode::Average) {
        for (int j = 0; j < n_; ++j) {
          re_[j] = sumRe_[j] / static_cast<float>(segments);
          im_[j] = sumIm_[j] / static_cast<float>(segments);
        }
      }
    }
    PlotResult(re_, im_);
    return true;
  }

 private:
  // Segment k into the work arrays, then the run's operation on them.
  bool Analyse(int32_t k) {
    // Samples count from 1, so with n 256 segment 2 starts at 513. The imaginary part is cleared
    // because the previous segment's result is still in it.
    for (int j = 0; j < n_; ++j) {
      re_[j] = static_cast<float>(data_[k * n_ + j + 1].Re);
      im_[j] = 0;
    }
    switch (s_.operation) {
      case Operation::Fourier: return control_.Fourier(re_, im_, n_);
      case Operation::Power: return control_.Power(re_, im_, n_);
      case Operation::SelfCorr: return control_.AutoCorrelation(re_, im_, n_);
    }
    return false;
  }

  void PlotResult(std::span<const float> re, std::span<const float> im) {
    const bool imaginary = s_.operation == Operation::Fourier && s_.reIm == -1;
    const int16_t count = PlotCount(s_.operation, n_);
    for (int16_t j = 0; j < count; ++j)
      plot_(static_cast<int16_t>(j + 1), PlotX(s_.operation, j, s_.segmentTime), imaginary ? im[j] : re[j]);
    draw_();
  }

  const RunSettings& s_;
  const int32_t n_;
  SampleBuffer& data_;
  StoredSpectra& stored_;
  Platform::Spectrum& control_;
  const PlotPoint& plot_;
  const std::function<void()>& draw_;
  std::vector<float> re_, im_, sumRe_, sumIm_;
  const int16_t half_;
};

}  // namespace

bool AnalyseSegments(const RunSettings& settings, SampleBuffer& data, StoredSpectra& stored, Platform::Spectrum& control,
         const PlotPoint& plot, const std::function<void()>& draw) {
  return Analysis(settings, data, stored, control, plot, draw).Go();
}

std::vector<std::vector<float>> SpectrumLevels(const SampleBuffer& data, const StoredSpectra& stored) {
  double largest = 0;
  for (int32_t v = 1; v <= stored.Values; ++v) largest = std::max(largest, data[v].Im);
  // The factor leaves headroom: the largest value becomes about 90.9, not 100. With nothing
  // positive stored the scale is 0 and the levels stay zero, which avoids dividing by it.
  const double scale = largest * 1.1;
  std::vector<std::vector<float>> levels(stored.Spectra, std::vector<float>(stored.Half, 0.0f));
  if (scale <= 0) return levels;
  for (int32_t r = 0; r < stored.Spectra; ++r)
    for (int32_t c = 0; c < stored.Half; ++c)
      levels[r][c] = static_cast<float>(100 * data[r * stored.Half + c + 1].Im / scale);
  return levels;
}

}  // namespace Spectra
