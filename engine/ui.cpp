/*
 * Builds the fallback ScriptedUi on first use and shares it afterwards.
 */
#include "engine/ui.h"

#include "engine/scripted_ui.h"

namespace Module1 {
UserInterface& SilentUi() {
  static ScriptedUi silent;
  return silent;
}

}  // namespace Module1
