// The water database connection of the process: its state, the connect and
// disconnect routines, the switch to a worker thread's own connection and
// the settings of the connection.
#pragma once

#include "foundation/steuer/cqstring.h"

class CCDataBase;
class CSektorVerbindung;

// Fixed names of the connection.
inline constexpr const char* WASSER_DB_ANZEIGENAME = "Wasser-DB";
inline constexpr const char* WASSER_DB_VERBINDUNGSNAME = "Wasser";

// The holder of the current water connection.
CSektorVerbindung& gib_wasser_sektorverbindung();

// A current connection exists and is open.
bool ist_wasser_db_verbunden();
// The current connection (not owned by the caller); null when none.
CCDataBase* gib_wasser_verbindung();
// Makes the connection current (the previous one is not deleted) and hands
// it to the water database object when one exists.
void setze_wasser_verbindung(CCDataBase* verbindung);
// alt (when given) is closed, deleted and its Qt connection removed; neu
// (when given) becomes current as by setze_wasser_verbindung.
void tausche_wasser_verbindung(CCDataBase* alt, CCDataBase* neu);

// Opens the water database from the settings, creates or attaches the
// database object and makes its tables usable; true when connected.
bool verbinde_wasser_db();
// Closes and removes the current connection; the database object stays,
// without connection.
void trenne_wasser_db();

// The automatic table check (never stored) belongs to the database layer,
// which reads it: wasser/db/cwasserdatabase.h.
// SQL debug level 0 to 4 (never stored); a change reaches the open
// connection at once.
int gib_wasser_sql_debuglevel();
void setze_wasser_sql_debuglevel(int stufe);

// Settings of the connection.
CQString gib_wasser_db_treiber();
void setze_wasser_db_treiber(const CQString& wert);
CQString gib_wasser_db_host();
void setze_wasser_db_host(const CQString& wert);
CQString gib_wasser_db_name();
void setze_wasser_db_name(const CQString& wert);
CQString gib_wasser_db_user();
void setze_wasser_db_user(const CQString& wert);
// Clear text; stored only in the coded form.
CQString gib_wasser_db_passwort();
void setze_wasser_db_passwort(const CQString& klartext);
unsigned int gib_wasser_db_port();
CQString gib_wasser_mssql_zeitformat();
CQString gib_wasser_doc_ordner();
void setze_wasser_doc_ordner(const CQString& wert);
