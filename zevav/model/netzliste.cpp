/*
 * Holds the program-wide list of networks and, per thread, the networks chosen for an evaluation,
 * and answers queries on the list. The queries build on each other: the year query filters and
 * sorts the list, the operator query narrows its result, and the query for fed networks narrows
 * that again. Each returns a new vector that shares ownership of the records.
 */
#include "zevav/model/netzliste.h"

#include "zevav/model/cggdatensatz.h"

#include <algorithm>

namespace {

struct SAuswertung {
    std::vector<CNetzZeiger> netze;
    bool merker = false;
};

// One per thread: an evaluation sets and reads it on its own thread.
SAuswertung& auswertung()
{
    thread_local SAuswertung a;
    return a;
}

}  // namespace

std::list<CNetzZeiger>& gib_netzliste()
{
    static std::list<CNetzZeiger> liste;
    return liste;
}

// Copies the vector, so the caller's may go away. References from gib_auswertungsnetze on this
// thread show the new content afterwards.
void setze_auswertungsnetze(const std::vector<CNetzZeiger>& netze, bool merker)
{
    auswertung().netze = netze;
    auswertung().merker = merker;
}

const std::vector<CNetzZeiger>& gib_auswertungsnetze() { return auswertung().netze; }

bool gib_auswertungsnetze_merker() { return auswertung().merker; }

std::vector<std::shared_ptr<CGGDatensatz>> gib_netze_des_jahres(uint32_t jahr)
{
    std::vector<std::shared_ptr<CGGDatensatz>> netze;
    for (const CNetzZeiger& eintrag : gib_netzliste()) {
        auto netz = std::dynamic_pointer_cast<CGGDatensatz>(eintrag);
        if (netz && netz->schluessel.jahr == jahr) netze.push_back(netz);
    }
    // Stable, so records with equal keys keep their list order.
    std::stable_sort(netze.begin(), netze.end(),
                     [](const auto& a, const auto& b) { return a->schluessel < b->schluessel; });
    return netze;
}

std::vector<std::shared_ptr<CGGDatensatz>> gib_netze_zu_betreiber(uint32_t jahr, const CQString& evunummer,
                                                                  int spgruppe)
{
    std::vector<std::shared_ptr<CGGDatensatz>> netze;
    for (const auto& netz : gib_netze_des_jahres(jahr))
        if (netz->schluessel.evunummer == evunummer && netz->schluessel.spgruppe == spgruppe) netze.push_back(netz);
    return netze;
}

std::vector<std::shared_ptr<CGGDatensatz>> gib_gespeiste_ns_netze(const CGGDatensatzBasis& netz)
{
    std::vector<std::shared_ptr<CGGDatensatz>> netze;
    if (!netz.ist_oe_schema() || !netz.ist_mittelspannung()) return netze;
    // A network matches when its feeding key names this network's voltage group and number; year
    // and operator already agree through the query.
    for (const auto& ns : gib_netze_zu_betreiber(netz.schluessel.jahr, netz.schluessel.evunummer, E_SPG_0_4KV))
        if (ns->fkeyeinspeisenetz.spgruppe == netz.schluessel.spgruppe &&
            ns->fkeyeinspeisenetz.netz_nr == netz.schluessel.netz_nr)
            netze.push_back(ns);
    return netze;
}
