#pragma once
// The numbered messages: one table of texts, shown in the error window.
#include <cstdint>
#include <string_view>

namespace Module1 {

// The numbers of the messages the tools raise.
namespace Msg {
inline constexpr int16_t kPowerOfZero = 14;          // "0,負の累乗は不可です"
inline constexpr int16_t kSyntax = 22;               // "文法エラーです"
inline constexpr int16_t kOneVariable = 24;          // graphs and integrals: one variable at most
inline constexpr int16_t kDiffOneVariable = 27;      // differentials: one variable at most
inline constexpr int16_t kRootOneVariable = 28;      // roots: one variable at most
inline constexpr int16_t kThresholdTooLarge = 29;
inline constexpr int16_t kTooManyRoots = 30;
inline constexpr int16_t kContourTwoVariables = 31;
inline constexpr int16_t kContourXAndY = 32;
inline constexpr int16_t kDoubleTwoVariables = 33;   // double integration: exactly two variables
inline constexpr int16_t kDelayNoVariable = 34;
inline constexpr int16_t kFileFormat = 39;
inline constexpr int16_t kRecordKind = 40;
inline constexpr int16_t kRecordTwoColumns = 41;
inline constexpr int16_t kRecordCount = 43;
inline constexpr int16_t kRegressionTwoColumns = 44;
inline constexpr int16_t kTooManyDimensions = 45;
inline constexpr int16_t kBadInput = 46;
inline constexpr int16_t kRecordFormat = 47;
inline constexpr int16_t kNoDegreesOfFreedom = 48;
inline constexpr int16_t kMultipleRegressionThreeColumns = 49;
inline constexpr int16_t kRunFirst = 50;
inline constexpr int16_t kFactorOneVariable = 52;
inline constexpr int16_t kFactorBad = 53;
inline constexpr int16_t kDegreeTooHigh = 54;
}  // namespace Msg

// The text of a message number; empty when the table has none.
std::string_view MessageText(int16_t code);
// Sets ErrorText to the message's text (an unknown number keeps the last text) and shows the
// error window with it, modeless. The caller sets ErrorFlag.
void ShowErrorMessage(int16_t code);

}  // namespace Module1
