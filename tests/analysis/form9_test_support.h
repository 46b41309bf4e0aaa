#pragma once
// What the roots window's tests share: the window opened as the user opens it, and its list.
#include <string>
#include <vector>

#include "analysis/Form9.h"
#include "main/Form1.h"
#include "platform/forms.h"
#include "tests/window_test_support.h"

namespace RootsTest {

// The main window's Inter button with the expression in the Function box.
inline Form9& OpenRootsWindow(const QString& expression) {
  Form1& main = Forms::Show<Form1>();
  TestSupport::Type(&main, "Text1", expression);
  TestSupport::Click(&main, "Command10");
  return Forms::get<Form9>();
}

inline std::vector<std::string> ListLines(Form9& w) {
  std::vector<std::string> lines;
  for (int i = 0; i < w.List1->count(); ++i) lines.push_back(w.List1->item(i)->text().toStdString());
  return lines;
}

}  // namespace RootsTest
