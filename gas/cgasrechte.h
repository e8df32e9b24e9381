// The gas sector's rights page: the shared rights page answered from the
// gas nets in memory, plus showing one net's (or all nets') rights and
// copying a net's rights to another.
#pragma once

#include "foundation/gui/cbasisrechte.h"

#include <QList>

class CGasNetz;
class CGasSchluessel;

class CGasRechte : public CBasisRechte {
    Q_OBJECT
public:
    ORV_KLASSE

    CGasRechte(QWidget* eltern, const CQString& name);
    // Empties the class-wide key list.
    ~CGasRechte() override;

    // Keys of the nets in collection order; neu_lesen refills the list
    // (copies of the keys, so removed nets leave nothing stale).
    QList<const CBasisSchluessel*> gib_netzschluessel_liste(bool neu_lesen);
    bool ist_netz_vorhanden(int netz_id);
    // Empty key when no net has the id.
    CBasisSchluessel gib_netzschluessel(int netz_id);
    // Empty when the id or the operator number is unknown.
    CQString gib_betreibername(int netz_id);
    // Id of the first net with exactly this key; -1 when none.
    int finde_netzid(int jahr, const CQString& evunummer, int druckstufe, const CQString& netznummer);

    // All nets for netz_id -1.
    void zeige_netzrechte(int netz_id, const CGasSchluessel& schluessel);
    // True with the user administration off (nothing copied); false when a
    // net is not stored yet.
    static bool kopiere_netzrechte(const CGasNetz& quelle, const CGasNetz& ziel);

    // The frame's hooks, answered by the operations above.
    QList<const CBasisSchluessel*> gib_netzschluessel(const bool& neu_lesen) override;
    bool ist_netz(int netz_id) override;
    CBasisSchluessel gib_schluessel(int netz_id) override;
    CQString gib_netzbetreibername(int netz_id) override;
    int gib_netz_id(int jahr, const CQString& evu, int xu, const CQString& nummer) override;
};
