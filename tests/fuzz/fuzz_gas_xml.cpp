// The gas exchange XML reader (CGasXmlParser): the input is read as a net
// file and as a fault file, with the seed files' net loaded so that faults
// are taken over; the first byte chooses the import modes.
#include "tests/fuzz/fuzzhilfe.h"
#include "tests/gas/model/gas_testzugriff.h"

#include "gas/model/cgasnetz.h"
#include "gas/model/cgasnetze.h"
#include "gas/model/cgasstoerung.h"
#include "gas/model/cgasstoerungen.h"
#include "gas/model/cgasxmlparser.h"

#include "foundation/core/cfehler.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* daten, size_t groesse)
{
    orvesta_fuzz::bereite_vor();
    static orvesta::test::CGasTestZugriff zugriff;
    const CQString pfad(orvesta_fuzz::schreibe_eingabe(daten, groesse, "gas.xml"));
    const unsigned wahl = groesse > 0 ? daten[0] : 0u;
    setze_gas_netz_importmodus(wahl % 3);
    setze_gas_stoerung_importmodus((wahl / 3) % 6);
    try {
        CGasNetze::neuesNetz(CGasSchluessel(3, CQString("9870001"), CQString("17"), 2020));
        CGasNetze::importiere_xml(pfad, nullptr, false);
        CGasStoerungen::importiere_xml(pfad, nullptr, false);
    } catch (const CFehlerBasis&) {
        // An input error ends the reading.
    }
    // Each input starts from an empty store.
    CGasStoerung::loesche_alle_stoerungen();
    CGasNetze::loesche_alle();
    return 0;
}
