/*
 * Routes each URL through one process-wide opener that can be replaced, or through
 * QDesktopServices while none is set.
 */
#include "platform/launcher.h"

#include <QDesktopServices>

namespace Platform {
namespace {
UrlOpener& Installed() {
  static UrlOpener opener;
  return opener;
}
}  // namespace

bool OpenUrl(const QUrl& url) {
  if (Installed()) return Installed()(url);
  return QDesktopServices::openUrl(url);
}

void SetUrlOpener(UrlOpener opener) { Installed() = std::move(opener); }

}  // namespace Platform
