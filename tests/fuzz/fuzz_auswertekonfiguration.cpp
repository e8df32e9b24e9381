// Job files of automatic evaluations: one configuration per line, "!"
// comments; read as a whole, and edited (store and delete an entry).
#include "tests/fuzz/fuzzhilfe.h"

#include "evaluations/auto/cbasisauswertkonf.h"

#include <QDir>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* daten, size_t groesse)
{
    orvesta_fuzz::bereite_vor();
    const QString pfad = orvesta_fuzz::schreibe_eingabe(daten, groesse, "auswertung.inf");
    einlesen(CQString(pfad));
    for (CBasisAuswertKonf* konf : gib_geladene_konfigurationen()) {
        konf->gib_spalten();
        delete konf;
    }
    gib_geladene_konfigurationen().clear();
    aktualisiere_jobdatei(CQString(pfad), CQString("Name"), CQString("Blatt"),
                          CQString("1;Name;Blatt;;20;1,2;;;"), false);
    aktualisiere_jobdatei(CQString(pfad), CQString("Name"), CQString(), CQString(), true);
    return 0;
}
