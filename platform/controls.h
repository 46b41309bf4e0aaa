#pragma once
// Small factories for the controls of a window: each control gets its member name as its
// objectName, so that tests find it as a user finds it by its place.
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPalette>
#include <QPushButton>
#include <QString>

namespace Platform {

inline QPushButton* MakeButton(QWidget* parent, const char* name, const QString& caption = {}) {
  auto* b = new QPushButton(caption, parent);
  b->setObjectName(name);
  return b;
}

inline QLineEdit* MakeTextBox(QWidget* parent, const char* name, const QString& text = {}) {
  auto* t = new QLineEdit(text, parent);
  t->setObjectName(name);
  return t;
}

inline QLabel* MakeLabel(QWidget* parent, const char* name, const QString& caption = {}) {
  auto* l = new QLabel(caption, parent);
  l->setObjectName(name);
  return l;
}

inline QGroupBox* MakeFrame(QWidget* parent, const char* name, const QString& caption = {}) {
  auto* f = new QGroupBox(caption, parent);
  f->setObjectName(name);
  return f;
}

// Paints one colour role of a control: a window's background, a box's base, a caption's text.
inline void SetColour(QWidget* w, QPalette::ColorRole role, const QColor& colour) {
  QPalette palette = w->palette();
  palette.setColor(role, colour);
  w->setPalette(palette);
}

// Places a control at a position and size given in twips (15 to the pixel at 96 dpi).
inline void PlaceTwips(QWidget* w, int left, int top, int width, int height) {
  const auto px = [](int twips) { return (twips + 7) / 15; };
  w->setGeometry(px(left), px(top), px(width), px(height));
}

// The hourglass pointer on a window while this lives, the default pointer afterwards.
class Hourglass {
 public:
  explicit Hourglass(QWidget* window) : window_(window) { window_->setCursor(Qt::WaitCursor); }
  ~Hourglass() { window_->setCursor(Qt::ArrowCursor); }
  Hourglass(const Hourglass&) = delete;
  Hourglass& operator=(const Hourglass&) = delete;

 private:
  QWidget* window_;
};

// Text of a box in the engine's UTF-8 form, and back.
inline std::string ToEngine(const QString& s) { return s.toStdString(); }
inline QString FromEngine(const std::string& s) { return QString::fromStdString(s); }

}  // namespace Platform
