// The reader of the regional list files: the fixed header of the
// earth-fault areas and a header of column names, over one input file.
#include "tests/fuzz/fuzzhilfe.h"

#include "foundation/core/cfehler.h"
#include "foundation/steuer/cqiodatei.h"
#include "zevav/master/regional/regionalliste_lesen.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* daten, size_t groesse)
{
    orvesta_fuzz::bereite_vor();
    const QString pfad = orvesta_fuzz::schreibe_eingabe(daten, groesse, "liste.csv");
    using regionalliste::EArt;
    regionalliste::SLayout fest;
    fest.fest = true;
    fest.spalten = {{CQString("jahr"), 431, EArt::ganzzahl}, {CQString("nummer"), 432, EArt::text},
                    {CQString("egebiet"), 433, EArt::text},   {CQString("srlv"), 436, EArt::gleitkomma}};
    fest.mindestens = 4;
    regionalliste::SLayout namen = fest;
    namen.fest = false;
    namen.mindestens = 2;
    for (const regionalliste::SLayout* layout : {&fest, &namen}) {
        try {
            CQIODatei datei{CQString(pfad)};
            if (!datei.oeffne(true, false, true, false, false)) return 0;
            const regionalliste::SErgebnis e = regionalliste::lies(datei, CQString(pfad), *layout);
            for (const regionalliste::SDatensatz& s : e.saetze)
                for (const auto& w : s.werte) {
                    if (w.first < 0 || static_cast<size_t>(w.first) >= layout->spalten.size()) __builtin_trap();
                    regionalliste::als_ganzzahl(w.second);
                    regionalliste::als_gleitkomma(w.second);
                }
        } catch (const CFehlerBasis&) {
            // An input error of the line reader.
        }
    }
    return 0;
}
