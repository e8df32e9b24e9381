// The choice of the supplying network of a network: networks of the same
// operator and year on higher voltage levels, the stored choice marked.
#pragma once

#include "evaluations/causwahl_mitfilter.h"
#include "zevav/model/cggdatensatz.h"

#include <functional>
#include <memory>
#include <vector>

struct SEinspeiseAuswahl {
    // Entry key (database id as text) -> display text.
    CAuswahl_mitFilter::CTextMap eintraege;
    // The entries matching the stored supplying-network key.
    CAuswahl_mitFilter::CTextMap vorauswahl;
    std::vector<CNetzZeiger> kandidaten;
    // Set only for networks of an Austrian scheme.
    CQString titel;
};

// Voltage, " kV ", star point, " Nr. ", number and the description.
CQString gib_netztext_lang(const CGGDatensatzBasis& netz);

SEinspeiseAuswahl baue_einspeiseauswahl(const CGGDatensatz& netz);

// Runs the dialog (ausfuehren replaces exec in tests); empty when nothing
// was chosen.
std::shared_ptr<CGGDatensatz> waehle_einspeisendes_netz(
    const std::shared_ptr<CGGDatensatz>& netz,
    const std::function<int(CAuswahl_mitFilter&)>& ausfuehren = std::function<int(CAuswahl_mitFilter&)>());
