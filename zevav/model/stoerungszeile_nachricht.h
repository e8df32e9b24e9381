// Rows of a fault's sub-record tables (protection records, voltage dips) in
// the fault's protocol message: each row names its table and carries every
// column of that table's description as (column identifier, text). Only the
// columns of the receiving side's description of that table are taken.
#pragma once

#include "foundation/steuer/cqstring.h"

class CDBDaten;
class CStoerung;

namespace o2_zevav {
class MCStoerung;
class MStoerungsZeile;
class MStoerungsZeilenIds;
}  // namespace o2_zevav

// Every column of the row's description with its value; a row without a
// description writes the table id alone.
void schreibe_zeile_in_nachricht(const CDBDaten& daten, unsigned tabelle, o2_zevav::MStoerungsZeile& n);

// Fills daten, laid out by the description of that table, from the row. An
// error text (daten unchanged) when the row names another table, the table
// has no description here, a column is not in the table's description or
// comes twice, or a value does not read as its column's kind (numbers,
// flags "1"/"0", times yyyy-MM-ddThh:mm:ss.zzz or empty).
CQString lies_zeile_aus_nachricht(const o2_zevav::MStoerungsZeile& n, unsigned tabelle, CDBDaten& daten);

// Bounds of a fault's document list in a message: names (and their
// descriptions) per fault, characters per name or description.
constexpr int MAX_DOKUMENTE_JE_STOERUNG = 1000;
constexpr int MAX_DOKUMENTTEXT_LAENGE = 1024;

// The error of the message's document list (more names or descriptions
// than the bounds allow); empty when it can be taken. It reads nothing but
// the message, so it may run outside any lock.
CQString pruefe_dokumentliste(const o2_zevav::MCStoerung& n);

// The first error of the message's document list (pruefe_dokumentliste)
// and of its protection, dip and job-order rows (these against the table
// description); empty when all can be taken. Its work grows with the
// message's size only.
CQString pruefe_stoerungszeilen(const o2_zevav::MCStoerung& n);

// The ids of the fault's rows, in their order, for each table whose rows
// the message carried; the others stay empty.
void schreibe_zeilen_ids(CStoerung& stoerung, const o2_zevav::MCStoerung& gesendet,
                         o2_zevav::MStoerungsZeilenIds& ids);

// Sets the ids into the fault's rows in place, row by row, for each table
// whose list holds as many ids as the fault has rows there; the rows of any
// other table (an answer without ids, e.g. from an older server) keep theirs.
void uebernimm_zeilen_ids(const o2_zevav::MStoerungsZeilenIds& ids, CStoerung& stoerung);
