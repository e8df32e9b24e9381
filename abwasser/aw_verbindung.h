// The sewage database connection of the process: its state, the connect and
// disconnect routines, the switch to a worker thread's own connection and
// the settings of the connection.
#pragma once

#include "foundation/steuer/cqstring.h"

class CCDataBase;
class CSektorVerbindung;

// Fixed names of the connection.
inline constexpr const char* AW_DB_ANZEIGENAME = "Abwasser-DB";
inline constexpr const char* AW_DB_VERBINDUNGSNAME = "Abwasser";

// The holder of the current sewage connection.
CSektorVerbindung& gib_aw_sektorverbindung();

// A current connection exists and is open.
bool ist_aw_db_verbunden();
// The current connection (not owned by the caller); null when none.
CCDataBase* gib_aw_db_verbindung();
// Makes the connection current (the previous one is not deleted) and hands
// it to the sewage database object when one exists.
void setze_aw_db_verbindung(CCDataBase* verbindung);
// alt (when given) is closed, deleted and its Qt connection removed; neu
// (when given) becomes current as by setze_aw_db_verbindung.
void tausche_aw_db_verbindung(CCDataBase* alt, CCDataBase* neu);

// Opens the sewage database from the settings, creates or attaches the
// database object and makes its tables usable; true when connected.
bool verbinde_aw_datenbank();
// Closes and removes the current connection; the database object stays,
// without connection.
void trenne_aw_datenbank();

// The automatic table check (gib_aw_db_autotest, setze_aw_db_autotest)
// belongs to the database layer: abwasser/db/cawdatabase.h.
// SQL debug level 0 to 4 (never stored); a change reaches the open
// connection at once.
int gib_aw_sql_debuglevel();
void setze_aw_sql_debuglevel(int stufe);

// Settings of the connection.
CQString gib_aw_db_treiber();
void setze_aw_db_treiber(const CQString& wert);
CQString gib_aw_db_host();
void setze_aw_db_host(const CQString& wert);
CQString gib_aw_db_name();
void setze_aw_db_name(const CQString& wert);
CQString gib_aw_db_benutzer();
void setze_aw_db_benutzer(const CQString& wert);
// Clear text; stored only in the coded form.
CQString gib_aw_db_passwort();
void setze_aw_db_passwort(const CQString& klartext);
unsigned int gib_aw_db_port();
CQString gib_aw_mssql_zeitformat();
CQString gib_aw_dokumentenordner();
void setze_aw_dokumentenordner(const CQString& wert);
