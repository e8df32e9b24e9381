// The description file "nls_data.inf" of the control-system database: what
// it stores are known identifiers and names fit for SQL text.
#include "tests/fuzz/fuzzhilfe.h"

#include "zevav/master/imports/suldrak_funkt.h"

#include "foundation/db/sqlname.h"

#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* daten, size_t groesse)
{
    orvesta_fuzz::bereite_vor();
    const QString pfad = orvesta_fuzz::schreibe_eingabe(daten, groesse, "nls_data.inf");
    if (!CSULDRAK_funkt::lese_datenbeschreibung(CQString(pfad))) std::abort();
    const CSULDRAK_funkt::SBeschreibung& b = CSULDRAK_funkt::gib_beschreibung();
    for (const auto& [nummer, name] : b.ftabellennamen)
        if (!ist_sql_name(name) || b.fkennungen.count(nummer) == 0) std::abort();
    for (const auto& [nummer, name] : b.fspaltennamen)
        if (!ist_sql_name(name) || b.fspalten.count(nummer) == 0 || b.fspaltentabelle.count(nummer) == 0)
            std::abort();
    for (const auto& [nummer, kennung] : b.fkennungen)
        if (CSULDRAK_funkt::gib_tagnummer(kennung) != nummer) std::abort();
    // A column described again keeps the type sets of its earlier lines.
    for (const auto* menge : {&b.fintspalten, &b.fdoublespalten, &b.fstringspalten})
        for (unsigned spalte : *menge)
            if (b.fspalten.count(spalte) == 0)
                std::abort();
    return 0;
}
