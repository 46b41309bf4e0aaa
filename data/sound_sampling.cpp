/*
 * Works out how many samples a time range needs and fills them from a function, stopping when a
 * callback returns false.
 */
#include "data/sound_sampling.h"

#include "engine/numtext.h"
#include "engine/runtime_failure.h"

namespace Sound {

int16_t SampleCount(double t0, double t1) {
  const double steps = (t1 - t0) / kSampleStep;
  if (steps >= kMaxSamples) return kMaxSamples;
  return Module1::SaturateInt16(steps);
}

bool SampleRange(double t0, double t1, int16_t n, const Function& f, const AfterSample& afterInner,
                 std::vector<float>& samples) {
  // At least two entries, because index 1 is written even when n is 0.
  samples.assign(static_cast<size_t>(n < 1 ? 1 : n) + 1, 0.0f);
  const auto sample = [&](double t, int index) {
    double v = 0;
    if (!f(t, v)) return false;
    samples[index] = Module1::CheckedSingle(v);
    return true;
  };
  if (!sample(t0, 1)) return false;
  for (int i = 1; i <= n - 2; ++i) {
    // Computed from i, not accumulated, so rounding errors do not build up.
    if (!sample(t0 + i * kSampleStep, i + 1)) return false;
    if (!afterInner()) return false;
  }
  return sample(t1, n);
}

}  // namespace Sound
