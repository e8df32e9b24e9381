// The binary fault file ("stoerungen.dat"): header, fault records with their
// fault locations and stages, taken over into the network of their key.
#include "tests/fuzz/fuzz_strom.h"
#include "tests/fuzz/fuzzhilfe.h"

#include "foundation/core/cfehler.h"
#include "zevav/model/cggdatensaetze.h"
#include "zevav/model/cst_base.h"
#include "zevav/model/cstoerung.h"
#include "zevav/model/stoerung_binaer.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* daten, size_t groesse)
{
    orvesta_fuzz::bereite_vor();
    const CQString pfad(orvesta_fuzz::schreibe_eingabe(daten, groesse, "stoerungen.dat"));
    orvesta_fuzz::lade_saatnetz();
    try {
        importiere_binaer(pfad, true, true, nullptr, nullptr);
    } catch (const CFehlerBasis&) {
        // An input error ends the reading.
    }
    // Each input starts from an empty store.
    while (!gib_alle_stoerungen().empty()) delete gib_alle_stoerungen().back();
    for (CSt_base* basis : gib_alle_stoerungsbasen()) delete basis;
    gib_alle_stoerungsbasen().clear();
    leere_netze();
    return 0;
}
