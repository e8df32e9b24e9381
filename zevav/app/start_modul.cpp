/*
 * Creates the electricity module on the first call of the factory and shows it again on later
 * ones. Two process-wide pointers hold the module and the damage module; other code reaches them
 * through getters that can return null. The two text files are read again on every call, while
 * creation, database connection and data load run in a fixed order inside the null check. Work
 * that lies outside is done by the hooks of SZevavAnbindung, and an empty hook is skipped.
 */
#include "zevav/app/start_modul.h"

#include "zevav/app/cux_zevav.h"
#include "zevav/app/start_verbindungen.h"
#include "zevav/app/zevav_anbindung.h"
#include "zevav/db/cidatabase.h"
#include "zevav/model/infobasis_einstellungen.h"
#include "zevav/model/registrierung_strom.h"
#include "zevav/model/stromglobal.h"

#include "foundation/db/ccdatabase.h"
#include "foundation/gui/covmisc.h"
#include "foundation/steuer/cqcat.h"
#include "foundation/steuer/sprachcode.h"
#include "foundation/steuer/verzeichnisse.h"
#include "users/rechte/cmitarbeiter.h"

#include <QCoreApplication>
#include <QDockWidget>
#include <QFileInfo>

namespace {

CUX_Zevav* gzevav_modul = nullptr;
QObject* gschadensmodul = nullptr;

QString tr_start(const char* text)
{
    return QCoreApplication::translate("CUX_Zevav", text);
}

// A text file of the system folder into its list: nothing for a missing
// file, else the read's result text decides the line after it.
void lese_systemdatei(const char* name, const char* vorher, const char* nachher,
                      CQString (*lesen)(const CQString&))
{
    const QString pfad = gib_zevav_systemverzeichnis() + QLatin1Char('/') + QLatin1String(name);
    if (!QFileInfo(pfad).isFile()) return;
    CQCat* cat = CQCat::gib_instanz();
    cat->info(CQString(tr_start(vorher)));
    const CQString fehler = lesen(CQString(pfad));
    if (fehler.isEmpty())
        cat->info(CQString(tr_start(nachher)));
    else
        cat->error(fehler);
}

// Makes the damage module; its signals reach the module's slots after the
// connections are set up.
void erzeuge_schaden(CUX_Zevav* modul)
{
    // The program's misc object refreshes; none is made here (making one
    // would put back the globals of an older misc object).
    if (auto* misc = dynamic_cast<COVmisc*>(CAmisc::gib_instanz())) misc->lade_umgebung();
    SZevavAnbindung& a = gib_zevav_anbindung();
    if (a.erzeuge_schadensmodul) gschadensmodul = a.erzeuge_schadensmodul(modul);
}

void setze_dockbreite(CUX_Zevav* modul)
{
    SZevavAnbindung& a = gib_zevav_anbindung();
    if (!modul->fdock || !a.gib_dockwidget) return;
    QDockWidget* dock = a.gib_dockwidget(modul->fdock);
    if (!dock) return;
    const int breite = gib_sv_privat_zevav_datenbaum_breite().gib_wert();
    dock->setMinimumWidth(breite);
    // expandedTo takes the larger value for each side: a stored width of 200 and a size hint of
    // 250 x 400 ask for 250 x 32767. The stored width is also the minimum, so a narrower dock is
    // not possible.
    dock->resize(QSize(breite, 32767).expandedTo(dock->sizeHint()));
    dock->show();
    dock->setEnabled(true);
}

}  // namespace

CUX_Zevav* gib_zevav_modul() { return gzevav_modul; }
QObject* gib_schadensmodul() { return gschadensmodul; }

bool ist_zevav_datenbank_offen()
{
    CIDataBase* db = gib_zevav_datenbank();
    return db && db->gib_verbindung() && db->gib_verbindung()->ist_offen();
}

QString gib_zevav_systemverzeichnis()
{
    QString pfad = gib_orvesta_root().absolutePath() + QStringLiteral("/system");
    const CQString sprache = gib_sprache();
    // With the root /opt/x, "de" gives /opt/x/system and "en" gives /opt/x/system/en. There is no
    // trailing slash; lese_systemdatei adds its own.
    if (sprache != QLatin1String("de")) pfad += QLatin1Char('/') + sprache;
    return pfad;
}

bool ist_scada_only()
{
    return gib_kundenversion() == 23u && ist_tyvok_scada_only();
}

CUX_Zevav* erzeuge_zevav_modul(QMainWindow* hauptfenster, CMainWindowInterface* fensterobjekt,
                              bool konstruktionsflag, bool ohne_laden)
{
    SZevavAnbindung& a = gib_zevav_anbindung();

    // Clearing stands outside lese_systemdatei because that returns early for a missing file and
    // would then leave the old lists in place.
    loesche_mitarbeiterlisten();
    lese_systemdatei("zevav_mitarbeiter.txt", "Einlesen Mitarbeiter Zevav...", "Mitarbeiter eingelesen",
                     &lese_mitarbeiterlisten);
    loesche_meldungsinhalte();
    lese_systemdatei("zevav_meldungsinhalt.txt", "Einlesen Meldungsinhalt Zevav...",
                     "Meldungsinhalt eingelesen", &lese_meldungsinhalte);

    if (!gzevav_modul) {
        // The pointer is set before the steps below because they come back to it: the load's
        // follow-up in thread_beendet asks gib_zevav_modul(). The damage module has to exist
        // before verbinde_datenbanken, which hands it the database and connects its signals.
        gzevav_modul = new CUX_Zevav(hauptfenster, fensterobjekt, konstruktionsflag);
        if (a.setze_einstellungsmodul) a.setze_einstellungsmodul(gzevav_modul);
        erzeuge_schaden(gzevav_modul);
        gzevav_modul->verbinde_datenbanken();
        if (a.gleiche_kundenversion_ab) a.gleiche_kundenversion_ab(gzevav_modul);
        // verbinde_datenbanken has already applied these defaults once; they are applied again
        // because the hook for the customer version has run in between.
        setze_zevav_variantenvorgaben(gzevav_modul);
        if (!ohne_laden) gzevav_modul->daten_einlesen();
    }

    if (ist_zevav_datenbank_offen()) {
        if (gib_kundenversion() == 24u && a.lese_kunden_mitarbeiter) a.lese_kunden_mitarbeiter();
        if (a.uebergib_bv_datenbank) a.uebergib_bv_datenbank();
    }

    gzevav_modul->blende_modul_ein();
    setze_dockbreite(gzevav_modul);
    return gzevav_modul;
}
