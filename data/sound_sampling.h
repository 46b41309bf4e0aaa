#pragma once
// The sampling of the sound maker, apart from its window: the sample count of a time range and
// the loop over the sample times.
#include <cstdint>
#include <functional>
#include <vector>

namespace Sound {

inline constexpr int32_t kSampleRate = 11025;
inline constexpr double kSampleStep = 1.0 / kSampleRate;
inline constexpr int32_t kMaxSamples = 11025;

// The sample count of the range t0 to t1: (t1 - t0) / step rounded half to even, at most 11025;
// a range that is not after its start gives a count below 1 (saturated at the 16-bit bottom).
int16_t SampleCount(double t0, double t1);

// f(t, value) computes the function at t; false ends the run. afterInner() runs after each
// inner sample and returns false to stop.
using Function = std::function<bool(double t, double& value)>;
using AfterSample = std::function<bool()>;

// Samples f at t0, t0 + step, ..., t0 + (n - 2) step and last at t1 into samples 1 to n >= 0 (index
// 0 holds the value at t1 when n is 0, and the first sample is replaced by it when n is 1).
// False when the run ended early. A value beyond single precision is a run-time failure.
bool SampleRange(double t0, double t1, int16_t n, const Function& f, const AfterSample& afterInner,
                 std::vector<float>& samples);

}  // namespace Sound
