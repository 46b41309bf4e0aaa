// Runs the window tests with the real user interface, its modal dialogs answered from a script.
#include <gtest/gtest.h>

#include <QApplication>
#include <cstdio>

#include "main/app_ui.h"
#include "tests/window_test_support.h"

namespace {
class ScriptedAppUi : public AppUi {
 public:
  std::string InputBox(const std::string& prompt, const std::string& title, const std::string&) override {
    auto& d = TestSupport::Dialogs();
    d.inputPrompts.push_back(prompt);
    d.inputTitles.push_back(title);
    if (d.inputAnswers.empty()) return "";
    std::string a = d.inputAnswers.front();
    d.inputAnswers.pop_front();
    return a;
  }
  void MessageBoxOk(const std::string& text, const std::string& title) override {
    TestSupport::Dialogs().messageBoxes.emplace_back(text, title);
  }
  void MessageBoxExclamation(const std::string& text, const std::string& title) override {
    TestSupport::Dialogs().messageBoxes.emplace_back(text, title);
    ++TestSupport::Dialogs().exclamations;
  }
  bool AskYesNo(const std::string& text, const std::string& title) override {
    auto& d = TestSupport::Dialogs();
    d.messageBoxes.emplace_back(text, title);
    if (d.yesNoAnswers.empty()) return false;
    bool a = d.yesNoAnswers.front();
    d.yesNoAnswers.pop_front();
    return a;
  }
};
// The offscreen platform reports every raise() and size hint it cannot honour; only that noise is dropped.
QtMessageHandler standardHandler = nullptr;
void QuietOffscreenMessages(QtMsgType type, const QMessageLogContext& context, const QString& message) {
  if (message.startsWith("This plugin does not support")) return;
  if (standardHandler) standardHandler(type, context, message);
  else std::fprintf(stderr, "%s\n", qPrintable(message));
}
}  // namespace

int main(int argc, char** argv) {
  // No display is needed: the windows run on the offscreen platform.
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  standardHandler = qInstallMessageHandler(QuietOffscreenMessages);
  QApplication app(argc, argv);
  ScriptedAppUi ui;
  Module1::InstallUi(&ui);
  ::testing::InitGoogleTest(&argc, argv);
  const int result = RUN_ALL_TESTS();
  Module1::InstallUi(nullptr);
  return result;
}
