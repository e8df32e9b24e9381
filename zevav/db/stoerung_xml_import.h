// The fault XML import job: one exchange file into the faults held in
// memory, the counts in the job's log, the save into the database and the
// end event for the main window.
#pragma once

#include "foundation/steuer/cqstring.h"

#include <QEvent>
#include <QObject>

#include <memory>
#include <vector>

class CCBaseLog;
class CCDateiLog;
class CQLogBase;
class CStoerung;
class QThread;

// The end event of an import (type 10007, which other events of the main
// window share: tell them apart by the class). Part number 0 and no thread:
// the import has ended.
class CImportStoeXMLEvent : public QEvent {
public:
    static constexpr int TYP = 10007;
    CImportStoeXMLEvent(const CQString& datei, const int& teil, QThread* thread);

    CQString fdatei;
    int fteil = 0;
    QThread* fthread = nullptr;
};

// The job itself runs in the constructor, on the job's worker thread; the
// worker deletes the object right after. log and protokoll may be null.
class CImportStoeXML : public QObject {
public:
    CImportStoeXML(CCBaseLog* log, CCDateiLog* protokoll, const CQString& datei);
};

namespace CImport {

// Whether the save of imported faults overwrites faults already stored:
// modes 2, 3 and 4, and mode 5 in customer version 2.
bool ist_import_ueberschreibend(unsigned modus, unsigned kundenversion);

class CStoerungsExport;

// The import job's save of what the reader produces, outside the client
// (in the client the reader hands every fault to the server itself): while
// it lives, the faults the reader completes are exported in batches
// (CXmlParser::gstapel_groesse) as they are read and those stored are
// freed, all in one export (lock, transaction) that beende closes after
// the writable faults of the list in memory. Without beende nothing of it
// stays in the database.
class CImportStapel {
public:
    CImportStapel(CQLogBase* zweitlog, CQLogBase* log, bool ueberschreiben, bool strukturupdate);
    ~CImportStapel();
    CImportStapel(const CImportStapel&) = delete;
    CImportStapel& operator=(const CImportStapel&) = delete;
    // As ExpDBStoerung's result.
    bool beende();

private:
    void speichere(const std::vector<CStoerung*>& stapel);
    CStoerungsExport& gib_export();

    CQLogBase* fzweitlog;
    CQLogBase* flog;
    bool fueberschreiben;
    bool fstrukturupdate;
    std::unique_ptr<CStoerungsExport> fexport;
};

}  // namespace CImport
