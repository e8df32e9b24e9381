// The binary fault file ("stoerungen.dat", "stoerungen_db.dat"): a header
// with the version text and the record count, then the fault records with
// their fault locations and stages, little-endian.
#pragma once

#include "foundation/steuer/cqstring.h"

#include <utility>

class CQLogBase;

// "00015", the version the writer writes.
CQString gib_version_stoerungsdatei();

// Reads the file into the process-wide fault collection. The whole file is
// read first: a short or foreign file throws CQFehler (EINGABEFEHLER) and
// nothing of it is taken over. Then each record is taken over, skipped
// (unknown network, no write right, duplicate) or renamed or overwritten by
// the session value "CInfoBasis/mode_stoerungs_import". einzeln_importieren
// is the interactive import, ids_behalten keeps the stored database ids.
// Messages go to meldungen, else to fortschritt, else to the central log.
// A file that cannot be opened gives (0, 0). Result: (read, skipped).
std::pair<unsigned, unsigned> importiere_binaer(const CQString& pfad, bool einzeln_importieren,
                                                bool ids_behalten, CQLogBase* fortschritt,
                                                CQLogBase* meldungen);

// Reads the whole file as importiere_binaer does and takes nothing over:
// empty when it reads, else why not (cannot be opened, short or foreign).
CQString pruefe_stoerungsdatei(const CQString& pfad);

// Writes every fault of the collection to a temporary file renamed into
// place; the old file stays when writing fails (CQFehler EINGABEFEHLER).
// Returns 1.
int exportiere(const CQString& pfad);
// The anonymised file of one report year: the faults of that year that
// count for the statistics (ist_vdnrelevant(false)) and whose check status
// is not 2, numbered from 0 in collection order; written like the file
// above. Returns 1.
int exportiere(const CQString& pfad, unsigned jahr);
