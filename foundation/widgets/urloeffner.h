// Opening web links. The browser layer registers its opener at start-up;
// until then links go to the desktop (QDesktopServices::openUrl). Only
// http and https URLs are handed on.
#pragma once

#include <QString>

#include <functional>

class QUrl;

// url: the link's text form; the flag is passed on unchanged.
using CUrlOeffner = std::function<void(const QString& url, bool)>;

// An empty function restores the desktop default; returns the previous one.
CUrlOeffner setze_url_oeffner(CUrlOeffner oeffner);
// True for a valid http or https URL with a host.
bool ist_web_url(const QUrl& url);
// Hands a web URL to the opener; false (nothing opened) for any other URL.
bool oeffne_web_url(const QUrl& url);
