// The district-heating database connection of the process: its state, the
// connect and disconnect routines, the switch to a worker thread's own
// connection and the settings of the connection.
#pragma once

#include "foundation/steuer/cqstring.h"

class CCDataBase;
class CSektorVerbindung;

// Fixed names of the connection.
inline constexpr const char* FW_DB_ANZEIGENAME = "Fernwaerme-DB";
inline constexpr const char* FW_DB_VERBINDUNGSNAME = "Fernwärme";

// The holder of the current district-heating connection.
CSektorVerbindung& gib_fw_sektorverbindung();

// A current connection exists and is open.
bool ist_fw_datenbank_verbunden();
// The current connection (not owned by the caller); null when none.
CCDataBase* gib_fw_db_verbindung();
// Makes the connection current (the previous one is not deleted) and hands
// it to the district-heating database object when one exists.
void setze_fw_db_verbindung(CCDataBase* verbindung);
// alt (when given) is closed, deleted and its Qt connection removed; neu
// (when given) becomes current as by setze_fw_db_verbindung.
void tausche_fw_db_verbindung(CCDataBase* alt, CCDataBase* neu);

// Opens the district-heating database from the settings, creates or
// attaches the database object and makes its tables usable; true when
// connected.
bool verbinde_fw_datenbank();
// Closes and removes the current connection; the database object stays,
// without connection.
void trenne_fw_datenbank();

// The automatic table check of the database settings page (never stored);
// the database object reads it.
bool ist_autom_tabellenpruefung();
void setze_autom_tabellenpruefung(bool an);
// SQL debug level 0 to 4 (never stored); a change reaches the open
// connection at once.
int gib_fw_sql_debuglevel();
void setze_fw_sql_debuglevel(int stufe);

// Settings of the connection.
CQString gib_fw_db_treiber();
void setze_fw_db_treiber(const CQString& wert);
CQString gib_fw_db_host();
void setze_fw_db_host(const CQString& wert);
CQString gib_fw_db_name();
void setze_fw_db_name(const CQString& wert);
CQString gib_fw_db_benutzer();
void setze_fw_db_benutzer(const CQString& wert);
// Clear text; stored only in the coded form.
CQString gib_fw_db_passwort();
void setze_fw_db_passwort(const CQString& klartext);
unsigned int gib_fw_db_port();
CQString gib_fw_mssql_zeitformat();
CQString gib_fw_dokumentenordner();
void setze_fw_dokumentenordner(const CQString& wert);
