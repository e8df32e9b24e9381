// The version of the electricity database's table structure: check and
// creation of the base tables 0 to 16, the version update, and the small
// table operations of the set-up.
#pragma once

#include "foundation/steuer/cqstring.h"

#include <QStringList>

class CQLogBase;

// Base tables in order (creating missing ones, completing columns); writes
// the version record when an update is due and allowed. False without a
// connection or when a table could not be created or checked.
bool pruefe_zevav_tabellen_teil1(QStringList* liste);
// 1 without connection; else reads the version again and gives 0.
int pruefe_db_version(int unbenutzt = 0);
// 0 in order, -1 when the stored faults must all be read again.
int pruefe_stoerungsdaten_version(bool dialog);
// The connected database lacks its tables (unless still, shown).
bool pruefe_fehlende_tabellen(bool still);
// Creates (neu: re-creates) the base tables, or writes their statements
// into skript; true on success.
bool erzeuge_basistabellen(bool neu, CQLogBase* skript);
bool tabelle_existiert(unsigned int tabelle, bool erzwingen);
// Error text, empty on success.
CQString loesche_tabelle(const CQString& name);
bool pruefe_zevav_tabelle(unsigned int tabelle, QStringList* liste, CQLogBase* skript);
bool lege_index_an(unsigned int tabelle, const CQString& spalte, CQLogBase* skript);
