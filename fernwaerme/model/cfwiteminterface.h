// The face of a district-heating record (network or fault) that the data
// tree and the entry forms use, and the link interface through which a record
// tells what shows it (its tree item, the fault's entry form) that its check
// state changed. Links are not owned; each side clears the other's link to
// itself when it goes.
#pragma once

#include "foundation/steuer/cqstring.h"

#include <map>

class CFWItemInterface;
class CFWSchluessel;

class CFWListViewItemInterface {
public:
    CFWListViewItemInterface() = default;
    CFWListViewItemInterface(const CFWListViewItemInterface&) = delete;
    CFWListViewItemInterface& operator=(const CFWListViewItemInterface&) = delete;
    // Clears the record's links to this object.
    virtual ~CFWListViewItemInterface();

    // Refreshes the shown columns; the argument is not used.
    virtual void aktualisiere_daten(void* argument) = 0;
    // The record's new check status.
    virtual void setze_pruefstatus(int* status) = 0;
    // The record's new check results (check class to passed).
    virtual void setze_pruefergebnisse(std::map<int, bool>* ergebnisse) = 0;
    // Fills the columns again; does nothing by default.
    virtual void aktualisiere();

    // The record shown; null until set, cleared when the record goes.
    CFWItemInterface* fDatensatz = nullptr;
};

class CFWItemInterface {
public:
    CFWItemInterface() = default;
    // A copy has no tree item until it gets its own: the source's item
    // shows the source.
    CFWItemInterface(const CFWItemInterface&) {}
    CFWItemInterface& operator=(const CFWItemInterface&) { return *this; }
    // Clears the link of whatever still shows the record.
    virtual ~CFWItemInterface();

    virtual CFWSchluessel& gib_schluessel() = 0;
    // The record's label: the network number or the fault number.
    virtual CQString gib_nummer() const = 0;

    CFWListViewItemInterface* gib_listviewitem() const { return flistviewitem; }
    // Links the tree item both ways; an item that showed another record
    // leaves that record first. Null unlinks.
    void setze_listviewitem(CFWListViewItemInterface* item);

    // Drops every link of the record to that viewer (tree item, form).
    virtual void loese_link(CFWListViewItemInterface* betrachter);

    // The record's tree item; not owned, null when it has none.
    CFWListViewItemInterface* flistviewitem = nullptr;

protected:
    // Clears the viewer's link when it shows this record.
    void loese_betrachter(CFWListViewItemInterface* betrachter);
};
