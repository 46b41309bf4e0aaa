#pragma once
// A window's captions as a table of {control, English, Japanese}, applied by one loop.
#include <QWidget>
#include <vector>

namespace Platform {

struct Caption {
  QWidget* control;
  const char* english;
  const char* japanese;
};

// Gives every control of the table its caption in the language (2 Japanese, else English):
// the title of a window or frame, the text of a button, check box, option button or label.
void ApplyCaptions(const std::vector<Caption>& captions, int language);

}  // namespace Platform
