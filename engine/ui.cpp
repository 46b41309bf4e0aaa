#include "engine/ui.h"

#include "engine/scripted_ui.h"

namespace Module1 {
namespace {
UserInterface* installed = nullptr;
}

UserInterface& Ui() {
  static ScriptedUi silent;
  return installed ? *installed : silent;
}

void InstallUi(UserInterface* ui) { installed = ui; }

}  // namespace Module1
