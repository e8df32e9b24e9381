// The DVGW tag file of the water columns: any input reads, every entry is a
// water column, and every tag read is found again.
#include "tests/fuzz/fuzzhilfe.h"

#include "wasser/model/wasser_bezeichner.h"
#include "wasser/model/wasser_dvgwtags.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* daten, size_t groesse)
{
    orvesta_fuzz::bereite_vor();
    const QString pfad = orvesta_fuzz::schreibe_eingabe(daten, groesse, "wasser_dvgwtags.inf");
    CWasserDVGWTags tags;
    tags.lies_datei(pfad);
    if (tags.gib_spalten().size() != tags.gib_tags().size())
        __builtin_trap();
    for (size_t i = 0; i < tags.gib_spalten().size(); ++i) {
        const unsigned int spalte = tags.gib_spalten()[i];
        if (gib_enum_zu_text(gib_wasser_bezeichner_name(spalte)) != spalte)
            __builtin_trap();
        const QString tag = tags.gib_tags()[i];
        // Its own entry matches, when no earlier one does.
        if (tags.gib_spalte_zu_tag(tag) == WASSER_NICHT_GESETZT)
            __builtin_trap();
        tags.gib_spalte_zu_tag(QStringLiteral("awst_") + tag);
        tags.gib_spalte_zu_tag(QStringLiteral("struk_") + tag);
        tags.gib_tag_oder_spalte(nullptr, e_t_wassernetzedvgw, spalte);
    }
    return 0;
}
