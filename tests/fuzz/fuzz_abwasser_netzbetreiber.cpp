// The sewage operator file: any input reads, every operator record sits
// under its own number, and the normalisation is idempotent on every key.
#include "tests/fuzz/fuzzhilfe.h"

#include "abwasser/caweinstellungen.h"

#include "foundation/core/cfehler.h"

namespace {

void leere()
{
    for (AWTextTabelle* t : {&gib_netzbetreiber_namen(), &gib_netzbetreiber_text1(), &gib_reg_tabelle(), &gib_bl_texte(),
                             &gib_bl_fax_energieaufsicht(), &gib_bl_fax_dvgw()})
        t->clear();
    gib_netzbetreiber_daten().clear();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* daten, size_t groesse)
{
    orvesta_fuzz::bereite_vor();
    const CQString pfad(orvesta_fuzz::schreibe_eingabe(daten, groesse, "abwassernetzbetreiber.inf"));
    try {
        lies_netzbetreiberdatei(pfad);
    } catch (const CFehlerBasis&) {
        // An input error ends the reading.
    }
    for (const auto& eintrag : gib_netzbetreiber_daten()) {
        if (eintrag.second.betreibernummer != eintrag.first)
            __builtin_trap();
        if (normiere_betreibernummer(eintrag.first) != eintrag.first)
            __builtin_trap();
        if (gib_netzbetreiber_namen().count(eintrag.first) != 1)
            __builtin_trap();
    }
    leere();
    return 0;
}
