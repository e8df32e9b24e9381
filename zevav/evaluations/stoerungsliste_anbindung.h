// What the fault-list window needs of the layers above it: the reading of
// the table of not documented faults (customer interfaces), the fault entry
// form, the data tree and the module's window book-keeping. The module
// fills them at its start; an absent entry reads nothing or does nothing.
#pragma once

#include "foundation/steuer/cqstring.h"
#include "zevav/evaluations/stoerung_nd.h"
#include "zevav/model/cschluessel.h"

#include <functional>
#include <vector>

class CStoerung;

struct SStoerungslisteAnbindung {
    // The records of UX_STOERUNGEN_ND: year 0 any, empty network number any,
    // mehr_als_ein_kunde only records with KUNDEN above 1.
    std::function<std::vector<CStoerungND>(unsigned jahr, const CQString& netz_nr, bool mehr_als_ein_kunde)>
        lies_stoerungen_nd;
    // The distinct report years and network keys of the table.
    std::function<std::vector<CQString>()> lies_jahre_nd;
    std::function<std::vector<CSchluessel>()> lies_netze_nd;
    // Opens the fault in the fault entry form (CUX_Zevav::oeffne_stoerungsmaske).
    std::function<void(CStoerung* stoerung, bool neu, bool bearbeiten)> oeffne_stoerungsmaske;
    // Shows the new fault in the data tree.
    std::function<void(CStoerung* stoerung)> fuege_stoerung_in_baum_ein;
    // The window of the mode is gone.
    std::function<void(int modus)> liste_geschlossen;
    // A warning box with the title and one button "&Ok". Empty: a message
    // box over the main widget.
    std::function<void(const CQString& titel, const CQString& text)> warnung;
};

SStoerungslisteAnbindung& gib_stoerungsliste_anbindung();
