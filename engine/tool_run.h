#pragma once
// The run of a tool's Go: one run at a time, the flags a run starts with, the yield after each
// step with its stop test, and the end of a run that a run-time failure interrupts.
#include <cstdint>

#include "engine/protocol.h"
#include "engine/runtime_failure.h"

namespace Module1 {

// What a run-time failure inside a run's computation does besides ending it.
enum class OnFailure : int8_t {
  Quiet,       // VarSource -1 and StopFlag 1, nothing shown
  QuietGraph,  // the same, and GraphMode 0
  Describe,    // the failure's description in a message box
};

class ToolRun {
 public:
  // Refused while another run is yielding; otherwise ErrorFlag 0, VarSource 1, StopFlag 0 and
  // IntegActive -1.
  ToolRun();
  bool Refused() const { return guard_.Refused(); }

  // Lets the event loop handle pending events; false when the run is asked to stop.
  static bool Yield();

  // Runs the computation; false when a run-time failure ended it.
  template <class Computation>
  static bool Guarded(OnFailure onFailure, Computation&& computation) {
    try {
      computation();
      return true;
    } catch (const RuntimeFailure& failure) {
      EndOnFailure(onFailure, failure);
      return false;
    }
  }

 private:
  static void EndOnFailure(OnFailure onFailure, const RuntimeFailure& failure);
  RunGuard guard_;
};

}  // namespace Module1
