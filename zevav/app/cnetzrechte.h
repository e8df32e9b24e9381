// The electricity sector's rights page: the shared rights page with the
// sector's networks (the loaded network records), their keys and operator
// names, and the two checks that keep the rights of virtual networks in
// line with their mother networks.
#pragma once

#include "foundation/gui/cbasisrechte.h"

#include <QList>

class CGGDatensatzBasis;
class CSchluessel;

class CNetzRechte : public CBasisRechte {
    Q_OBJECT
public:
    ORV_KLASSE

    // alle_netze true: the administration's page of every network; false:
    // the page of one network in the network data form.
    CNetzRechte(QWidget* eltern, const CQString& name, const bool& alle_netze);
    ~CNetzRechte() override;

    // Keys of the real networks; neu_lesen rebuilds the list from the
    // loaded network records (pointers into it are invalid afterwards).
    virtual QList<const CBasisSchluessel*> gib_netzschluessel_liste(const bool& neu_lesen);
    // A loaded record, real or virtual, has the id.
    virtual bool existiert_netz(int netz_id);
    // (voltage group, operator number, network number, year); the empty key
    // when no record has the id.
    virtual CBasisSchluessel& gib_netzschluessel(CBasisSchluessel& schluessel, int netz_id);
    // Catalogue name of the record's operator, else the operator number;
    // empty when no record has the id.
    virtual CQString& gib_netzbetreibername(CQString& name, int netz_id);
    // Id of the first real network with exactly this key; -1 when none.
    int gib_netz_id(int jahr, const CQString& evu, int xu, const CQString& nummer) override;
    // A right on a virtual network first gives the group a right (value 0)
    // on the mother network; false when that cannot be written.
    virtual bool darf_recht_anlegen(int netz_id, int gruppen_id);
    // False (with a notice) while virtual networks of the network still
    // carry rights of the group.
    virtual bool darf_recht_loeschen(int netz_id, int gruppen_id);

    // Shows the rights of the one network.
    void zeige_netzrechte(int netz_id, const CSchluessel& schluessel);

    // The frame's hooks, answered by the operations above.
    QList<const CBasisSchluessel*> gib_netzschluessel(const bool& neu_lesen) override;
    bool ist_netz(int netz_id) override;
    CBasisSchluessel gib_schluessel(int netz_id) override;
    CQString gib_netzbetreibername(int netz_id) override;
    bool pruefe_hinzufuegen(int netz_id, int grp_id) override;
    bool pruefe_loeschen(int netz_id, int grp_id) override;
};

// With user administration and database storage: copies the rights of the
// first record's network to the second's; otherwise true without copying.
bool kopiere_netzrechte(const CGGDatensatzBasis& von, const CGGDatensatzBasis& nach);
// Deletes every key of the network key list.
void loesche_netzschluessel_liste();
