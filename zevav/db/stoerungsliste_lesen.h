// Read loops of the fault list: one statement per record kind, each row
// attached to its fault through the fault registry, progress and messages
// into the job's log (which may be null). Every statement is timed into
// the import statistics.
#pragma once

#include "foundation/steuer/cqstring.h"

class CQLogBase;
class CSqlFelder;

namespace CImport {

// Rows of the fault-list statement into faults (evaluation variant 92:
// base faults). lies_alles goes to leseStoerungPrivat as its list flag
// (null: list mode). anzahl: expected rows, -1 unknown, 0 unknown or, with
// a selection flag of the database object set, nothing to read. The number
// of rows read, -1 when the statement failed.
int readStoerungloop(CQLogBase* log, const CQString& sql, bool* lies_alles, int anzahl);
// The same with the values of the statement's placeholders bound in order.
int readStoerungloop(CQLogBase* log, const CQString& sql, const CSqlFelder& werte, bool* lies_alles,
                     int anzahl);

// Sub-record rows attached to their faults; 0 when the statement failed.
// An exception of unknown kind leaves readVUloop and readSchutzloop.
int readFEloop(const CQString& sql, int anzahl, CQLogBase* log);
int readVUloop(const CQString& sql, int anzahl, CQLogBase* log);
int readSchutzloop(const CQString& sql, int anzahl, CQLogBase* log);

// All rows of one sub-record table in the order of their own ids.
int readFEmain(CQLogBase* log);
int readVUmain(CQLogBase* log);
int readSchutzmain(CQLogBase* log);

// Voltage dips, respectively messages, of every fault in memory; the
// number of faults visited.
int readSEmain(CQLogBase* log);
int readMeldungenmain(CQLogBase* log);

}  // namespace CImport
