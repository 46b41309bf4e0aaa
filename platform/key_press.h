#pragma once
// The key handler of a text box: it receives the character code of every typed key (13 for
// Enter, 8 for Backspace) and may replace it; a code of 0 drops the key.
#include <QLineEdit>
#include <cstdint>
#include <functional>

#include "platform/forms.h"

namespace Platform {

// Runs the handler inside the window's handler guard for every key typed into the box.
void OnKeyPress(Forms::FormBase* form, QLineEdit* box, std::function<void(int16_t& keyAscii)> handler);

}  // namespace Platform
