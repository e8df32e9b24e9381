// The face of a water record (network or fault) that the data tree and the
// entry forms use, and the observer interface through which a record tells
// what shows it (its tree item, the fault's entry form) that it changed.
// Links are not owned; each side clears the other's link to itself when it
// goes.
#pragma once

#include "foundation/steuer/cqstring.h"

#include <map>

class CWasserItemInterface;
class CWasserSchluessel;

class CWasserListViewItemInterface {
public:
    CWasserListViewItemInterface() = default;
    CWasserListViewItemInterface(const CWasserListViewItemInterface&) = delete;
    CWasserListViewItemInterface& operator=(const CWasserListViewItemInterface&) = delete;
    // Clears the record's links to this object.
    virtual ~CWasserListViewItemInterface();

    // Every notification does nothing by default. The argument is not used.
    virtual void aktualisiere(void* argument);
    virtual void status_geaendert(int status);
    virtual void pruefergebnis_geaendert(const std::map<int, bool>& ergebnisse);
    virtual void daten_geaendert();

    // The record shown; null until linked, cleared when the record goes.
    CWasserItemInterface* fdatensatz = nullptr;
};

class CWasserItemInterface {
public:
    CWasserItemInterface() = default;
    // A copy has no tree item until it gets its own.
    CWasserItemInterface(const CWasserItemInterface&) {}
    CWasserItemInterface& operator=(const CWasserItemInterface&) { return *this; }
    // Clears the link of whatever still shows the record.
    virtual ~CWasserItemInterface();

    virtual CWasserSchluessel& gib_schluessel() = 0;
    // The record's label: the network number or the fault number.
    virtual CQString gib_nummer() const = 0;

    CWasserListViewItemInterface* gib_listviewitem() const { return flistviewitem; }
    // Links the tree item both ways; an item that showed another record
    // leaves that record first. Null unlinks.
    void setze_listviewitem(CWasserListViewItemInterface* item);
    // Drops every link of the record to that observer (tree item, form).
    virtual void loese_link(CWasserListViewItemInterface* betrachter);

protected:
    // Clears the observer's link when it shows this record.
    void loese_betrachter(CWasserListViewItemInterface* betrachter);

    CWasserListViewItemInterface* flistviewitem = nullptr;
};
