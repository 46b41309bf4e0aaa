/*
 * Sets the engine's shared globals in two ways. ResetEngineState wipes texts, tables and recorded
 * data to blank or zero, while InitEngine gives the run flags their working start values and
 * leaves texts and token rows alone. After a reset InitEngine must therefore follow, since several
 * flags start at -1 and not at 0.
 */
#include "engine/module1.h"
#include "engine/protocol.h"
#include "engine/recordstore.h"

namespace Module1 {

void InitEngine() {
  // Functions occupy the rows below UserFuncNext, so 1 means that none is defined and row 1 is the
  // scratch row.
  UserFuncNext = 1;
  DivisionCount = 20;
  ErrorFlag = 0;
  VarSource = -1;
  GraphMode = 0;
  StopFlag = 0;
  IntegActive = -1;
  IntegCount = 0;
  MarkIntegralsNotComputed();
  UnknownVarMode = -1;
}

void ResetEngineState() {
  ExprText.clear();
  ExprLeft.clear();
  ExprRight.clear();
  UserFuncHead = {};
  for (auto& row : UserFuncBody) row = UserFuncBodyRow{};
  UserFuncNext = 0;
  // Starts at 0 to clear the entry that the 1-based rows leave unused.
  for (int i = 0; i <= kMaxTokens; ++i) {
    TokenValue[i] = "";
    ConstPostValue[i] = "";
  }
  TokenKind = {};
  TokenPrec = {};
  TokenLink = {};
  DelayTokenCount = 0;
  IntegSlot = {};
  IntegCount = 0;
  IntegActive = 0;
  SgmVarName = {};
  SgmVarValue = {};
  SgmVarKind = {};
  SgmVarPrec = {};
  SgmVarActive = 0;
  SgmVarCount = 0;
  VarValue = 0;
  VarSource = 0;
  UnknownVarMode = 0;
  ErrorFlag = 0;
  StopFlag = 0;
  DivisionCount = 0;
  GraphMode = 0;
  ListTarget = 0;
  MatrixMode = 0;
  ColorMode = 0;
  SchemeRed = SchemeGreen = SchemeSkyBlue = SchemeYellow = SchemeMultiColor = 0;
  AxisAngleX = AxisAngleY = 0;
  DiffMode = 0;
  ConstTokText = {};
  ConstTokKind = {};
  ConstTokPrec = {};
  ConstTokCount = 0;
  ConstPostKind = {};
  ConstPostPrec = {};
  ErrorText.clear();
  Language = 0;
  MemoryValue = 0;
  RecordStore = RecordStoreData{};
}

}  // namespace Module1
