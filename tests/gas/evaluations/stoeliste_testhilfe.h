// The gas fault list of the tests: year 2024, operator selection "Alle",
// every pressure stage, over one net "00001" of operator E1; its settings
// registered and the key column "Druckstufe" switched off.
#pragma once

#include "gas/evaluations/cgasauswertstoeliste.h"

#include "foundation/steuer/einstellungswerte.h"
#include "gas/model/cgasnetz.h"
#include "gas/model/cgasnetze.h"
#include "gas/model/cgasschluessel.h"
#include "gas/model/registrierung_gas.h"

#include <memory>

namespace orvesta::test {

// Makes the net (into netz) and the list.
inline std::unique_ptr<CGasAuswertStoeliste> baue_test_stoeliste(CGasNetz*& netz)
{
    gib_sv_gas_auswertkonf_stoeliste();
    gib_sv_gas_auswertkonf_stoeliste_hm();
    gib_sv_gas_auswertkonf_stoeliste_filter();
    gib_sv_gas_druckstufe();
    gib_sv_gas_meldungen();
    gib_sv_gasversorgungsgebiet();
    setze_einstellung_wert("/Orvesta/Gas/Druckstufe", false);
    netz = CGasNetze::neuesNetz(CGasSchluessel(2, CQString("E1"), CQString("00001"), 2024));
    auto liste = std::make_unique<CGasAuswertStoeliste>(nullptr, CQString());
    liste->auswertejahr = 2024;
    liste->auswerteevu = CQString("Alle");
    liste->auswertespg = 99;
    return liste;
}

}  // namespace orvesta::test
