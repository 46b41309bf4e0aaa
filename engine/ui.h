#pragma once
// The engine's one way to reach the user: installed at start-up by the Qt side, replaced by
// a scripted implementation in tests and fuzzers.
#include <string>

namespace Module1 {

class UserInterface {
 public:
  virtual ~UserInterface() = default;
  // The modal one-line input box; the typed text, or an empty text on Cancel.
  virtual std::string InputBox(const std::string& prompt, const std::string& title,
                               const std::string& defaultText) = 0;
  // A modal message box with an OK button only and no icon.
  virtual void MessageBoxOk(const std::string& text, const std::string& title) = 0;
  // The same box with the exclamation icon, for a failure the user must notice.
  virtual void MessageBoxExclamation(const std::string& text, const std::string& title) { MessageBoxOk(text, title); }
  // A modal Yes/No box, Yes the default, no icon; true for Yes.
  virtual bool AskYesNo(const std::string& text, const std::string& title) = 0;
  // Opens the error window (when it is not open) and shows the text in it, modeless.
  virtual void ShowErrorWindow(const std::string& text) = 0;
  // Lets the event loop handle pending events from inside a running computation.
  virtual void YieldToEvents() = 0;
};

// The installed interface; a silent scripted one until something else is installed. Inline:
// a computation's loop reaches it after every term.
inline UserInterface* installedUi = nullptr;
UserInterface& SilentUi();
inline UserInterface& Ui() { return installedUi ? *installedUi : SilentUi(); }
inline void InstallUi(UserInterface* ui) { installedUi = ui; }

}  // namespace Module1
