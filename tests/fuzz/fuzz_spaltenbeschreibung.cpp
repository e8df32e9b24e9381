// Column description files of the evaluations ("zevav_awspalten.inf" and
// its kin): headings and meanings per evaluation and column.
#include "tests/fuzz/fuzzhilfe.h"

#include "evaluations/spaltenbeschreibung.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* daten, size_t groesse)
{
    orvesta_fuzz::bereite_vor();
    const QString pfad = orvesta_fuzz::schreibe_eingabe(daten, groesse, "zevav_awspalten.inf");
    SpaltenTabelle tabelle;
    if (lese_spaltenbeschreibung_datei(pfad, tabelle)) {
        for (auto it = tabelle.constBegin(); it != tabelle.constEnd(); ++it)
            suche_spaltenbeschreibung(tabelle, it.key());
    }
    return 0;
}
