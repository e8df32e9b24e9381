// The regional records of the DISQUAL evaluations read from the rows of
// the regional list tables: the conversion of a table row, shared with the
// desktop's lists, and the reading straight from the electricity database
// for a process that holds no lists (the server).
#pragma once

#include "zevav/evaluations/disqual_regional.h"

class CDBDaten;

namespace disqual_regional {

// A row of the customer-centre table (kundencenter) or of the municipality
// table (gemeinden, oskil_gemeinden); an earth-fault area list gives an
// empty record.
SRegionalsatz aus_tabellenzeile(EListe liste, const CDBDaten& zeile);

// The records of the list and year (0: every year) read from the
// database on the calling thread's connection, as the desktop's lists hold
// them: earth-fault areas and municipalities of the report years of the
// faults in memory only, customer centres and Oskil municipalities of
// every year; in the lists' order. Empty when the read fails (reported).
std::vector<SRegionalsatz> lies_saetze(EListe liste, int jahr);

// The hook reads every call from the database (lies_saetze).
void registriere_regionallisten_aus_datenbank();

}  // namespace disqual_regional
