// The calculator: the main window is the start-up window.
#include <QApplication>

#include "engine/ui.h"
#include "main/Form1.h"
#include "main/app_ui.h"

int main(int argc, char* argv[]) {
  QApplication app(argc, argv);
  AppUi ui;
  Module1::InstallUi(&ui);
  Forms::Show<Form1>();
  const int code = app.exec();
  Module1::InstallUi(nullptr);
  return code;
}
