// The link between a data-tree item and the form that edits its record:
// the item asks the form to refresh its display through it.
#pragma once

class CListViewItemInterface {
public:
    CListViewItemInterface() = default;
    CListViewItemInterface(const CListViewItemInterface&) = default;
    CListViewItemInterface& operator=(const CListViewItemInterface&) = default;
    virtual ~CListViewItemInterface() = default;

    virtual void aktualisiere() {}
    virtual void aktualisiere_mit_status(unsigned astatus) { (void)astatus; }
    virtual void aktualisiere_pruefung() {}
    virtual void aktualisiere_zeile() {}
};
