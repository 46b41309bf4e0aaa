/*
 * Shows each typed character, Enter or Backspace to a handler before the line edit acts on it, and
 * lets the handler replace or drop it by changing the code.
 */
#include "platform/key_press.h"

#include <QKeyEvent>
#include <QObject>

namespace Platform {
namespace {

// A child of the box, so it goes when the box does; the form must outlive it.
class KeyPressFilter : public QObject {
 public:
  KeyPressFilter(Forms::FormBase* form, QLineEdit* box, std::function<void(int16_t&)> handler)
      : QObject(box), form_(form), box_(box), handler_(std::move(handler)) {}

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (watched != box_ || event->type() != QEvent::KeyPress) return false;
    const auto* key = static_cast<QKeyEvent*>(event);
    int16_t code;
    if (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) {
      code = 13;
    } else if (key->key() == Qt::Key_Backspace) {
      code = 8;
    } else if (key->text().size() == 1 && key->text()[0].isPrint()) {
      code = static_cast<int16_t>(key->text()[0].unicode());
    } else {
      return false;  // moving keys and composed texts pass unseen
    }
    const int16_t typed = code;
    form_->Run([&] { handler_(code); });
    // An unchanged code is left to the box's normal handling. Turning 97 into 65 inserts "A"
    // instead of "a", and 0 swallows the key.
    if (code == typed) return false;
    if (code != 0) box_->insert(QString(QChar(static_cast<char16_t>(code))));
    return true;
  }

 private:
  Forms::FormBase* form_;
  QLineEdit* box_;
  std::function<void(int16_t&)> handler_;
};

}  // namespace

void OnKeyPress(Forms::FormBase* form, QLineEdit* box, std::function<void(int16_t& keyAscii)> handler) {
  box->installEventFilter(new KeyPressFilter(form, box, std::move(handler)));
}

}  // namespace Platform
