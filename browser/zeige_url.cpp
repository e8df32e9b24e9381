#include "browser/zeige_url.h"

#include "browser/csurfpanediag.h"
#include "foundation/core/fangen.h"
#include "foundation/steuer/cqcat.h"
#include "foundation/steuer/einstellungswerte.h"
#include "foundation/steuer/verzeichnisse.h"

#include <QDesktopServices>
#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QUrl>

namespace {

// A started program takes its only argument as an address; one that
// begins with "-" would be read as an option.
bool ist_option(const QString& adresse) { return adresse.startsWith(QLatin1Char('-')); }

bool starte_programm(const QString& programm, const QString& adresse, const char* fehlertext)
{
    const QString befehl = programm + QLatin1Char(' ') + adresse;
    CQCat::gib_instanz()->debug(CQString(befehl));
    if (ist_option(adresse)) {
        CQCat::gib_instanz()->error(
            CQString(QStringLiteral("Adresse '%1' beginnt mit '-' und wird nicht übergeben").arg(adresse)));
        return false;
    }
    if (QProcess::startDetached(programm, {adresse})) return true;
    CQCat::gib_instanz()->error(CQString(QString::fromUtf8(fehlertext).arg(befehl)));
    return false;
}

// Local paths (absolute, or relative to an existing file) as file URLs,
// everything else as typed input.
QUrl als_url(const QString& adresse)
{
    if (QFileInfo(adresse).isAbsolute() && !adresse.contains(QLatin1String("://")))
        return QUrl::fromLocalFile(adresse);
    return QUrl::fromUserInput(adresse, QDir::currentPath());
}

}  // namespace

bool zeige_url(const QString& adresse, const bool& programm_erlaubt)
{
    const QString wahl = QString(gib_text_einstellung("/Privat/surfPane"));
    if (wahl.compare(QLatin1String("intern"), Qt::CaseInsensitive) == 0) {
        auto* fenster = new CSurfPaneDiag(nullptr, Qt::WindowFlags());
        fenster->oeffne_adresse(adresse);
        fenster->show();
        return true;
    }
    if (wahl.compare(QLatin1String("surfpane"), Qt::CaseInsensitive) == 0)
        // The separate browser program; no ".exe" on this platform.
        return starte_programm(gib_orvesta_root().absolutePath() + QStringLiteral("/SurfPane"), adresse,
                               "SurfPane-Start '%1' fehlgeschlagen");
    if (wahl.isEmpty() || wahl.compare(QLatin1String("explorer"), Qt::CaseInsensitive) == 0 || !programm_erlaubt) {
        if (!gib_hauptwidget()) return false;
        // The desktop's answer is not examined.
        QDesktopServices::openUrl(als_url(adresse));
        return true;
    }
    return starte_programm(wahl, adresse, "Explorer-Start '%1' fehlgeschlagen");
}
