// Pieces of the fuzz targets of the electricity model.
#pragma once

#include "foundation/core/sessionvars.h"
#include "zevav/model/cggdatensaetze.h"
#include "zevav/model/cggdatensatz.h"
#include "zevav/model/cschluessel.h"

namespace orvesta_fuzz {

// Server mode and the network of the seed files' key (operator "10042",
// network "1", 2020, scheme 1), so that faults read are taken over.
inline void lade_saatnetz()
{
    CSessionVars::gib_instanz().setze_modus_wert(1);
    CSchluessel schluessel;
    schluessel.spgruppe = static_cast<ESpannungsgruppe>(2);
    schluessel.sternpunkt = static_cast<ESternpunkt>(2);
    schluessel.netzart = static_cast<ENetzart>(2);
    schluessel.erdschluss = static_cast<EErdschlusserfassung>(1);
    schluessel.erdseil = static_cast<EErdseil>(0);
    schluessel.evunummer = CQString("10042");
    schluessel.netz_nr = CQString("1");
    schluessel.jahr = 2020;
    CGGDatensaetze::neuesNetz(schluessel)->setze_schema(1);
}

}  // namespace orvesta_fuzz
