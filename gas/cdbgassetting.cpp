#include "gas/cdbgassetting.h"

#include "ui_gasdatabase.h"

#include "gas/cgassqlthread.h"
#include "gas/db/cgasdatabase.h"
#include "gas/db/gas_db_verbinden.h"
#include "gas/model/gas_verbindung.h"
#include "sektor/csektorsqlskript.h"
#include "zevav/app/dbseite_intern.h"
#include "zevav/app/dbseite_skripte.h"

#include "foundation/core/fangen.h"
#include "foundation/db/ccdatabase.h"
#include "foundation/db/datenbankauswahl.h"
#include "foundation/db/datenbanktyp.h"
#include "foundation/einstellungen/anmeldung.h"
#include "foundation/gui/allgemeinhilfen.h"
#include "foundation/gui/covmisc.h"
#include "foundation/steuer/cqcat.h"
#include "foundation/widgets/ccombobox.h"
#include "users/db/cbvdatabase.h"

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

QString tr_s(const char* text) { return QCoreApplication::translate("CDbGassetting", text); }

void info(const QString& text) { CQCat::gib_instanz()->info(CQString(text)); }
void warnung(const QString& text) { CQCat::gib_instanz()->warn(CQString(text)); }
void fehler(const QString& text) { CQCat::gib_instanz()->error(CQString(text)); }

using dbseite::frage_ja;
using dbseite::melde;

int gespeicherte_art() { return gib_datenbanktyp(gib_gas_db_treiber()); }

bool darf_aendern(const char* schluessel) { return ist_einstellung_aenderbar(schluessel, ist_orvesta_admin()); }

// Restores the cursor on every way out.
struct CWartecursor {
    CWartecursor() { setze_wartecursor(true); }
    ~CWartecursor() { setze_wartecursor(false); }
};

void gib_debuglevel_weiter()
{
    if (CCDataBase* verbindung = gib_gas_verbindung()) verbindung->setze_sql_debug(gib_gas_sql_debuglevel());
}

void leere_arbeitsspeicher()
{
    if (const auto& dienst = gib_dbgas_dienste().leere_arbeitsspeicher) dienst();
}

void zaehle_formulare(int& offen, int& in_bearbeitung)
{
    offen = 0;
    in_bearbeitung = 0;
    if (const auto& dienst = gib_dbgas_dienste().zaehle_gasformulare) dienst(offen, in_bearbeitung);
}

void lese_neu_ein()
{
    if (const auto& dienst = gib_dbgas_dienste().lese_datenbank_neu_ein) dienst();
}

// Destructive maintenance needs the administrator right as the user table
// or the server has it, whatever the command line said.
bool darf_warten(QWidget* seite)
{
    if (ist_administrator()) return true;
    const QString text = CSektorSqlSkript::text_kein_administrator();
    warnung(text);
    melde(seite, QMessageBox::Information, text);
    return false;
}

}  // namespace

SDbGasDienste& gib_dbgas_dienste()
{
    static SDbGasDienste dienste = gib_dbgas_standarddienste();
    return dienste;
}

CDbGassetting::CDbGassetting(QWidget* eltern, const CQString& name, Qt::WindowFlags flags)
    : CWidget(eltern, name, flags), fform(std::make_unique<Ui_gasdatabase>()), ui(*fform)
{
    ui.setupUi(this);
    connect(ui.bConnect, &QPushButton::clicked, this, &CDbGassetting::SlotDatabase);
    connect(ui.push_unlock, &QPushButton::clicked, this, &CDbGassetting::SlotUnlock);
    connect(ui.xAutoTest, &QCheckBox::toggled, this, &CDbGassetting::SlotAutoTest);
    connect(ui.xAllesEinlesen, &QCheckBox::toggled, this, &CDbGassetting::AllesEinlesen_slot);
    connect(ui.filpushButton, &QPushButton::released, this, &CDbGassetting::dbauswahl_slot);
    connect(ui.cDriver, QOverload<int>::of(&QComboBox::activated), this, &CDbGassetting::dbdriverauswahl_slot);
    connect(ui.push_delete, &QPushButton::released, this, &CDbGassetting::slotCreateTables);
    connect(ui.zeige_sql, &QPushButton::released, this, &CDbGassetting::slotShow_SQL);
    connect(ui.clearButton, &QPushButton::released, this, &CDbGassetting::clearaktion_slot);
    connect(ui.sSQLdebug, QOverload<int>::of(&QSpinBox::valueChanged), this, &CDbGassetting::sqldebug_slot);
    connect(ui.folderButton, &QPushButton::released, this, &CDbGassetting::docfolder_slot);
    connect(ui.AusfuehrenSQLButton, &QPushButton::released, this, &CDbGassetting::AusfuehrenSQL_slot);
    lese_einstellungen();
    if (!ist_service_modus()) {
        ui.clearButton->hide();
        ui.push_delete->hide();
    }
    dbseite::setze_skriptknopf(ui.AusfuehrenSQLButton);
}

CDbGassetting::~CDbGassetting() = default;

int CDbGassetting::gib_datenbanktyp_zu_index(int index) const { return gib_typ_zur_auswahl(ftreiber_index, index); }

void CDbGassetting::lese_einstellungen()
{
    ui.eHost->setText(gib_gas_db_host());
    ui.eDB->setText(gib_gas_db_name());
    ui.eUser->setText(gib_gas_db_benutzer());
    ui.ePass->setText(gib_gas_db_passwort());
    {
        const QSignalBlocker sperre(ui.sSQLdebug);
        ui.sSQLdebug->setValue(gib_gas_sql_debuglevel());
    }
    // "ohne Datenbank" is not offered for gas.
    const CQString treiber = fuelle_treiberauswahl(ftreiber_index, ui.cDriver, gib_gas_db_treiber(), 0);
    setze_gas_db_treiber(treiber);
    {
        const QSignalBlocker a(ui.xAutoTest);
        const QSignalBlocker b(ui.xAllesEinlesen);
        ui.xAutoTest->setChecked(gib_gas_db_autotest());
        ui.xAllesEinlesen->setChecked(gib_gas_alles_einlesen());
    }
    for (QWidget* w : {static_cast<QWidget*>(ui.bConnect), static_cast<QWidget*>(ui.zeige_sql),
                       static_cast<QWidget*>(ui.xAutoTest), static_cast<QWidget*>(ui.sSQLdebug)})
        w->setEnabled(true);
    ui.folderLabel->setText(gib_gas_dokumentenordner());
    aktualisiere_anzeige();
}

bool CDbGassetting::speichere_einstellungen()
{
    const int art = gib_datenbanktyp_zu_index(ui.cDriver->currentIndex());
    setze_gas_db_treiber(gib_treibername(art));
    const CQString host(ui.eHost->text().trimmed());
    const CQString name(ui.eDB->text().trimmed());
    const CQString benutzer(ui.eUser->text().trimmed());
    const CQString passwort(ui.ePass->text());
    if (art != eOhneDatenbank) {
        QString fehlt;
        if (braucht_host(art) && host.isEmpty())
            fehlt = tr_s("Angabe für Host fehlt !");
        else if (name.isEmpty())
            fehlt = tr_s("Angabe für Datenbank fehlt !");
        else if (braucht_benutzer(art) && benutzer.isEmpty())
            fehlt = tr_s("Angabe für Benutzer fehlt !");
        if (!fehlt.isEmpty()) {
            melde(this, QMessageBox::Critical, fehlt);
            return false;
        }
    }
    setze_gas_db_host(host);
    setze_gas_db_name(name);
    setze_gas_db_benutzer(benutzer);
    // Stored only in its coded form.
    setze_gas_db_passwort(passwort);
    setze_gas_sql_debuglevel(ui.sSQLdebug->value());
    if (ist_gas_db_verbunden()) gib_debuglevel_weiter();
    return true;
}

void CDbGassetting::dbdriverauswahl_slot(int index)
{
    const int art = gib_datenbanktyp_zu_index(index);
    setze_gas_db_treiber(gib_treibername(art));
    ui.filpushButton->setToolTip(gib_dateiauswahl_text(art));
    const bool mit = art != eOhneDatenbank;
    for (QWidget* w : {static_cast<QWidget*>(ui.bConnect), static_cast<QWidget*>(ui.zeige_sql),
                       static_cast<QWidget*>(ui.xAutoTest), static_cast<QWidget*>(ui.sSQLdebug)})
        w->setEnabled(mit);
    aktualisiere_anzeige();
}

void CDbGassetting::dbauswahl_slot()
{
    const int art = gespeicherte_art();
    const CQString datei = waehle_datenbankdatei(this, art, CQString(ui.eDB->text()));
    if (datei.isEmpty()) return;
    ui.eDB->setText(datei);
    if (!braucht_host(art)) ui.eHost->clear();
}

void CDbGassetting::aktualisiere_anzeige()
{
    const int art = gespeicherte_art();
    const bool verbunden = ist_gas_db_verbunden();
    zeige_lockanzahl(verbunden);
    const std::pair<QWidget*, const char*> felder[] = {{ui.eHost, "/Gas-DB/DB-Host"},
                                                       {ui.eDB, "/Gas-DB/DB-Name"},
                                                       {ui.eUser, "/Gas-DB/DB-User"},
                                                       {ui.ePass, "/Gas-DB/DB-Passwort"},
                                                       {ui.cDriver, "/Gas-DB/DB-Treiber"}};
    for (const auto& feld : felder) feld.first->setEnabled(!verbunden && darf_aendern(feld.second));
    setze_verbindungsknoepfe(verbunden, art, ui.eDB, ui.bConnect, ui.filpushButton);
    ui.filpushButton->setToolTip(gib_dateiauswahl_text(art));
    if (verbunden) {
        ui.bConnect->setText(tr_s("Datenbankverbindung trennen"));
        ui.filpushButton->setEnabled(false);
    } else {
        ui.bConnect->setText(tr_s("Datenbank verbinden"));
        ui.filpushButton->setEnabled(hat_dateiauswahl(art) && ui.eDB->isEnabled());
        for (QLabel* l : {ui.anz_lock_netze, ui.anz_lock_stoerungen, ui.anz_lock_odorierungen})
            l->setText(QStringLiteral("-"));
    }
    const bool ordner = darf_aendern("/Gas/DocUploadFolder");
    ui.folderButton->setEnabled(ordner);
    ui.folderLabel->setEnabled(ordner);
}

void CDbGassetting::zeige_lockanzahl(bool refresh)
{
    ui.push_unlock->setEnabled(false);
    if (!refresh) return;
    QLabel* const labels[] = {ui.anz_lock_netze, ui.anz_lock_stoerungen, ui.anz_lock_odorierungen};
    CGasDataBase* db = gib_gas_datenbank();
    if (!ist_gas_db_verbunden() || !db) {
        for (QLabel* l : labels) l->clear();
        return;
    }
    const bool nur_eigene = mit_benutzerverwaltung();
    int netze = 0, stoerungen = 0, odorierungen = 0;
    db->CountLocksNetz(nur_eigene, netze);
    db->CountLocks(nur_eigene, stoerungen);
    db->CountLocksOdorierung(nur_eigene, odorierungen);
    labels[0]->setText(QString::number(netze));
    labels[1]->setText(QString::number(stoerungen));
    labels[2]->setText(QString::number(odorierungen));
    ui.push_unlock->setEnabled(netze + stoerungen + odorierungen > 0);
}

void CDbGassetting::SlotDatabase()
{
    if (ist_gas_db_verbunden()) {
        int offen = 0, in_bearbeitung = 0;
        zaehle_formulare(offen, in_bearbeitung);
        const QString text = in_bearbeitung > 0
                                 ? tr_s("Alle Daten sichern -- anschließend Arbeitsspeicher löschen ?")
                                 : tr_s("Alle Fenster schliessen -- anschließend Arbeitsspeicher löschen ?");
        if (offen > 0 && !frage_ja(this, text, true)) return;
        leere_arbeitsspeicher();
        trenne_gas_db();
        info(tr_s("Verbindung zur Datenbank abgebaut"));
    } else if (speichere_einstellungen() && verbinde_gas_db()) {
        lese_neu_ein();
    }
    aktualisiere_anzeige();
}

void CDbGassetting::SlotUnlock()
{
    if (!frage_ja(this,
                  tr_s("Lockeinträge für alle Gasnetze/-odorierungen/-störungen löschen?") + "\n" +
                      tr_s("ACHTUNG: Eventuell können Daten von Gasnetze/-odorierungen/-störungen verloren gehen, "
                           "die gerade bearbeitet werden !"),
                  true))
        return;
    gib_debuglevel_weiter();
    CGasDataBase* db = gib_gas_datenbank();
    bool ok = db != nullptr;
    if (db) {
        // Each kind is released even when another failed.
        const bool a = db->DeleteLocksStoerung(true, CQString());
        const bool b = db->DeleteLocksNetz(true, CQString());
        const bool c = db->DeleteLocksOdorierung(true, CQString());
        ok = a && b && c;
    }
    if (ok) {
        aktualisiere_anzeige();
        const QString text = tr_s("Lockeinträge sind gelöscht worden");
        warnung(text);
        melde(this, QMessageBox::Information, text);
    } else {
        const QString text = tr_s("Fehler beim Löschen der Lockeinträge !!");
        fehler(text);
        melde(this, QMessageBox::Critical, text);
    }
}

void CDbGassetting::SlotAutoTest(bool an) { setze_gas_db_autotest(an); }

void CDbGassetting::AllesEinlesen_slot(bool an) { setze_gas_alles_einlesen(an); }

void CDbGassetting::sqldebug_slot(int)
{
    setze_gas_sql_debuglevel(ui.sSQLdebug->value());
    if (ist_gas_db_verbunden()) gib_debuglevel_weiter();
}

void CDbGassetting::docfolder_slot()
{
    const QString ordner = QFileDialog::getExistingDirectory(this, tr_s("Dokumentenverzeichnis wählen"),
                                                             gib_gas_dokumentenordner(), QFileDialog::ShowDirsOnly);
    if (ordner.isEmpty()) return;
    setze_gas_dokumentenordner(CQString(ordner));
    ui.folderLabel->setText(ordner);
}

void CDbGassetting::slotCreateTables()
{
    if (!ist_gas_db_verbunden()) {
        melde(this, QMessageBox::Information, tr_s("Datenbank ist nicht verbunden !"));
        return;
    }
    if (!darf_warten(this)) return;
    {
        QMessageBox box(QMessageBox::Question, gib_programmname(),
                        tr_s("Gas-Datentabellen in Datenbank löschen?") + "\n" +
                            tr_s("WARNUNG: Alle Daten in der Datenbank werden OHNE Sicherung gelöscht !!!"),
                        QMessageBox::Yes | QMessageBox::No, this);
        box.setDefaultButton(QMessageBox::No);
        box.setEscapeButton(QMessageBox::No);
        if (box.exec() != QMessageBox::Yes) return;
    }
    gib_debuglevel_weiter();
    bool ok = false;
    {
        CWartecursor cursor;
        leere_arbeitsspeicher();
        if (CGasDataBase* db = gib_gas_datenbank()) ok = db->erzeuge_tabellen_neu(true);
    }
    if (ok) {
        const QString text = tr_s("Tabellen der Gas-Datenbank wurden gelöscht und neu angelegt.");
        warnung(text);
        melde(this, QMessageBox::Information, text);
    } else {
        const QString text = tr_s("Fehler beim Löschen/Anlegen der Datenbanktabellen !!");
        fehler(text);
        melde(this, QMessageBox::Critical, text);
    }
}

void CDbGassetting::clearaktion_slot()
{
    if (!ist_gas_db_verbunden()) {
        melde(this, QMessageBox::Information, tr_s("Gas-Datenbank ist nicht verbunden !"));
        return;
    }
    if (!darf_warten(this)) return;
    if (!frage_ja(this,
                  tr_s("Gas-Daten in Datenbank löschen?") + "\n" +
                      tr_s("WARNUNG: Alle Daten in der Datenbank werden OHNE Sicherung gelöscht !!!"),
                  false))
        return;
    gib_debuglevel_weiter();
    CWartecursor cursor;
    leere_arbeitsspeicher();
    if (CGasDataBase* db = gib_gas_datenbank()) db->LoescheDaten();
}

void CDbGassetting::slotShow_SQL()
{
    QPointer<CGasSQLThread> dialog = new CGasSQLThread(this);
    dialog->starte_sql_anzeige();
    dialog->exec();
}

void CDbGassetting::AusfuehrenSQL_slot()
{
    if (!pruefe_gas_db_verbunden(true)) return;
    if (!darf_warten(this)) return;
    const QString pfad = dbseite::waehle_sql_skript(this);
    if (pfad.isEmpty()) return;
    const SSektorSqlErgebnis ergebnis = CSektorSqlSkript(QStringLiteral("Gas")).fuehre_aus(pfad, gib_gas_verbindung());
    dbseite::zeige_skriptbericht(CQString(ergebnis.bericht));
}
