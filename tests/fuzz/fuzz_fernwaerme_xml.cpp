// The district-heating exchange XML reader (CFWXmlParser): the input is read
// as a network file and as a fault file, with one network of the seed files
// loaded so that faults are taken over.
#include "tests/fernwaerme/model/test_fw_xml_zugriff.h"
#include "tests/fuzz/fuzzhilfe.h"

#include "fernwaerme/model/cfwnetze.h"
#include "fernwaerme/model/cfwstoerung.h"
#include "fernwaerme/model/cfwxmlparser.h"

#include "foundation/core/cfehler.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* daten, size_t groesse)
{
    orvesta_fuzz::bereite_vor();
    static orvesta::test::fwxml::CFWXmlTestZugriff zugriff;
    const CQString pfad(orvesta_fuzz::schreibe_eingabe(daten, groesse, "fernwaerme.xml"));
    try {
        CFWNetze::neuesNetz(CFWSchluessel(CQString("0815"), CQString("17"), 2021));
        importiere_fw_netze_xml(pfad, nullptr, nullptr);
        importiere_fw_stoerungen_xml(pfad, nullptr, nullptr);
    } catch (const CFehlerBasis&) {
        // An input error ends the reading.
    }
    // Each input starts from an empty store.
    CFWStoerung::loesche_alle();
    CFWNetze::loesche_alle();
    return 0;
}
