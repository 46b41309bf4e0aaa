#pragma once
// What the tool windows read and write of the main window: its Function box and its answer
// label, in the engine's UTF-8 form. Loads the main window when it is not loaded.
#include <string>
#include <string_view>

namespace MainWindow {

std::string FunctionText();
void SetFunctionText(std::string_view text);
std::string AnswerText();
void SetAnswerText(std::string_view text);

}  // namespace MainWindow
