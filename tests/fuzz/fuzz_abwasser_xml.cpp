// The sewage exchange XML reader (CAWXmlParser): the input is read as a
// network file and as a fault file, with one network of the seed files
// loaded so that faults are taken over.
#include "tests/abwasser/model/aw_testzugriff.h"
#include "tests/fuzz/fuzzhilfe.h"

#include "abwasser/model/cawnetze.h"
#include "abwasser/model/cawstoerung.h"
#include "abwasser/model/cawxmlparser.h"

#include "foundation/core/cfehler.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* daten, size_t groesse)
{
    orvesta_fuzz::bereite_vor();
    static orvesta::test::awmodell::CAWTestZugriff zugriff;
    const CQString pfad(orvesta_fuzz::schreibe_eingabe(daten, groesse, "abwasser.xml"));
    try {
        CAWNetze::neuesNetz(CAWSchluessel(CQString("9870001"), CQString("17"), 2021));
        importiere_aw_netze_xml(pfad, nullptr, nullptr);
        importiere_aw_stoerungen_xml(pfad, nullptr, nullptr);
    } catch (const CFehlerBasis&) {
        // An input error ends the reading.
    }
    // Each input starts from an empty store.
    orvesta::test::awmodell::SAWSammlungenLeeren leeren;
    return 0;
}
