#pragma once
// The application of the window benchmarks: offscreen, with the Qt user interface installed.
#include <QApplication>

#include "engine/ui.h"
#include "main/app_ui.h"

inline QApplication& OffscreenApp() {
  static int argc = 1;
  static char name[] = "bench";
  static char* argv[] = {name, nullptr};
  qputenv("QT_QPA_PLATFORM", "offscreen");
  static QApplication app(argc, argv);
  static AppUi ui;
  Module1::InstallUi(&ui);
  return app;
}
