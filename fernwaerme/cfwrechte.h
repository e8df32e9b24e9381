// The district-heating rights page: the shared rights page answered from
// the district-heating networks in memory, plus showing one network's (or
// all networks') rights and copying a network's rights to another.
#pragma once

#include "foundation/gui/cbasisrechte.h"

#include <QList>

class CFWNetz;
class CFWSchluessel;

class CFWRechte : public CBasisRechte {
    Q_OBJECT
public:
    ORV_KLASSE

    CFWRechte(QWidget* eltern, const CQString& name);
    // Empties the class-wide key list.
    ~CFWRechte() override;

    // neu false: the current class-wide list; true: refilled with the keys
    // of the networks in collection order (copies, so removed networks leave
    // nothing stale).
    QList<const CBasisSchluessel*> gib_netzschluessel(const bool& neu) override;
    // A network of the collection has the database id.
    bool ist_netz(int netz_id) override;
    // Copy of the network's key; an empty key when none has the id.
    CBasisSchluessel gib_schluessel(int netz_id) override;
    // The operator name of the network's operator number; empty when the
    // network or the operator is unknown.
    CQString gib_netzbetreibername(int netz_id) override;
    // Id of the first network with exactly this key; -1 when none.
    int gib_netz_id(int jahr, const CQString& evu_nr, int ebene, const CQString& netz_nr) override;
};

// Loads and shows the rights of the network (all networks for -1).
void zeige_netzrechte(CFWRechte* seite, int netz_id, const CFWSchluessel& schluessel);
// True with the user administration off (nothing copied); false when a
// network is not stored yet; else the result of the copy.
bool kopiere_netzrechte(const CFWNetz& quelle, const CFWNetz& ziel);
