// What the regulator survey reads of a fault: its interruptions, the stored
// transformer power and the network users per customer class.
#include "zevav/model/cstoerung.h"
#include "zevav/model/cversorgungsstufen.h"
#include "zevav/model/cvdnfehlerort.h"

#include <cmath>

namespace {

constexpr double NGD = 99999999.0;
constexpr int32_t NG = 99999999;

}  // namespace

// Stages with the same begin and end form one interruption; n counts these groups from 1. Periods
// A, A, B give two stages for n = 1, one for n = 2 and none for n = 3 or 0. This needs a sorted
// list in which equal periods lie side by side.
CStoerung::Stufenliste CStoerung::gib_unterbrechungsstufen(unsigned n) const
{
    Stufenliste ergebnis;
    if (n == 0) return ergebnis;
    unsigned nummer = 0;
    const CVersorgungsstufen* vorige = nullptr;
    for (CVersorgungsstufen* v : gib_versorgungsstufen_sortiert()) {
        if (!vorige || v->gib_beginn_direkt() != vorige->gib_beginn_direkt() ||
            v->gib_ende_direkt() != vorige->gib_ende_direkt()) {
            // The number rises at the start of a group, so passing n means that the wanted group
            // is complete.
            if (++nummer > n) break;
        }
        if (nummer == n) ergebnis.push_back(v);
        vorige = v;
    }
    return ergebnis;
}

double CStoerung::gib_trafoleistung_summe(const Stufenliste& stufen) const
{
    double summe = NGD;
    for (const CVersorgungsstufen* v : stufen) {
        if (!v || v->gib_vutyp() == 1) continue;
        const double wert = v->gib_unterbr_scheinleistung_direkt();
        if (wert == 0.0 || wert == NGD) continue;
        // The first usable value replaces the marker instead of being added to it. Values 0, 400
        // and 630 give 1030; if none is usable, 99999999 is returned.
        summe = summe == NGD ? wert : summe + wert;
    }
    return summe;
}

int32_t CStoerung::gib_unterbrochene_kunden(int klasse, int dauerklasse, int auswahl, const Stufenliste& stufen) const
{
    if (klasse < 5 || klasse > 12 || stufen.empty()) return NG;
    const double wert = gib_vu_summenwert(klasse, gib_unterbrechungspausen(dauerklasse, auswahl), ist_vu_gruppiert(),
                                          dauerklasse, auswahl, stufen);
    if (wert == NGD) return NG;
    // The 0.1 keeps a sum just below a whole number from losing one: 11.9999 becomes 12, while
    // 11.5 stays 11.
    return static_cast<int32_t>(std::trunc(wert + 0.1));
}

bool CStoerung::ist_erster_fehlerort_eigenes_netz() const
{
    const CVDNFehlerort* fe = gib_erster_fehlerort();
    return fe && fe->ist_art_24();
}
