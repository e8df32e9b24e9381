#include "zevav/evaluations/katalog_spannung.h"

#include "foundation/gui/covmisc.h"

namespace {

constexpr int kUngesetzt = 99999999;

bool ist_60kv_mittelspannung(int jahr)
{
    const unsigned kv = gib_ovmisc_kundenversion();
    return kv != 19 && kv != 23 && !ist_oesterreich_variante() && jahr >= 2006;
}

bool ist_220kv_hochspannung() { return gib_ovmisc_kundenversion() == 23; }

std::vector<int> alle_oder_gewaehlt(int gewaehlt, std::vector<int> alle)
{
    if (gewaehlt == kUngesetzt) return alle;
    return {gewaehlt};
}

}  // namespace

int gib_spannungsebene(int code, int jahr)
{
    switch (code) {
    case 0:
    case 10:
        return 10;
    case 1:
    case 2:
    case 3:
    case 11:
        return 11;
    case 4:
        return ist_60kv_mittelspannung(jahr) ? 11 : 12;
    case 5:
    case 12:
        return 12;
    case 6:
        return ist_220kv_hochspannung() ? 12 : 13;
    case 7:
    case 13:
        return 13;
    default:
        return kUngesetzt;
    }
}

int gib_spannungsgruppe(int code, int jahr, bool niedrigste)
{
    if (code >= 0 && code <= 7) return code;
    switch (code) {
    case 10:
        return 0;
    case 11:
        if (niedrigste) return 1;
        return ist_60kv_mittelspannung(jahr) ? 4 : 3;
    case 12:
        if (niedrigste) return ist_60kv_mittelspannung(jahr) ? 5 : 4;
        return ist_220kv_hochspannung() ? 6 : 5;
    case 13:
        if (niedrigste) return ist_220kv_hochspannung() ? 7 : 6;
        return 7;
    default:
        return kUngesetzt;
    }
}

std::vector<int> gib_spannungswerte(bool nach_gruppe, int gewaehlt, int unten, int oben)
{
    if (gewaehlt != kUngesetzt) return {gewaehlt};
    const bool variante_23 = gib_ovmisc_kundenversion() == 23;
    const int erster = nach_gruppe ? 0 : 10;
    const int letzter = nach_gruppe ? 7 : 13;
    std::vector<int> werte;
    for (int w = erster; w <= letzter; ++w) {
        // Variant 23 has no low-voltage and no top group or level.
        if (variante_23 && (nach_gruppe ? (w == 0 || w == 3 || w == 7) : (w == 10 || w == 13)))
            continue;
        const bool drin = w == erster ? unten <= w : (unten <= w && w <= oben);
        if (drin) werte.push_back(w);
    }
    return werte;
}

std::vector<int> gib_netzarten(int gewaehlt) { return alle_oder_gewaehlt(gewaehlt, {0, 1, 2, 4}); }

std::vector<int> gib_sternpunkte(int gewaehlt) { return alle_oder_gewaehlt(gewaehlt, {1, 2, 3, 4, 6, 7}); }

std::vector<int> gib_erdschlusswerte(int gewaehlt) { return alle_oder_gewaehlt(gewaehlt, {0, 1, 2, 4}); }
