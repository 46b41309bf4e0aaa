#pragma once
// The engine's user interface on Qt: modal dialogs, the error window, yielding to the event loop.
#include "engine/ui.h"

class AppUi : public Module1::UserInterface {
 public:
  std::string InputBox(const std::string& prompt, const std::string& title,
                       const std::string& defaultText) override;
  void MessageBoxOk(const std::string& text, const std::string& title) override;
  void MessageBoxExclamation(const std::string& text, const std::string& title) override;
  bool AskYesNo(const std::string& text, const std::string& title) override;
  void ShowErrorWindow(const std::string& text) override;
  void YieldToEvents() override;
};
