#pragma once
// The delay recurrence y(t) = f(y(t - 1), ..., y(t - M)): the expression's timestep(k) calls,
// compiled into the postfix row as the operand k followed by the token "timestep", are
// replaced before every step by the values they stand for, taken from a ring of the last M
// values (y(t) at index t mod M).
#include <array>
#include <cstdint>
#include <functional>

#include "engine/protocol.h"

namespace Analysis {

inline constexpr int kDelayRingSize = 11;
using DelayRing = std::array<double, kDelayRingSize>;

// The largest delay k among the timestep calls of positions 1..count of the global postfix row
// (k read from the token before "timestep", rounded half to even); 0 when there is none. An
// argument outside the 16-bit range is no usable delay.
int16_t FindMaxDelay(int16_t count);

// Replaces every timestep call of positions 1..count of the global row by the number text of
// ring((t - d) mod maxDelay), d its delay, and returns the shortened count. Each position is
// examined once, up to the count as passed; the tokens after a call move one place forward.
// A delay outside the 16-bit range or a ring index outside the ring is a run-time failure.
int16_t SubstituteDelays(int16_t t, int16_t count, const DelayRing& ring, int16_t maxDelay);

// The steps t = maxDelay .. last: the saved row written back into the global row, its delays
// substituted, the value evaluated (also after a reported evaluation error) and kept in the
// ring, then handed to stepDone, which returns false to end the run.
void RunDelaySteps(const Module1::SavedRow& row, DelayRing& ring, int16_t maxDelay, int16_t last,
                   const std::function<bool(int16_t t, double y)>& stepDone);

}  // namespace Analysis
