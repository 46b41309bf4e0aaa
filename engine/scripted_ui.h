#pragma once
// A user interface that answers from a script and records what was shown: the engine's
// default until the Qt side installs its own, and the one engine tests and fuzzers use.
#include <deque>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "engine/ui.h"

namespace Module1 {

class ScriptedUi : public UserInterface {
 public:
  std::deque<std::string> answers;  // input-box answers in order; none left means Cancel
  std::vector<std::string> prompts;
  std::vector<std::string> inputTitles;
  std::vector<std::string> inputDefaults;
  std::vector<std::pair<std::string, std::string>> messageBoxes;  // (text, title)
  std::deque<bool> yesNoAnswers;                                   // none left means No
  std::vector<std::string> errorWindowTexts;
  int yields = 0;
  std::function<void()> onYield;

  std::string InputBox(const std::string& prompt, const std::string& title,
                       const std::string& defaultText) override {
    prompts.push_back(prompt);
    inputTitles.push_back(title);
    inputDefaults.push_back(defaultText);
    if (answers.empty()) return "";
    std::string a = answers.front();
    answers.pop_front();
    return a;
  }
  void MessageBoxOk(const std::string& text, const std::string& title) override {
    messageBoxes.emplace_back(text, title);
  }
  bool AskYesNo(const std::string& text, const std::string& title) override {
    messageBoxes.emplace_back(text, title);
    if (yesNoAnswers.empty()) return false;
    bool a = yesNoAnswers.front();
    yesNoAnswers.pop_front();
    return a;
  }
  void ShowErrorWindow(const std::string& text) override { errorWindowTexts.push_back(text); }
  void YieldToEvents() override {
    ++yields;
    if (onYield) onYield();
  }
};

}  // namespace Module1
