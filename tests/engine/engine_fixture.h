#pragma once
// A fresh engine for every test, with a scripted user interface.
#include <gtest/gtest.h>

#include <string>

#include "engine/engine.h"
#include "engine/messages.h"
#include "engine/numtext.h"
#include "engine/module1.h"
#include "engine/protocol.h"
#include "engine/scripted_ui.h"

class EngineTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Module1::ResetEngineState();
    ui = Module1::ScriptedUi{};
    Module1::InstallUi(&ui);
    Module1::Language = 1;
    Module1::InitEngine();
  }
  void TearDown() override { Module1::InstallUi(nullptr); }

  // The message numbers shown in the error window so far.
  std::vector<int> Messages() const {
    std::vector<int> codes;
    for (const auto& text : ui.errorWindowTexts)
      for (int code = 1; code <= 60; ++code)
        if (Module1::MessageText(static_cast<int16_t>(code)) == text) codes.push_back(code);
    return codes;
  }

  // Calc on the text: the answer text, or "" when it failed.
  std::string Calc(const std::string& text) {
    double v = 0;
    if (!Module1::Calculate(text, v)) return "";
    return Module1::PlainNumText(v);
  }

  Module1::ScriptedUi ui;
};
