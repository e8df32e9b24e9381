// Services of the electricity module and its administration that the fault
// list load and export call; registered at start-up. An empty member is the
// system without that service: nothing to refresh, no derived fault state
// computed.
#pragma once

#include <functional>

class CStoerung;

namespace CImport {

struct SStoerungslisteDienste {
    // The network-rights page of the administration rebuilds its network
    // keys from the loaded networks.
    std::function<void()> aktualisiere_netzschluessel;
    // The fault's data-interface text (derives the check status; reads the
    // supply interruptions on demand); the text itself is not used.
    std::function<void(CStoerung&)> berechne_datenschnittstelle;
    // Overlaps of the supply interruptions: still to be determined, and
    // determine them.
    std::function<bool(CStoerung&)> ist_vu_ueberschneidung_offen;
    std::function<void(CStoerung&)> bestimme_vu_ueberschneidung;
};
void setze_stoerungsliste_dienste(const SStoerungslisteDienste& dienste);
const SStoerungslisteDienste& gib_stoerungsliste_dienste();

}  // namespace CImport
