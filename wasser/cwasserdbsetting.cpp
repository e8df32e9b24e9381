#include "wasser/cwasserdbsetting.h"

#include "ui_wasserdatabase.h"

#include "sektor/sektor_dbseite.h"
#include "wasser/cwasserimport.h"
#include "wasser/cwassersqlthread.h"
#include "wasser/cux_wasser.h"
#include "wasser/db/cwasserdatabase.h"
#include "wasser/wasser_verbindung.h"
#include "zevav/app/dbseite_intern.h"

#include "foundation/db/ccdatabase.h"
#include "foundation/db/datenbankauswahl.h"
#include "foundation/db/datenbanktyp.h"
#include "foundation/gui/covmisc.h"
#include "foundation/steuer/cqcat.h"
#include "foundation/widgets/ccombobox.h"

#include <QCoreApplication>
#include <QFileDialog>
#include <QPointer>
#include <QSignalBlocker>

namespace {

QString tr_s(const char* text) { return QCoreApplication::translate("CWasserDbSetting", text); }


int gespeicherte_art() { return gib_datenbanktyp(gib_wasser_db_treiber()); }

void gib_debuglevel_weiter()
{
    if (CCDataBase* verbindung = gib_wasser_verbindung())
        verbindung->setze_sql_debug(gib_wasser_sql_debuglevel());
}

// Closes all water windows and discards the loaded data.
void leere_wasserdaten()
{
    if (CUX_Wasser* modul = CUX_Wasser::gib_instanz())
        modul->leere_daten();
}

// The water side of the maintenance actions.
SSektorDbWartung wasser_wartung()
{
    SSektorDbWartung w;
    w.sektor = tr_s("Wasser");
    w.ist_verbunden = [] { return ist_wasser_db_verbunden(); };
    w.gib_debuglevel_weiter = gib_debuglevel_weiter;
    w.leere_daten = [] { leere_wasserdaten(); };
    w.loesche_eigene_sperren = [] {
        CWasserDataBase* db = gib_wasser_datenbank();
        if (!db)
            return false;
        // Each kind is released even when the other failed.
        const bool stoerungen = db->DeleteLocksStoerung(true, CQString());
        const bool netze = db->DeleteLocksNetz(true, CQString());
        return stoerungen && netze;
    };
    w.loesche_daten = [] {
        CWasserDataBase* db = gib_wasser_datenbank();
        return db && db->LoescheDaten();
    };
    w.baue_tabellen_neu = [] {
        CWasserDataBase* db = gib_wasser_datenbank();
        return db && db->erzeuge_tabellen(true);
    };
    w.pruefe_verbindung = [] { return pruefe_wasser_verbindung(true); };
    w.fuehre_skript_aus = [](const QString& datei) { return CWasserImport::ausfuehrenSQLScript(CQString(datei)); };
    return w;
}

}  // namespace

CWasserDbSetting::CWasserDbSetting(QWidget* eltern, const CQString&, Qt::WindowFlags)
    : CWidget(eltern), ui(*new Ui_ui_wasserdatabase), fform(&ui)
{
    ui.setupUi(this);
    verbinde_sektor_dbseite(this);
    lese_einstellungen();
    aktualisiere_anzeige();
    setze_sektor_dienstknoepfe(ui);
}

CWasserDbSetting::~CWasserDbSetting() = default;

int CWasserDbSetting::gib_datenbankart(int index) const { return gib_typ_zur_auswahl(fdatenbankarten, index); }

void CWasserDbSetting::lese_einstellungen()
{
    zeige_sektor_dbfelder(ui, gib_wasser_db_host(), gib_wasser_db_name(), gib_wasser_db_user(), gib_wasser_db_passwort(),
                          gib_wasser_sql_debuglevel());
    // Without the entry for kind 6; an unknown name becomes "keine Angabe".
    setze_wasser_db_treiber(fuelle_treiberauswahl(fdatenbankarten, ui.cDriver, gib_wasser_db_treiber(), 0));
    {
        const QSignalBlocker sperre(ui.xAutoTest);
        ui.xAutoTest->setChecked(gib_wasser_db_autotest());
    }
    setze_verbindungsbedienung(true);
    ui.folderLabel->setText(gib_wasser_doc_ordner());
}

void CWasserDbSetting::aktualisiere_anzeige()
{
    const int art = gespeicherte_art();
    const bool verbunden = ist_wasser_db_verbunden();
    aktualisiere_zustand(verbunden);
    zeige_sektor_verbindungsknoepfe(ui, verbunden, art, "/Wasser/DocUploadFolder");
    // No count of an earlier connection stays in view.
    if (!verbunden) {
        ui.anz_lock_netze->setText(QStringLiteral("-"));
        ui.anz_lock_stoerungen->setText(QStringLiteral("-"));
    }
}

void CWasserDbSetting::aktualisiere_zustand(bool verbunden)
{
    verbunden = verbunden && ist_wasser_db_verbunden();
    aktualisiere_locks(verbunden);
    setze_eingabefelder(!verbunden);
}

void CWasserDbSetting::aktualisiere_locks(bool aktiv)
{
    CWasserDataBase* db = gib_wasser_datenbank();
    if (aktiv) {
        if (ist_wasser_db_verbunden() && db) {
            ui.anz_lock_netze->setText(QStringLiteral("..."));
            ui.anz_lock_stoerungen->setText(QStringLiteral("..."));
            int netze = 0;
            int stoerungen = 0;
            if (!db->CountLocksNetz(true, netze))
                netze = 0;
            if (!db->CountLocks(true, stoerungen))
                stoerungen = 0;
            ui.anz_lock_netze->setText(QString::number(netze));
            ui.anz_lock_stoerungen->setText(QString::number(stoerungen));
            aktiv = netze != 0 || stoerungen != 0;
        } else {
            ui.anz_lock_netze->setText(QString());
            ui.anz_lock_stoerungen->setText(QString());
            aktiv = false;
        }
    }
    ui.push_unlock->setEnabled(aktiv);
}

void CWasserDbSetting::setze_eingabefelder(bool an)
{
    static const char* const schluessel[5] = {"/Wasser-DB/DB-Host", "/Wasser-DB/DB-Name", "/Wasser-DB/DB-User",
                                              "/Wasser-DB/DB-Passwort", "/Wasser-DB/DB-Treiber"};
    aktiviere_sektor_eingabefelder(ui, an, schluessel);
}

void CWasserDbSetting::setze_verbindungsbedienung(bool an) { aktiviere_sektor_verbindungssteuerung(ui, an); }

bool CWasserDbSetting::pruefe_und_speichere()
{
    const int art = gib_datenbankart(ui.cDriver->currentIndex());
    setze_wasser_db_treiber(gib_treibername(art));
    SSektorDbFelder felder;
    if (!lies_sektor_dbfelder(this, ui, art, felder))
        return false;
    setze_wasser_db_host(felder.host);
    setze_wasser_db_name(felder.name);
    setze_wasser_db_user(felder.benutzer);
    // Stored only in its coded form.
    setze_wasser_db_passwort(felder.passwort);
    setze_wasser_sql_debuglevel(felder.debuglevel);
    return true;
}

void CWasserDbSetting::SlotDatabase()
{
    const auto zaehle = [](int& netzfenster, int& netze, int& stoerungsfenster, int& stoerungen) {
        if (CUX_Wasser* modul = CUX_Wasser::gib_instanz())
            modul->zaehle_offene_fenster(&netzfenster, &netze, &stoerungsfenster, &stoerungen);
    };
    const auto lies_neu = [] {
        if (CUX_Wasser* modul = CUX_Wasser::gib_instanz())
            modul->lese_datenbank_neu();
    };
    const auto verbinde = [this] { return pruefe_und_speichere() && verbinde_wasser_db(); };
    if (schalte_sektor_db(this, "CWasserDbSetting", ist_wasser_db_verbunden(),
                          zaehle, leere_wasserdaten, trenne_wasser_db, verbinde, lies_neu))
        aktualisiere_anzeige();
}

void CWasserDbSetting::SlotUnlock()
{
    if (entferne_eigene_sektorsperren(this, wasser_wartung()))
        aktualisiere_anzeige();
}

void CWasserDbSetting::SlotAutoTest(bool an) { setze_wasser_db_autotest(an); }

void CWasserDbSetting::xAutoTest_slot() { setze_wasser_db_autotest(ui.xAutoTest->isChecked()); }

void CWasserDbSetting::dbdriverauswahl_slot(int index)
{
    const int art = gib_datenbankart(index);
    setze_wasser_db_treiber(gib_treibername(art));
    ui.filpushButton->setToolTip(gib_dateiauswahl_text(art));
    fohne_datenbank = art == eOhneDatenbank;
    setze_verbindungsbedienung(!fohne_datenbank);
    aktualisiere_anzeige();
}

void CWasserDbSetting::dbauswahl_slot() { waehle_sektor_dbdatei(this, ui, gespeicherte_art()); }

void CWasserDbSetting::sqldebug_slot(int) { setze_wasser_sql_debuglevel(ui.sSQLdebug->value()); }

void CWasserDbSetting::docfolder_slot()
{
    const QString ordner = waehle_sektor_dokumentenordner(this, gib_wasser_doc_ordner(), "CWasserDbSetting");
    if (ordner.isEmpty())
        return;
    setze_wasser_doc_ordner(CQString(ordner));
    ui.folderLabel->setText(ordner);
}

// ---- the service functions ----

void CWasserDbSetting::slotShow_SQL()
{
    // Without a connection the listing runs on a temporary, unopened one of
    // the stored driver; the new database object keeps its description and
    // gets the connection of the next connect.
    CCDataBase* temporaer = nullptr;
    if (!gib_wasser_verbindung()) {
        temporaer = new CCDataBase(gib_wasser_db_treiber(), CQString(WASSER_DB_ANZEIGENAME), CQString(), true);
        erzeuge_wasser_datenbank(temporaer);
        setze_wasser_verbindung(temporaer);
    } else if (!gib_wasser_datenbank()) {
        erzeuge_wasser_datenbank(gib_wasser_verbindung());
    }
    {
        QPointer<CWasserSQLThread> dialog = new CWasserSQLThread(this, CQString(), 0);
        dialog->starte_sql_anzeige(0);
        dialog->exec();
        delete dialog.data();
    }
    if (temporaer)
        tausche_wasser_verbindung(temporaer, nullptr);
}

void CWasserDbSetting::AusfuehrenSQL_slot() { fuehre_sektorskript_aus(this, wasser_wartung()); }

void CWasserDbSetting::clearaktion_slot() { loesche_sektordaten(this, wasser_wartung()); }

void CWasserDbSetting::slotCreateTables() { baue_sektortabellen_neu(this, wasser_wartung()); }
