// The face of a sewage record (network or fault) that the data tree and the
// entry forms use, and the link interface through which a record tells what
// shows it (its tree item, the fault's entry form) that its check state
// changed. Links are not owned; each side clears the other's link to itself
// when it goes.
#pragma once

#include "foundation/steuer/cqstring.h"

#include <map>

class CAWItemInterface;
class CAWSchluessel;

class CAWListViewItemInterface {
public:
    CAWListViewItemInterface() = default;
    CAWListViewItemInterface(const CAWListViewItemInterface&) = delete;
    CAWListViewItemInterface& operator=(const CAWListViewItemInterface&) = delete;
    // Clears the record's links to this object.
    virtual ~CAWListViewItemInterface();

    // Each does nothing by default.
    virtual void aktualisiere_anzeige(void* argument);
    virtual void pruefstatus_geaendert(int* status);
    virtual void pruefergebnisse_geaendert(std::map<unsigned int, bool>* ergebnisse);
    virtual void aktualisiere_spalten();

    // The record shown; null until set.
    CAWItemInterface* fdatensatz = nullptr;
};

class CAWItemInterface {
public:
    CAWItemInterface() = default;
    // A copy has no tree item of its own yet.
    CAWItemInterface(const CAWItemInterface&) {}
    CAWItemInterface& operator=(const CAWItemInterface&) { return *this; }
    // Clears the links of whatever still shows the record.
    virtual ~CAWItemInterface();

    virtual CAWSchluessel& gib_schluessel() = 0;
    // The record's label in the tree: the network number or the fault number.
    virtual CQString gib_nummer() const = 0;

    // The record's tree item; not owned, null when it has none.
    CAWListViewItemInterface* baumeintrag = nullptr;

    // Drops every link of the record to that viewer (tree item, form).
    virtual void loese_link(CAWListViewItemInterface* betrachter);

protected:
    // Clears the link of that viewer when it shows this record.
    void loese_betrachter(CAWListViewItemInterface* betrachter);
};
