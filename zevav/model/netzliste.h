// The process-wide list of loaded network records (real and virtual, in load
// order); the collection (cggdatensaetze.h) keeps its indexes over it. The
// list has no lock: it is changed on the GUI thread or by one worker at a
// time.
#pragma once

#include "zevav/model/cggdatensatzbasis.h"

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

// ---- the running evaluation's networks and its flag (set by the DISQUAL
// evaluations, read by the apparent-power rules); held per thread ----
void setze_auswertungsnetze(const std::vector<CNetzZeiger>& netze, bool merker);
const std::vector<CNetzZeiger>& gib_auswertungsnetze();
bool gib_auswertungsnetze_merker();
