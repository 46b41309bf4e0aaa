#pragma once
// What every fuzz target shares: a fresh engine per input with a scripted user interface, the
// input read as lines, and the window handlers' catch of a run-time failure.
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/engine.h"
#include "engine/runtime_failure.h"
#include "engine/scripted_ui.h"

namespace Fuzz {

// A computation that yields this often is stopped, as a user stops it with Close: the work
// of one input stays bounded while every road stays reachable.
inline constexpr int kMaxYields = 2000;

// The engine at its program-start values, answering input boxes from `answers` (none left is
// Cancel) and recording every message.
struct Engine {
  Module1::ScriptedUi ui;
  Engine() {
    Module1::ResetEngineState();
    Module1::InstallUi(&ui);
    Module1::Language = 1;
    Module1::InitEngine();
    ui.onYield = [this] {
      if (ui.yields >= kMaxYields) Module1::StopFlag = 1;
    };
  }
  ~Engine() { Module1::InstallUi(nullptr); }
  Engine(const Engine&) = delete;
  Engine& operator=(const Engine&) = delete;
};

// The input split at LF (a CR before it is dropped), as the lines of a text box or a file.
inline std::vector<std::string> Lines(const uint8_t* data, size_t size) {
  std::vector<std::string> lines(1);
  for (size_t i = 0; i < size; ++i) {
    const char c = static_cast<char>(data[i]);
    if (c == '\n') {
      if (!lines.back().empty() && lines.back().back() == '\r') lines.back().pop_back();
      lines.emplace_back();
    } else {
      lines.back() += c;
    }
  }
  return lines;
}

// Runs a window handler's work: a run-time failure ends it with the message box the handler
// shows (platform/forms.cpp), anything else escapes to the fuzzer as a finding.
template <class Work>
void Handler(Work work) {
  try {
    work();
  } catch (const Module1::RuntimeFailure& failure) {
    Module1::Ui().MessageBoxOk(failure.description, "TANDRO");
  }
}

}  // namespace Fuzz
