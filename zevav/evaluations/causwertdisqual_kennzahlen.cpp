// The cells of one DISQUAL row: Hu, Qu and Tu overall, per level of origin
// and per evaluation group, and the sums behind them.
#include "zevav/evaluations/causwertdisqual.h"

#include "zevav/evaluations/disqual_kennzahlen.h"
#include "zevav/model/cggdatensatz.h"
#include "zevav/model/netzkennzahlen.h"
#include "zevav/model/vdnnetzwerte.h"

#include <cmath>

namespace {

// Fills the cells of one row from the networks, fault sets, counters and period that the run has
// left in the members. berechne_kennzahlen first works out the parts of the combined row, if it is
// one, and then goes through the active columns. For each column it picks the fault set that
// belongs to the id and writes a count, an index or a sum. The indices are weighted by customers,
// power or stations, which familie decides. KW in a cell stands for "no value" and is kept apart
// from a true 0.
constexpr double KW = disqual_kennzahlen::KEIN_WERT;
constexpr int32_t GESAMTGRUPPE = 21;

enum class EFamilie { kunden, leistung, stationen, keine };

// The index families of a row: customers when customer-weighted, else by
// the medium-voltage method (mit_methode) or by power.
EFamilie familie(bool kunden, bool mit_methode, int methode)
{
    if (kunden) return EFamilie::kunden;
    // Without mit_methode the answer is power whatever the method says; the columns per level of
    // origin and per group use this form.
    if (!mit_methode) return EFamilie::leistung;
    switch (methode) {
    case 122: return EFamilie::kunden;
    case 123: return EFamilie::leistung;
    case 124: return EFamilie::stationen;
    default: return EFamilie::keine;
    }
}

// The results for one family: frequency, the number returned with it, unavailability and duration.
// They stay 0 for the family keine.
struct SIndex {
    double h = 0.0;
    int n = 0;
    double q = 0.0;
    double t = 0.0;
};

// Customers (end consumers and redistributors) of one network record.
double endkunden_und_weiterverteiler(const CNetzZeiger& netz)
{
    const auto* n = dynamic_cast<const CGGDatensatz*>(netz.get());
    if (!n) return 0.0;
    double k = 0.0;
    // Each value is cut to a whole number before adding, so 1200.7 and 30.9 give 1230. A missing
    // value must be skipped, or its marker would enter the sum.
    for (int schluessel : {2, 6}) {
        const double w = n->gib_vdn_netzwert(schluessel);
        if (w != KW) k += std::trunc(w);
    }
    return k;
}

}  // namespace

// Expects fnetze, the fault sets and their counters, the period and fkundenbezogen to be set for
// this very row. A key without a row in ergv changes nothing.
void CAuswertDisqual::berechne_kennzahlen(const CASchluessel& schluessel)
{
    auto zeile = ergv.find(schluessel);
    if (zeile == ergv.end()) return;
    std::vector<QVariant>& zellen = zeile->second;
    // The columns below are addressed by their position in erg_typ, so the row needs at least that
    // many cells.
    if (zellen.size() < static_cast<size_t>(erg_typ.size())) zellen.resize(static_cast<size_t>(erg_typ.size()));

    const CZeitVDN& von = fperiode_beginn;
    const CZeitVDN& bis = fperiode_ende;
    const int d = fdauerklasse;
    const int g = fgruppe;
    const bool c = fkundenbezogen;
    const int m = disqual_methode_in_ms;

    // ---- preparation ----
    fanz_aus_ms2 = fanz_aus_ns + fanz_aus_ms;
    // True only for the combined row of the SEQ layout. The extra row of the ordinary layout also
    // has group 21 but is computed like any other row.
    const bool gesamt = fgesamtzeile && schluessel.spgruppe == GESAMTGRUPPE;
    // Scales the customers, power and stations reported in the cells to the part of the year
    // covered; it stays 1 without a begin filter.
    const double p = b_filter_sbegvon ? disqual_kennzahlen::gib_jahresanteil(von, bis) : 1.0;
    const double f = disqual_kennzahlen::gib_jahresfaktor(von, bis);

    // All three families follow one pattern. Frequency and unavailability are set against the
    // networks of the row, while the duration is taken from the faults alone.
    const auto index = [&](EFamilie fam, const CStoerungsmenge& s, int gruppe) {
        SIndex i;
        switch (fam) {
        case EFamilie::kunden: {
            const auto h = gib_haeufigkeit_kunden(fnetze, s, von, bis, gruppe, d);
            i.h = h.first;
            i.n = h.second;
            i.q = gib_nichtverfuegbarkeit_kunden(fnetze, s, von, bis, gruppe, d).first;
            i.t = gib_dauer_kunden(s, von, bis, gruppe, d).first;
            break;
        }
        case EFamilie::leistung: {
            const auto h = gib_haeufigkeit_leistung(fnetze, s, von, bis, gruppe, d);
            i.h = h.first;
            i.n = h.second;
            i.q = gib_nichtverfuegbarkeit_leistung(fnetze, s, von, bis, gruppe, d).first;
            i.t = gib_dauer_leistung(s, von, bis, gruppe, d).first;
            break;
        }
        case EFamilie::stationen: {
            const auto h = gib_haeufigkeit_stationen(fnetze, s, von, bis, gruppe, d);
            i.h = h.first;
            i.n = h.second;
            i.q = gib_nichtverfuegbarkeit_stationen(fnetze, s, von, bis, gruppe, d).first;
            i.t = gib_dauer_stationen(s, von, bis, gruppe, d).first;
            break;
        }
        case EFamilie::keine: break;
        }
        return i;
    };

    // ---- the combined row's two parts, annualised as every other index ----
    double lvwv_ns = 0.0, lvwv_a = 0.0;
    double k_ns = 0.0, k_a = 0.0, s_a = 0.0, t_a = 0.0, km_ns = 0.0, km_a = 0.0, sm_a = 0.0;
    int n_ns = 0, n_a = 0;
    double hu_tot = 0.0, qu_tot = 0.0;
    if (gesamt) {
        fanz_stoerungen = fanz_ns_gesamt + fanz_andere_gesamt;
        for (const CNetzZeiger& netz : fnetze) {
            if (!netz) continue;
            // The split follows the network's voltage group, parallel to the split of the faults
            // in nimm_stoerungen.
            if (netz->gib_schluessel_wert().spgruppe == 0)
                lvwv_ns += endkunden_und_weiterverteiler(netz);
            else
                lvwv_a += endkunden_und_weiterverteiler(netz);
        }
        const double kunden = gib_kunden(fnetze, g);
        const double leistung = gib_leistung(fnetze, g);
        const double stationen = gib_stationen(fnetze);
        const CStoerungsmenge& ns = fstoer_ns_gesamt;
        const CStoerungsmenge& a = fstoer_andere_gesamt;
        const auto kns = summiere_vu_anzahl(ns, von, bis, g, d, 99999999u);
        k_ns = kns.first;
        n_ns = kns.second;
        k_a = summiere_vu_anzahl(a, von, bis, g, d, 99999999u).first;
        const auto sa = summiere_vu_summe(a, von, bis, g, d);
        s_a = sa.first;
        n_a = sa.second;
        t_a = summiere_vu_stationen(a, von, bis, g, d).first;
        km_ns = summiere_vu_kundenminuten(ns, von, bis, g, d, 99999999u).first;
        km_a = summiere_vu_kundenminuten(a, von, bis, g, d, 99999999u).first;
        sm_a = summiere_vu_wert(a, von, bis, g, d).first;
        const double tm_a = summiere_vu_stationenmin(a, von, bis, g, d).first;

        // The low-voltage part is weighted by customers whatever the method; only the other part
        // follows it. An unlisted method leaves the other part at its initial values.
        const auto ns_teil = disqual_kennzahlen::berechne_indizes(kunden, k_ns, km_ns, f, 0.0);
        disqual_kennzahlen::SIndizes a_teil;
        switch (m) {
        case 122: a_teil = disqual_kennzahlen::berechne_indizes(lvwv_a, k_a, km_a, f, 0.0); break;
        case 123: a_teil = disqual_kennzahlen::berechne_indizes(leistung, s_a, sm_a, f, 0.0); break;
        case 124: a_teil = disqual_kennzahlen::berechne_indizes(stationen, t_a, tm_a, f, 0.0); break;
        default: break;
        }
        // Frequencies and unavailabilities of the two parts can be added, durations cannot. The
        // combined Tu is therefore formed later as Qu by Hu: with 0.25 and 0.75 for Hu and 30 and
        // 20 for Qu it is 50 / 1 = 50.
        hu_tot = ns_teil.hu + a_teil.hu;
        qu_tot = ns_teil.qu + a_teil.qu;
    }

    // ---- the columns ----
    for (int j = 0; j < erg_typ.size(); ++j) {
        // A cancel leaves the remaining cells untouched; berechne_zeilen turns it into its own
        // result.
        if (ist_abgebrochen()) return;
        const int id = erg_typ[j];
        QVariant& zelle = zellen[static_cast<size_t>(j)];

        // fstoerungen is empty in the combined row. There the power-based group columns read the
        // faults of the other voltages and the customer-based ones those of low voltage. Ids not
        // listed below keep fstoerungen, so they either have their own branch for the combined row
        // or see an empty set.
        const CStoerungsmenge* s = &fstoerungen;
        if ((id >= 325 && id <= 336) || (id >= 431 && id <= 433) || id == 503 || id == 505 || id == 507)
            s = gesamt ? &fstoer_andere_gesamt : &fstoerungen;
        else if ((id >= 434 && id <= 439) || id == 502 || id == 504 || id == 506)
            s = gesamt ? &fstoer_ns_gesamt : &fstoerungen;
        else if (id == 61 || id == 62 || id == 63 || id == 282)
            s = &fstoer_aus_ns;
        else if (id == 65 || id == 66 || id == 67 || id == 283)
            s = &fstoer_aus_ms;
        else if (id == 69 || id == 70 || id == 71 || id == 284)
            s = &fstoer_aus_hs;
        else if (id == 73 || id == 74 || id == 75 || id == 285)
            s = &fstoer_aus_hoes;
        else if (id >= 288 && id <= 291)
            s = &fstoer_aus_ms2;
        // Must follow the choice of the set, as it describes the set of this column.
        const bool leer = s->empty();

        // A cell of an evaluation group: no value unless there are faults and
        // no Austrian network is evaluated.
        const auto gruppenzelle = [&](auto berechne) {
            // The calculation is handed over as a function, so it runs only when its result is
            // wanted.
            zelle = KW;
            if (!leer && !foe_netze) zelle = berechne();
        };
        const EFamilie hqt = familie(c, false, m);
        const EFamilie hqt_m = familie(c, true, m);

        switch (id) {
        case 55: zelle = fanz_stoerungen; break;
        case 60: zelle = fanz_aus_ns; break;
        case 64: zelle = fanz_aus_ms; break;
        case 68: zelle = fanz_aus_hs; break;
        case 72: zelle = fanz_aus_hoes; break;
        case 287: zelle = fanz_aus_ms2; break;

        // The overall indices show 0 for a row without faults, while the columns per level of
        // origin below show no value.
        case 56:
            if (gesamt)
                zelle = hu_tot > 0.0 ? qu_tot / hu_tot : 0.0;
            else
                zelle = leer ? 0.0 : index(hqt_m, *s, g).t;
            break;
        case 57:
            if (gesamt)
                zelle = hu_tot;
            else
                zelle = leer ? 0.0 : index(hqt_m, *s, g).h;
            break;
        case 58:
            if (gesamt)
                zelle = qu_tot;
            else
                zelle = leer ? 0.0 : index(hqt_m, *s, g).q;
            break;

        // These columns use the family without the method, so a row that is not customer-weighted
        // is always measured by power here, even with method 122 or 124.
        case 61: case 65: case 69: case 73: case 289:
            zelle = leer ? KW : index(hqt, *s, g).t;
            break;
        case 62: case 66: case 70: case 74: case 290:
            zelle = leer ? KW : index(hqt, *s, g).h;
            break;
        case 63: case 67: case 71: case 75: case 291:
            zelle = leer ? KW : index(hqt, *s, g).q;
            break;

        case 281:
            if (gesamt) {
                // Both branches are wrapped in QVariant so that the count stays a whole number; a
                // plain conditional would convert it to double.
                zelle = n_ns + n_a >= 1 ? QVariant(n_ns + n_a) : QVariant(KW);
                break;
            }
            // Outside the combined row the overall number is computed like those per level, with
            // fstoerungen as the set.
            [[fallthrough]];
        case 282: case 283: case 284: case 285: case 288:
            zelle = leer ? KW : static_cast<double>(index(hqt, *s, g).n);
            break;

        // The combined row takes the customers gathered from its networks above, low voltage and
        // other together.
        case 232: zelle = gesamt ? p * (lvwv_ns + lvwv_a) : p * gib_kunden(fnetze, 0); break;
        case 233: zelle = p * gib_leistung(fnetze, g); break;
        case 409: zelle = p * gib_stationen(fnetze); break;
        case 234:
            zelle = gesamt ? k_ns + k_a
                           : (leer ? KW : static_cast<double>(summiere_vu_anzahl(*s, von, bis, g, d, 99999999u).first));
            break;
        // In the combined row the interrupted power comes from the other voltages' faults alone,
        // since low voltage is weighted by customers.
        case 235: zelle = gesamt ? s_a : (leer ? KW : summiere_vu_summe(*s, von, bis, g, d).first); break;
        case 236:
            zelle = gesamt ? km_ns + km_a : (leer ? KW : summiere_vu_kundenminuten(*s, von, bis, g, d, 99999999u).first);
            break;
        case 237: zelle = gesamt ? sm_a : (leer ? KW : summiere_vu_wert(*s, von, bis, g, d).first); break;
        // Interrupted stations; in the combined row those of the other
        // voltages' faults.
        case 413:
            zelle = gesamt ? t_a
                           : (leer ? KW : static_cast<double>(summiere_vu_stationen(*s, von, bis, g, d).first));
            break;

        case 325: case 328: case 440: case 499: {
            // The id fixes the evaluation group: 325 is group 1, 328 group 2, 440 group 3 and 499
            // group 4. The blocks that follow use the same scheme with their own ids.
            const int gruppe = id == 325 ? 1 : id == 328 ? 2 : id == 440 ? 3 : 4;
            gruppenzelle([&] { return index(hqt, *s, gruppe).h; });
            break;
        }
        case 326: case 329: case 441: case 500: {
            const int gruppe = id == 326 ? 1 : id == 329 ? 2 : id == 441 ? 3 : 4;
            gruppenzelle([&] { return index(hqt, *s, gruppe).q; });
            break;
        }
        case 327: case 330: case 442: case 501: {
            const int gruppe = id == 327 ? 1 : id == 330 ? 2 : id == 442 ? 3 : 4;
            gruppenzelle([&] { return index(hqt, *s, gruppe).t; });
            break;
        }
        case 331: case 332: case 431: case 503: {
            const int gruppe = id == 331 ? 1 : id == 332 ? 2 : id == 431 ? 3 : 4;
            zelle = KW;
            // The installed power depends on the networks only, so an empty fault set does not
            // suppress it as it does in a group cell.
            if (!foe_netze) zelle = p * gib_leistung(fnetze, gruppe);
            break;
        }
        case 333: case 334: case 432: case 505: {
            const int gruppe = id == 333 ? 1 : id == 334 ? 2 : id == 432 ? 3 : 4;
            gruppenzelle([&] { return summiere_vu_summe(*s, von, bis, gruppe, d).first; });
            break;
        }
        case 335: case 336: case 433: case 507: {
            const int gruppe = id == 335 ? 1 : id == 336 ? 2 : id == 433 ? 3 : 4;
            gruppenzelle([&] { return summiere_vu_wert(*s, von, bis, gruppe, d).first; });
            break;
        }
        case 434: case 435: case 502: {
            // The customer columns know the groups 1, 3 and 4 but no group 2.
            const int gruppe = id == 434 ? 1 : id == 435 ? 3 : 4;
            zelle = p * gib_kunden(fnetze, gruppe);
            break;
        }
        case 436: case 437: case 504: {
            const int gruppe = id == 436 ? 1 : id == 437 ? 3 : 4;
            // There is no test for an empty set here, so the cell receives whatever the sum over
            // no faults yields instead of the marker KW.
            zelle = static_cast<double>(summiere_vu_anzahl(*s, von, bis, gruppe, d, 99999999u).first);
            break;
        }
        case 438: case 439: case 506: {
            const int gruppe = id == 438 ? 1 : id == 439 ? 3 : 4;
            zelle = summiere_vu_kundenminuten(*s, von, bis, gruppe, d, 99999999u).first;
            break;
        }

        case 443: case 444: case 445: {
            // Group 9 in the combined row adds low voltage by customers and the other voltages by
            // power, whatever the method. The duration is again the quotient of the sums, and 0
            // when the frequency is 0.
            if (gesamt) {
                const SIndex ns = index(EFamilie::kunden, fstoer_ns_gesamt, 9);
                const SIndex a = index(EFamilie::leistung, fstoer_andere_gesamt, 9);
                const double h = ns.h + a.h;
                const double q = ns.q + a.q;
                zelle = id == 443 ? h : id == 444 ? q : (h > 0.0 ? q / h : 0.0);
                break;
            }
            if (leer) {
                zelle = 0.0;
                break;
            }
            const SIndex i = index(c ? EFamilie::kunden : hqt_m, *s, 9);
            zelle = id == 443 ? i.h : id == 444 ? i.q : i.t;
            break;
        }

        // The line lengths come from the networks alone and are not scaled by the share of the
        // year.
        case 562: zelle = gib_laenge_freileitung(fnetze); break;
        case 563: zelle = gib_laenge_kabel(fnetze); break;
        case 564: zelle = gib_laenge_gesamt(fnetze); break;
        // Other columns keep what the assignment of the networks wrote, such as the network count
        // (54) and the name (93).
        default: break;
        }
    }
}
