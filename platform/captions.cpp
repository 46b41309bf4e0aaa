/*
 * Sets each control's caption through the setter that fits its runtime type.
 */
#include "platform/captions.h"

#include <QAbstractButton>
#include <QGroupBox>
#include <QLabel>

namespace Platform {

void ApplyCaptions(const std::vector<Caption>& captions, int language) {
  for (const Caption& c : captions) {
    const QString text = QString::fromUtf8(language == 2 ? c.japanese : c.english);
    // Tested first, so a top-level widget gets a title whatever its class; a child of no listed
    // type is passed over.
    if (c.control->isWindow())
      c.control->setWindowTitle(text);
    else if (auto* frame = qobject_cast<QGroupBox*>(c.control))
      frame->setTitle(text);
    else if (auto* button = qobject_cast<QAbstractButton*>(c.control))
      button->setText(text);
    else if (auto* label = qobject_cast<QLabel*>(c.control))
      label->setText(text);
  }
}

}  // namespace Platform
