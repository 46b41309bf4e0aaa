#pragma once
// Module1: the shared state of the expression engine. Every engine step and every window
// that computes reads and writes these variables directly.
#include <array>
#include <cstdint>
#include <string>

#include "engine/toktext.h"

namespace Module1 {

inline constexpr int kMaxTokens = 100;   // token and postfix rows: slots 1..100
inline constexpr int kMaxRows = 50;      // user-function tables: rows 1..50
inline constexpr int kMaxParams = 10;
inline constexpr int kMaxSlots = 10;     // integ and sgm calls of one text

// Kinds of the token and postfix rows; a user function with p parameters is kUserFunctionKind + p.
inline constexpr int16_t kParenthesisKind = 0;
inline constexpr int16_t kOneArgumentKind = 1;  // one-argument function or "!"
inline constexpr int16_t kTwoOperandKind = 2;   // operator between two operands, two-argument function
inline constexpr int16_t kOperandKind = 3;
inline constexpr int16_t kCommaKind = 4;
inline constexpr int16_t kUserFunctionKind = 4;

struct UserFuncHeadRow {
  std::string Name;
  int16_t ParamCount = 0;
  std::array<std::string, kMaxParams + 1> Param;
};

// The token row of one text, in the order of the text.
struct UserFuncBodyRow {
  std::array<std::string, kMaxTokens + 1> Text;
  std::array<int16_t, kMaxTokens + 1> Kind{};
  std::array<int16_t, kMaxTokens + 1> Prec{};
  int16_t Count = 0;
};

// One integ or sgm call moved out of the text.
struct IntegSlotRow {
  std::string Expr, Arg2, Arg3, Arg4;
  int16_t Cached = 0;
  double Value = 0;
};

// Texts of the compile.
inline std::string ExprText, ExprLeft, ExprRight;

// User functions: rows 1..UserFuncNext-1 registered, row UserFuncNext the scratch row.
inline std::array<UserFuncHeadRow, kMaxRows + 1> UserFuncHead;
inline std::array<UserFuncBodyRow, kMaxRows + 1> UserFuncBody;
inline int16_t UserFuncNext = 0;

// The global postfix row, entries 1..n.
inline std::array<TokText, kMaxTokens + 1> TokenValue;
inline std::array<int16_t, kMaxTokens + 1> TokenKind{};
inline std::array<int16_t, kMaxTokens + 1> TokenPrec{};
inline std::array<int16_t, kMaxTokens + 1> TokenLink{};
inline int16_t DelayTokenCount = 0;

// Integral and sum slots, rows 1..10.
inline std::array<IntegSlotRow, kMaxSlots + 1> IntegSlot;
inline int16_t IntegCount = 0;
inline int16_t IntegActive = 0;

// Outer names asked for during a sum.
inline std::array<std::string, kMaxSlots + 1> SgmVarName, SgmVarValue;
inline std::array<int16_t, kMaxSlots + 1> SgmVarKind{}, SgmVarPrec{};
inline int16_t SgmVarActive = 0;
inline int16_t SgmVarCount = 0;

// Free variable and run flags.
inline double VarValue = 0;
inline int16_t VarSource = 0;
inline int16_t UnknownVarMode = 0;
inline int16_t ErrorFlag = 0;
inline int16_t StopFlag = 0;
inline int16_t DivisionCount = 0;
inline int16_t GraphMode = 0;
inline int16_t ListTarget = 0;
inline int16_t MatrixMode = 0;
inline int16_t DiffMode = 0;  // the differential window: 1 quotients, 2 simple step, 3 Runge-Kutta, 0 closed

// The contour tool: colour shading on (1) or off (-1); the colour schemes, the selected one 1 and
// the other four -1; the axis angles of the 3-D views in degrees.
inline int16_t ColorMode = 0;
inline int16_t SchemeRed = 0, SchemeGreen = 0, SchemeSkyBlue = 0, SchemeYellow = 0, SchemeMultiColor = 0;
inline double AxisAngleX = 0, AxisAngleY = 0;

// The constant-expression reader's arrays; they keep their contents between calls.
inline std::array<std::string, kMaxTokens + 1> ConstTokText;
inline std::array<int16_t, kMaxTokens + 1> ConstTokKind{}, ConstTokPrec{};
inline int16_t ConstTokCount = 0;
inline std::array<TokText, kMaxTokens + 1> ConstPostValue;
inline std::array<int16_t, kMaxTokens + 1> ConstPostKind{}, ConstPostPrec{};

// The last message text and the language of the user interface (1 English, 2 Japanese).
inline std::string ErrorText;
inline int16_t Language = 0;

// The memory register.
inline double MemoryValue = 0;

// Sets the start values of the engine state.
void InitEngine();
// Puts every variable of the engine back to its program-start value (tests, fuzzers).
void ResetEngineState();

}  // namespace Module1
