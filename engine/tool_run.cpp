/*
 * Resets the engine flags when a run begins and applies a failure's outcome when it ends.
 */
#include "engine/tool_run.h"

#include "engine/module1.h"
#include "engine/ui.h"

namespace Module1 {

ToolRun::ToolRun() {
  // The flags belong to the run still yielding, so a refused one leaves them alone.
  if (Refused()) return;
  ErrorFlag = 0;
  VarSource = 1;
  StopFlag = 0;
  IntegActive = -1;
}

bool ToolRun::Yield() {
  Ui().YieldToEvents();
  return StopFlag != 1;
}

void ToolRun::EndOnFailure(OnFailure onFailure, const RuntimeFailure& failure) {
  if (onFailure == OnFailure::Describe) {
    Ui().MessageBoxOk(failure.description, "TANDRO");
    return;
  }
  VarSource = -1;
  StopFlag = 1;
  if (onFailure == OnFailure::QuietGraph) GraphMode = 0;
}

}  // namespace Module1
