// Preset runs of the network statistics for other evaluations and the
// lookups of single values for their row keys.
#include "zevav/evaluations/causwertnetz.h"

#include "zevav/model/cvdnfehlerort.h"

#include <initializer_list>

namespace {

constexpr int32_t NG = CAuswertungen::NICHT_GESETZT;

// The key without the fields a lookup ignores.
CASchluessel ohne_unterteilung(CASchluessel k)
{
    // The lookups compare keys with the table rows, which are not subdivided by these fields. Left
    // filled, they could keep a key from fitting its row.
    k.upar = NG;
    k.upar1 = NG;
    k.upar2 = NG;
    k.upar3 = NG;
    k.spar = CQString();
    return k;
}

double als_zahl(const QVariant& v)
{
    // An empty or non-numeric cell counts as 0.0, so callers always get a number.
    bool ok = false;
    const double d = v.toDouble(&ok);
    return ok ? d : 0.0;
}

bool eins_von(int wert, std::initializer_list<int> werte)
{
    for (int w : werte)
        if (w == wert) return true;
    return false;
}

}  // namespace

// Selects the columns for bereite_betriebsmittel_vor. It must contain each id that
// gib_betriebsmittelspalte can return, since a column missing here makes gib_betriebsmittelwert
// yield 0.
bool CAuswertNetz::ist_betriebsmittelspalte(int32_t id)
{
    return eins_von(id, {1, 2, 4, 6, 9, 21, 41, 69, 85, 94, 95}) || (id >= 11 && id <= 18) || (id >= 25 && id <= 34) ||
           (id >= 50 && id <= 54);
}

namespace {

// Grouping flags of the preset runs: a variation is checked exactly when the
// template key leaves its field open.
bool ist_offen(const CASchluessel& f, unsigned variation, bool mit_ort)
{
    // Open is expressed differently by type: empty for texts, 0 for the year and the unset marker
    // for the rest. Variations 3 and 4 share the voltage group.
    switch (variation) {
    case 1: return f.evunummer.isEmpty();
    case 2: return f.jahr == 0;
    case 3:
    case 4: return f.spgruppe == NG;
    case 6: return f.netzart == NG;
    case 7: return f.sternpunkt == NG;
    case 8: return f.erdschluss == NG;
    // Region and location are grouped only on request; without mit_ort they stay off even when the
    // key leaves them open.
    case 40: return mit_ort && f.region.isEmpty();
    case 41: return mit_ort && f.standort.isEmpty();
    default: return false;
    }
}

}  // namespace

// Replaces the column choice and the groupings of the object and runs the statistics without
// totals. The caller must have set fawschluessel before, because it decides which variations are
// switched on. The columns follow the order of ergall, so readers have to search for their
// position.
static bool bereite_vor(CAuswertNetz& a, bool (*aktiv)(int32_t), bool mit_ort)
{
    a.erg_typ.clear();
    for (int i = 0; i < a.ergall.size(); ++i) {
        a.ergall[i].second = aktiv(a.ergall[i].first);
        if (a.ergall[i].second) a.erg_typ.append(a.ergall[i].first);
    }
    a.erg_col = a.erg_typ.size();
    a.loesche_zaehler();
    for (int i = 0; i < a.num_of_variation; ++i) {
        const unsigned v = a.gib_variationskennung(i);
        const bool offen = ist_offen(a.fawschluessel, v, mit_ort);
        a.setze_variation_gewaehlt(i, offen);
        if (offen) a.fuege_gruppierung_ein(static_cast<int>(v), -1);
    }
    a.baue_spalten();
    return a.berechne_netzstatistik(false);
}

bool CAuswertNetz::bereite_bezug_vor()
{
    // The table now holds just column 1, so a prepared device table is gone and gib_bestandswert
    // must build it again.
    fbetriebsmittel_bereit = false;
    return bereite_vor(*this, [](int32_t id) { return id == 1; }, true);
}

bool CAuswertNetz::bereite_betriebsmittel_vor()
{
    const bool fertig = bereite_vor(*this, &CAuswertNetz::ist_betriebsmittelspalte, false);
    // Set only after a complete run; after a cancel the next gib_bestandswert tries again.
    fbetriebsmittel_bereit = fertig;
    return fertig;
}

// Expects the table of bereite_bezug_vor, whose single column is the total line length, and reads
// the first cell of the first fitting row. No row gives 0.0, so a caller that divides must test
// for it.
double CAuswertNetz::gib_bezugswert(CASchluessel schluessel)
{
    const CASchluessel k = ohne_unterteilung(schluessel);
    for (const auto& [zeile, werte] : ergv) {
        if (!zeile.passt_zu(k)) continue;
        return werte.empty() ? 0.0 : als_zahl(werte.front());
    }
    return 0.0;
}

// Maps a fault location to the column that holds the matching equipment. The line type is asked
// first and the station type only if that is unset; whatever cannot be assigned falls back to
// column 1, the total line length.
int32_t CAuswertNetz::gib_betriebsmittelspalte(const CQString& fehlerort)
{
    if (fehlerort.isEmpty()) return 1;
    const CVDNFehlerort ort(fehlerort.toStdString());
    const int klasse = ort.gib_leitungsart();
    if (klasse != NG) {
        switch (klasse) {
        case 1: return 1;
        case 2: return 9;
        case 3: return 4;
        case 4: return 15;
        case 5: return 12;
        case 6: return 13;
        case 7: return 11;
        case 8: return 14;
        case 9: return 16;
        case 10: return 17;
        case 11: return 18;
        case 17: return 85;
        case 18: return 6;
        case 29:
        case 37: return 41;
        case 30: return 25;
        case 33: return 2;
        default: return 1;
        }
    }
    const int typ = ort.gib_stationstyp();
    if (typ == NG) return 1;
    // A transformer fault takes column 21 whatever the station type, so this test must come before
    // the switch.
    if (ort.ist_transformatorfehler()) return 21;
    // Insulation 2 selects the first column of a pair: station type 6 gives 32 with it and 33
    // otherwise, also when the insulation is unset.
    const bool luft = ort.gib_stationsisolierung() == 2;
    switch (typ) {
    case 0: return 54;
    case 1: return 50;
    case 2: return 51;
    case 3: return 52;
    case 4: return 53;
    case 6: return luft ? 32 : 33;
    case 9: return luft ? 30 : 31;
    case 12: return luft ? 28 : 29;
    case 15: return 27;
    case 16: return 34;
    default: return 1;
    }
}

double CAuswertNetz::gib_betriebsmittelwert(CASchluessel schluessel, int32_t id)
{
    // Must happen before ohne_unterteilung, which clears spar and with it the fault location that
    // selects the column.
    if (id == AUS_SCHLUESSEL) id = gib_betriebsmittelspalte(schluessel.spar);
    const int position = erg_typ.indexOf(id);
    // A column that is not active in the current table gives 0.0, the same as a missing row.
    if (position < 0 || position >= erg_col) return 0.0;
    const CASchluessel k = ohne_unterteilung(schluessel);
    for (const auto& [zeile, werte] : ergv) {
        if (!zeile.passt_zu(k)) continue;
        return position < static_cast<int>(werte.size()) ? als_zahl(werte[static_cast<size_t>(position)]) : 0.0;
    }
    return 0.0;
}

double CAuswertNetz::gib_bestandswert(const CASchluessel& schluessel, uint32_t netzwert)
{
    // The first call walks all networks and replaces ergv; later calls read the finished table
    // until another run resets the flag.
    if (!fbetriebsmittel_bereit && !bereite_betriebsmittel_vor()) return 0.0;
    return gib_betriebsmittelwert(schluessel, static_cast<int32_t>(netzwert));
}
