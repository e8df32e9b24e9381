// The table description of the electricity database (orvesta_data.inf), as
// the database layer registers it at start-up (SNetzXmlDienste::
// datenstruktur, netzxml_element.h); until then there is none, and records
// laid out by it hold no columns.
#pragma once

class CDBDatenstruktur;
class CDBTabelle;

// Null while none is registered.
const CDBDatenstruktur* gib_db_datenstruktur();
// The description of the table with that identifier; null without a
// registered description or when it has no such table.
const CDBTabelle* gib_db_tabelle(unsigned tabelle);
