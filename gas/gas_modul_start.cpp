// The gas sector's start and close: first-start reading, activation,
// loading through the loading dialog, leaving the sector and program end.
#include "gas/cux_gas.h"
#include "gas/gas_registrierung.h"

#include "gas/cgaseinstellungen.h"
#include "gas/cgasrechte.h"
#include "gas/cgasthread.h"
#include "gas/cgaszusatzdb.h"
#include "gas/gas_formular_dienste.h"
#include "gas/db/cgasdatabase.h"
#include "gas/db/gas_db_verbinden.h"
#include "gas/model/cgasinfobasis.h"
#include "gas/model/cgasnetzbetreiberdata.h"
#include "gas/model/cgasnetze.h"
#include "gas/model/cgasschluessel.h"
#include "gas/model/cgasstoerung.h"
#include "gas/model/codorierungen.h"
#include "gas/model/gas_verbindung.h"
#include "gas/model/registrierung_gas.h"
#include "sektor/csektorstart.h"

#include "users/db/cbvdatabase.h"
#include "users/rechte/cmitarbeiter.h"
#include "zevav/app/programm_hilfe.h"

#include "foundation/core/cfehler.h"
#include "foundation/core/fangen.h"
#include "foundation/db/ccdatabase.h"
#include "foundation/einstellungen/anmeldung.h"
#include "foundation/gui/cbasisrechte.h"
#include "foundation/gui/covmisc.h"
#include "foundation/shell/camisc.h"
#include "foundation/shell/cqmenu.h"
#include "foundation/steuer/cqcat.h"
#include "foundation/steuer/cqstringsteuer.h"
#include "foundation/steuer/cvariablebasis.h"
#include "foundation/steuer/sprachcode.h"
#include "foundation/steuer/verzeichnisse.h"

#include <QCoreApplication>
#include <QDockWidget>
#include <QFileInfo>
#include <QLabel>
#include <QMainWindow>

namespace {

// Holds the one gas module. Handing out a reference lets starte_gasmodul set the pointer, while
// gib_gas_modul just reads it; it is null until the first start.
CUX_Gas*& modul_zeiger()
{
    static CUX_Gas* modul = nullptr;
    return modul;
}

// Looks the text up in the "QObject" context, whereas tr inside CUX_Gas uses the class's own
// context. Changing one for the other would miss the translation.
QString tr_q(const char* text) { return QCoreApplication::translate("QObject", text); }

// The main window knows the module only as a sector module: the message
// list it refreshes after each start is refreshed here.
CSektorModul* starte_als_sektor(QMainWindow* hauptfenster, CMainWindowInterface* fenster, bool flag, bool anlauf)
{
    // anlauf arrives as ohne_laden: the data is then not read here but later, by lade_anlaufdaten.
    CUX_Gas* modul = starte_gasmodul(hauptfenster, fenster, flag, anlauf);
    if (modul) modul->SlotAktualisiereMeldungsliste();
    return modul;
}

// Connected already (from the database settings page): a new connection
// would leave the database object's queries on the closed one.
bool gas_db_offen()
{
    CCDataBase* verbindung = gib_gas_verbindung();
    return gib_gas_datenbank() && verbindung && verbindung->ist_offen();
}

void zeige_datendock(CUX_Gas* modul)
{
    zeige_sektordock(modul->gib_dock(), "/Privat/Gas/Datenbaum/Breite_Datenbaum");
}

}  // namespace

CUX_Gas* gib_gas_modul() { return modul_zeiger(); }

// Enters the gas functions under sector number 1, the same number that aktiviere_modul sets as
// program mode. The lambda is there because the filler is called with a reference and
// fuelle_kennziffernverzeichnis takes a pointer.
void registriere_gas_modul()
{
    setze_sektorstart(1, &starte_als_sektor);
    setze_kennziffern_fueller(1, [](CAwAuswahlliste& liste) { CUX_Gas::fuelle_kennziffernverzeichnis(&liste); });
}

// Runs on every switch to gas. The first call creates and initialises the module; later calls
// reuse it and go straight to employee lists and activation. Problems with the database
// description are logged and do not stop the start.
CUX_Gas* starte_gasmodul(QMainWindow* hauptfenster, CMainWindowInterface* fenster, bool flag, bool ohne_laden)
{
    CQCat* cat = CQCat::gib_instanz();
    if (CGasDataBase* db = gib_gas_datenbank()) {
        try {
            if (db->lese_beschreibung()) cat->info(CQString(CUX_Gas::tr("Datenbankbeschreibung Orvesta-Gas eingelesen")));
            else cat->error(CQString(CUX_Gas::tr("Fehler beim Einlesen der Orvesta-Gas Datenbankbeschreibung")));
        } catch (CFehlerBasis&) {
            cat->error(CQString(CUX_Gas::tr("Fehler beim Einlesen der Orvesta-Gas Datenbankbeschreibung")));
        }
    } else {
        cat->warn(CQString(CUX_Gas::tr("Orvesta-Gas-Datenbank ist noch nicht verbunden")));
    }

    CUX_Gas*& modul = modul_zeiger();
    if (!modul) {
        // The pointer is stored before the initialisation, so gib_gas_modul already works during
        // it. If the initialisation fails, the module stays with finitialisiert false, and
        // nach_datenbankverbindung can complete it later.
        modul = new CUX_Gas(hauptfenster, fenster, flag);
        if (modul->initialisiere_modul()) {
            if (gib_gas_datenbank()) modul->melde_rechteseite_an();
            if (!ohne_laden) modul->lese_daten_ein();
            modul->baue_menues();
        }
    }

    // Every switch to gas makes the gas evaluation answers current, also
    // while the gas database is still to be set up.
    aktiviere_gas_auswertungsschnittstelle();

    // Dropped on each call before the gas list is read, so that entries from an earlier reading do
    // not stay beside the new ones.
    loesche_mitarbeiterlisten();
    lese_systemliste(QStringLiteral("gas_mitarbeiter.txt"), "Einlesen Mitarbeiter...", "Mitarbeiter eingelesen", &lese_mitarbeiterlisten);

    // Without a gas database the module is returned but not activated: mode, menus and dock stay
    // as they were until nach_datenbankverbindung takes over.
    if (gib_gas_datenbank()) {
        if (gib_ovmisc_kundenversion() == 24) {
            CMitarbeiter::lese();
            lese_systemliste(QStringLiteral("gas_telefonliste.txt"), "Einlesen zus. Telefonliste Gas...", "Telefonliste eingelesen",
                       &lese_telefonliste);
        }
        modul->aktiviere_modul();
        zeige_datendock(modul);
    }
    return modul;
}

// Makes up for a start with ohne_laden. After a failed initialisation it does nothing.
void CUX_Gas::lade_anlaufdaten()
{
    if (finitialisiert) lese_daten_ein();
}

// Continues a start that had no database: completes the initialisation if it is still open, then
// activates the module.
void CUX_Gas::nach_datenbankverbindung()
{
    if (!finitialisiert) {
        if (!initialisiere_modul()) return;
        melde_rechteseite_an();
    }
    // If another sector is in front, the module is ready but must not take over menus and mode.
    if (gib_app_modus() != 1 || !gib_gas_datenbank()) return;
    aktiviere_modul();
    zeige_datendock(this);
}

// Prepares catalogues, net operators, connections and start values. False comes from missing net
// operators or a failed gas connection; an unreadable catalogue file or a failed GIS connection is
// reported and the work goes on. finitialisiert is set at the end, so after a false the whole
// method can be run again.
bool CUX_Gas::initialisiere_modul()
{
    CQCat* cat = CQCat::gib_instanz();
    zeige_status(CQString(tr("Einlesen 'gas_statistik.inf'...")));
    try {
        const QString pfad = suche_support_datei(QStringLiteral("gas_statistik.inf"), true, true);
        // If the search finds no file, the bare name is used, so a later read error still names
        // the file expected.
        CGasInfoBasis::setze_katalogdatei(CQString(pfad.isEmpty() ? QStringLiteral("gas_statistik.inf") : pfad));
        // The catalogues come into being on first use; read all of them.
        (void)gib_gaskatalog_druckstufe();
        CGasInfoBasis::lese_alle_kataloge();
        cat->info(CQString(tr("'gas_statistik.inf' eingelesen")));
    } catch (CFehlerBasis&) {
        cat->error(CQString(tr("Fehler beim Lesen der Datei 'gas_statistik.inf'")));
    }

    zeige_status(CQString(tr("Einlesen Gasnetzbetreiber...")));
    try {
        CGasNetzBetreiberData::importiere_netzbetreiber();
        cat->info(CQString(tr_q("Gasnetzbetreiber eingelesen")));
    } catch (CFehlerBasis&) {
        cat->error(CQString(tr("Fehler beim Lesen der Gasnetzbetreiber")));
        return false;
    }

    zeige_status(CQString(tr("Verbinde Gas-Datenbank")));
    // With user management on but its database closed, the gas connection is not attempted; the
    // user is told and the initialisation still continues. In the other branch an already open gas
    // connection is kept and a new one made just when there is none.
    if (mit_benutzerverwaltung() && !ist_bv_datenbank_offen()) {
        CQMessageBox::critical(gib_hauptwidget(), gib_programmname(),
                               CQString(tr("Benutzerverwaltungs-Datenbank ist nicht verbunden, daher keine "
                                           "Verbindung zur Gas-Datenbank zulässig !")));
    } else if (!gas_db_offen() && !verbinde_gas_db()) {
        zeige_protokollfenster();
        setze_wartecursor(false);
        cat->error(CQString(tr("Verbindung zur Gas-Datenbank fehlgeschlagen")));
        CQMessageBox::critical(gib_hauptwidget(), gib_programmname(),
                               CQString(tr("Verbindung zur GAS-Datenbank fehlgeschlagen")));
        return false;
    }

    // Customer version 1 alone uses this second database. Its failure is shown but does not return
    // false.
    if (gib_ovmisc_kundenversion() == 1) {
        zeige_status(CQString(tr("Verbinde GIS-Datenbank")));
        if (!verbinde_gaszusatz_db()) {
            zeige_protokollfenster();
            setze_wartecursor(false);
            const CQString text(tr("Verbindung zur GIS-Datenbank fehlgeschlagen"));
            cat->error(text);
            CQMessageBox::critical(gib_hauptwidget(), gib_programmname(), text);
        }
    }

    if (fdatendock) fdatendock->setze_baumtab(gib_sv_gas_baumtab().gib_wert() == 0 ? 0 : 1);

    unsigned jahr = gib_sv_gas_erfassungsjahr().gib_wert();
    // A year below 2008, also the 0 of an unset value, is replaced by the year of fdatum and
    // saved. A stored 2007 is replaced, a stored 2008 stays.
    if (jahr < 2008) {
        jahr = static_cast<unsigned>(fdatum.year());
        gib_sv_gas_erfassungsjahr().setze_wert(jahr);
    }
    *fschluessel = CGasSchluessel(99999999, CQString(), CQString(), static_cast<int>(jahr));

    setze_wartecursor(false);
    zeige_status(CQString());
    finitialisiert = true;
    baue_menues();
    return true;
}

// Brings gas to the front. The mode comes first because other methods, such as
// SlotAktualisiereMeldungsliste, test for mode 1.
void CUX_Gas::aktiviere_modul()
{
    setze_app_modus(1);
    setze_ux_modus(1);
    aktiviere_gas_auswertungsschnittstelle();
    const CQString anwender = gib_anwender();
    if (!anwender.isEmpty()) setze_anwender(anwender);
    baue_dateimenue();
    zeige_menues(true);
    // Comes after zeige_menues(true), so that showing the menus cannot bring the entry back for
    // the other customer versions.
    if (feintrag_vadro && gib_ovmisc_kundenversion() != 1) feintrag_vadro->setVisible(false);
    fuege_toolbars_ein();
    melde_rechteseite_an();
}

// Makes the gas rights page in the main window the current one. Without fverwaltung, main window
// or page it does nothing, so it can be called at several points of the start.
void CUX_Gas::melde_rechteseite_an()
{
    if (!fverwaltung || !gib_qt_hauptfenster()) return;
    if (auto* seite = gib_qt_hauptfenster()->findChild<CGasRechte*>()) CBasisRechte::setze_aktuelle_rechteseite(seite);
}

// Reads the data through the loading dialog. The reading is started before exec, which then holds
// this method until the dialog closes; so the tree is filled after that.
void CUX_Gas::lese_daten_ein()
{
    zeige_status(CQString(tr("Daten Einlesen")));
    delete fladedialog;
    fladedialog = new CGasThread(gib_hauptwidget());
    // The dialog must outlive its closing, because fladedialog keeps pointing to it and the next
    // load deletes it. If Qt deleted it on close, that delete would hit freed memory.
    fladedialog->setAttribute(Qt::WA_DeleteOnClose, false);
    fladedialog->starte_einlesen(GAS_LADEN_INITIALISIERUNG);
    fladedialog->exec();
    if (gib_gas_datenbank()) aktualisiere_datenbaum();
    zeige_status(CQString());
}

// Drops the loaded nets and faults and reads again, with a loading mode that is asked for at run
// time instead of the fixed one of the first load.
void CUX_Gas::lese_datenbank_neu_ein()
{
    setze_wartecursor(true);
    CGasNetze::loesche_alle();
    CGasStoerung::loesche_alle_stoerungen();
    setze_wartecursor(false);
    zeige_status(CQString(tr("Daten Einlesen")));
    delete fladedialog;
    fladedialog = new CGasThread(gib_hauptwidget());
    fladedialog->setAttribute(Qt::WA_DeleteOnClose, false);
    fladedialog->starte_einlesen(gib_gas_lademodus_neu_einlesen());
    fladedialog->exec();
    aktualisiere_datenbaum();
    zeige_status(CQString());
}

void CUX_Gas::aktualisiere_datenbaum()
{
    if (fdatendock) fdatendock->fuelle_baeume();
}

void CUX_Gas::schliesse_modul()
{
    verlasse_sektor();
    setze_statustext(QString());
}

// Saves toolbars and tree tab for the next start. Disconnecting comes last, so windows being
// closed still find the database open.
void CUX_Gas::beim_programmende()
{
    schliesse_alle_fenster();
    gib_sv_gas_toolbareingeblendet().setze_wert(gib_toolbar_zustaende().toStdString());
    // Stored as 0 or 1, matching what initialisiere_modul reads: tab 0 stays 0, tabs 1 and 2 both
    // become 1, so after leaving on the odorisation tab the next start shows the faults.
    gib_sv_gas_baumtab().setze_wert(fdatendock && fdatendock->gib_baumtab() != 0 ? 1u : 0u);
    trenne_gas_db();
}

void CUX_Gas::erneuere_einstellungsdialog()
{
    // If the dialog has not been opened yet there is nothing to refresh, as SlotEigenschaftenTab
    // builds it on first use.
    if (feinstellungen) feinstellungen->initialisiere(true);
}
