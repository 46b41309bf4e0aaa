#pragma once
// The application of a window benchmark: offscreen, with the program's own user interface.
#include <QApplication>

#include "engine/ui.h"
#include "main/app_ui.h"

inline QApplication& BenchApp() {
  static int argc = 1;
  static char name[] = "bench";
  static char* argv[] = {name, nullptr};
  qputenv("QT_QPA_PLATFORM", "offscreen");
  static QApplication app(argc, argv);
  static AppUi ui;
  Module1::InstallUi(&ui);
  return app;
}
