#pragma once
// The application of a window benchmark: the offscreen platform and the real user interface.
#include <QApplication>

#include "engine/ui.h"
#include "main/app_ui.h"

inline QApplication& BenchApp() {
  static int argc = 1;
  static char name[] = "bench";
  static char* argv[] = {name, nullptr};
  qputenv("QT_QPA_PLATFORM", "offscreen");
  // Never destroyed: torn down among the static objects at exit, it crashed the program.
  static QApplication* app = new QApplication(argc, argv);
  static AppUi ui;
  Module1::InstallUi(&ui);
  return *app;
}
