// CXmlInfo: single values picked out of an XML or XSL file by key
// expressions, once keeping the latest text and once joining all texts.
#include "tests/fuzz/fuzzhilfe.h"

#include "foundation/core/cfehler.h"
#include "foundation/steuer/cxmlinfo.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* daten, size_t groesse)
{
    orvesta_fuzz::bereite_vor();
    const CQString pfad(orvesta_fuzz::schreibe_eingabe(daten, groesse, "eingabe.xml"));
    const std::vector<CQString> schluessel = {
        CQString("a"), CQString("b"), CQString("a id"), CQString("b name x"),
        CQString("xsl:variable name txt_list"), CQString("wert")};
    for (const bool mehrfach : {false, true}) {
        try {
            CXmlInfoLeser leser(pfad);
            leser.setze_mehrfach(mehrfach);
            leser.setze_trenner(CQString(";"));
            if (leser.lies(schluessel).size() != schluessel.size()) __builtin_trap();
        } catch (const CFehlerBasis&) {
            // An input error ends the reading.
        }
    }
    return 0;
}
