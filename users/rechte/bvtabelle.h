// Access to one table of the user-management database for the rights,
// group and staff code: the calling thread's connection, the description
// and the physical names, each name checked before it goes into SQL text.
#pragma once

#include "foundation/steuer/cqstring.h"

#include <QVariant>

#include <memory>

class CCDataBase;
class CDBDatenstruktur;
class CDBTabelle;

class CBVTabelle {
public:
    // Takes the instance, its connection for this thread and the table's
    // description; gueltig() tells whether all three are there.
    explicit CBVTabelle(unsigned int tabelle);

    bool hat_datenbank() const { return fhat_datenbank; }
    bool hat_verbindung() const { return fdb != nullptr; }
    bool hat_beschreibung() const { return fstruktur != nullptr; }
    bool gueltig() const { return fdb && ftabelle; }

    CCDataBase* db() const { return fdb; }
    const CDBTabelle* tabelle() const { return ftabelle; }
    // Physical table name ("?tab?" when not described).
    const CQString& name() const { return fname; }
    // The column is described and has a usable name.
    bool hat_spalte(unsigned int spalte) const;
    // Physical column name; empty when not described or not a plain name.
    CQString spalte(unsigned int spalte) const;

private:
    bool fhat_datenbank = false;
    CCDataBase* fdb = nullptr;
    std::shared_ptr<CDBDatenstruktur> fstruktur;
    const CDBTabelle* ftabelle = nullptr;
    CQString fname;
};

// Session value of the running mode (client: own set; server: the selected
// session, else the server's own set).
QVariant lies_sessionwert(const QString& schluessel);
