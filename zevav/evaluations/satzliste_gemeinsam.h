// What the record lists with one row per sub-record of a fault share: the
// leading cells of a row from its key, storing a row without overwriting an
// equal key, the log line of an empty result and finding the fault of a
// row of the result table.
#pragma once

#include "foundation/steuer/cqstring.h"
#include "zevav/evaluations/causwertungen.h"

#include <QVariant>

#include <cstdint>
#include <vector>

class CStoerung;

namespace satzliste {

// The cell of a variation id taken from the row key; an empty cell for an
// id the lists do not know.
QVariant gib_variationszelle(int variation, const CASchluessel& k);

// value_vector := the leading cells of the active variations, then the
// stored cells of the current row (nothing past the last row).
void fuelle_zeile(CAuswertungen& a);

// Stores the row; an equal key (two faults whose numbers compare equal)
// never replaces a row: upar2 counts up until the key is free. The key the
// row was stored under.
CASchluessel trage_ein(CAuswertungen::VariantMap& zeilen, CASchluessel k, std::vector<QVariant> zellen);

// Why a run gave no row, as an information line of the log.
struct SLaufzaehler {
    int stoerungen = 0;       // faults looked at
    int mit_netz = 0;         // with a network record the run may read
    int ausgewaehlt = 0;      // passing the selection
    int mit_saetzen = 0;      // with at least one sub-record
};
void melde_leeres_ergebnis(const CAuswertungen& a, const char* methode, const SLaufzaehler& z, bool filter);

// A trailing "_A", "_V", "_AWE" or "_" taken off the number (tested in
// that order, one at most).
CQString ohne_kennungssuffix(const CQString& nummer);

// The loaded fault of a row: key year, network number (empty: any) and
// operator (empty, "Alle" or a region: any), and the number text of the
// list (for customer version 33 also the number without its suffix);
// null when none matches.
CStoerung* finde_stoerung(CQString evu, uint32_t jahr, const CQString& netz_nr, const CQString& nummer);

// Opens the fault through the fault list's hook; the short signal when
// there is none (or no fault).
void oeffne_stoerung(CStoerung* stoerung);

}  // namespace satzliste
