/*
 * Finds and reads the list files of the system folder and keeps dock and column widths as integer
 * settings. Widths are read and written through gib_datenbaumbreite, so what
 * merke_sektor_spaltenbreite stores under a key is what setze_sektor_spaltenbreiten asks for under
 * the same key.
 */
#include "sektor/csektorstart.h"

#include "foundation/steuer/cqcat.h"
#include "foundation/steuer/cvariablebasis.h"
#include "foundation/steuer/sprachcode.h"
#include "foundation/steuer/verzeichnisse.h"

#include <QCoreApplication>
#include <QDockWidget>
#include <QFileInfo>
#include <QHeaderView>

QString gib_systemdatei(const QString& name)
{
    // Name "a.txt" gives system/en/a.txt below the root for language "en", and system/a.txt for
    // "de".
    QString pfad = gib_orvesta_root().absolutePath() + QStringLiteral("/system");
    const CQString sprache = gib_sprache();
    if (sprache != QLatin1String("de")) pfad += QLatin1Char('/') + sprache;
    return pfad + QLatin1Char('/') + name;
}

bool lese_systemliste(const QString& name, const char* vorher, const char* nachher,
                      CQString (*lesen)(const CQString&), bool auch_support)
{
    QString pfad = gib_systemdatei(name);
    if (!QFileInfo(pfad).isFile()) pfad = auch_support ? suche_support_datei(name, true, true) : QString();
    if (pfad.isEmpty() || !QFileInfo(pfad).isFile()) return false;
    CQCat* cat = CQCat::gib_instanz();
    cat->info(CQString(QCoreApplication::translate("QObject", vorher)));
    // A reader that reports an error still counts as a file read: its text is logged and the
    // result stays true.
    const CQString fehler = lesen(CQString(pfad));
    if (fehler.isEmpty()) cat->info(CQString(QCoreApplication::translate("QObject", nachher)));
    else cat->error(fehler);
    return true;
}

CVariableSteuer<int>& gib_datenbaumbreite(const std::string& schluessel)
{
    if (auto* v = dynamic_cast<CVariableSteuer<int>*>(CVariableBasis::gib_steuervariable(schluessel))) return *v;
    return *new CVariableSteuer<int>(schluessel, 0, "", "");
}

void zeige_sektordock(QDockWidget* dock, const std::string& schluessel_breite)
{
    if (!dock) return;
    const int breite = gib_datenbaumbreite(schluessel_breite).gib_wert();
    dock->setMinimumWidth(breite);
    // expandedTo takes the larger value in each direction: width 0 with a size hint of 200 x 300
    // gives 200 x 32767.
    dock->resize(QSize(breite, 32767).expandedTo(dock->sizeHint()));
    dock->show();
    dock->setEnabled(true);
}

QString gib_sektor_spaltenschluessel(const char* bereich, bool netze, int nummer)
{
    return QStringLiteral("/Privat/%1/Datenbaum/%2%3")
        .arg(QLatin1String(bereich))
        .arg(netze ? QStringLiteral("Netze_Breite_Spalte_") : QStringLiteral("Breite_Spalte_"))
        .arg(nummer);
}

void setze_sektor_spaltenbreiten(QHeaderView* kopf, int anzahl, const std::function<QString(int)>& schluessel)
{
    // i counts from 0 while the keys count columns from 1, so schluessel has to add the 1.
    for (int i = 0; i < anzahl; ++i) {
        const int breite = gib_datenbaumbreite(schluessel(i).toStdString()).gib_wert();
        // A setting made just now is built with 0, so a column without a stored width keeps the
        // header's own.
        if (breite > 1) kopf->resizeSection(i, breite);
    }
}

void merke_sektor_spaltenbreite(const QString& schluessel, int breite)
{
    gib_datenbaumbreite(schluessel.toStdString()).setze_wert(breite);
}
