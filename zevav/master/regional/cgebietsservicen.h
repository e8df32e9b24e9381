// The area-service list: pairs of an affected customer centre and an area
// service, read from the area-service table into one process-wide list,
// with the lookups by record id and by the pair of texts. The list owns its
// records; each read empties and refills it, without a lock.
#pragma once

#include "foundation/core/cbasis.h"
#include "foundation/steuer/cqstring.h"

#include <memory>
#include <vector>

class CGebietsservicen : public CObjekt {
public:
    ORV_KLASSE

    CGebietsservicen();
    CGebietsservicen(int id, int gid, const CQString& servicegruppe, const CQString& gservice);
    ~CGebietsservicen() override;

    // Writes nothing.
    void ausgabe(std::ostream& os) const override;

    // Creates a record and appends it to the list.
    static CGebietsservicen* fuege_an(int id, int gid, const CQString& servicegruppe, const CQString& gservice);
    static void loesche_alle();
    static const std::vector<std::unique_ptr<CGebietsservicen>>& gib_liste();
    // -1: empty; -2: "???"; else the area service of the first record with
    // the id, or the id as text.
    static CQString gib_gebietsservice(int id);
    // -1: empty; else the customer centre of the first record with the id,
    // or the id as text.
    static CQString gib_servicegruppe(int id);
    // Id of the first record whose area service equals gservice and whose
    // customer centre begins kc; -1 for none or an empty text.
    static int suche_id(const CQString& kc, const CQString& gservice);

    int id = 0;
    int gid = 0;
    CQString gservice;
    CQString servicegruppe;
};

// Origin "C_CGebietsservice" of the reports of the list and its page.
KlassenId gebietsservice_klasse();
