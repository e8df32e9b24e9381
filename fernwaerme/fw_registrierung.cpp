// The district-heating sector's start and close: the sector start, the
// connection step, loading through the loading dialog, activating and
// leaving the sector and program end.
#include "fernwaerme/fw_registrierung.h"

#include "fernwaerme/cfweinstellungen.h"
#include "fernwaerme/cfwrechte.h"
#include "fernwaerme/cfwthread.h"
#include "fernwaerme/cfwverwaltung.h"
#include "fernwaerme/cux_fw.h"
#include "fernwaerme/db/cfwdatabase.h"
#include "fernwaerme/fw_formular_dienste.h"
#include "fernwaerme/fw_verbindung.h"
#include "fernwaerme/model/cfwnetze.h"
#include "fernwaerme/model/cfwschluessel.h"
#include "fernwaerme/model/cfwstoerung.h"
#include "fernwaerme/model/cfwstoerungen.h"
#include "fernwaerme/model/fw_netzbetreiber.h"
#include "fernwaerme/model/cfwnetz.h"
#include "fernwaerme/model/registrierung_fernwaerme.h"
#include "sektor/csektorstart.h"

#include "users/db/cbvdatabase.h"
#include "users/rechte/cmitarbeiter.h"

#include "foundation/core/cfehler.h"
#include "foundation/core/fangen.h"
#include "foundation/einstellungen/anmeldung.h"
#include "foundation/gui/cbasisrechte.h"
#include "foundation/gui/covmisc.h"
#include "foundation/shell/camisc.h"
#include "foundation/shell/cqmenu.h"
#include "foundation/shell/widgethilfen.h"
#include "foundation/steuer/cqcat.h"
#include "foundation/steuer/cqstringsteuer.h"

#include <QCoreApplication>
#include <QDockWidget>
#include <QMainWindow>

namespace {

constexpr const char* BREITE_DATENBAUM = "/Privat/Fernwaerme/Datenbaum/Breite_Datenbaum";

// Adapts the start function to the signature that setze_sektorstart expects. anlauf arrives as
// ohne_daten: a start with true skips the first load, which lade_anlaufdaten can then make up for.
CSektorModul* starte_als_sektor(QMainWindow* hauptfenster, CMainWindowInterface* fenster, bool flag, bool anlauf)
{
    (void)flag;
    return starte_fernwaerme_modul(hauptfenster, fenster, anlauf);
}

}  // namespace

// The 3 is the sector number that aktiviere_modul also sets as the application mode, so the two
// places must agree.
void registriere_fernwaerme_modul() { setze_sektorstart(3, &starte_als_sektor); }

// Runs on each switch to the sector. Module object, check rules, connection and first load belong
// to the first run only, while the database description and the two text lists are read again each
// time.
CUX_FW* starte_fernwaerme_modul(QMainWindow* hauptfenster, CMainWindowInterface* hauptfensterobjekt, bool ohne_daten)
{
    CQCat* cat = CQCat::gib_instanz();
    if (CFWDataBase* db = gib_fw_datenbank()) {
        try {
            if (db->lade_beschreibung())
                cat->info(CQString(CUX_FW::tr("Datenbankbeschreibung Orvesta-Fernwärme eingelesen")));
            else
                cat->error(CQString(CUX_FW::tr("Fehler beim Einlesen der Orvesta-Fernwärme Datenbankbeschreibung")));
        } catch (CFehlerBasis& fehler) {
            cat->error(CQString(CUX_FW::tr("Fehler beim Einlesen der Orvesta-Fernwärme Datenbankbeschreibung")));
            fehler.melde(true);
        }
    } else {
        cat->warn(CQString(CUX_FW::tr("Orvesta-Fernwärme-Datenbank ist noch nicht verbunden")));
    }

    // A later switch finds the existing object and skips the whole block. That also holds if the
    // first connection failed; datenbank_neu_einlesen then completes the set-up.
    CUX_FW* modul = CUX_FW::gib_instanz();
    if (!modul) {
        modul = new CUX_FW(hauptfenster, hauptfensterobjekt);
        // The check rules of the support folder; logs its own failure.
        (void)lade_fw_pruefregeln();
        if (modul->verbinde_fernwaerme_datenbank()) {
            if (!ohne_daten) modul->daten_einlesen();
            modul->baue_menues();
        }
    }

    // Emptied before reading, so a repeated start does not build on the entries of the previous
    // one. The message contents below follow the same pattern.
    loesche_mitarbeiterlisten();
    lese_systemliste(QStringLiteral("fernwaerme_mitarbeiter.txt"),
                     QT_TRANSLATE_NOOP("QObject", "Einlesen Mitarbeiter Fernwaerme..."),
                     QT_TRANSLATE_NOOP("QObject", "Mitarbeiter eingelesen"), &lese_mitarbeiterlisten, true);
    loesche_meldungsinhalte();
    lese_systemliste(QStringLiteral("fernwaerme_meldungsinhalt.txt"),
                     QT_TRANSLATE_NOOP("QObject", "Einlesen Meldungsinhalt Fernwaerme..."),
                     QT_TRANSLATE_NOOP("QObject", "Meldungsinhalt eingelesen"), &lese_meldungsinhalte, true);

    // Without a database object the module is still returned, but it is neither activated nor is
    // its dock shown.
    if (gib_fw_datenbank()) {
        modul->aktiviere_modul();
        zeige_sektordock(modul->gib_dock(), BREITE_DATENBAUM);
    }
    return modul;
}

// The network operators are read before the connection is tried, and a failure there ends the
// method with false without touching the database.
bool CUX_FW::verbinde_fernwaerme_datenbank()
{
    CQCat* cat = CQCat::gib_instanz();
    zeige_status(CQString(tr("Einlesen Fernwärmenetzbetreiber...")));
    try {
        importiere_fw_netzbetreiber();
        cat->info(CQString(tr("Fernwärmenetzbetreiber eingelesen")));
    } catch (CFehlerBasis& fehler) {
        cat->error(CQString(tr("Fehler beim Lesen der Fernwärmenetzbetreiber")));
        fehler.melde(true);
        return false;
    }

    zeige_status(CQString(tr("Verbinde Fernwärme-Datenbank")));
    if (mit_benutzerverwaltung() && !ist_bv_datenbank_offen()) {
        CQMessageBox::critical(gib_hauptwidget(), gib_programmname(),
                               CQString(tr("Benutzerverwaltungs-Datenbank ist nicht verbunden, daher keine "
                                           "Verbindung zur Fernwärme-Datenbank zulässig !")));
    } else if (!verbinde_datenbank()) {
        zeige_protokollfenster();
        // The wait cursor is switched off before the box asks for a click. On success
        // uebernimm_verbindung does this instead.
        setze_wartecursor(false);
        const CQString text(tr("Verbindung zur Fernwärme-Datenbank fehlgeschlagen"));
        cat->error(text);
        CQMessageBox::critical(gib_hauptwidget(), gib_programmname(), text);
        return false;
    }

    uebernimm_verbindung();
    return true;
}

// An open connection is reused; the connect routine runs only when there is none.
bool CUX_FW::verbinde_datenbank() { return ist_fw_datenbank_verbunden() || verbinde_fw_datenbank(); }

// Puts the module into its connected state: tree tab, recording year, empty key and menus. Both
// the first start and a connection made later through datenbank_neu_einlesen come through here.
void CUX_FW::uebernimm_verbindung()
{
    // Any stored value other than 0 selects tab 1; programmende writes back only 0 or 1.
    if (fdock) fdock->setze_tab(gib_sv_fernwaerme_baumtab().gib_wert() != 0 ? 1 : 0);

    const int gespeichert = static_cast<int>(gib_fw_erfassungsjahr());
    unsigned jahr = static_cast<unsigned>(gespeichert);
    // A year before 2008 counts as not set. A stored 0 is replaced by the year of fdatum and
    // saved, while a stored 2015 is kept as it is.
    if (gespeichert < 2008) {
        jahr = static_cast<unsigned>(fdatum.year());
        setze_fw_erfassungsjahr(&jahr);
    }
    fschluessel->setze_jahr(jahr);
    // Only the year is preset. Operator and network stay empty until a command or dialog fills
    // them.
    fschluessel->setze_evunr(CQString());
    fschluessel->setze_netz_nr(CQString());

    setze_wartecursor(false);
    zeige_status(CQString());
    baue_menues();
}

// Null as long as fverwaltung does not exist, so callers have to test the result.
CFWRechte* CUX_FW::gib_rechteseite() const
{
    return fverwaltung ? fverwaltung->gib_rechte() : nullptr;
}

// Makes up for the load that a start with ohne_daten left out.
void CUX_FW::lade_anlaufdaten()
{
    // Nothing to load while the sector is not connected.
    if (gib_fw_datenbank() && ist_fw_datenbank_verbunden()) daten_einlesen();
}

// exec blocks until the loading dialog has ended. The callers depend on this, as they refresh the
// data tree directly afterwards.
void CUX_FW::lade(int modus)
{
    zeige_status(CQString(tr("Daten Einlesen")));
    fthread = new CFWThread(gib_hauptwidget());
    fthread->starte(modus);
    fthread->exec();
}

void CUX_FW::daten_einlesen()
{
    lade(FW_LADEN_INITIALISIERUNG);
    if (gib_fw_datenbank()) aktualisiere_datenbaum();
    zeige_status(CQString());
}

// Throws away the loaded faults and networks and reads them again from the database. The tree is
// refreshed last, when the new objects exist.
void datenbank_neu_einlesen(CUX_FW* modul)
{
    if (!modul) return;
    // A connection made on the database page counts as a connection of the
    // module: a first start that could not connect gets its menus now.
    if (ist_fw_datenbank_verbunden() && !modul->ftb_tools) modul->uebernimm_verbindung();
    setze_wartecursor(true);
    // The faults first: they point to their networks.
    CFWStoerung::loesche_alle();
    CFWNetze::loesche_alle();
    // The wait cursor covers only the emptying, since the loading below has its own dialog.
    setze_wartecursor(false);
    modul->lade(FW_LADEN_DATENBANK);
    modul->aktualisiere_datenbaum();
    modul->zeige_status(CQString());
}

// The application mode and the sector interface are set before the file menu, menus and toolbars
// are filled, so that these are built for this sector.
void CUX_FW::aktiviere_modul()
{
    setze_app_modus(3);
    setze_ux_modus(3);
    aktiviere_fw_interface();
    const CQString anwender = gib_anwender();
    if (!anwender.isEmpty()) setze_anwender(anwender);
    fuelle_dateimenue();
    zeige_menues(true);
    fuege_toolbars_ein();
    // Without a rights page of its own the sector leaves the current one unchanged.
    if (CFWRechte* seite = gib_rechteseite()) CBasisRechte::setze_aktuelle_rechteseite(seite);
}

void CUX_FW::schliesse_modul() { verlasse_sektor(); }

// The windows close while the database is still connected, then the toolbar and tab states are
// stored, and the connection is cut last.
void CUX_FW::programmende()
{
    schliesse_alle_fenster();
    gib_sv_fernwaerme_toolbareingeblendet().setze_wert(gib_toolbar_zustaende().toStdString());
    // A missing dock is stored as tab 0, which is also what uebernimm_verbindung selects for 0.
    gib_sv_fernwaerme_baumtab().setze_wert(fdock && fdock->gib_tab() != 0 ? 1u : 0u);
    trenne_fw_datenbank();
}

void CUX_FW::aktualisiere_einstellungen()
{
    if (feinstellungen) feinstellungen->baue_sektorseiten(true);
}
