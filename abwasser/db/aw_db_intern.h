// Helpers the sewage database operations share.
#pragma once

#include "foundation/steuer/cqstring.h"
#include "sektor/csektoranweisung.h"
#include "sektor/csektorsperren.h"
#include "sektor/sektor_dbhilfen.h"

class CAWDataBase;

namespace aw_db {

// The lock columns of networks and faults.
SSektorSperre gib_sperre(unsigned int tabelle);

// The key columns of a network row.
using SNetzschluessel = SSektorNetzschluessel;
// False when the network table is empty, the row is missing or the
// statement failed (reported, with a message box).
bool lies_netzschluessel(CAWDataBase& db, int netzid, SNetzschluessel& schluessel);

// The described table with its checked names.
sektor_anweisungen::SSektorSatz gib_satz(CAWDataBase& db, unsigned int tabelle);

}  // namespace aw_db

namespace aw_db {

// Whether this user may write or delete row id of the table: a save needs
// the row locked by him (a missing row passes: nothing is written), a
// delete a row that no one else holds locked. Empty when he may, else the
// reason; the SQL condition that keeps it so up to the statement goes into
// bedingung with its values bound into felder (appended after the WHERE of
// the row's id).
CQString pruefe_sperre(CAWDataBase& db, unsigned int tabelle, int id, bool zum_loeschen, QString& bedingung,
                       CSqlFelder& felder);

// "Ok" for status 1, else "Fehler".
CQString pruefstatus_text(int status);

}  // namespace aw_db

#include "foundation/widgets/czeitvdn.h"

#include <functional>

namespace aw_db {

// Takes the edit lock of row id for the current user at the current time
// (one conditional UPDATE); uebernimm gives the record that user and time
// once it is taken. gelockt / geaendert when refused; else the error text.
CQString sperre(CAWDataBase& db, unsigned int tabelle, int id, const CZeitVDN& gelesen, bool& gelockt,
                bool& geaendert, const CQString& lesefehler, const CQString& setzfehler,
                const std::function<void(const CQString&, const CZeitVDN&)>& uebernimm);

}  // namespace aw_db
