// What the evaluation data interface asks about one fault record: its
// database id with its lock state, and its supply interruptions read on
// demand when they are not read with the faults.
#pragma once

#include "foundation/steuer/cqstring.h"

class CStoerung;

namespace CImport {

// The stored fault's id; -1 not stored, -2 the data are kept without a
// database, -3 stored and locked for editing, -9 stored but not readable.
// For a record that has its own id the lookup alone answers.
int gib_Dbid(CStoerung& stoerung);
// While "/Privat/Einlesen-VU" is no and the record's interruptions have not
// been read: reads them (from the server in its client, with SQL inside
// it). The read's error text; empty when nothing was read.
CQString lese_vu_bei_bedarf(CStoerung& stoerung);

}  // namespace CImport
