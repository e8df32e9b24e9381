// The gas database connection of the process: its state, the connect and
// disconnect routines, the switch to a worker thread's own connection and
// the settings of the connection.
#pragma once

#include "foundation/steuer/cqstring.h"

class CCDataBase;
class CSektorVerbindung;

// Fixed names of the connection.
inline constexpr const char* GAS_DB_ANZEIGENAME = "Gas-DB";
inline constexpr const char* GAS_DB_VERBINDUNGSNAME = "Gas";

// The holder of the current gas connection.
CSektorVerbindung& gib_gas_sektorverbindung();

// A current connection exists and is open.
bool ist_gas_db_verbunden();
// As ist_gas_db_verbunden; otherwise, with zeige_meldung, the information
// box "Funktion nur verfügbar, wenn Datenbank verbunden ist.".
bool pruefe_gas_db_verbunden(bool zeige_meldung);
// The current connection (not owned by the caller); null when none.
CCDataBase* gib_gas_verbindung();
// Makes the connection current without deleting the previous one and
// attaches it to the gas database object.
void setze_gas_verbindung(CCDataBase* verbindung);

// The connect and disconnect routines (verbinde_gas_db, trenne_gas_db,
// setze_gas_db_verbindung, tausche_gas_db_verbindung) belong to the database
// layer: gas/db/gas_db_verbinden.h.

// Automatic table check (never stored).
bool gib_gas_db_autotest();
void setze_gas_db_autotest(bool an);
// SQL debug level 0 to 4 of the current connection (never stored).
int gib_gas_sql_debuglevel();
void setze_gas_sql_debuglevel(int stufe);

// Settings of the connection.
CQString gib_gas_db_treiber();
void setze_gas_db_treiber(const CQString& wert);
CQString gib_gas_db_host();
void setze_gas_db_host(const CQString& wert);
CQString gib_gas_db_name();
void setze_gas_db_name(const CQString& wert);
CQString gib_gas_db_benutzer();
void setze_gas_db_benutzer(const CQString& wert);
// Clear text; stored only in the coded form.
CQString gib_gas_db_passwort();
void setze_gas_db_passwort(const CQString& klartext);
unsigned int gib_gas_db_port();
void setze_gas_db_port(unsigned int wert);
CQString gib_gas_db_mssql_format_zeit();
void setze_gas_db_mssql_format_zeit(const CQString& wert);
bool gib_gas_alles_einlesen();
void setze_gas_alles_einlesen(bool an);
CQString gib_gas_dokumentenordner();
void setze_gas_dokumentenordner(const CQString& wert);
