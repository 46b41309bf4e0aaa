/*
 * Turns box texts into numbers, filling the caller's RangeFrame one box at a time, so a refused
 * frame may be left partly filled.
 */
#include "engine/range_frame.h"

#include "engine/constexpr_reader.h"
#include "engine/module1.h"
#include "engine/numtext.h"

namespace Module1 {

bool ReadBoundBox(std::string text, double& value) {
  value = EvaluateConstExpr(text);
  return ErrorFlag != 1;
}

bool ReadCountBox(std::string_view text, int16_t& count) {
  // On refusal count keeps its earlier value.
  if (!IsNumberText(text)) return false;
  count = SaturateInt16(LeadingNumber(text));
  return true;
}

bool ReadRangeFrame(std::string minText, std::string maxText, std::string_view countText, int16_t minCount,
                    RangeFrame& frame) {
  if (!ReadBoundBox(std::move(minText), frame.Min) || !ReadBoundBox(std::move(maxText), frame.Max)) return false;
  frame.CountIsNumber = ReadCountBox(countText, frame.Count);
  // Count means something only when CountIsNumber is true; equal bounds, such as 2 and 2, fail
  // too.
  return frame.CountIsNumber && frame.Count >= minCount && frame.Min < frame.Max;
}

}  // namespace Module1
