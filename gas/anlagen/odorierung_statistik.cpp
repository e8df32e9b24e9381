/*
 * Has the data model compute the odour-report statistics for a record's key and turns the counts
 * into text, one row per odorant marked as used.
 */
#include "gas/anlagen/odorierung_statistik.h"

#include "gas/model/codorierung.h"
#include "gas/model/codorierungen.h"

#include "foundation/core/zahlformat.h"

namespace {

QString zahl(int32_t wert) { return QString::fromStdString(itoa(static_cast<int>(wert), 0)); }

}  // namespace

SOdorierungStatistik berechne_odorierung_statistik(const COdorierung& odorierung)
{
    SOdorierungStatistik zeilen;
    // Has to run before the lookups below, which read the table it fills.
    COdorierungen::berechne_statistik(odorierung.gib_schluessel());
    const auto& spalten = gib_odorant_spalten();
    for (int n = 0; n < kOdoranten; ++n) {
        if (!odorierung.gib_bool(spalten[n].benutzt))
            continue;
        const COdorierungStatistik* s = COdorierungen::gib_statistik(static_cast<int>(spalten[n].code));
        if (!s)
            continue;
        // The order must match the result columns of the statistics form, from total to supply
        // line.
        zeilen[n] = SOdorierungStatistikZeile{zahl(s->gib_gesamt()),  zahl(s->gib_nicht_bestaetigt()),
                                              zahl(s->gib_bestaetigt()), zahl(s->gib_innen()),
                                              zahl(s->gib_aussen()),     zahl(s->gib_g600()),
                                              zahl(s->gib_versorgungsleitung())};
    }
    return zeilen;
}
