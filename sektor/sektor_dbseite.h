// The maintenance actions that the sectors' database pages share: removing
// the user's own lock entries, deleting all data, rebuilding the tables and
// running an SQL script, each after its question; the destructive ones only
// for an administrator, whatever the command line said.
#pragma once

#include "foundation/steuer/cqstring.h"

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

// What the connection fields lack for the database kind ("Angabe für Host
// fehlt !" ...); empty when complete, always for kind 6 (no database).
QString gib_fehlende_sektorangabe(int art, const QString& host, const QString& name, const QString& benutzer);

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
