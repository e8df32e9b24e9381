// The fault file of the PSAcommand control system: blocks of field lines.
// A refused file keeps no block; a kept one has its fields in line order
// inside its block, and only known fields.
#include "tests/fuzz/fuzzhilfe.h"

#include "zevav/master/lookups/psa_datei.h"

#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* daten, size_t groesse)
{
    orvesta_fuzz::bereite_vor();
    const QString pfad = orvesta_fuzz::schreibe_eingabe(daten, groesse, "psa.xml");
    const psa::SDatei d = psa::lies_psa_datei(CQString(pfad));
    if (!d.geoeffnet) std::abort();
    if (!d.fehler.isEmpty()) {
        if (!d.bloecke.empty() || !d.fehler.contains(pfad)) std::abort();
        return 0;
    }
    if (static_cast<int>(d.bloecke.size()) > psa::HOECHSTE_BLOECKE) std::abort();
    int vorige = 0;
    for (const psa::SBlock& b : d.bloecke) {
        if (b.zeile <= vorige || static_cast<int>(b.felder.size()) > psa::HOECHSTE_FELDER_JE_BLOCK) std::abort();
        vorige = b.zeile;
        for (const psa::SFeld& f : b.felder) {
            if (f.zeile <= vorige || !psa::ist_bekanntes_feld(f.name)) std::abort();
            if (!f.lesbar && !f.wert.isEmpty()) std::abort();
            vorige = f.zeile;
        }
    }
    return 0;
}
