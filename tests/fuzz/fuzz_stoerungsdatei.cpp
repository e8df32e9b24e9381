// The binary fault file ("stoerungen.dat"): header, fault records with their
// fault locations and stages, taken over into the network of their key.
#include "tests/fuzz/fuzzhilfe.h"

#include "foundation/core/cfehler.h"
#include "foundation/core/sessionvars.h"
#include "zevav/model/cggdatensaetze.h"
#include "zevav/model/cggdatensatz.h"
#include "zevav/model/cst_base.h"
#include "zevav/model/cstoerung.h"
#include "zevav/model/stoerung_binaer.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* daten, size_t groesse)
{
    orvesta_fuzz::bereite_vor();
    const CQString pfad(orvesta_fuzz::schreibe_eingabe(daten, groesse, "stoerungen.dat"));
    CSessionVars::gib_instanz().setze_modus_wert(1);
    // The network of the seed files' key, so that records are taken over.
    CSchluessel schluessel;
    schluessel.spgruppe = static_cast<ESpannungsgruppe>(2);
    schluessel.sternpunkt = static_cast<ESternpunkt>(2);
    schluessel.netzart = static_cast<ENetzart>(2);
    schluessel.erdschluss = static_cast<EErdschlusserfassung>(1);
    schluessel.erdseil = static_cast<EErdseil>(0);
    schluessel.evunummer = CQString("10042");
    schluessel.netz_nr = CQString("1");
    schluessel.jahr = 2020;
    CGGDatensaetze::neuesNetz(schluessel)->setze_schema(1);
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
