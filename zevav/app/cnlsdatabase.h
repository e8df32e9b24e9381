// Marks the open connection to a customer's network control-system ("NLS")
// database and writes its SQL command script. The program creates no
// tables there, so the script is its header alone.
#pragma once

#include "foundation/steuer/cqstring.h"

#include <QObject>

class CCDataBase;
class CQLogBase;

class CNLSDataBase : public QObject {
    Q_OBJECT
public:
    // The connection is not owned.
    explicit CNLSDataBase(CCDataBase* verbindung);
    ~CNLSDataBase() override;

    // Five plain lines into the log: the title, the kind of database and
    // three empty remark lines. Runs on the job's worker thread.
    void zeige_sql_befehle(CQLogBase* log, const CQString& titel) const;

    CCDataBase* gib_verbindung() const { return fverbindung; }
    // The owner deleted the connection.
    void loese_verbindung() { fverbindung = nullptr; }

private:
    CCDataBase* fverbindung;
};

// The object of the open connection; null while none is open.
CNLSDataBase* gib_nls_datenbankobjekt();
void setze_nls_datenbankobjekt(CNLSDataBase* objekt);

// The SQL job's step: in mode 0 the script of the open connection; without
// one nothing is written.
void schreibe_nls_sql_befehle(CQLogBase* log, int modus, const CQString& titel);
