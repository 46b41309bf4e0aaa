/*
 * Carries the engine's prompts and messages to Qt widgets. Every text passes through FromEngine,
 * and the dialogs take the application's active window as their parent. The input, message and
 * yes/no dialogs each run their own event loop, so the calling code waits until the user answers.
 */
#include "main/app_ui.h"

#include <QApplication>
#include <QInputDialog>
#include <QMessageBox>

#include "main/Form3.h"
#include "platform/controls.h"

using Platform::FromEngine;

std::string AppUi::InputBox(const std::string& prompt, const std::string& title,
                            const std::string& defaultText) {
  bool ok = false;
  QString text = QInputDialog::getText(QApplication::activeWindow(), FromEngine(title), FromEngine(prompt),
                                       QLineEdit::Normal, FromEngine(defaultText), &ok);
  // Cancel gives the empty string, the same result as OK on an emptied box.
  return ok ? text.toStdString() : std::string();
}

namespace {

void ShowOkBox(QMessageBox::Icon icon, const std::string& text, const std::string& title) {
  QMessageBox box(icon, FromEngine(title), FromEngine(text), QMessageBox::Ok, QApplication::activeWindow());
  box.exec();
}

}  // namespace

void AppUi::MessageBoxOk(const std::string& text, const std::string& title) {
  ShowOkBox(QMessageBox::NoIcon, text, title);
}

void AppUi::MessageBoxExclamation(const std::string& text, const std::string& title) {
  ShowOkBox(QMessageBox::Warning, text, title);
}

bool AppUi::AskYesNo(const std::string& text, const std::string& title) {
  QMessageBox box(QMessageBox::NoIcon, FromEngine(title), FromEngine(text), QMessageBox::Yes | QMessageBox::No,
                  QApplication::activeWindow());
  // Enter answers Yes; any result other than the Yes button counts as false.
  box.setDefaultButton(QMessageBox::Yes);
  return box.exec() == QMessageBox::Yes;
}

void AppUi::ShowErrorWindow(const std::string& text) {
  Form3& window = Forms::get<Form3>();
  // The text is set before the window is shown, so the new message is there from the start.
  window.Label1->setText(FromEngine(text));
  Forms::Show<Form3>();
}

void AppUi::YieldToEvents() { Forms::YieldToEventLoop(); }
