// Writing the faults held in memory (gib_alle_stoerungen) into the
// electricity database: deletion of marked faults, storing of new (or, when
// forced, all) writable faults, under the user's global lock for a normal
// export.
#pragma once

#include <memory>
#include <vector>

class CQLogBase;
class CStoerung;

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

// The export of ExpDBStoerung over faults handed in parts, as the import
// job saves the faults of its reader while it reads: lock, ids and
// transaction from the start to beende, which commits. Its lines wait for
// beende and come in the order of one ExpDBStoerung over all parts: the
// head with the count of every part, the lines of the faults, the closing
// line. The job log's progress stays the reader's; its cancel flag ends
// the saving. Destroyed without beende, it rolls back and writes nothing.
class CStoerungsExport {
public:
    CStoerungsExport(CQLogBase* zweitlog, CQLogBase* log, bool erzwingen, bool strukturupdate);
    ~CStoerungsExport();
    CStoerungsExport(const CStoerungsExport&) = delete;
    CStoerungsExport& operator=(const CStoerungsExport&) = delete;
    // Exports the writable faults of the part; true for each fault that
    // went through (stored or deleted), in the part's order, else false.
    std::vector<bool> exportiere(const std::vector<CStoerung*>& stoerungen);
    // Commits, gives the lock up and writes the lines; true when every
    // fault went through. Once only.
    bool beende();

    struct SLauf;

private:
    std::unique_ptr<SLauf> flauf;
};

}  // namespace CImport
