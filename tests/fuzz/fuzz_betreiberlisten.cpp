// The operator list file and the customer list files (firms, regional
// centres, station-name conversion): the input is read as each of them.
#include "tests/fuzz/fuzzhilfe.h"

#include "foundation/core/cfehler.h"
#include "zevav/model/netzbetreiber.h"

namespace {

void leere()
{
    CNetzBetreiberData::namen().clear();
    CNetzBetreiberData::aktive_namen().clear();
    CNetzBetreiberData::betreiber().clear();
    CNetzBetreiberData::regionstexte().clear();
    CNetzBetreiberData::bundeslaender().clear();
    CNetzBetreiberData::betreiberregionen().clear();
    CNetzBetreiberData::alternativnummern().clear();
    CNetzBetreiberData::firmen().clear();
    CNetzBetreiberData::regionalzentren().clear();
    CNetzBetreiberData::umsetztabelle().clear();
    CNetzBetreiberData::setze_eingelesen(false);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* daten, size_t groesse)
{
    orvesta_fuzz::bereite_vor();
    const CQString pfad(orvesta_fuzz::schreibe_eingabe(daten, groesse, "liste.inf"));
    try {
        CNetzBetreiberData::importiere_netzbetreiber_datei(pfad);
    } catch (const CFehlerBasis&) {
        // An input error ends the reading.
    }
    CNetzBetreiberData::lese_firmen(pfad);
    CNetzBetreiberData::lese_regionalzentren(pfad);
    CNetzBetreiberData::lese_umsetztabelle(pfad);
    CNetzBetreiberData::setze_um(CQString("Station Nord 12"));
    gib_betreiberklasse(CQString("0012"));
    leere();
    return 0;
}
