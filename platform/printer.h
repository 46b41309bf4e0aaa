#pragma once
// Printing a window's image on the default printer. Every Print button goes through this
// adapter; tests install a printer of their own.
#include <QImage>
#include <QString>
#include <QWidget>

namespace Platform {

class Printer {
 public:
  virtual ~Printer() = default;
  // Sends one image to the default printer; false with a reason when it cannot.
  virtual bool PrintImage(const QImage& image, QString& error) = 0;
};

// The installed printer: the system's default printer unless another one was installed.
Printer& CurrentPrinter();
// Installs a printer; nullptr goes back to the system's default printer.
void InstallPrinter(Printer* p);

// Prints a window's image: drawing surfaces contribute only their persistent drawing.
// On failure shows a message box with the reason.
void PrintWindowImage(QWidget* window);

}  // namespace Platform
