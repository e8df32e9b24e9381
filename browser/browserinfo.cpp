/*
 * Supplies the browser's version and builds the HTML text of its about box from translated and
 * fixed parts.
 */
#include "browser/browserinfo.h"

#include "foundation/core/bauversion.h"

#include <QCoreApplication>
#include <QtWebEngineCore/qtwebenginecoreversion.h>

QString browser_version() { return gib_projektversion(); }

QString browser_infotext()
{
    const QString chromium = QStringLiteral("https://www.chromium.org/");
    // The context and source text are the key for the translation, so changing either loses it.
    // The engine version further down is the one compiled against.
    return QCoreApplication::translate(
               "BrowserApplication",
               "%1 Version %2<p>Browser basierend auf dem Qt demobrowser.<p>Verwendet die 'Qt WebEngine'.<p><p>"
               "Qt WebEngine basiert auf dem Chromium open Source Project entwickelt unter %3.")
               .arg(QStringLiteral("SurfPane"), browser_version(),
                    QStringLiteral("<a href=\"%1\">%1</a>").arg(chromium)) +
           QStringLiteral("<p>This version of Qt WebEngine (%1) is based on a Chromium snapshot of the Chromium Project.")
               .arg(QStringLiteral(QTWEBENGINECORE_VERSION_STR));
}
