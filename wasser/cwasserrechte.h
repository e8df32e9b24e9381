// The water rights page: the shared rights page answered from the water
// networks in memory, plus showing one network's (or all networks') rights
// and copying a network's rights to another.
#pragma once

#include "foundation/gui/cbasisrechte.h"

#include <QList>

class CWasserNetz;
class CWasserSchluessel;

class CWasserRechte : public CBasisRechte {
    Q_OBJECT
public:
    ORV_KLASSE

    CWasserRechte(QWidget* eltern, const CQString& name);
    // Empties the class-wide key list.
    ~CWasserRechte() override;

    // neu false: the current class-wide list; true: refilled with copies of
    // the keys of the loaded networks in collection order.
    QList<const CBasisSchluessel*> gib_netzschluessel(const bool& neu) override;
    // A loaded network has the database id.
    bool ist_netz(int netz_id) override;
    // Copy of the network's key; an empty key when none has the id.
    CBasisSchluessel gib_schluessel(int netz_id) override;
    // The operator name of the network's operator number; empty when the
    // network or the operator is unknown.
    CQString gib_netzbetreibername(int netz_id) override;
    // Id of the first loaded network with exactly this key; -1 when none.
    int gib_netz_id(int jahr, const CQString& evu_nr, int druckstufe, const CQString& netz_nr) override;
    int gib_netzid(int jahr, const CQString& evu_nr, int druckstufe, const CQString& netz_nr)
    {
        return gib_netz_id(jahr, evu_nr, druckstufe, netz_nr);
    }
    // The pressure stage is shown and chosen ("/Privat/Wasser/Druckstufe").
    bool mit_druckstufe() override;
    bool ist_druckstufe_sichtbar() { return mit_druckstufe(); }

    // With ja the class-wide key list is refilled from the loaded networks;
    // the list.
    static QList<const CBasisSchluessel*> erneuere_netzliste(bool ja);
    static void leere_netzschluessel();
};

// Loads and shows the rights of the network (all networks for -1).
void zeige_netzrechte(CWasserRechte* seite, int netz_id, const CWasserSchluessel& schluessel);
// True with the user administration off (nothing copied); false when a
// network is not stored yet; else the result of the copy.
bool kopiere_wassernetzrechte(const CWasserNetz& quelle, const CWasserNetz& ziel);
