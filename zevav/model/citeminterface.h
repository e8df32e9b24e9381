// The face of the electricity records shown and picked as list and tree
// items (fault, network and structure records): key, display text and
// database id. Which record an item is, a dynamic cast tells. An item is
// never destroyed through this interface.
#pragma once

#include "foundation/steuer/cqstring.h"

class CSchluessel;

class CItemInterface {
public:
    CItemInterface() = default;
    // A copied record gets an interface of its own: the member starts null.
    CItemInterface(const CItemInterface&) {}
    CItemInterface& operator=(const CItemInterface&) { return *this; }

    // The item's key, owned by the item.
    virtual CSchluessel* gib_item_schluessel() = 0;
    virtual CQString gib_item_text() = 0;
    // -1 until the record is stored.
    virtual int gib_item_id() = 0;

    void* gib_item_zeiger() const { return fitem; }
    void setze_item_zeiger(void* zeiger) { fitem = zeiger; }

protected:
    ~CItemInterface() = default;

private:
    void* fitem = nullptr;
};
