// Table upkeep over a table description, shared by the database layers of
// the damage and asset areas: the creation pass and the rebuild.
#pragma once

#include "foundation/steuer/cqstring.h"

#include <functional>

class CCBaseLog;
class CCDataBase;
class CDBDatenstruktur;

// Creates every table of the description that cannot be counted (with a log
// every table, the statements going there) and completes it through
// pruefe_tabelle; messages are translated in the given context. True when
// something went wrong; with a log always true. zaehlfehler_melden: the
// failed count of a missing table is reported as SQL error.
bool erzeuge_fehlende_tabellen(CCDataBase& verbindung, const CDBDatenstruktur& beschreibung, CCBaseLog* log,
                               bool zaehlfehler_melden, const char* kontext,
                               const std::function<bool(int, QStringList*, CCBaseLog*)>& pruefe_tabelle);
// Drops and re-creates all tables (alle) or those failing pruefe_tabelle, up
// to the first table without key column; a table that does not exist is
// created. False when a creation failed.
bool baue_tabellen_neu_auf(CCDataBase& verbindung, const CDBDatenstruktur& beschreibung, bool alle,
                           const std::function<bool(int, QStringList*, CCBaseLog*)>& pruefe_tabelle);
