// The stage sums of the fault record that the fault lists and evaluations
// read per fault: interrupted MVA (gib_vu_summe), customers (gib_vu_anzahl),
// stations (gib_vu_stationen), MVA-minutes (gib_vu_wert) and the net
// interruption duration (gib_vu_gesamtdauer), each over every stage
// (duration class 0, selection 0), for 100 000 medium-voltage faults with two
// fault locations and three stages each, a half of them with pauses
// (ORVESTA_BENCH_STOERUNGEN sets the number). The bare limit is a loop over
// plain structs holding the stage times as seconds and the stage values; it
// applies the same rules: the stage selection (VDN-relevant, valid times, the
// duration class on the fault's span or, by the setting read once, on the
// stage), the pause map, the split by stage kind with the periods between
// pauses (overlapping stages count with their largest value) for faults not
// grouped by stations, the rounding of counts and the entered MVA-minutes
// before the computed ones. It takes the faults' derived facts that do not
// depend on the stages (grouping, the kind split, the mode rule) as fields,
// and fails unless the faults take the values as entered (MVA capture, no
// Austrian capture scheme, DSO evaluation off), the case it covers. The
// benchmark fails when the totals differ.
#include "benchmarks/support/paarweise.h"
#include "benchmarks/zevav/model/modell_stoerungen.h"

#include "zevav/model/cstoerung.h"
#include "zevav/model/cversorgungsstufen.h"
#include "zevav/model/stromglobal.h"
#include "zevav/model/vu_auswahl.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <memory>
#include <vector>

namespace {

using namespace orvesta::bench;

constexpr int STUFEN = MODELL_STUFEN;
constexpr double NGD = 99999999.0;
constexpr uint32_t NG = 99999999;

struct SRohStufe {
    int64_t beginn;
    int64_t ende;
    // Both times valid.
    bool gueltig;
    bool vdnrelevant;
    // fvutyp + 1, fvutyp 4 kind 4 too.
    int art;
    double mva;
    double mvamin_eingetragen;
    uint32_t kunden;
    uint32_t stationen;
};

struct SRohStoerung {
    SRohStufe stufen[STUFEN];
    bool gruppiert;
    bool teilt_nach_arten;
    bool teilt_anzahl_nach_arten;
    bool dritte_art;
};

// The totals over all faults; undeterminable values count nothing.
struct SSummen {
    double mva = 0.0;
    double mvamin = 0.0;
    uint64_t kunden = 0;
    uint64_t stationen = 0;
    uint64_t sekunden = 0;

    void addiere(double m, unsigned k, unsigned s, double mm, unsigned d)
    {
        if (m != NGD) mva += m;
        if (k != NG) kunden += k;
        if (s != NG) stationen += s;
        if (mm != NGD) mvamin += mm;
        if (d != NG) sekunden += d;
    }
    bool gleich(const SSummen& b) const
    {
        const auto nah = [](double x, double y) { return std::fabs(x - y) <= 1e-6 * std::max(1.0, std::fabs(x)); };
        return nah(mva, b.mva) && nah(mvamin, b.mvamin) && kunden == b.kunden && stationen == b.stationen &&
               sekunden == b.sekunden;
    }
};

struct SRoh {
    std::vector<SRohStoerung> stoerungen;
    // "/Orvesta/Disqualgrenze VUStufe", read once.
    bool klasse_nach_stufe = false;
    QString fehler;
};

// The plain structs of the faults, made once.
const SRoh& gib_roh(const std::vector<CStoerung*>& stoerungen)
{
    static const SRoh roh = [&stoerungen] {
        const auto sekunden_von = [](const CZeitVDN& z) {
            return static_cast<int64_t>(CZeitVDN::gib_differenz_sekunden(z, CZeitVDN(1, 1, 2000, 0, 0, 0, 0)));
        };
        SRoh r;
        r.klasse_nach_stufe = ist_disqualgrenze_je_vustufe();
        if (ist_dso_auswertung()) r.fehler = QStringLiteral("the bare limit takes the DSO evaluation off");
        r.stoerungen.reserve(stoerungen.size());
        for (const CStoerung* st : stoerungen) {
            if (st->gib_versorgungsstufen().size() != STUFEN || !st->ist_mva_erfassung() ||
                st->ist_erfassungsmodus_2_oder_3())
                r.fehler = QStringLiteral("a fault outside the bare limit's case");
            SRohStoerung f{};
            for (int s = 0; s < STUFEN; ++s) {
                const CVersorgungsstufen& v = *st->gib_versorgungsstufen()[static_cast<size_t>(s)];
                const int32_t typ = v.gib_vutyp();
                f.stufen[s] = {sekunden_von(v.gib_beginn_direkt()),
                               sekunden_von(v.gib_ende_direkt()),
                               !v.gib_beginn_direkt().ist_ungueltig() && !v.gib_ende_direkt().ist_ungueltig(),
                               v.ist_vdnrelevant(),
                               typ == 4 ? 4 : typ + 1,
                               v.gib_unterbr_scheinleistung_direkt(),
                               v.gib_ausgef_mvamin_direkt(),
                               v.gib_anz_unterbr_kunden_direkt(),
                               v.gib_anz_unterbr_stationen_direkt()};
            }
            f.gruppiert = st->ist_vu_gruppiert();
            f.teilt_nach_arten = st->teilt_vu_nach_arten(0, false);
            f.teilt_anzahl_nach_arten = st->teilt_vu_nach_arten(0, true);
            f.dritte_art = st->gilt_modusregel(true);
            r.stoerungen.push_back(f);
        }
        return r;
    }();
    return roh;
}

// ---- the bare limit ----

struct SPause {
    int64_t ende;
    int64_t naechster_beginn;
};

// One fault's selected stages (class 0, selection 0) and their pauses.
struct SRohAuswahl {
    const SRohStufe* s[STUFEN];
    int n = 0;
    SPause pausen[STUFEN];
    int anzahl_pausen = 0;
};

void waehle(const SRohStoerung& r, bool klasse_nach_stufe, SRohAuswahl& a)
{
    // The span of the VDN-relevant stages with valid times.
    bool spanne = false;
    if (!klasse_nach_stufe) {
        int64_t b = 0;
        int64_t e = 0;
        bool erste = true;
        for (const SRohStufe& v : r.stufen) {
            if (!v.vdnrelevant || !v.gueltig) continue;
            if (erste || v.beginn < b) b = v.beginn;
            if (erste || e < v.ende) e = v.ende;
            erste = false;
        }
        spanne = !erste && e >= b && e - b > 1;
    }
    for (const SRohStufe& v : r.stufen)
        if (v.vdnrelevant && v.gueltig && v.ende >= v.beginn && (klasse_nach_stufe ? v.ende - v.beginn > 1 : spanne))
            a.s[a.n++] = &v;
    for (int i = 0; i < a.n; ++i) {
        const int64_t e = a.s[i]->ende;
        bool offen = false;
        int64_t kandidat = 0;
        for (int j = 0; j < a.n; ++j) {
            if (j == i) continue;
            if (a.s[j]->beginn <= e && e < a.s[j]->ende) {
                offen = false;
                break;
            }
            if (a.s[j]->ende == e && j > i) {
                offen = false;
                break;
            }
            if (e < a.s[j]->beginn && (!offen || a.s[j]->beginn < kandidat)) {
                kandidat = a.s[j]->beginn;
                offen = true;
            }
        }
        if (offen) a.pausen[a.anzahl_pausen++] = {e, kandidat};
    }
}

template <class Wert>
double summenwert(const SRohStoerung& r, const SRohAuswahl& a, int art, Wert wert)
{
    const SRohStufe* s[STUFEN];
    int n = 0;
    for (int i = 0; i < a.n; ++i)
        if (art == 0 || a.s[i]->art == art) s[n++] = a.s[i];
    if (n == 0) return NGD;
    // The periods: from the first begin and from the end of every pause.
    int64_t beginn = s[0]->beginn;
    for (int i = 1; i < n; ++i) beginn = std::min(beginn, s[i]->beginn);
    int64_t von[STUFEN + 1];
    double hoechst[STUFEN + 1];
    int perioden = 0;
    const auto periode = [&](int64_t t) {
        int k = 0;
        while (k < perioden && von[k] < t) ++k;
        if (k < perioden && von[k] == t) return;
        for (int m = perioden; m > k; --m) von[m] = von[m - 1];
        von[k] = t;
        ++perioden;
    };
    periode(beginn);
    for (int p = 0; p < a.anzahl_pausen; ++p) periode(a.pausen[p].naechster_beginn);
    std::fill(hoechst, hoechst + perioden, 0.0);
    double summe = NGD;
    for (int i = 0; i < n; ++i) {
        const double v = wert(*s[i]);
        if (v != NGD) summe = summe == NGD ? v : summe + v;
        int k = perioden - 1;
        while (k > 0 && von[k] > s[i]->beginn) --k;
        hoechst[k] = std::max(hoechst[k], v);
    }
    if (r.gruppiert) return summe;
    double ergebnis = 0.0;
    for (int k = 0; k < perioden; ++k)
        if (hoechst[k] != NGD) ergebnis += hoechst[k];
    return ergebnis == 0.0 ? NGD : ergebnis;
}

double gerundet(double w) { return w == NGD ? NGD : std::trunc(w + 0.1); }

template <class Wert>
double nach_arten(const SRohStoerung& r, const SRohAuswahl& a, bool teilt, bool ganzzahlig, Wert wert)
{
    if (!teilt) {
        const double w = summenwert(r, a, 0, wert);
        return ganzzahlig ? gerundet(w) : w;
    }
    double summe = 0.0;
    for (int art = 1; art <= (r.dritte_art ? 3 : 2); ++art) {
        double teil = summenwert(r, a, art, wert);
        if (ganzzahlig) teil = gerundet(teil);
        if (teil != NGD) summe += teil;
    }
    return summe == 0.0 ? NGD : summe;
}

unsigned als_anzahl(double w) { return w == NGD ? NG : static_cast<unsigned>(w); }
double zahl(uint32_t w) { return w == NG ? NGD : static_cast<double>(w); }

SSummen summen_roh(const SRoh& roh)
{
    SSummen summen;
    for (const SRohStoerung& r : roh.stoerungen) {
        SRohAuswahl a;
        waehle(r, roh.klasse_nach_stufe, a);
        const double mva = nach_arten(r, a, r.teilt_nach_arten, false, [](const SRohStufe& v) { return v.mva; });
        const double kunden = nach_arten(r, a, r.teilt_anzahl_nach_arten, true,
                                         [](const SRohStufe& v) { return zahl(v.kunden); });
        const double stationen =
            nach_arten(r, a, r.teilt_nach_arten, true, [](const SRohStufe& v) { return zahl(v.stationen); });
        double mvamin = NGD;
        int64_t beginn = 0;
        int64_t ende = 0;
        for (int i = 0; i < a.n; ++i) {
            const SRohStufe& v = *a.s[i];
            const double m = v.mvamin_eingetragen != NGD
                                 ? v.mvamin_eingetragen
                                 : (v.mva != NGD ? static_cast<double>(v.ende - v.beginn) / 60.0 * v.mva : NGD);
            if (m != NGD) mvamin = mvamin == NGD ? m : mvamin + m;
            if (i == 0 || v.beginn < beginn) beginn = v.beginn;
            if (i == 0 || ende < v.ende) ende = v.ende;
        }
        unsigned dauer = NG;
        if (a.n > 0) {
            for (int p = 0; p < a.anzahl_pausen; ++p) ende -= a.pausen[p].naechster_beginn - a.pausen[p].ende;
            if (ende >= beginn) dauer = static_cast<unsigned>(ende - beginn);
        }
        summen.addiere(mva, als_anzahl(kunden), als_anzahl(stationen), mvamin, dauer);
    }
    return summen;
}

// ---- the system ----

// One read-only evaluation run over the faults, as the key figures take it:
// the settings and the zone read once, each fault's inputs compared once.
SSummen summen_system(const std::vector<CStoerung*>& stoerungen)
{
    const vu_auswahl::CLeselauf lauf;
    SSummen s;
    for (const CStoerung* st : stoerungen)
        s.addiere(st->gib_vu_summe(0, 0), st->gib_vu_anzahl(0, 0), st->gib_vu_stationen(0, 0), st->gib_vu_wert(0, 0),
                  st->gib_vu_gesamtdauer(0, 0));
    return s;
}

void VuSummen(benchmark::State& state)
{
    const SModellStoerungen& u = gib_modell_stoerungen();
    if (!u.fehler.isEmpty()) {
        state.SkipWithError(u.fehler.toStdString().c_str());
        return;
    }
    const SRoh& roh_stoerungen = gib_roh(u.stoerungen);
    if (!roh_stoerungen.fehler.isEmpty()) {
        state.SkipWithError(roh_stoerungen.fehler.toStdString().c_str());
        return;
    }
    SSummen system;
    SSummen roh;
    miss_paarweise(
        state, static_cast<std::int64_t>(u.stoerungen.size()), [&] { system = summen_system(u.stoerungen); },
        [&] { roh = summen_roh(roh_stoerungen); });
    if (!system.gleich(roh)) {
        const std::string text = QStringLiteral("sums differ: MVA %1/%2, customers %3/%4, stations %5/%6, "
                                                "MVA-minutes %7/%8, seconds %9/%10")
                                     .arg(system.mva)
                                     .arg(roh.mva)
                                     .arg(system.kunden)
                                     .arg(roh.kunden)
                                     .arg(system.stationen)
                                     .arg(roh.stationen)
                                     .arg(system.mvamin)
                                     .arg(roh.mvamin)
                                     .arg(system.sekunden)
                                     .arg(roh.sekunden)
                                     .toStdString();
        state.SkipWithError(text.c_str());
        return;
    }
    state.counters["faults"] = static_cast<double>(u.stoerungen.size());
}

}  // namespace

BENCHMARK(VuSummen)->UseManualTime()->Unit(benchmark::kMillisecond);
