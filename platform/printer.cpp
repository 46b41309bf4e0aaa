/*
 * Renders a window to an image and sends it to the installed printer, or to the system's default
 * one when none is installed. PrintWindowImage drives the sequence: switch the drawing surfaces to
 * their print view, grab the window, switch them back, print, and report a failure in a message
 * box.
 */
#include "platform/printer.h"

#include <QPainter>
#include <QPrinter>
#include <QPrinterInfo>

#include "engine/module1.h"
#include "engine/ui.h"
#include "platform/drawing_surface.h"

namespace Platform {

namespace {

QString Text(const char* english, const char* japanese) {
  return QString::fromUtf8(Module1::Language == 2 ? japanese : english);
}

// The system's default printer. The image keeps the size it has on a 96-dpi screen, shrunk to
// the printable area when it is larger.
class SystemPrinter : public Printer {
 public:
  bool PrintImage(const QImage& image, QString& error) override {
    const QPrinterInfo info = QPrinterInfo::defaultPrinter();
    if (info.isNull()) {
      error = Text("No printer is available.", "使用できるプリンターがありません。");
      return false;
    }
    QPrinter printer(info, QPrinter::HighResolution);
    QPainter painter;
    if (!painter.begin(&printer)) {
      error = Text("The printer could not be started.", "プリンターを開始できません。");
      return false;
    }
    const QSizeF page = printer.pageLayout().paintRectPixels(printer.resolution()).size();
    // Screen pixels become printer pixels: at 600 dpi the factor is 6.25, so an image 800 wide
    // prints 5000 wide, which is still 8.33 inches.
    QSizeF size = QSizeF(image.size()) * (printer.resolution() / 96.0);
    if (size.width() > page.width() || size.height() > page.height())
      size.scale(page, Qt::KeepAspectRatio);
    painter.drawImage(QRectF(QPointF(0, 0), size), image);
    // end() finishes the job, so an error can still surface here after the drawing went through.
    if (!painter.end() || printer.printerState() == QPrinter::Error) {
      error = Text("Printing failed.", "印刷できませんでした。");
      return false;
    }
    return true;
  }
};

Printer* installed = nullptr;

// The window's client area as printed: drawing surfaces show only their persistent drawing.
QImage WindowImage(QWidget* window) {
  QList<DrawingSurface*> surfaces = window->findChildren<DrawingSurface*>();
  // findChildren returns descendants only, so a window that is itself a surface is added
  // separately.
  if (auto* self = qobject_cast<DrawingSurface*>(window)) surfaces.append(self);
  for (DrawingSurface* s : surfaces) s->SetPrintView(true);
  QImage image = window->grab().toImage();
  for (DrawingSurface* s : surfaces) s->SetPrintView(false);
  return image;
}

}  // namespace

Printer& CurrentPrinter() {
  static SystemPrinter system;
  return installed ? *installed : system;
}

// Keeps only the pointer, so the caller must keep the printer alive while it is installed.
void InstallPrinter(Printer* p) { installed = p; }

void PrintWindowImage(QWidget* window) {
  QString error;
  if (!CurrentPrinter().PrintImage(WindowImage(window), error))
    Module1::Ui().MessageBoxOk(error.toStdString(), "TANDRO");
}

}  // namespace Platform
