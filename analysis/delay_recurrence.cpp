/*
 * Evaluates a recurrence by rewriting the global postfix row at each step. RunDelaySteps restores
 * the saved row, lets SubstituteDelays put past values in place of the timestep calls, evaluates
 * the shortened row and stores the result in the ring. The caller must have filled ring entries
 * 0..maxDelay-1 beforehand, and maxDelay must not be 0, since it is a divisor.
 */
#include "analysis/delay_recurrence.h"

#include <algorithm>

#include "engine/engine.h"
#include "engine/module1.h"
#include "engine/numtext.h"
#include "engine/runtime_failure.h"

namespace Analysis {

using Module1::TokenKind;
using Module1::TokenLink;
using Module1::TokenPrec;
using Module1::TokenValue;

namespace {

bool IsTimestep(int i) { return TokenValue[i] == "timestep"; }

double DelayArgument(int i) { return Module1::LeadingNumber(TokenValue[i - 1].str()); }

}  // namespace

int16_t FindMaxDelay(int16_t count) {
  int16_t m = 0;
  for (int i = 1; i <= count; ++i) {
    if (!IsTimestep(i)) continue;
    const double k = DelayArgument(i);
    if (k >= -32768.5 && k <= 32767.5) m = std::max(m, Module1::RoundInt16(k));
  }
  return m;
}

int16_t SubstituteDelays(int16_t t, int16_t count, const DelayRing& ring, int16_t maxDelay) {
  // For y(t-1)+y(t-2) the row 1 timestep 2 timestep + has 5 tokens and comes back as two numbers
  // and +, so 3.
  int16_t m = count;
  for (int i = 1; i <= count; ++i) {
    if (!IsTimestep(i)) continue;
    const int d = Module1::RoundInt16(DelayArgument(i));
    // With maxDelay 3, t = 7 and d = 2 give 5 % 3 = 2, the slot where y(5) was stored.
    const int j = (t - d) % maxDelay;  // the remainder takes the sign of t - d
    if (j < 0 || j >= kDelayRingSize) Module1::Fail(Module1::kOutOfRange);
    TokenValue[i - 1].SetNumber(ring[j]);
    TokenKind[i - 1] = Module1::kOperandKind;
    TokenPrec[i - 1] = 4;
    TokenLink[i - 1] = 0;
    for (int p = i + 1; p <= m; ++p) {
      TokenValue[p - 1] = TokenValue[p];
      TokenKind[p - 1] = TokenKind[p];
      TokenPrec[p - 1] = TokenPrec[p];
      TokenLink[p - 1] = TokenLink[p];
    }
    --m;
  }
  return m;
}

void RunDelaySteps(const Module1::SavedRow& row, DelayRing& ring, int16_t maxDelay, int16_t last,
                   const std::function<bool(int16_t t, double y)>& stepDone) {
  // An int counter, because a 16-bit one could not pass a `last` of 32767.
  for (int t = maxDelay; t <= last; ++t) {
    Module1::RestoreRow(row.Count, row.Value, row.Kind, row.Prec, row.Link);
    const int16_t m = SubstituteDelays(static_cast<int16_t>(t), row.Count, ring, maxDelay);
    const double y = Module1::EvaluatePostfix(m);
    // Overwrites y(t - maxDelay), the oldest value, which this step could still read until now.
    ring[t % maxDelay] = y;
    if (!stepDone(static_cast<int16_t>(t), y)) return;
  }
}

}  // namespace Analysis
