// The exchange XML import handler (CXmlParser): the input is read as a
// fault file and as a network file, with one network of the seed files'
// key loaded so that faults are taken over.
#include "tests/fuzz/fuzz_strom.h"
#include "tests/fuzz/fuzzhilfe.h"

#include "foundation/core/cfehler.h"
#include "zevav/model/cggdatensaetze.h"
#include "zevav/model/cst_base.h"
#include "zevav/model/cstoerung.h"
#include "zevav/model/netzxml_datei.h"
#include "zevav/model/stoerung_xmlimport.h"
#include "zevav/model/xmlparser.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* daten, size_t groesse)
{
    orvesta_fuzz::bereite_vor();
    const CQString pfad(orvesta_fuzz::schreibe_eingabe(daten, groesse, "import.xml"));
    orvesta_fuzz::lade_saatnetz();
    try {
        SStoerungXmlLeseauftrag auftrag;
        auftrag.datei = pfad;
        const SStoerungXmlLesung lesung = lies_stoerungen_xml(auftrag);
        (void)lesung;
        lies_netz_xml(pfad, nullptr);
    } catch (const CFehlerBasis&) {
        // An input error ends the reading.
    }
    // Each input starts from an empty store.
    CXmlParser::leere_importierte_stoerungen();
    while (!gib_alle_stoerungen().empty()) delete gib_alle_stoerungen().back();
    leere_netze();
    return 0;
}
