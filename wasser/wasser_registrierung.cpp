// The water sector's start and close: the sector start, the basic load,
// loading through the loading dialog, showing and leaving the sector and
// program end.
#include "wasser/wasser_registrierung.h"

#include "wasser/cux_wasser.h"
#include "wasser/cwassereinstellungen.h"
#include "wasser/cwasserrechte.h"
#include "wasser/cwasserthread.h"
#include "wasser/cwasserverwaltung.h"
#include "wasser/db/cwasserdatabase.h"
#include "wasser/model/cwasserinfobasis.h"
#include "wasser/model/cwassernetze.h"
#include "wasser/model/cwasserschluessel.h"
#include "wasser/model/cwasserstoerungen.h"
#include "wasser/model/registrierung_wasser.h"
#include "wasser/model/wasser_codetabellen.h"
#include "wasser/model/wasser_netzbetreiber.h"
#include "wasser/model/wasser_zugriffe.h"
#include "wasser/wasser_formular_dienste.h"
#include "wasser/wasser_verbindung.h"
#include "sektor/csektorstart.h"

#include "users/db/cbvdatabase.h"
#include "users/rechte/cmitarbeiter.h"

#include "foundation/core/cfehler.h"
#include "foundation/core/fangen.h"
#include "foundation/einstellungen/anmeldung.h"
#include "foundation/gui/cbasisrechte.h"
#include "foundation/gui/covmisc.h"
#include "foundation/shell/camisc.h"
#include "foundation/shell/widgethilfen.h"
#include "foundation/steuer/cqcat.h"
#include "foundation/steuer/cqstringsteuer.h"
#include "foundation/steuer/verzeichnisse.h"

#include <QCoreApplication>
#include <QMainWindow>

namespace {

constexpr const char* BREITE_DATENBAUM = "/Privat/Wasser/Datenbaum/Breite_Datenbaum";

// Adapts starte_wassermodul to the signature that setze_sektorstart expects. The flag has no
// effect for water.
CSektorModul* starte_als_sektor(QMainWindow* hauptfenster, CMainWindowInterface* fenster, bool flag, bool anlauf)
{
    (void)flag;
    return starte_wassermodul(hauptfenster, fenster, anlauf);
}

}  // namespace

CUX_Wasser* gib_wasser_modul() { return CUX_Wasser::gib_instanz(); }

void registriere_wasser_modul() { setze_sektorstart(2, &starte_als_sektor); }

// Only making the object and its basic load are limited to the first call. The database
// description, the staff lists and the message contents are read again on each call.
CUX_Wasser* starte_wassermodul(QMainWindow* hauptfenster, CMainWindowInterface* hauptfensterobjekt,
                               bool beim_programmstart)
{
    CQCat* cat = CQCat::gib_instanz();
    if (CWasserDataBase* db = gib_wasser_datenbank()) {
        try {
            if (db->lese_datenbankbeschreibung())
                cat->info(CQString(CUX_Wasser::tr("Datenbankbeschreibung Orvesta-Wasser eingelesen")));
        } catch (CFehlerBasis& fehler) {
            cat->error(CQString(CUX_Wasser::tr("Fehler beim Einlesen der Orvesta-Wasser Datenbankbeschreibung")));
            fehler.melde(true);
        }
    } else {
        cat->warn(CQString(CUX_Wasser::tr("Orvesta-Wasser-Datenbank ist nicht verbunden")));
    }

    CUX_Wasser* modul = CUX_Wasser::gib_instanz();
    if (!modul) {
        modul = new CUX_Wasser(hauptfenster, hauptfensterobjekt);
        // If the basic load fails, the object stays but gets neither data nor menus. Later calls
        // find the object and skip this block; lese_datenbank_neu makes up for the menus once a
        // connection exists.
        if (modul->lade_grunddaten()) {
            if (!beim_programmstart) modul->lade_daten();
            modul->baue_menues();
        }
    }

    // Both lists are emptied and read again on each call, so a changed text file takes effect with
    // the next one.
    loesche_mitarbeiterlisten();
    lese_systemliste(QStringLiteral("wasser_mitarbeiter.txt"), QT_TRANSLATE_NOOP("QObject", "Einlesen Mitarbeiter Wasser..."),
                     QT_TRANSLATE_NOOP("QObject", "Mitarbeiter eingelesen"), &lese_mitarbeiterlisten, true);
    loesche_meldungsinhalte();
    lese_systemliste(QStringLiteral("wasser_meldungsinhalt.txt"),
                     QT_TRANSLATE_NOOP("QObject", "Einlesen Meldungsinhalt Wasser..."),
                     QT_TRANSLATE_NOOP("QObject", "Meldungsinhalt eingelesen"), &lese_meldungsinhalte, true);

    // Without a database object the module is not shown, yet it is still returned. A non-null
    // result therefore does not mean that the sector is visible.
    if (gib_wasser_datenbank()) {
        modul->zeige_modul();
        zeige_sektordock(modul->gib_dock(), BREITE_DATENBAUM);
    }
    return modul;
}

// Loads the statistics catalogue, then the network operators, then connects the database. A
// failure in one of these steps returns false at once, and the later steps are not tried.
bool CUX_Wasser::lade_grunddaten()
{
    CQCat* cat = CQCat::gib_instanz();
    zeige_status(CQString(tr("Einlesen 'wasser_statistik.inf'...")));
    try {
        QString pfad = suche_support_datei(QStringLiteral("wasser_statistik.inf"), true, true);
        // If the search finds nothing, the bare file name is used, so the two setters below never
        // receive an empty path.
        if (pfad.isEmpty()) pfad = QStringLiteral("wasser_statistik.inf");
        setze_statistikdatei(CQString(pfad));
        // The path has to be set before lese_alle_gruppen, which takes no file name of its own.
        CWasserInfoBasis::setze_katalogdatei(CQString(pfad));
        CWasserInfoBasis::lese_alle_gruppen();
        cat->info(CQString(tr("'wasser_statistik.inf' eingelesen")));
    } catch (CFehlerBasis& fehler) {
        cat->error(CQString(tr("Fehler beim Lesen der Datei 'wasser_statistik.inf'")));
        fehler.melde(true);
        return false;
    }
    fuelle_dvgw13_zuordnung();

    zeige_status(CQString(tr("Einlesen Wassernetzbetreiber...")));
    try {
        importiere_wasser_netzbetreiber();
        cat->info(CQString(tr("Wassernetzbetreiber eingelesen")));
    } catch (CFehlerBasis& fehler) {
        cat->error(CQString(tr("Fehler beim Lesen der Wassernetzbetreiber")));
        fehler.melde(true);
        return false;
    }

    zeige_status(CQString(tr("Verbinde Wasser-Datenbank")));
    // This test stands before the connect attempt on purpose: with user management in use but its
    // database closed, verbinde_datenbank is not even called.
    if (mit_benutzerverwaltung() && !ist_bv_datenbank_offen()) {
        CQMessageBox::critical(gib_hauptwidget(), gib_programmname(),
                               CQString(tr("Benutzerverwaltungs-Datenbank ist nicht verbunden, daher keine "
                                           "Verbindung zur Wasser-Datenbank zulässig !")));
    } else if (!verbinde_datenbank()) {
        zeige_protokollfenster();
        // The wait cursor is taken back before the message box opens. On the successful path
        // uebernimm_verbindung does this.
        setze_wartecursor(false);
        const CQString text(tr("Verbindung zur Wasser-Datenbank fehlgeschlagen"));
        cat->error(text);
        CQMessageBox::critical(gib_hauptwidget(), gib_programmname(), text);
        return false;
    }

    uebernimm_verbindung();
    return true;
}

// Puts tree tab, entry year, key and menus into their starting state. It runs at the end of the
// basic load, or from lese_datenbank_neu when the connection came about later.
void CUX_Wasser::uebernimm_verbindung()
{
    // The stored value is reduced to the two tabs 0 and 1; a stored 5 selects tab 1.
    if (fdock) fdock->setze_tab(gib_sv_wasser_baumtab().gib_wert() != 0 ? 1 : 0);
    unsigned jahr = gib_sv_wasser_erfassungsjahr().gib_wert();
    // A year before 2008, including an unset 0, is replaced by the year of fdatum and written back
    // to the setting. With fdatum in 2024, 0 becomes 2024, while 2008 is kept.
    if (jahr < 2008) {
        jahr = static_cast<unsigned>(fdatum.year());
        gib_sv_wasser_erfassungsjahr().setze_wert(jahr);
    }
    fschluessel->setze_jahr(jahr);
    fschluessel->setze_druckstufe(99999999);
    fschluessel->setze_evunr(CQString());
    fschluessel->setze_netz_nr(CQString());

    setze_wartecursor(false);
    zeige_status(CQString());
    baue_menues();
}

// An open connection is reused; verbinde_wasser_db runs only when there is none.
bool CUX_Wasser::verbinde_datenbank() { return ist_wasser_db_verbunden() || verbinde_wasser_db(); }

// Null as long as fverwaltung does not exist, so callers have to test the result as zeige_modul
// does.
CWasserRechte* CUX_Wasser::gib_rechteseite() const
{
    return fverwaltung ? fverwaltung->gib_rechte() : nullptr;
}

void CUX_Wasser::lade_anlaufdaten()
{
    // Nothing to load while the sector is not connected.
    if (gib_wasser_datenbank() && ist_wasser_db_verbunden()) lade_daten();
}

// Callers refresh the tree right after this call. They rely on exec returning only when the
// loading dialog has finished.
void CUX_Wasser::lade(int modus)
{
    zeige_status(CQString(tr("Daten Einlesen")));
    fthread = new CWasserThread(gib_hauptwidget(), CQString(), false);
    fthread->starte(modus);
    fthread->exec();
}

void CUX_Wasser::lade_daten()
{
    lade(WASSER_LADEN_INITIALISIERUNG);
    if (gib_wasser_datenbank()) aktualisiere_datenbaum();
    zeige_status(CQString());
}

// Throws away the faults and networks in memory and reads them again from the database. Pointers
// to the old objects are invalid afterwards.
void CUX_Wasser::lese_datenbank_neu()
{
    // A connection made on the database page counts as a connection of the
    // module: a first start that could not connect gets its menus now.
    if (ist_wasser_db_verbunden() && !ftb_tools) uebernimm_verbindung();
    setze_wartecursor(true);
    // The faults first: they point to their networks.
    CWasserStoerungen::loesche_alle_stoerungen();
    CWasserNetze::loesche_alle();
    // The wait cursor covers only the clearing; it is reset before the loading dialog opens.
    setze_wartecursor(false);
    lade(WASSER_LADEN_DATENBANK);
    aktualisiere_datenbaum();
    zeige_status(CQString());
}

// Switches the application to sector 2 first and then brings up the interface, menus and toolbars
// of the module.
void CUX_Wasser::zeige_modul()
{
    setze_app_modus(2);
    setze_ux_modus(2);
    aktiviere_wasser_interface();
    const CQString anwender = gib_anwender();
    // An empty user name is not passed on, so it cannot overwrite a name that is already set.
    if (!anwender.isEmpty()) setze_anwender(anwender);
    baue_dateimenue();
    zeige_menues(true);
    fuege_toolbars_ein();
    if (CWasserRechte* seite = gib_rechteseite()) CBasisRechte::setze_aktuelle_rechteseite(seite);
}

void CUX_Wasser::verstecke_modul() { verlasse_sektor(); }

// Windows are closed while the connection still exists, then the toolbar and tab states are
// stored, and the connection is cut last.
void CUX_Wasser::beende_modul()
{
    schliesse_alle_fenster();
    gib_sv_wasser_toolbareingeblendet().setze_wert(gib_toolbar_zustaende().toStdString());
    // Stores 0 or 1, the form uebernimm_verbindung reads back. Without a dock the value is 0.
    gib_sv_wasser_baumtab().setze_wert(fdock && fdock->gib_tab() != 0 ? 1u : 0u);
    trenne_wasser_db();
}

void CUX_Wasser::aktualisiere_einstellungsdialog()
{
    if (feinstellungen) feinstellungen->erzeuge_seiten(true);
}
