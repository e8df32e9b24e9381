// The service groups of customer version 1: pairs of switching centre (a
// user group) and affected customer centre, read from the service table into
// one process-wide list, and the lookups by id and customer-centre name.
//
// The list is refilled by the data load job's worker and by the GUI; a
// refill builds a new list and swaps it in under a lock, so a reader keeps a
// consistent snapshot (gib_servicegruppenliste) for as long as it holds it.
#pragma once

#include "foundation/core/cbasis.h"
#include "foundation/steuer/cobjekt.h"
#include "foundation/steuer/cqstring.h"

#include <QList>

#include <memory>
#include <vector>

// One row of the service table.
class CServiceGruppen : public CObjekt {
public:
    ORV_KLASSE

    CServiceGruppen();
    CServiceGruppen(int id, int gruppen_id, const CQString& schaltleitung, const CQString& kc);
    ~CServiceGruppen() override;

    // Writes nothing.
    void ausgabe(std::ostream& os) const override;

    int gib_id() const { return fid; }
    int gib_gruppen_id() const { return fgruppen_id; }
    // The group's name at reading time; empty when no group had the id.
    const CQString& gib_schaltleitung() const { return fschaltleitung; }
    const CQString& gib_kc() const { return fkc; }

private:
    int fid = 0;
    int fgruppen_id = 0;
    CQString fschaltleitung;
    CQString fkc;
};

using CServiceGruppenListe = std::vector<std::shared_ptr<const CServiceGruppen>>;

// Origin "C_CServiceGruppe" of the reports of the list and its editor.
KlassenId servicegruppe_klasse();

// Empties the list and reads it again (ascending customer-centre name);
// the number of rows read, 0 when the database is not connected or the
// query fails (reported).
int lese_gruppen();
// Appends a new record to the list.
std::shared_ptr<const CServiceGruppen> erzeuge_servicegruppe(int id, int gruppen_id,
                                                             const CQString& schaltleitung,
                                                             const CQString& kc);
void loesche_servicegruppen();
// The list as it is now; later refills do not change the snapshot.
std::shared_ptr<const CServiceGruppenListe> gib_servicegruppenliste();

// -1: empty; -2: "???"; else the customer-centre name of the first record
// with the id, or the id as a number.
CQString gib_schluesseltext(int id);
// -1: empty; else the switching-centre name of the first record with the
// id, or the id as a number.
CQString gib_schaltleitung(int id);
// True for an empty name or one that a record holds exactly.
bool ist_bekanntes_kc(const CQString& name);
// Group id of the first record with exactly that customer-centre name; -1
// for an empty or unknown name.
int gib_gruppen_id_zu_kc(const CQString& name);
// Group ids of all records with exactly that name, in list order.
QList<int> gib_gruppen_ids_zu_kc(const CQString& name);
