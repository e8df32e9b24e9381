/*
 * Runs the settings page for the district-heating database: connection data, connecting and
 * disconnecting, locks and maintenance. lese_einstellungen fills the fields from the stored
 * settings, and uebernehme_einstellungen stores them again before a connect. Work common to the
 * sector pages lies in shared functions, which get this module's part as callbacks. When such a
 * function reports success after a connection switch or a lock release, aktualisiere_anzeige
 * brings the page in line with the connection state.
 */
#include "fernwaerme/cfwdbsetting.h"

#include "ui_FWdatabase.h"

#include "fernwaerme/cfwimport.h"
#include "fernwaerme/cfwsqlthread.h"
#include "fernwaerme/cfwthread.h"  // complete type of the module's loading dialog
#include "fernwaerme/cux_fw.h"
#include "fernwaerme/db/cfwdatabase.h"
#include "fernwaerme/fw_verbindung.h"
#include "sektor/sektor_dbseite.h"
#include "zevav/app/dbseite_intern.h"

#include "foundation/core/fangen.h"
#include "foundation/db/ccdatabase.h"
#include "foundation/db/datenbankauswahl.h"
#include "foundation/db/datenbanktyp.h"
#include "foundation/gui/allgemeinhilfen.h"
#include "foundation/gui/covmisc.h"
#include "foundation/steuer/cqcat.h"
#include "foundation/widgets/ccombobox.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QSignalBlocker>
#include <QSpinBox>

namespace {

QString tr_s(const char* text) { return QCoreApplication::translate("CFWDbSetting", text); }


// Derived from the stored driver name on each call, so a new driver must be stored before anything
// that asks for the type.
int gespeicherte_art() { return gib_datenbanktyp(gib_fw_db_treiber()); }

void gib_debuglevel_weiter()
{
    // Without a connection there is nothing to pass the level to.
    if (CCDataBase* verbindung = gib_fw_db_verbindung())
        verbindung->setze_sql_debug(gib_fw_sql_debuglevel());
}

// Closes all district-heating windows and discards the loaded data.
void leere_daten()
{
    if (CUX_FW* modul = CUX_FW::gib_instanz())
        modul->leere_daten();
}

// The district-heating side of the maintenance actions.
SSektorDbWartung fw_wartung()
{
    // The callbacks capture nothing and fetch the database object only when they run, so they work
    // on the one that exists at that moment. For the actions that need this object, a missing one
    // counts as failure.
    SSektorDbWartung w;
    w.sektor = tr_s("Fernwärme");
    w.ist_verbunden = [] { return ist_fw_datenbank_verbunden(); };
    w.gib_debuglevel_weiter = gib_debuglevel_weiter;
    w.leere_daten = leere_daten;
    w.loesche_eigene_sperren = [] {
        CFWDataBase* db = gib_fw_datenbank();
        if (!db)
            return false;
        // Each kind is released even when the other failed.
        const bool stoerungen = db->DeleteLocksStoerung(true, CQString());
        const bool netze = db->DeleteLocksNetz(true, CQString());
        return stoerungen && netze;
    };
    w.loesche_daten = [] {
        CFWDataBase* db = gib_fw_datenbank();
        return db && db->LoescheDaten();
    };
    w.baue_tabellen_neu = [] {
        CFWDataBase* db = gib_fw_datenbank();
        return db && db->erzeuge_tabellen_neu(true);
    };
    w.pruefe_verbindung = [] { return pruefe_fw_verbindung(true); };
    w.fuehre_skript_aus = [](const QString& datei) { return CFWImport::ausfuehrenSQLScript(datei); };
    return w;
}

}  // namespace

// ui is a reference to the form created here and fform gets its address. Members are initialised
// in the order of their declaration, so ui has to be declared before fform.
CFWDbSetting::CFWDbSetting(QWidget* eltern, const CQString& name, Qt::WindowFlags flags)
    : CWidget(eltern, name, flags), ui(*new Ui_FWdatabase), fform(&ui)
{
    // setupUi creates the widgets that the later steps use, so it comes first. lese_einstellungen
    // must precede aktualisiere_anzeige because it stores the driver whose type the latter reads
    // back.
    ui.setupUi(this);
    verbinde_sektor_dbseite(this);
    lese_einstellungen();
    aktualisiere_anzeige();
    setze_sektor_dienstknoepfe(ui);
}

CFWDbSetting::~CFWDbSetting() = default;

int CFWDbSetting::gib_datenbankart(int index) const { return gib_typ_zur_auswahl(fdatenbankarten, index); }

void CFWDbSetting::lese_einstellungen()
{
    zeige_sektor_dbfelder(ui, gib_fw_db_host(), gib_fw_db_name(), gib_fw_db_benutzer(), gib_fw_db_passwort(),
                          gib_fw_sql_debuglevel());
    // Mode 2: "ohne Datenbank" while "Zevav/ohneDatenbank" is on.
    setze_fw_db_treiber(fuelle_treiberauswahl(fdatenbankarten, ui.cDriver, gib_fw_db_treiber(), 2));
    {
        // Filling the box is not a user's change, so its signals stay blocked until the end of
        // this scope.
        const QSignalBlocker sperre(ui.xAutoTest);
        ui.xAutoTest->setChecked(ist_autom_tabellenpruefung());
    }
    aktiviere_verbindungssteuerung(true);
    ui.folderLabel->setText(gib_fw_dokumentenordner());
}

void CFWDbSetting::aktualisiere_anzeige()
{
    const int art = gespeicherte_art();
    const bool verbunden = ist_fw_datenbank_verbunden();
    // The connection state is read once, so the locks, the fields and the buttons all follow the
    // same value.
    setze_verbunden(verbunden);
    zeige_sektor_verbindungsknoepfe(ui, verbunden, art, "/Fernwaerme/DocUploadFolder");
}

void CFWDbSetting::setze_verbunden(bool verbunden)
{
    zeige_locks(verbunden);
    // The input fields are enabled only while there is no connection.
    aktiviere_eingabefelder(!verbunden);
}

void CFWDbSetting::zeige_locks(bool verbunden)
{
    // The button stays off on every early return and comes on only at the end, when a count is not
    // zero: 2 network locks and 0 fault locks enable it, 0 and 0 do not.
    ui.push_unlock->setEnabled(false);
    CFWDataBase* db = gib_fw_datenbank();
    if (!verbunden || !db) {
        ui.anz_lock_netze->setText(QStringLiteral("-"));
        ui.anz_lock_stoerungen->setText(QStringLiteral("-"));
        return;
    }
    ui.anz_lock_netze->setText(QStringLiteral("..."));
    ui.anz_lock_stoerungen->setText(QStringLiteral("..."));
    // Starting at 0 means that a count which writes nothing shows as 0 and does not enable the
    // button.
    int netze = 0;
    int stoerungen = 0;
    db->CountLocksNetz(true, netze);
    db->CountLocks(true, stoerungen);
    ui.anz_lock_netze->setText(QString::number(netze));
    ui.anz_lock_stoerungen->setText(QString::number(stoerungen));
    ui.push_unlock->setEnabled(netze != 0 || stoerungen != 0);
}

void CFWDbSetting::aktiviere_eingabefelder(bool an)
{
    // The keys are passed as a bare array, so only their position tells them apart: host, name,
    // user, password, driver.
    static const char* const schluessel[5] = {"/Fernwaerme-DB/DB-Host", "/Fernwaerme-DB/DB-Name",
                                              "/Fernwaerme-DB/DB-User", "/Fernwaerme-DB/DB-Passwort",
                                              "/Fernwaerme-DB/DB-Treiber"};
    aktiviere_sektor_eingabefelder(ui, an, schluessel);
}

void CFWDbSetting::aktiviere_verbindungssteuerung(bool an) { aktiviere_sektor_verbindungssteuerung(ui, an); }

bool CFWDbSetting::uebernehme_einstellungen()
{
    const int art = gib_datenbankart(ui.cDriver->currentIndex());
    // The driver is stored before the fields are read and stays stored even if they are rejected.
    // The other values are stored only when all fields could be read.
    setze_fw_db_treiber(gib_treibername(art));
    SSektorDbFelder felder;
    if (!lies_sektor_dbfelder(this, ui, art, felder))
        return false;
    setze_fw_db_host(felder.host);
    setze_fw_db_name(felder.name);
    setze_fw_db_benutzer(felder.benutzer);
    // Stored only in its coded form.
    setze_fw_db_passwort(felder.passwort);
    setze_fw_sql_debuglevel(felder.debuglevel);
    return true;
}

void CFWDbSetting::SlotDatabase()
{
    // Adapts the references of the shared function to the pointers that zaehle_offene_fenster
    // takes.
    const auto zaehle = [](int& netzfenster, int& netze, int& stoerungsfenster, int& stoerungen) {
        zaehle_offene_fenster(&netzfenster, &netze, &stoerungsfenster, &stoerungen);
    };
    const auto lies_neu = [] {
        if (CUX_FW* modul = CUX_FW::gib_instanz())
            datenbank_neu_einlesen(modul);
    };
    // The settings are taken over first; if that fails, no connection is tried.
    const auto verbinde = [this] { return uebernehme_einstellungen() && verbinde_fw_datenbank(); };
    // The shared function gets the present state and one callback for each step: counting open
    // windows, discarding data, disconnecting, connecting and reading again. The page is refreshed
    // only when it returns true.
    if (schalte_sektor_db(this, "CFWDbSetting", ist_fw_datenbank_verbunden(),
                          zaehle, leere_daten, trenne_fw_datenbank, verbinde, lies_neu))
        aktualisiere_anzeige();
}

void CFWDbSetting::SlotUnlock()
{
    if (entferne_eigene_sektorsperren(this, fw_wartung()))
        aktualisiere_anzeige();
}

void CFWDbSetting::SlotAutoTest(bool an) { setze_autom_tabellenpruefung(an); }

// Stores the same setting as SlotAutoTest, but takes the state from the box instead of an
// argument.
void CFWDbSetting::xAutoTest_slot() { setze_autom_tabellenpruefung(ui.xAutoTest->isChecked()); }

void CFWDbSetting::dbdriverauswahl_slot(int index)
{
    const int art = gib_datenbankart(index);
    // Must come before aktualisiere_anzeige, which gets the type from the stored driver and not
    // from the list.
    setze_fw_db_treiber(gib_treibername(art));
    ui.filpushButton->setToolTip(gib_dateiauswahl_text(art));
    // Without a database there is nothing to connect to, so the connection controls are switched
    // off for that choice.
    aktiviere_verbindungssteuerung(art != eOhneDatenbank);
    aktualisiere_anzeige();
}

void CFWDbSetting::dbauswahl_slot() { waehle_sektor_dbdatei(this, ui, gespeicherte_art()); }

// The value is read from the spin box; the signal's argument is not used.
void CFWDbSetting::sqldebug_slot(int) { setze_fw_sql_debuglevel(ui.sSQLdebug->value()); }

void CFWDbSetting::docfolder_slot()
{
    const QString ordner = waehle_sektor_dokumentenordner(this, gib_fw_dokumentenordner(), "CFWDbSetting");
    // An empty result leaves the stored folder and the label as they were.
    if (ordner.isEmpty())
        return;
    setze_fw_dokumentenordner(CQString(ordner));
    ui.folderLabel->setText(ordner);
}

// ---- the service functions ----

void CFWDbSetting::slotShow_SQL()
{
    // Without a connection the listing runs on a temporary, unopened one of
    // the stored driver; the database object stays with its description and
    // gets the connection of the next connect.
    CCDataBase* temporaer = nullptr;
    // There are three cases: no connection gets a temporary one with a database object on it, a
    // connection without a database object gets that object, and if both exist they are used as
    // they are.
    if (!gib_fw_db_verbindung()) {
        temporaer = new CCDataBase(gib_fw_db_treiber(), CQString(FW_DB_ANZEIGENAME), CQString("Fernwärme-SQL"), true);
        erzeuge_fw_datenbank(temporaer);
        setze_fw_db_verbindung(temporaer);
    } else if (!gib_fw_datenbank()) {
        erzeuge_fw_datenbank(gib_fw_db_verbindung());
    }
    {
        // The dialog is a child of this page and exec runs an event loop, in which it could be
        // destroyed along with its parent. The QPointer then turns null, and deleting null does
        // nothing.
        QPointer<CFWSQLThread> dialog = new CFWSQLThread(this, CQString());
        // Must come before exec, which returns only when the dialog is closed.
        dialog->starte_sql_ausgabe();
        dialog->exec();
        delete dialog.data();
    }
    // Taken out only after the dialog is gone, so the listing has its connection to the end. A
    // connection that existed before stays in place.
    if (temporaer)
        tausche_fw_db_verbindung(temporaer, nullptr);
}

// Like the two slots below, this only supplies the module's callbacks; whether and when one runs
// is up to the shared function.
void CFWDbSetting::AusfuehrenSQL_slot() { fuehre_sektorskript_aus(this, fw_wartung()); }

void CFWDbSetting::clearaktion_slot() { loesche_sektordaten(this, fw_wartung()); }

void CFWDbSetting::slotCreateTables() { baue_sektortabellen_neu(this, fw_wartung()); }
