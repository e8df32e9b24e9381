// Every network of the table into the loaded networks (real ones first,
// then virtual ones), and the loaded networks back into the table.
#pragma once

class CQLogBase;

namespace CImport {

// log may be null (the server's loader): then no summary is written and the
// faults are not relinked.
void ImpDBNetz(CQLogBase* log);
// Writes every loaded network the table does not know yet and, when the
// import mode is "overwrite", the marked existing ones. Without a server
// all writes are one transaction: a failed write leaves the table as it
// was and the new networks without database id.
void ExpDBNetz(CQLogBase* log, bool strukturupdate);

}  // namespace CImport
