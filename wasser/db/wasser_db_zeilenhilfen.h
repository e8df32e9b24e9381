// Helpers the water fault, lock, list and look-up operations share besides
// those of wasser_db_intern.h.
#pragma once

#include "wasser/db/wasser_db_intern.h"

#include <QString>

class CWasserStoerung;

namespace wasser_db {

// Whether this user may write (zum_loeschen false) or delete row id of the
// table; empty when he may, else the reason. The condition that keeps it so
// up to the statement goes into bedingung, its values into felder.
CQString pruefe_sperre(CWasserDataBase& db, unsigned int tabelle, int id, bool zum_loeschen, QString& bedingung,
                       CSqlFelder& felder);

// "name=?" with the text bound; an empty text matches NULL too (an empty
// text is stored as NULL).
QString gleich_text(const CQString& name, const CQString& text, CSqlFelder& werte);

// "Störung" and the fault's label, for the error log.
CQString logtext(const CWasserStoerung& stoerung);

// The key columns of network row netzid, the pressure level's stored text
// with them. False when the network table is empty, the row is missing or
// the statement failed (reported, with a message box).
bool lies_netzschluessel(CWasserDataBase& db, int netzid, SSektorNetzschluessel& schluessel);

}  // namespace wasser_db
