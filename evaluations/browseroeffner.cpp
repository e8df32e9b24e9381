/*
 * Hands a target to the configured program or to the desktop; the result tells whether the
 * hand-over worked, not whether anything was displayed.
 */
#include "evaluations/browseroeffner.h"

#include "foundation/steuer/cqcat.h"
#include "foundation/steuer/einstellungswerte.h"

#include <QDesktopServices>
#include <QObject>
#include <QProcess>
#include <QUrl>

bool oeffne_mit_browser(const QString& ziel, bool ist_url)
{
    if (ziel.isEmpty()) return false;
    const QString programm = QString(gib_text_einstellung("/Privat/surfPane")).trimmed();
    const QString art = programm.toLower();
    // "intern" and "surfpane" name browsers this build does not have; the
    // desktop's handler stands in for them.
    if (!programm.isEmpty() && art != QLatin1String("intern") && art != QLatin1String("surfpane") &&
        art != QLatin1String("explorer")) {
        // The target stays one argument even with spaces. A failed start is logged without falling
        // back to the desktop.
        if (QProcess::startDetached(programm, {ziel})) return true;
        CQCat::gib_instanz()->error(
            CQString(QObject::tr("Der Browser '%1' konnte nicht gestartet werden.").arg(programm)));
        return false;
    }
    // ist_url matters only here; a configured program gets ziel unchanged.
    const QUrl adresse = ist_url ? QUrl::fromUserInput(ziel) : QUrl::fromLocalFile(ziel);
    return QDesktopServices::openUrl(adresse);
}
