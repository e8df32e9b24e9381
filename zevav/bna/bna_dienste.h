// BNetzA code tables, the report folder and the lists of report years and
// network identifiers.
#pragma once

#include "foundation/steuer/cqstring.h"
#include "zevav/model/bna_kategorien.h"

#include <set>

class CStoerung;

// Process-wide decimals of BNetzA amounts. Until set, the first call reads
// the configuration key "BNetzA/Zevav/BNetzA_Kommastellen" (0 when absent).
int gib_bna_kommastellen();
void setze_bna_kommastellen(int kommastellen);
// Reads the configuration key again (program start).
void lade_bna_kommastellen();

// "G" (planned: the category test of the first cause holds), else "U".
CQString gib_unterbrechungsart(const CStoerung& stoerung);
// "geplant" for "G", "ungeplant" for "U", else "NichtGesetzt".
CQString gib_unterbrechungsart_text(const CQString& art);
// The fault's cause category 800 to 806: force majeure 804; planned 805
// ("G4") or 806; a feedback fault location 803; else by the cause entry:
// atmospheric 800, third parties 801, feedback 803, otherwise 802.
unsigned gib_bna_anlass_nr(const CStoerung& stoerung);
// Its abbreviation (one of the seven).
CQString gib_bna_anlass(const CStoerung& stoerung);

// The setting "/Privat/BNA_Ausgabeordner".
CQString gib_bna_ausgabeordner();
// ordner + "/" + name, or empty when name is no plain file name (empty,
// "." or "..", or holding a path separator or a drive colon), so that the
// result stays in the folder.
CQString gib_bna_pfad(const CQString& ordner, const CQString& name);

// Report years from the status files "*_*_*_status.conf" of the report
// folder (first part of the name, integers only), ascending.
std::set<int> gib_bna_jahre();
// Network identifiers "operator-network" of a year. Mode 5: from the status
// files "<jahr>_*_*_status.conf" of the report folder; mode 4: from the
// loaded network records of the year with a BNetzA operator number. Any
// other mode: none.
std::set<CQString> gib_bna_netzkennungen(int jahr, int modus);
