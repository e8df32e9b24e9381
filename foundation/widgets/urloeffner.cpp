/*
 * Passes web links to a replaceable opener held in one process-wide slot, and to the desktop while
 * that slot is empty.
 */
#include "foundation/widgets/urloeffner.h"

#include <QDesktopServices>
#include <QUrl>

#include <utility>

namespace {
// The function-local static is built at first use, so an opener can be registered even during
// static initialisation.
CUrlOeffner& url_oeffner()
{
    static CUrlOeffner oeffner;
    return oeffner;
}
}  // namespace

CUrlOeffner setze_url_oeffner(CUrlOeffner oeffner)
{
    CUrlOeffner vorher = url_oeffner();
    url_oeffner() = std::move(oeffner);
    return vorher;
}

bool ist_web_url(const QUrl& url)
{
    if (!url.isValid() || url.host().isEmpty()) return false;
    const QString schema = url.scheme().toLower();
    return schema == QLatin1String("http") || schema == QLatin1String("https");
}

bool oeffne_web_url(const QUrl& url)
{
    if (!ist_web_url(url)) return false;
    const QString text = url.toString();
    if (url_oeffner()) url_oeffner()(text, false);
    else QDesktopServices::openUrl(QUrl(text));
    return true;
}
