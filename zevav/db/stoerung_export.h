// Writing the faults held in memory (gib_alle_stoerungen) into the
// electricity database: deletion of marked faults, storing of new (or, when
// forced, all) writable faults, under the user's global lock for a normal
// export.
#pragma once

class CQLogBase;

namespace CImport {

// zweitlog: log of the single-fault lines (null: the job log); log: the
// job log (may be null). erzwingen: store every writable fault, look the
// ids up in the database, no global lock. strukturupdate: keep the faults'
// last-change user and time. Outside the client mode the faults are saved
// with SQL on this process's connection in one transaction: a failed
// write rolls the whole export back, and nothing of it counts as exported.
// In the client the server saves and deletes each fault. Faults that did
// not reach the database stay in memory, writable.
// True when every fault went through.
bool ExpDBStoerung(CQLogBase* zweitlog, CQLogBase* log, bool erzwingen, bool strukturupdate);

}  // namespace CImport
