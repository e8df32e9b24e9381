// Opening and closing the electricity database, the database settings and
// the guard of functions that need the connected database.
#pragma once

#include "foundation/steuer/cqstring.h"

// Checks the settings, builds the electricity database object with its
// description, applies the connection settings (configured SSL files must
// exist), copies a template database when configured, opens the connection
// and, in client mode, obtains a server session. The reason of a failure is
// in gib_db_meldung.
bool oeffne_zevav_datenbank();
void schliesse_zevav_datenbank();
// The set-up message: empty after a successful set-up.
const CQString& gib_db_meldung();
void setze_db_meldung(const CQString& text);

// The calling thread's connection is usable (wiederverbinden: probed and,
// when that fails, opened again).
bool pruefe_zevav_verbindung(bool wiederverbinden);
// A function that needs the database may run; melden shows the notice.
bool pruefe_db_verbunden(bool melden);
// Marks whether the data are kept in a database; whether to connect now.
bool verbinde_beim_start();

int gib_db_typ();
bool ist_oracle();
// The clear password of "/Database/DB-Passwort" (a stored text that is no
// coded form is taken as it stands).
CQString gib_db_passwort();
// Stores the coded form.
void setze_db_passwort(const CQString& passwort);
int gib_temptable_modus();

// The process-wide SQL debug level of the electricity connections.
void setze_sql_debuglevel(int stufe);
int gib_sql_debug();
