#pragma once
// What a benchmark of a window needs: the application on the offscreen platform with the
// program's user interface installed, and a fresh engine with a text in the Function box.
#include <QApplication>
#include <QEvent>
#include <QObject>
#include <QString>

#include "engine/module1.h"
#include "main/Form1.h"
#include "main/app_ui.h"
#include "platform/forms.h"

namespace WindowBench {

// Never destroyed: at the program's exit Qt's own statics may already be gone.
inline QApplication& App() {
  static int argc = 1;
  static char name[] = "window_bench";
  static char* argv[] = {name, nullptr};
  qputenv("QT_QPA_PLATFORM", "offscreen");
  static auto* app = new QApplication(argc, argv);
  static AppUi ui;
  Module1::InstallUi(&ui);
  return *app;
}

// Counts the repaints of a widget.
class PaintCounter : public QObject {
 public:
  bool eventFilter(QObject*, QEvent* event) override {
    paints += event->type() == QEvent::Paint;
    return false;
  }
  long paints = 0;
};

// A fresh engine and the text in the main window's Function box.
inline void StartWith(const QString& function) {
  App();
  Module1::ResetEngineState();
  Module1::InitEngine();
  Forms::get<Form1>().Text1->setText(function);
}

}  // namespace WindowBench
