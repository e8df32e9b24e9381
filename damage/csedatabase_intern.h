// Helpers shared by the sources of the damage database object.
#pragma once

#include "damage/csedatabase.h"

#include "foundation/steuer/cqstring.h"

class CDBTabelle;

namespace schaden_db {

CQString tr(const char* text);
// Connection there and open, description read.
bool ist_verbunden(const CSEDataBase& db);
// Null when the description lacks the table.
const CDBTabelle* tabelle(const CSEDataBase& db, unsigned int nummer);
CQString tabellenname(const CSEDataBase& db, unsigned int nummer);
// Physical column name; empty without the table.
CQString spalte(const CSEDataBase& db, unsigned int tab, unsigned int nummer);
// The administrator right, as the electricity side asks it for dropping,
// emptying and unlocking its tables; logged when refused.
bool darf_verwalten(const char* methode);

}  // namespace schaden_db
