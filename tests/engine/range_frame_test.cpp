// The range-and-count frame of the tool windows.
#include <gtest/gtest.h>

#include "engine/range_frame.h"
#include "tests/engine/engine_fixture.h"

using namespace Module1;

namespace {

// A count beyond 16 bits is clamped, not refused: "32767.6" would round to 32768 and gives 32767.
TEST(ReadCountBox, RoundsAndSaturates) {
  const struct {
    const char* text;
    bool number;
    int16_t count;
  } cases[] = {
      {"20", true, 20},     {" 150 ", true, 150},  {"2.5", true, 2},          {"3.5", true, 4},
      {"1E9", true, 32767}, {"-1E9", true, -32768}, {"32767.6", true, 32767}, {"0.4", true, 0},
      {"abc", false, 0},    {"", false, 0},        {"12a", false, 0},
  };
  for (const auto& c : cases) {
    int16_t count = 0;
    EXPECT_EQ(ReadCountBox(c.text, count), c.number) << c.text;
    // For a text that is no number only the return value is pinned, not what is left in count.
    if (c.number) {
      EXPECT_EQ(count, c.count) << c.text;
    }
  }
}

class RangeFrameTest : public EngineTest {};

// The frame is filled in even when the answer is false: start 2 and end 1 are both stored before
// the run is refused, and a count text that is no number leaves 0.
TEST_F(RangeFrameTest, ReadsBoundsAsConstantExpressionsAndEndsSilently) {
  const struct {
    const char *min, *max, *count;
    bool goesOn;
    double lo, hi;
    int16_t n;
  } cases[] = {
      {"0", "2*PI", "50", true, 0, 6.28318530717958, 50},
      {"-1", "1", "1", true, -1, 1, 1},
      {"", "1", "3", true, 0, 1, 3},      // an empty box is 0
      {"1", "1", "10", false, 1, 1, 10},   // the start must be below the end
      {"2", "1", "10", false, 2, 1, 10},
      {"0", "1", "0", false, 0, 1, 0},     // below the least count
      {"0", "1", "ten", false, 0, 1, 0},   // no number
      {"0", "1", "", false, 0, 1, 0},
  };
  for (const auto& c : cases) {
    RangeFrame frame;
    EXPECT_EQ(ReadRangeFrame(c.min, c.max, c.count, 1, frame), c.goesOn) << c.min << " " << c.max << " " << c.count;
    EXPECT_EQ(frame.Min, c.lo);
    EXPECT_EQ(frame.Max, c.hi);
    EXPECT_EQ(frame.Count, c.n);
  }
  // None of the refusals above may open an error window; the false result is the sole sign.
  EXPECT_TRUE(ui.errorWindowTexts.empty());
  RangeFrame frame;
  // The count 1 is below the least count 2 but still a number, so CountIsNumber lets a caller tell
  // too small a count from an unreadable one.
  EXPECT_FALSE(ReadRangeFrame("0", "1", "1", 2, frame));  // a tool whose least count is 2
  EXPECT_TRUE(frame.CountIsNumber);
}

// A box whose reading ends with an engine message holds no number: the frame ends at it and
// reads no later box. A word reads as 0 with no message, as before.
TEST_F(RangeFrameTest, ABoxReadWithAMessageEndsTheFrame) {
  const struct {
    const char *min, *max;
    bool goesOn;
    int message;  // 0: none in the error window
    int messageBoxes;
  } cases[] = {
      {"1/0", "2", false, 11, 0},
      {"0", "1/0", false, 11, 0},
      {"1/0", "2/0", false, 11, 0},  // one message: the end box is not read
      {"(-8)^0.5", "1", false, 14, 0},
      {"0", "1E300*1E300", false, 0, 1},  // an overflow, shown in the failure box
      {"sqr(-1)", "1", true, 0, 0},  // a word: 0
      {"-1", "abc", true, 0, 0},
  };
  for (const auto& c : cases) {
    ui = ScriptedUi{};
    RangeFrame frame;
    EXPECT_EQ(ReadRangeFrame(c.min, c.max, "10", 1, frame), c.goesOn) << c.min << " " << c.max;
    EXPECT_EQ(Messages(), c.message ? std::vector<int>{c.message} : std::vector<int>{}) << c.min << " " << c.max;
    EXPECT_EQ(ui.messageBoxes.size(), static_cast<size_t>(c.messageBoxes)) << c.min << " " << c.max;
    EXPECT_EQ(frame.CountIsNumber, c.goesOn) << c.min << " " << c.max;  // the count box is read last
  }
}

}  // namespace
