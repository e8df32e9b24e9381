// The process-wide list of loaded network records (real and virtual, in load
// order) and the services of the network collection that the records call.
// The collection registers its services at start-up; until then the index
// rebuild and the unregistration do nothing, no network can be created and
// no operator class is known. The list has no lock: it is changed on the
// GUI thread or by one worker at a time.
#pragma once

#include "zevav/model/cggdatensatzbasis.h"

#include <functional>
#include <list>
#include <memory>
#include <vector>

class CGGDatensatz;

// Created empty on first use.
std::list<CNetzZeiger>& gib_netzliste();

// The full networks of the list, ordered by key (equal keys in list order).
std::vector<std::shared_ptr<CGGDatensatz>> gib_netze_des_jahres(uint32_t jahr);
// ... of that year, exactly that operator number and voltage group.
std::vector<std::shared_ptr<CGGDatensatz>> gib_netze_zu_betreiber(uint32_t jahr, const CQString& evunummer,
                                                                  int spgruppe);
// For an Austrian medium-voltage network: the low-voltage networks of its
// operator and year whose feeding-network key has its voltage group and
// network number; empty for any other network.
std::vector<std::shared_ptr<CGGDatensatz>> gib_gespeiste_ns_netze(const CGGDatensatzBasis& netz);

struct SNetzsammlungDienste {
    // Rebuilds the collection's indexes; reports a duplicate key.
    std::function<void()> aktualisiere_netzindizes;
    // Run by the destructors of full and virtual records with the address of
    // the record being destroyed: entries of exactly that record may go,
    // never another record's entry with an equal key.
    std::function<void(const CGGDatensatzBasis*)> melde_netz_ab;
    // gib_netzdaten_zu_schluessel: the record (real or virtual) for the key,
    // from the server in a client, from the loaded networks in the server;
    // none registered: no network is found.
    std::function<CNetzZeiger(const CSchluessel&)> netzdaten_zu_schluessel;
    // neuesNetz: a new full network for the key, or empty; throws CQFehler
    // for a taken key.
    std::function<std::shared_ptr<CGGDatensatz>(const CSchluessel&)> neues_netz;
    // Class text of an operator number in the operator catalogue ("" when
    // unknown).
    std::function<CQString(const CQString&)> betreiberklasse;
};
void setze_netzsammlung_dienste(const SNetzsammlungDienste& dienste);
const SNetzsammlungDienste& gib_netzsammlung_dienste();

void aktualisiere_netzindizes();
// Empty when no collection is registered.
std::shared_ptr<CGGDatensatz> neuesNetz(const CSchluessel& schluessel);
CQString gib_betreiberklasse(const CQString& evunummer);

// ---- the running evaluation's networks and its flag (set by the DISQUAL
// evaluations, read by the apparent-power rules) ----
void setze_auswertungsnetze(const std::vector<CNetzZeiger>& netze, bool merker);
const std::vector<CNetzZeiger>& gib_auswertungsnetze();
bool gib_auswertungsnetze_merker();
