/*
 * Drives real windows from tests and reads back what they show. Each test starts with all forms
 * unloaded, fresh engine state, an empty dialog script and a temporary current directory. The
 * helpers look widgets up by object name; a click also runs the event queue, so its queued effects
 * can be checked straight afterwards, while typing leaves the queue alone.
 */
#include "tests/window_test_support.h"

#include <QAbstractButton>
#include <QDir>
#include <QGroupBox>
#include <QPushButton>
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
  // Handling one event can post others, hence several rounds. processEvents alone may leave
  // deleteLater objects alive, so their deletion is forced.
  for (int i = 0; i < 3; ++i) {
    QCoreApplication::processEvents(QEventLoop::AllEvents);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  }
}

void WindowTest::SetUp() {
  Forms::UnloadAll();
  ProcessEvents();
  Module1::ResetEngineState();
  // The script is one static object shared by all tests; unused answers would otherwise reach the
  // next test.
  Dialogs() = ScriptedDialogs{};
  previousDir_ = QDir::currentPath();
  dir_ = std::make_unique<QTemporaryDir>();
  ASSERT_TRUE(dir_->isValid());
  QDir::setCurrent(dir_->path());
}

void WindowTest::TearDown() {
  Forms::UnloadAll();
  ProcessEvents();
  // Leave the directory before it is removed, as some systems refuse to delete the current one.
  QDir::setCurrent(previousDir_);
  dir_.reset();
}

QString WindowTest::Dir() const { return dir_->path(); }

QWidget* Find(QWidget* root, const char* objectName) {
  if (root->objectName() == objectName) return root;
  return root->findChild<QWidget*>(objectName);
}

// A failed ASSERT returns from this function only; the calling test runs on.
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
  // Real key events pass through validators and emit textEdited, which setText would not.
  QTest::keyClicks(box, text);
}

QString LabelText(QWidget* root, const char* objectName) {
  auto* l = Child<QLabel>(root, objectName);
  return l ? l->text() : QString();
}

std::vector<std::string> TextsThatDoNotFit(QWidget* window) {
  std::vector<std::string> misfits;
  auto check = [&](QWidget* w, const QString& text, int needed, int room) {
    if (!text.isEmpty() && w->isVisibleTo(window) && needed > room)
      misfits.push_back(w->objectName().toStdString() + ": " + text.toStdString() + " (" + std::to_string(needed) +
                        " > " + std::to_string(room) + ")");
  };
  for (QWidget* w : window->findChildren<QWidget*>()) {
    const QFontMetrics m = w->fontMetrics();
    // QPushButton is also a QAbstractButton, so it must be tested first. Text 76 wide needs 82 and
    // misfits a button of 80.
    if (auto* b = qobject_cast<QPushButton*>(w)) {
      check(w, b->text(), m.horizontalAdvance(b->text()) + 6, b->width());
    } else if (auto* c = qobject_cast<QAbstractButton*>(w)) {  // check boxes, option buttons
      check(w, c->text(), c->sizeHint().width(), c->width());
    } else if (auto* l = qobject_cast<QLabel*>(w)) {
      if (!l->wordWrap()) check(w, l->text(), m.horizontalAdvance(l->text()), l->contentsRect().width());
    } else if (auto* f = qobject_cast<QGroupBox*>(w)) {
      check(w, f->title(), m.horizontalAdvance(f->title()) + 12, f->width());
    } else if (auto* e = qobject_cast<QLineEdit*>(w)) {
      check(w, e->text(), m.horizontalAdvance(e->text()) + 6, e->contentsRect().width());
    }
  }
  return misfits;
}

QString ErrorWindowText() {
  if (!Forms::IsLoaded<Form3>() || !Forms::get<Form3>().isVisible()) return {};
  return Forms::get<Form3>().Label1->text();
}

}  // namespace TestSupport
