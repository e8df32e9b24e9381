// The maintenance actions that the sectors' database pages share: removing
// the user's own lock entries, deleting all data, rebuilding the tables and
// running an SQL script, each after its question; the destructive ones only
// for an administrator, whatever the command line said.
#pragma once

#include "foundation/db/datenbankauswahl.h"
#include "foundation/gui/allgemeinhilfen.h"
#include "foundation/gui/covmisc.h"
#include "foundation/steuer/cqstring.h"
#include "foundation/widgets/ccombobox.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalBlocker>
#include <QSpinBox>
#include <QString>

#include <functional>

class QWidget;

// What a sector's page hands to the actions.
struct SSektorDbWartung {
    // The sector in the texts ("Fernwärme", "Abwasser").
    QString sektor;
    // A current connection exists and is open.
    std::function<bool()> ist_verbunden;
    // The SQL debug level to the current connection.
    std::function<void()> gib_debuglevel_weiter;
    // Closes the sector's forms and drops its records in memory.
    std::function<void()> leere_daten;
    // The database object's parts; false when one failed or there is no
    // object.
    std::function<bool()> loesche_eigene_sperren;
    std::function<bool()> loesche_daten;
    std::function<bool()> baue_tabellen_neu;
    // The connection check with its box; then the script run's report.
    std::function<bool()> pruefe_verbindung;
    std::function<CQString(const QString& datei)> fuehre_skript_aus;
};

// A page's connect button (texts in kontext). Connected: with open forms
// (zaehle_fenster: network forms, those in edit, fault forms, those in
// edit) after the question, saving first when one is in edit, the data
// dropped, the database disconnected and that logged; else verbinde (the
// fields stored and connected) and, when connected, all read again. False
// when the question was declined.
bool schalte_sektor_db(QWidget* seite, const char* kontext, bool verbunden,
                       const std::function<void(int&, int&, int&, int&)>& zaehle_fenster,
                       const std::function<void()>& leere_daten, const std::function<void()>& trenne,
                       const std::function<bool()>& verbinde, const std::function<void()>& lies_neu);

// A database file of the kind chosen for the page's name field; a kind
// without host empties the host.
template <class Ui>
void waehle_sektor_dbdatei(QWidget* seite, Ui& ui, int art)
{
    const CQString datei = waehle_datenbankdatei(seite, art, CQString(ui.eDB->text()));
    if (datei.isEmpty())
        return;
    ui.eDB->setText(datei);
    if (!braucht_host(art))
        ui.eHost->clear();
}

// The document folder chosen from the current one ("Dokumentenverzeichnis
// wählen" in kontext); empty when none.
QString waehle_sektor_dokumentenordner(QWidget* seite, const QString& aktuell, const char* kontext);

// What the connection fields lack for the database kind ("Angabe für Host
// fehlt !" ...); empty when complete, always for kind 6 (no database).
QString gib_fehlende_sektorangabe(int art, const QString& host, const QString& name, const QString& benutzer);

// A critical box with the text.
void melde_sektorfehler(QWidget* seite, const QString& text);

// The administrator right of the session; without it the notice is logged
// and shown.
bool darf_sektor_warten(QWidget* seite);

// After "Ja": the user's own locks of faults, then of networks; true when
// both went (the page then refreshes), each box said.
bool entferne_eigene_sektorsperren(QWidget* seite, const SSektorDbWartung& wartung);
// Every row of the sector's tables, after "Ja".
void loesche_sektordaten(QWidget* seite, const SSektorDbWartung& wartung);
// Drops and creates every table, after "Yes".
void baue_sektortabellen_neu(QWidget* seite, const SSektorDbWartung& wartung);
// Asks for a script in the support folder "sql" and shows the report.
void fuehre_sektorskript_aus(QWidget* seite, const SSektorDbWartung& wartung);

// ---- the form of a sector's database page (the same widgets in every
// sector's form) ----

// "Datenbankverbindung trennen" or "Datenbank verbinden".
QString gib_sektor_verbindungstext(bool verbunden);
// "Ausführen nur im Service-Mode !".
QString gib_sektor_skripthinweis();

// The page's signals to its slots.
template <class Seite>
void verbinde_sektor_dbseite(Seite* seite)
{
    auto& ui = seite->ui;
    QObject::connect(ui.bConnect, &QPushButton::clicked, seite, &Seite::SlotDatabase);
    QObject::connect(ui.push_unlock, &QPushButton::clicked, seite, &Seite::SlotUnlock);
    QObject::connect(ui.xAutoTest, &QCheckBox::toggled, seite, &Seite::SlotAutoTest);
    QObject::connect(ui.filpushButton, &QPushButton::released, seite, &Seite::dbauswahl_slot);
    QObject::connect(ui.cDriver, QOverload<int>::of(&QComboBox::activated), seite, &Seite::dbdriverauswahl_slot);
    QObject::connect(ui.push_delete, &QPushButton::released, seite, &Seite::slotCreateTables);
    QObject::connect(ui.zeige_sql, &QPushButton::released, seite, &Seite::slotShow_SQL);
    QObject::connect(ui.clearButton, &QPushButton::released, seite, &Seite::clearaktion_slot);
    QObject::connect(ui.sSQLdebug, QOverload<int>::of(&QSpinBox::valueChanged), seite, &Seite::sqldebug_slot);
    QObject::connect(ui.folderButton, &QPushButton::released, seite, &Seite::docfolder_slot);
    QObject::connect(ui.AusfuehrenSQLButton, &QPushButton::released, seite, &Seite::AusfuehrenSQL_slot);
}

// Outside service mode the destructive buttons are hidden and the script
// button is off.
template <class Ui>
void setze_sektor_dienstknoepfe(Ui& ui)
{
    if (!ist_service_modus()) {
        ui.clearButton->hide();
        ui.push_delete->hide();
    }
    ui.AusfuehrenSQLButton->setEnabled(ist_service_modus());
    ui.AusfuehrenSQLButton->setToolTip(gib_sektor_skripthinweis());
}

// Connect button, file choice and document folder for the state and kind;
// ordner is the key of the document folder setting.
template <class Ui>
void zeige_sektor_verbindungsknoepfe(Ui& ui, bool verbunden, int art, const char* ordner)
{
    setze_verbindungsknoepfe(verbunden, art, ui.eDB, ui.bConnect, ui.filpushButton);
    ui.filpushButton->setToolTip(gib_dateiauswahl_text(art));
    ui.bConnect->setText(gib_sektor_verbindungstext(verbunden));
    ui.filpushButton->setEnabled(!verbunden && hat_dateiauswahl(art) && ui.eDB->isEnabled());
    const bool aenderbar = ist_einstellung_aenderbar(ordner, ist_orvesta_admin());
    ui.folderButton->setEnabled(aenderbar);
    ui.folderLabel->setEnabled(aenderbar);
}

// Host, database, user, password and driver, each only when its setting
// (keys in that order) may be changed.
template <class Ui>
void aktiviere_sektor_eingabefelder(Ui& ui, bool an, const char* const (&schluessel)[5])
{
    QWidget* const felder[] = {ui.eHost, ui.eDB, ui.eUser, ui.ePass, ui.cDriver};
    for (int i = 0; i < 5; ++i)
        felder[i]->setEnabled(an && ist_einstellung_aenderbar(schluessel[i], ist_orvesta_admin()));
}

// The connection fields of a page: host, database, user, password and SQL
// debug level.
struct SSektorDbFelder {
    CQString host;
    CQString name;
    CQString benutzer;
    CQString passwort;
    int debuglevel = 0;
};

// The stored values in the fields (the debug level without its signal).
template <class Ui>
void zeige_sektor_dbfelder(Ui& ui, const QString& host, const QString& name, const QString& benutzer,
                           const QString& passwort, int debuglevel)
{
    ui.eHost->setText(host);
    ui.eDB->setText(name);
    ui.eUser->setText(benutzer);
    ui.ePass->setText(passwort);
    const QSignalBlocker sperre(ui.sSQLdebug);
    ui.sSQLdebug->setValue(debuglevel);
}

// The page's fields (host, database and user trimmed); false after the box
// naming what the kind lacks.
template <class Ui>
bool lies_sektor_dbfelder(QWidget* seite, Ui& ui, int art, SSektorDbFelder& felder)
{
    felder.host = CQString(ui.eHost->text().trimmed());
    felder.name = CQString(ui.eDB->text().trimmed());
    felder.benutzer = CQString(ui.eUser->text().trimmed());
    felder.passwort = CQString(ui.ePass->text());
    felder.debuglevel = ui.sSQLdebug->value();
    const QString fehlt = gib_fehlende_sektorangabe(art, felder.host, felder.name, felder.benutzer);
    if (fehlt.isEmpty())
        return true;
    melde_sektorfehler(seite, fehlt);
    return false;
}

// Connect, SQL listing, table check and debug level together.
template <class Ui>
void aktiviere_sektor_verbindungssteuerung(Ui& ui, bool an)
{
    for (QWidget* w : {static_cast<QWidget*>(ui.bConnect), static_cast<QWidget*>(ui.zeige_sql),
                       static_cast<QWidget*>(ui.xAutoTest), static_cast<QWidget*>(ui.sSQLdebug)})
        w->setEnabled(an);
}
