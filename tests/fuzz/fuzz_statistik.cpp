// The statistics description file ("vdn_statistik.inf"): catalogue
// sections, group and data lines, sub-catalogue links and the reduced code
// lines (the same input serves as the reduced file).
#include "tests/fuzz/fuzzhilfe.h"

#include "foundation/core/cfehler.h"
#include "zevav/model/cinfobasis.h"
#include "zevav/model/erfassungsmodus.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* daten, size_t groesse)
{
    orvesta_fuzz::bereite_vor();
    const CQString pfad(orvesta_fuzz::schreibe_eingabe(daten, groesse, "vdn_statistik.inf"));
    CInfoBasis::setze_statistik_datei(pfad);
    CInfoBasis::setze_statistik_red_datei(pfad);
    setze_erfassungsmodus(1);
    try {
        lese_alle(pfad);
    } catch (const CFehlerBasis&) {
        // An input error ends the reading.
    }
    // Each input starts from the built-in catalogues alone.
    std::vector<CInfoBasis*>& liste = gib_infobasis_liste();
    const size_t eingebaut = gib_eingebaute_infobasis_namen().size();
    while (liste.size() > eingebaut) delete liste.back();
    for (CInfoBasis* basis : liste) basis->setze_eintraege(CInfoEintraege());
    return 0;
}
