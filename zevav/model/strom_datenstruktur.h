// The table description of the electricity database (orvesta_data.inf).
// The database layer registers it when it has read the description file;
// until then there is none, and records laid out by it hold no columns.
#pragma once

class CDBDatenstruktur;
class CDBTabelle;

// Not owned; null removes it. The description must outlive every record
// built on one of its tables.
void setze_db_datenstruktur(const CDBDatenstruktur* struktur);
const CDBDatenstruktur* gib_db_datenstruktur();
// The description of the table with that identifier; null without a
// registered description or when it has no such table.
const CDBTabelle* gib_db_tabelle(unsigned tabelle);
