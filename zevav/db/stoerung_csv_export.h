// The job operations that write the loaded faults as CSV files: the combined
// export (faults, fault locations for capture schema 1 and 3, supply stages)
// and the single-file exports. The files themselves, their columns and their
// complete-or-nothing writing belong to the writers of zevav/model
// (stoerung_csv.h).
#pragma once

#include "foundation/steuer/cqstring.h"

class CCBaseLog;

namespace CImport {

// dateien: the names of the fault, fault-location and supply-stage files
// joined by TAB characters (missing names are empty). A failed file ends the
// run with an error line; the files before it stay.
void ExpStoerungCSV(CCBaseLog* log, const CQString& dateien, const unsigned& schema);
void ExpStoerungCSV_S(CCBaseLog* log, const CQString& datei, const unsigned& schema);
void ExpStoerungCSV_F(CCBaseLog* log, const CQString& datei, const unsigned& schema);
void ExpStoerungCSV_V(CCBaseLog* log, const CQString& datei, const unsigned& schema);
// Switching failures of every capture schema.
void ExpStoerungCSV_SF(CCBaseLog* log, const CQString& datei);

// Enters the five operations into the job table (codes 20, 7, 8, 9, 22);
// done once at library load, again after the table was cleared.
void registriere_csv_exporte();

}  // namespace CImport
