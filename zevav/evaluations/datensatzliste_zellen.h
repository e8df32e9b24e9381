// What the record lists share (one row per sub-record of a fault: job
// orders, voltage dips ...): the leading key cells of a row, the fault and
// network cells of the catalogue, cells and formats of described table
// columns, the fault of a result row.
#pragma once

#include "foundation/steuer/cqstring.h"
#include "zevav/evaluations/causwertungen.h"

#include <QVariant>

#include <cstdint>

class CDBDaten;
class CDBTabelle;
class CStoerung;
class CZeitVDN;

namespace datensatzliste {

// Appends to a.value_vector one cell per shown key column (a.var_typ) from
// the row key: 0 seq, 1 operator, 2 year, 3/4 voltage, 5 network number,
// 6 network kind, 7 star point, 9 and 20 spar, 26/28/29 period, 27 month
// "MM_name", 40 region, 41 site; other ids add no cell.
void haenge_schluesselzellen_an(CAuswertungen& a, const CASchluessel& k);

// A date-time cell; an empty cell for an invalid time.
QVariant gib_zeitzelle(const CZeitVDN& zeit);

// Whether the id is one of the fault and network cells below.
bool ist_stoerungsspalte(int32_t id);
// Fault and network cells: 414 operator name, 93 network name, 84 record
// id, 86 capture mode (throws for a mode outside 0 to 4), 95 voltage text,
// 96/97/98 kind, star point and earth-fault texts of the row key, 100
// cause text, 99 begin, 125 remark. An empty text for an unknown id.
QVariant gib_stoerungszelle(int32_t id, const CStoerung& stoerung, const CASchluessel& zeile);

// Format code of a described column: 1 for type 4, -2 for 19 to 21, -1
// otherwise (and without a description).
int gib_spaltenformat(const CDBTabelle* tabelle, unsigned spalte);
// Heading of a described column: the description's screen text, "?gui?"
// for a column it lacks, empty without a description.
CQString gib_spaltentitel(const CDBTabelle* tabelle, unsigned spalte);

// The loaded fault of a row's key cells: the network number, operator
// (empty, "Alle" or a region: any), year and fault number text (customer
// version 33: "fo_kokrs") equal, compared on the network record's key;
// null when none.
CStoerung* finde_stoerung(const CQString& netz_nr, const CQString& evu, uint32_t jahr, const CQString& nummer);

// The fault-number text of a row key: fo, for customer version 33 fo, "_"
// and the cost-accounting area.
CQString gib_stoerungsnummer_text(const CStoerung& stoerung);

// Logs why a run left no rows (debug line of the class).
void melde_leeres_ergebnis(const char* klasse, int gelesen, int zugelassen);

}  // namespace datensatzliste
