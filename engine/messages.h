#pragma once
// The numbered messages: one table of texts, shown in the error window.
#include <cstdint>
#include <string_view>

namespace Module1 {

// The text of a message number; empty when the table has none.
std::string_view MessageText(int16_t code);
// Sets ErrorText to the message's text (an unknown number keeps the last text) and shows the
// error window with it, modeless. The caller sets ErrorFlag.
void ShowErrorMessage(int16_t code);

}  // namespace Module1
