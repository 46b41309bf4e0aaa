#pragma once
// The range-and-count frame of the tool windows: a start box and an end box read as constant
// expressions, and a count box read as a whole number.
#include <cstdint>
#include <string>
#include <string_view>

namespace Module1 {

struct RangeFrame {
  double Min = 0, Max = 0;
  bool CountIsNumber = false;  // the count box holds a number
  int16_t Count = 0;           // its value, halves to even, saturated at the 16-bit ends
};

// A start or end box through the constant reader (a word counts as 0): false when its reading
// ended with an engine message (shown by the reader), a box that holds no number.
bool ReadBoundBox(std::string text, double& value);

// A count box: false when it holds no number; otherwise its number rounded with halves to even
// and saturated (a count beyond the 16-bit range is too large, or below 1, like any other).
bool ReadCountBox(std::string_view text, int16_t& count);

// Reads the start and end boxes through the constant reader, then the count box. False, the
// silent end of a run, when the count box holds no number, the count is below minCount or the
// start is not below the end; false at once, the later boxes unread, when a bound box's reading
// ended with an engine message (shown by the reader). Capping a count is the tool's own rule.
bool ReadRangeFrame(std::string minText, std::string maxText, std::string_view countText, int16_t minCount,
                    RangeFrame& frame);

}  // namespace Module1
