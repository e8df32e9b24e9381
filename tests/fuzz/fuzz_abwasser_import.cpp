// The sewage Excel/CSV fault import: the input is an import description and
// a CSV data file, separated by a line "====". The description's rows are
// read and their values converted as the import does, then the sewage
// import runs over them without database (every row is skipped there).
#include "tests/fuzz/fuzzhilfe.h"

#include "abwasser/db/cawdatabase.h"
#include "abwasser/model/cawnetze.h"
#include "abwasser/model/cawstoerung.h"
#include "sektor/csektorimport.h"

#include "foundation/core/cfehler.h"
#include "foundation/gui/cimportconfig.h"

#include <memory>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* daten, size_t groesse)
{
    orvesta_fuzz::bereite_vor();
    static CAWDataBase db(nullptr);
    const QByteArray eingabe(reinterpret_cast<const char*>(daten), static_cast<int>(groesse));
    const int trenner = eingabe.indexOf("\n====\n");
    const QByteArray beschreibung = trenner < 0 ? eingabe : eingabe.left(trenner);
    const QByteArray csv = trenner < 0 ? QByteArray() : eingabe.mid(trenner + 6);
    const CQString pfad_b(orvesta_fuzz::schreibe_eingabe(reinterpret_cast<const uint8_t*>(beschreibung.constData()),
                                                         static_cast<size_t>(beschreibung.size()), "import.inf"));
    const CQString pfad_d(orvesta_fuzz::schreibe_eingabe(reinterpret_cast<const uint8_t*>(csv.constData()),
                                                         static_cast<size_t>(csv.size()), "daten.csv"));
    try {
        CAWNetze::neuesNetz(CAWSchluessel(CQString("0012"), CQString("N1"), 2024));
        {
            CImportConfig cfg(pfad_b, pfad_d, nullptr);
            for (int n = 2; n < 2000; ++n) {
                cfg.lese_zeile(n);
                const CImportConfig::Werte werte = cfg.gib_zeilenwerte();
                if (werte.empty()) break;
                for (const auto& [feld, text] : werte) {
                    (void)cfg.gib_wert(feld.first, feld.second);
                    (void)cfg.gib_datum(text);
                    (void)cfg.gib_zeit(text);
                    (void)cfg.gib_datumzeit(text);
                }
            }
        }
        setze_sektor_importbeschreibung(4, std::make_unique<CImportConfig>(pfad_b, pfad_d, nullptr));
        db.importiere_excel(pfad_d, nullptr, nullptr);
    } catch (const CFehlerBasis&) {
        // An input error ends the reading.
    }
    setze_sektor_importbeschreibung(4, nullptr);
    CAWStoerung::loesche_alle_stoerungen();
    CAWNetze::loesche_alle_netze();
    return 0;
}
