#include "engine/ui.h"

#include "engine/scripted_ui.h"

namespace Module1 {
namespace {
UserInterface* installed = nullptr;
}

UserInterface& Ui() {
  // The installed interface first: the silent one's guard is then paid only without one.
  if (installed) [[likely]] return *installed;
  static ScriptedUi silent;
  return silent;
}

void InstallUi(UserInterface* ui) { installed = ui; }

}  // namespace Module1
