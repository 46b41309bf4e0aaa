#pragma once
// Opening a document with the desktop's default handler (the manual in the web browser).
// The program never starts a program of its own choosing; tests replace the opener.
#include <QUrl>
#include <functional>

namespace Platform {

using UrlOpener = std::function<bool(const QUrl&)>;

// Hands the URL to the installed opener; false when nothing took it.
bool OpenUrl(const QUrl& url);
// Installs an opener in place of the desktop's (tests); an empty one puts the desktop's back.
void SetUrlOpener(UrlOpener opener);

}  // namespace Platform
