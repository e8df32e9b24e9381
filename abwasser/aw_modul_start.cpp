// The sewage sector's start and close: the sector start, the connection
// step, loading through the start-up dialog, showing and leaving the sector
// and program end.
#include "abwasser/aw_registrierung.h"
#include "abwasser/cux_aw.h"

#include "abwasser/aw_formular_dienste.h"
#include "abwasser/aw_verbindung.h"
#include "abwasser/caweinstellungen.h"
#include "abwasser/cawrechte.h"
#include "abwasser/cawthread.h"
#include "abwasser/cawverwaltung.h"
#include "abwasser/db/cawdatabase.h"
#include "abwasser/model/cawinfobasis.h"
#include "abwasser/model/cawnetze.h"
#include "abwasser/model/cawschluessel.h"
#include "abwasser/model/cawstoerung.h"
#include "abwasser/model/cawstoerungen.h"
#include "abwasser/model/registrierung_abwasser.h"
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
#include "foundation/steuer/verzeichnisse.h"

#include <QCoreApplication>
#include <QDockWidget>
#include <QMainWindow>

namespace {

constexpr const char* BREITE_DATENBAUM = "/Privat/Abwasser/Datenbaum/Breite_Datenbaum";

// Holds the one module pointer, null until the first start. It is returned by reference so that
// starte_abwasser can set it, while gib_aw_modul hands out only its value.
CUX_AW*& modul_zeiger()
{
    static CUX_AW* modul = nullptr;
    return modul;
}

// Fits starte_abwasser to the signature that setze_sektorstart takes. anlauf becomes keine_daten,
// so a start with anlauf set does not load data here.
CSektorModul* starte_als_sektor(QMainWindow* hauptfenster, CMainWindowInterface* fenster, bool flag, bool anlauf)
{
    (void)flag;
    return starte_abwasser(hauptfenster, fenster, anlauf);
}

// If the search finds nothing, the bare file name is returned instead of an empty path.
CQString support_pfad(const char* name)
{
    const QString pfad = suche_support_datei(QString::fromLatin1(name), true, true);
    return CQString(pfad.isEmpty() ? QString::fromLatin1(name) : pfad);
}

// The statistics catalogues and the fault check rules of the support folder.
void lese_kataloge_und_regeln()
{
    CQCat* cat = CQCat::gib_instanz();
    // Errors of the catalogue are caught here, so that a bad file is reported and the check rules
    // are still loaded afterwards.
    try {
        CAWInfoBasis::setze_katalogdatei(support_pfad("abwasser_statistik.inf"));
        lese_alle_infobasen();
        cat->info(CQString(CUX_AW::tr("'abwasser_statistik.inf' eingelesen")));
    } catch (CFehlerBasis& fehler) {
        cat->error(CQString(CUX_AW::tr("Fehler beim Lesen der Datei 'abwasser_statistik.inf'")));
        fehler.melde(true);
    }
    // Logs its own failure.
    (void)lade_aw_pruefregeln();
}

}  // namespace

CUX_AW* gib_aw_modul() { return modul_zeiger(); }

void registriere_abwasser_modul() { setze_sektorstart(4, &starte_als_sektor); }

// The first call creates the module; later calls reuse it and only repeat the reading of the
// database description and the lists and the display. The module is returned even if it could not
// connect.
CUX_AW* starte_abwasser(QMainWindow* hauptfenster, CMainWindowInterface* hauptfensterobjekt, bool keine_daten)
{
    CQCat* cat = CQCat::gib_instanz();
    if (CAWDataBase* db = gib_aw_datenbank()) {
        try {
            if (db->lese_datenbeschreibung())
                cat->info(CQString(CUX_AW::tr("Datenbankbeschreibung Orvesta-Abwasser eingelesen")));
            else
                cat->error(CQString(CUX_AW::tr("Fehler beim Einlesen der Orvesta-Abwasser Datenbankbeschreibung")));
        } catch (CFehlerBasis& fehler) {
            cat->error(CQString(CUX_AW::tr("Fehler beim Einlesen der Orvesta-Abwasser Datenbankbeschreibung")));
            fehler.melde(true);
        }
    } else {
        cat->error(CQString(CUX_AW::tr("Orvesta-Abwasser-Datenbank ist nicht verbunden")));
    }

    CUX_AW*& modul = modul_zeiger();
    if (!modul) {
        // The pointer is set before the catalogues are read and the connection is made, so code
        // called from there already gets the module from gib_aw_modul. It also stays set after a
        // failed connection, so a later call does not try again; lese_datenbank_neu can catch up
        // on that.
        modul = new CUX_AW(hauptfenster, hauptfensterobjekt);
        lese_kataloge_und_regeln();
        if (modul->verbinde()) {
            if (!keine_daten) modul->lade_daten();
            modul->baue_menues();
        }
    }

    // The lists are emptied first because this part runs on each call, not just when the module is
    // created.
    loesche_mitarbeiterlisten();
    lese_systemliste(QStringLiteral("abwasser_mitarbeiter.txt"), QT_TRANSLATE_NOOP("QObject", "Einlesen Mitarbeiter Abwasser..."),
                     QT_TRANSLATE_NOOP("QObject", "Mitarbeiter eingelesen"), &lese_mitarbeiterlisten, true);
    lese_systemliste(QStringLiteral("abwasser_meldungsinhalt.txt"),
                     QT_TRANSLATE_NOOP("QObject", "Einlesen Meldungsinhalt Abwasser..."),
                     QT_TRANSLATE_NOOP("QObject", "Meldungsinhalt eingelesen"), &lese_meldungsinhalte, true);

    // Without a database object the sector is not shown, but the caller still gets the module.
    if (gib_aw_datenbank()) {
        modul->zeige_modul();
        zeige_sektordock(modul->gib_dock(), BREITE_DATENBAUM);
    }
    return modul;
}

// The network operators are read first, and a failure there ends the step before any attempt to
// connect. An existing connection is used as it is; verbinde_aw_datenbank is called only when
// there is none.
bool CUX_AW::verbinde()
{
    CQCat* cat = CQCat::gib_instanz();
    zeige_status(CQString(tr("Einlesen Abwassernetzbetreiber...")));
    try {
        importiere_netzbetreiber();
        cat->info(CQString(tr("Abwassernetzbetreiber eingelesen")));
    } catch (CFehlerBasis& fehler) {
        cat->error(CQString(tr("Fehler beim Lesen der Abwassernetzbetreiber")));
        fehler.melde(true);
        return false;
    }

    zeige_status(CQString(tr("Verbinde Abwasser-Datenbank")));
    if (mit_benutzerverwaltung() && !ist_bv_datenbank_offen()) {
        CQMessageBox::critical(gib_hauptwidget(), gib_programmname(),
                               CQString(tr("Benutzerverwaltungs-Datenbank ist nicht verbunden, daher keine "
                                           "Verbindung zur Abwasser-Datenbank zulässig !")));
    } else if (!ist_aw_db_verbunden() && !verbinde_aw_datenbank()) {
        zeige_protokollfenster();
        // Switched off before the modal box, so that the user does not face it with a wait cursor.
        setze_wartecursor(false);
        const CQString text(tr("Verbindung zur Abwasser-Datenbank fehlgeschlagen"));
        cat->error(text);
        CQMessageBox::critical(gib_hauptwidget(), gib_programmname(), text);
        return false;
    }

    uebernimm_verbindung();
    return true;
}

// Brings tab, working key and menus into their starting state for a connection. lese_datenbank_neu
// calls it too, so evu and network number of the working key are cleared on each reload as well.
void CUX_AW::uebernimm_verbindung()
{
    if (fdock) fdock->setze_tab(gib_sv_abwasser_baumtab().gib_wert() != 0 ? 1 : 0);

    unsigned jahr = gib_sv_abwasser_erfassungsjahr().gib_wert();
    // A stored year below 2008, including 0, is replaced by the year of fdatum and written back.
    // With 0 stored and fdatum in 2024 the setting becomes 2024, while a stored 2008 is kept.
    if (jahr < 2008) {
        jahr = static_cast<unsigned>(fdatum.year());
        gib_sv_abwasser_erfassungsjahr().setze_wert(jahr);
    }
    fschluessel->setze_jahr(static_cast<int>(jahr));
    fschluessel->setze_evunr(CQString());
    fschluessel->setze_netz_nr(CQString());

    setze_wartecursor(false);
    zeige_status(CQString());
    baue_menues();
}

// The page is searched for each time rather than remembered, so the result is null as long as it
// does not exist. findChild looks through the whole tree of children, not just the direct ones.
CAWRechte* CUX_AW::gib_rechteseite() const
{
    if (!fverwaltung || !gib_qt_hauptfenster()) return nullptr;
    return gib_qt_hauptfenster()->findChild<CAWRechte*>();
}

// Can make up for the loading that starte_abwasser leaves out when keine_daten is set.
void CUX_AW::lade_anlaufdaten()
{
    // Nothing to load while the sector is not connected.
    if (gib_aw_datenbank() && ist_aw_db_verbunden()) lade_daten();
}

void CUX_AW::lade_daten()
{
    zeige_status(CQString(tr("Daten Einlesen")));
    fstartdialog = new CABWThread(gib_hauptwidget());
    // The loading is started before exec, which then blocks until the dialog is closed; the tree
    // is refreshed only after that. lese_datenbank_neu works the same way with another load mode.
    fstartdialog->starte(AW_LADEN_INITIALISIERUNG);
    fstartdialog->exec();
    if (gib_aw_datenbank()) aktualisiere_datenbaum();
    zeige_status(CQString());
}

void CUX_AW::lese_datenbank_neu()
{
    // A connection made on the database page counts as a connection of the
    // module: a first start that could not connect gets its menus now.
    if (ist_aw_db_verbunden()) uebernimm_verbindung();
    // The wait cursor covers only the clearing and is off again before the dialog opens. The
    // collections are emptied here as well, so a reload does not depend on an earlier
    // verwerfe_daten.
    setze_wartecursor(true);
    CAWNetze::loesche_alle_netze();
    CAWStoerung::loesche_alle_stoerungen();
    setze_wartecursor(false);
    zeige_status(CQString(tr("Daten Einlesen")));
    fstartdialog = new CABWThread(gib_hauptwidget());
    fstartdialog->starte(AW_LADEN_DATENBANK);
    fstartdialog->exec();
    aktualisiere_datenbaum();
    zeige_status(CQString());
}

void CUX_AW::zeige_modul()
{
    setze_app_modus(4);
    setze_ux_modus(4);
    aktiviere_aw_interface();
    const CQString anwender = gib_anwender();
    // An empty user name is not passed on, so it cannot overwrite one that is already set.
    if (!anwender.isEmpty()) setze_anwender(anwender);
    baue_dateimenue();
    zeige_menues(true);
    fuege_toolbars_ein();
    // Without a rights page of this sector, the current page known to CBasisRechte is left as it
    // is.
    if (CAWRechte* seite = gib_rechteseite()) CBasisRechte::setze_aktuelle_rechteseite(seite);
}

void CUX_AW::verlasse_modul() { verlasse_sektor(); }

// The windows are closed while the database is still connected, and the connection is cut last.
// The tab is stored as 0 or 1, with 0 when there is no dock, and uebernimm_verbindung reads it
// back at the next connection.
void CUX_AW::beende_modul()
{
    schliesse_alle_fenster();
    gib_sv_abwasser_toolbareingeblendet().setze_wert(gib_toolbar_zustaende().toStdString());
    gib_sv_abwasser_baumtab().setze_wert(fdock && fdock->gib_tab() != 0 ? 1u : 0u);
    trenne_aw_datenbank();
}

// Has an effect only once SlotEigenschaftenTab has created the dialog.
void CUX_AW::aktualisiere_einstellungsseiten()
{
    if (feinstellungen) feinstellungen->baue_seiten_auf(true);
}
