#include "tests/window_test_support.h"

#include <QAbstractButton>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QTest>

#include "engine/module1.h"
#include "main/Form3.h"
#include "platform/forms.h"

namespace TestSupport {

ScriptedDialogs& Dialogs() {
  static ScriptedDialogs dialogs;
  return dialogs;
}

void ProcessEvents() {
  for (int i = 0; i < 3; ++i) {
    QCoreApplication::processEvents(QEventLoop::AllEvents);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  }
}

void WindowTest::SetUp() {
  Forms::UnloadAll();
  ProcessEvents();
  Module1::ResetEngineState();
  Dialogs() = ScriptedDialogs{};
  previousDir_ = QDir::currentPath();
  dir_ = std::make_unique<QTemporaryDir>();
  ASSERT_TRUE(dir_->isValid());
  QDir::setCurrent(dir_->path());
}

void WindowTest::TearDown() {
  Forms::UnloadAll();
  ProcessEvents();
  QDir::setCurrent(previousDir_);
  dir_.reset();
}

QString WindowTest::Dir() const { return dir_->path(); }

QWidget* Find(QWidget* root, const char* objectName) {
  if (root->objectName() == objectName) return root;
  return root->findChild<QWidget*>(objectName);
}

void Click(QWidget* root, const char* objectName) {
  auto* b = Child<QAbstractButton>(root, objectName);
  ASSERT_NE(b, nullptr);
  ASSERT_TRUE(b->isEnabled()) << objectName << " is disabled";
  b->click();
  ProcessEvents();
}

void Type(QWidget* root, const char* objectName, const QString& text) {
  auto* box = Child<QLineEdit>(root, objectName);
  ASSERT_NE(box, nullptr);
  box->selectAll();
  box->del();
  QTest::keyClicks(box, text);
}

QString LabelText(QWidget* root, const char* objectName) {
  auto* l = Child<QLabel>(root, objectName);
  return l ? l->text() : QString();
}

QString ErrorWindowText() {
  if (!Forms::IsLoaded<Form3>() || !Forms::get<Form3>().isVisible()) return {};
  return Forms::get<Form3>().Label1->text();
}

}  // namespace TestSupport
