// What the fault-location container builds beside its standard items and
// what it asks of the damage module. Each hook is registered by its owner;
// an empty hook means the service is absent: no customer item, no damage
// found, no link to release, no damage list.
#pragma once

#include "foundation/steuer/cqstring.h"

#include <functional>

class CFehlerorteItemB;
class CStoerung;
class CVDNFehlerort;
class QWidget;

// A customer item shown beside the standard item of the same record.
class CFehlerortKundenitem {
public:
    virtual ~CFehlerortKundenitem() = default;
    virtual QWidget* gib_widget() = 0;
    virtual void setze_nummer(int anr) { (void)anr; }
    virtual void setze_bearbeitbar(bool abearbeitbar) { (void)abearbeitbar; }
};

struct SFehlerortItems {
    // The customer item for a record, made with the container's list widget
    // as parent; null: none for this record. The item is its own widget
    // (gib_widget returns it); the container owns it through the widget.
    std::function<CFehlerortKundenitem*(QWidget* eltern, CFehlerorteItemB* item, CVDNFehlerort* fehlerort)>
        erzeuge_kundenitem;
    // The place text of a linked damage; false when the damage is not found.
    std::function<bool(const CStoerung& stoerung, const CQString& nummer, CQString& text)> gib_schadenort_text;
    // Releases the damage's link to the fault; an error text, empty on
    // success or when the damage is not found.
    std::function<CQString(const CStoerung& stoerung, const CQString& nummer)> loese_schaden;
    // Runs the damage list of a record modally.
    std::function<void(CVDNFehlerort* fehlerort, QWidget* eltern)> zeige_schadensliste;
};

SFehlerortItems& gib_fehlerort_items();
