#include "abwasser/cawdbsetting.h"

#include "ui_AWdatabase.h"

#include "abwasser/aw_verbindung.h"
#include "abwasser/cawsqlthread.h"
#include "abwasser/aw_registrierung.h"
#include "abwasser/cawthread.h"
#include "abwasser/cux_aw.h"
#include "abwasser/db/cawdatabase.h"
#include "sektor/csektorsqlskript.h"
#include "sektor/sektor_dbseite.h"
#include "users/db/cbvdatabase.h"
#include "zevav/app/dbseite_intern.h"
#include "zevav/app/dbseite_skripte.h"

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

QString tr_s(const char* text) { return QCoreApplication::translate("CAWDbSetting", text); }


int gespeicherte_art() { return gib_datenbanktyp(gib_aw_db_treiber()); }

void gib_debuglevel_weiter()
{
    if (CCDataBase* verbindung = gib_aw_db_verbindung())
        verbindung->setze_sql_debug(gib_aw_sql_debuglevel());
}

// Closes all sewage windows and discards the loaded data.
void verwerfe_daten()
{
    if (CUX_AW* modul = gib_aw_modul())
        modul->verwerfe_daten();
}

}  // namespace

// The sewage side of the maintenance actions.
SSektorDbWartung CAWDbSetting::gib_wartung()
{
    SSektorDbWartung w;
    w.sektor = tr_s("Abwasser");
    w.ist_verbunden = [] { return ist_aw_db_verbunden(); };
    w.gib_debuglevel_weiter = gib_debuglevel_weiter;
    w.leere_daten = verwerfe_daten;
    w.loesche_eigene_sperren = [] {
        CAWDataBase* db = gib_aw_datenbank();
        if (!db)
            return false;
        // Each kind is released even when the other failed.
        const bool stoerungen = db->DeleteLocksStoerung(true, CQString());
        const bool netze = db->DeleteLocksNetz(true, CQString());
        return stoerungen && netze;
    };
    w.loesche_daten = [] {
        CAWDataBase* db = gib_aw_datenbank();
        return db && db->LoescheDaten();
    };
    w.baue_tabellen_neu = [] {
        CAWDataBase* db = gib_aw_datenbank();
        return db && db->erzeuge_tabellen(true);
    };
    w.pruefe_verbindung = [] { return ist_aw_datenbank_verbunden(true); };
    w.fuehre_skript_aus = [this](const QString& datei) { return ausfuehrenSQLScript(datei); };
    return w;
}


CAWDbSetting::CAWDbSetting(QWidget* eltern, const CQString&, Qt::WindowFlags flags)
    : QWidget(eltern, flags), ui(*new Ui_AWdatabase), fform(&ui)
{
    ui.setupUi(this);
    verbinde_sektor_dbseite(this);
    lade_einstellungen();
    aktualisiere_anzeige();
    setze_sektor_dienstknoepfe(ui);
}

CAWDbSetting::~CAWDbSetting() = default;

int CAWDbSetting::gib_datenbankart(int index) const { return gib_typ_zur_auswahl(fdatenbankarten, index); }

void CAWDbSetting::lade_einstellungen()
{
    zeige_sektor_dbfelder(ui, gib_aw_db_host(), gib_aw_db_name(), gib_aw_db_benutzer(), gib_aw_db_passwort(),
                          gib_aw_sql_debuglevel());
    // Mode 2: "ohne Datenbank" while "Zevav/ohneDatenbank" is on.
    setze_aw_db_treiber(fuelle_treiberauswahl(fdatenbankarten, ui.cDriver, gib_aw_db_treiber(), 2));
    {
        const QSignalBlocker sperre(ui.xAutoTest);
        ui.xAutoTest->setChecked(gib_aw_db_autotest());
    }
    setze_aktionen_aktiv(true);
    ui.folderLabel->setText(gib_aw_dokumentenordner());
}

void CAWDbSetting::aktualisiere_anzeige()
{
    const int art = gespeicherte_art();
    const bool verbunden = ist_aw_db_verbunden();
    setze_verbindungszustand(verbunden);
    zeige_sektor_verbindungsknoepfe(ui, verbunden, art, "/Abwasser/DocUploadFolder");
    if (!verbunden)
        ui.anz_lock_stoerungen->setText(QStringLiteral("-"));
}

void CAWDbSetting::setze_verbindungszustand(bool verbunden)
{
    zeige_lockeintraege(verbunden);
    setze_eingabefelder_aktiv(!verbunden);
}

void CAWDbSetting::zeige_lockeintraege(bool zeigen)
{
    ui.push_unlock->setEnabled(false);
    if (!zeigen)
        return;
    CAWDataBase* db = gib_aw_datenbank();
    if (!ist_aw_db_verbunden() || !db) {
        ui.anz_lock_netze->clear();
        ui.anz_lock_stoerungen->clear();
        return;
    }
    ui.anz_lock_netze->setText(QStringLiteral("..."));
    ui.anz_lock_stoerungen->setText(QStringLiteral("..."));
    int netze = 0;
    int stoerungen = 0;
    db->CountLocksNetz(true, netze);
    db->CountLocks(true, stoerungen);
    if (netze > 0 || stoerungen > 0) {
        ui.anz_lock_netze->setText(QString::number(netze));
        ui.anz_lock_stoerungen->setText(QString::number(stoerungen));
        ui.push_unlock->setEnabled(true);
    } else {
        ui.anz_lock_netze->setText(QStringLiteral("0"));
        ui.anz_lock_stoerungen->setText(QStringLiteral("0"));
    }
}

void CAWDbSetting::setze_eingabefelder_aktiv(bool an)
{
    static const char* const schluessel[5] = {"/Abwasser-DB/DB-Host", "/Abwasser-DB/DB-Name", "/Abwasser-DB/DB-User",
                                              "/Abwasser-DB/DB-Passwort", "/Abwasser-DB/DB-Treiber"};
    aktiviere_sektor_eingabefelder(ui, an, schluessel);
}

void CAWDbSetting::setze_aktionen_aktiv(bool an) { aktiviere_sektor_verbindungssteuerung(ui, an); }

bool CAWDbSetting::pruefe_und_speichere()
{
    const int art = gib_datenbankart(ui.cDriver->currentIndex());
    setze_aw_db_treiber(gib_treibername(art));
    SSektorDbFelder felder;
    if (!lies_sektor_dbfelder(this, ui, art, felder))
        return false;
    setze_aw_db_host(felder.host);
    setze_aw_db_name(felder.name);
    setze_aw_db_benutzer(felder.benutzer);
    // Stored only in its coded form.
    setze_aw_db_passwort(felder.passwort);
    setze_aw_sql_debuglevel(felder.debuglevel);
    return true;
}

void CAWDbSetting::SlotDatabase()
{
    const auto zaehle = zaehle_erfassungsfenster;
    const auto lies_neu = [] {
        if (CUX_AW* modul = gib_aw_modul())
            modul->lese_datenbank_neu();
    };
    const auto verbinde = [this] { return pruefe_und_speichere() && verbinde_aw_datenbank(); };
    if (schalte_sektor_db(this, "CAWDbSetting", ist_aw_db_verbunden(),
                          zaehle, verwerfe_daten, trenne_aw_datenbank, verbinde, lies_neu))
        aktualisiere_anzeige();
}

void CAWDbSetting::SlotUnlock()
{
    if (entferne_eigene_sektorsperren(this, gib_wartung()))
        aktualisiere_anzeige();
}

void CAWDbSetting::SlotAutoTest(bool an) { setze_aw_db_autotest(an); }

void CAWDbSetting::xAutoTest_slot() { setze_aw_db_autotest(ui.xAutoTest->isChecked()); }

void CAWDbSetting::dbdriverauswahl_slot(int index)
{
    const int art = gib_datenbankart(index);
    setze_aw_db_treiber(gib_treibername(art));
    ui.filpushButton->setToolTip(gib_dateiauswahl_text(art));
    setze_aktionen_aktiv(art != eOhneDatenbank);
    aktualisiere_anzeige();
}

void CAWDbSetting::dbauswahl_slot() { waehle_sektor_dbdatei(this, ui, gespeicherte_art()); }

void CAWDbSetting::sqldebug_slot(int) { setze_aw_sql_debuglevel(ui.sSQLdebug->value()); }

void CAWDbSetting::docfolder_slot()
{
    const QString ordner = waehle_sektor_dokumentenordner(this, gib_aw_dokumentenordner(), "CAWDbSetting");
    if (ordner.isEmpty())
        return;
    setze_aw_dokumentenordner(CQString(ordner));
    ui.folderLabel->setText(ordner);
}

// ---- the service functions ----

void CAWDbSetting::slotShow_SQL()
{
    // Without a connection the listing runs on a temporary, unopened one of
    // the stored driver; the database object stays with its description.
    CCDataBase* temporaer = nullptr;
    if (!gib_aw_db_verbindung()) {
        temporaer = new CCDataBase(gib_aw_db_treiber(), CQString(AW_DB_ANZEIGENAME), CQString("Abwasser-SQL"), true);
        setze_aw_db_verbindung(temporaer);
        if (!gib_aw_datenbank())
            erzeuge_aw_datenbank(temporaer);
    } else if (!gib_aw_datenbank()) {
        erzeuge_aw_datenbank(gib_aw_db_verbindung());
    }
    {
        QPointer<CAWSQLThread> dialog = new CAWSQLThread(this, CQString(), 0);
        dialog->starte_sql_ausgabe(0);
        dialog->exec();
        delete dialog.data();
    }
    if (temporaer)
        tausche_aw_db_verbindung(temporaer, nullptr);
}

void CAWDbSetting::AusfuehrenSQL_slot() { fuehre_sektorskript_aus(this, gib_wartung()); }

CQString CAWDbSetting::ausfuehrenSQLScript(const QString& pfad)
{
    if (!ist_aw_db_verbunden())
        return CQString(tr_s("Datenbank ist nicht verbunden !"));
    const SSektorSqlErgebnis ergebnis =
        CSektorSqlSkript(QStringLiteral("Abwasser")).fuehre_aus(pfad, gib_aw_db_verbindung());
    return CQString(ergebnis.bericht);
}

void CAWDbSetting::clearaktion_slot() { loesche_sektordaten(this, gib_wartung()); }

void CAWDbSetting::slotCreateTables() { baue_sektortabellen_neu(this, gib_wartung()); }
