// A line of a report template (customer files beside the program) expanded
// for a fault: any line expands without harm, and a line without "$" stays
// as it is. The first byte chooses the customer version (24 evaluates the
// conditional blocks), the index and the empty-value flag.
#include "tests/fuzz/fuzzhilfe.h"

#include "zevav/entry/reports/berichtsvorlagen.h"
#include "zevav/model/cggdatensatz.h"
#include "zevav/model/cstoerung.h"
#include "zevav/model/infobasis_einstellungen.h"

#include "foundation/gui/covmisc.h"

#include <memory>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* daten, size_t groesse)
{
    orvesta_fuzz::bereite_vor();
    if (groesse < 1) return 0;
    static CStoerung* stoerung = [] {
        auto* st = new CStoerung(0, 2);
        CSchluessel k = st->gib_schluessel();
        k.jahr = 2020;
        k.evunummer = CQString("10042");
        k.netz_nr = CQString("1");
        st->setze_schluessel(k);
        auto netz = std::make_shared<CGGDatensatz>();
        netz->schluessel = k;
        st->setze_gg(netz);
        st->setze_bemerkung(CQString("Kabel <beschädigt> & \"ersetzt\""));
        return st;
    }();
    const uint8_t wahl = daten[0];
    const unsigned version = (wahl & 1) ? 24 : 0;
    setze_kundenversion(version);
    setze_infobasis_kundenversion(version);
    setze_aktuelle_stoerung(stoerung);
    const QString text = QString::fromUtf8(reinterpret_cast<const char*>(daten + 1), static_cast<int>(groesse - 1));
    CQString zeile(text);
    const CQString ergebnis = ersetze_variablen(zeile, (wahl >> 1) & 3, (wahl & 8) != 0);
    if (!text.contains(QLatin1Char('$')) && QString(ergebnis) != text) __builtin_trap();
    return 0;
}
