// Ruled values of a supply-restoration stage: durations and their classes,
// interrupted customers and power with the estimates from the yearly
// network record, lost minutes, the setters that keep the owning fault
// consistent, position in the fault and the Austrian class minutes.
#include "zevav/model/cversorgungsstufen.h"

#include "zevav/model/cggdatensaetze.h"
#include "zevav/model/cggdatensatz.h"
#include "zevav/model/cst_base.h"
#include "zevav/model/cstoerung.h"
#include "zevav/model/infobasis_einstellungen.h"
#include "zevav/model/stromglobal.h"
#include "zevav/model/vdnnetzwerte.h"
#include "zevav/model/vu_auswahl.h"

#include <algorithm>
#include <atomic>
#include <cmath>

namespace {

// One marker stands for "not recorded" in doubles and, through the next constant, in counts. A
// double holds 99999999 exactly, so gesetzt can compare with != and needs no tolerance. Sums and
// products must test for it first, or the marker enters the result as a huge number.
constexpr double NICHT_GESETZT_D = 99999999.0;
constexpr uint32_t NICHT_GESETZT_U = 99999999;

bool gesetzt(double wert) { return wert != NICHT_GESETZT_D; }

// The yearly network record of the fault's key, holding the values.
struct SNetzwerte {
    CNetzZeiger halter;
    // Stays null when there is no record for the key or no value set in it, so callers test only
    // netz. Keep the whole struct while reading through netz, because netz was obtained from
    // halter.
    const CGGDatensatz* netz = nullptr;
};

SNetzwerte netz_der_stoerung(const CStoerung& st)
{
    SNetzwerte w;
    w.halter = gib_netzdaten_zu_schluessel(st.gib_schluessel());
    if (w.halter) w.netz = w.halter->gib_wertedatensatz();
    return w;
}

// A recorded count cut to a whole number; 0 when not recorded.
double anzahl(double wert)
{
    // The form !(wert > 0) also turns NaN into 0, besides zero and negative values. 12.7 becomes
    // 12. Callers that divide by the result check for 0 first.
    if (!gesetzt(wert) || !(wert > 0)) return 0.0;
    return std::floor(wert);
}

// A derived count of the network; a not-set value counts as no stations.
double anzahl(int wert) { return wert > 0 && wert != 99999999 ? static_cast<double>(wert) : 0.0; }

// Rated power: the recorded terms; not set when none is recorded.
double leistung(std::initializer_list<double> terme)
{
    double summe = 0.0;
    // Separates "nothing recorded" from a sum of zero: 400 with a missing second term gives 400,
    // two missing terms give the marker.
    bool da = false;
    for (double t : terme) {
        if (!gesetzt(t)) continue;
        summe += t;
        da = true;
    }
    return da ? summe : NICHT_GESETZT_D;
}

// Rated power and station count that one interrupted station stands for:
// up to 2005 all transformers over all stations, later the network
// transformers over the local stations or the customer transformers over the
// customer stations.
struct SBezug {
    double leistung;
    double stationen;
};

SBezug bezug(const CStoerung& st, const CGGDatensatz& n, bool netztrafo)
{
    const double s5 = n.gib_vdn_scheinleistungwert(E_VDN_SL_NETZTRAFOS);
    const double s13 = n.gib_vdn_scheinleistungwert(E_VDN_SL_KUNDENTRAFOS);
    // A missing power can pass through as the marker and a missing station count as 0, so callers
    // test both before they divide.
    if (st.gib_jahr() <= 2005) return {leistung({s5, s13}), anzahl(n.gib_stationen_gesamt())};
    if (netztrafo) return {s5, anzahl(n.gib_ortsnetzstationen())};
    return {s13, anzahl(n.gib_vdn_stationstypwert(E_VDN_ST_KUNDENSTATIONEN))};
}

uint32_t gerundet(double wert)
{
    // Rounds half up, so 12.5 becomes 13. The test before the cast sends NaN, negative results and
    // values from the marker upwards to not set; casting them could be undefined or collide with
    // the marker.
    const double r = std::floor(wert + 0.5);
    if (!(r >= 0) || r >= static_cast<double>(NICHT_GESETZT_U)) return NICHT_GESETZT_U;
    return static_cast<uint32_t>(r);
}

// Equal times pass as a span of zero length. The function of the same name in vu_auswahl tests
// validity alone and lets an end before the begin through.
bool zeiten_gueltig(const CZeitVDN& beginn, const CZeitVDN& ende)
{
    return !beginn.ist_ungueltig() && !ende.ist_ungueltig() && !(ende < beginn);
}

uint32_t sekunden_genau(const CZeitVDN& beginn, const CZeitVDN& ende)
{
    // 0 stands for an empty span as well as for an unusable one. Where the difference matters, as
    // in ist_dauer_in_klasse, zeiten_gueltig has to be asked too.
    if (!zeiten_gueltig(beginn, ende)) return 0;
    const int32_t d = CZeitVDN::gib_differenz_sekunden(ende, beginn);
    return d > 0 && d != 99999999 ? static_cast<uint32_t>(d) : 0;
}

// What a check run remembers (see vu_auswahl::CPruefLauf).
struct SLauf {
    struct SSpanne {
        // The key of a remembered span: seven parts of the begin, then seven of the end, down to
        // the millisecond.
        int teile[14];
        uint32_t sekunden;
    };
    static constexpr int kSpannen = 8;
    // Counts nested check runs on this thread. At 0 nothing is remembered and each question is
    // answered afresh.
    int tiefe = 0;
    // The duration-class and the DSO setting: 0 not read, 1 on, 2 off.
    int nach_stufe = 0;
    int dso = 0;
    int belegt = 0;
    // The slot written next. It wraps after the last slot, so a ninth different span replaces the
    // oldest one.
    int naechste = 0;
    SSpanne spannen[kSpannen];
};
// One memory per thread: no lock is needed, and a run on one thread never affects another.
thread_local SLauf t_lauf;

void teile_von(const CZeitVDN& z, int* t)
{
    t[0] = z.gib_jahr();
    t[1] = z.gib_monat();
    t[2] = z.gib_tag();
    t[3] = z.gib_stunde();
    t[4] = z.gib_minute();
    t[5] = z.gib_sekunde();
    t[6] = z.gib_millisek();
}

// Whole seconds from begin to end; 0 when a time is invalid or the end lies
// before the begin.
uint32_t sekunden(const CZeitVDN& beginn, const CZeitVDN& ende)
{
    SLauf& lauf = t_lauf;
    if (lauf.tiefe == 0) return sekunden_genau(beginn, ende);
    int teile[14];
    teile_von(beginn, teile);
    teile_von(ende, teile + 7);
    // Spans are found by their values, not by stage, so a stage whose times change during the run
    // cannot get its old duration back. A linear search is enough for eight slots.
    for (int i = 0; i < lauf.belegt; ++i)
        if (std::equal(teile, teile + 14, lauf.spannen[i].teile)) return lauf.spannen[i].sekunden;
    const uint32_t s = sekunden_genau(beginn, ende);
    SLauf::SSpanne& neu = lauf.spannen[lauf.naechste];
    std::copy(teile, teile + 14, neu.teile);
    neu.sekunden = s;
    lauf.naechste = (lauf.naechste + 1) % SLauf::kSpannen;
    if (lauf.belegt < SLauf::kSpannen) ++lauf.belegt;
    return s;
}

// Inside a run the setting is read at most once and then kept as 1 or 2, so the whole run works
// with one answer even if the setting changes meanwhile. The member pointer chooses which setting
// is meant. Outside a run each call reads it.
bool einstellung_im_lauf(int SLauf::*wert, bool (*lies)())
{
    SLauf& lauf = t_lauf;
    if (lauf.tiefe == 0) return lies();
    if (lauf.*wert == 0) lauf.*wert = lies() ? 1 : 2;
    return lauf.*wert == 1;
}

bool ist_disqualgrenze_im_lauf() { return einstellung_im_lauf(&SLauf::nach_stufe, ist_disqualgrenze_je_vustufe); }

}  // namespace

bool vu_auswahl::ist_dso_auswertung_im_lauf() { return einstellung_im_lauf(&SLauf::dso, ist_dso_auswertung); }
bool vu_auswahl::ist_dauerklasse_je_stufe_im_lauf() { return ist_disqualgrenze_im_lauf(); }

// Classes 1 to 6 are pairs split at 60, 180 and 300 seconds, with the limit itself in the lower
// class: 180 s is in 3, not in 4. The classes overlap, so 90 s belongs to 0, 2, 3 and 5. An
// unknown class matches nothing.
bool ist_dauerklasse(uint32_t s, int klasse)
{
    switch (klasse) {
    case 0: return s > 1;
    case 1: return s <= 60;
    case 2: return s > 60;
    case 3: return s <= 180;
    case 4: return s > 180;
    case 5: return s <= 300;
    case 6: return s > 300;
    default: return false;
    }
}

bool CSt_base::ist_mva_erfassung() const
{
    const CVu_base* erste = nullptr;
    if (const CStoerung* st = als_stoerung()) {
        // The first stage in list order decides for the whole fault. A null first entry is treated
        // like a fault without stages.
        if (!st->gib_versorgungsstufen().empty()) erste = st->gib_versorgungsstufen().front();
    } else if (!fbasevu.empty()) {
        erste = fbasevu.front();
    }
    if (!erste) return ist_mva_erfassung_bei(false, 0, 0.0);
    // The entered values have to be used here. gib_unterbr_scheinleistung asks ist_mva_erfassung
    // itself, so calling it would recurse without end.
    return ist_mva_erfassung_bei(true, erste->gib_anz_unterbr_stationen_direkt(),
                                 erste->gib_unterbr_scheinleistung_direkt());
}

bool CSt_base::ist_mva_erfassung_bei(bool mit_erster, uint32_t stationen, double leistung) const
{
    // The order of the tests is the rule: mode and customer version win over the data. After them
    // a first stage with only stations gives false and one with only power gives true. With both
    // or neither entered, ist_unterbrochene_energie decides.
    if (ist_erfassungsmodus_2_oder_3()) return true;
    const unsigned kunde = gib_kundenversion();
    if (kunde == 2 || kunde == 20) return true;
    if (mit_erster) {
        const bool mit_stationen = stationen != NICHT_GESETZT_U;
        const bool mit_leistung = gesetzt(leistung);
        if (mit_stationen && !mit_leistung) return false;
        if (mit_leistung && !mit_stationen) return true;
    }
    return ist_unterbrochene_energie();
}

// ---- durations ----

uint32_t CVu_base::gib_dauer_sekunden() const { return sekunden(fbeginn, fende); }

bool CVu_base::ist_dauer_in_klasse(int klasse) const
{
    // Without the validity test a stage with missing times would count as 0 seconds and fall into
    // classes 1, 3 and 5.
    return zeiten_gueltig(fbeginn, fende) && ist_dauerklasse(gib_dauer_sekunden(), klasse);
}

// Builds a fresh check for a single question. Loops over many stages should share one
// CDauerpruefung, which remembers the setting and the fault's span.
bool CVu_base::ist_dauer_relevant(int klasse) const { return vu_auswahl::CDauerpruefung(klasse).ist_relevant(*this); }

namespace {

// The span of the fault's VDN-relevant stages with valid times in the class.
bool ist_spanne_in_klasse(const CStoerung& st, int klasse)
{
    // Both pointers refer to times inside the stages, so nothing is copied. The span runs from the
    // earliest begin to the latest end and includes gaps: 10:00 to 10:02 and 10:05 to 10:07 give
    // 420 s, which is class 6, although each stage alone lasts 120 s.
    const CZeitVDN* beginn = nullptr;
    const CZeitVDN* ende = nullptr;
    for (const CVersorgungsstufen* v : st.gib_versorgungsstufen()) {
        if (!v || !v->ist_vdnrelevant()) continue;
        const CZeitVDN& b = v->gib_beginn_direkt();
        const CZeitVDN& e = v->gib_ende_direkt();
        if (b.ist_ungueltig() || e.ist_ungueltig()) continue;
        if (!beginn) {
            beginn = &b;
            ende = &e;
            continue;
        }
        if (b < *beginn) beginn = &b;
        if (*ende < e) ende = &e;
    }
    if (!beginn || *ende < *beginn) return false;
    return ist_dauerklasse(sekunden(*beginn, *ende), klasse);
}

}  // namespace

vu_auswahl::CPruefLauf::CPruefLauf()
{
    SLauf& lauf = t_lauf;
    // Only the outermost run clears the memory; nested runs go on using it. The old spans may stay
    // in the array because belegt = 0 hides them.
    if (lauf.tiefe++ == 0) {
        lauf.nach_stufe = 0;
        lauf.dso = 0;
        lauf.belegt = 0;
        lauf.naechste = 0;
    }
}

// Lowers the depth on the current thread, so a run has to end on the thread that began it.
vu_auswahl::CPruefLauf::~CPruefLauf() { --t_lauf.tiefe; }

namespace {

struct SLeselauf {
    int tiefe = 0;
    // 0 means that no read run is active on this thread.
    uint64_t nummer = 0;
};
thread_local SLeselauf t_leselauf;
// Shared by all threads so that each outermost run gets its own number. Relaxed order suffices
// because only the uniqueness matters.
std::atomic<uint64_t> g_leselaeufe{0};

}  // namespace

vu_auswahl::CLeselauf::CLeselauf()
{
    SLeselauf& lauf = t_leselauf;
    // fetch_add returns the previous count; the + 1 makes the first run number 1 and keeps 0 free
    // for "no run". Nested runs keep the outer number.
    if (lauf.tiefe++ == 0) lauf.nummer = g_leselaeufe.fetch_add(1, std::memory_order_relaxed) + 1;
}

vu_auswahl::CLeselauf::~CLeselauf()
{
    SLeselauf& lauf = t_leselauf;
    if (--lauf.tiefe == 0) lauf.nummer = 0;
}

uint64_t vu_auswahl::gib_leselauf() { return t_leselauf.nummer; }

namespace {

std::atomic<uint64_t> g_stufenstand{0};

}  // namespace

// The acquire load pairs with the increment below: a thread that sees the new count also sees what
// the counting thread wrote before it.
uint64_t vu_auswahl::gib_stufenstand() { return g_stufenstand.load(std::memory_order_acquire); }

void vu_auswahl::zaehle_stufenaenderung() { g_stufenstand.fetch_add(1, std::memory_order_acq_rel); }

bool vu_auswahl::CDauerpruefung::ist_relevant(const CVu_base& vu)
{
    // Comes before both rules, so a stage with unusable times is irrelevant even if the fault's
    // span as a whole lies in the class.
    if (!::zeiten_gueltig(vu.gib_beginn_direkt(), vu.gib_ende_direkt())) return false;
    if (fnach_stufe == 0) fnach_stufe = ::ist_disqualgrenze_im_lauf() ? 1 : 2;
    if (fnach_stufe == 1) return ::ist_dauerklasse(vu.gib_dauer_sekunden(), fklasse);
    // Remembers the verdict for the last owner only. Stages of one fault asked in a row cost a
    // single pass over its list; changes to those stages in between are not noticed, so the object
    // should live no longer than one such loop.
    if (!feigentuemer || vu.gib_eigentuemer() != feigentuemer) {
        const CStoerung* st = vu.gib_stoerung();
        if (!st) return false;
        feigentuemer = vu.gib_eigentuemer();
        fspanne_relevant = ::ist_spanne_in_klasse(*st, fklasse);
    }
    return fspanne_relevant;
}

bool CVu_base::ist_zaehlende_unterbrechung() const
{
    const CStoerung* st = gib_stoerung();
    if (!fvdnrelevant || !st) return false;
    if (st->ist_mittelspannung() && fvutyp == 1) return false;
    const uint32_t d = gib_dauer_sekunden();
    // The limit depends on the fault's year: 120 s counts in 2013 but not in 2012, where more than
    // 180 s are needed.
    return st->gib_jahr() >= 2013 ? d > 1 : d > 180;
}

// ---- ruled values ----

uint32_t CVu_base::gib_anz_unterbr_kunden_geregelt() const
{
    const CStoerung* st = gib_stoerung();
    if (!st) return 0;
    const uint32_t k = fanz_unterbr_kunden;
    // The entered count stands as it is unless the fault is in mode 2 or 3, is not low voltage and
    // the stage is marked as having its customers computed. Only then can the network record
    // supply an estimate.
    if (!st->ist_erfassungsmodus_2_oder_3() || st->ist_niederspannung()) return k;
    const auto* stufe = dynamic_cast<const CVersorgungsstufen*>(this);
    if (!stufe || !stufe->ist_anz_unterbr_kunden_berechnet()) return k;
    const bool ms = st->ist_mittelspannung();
    if (ms && fvutyp == 1) return k;
    // A positive entry wins over the estimate; 0 and not set are both estimated.
    if (k != NICHT_GESETZT_U && k > 0) return k;

    const SNetzwerte w = netz_der_stoerung(*st);
    if (!w.netz) return NICHT_GESETZT_U;
    const CGGDatensatz& n = *w.netz;
    const double kunden = anzahl(n.gib_vdn_netzwert(E_VDN_NETZ_NETZKUNDEN));
    if (kunden == 0) return NICHT_GESETZT_U;
    const uint32_t s = fanz_unterbr_stationen;
    if (ist_netzbenutzererfassung_durch_leistung()) {
        // For medium voltage in these modes ist_mva_erfassung is always true, so this yields the
        // entered power and not an estimate from stations.
        const double x = ms ? gib_unterbr_scheinleistung() : funterbr_wirkleistung;
        const double p0 = n.gib_bemessungsscheinleistung(0);
        if (!gesetzt(p0) || p0 == 0 || !gesetzt(x)) return NICHT_GESETZT_U;
        // The customers are shared out by power: 5 of 40 with 2000 customers gives 250.
        return gerundet(x / p0 * kunden);
    }
    if (s == NICHT_GESETZT_U) return NICHT_GESETZT_U;
    if (ms) {
        // The parameter k is an index and hides the customer count k outside. A missing power
        // counts as 0 here, so it merely drops out of the sum.
        const auto sl = [&n](int k) {
            const double v = n.gib_vdn_scheinleistungwert(k);
            return gesetzt(v) ? v : 0.0;
        };
        double a = 0.0;
        if (n.schluessel.spgruppe == E_SPG_20KV) a = sl(E_VDN_SL_NETZTRAFOS_10);
        if (n.schluessel.spgruppe == E_SPG_30KV) a = sl(E_VDN_SL_NETZTRAFOS_10) + sl(E_VDN_SL_NETZTRAFOS_20);
        const double ons = anzahl(n.gib_ortsnetzstationen());
        const double s6 = n.gib_vdn_scheinleistungwert(E_VDN_SL_NETZTRAFOS_04);
        if (ons == 0 || s6 == 0 || !gesetzt(s6)) return NICHT_GESETZT_U;
        // Only the share s6 / (a + s6) of the customers is spread over the stations: 3 stations,
        // 10000 customers, s6 = 80, a = 20 and 100 local stations give 240. For voltage groups
        // other than the two above a is 0 and the share is 1.
        return gerundet(static_cast<double>(s) * kunden * s6 / (a + s6) / ons);
    }
    const double sa = anzahl(n.gib_schaltanlagen());
    if (sa == 0) return NICHT_GESETZT_U;
    // Outside medium voltage all customers are spread over the switching stations: 2 of 50 with
    // 10000 customers gives 400.
    return gerundet(static_cast<double>(s) / sa * kunden);
}

namespace {

// The stage's duration, measured at the first use (as gib_dauer_sekunden,
// without asking the check run's memory of spans: it is measured once here).
class CDauer {
public:
    // Keeps a reference, so the object must not outlive the stage. Times changed after the first
    // call of minuten have no effect on it.
    explicit CDauer(const CVu_base& vu) : fvu(vu) {}
    double minuten()
    {
        if (!fgemessen) {
            fsekunden = sekunden_genau(fvu.gib_beginn_direkt(), fvu.gib_ende_direkt());
            fgemessen = true;
        }
        return fsekunden / 60.0;
    }

private:
    const CVu_base& fvu;
    bool fgemessen = false;
    uint32_t fsekunden = 0;
};

double scheinleistung_bei(const CVu_base& vu, const CStoerung& st, bool mva)
{
    if (mva) return vu.gib_unterbr_scheinleistung_direkt();
    const uint32_t stationen = vu.gib_anz_unterbr_stationen_direkt();
    if (stationen == NICHT_GESETZT_U) return NICHT_GESETZT_D;
    const SNetzwerte w = netz_der_stoerung(st);
    if (!w.netz) return NICHT_GESETZT_D;
    const SBezug b = bezug(st, *w.netz, vu.ist_netztrafo_stufe());
    // Written as !(x > 0.01) so that NaN is refused together with zero and tiny powers.
    if (b.stationen == 0 || !gesetzt(b.leistung) || !(b.leistung > 0.01)) return NICHT_GESETZT_D;
    // Stations times the power of one station: 4 stations with 60 over 120 stations give 2.
    return stationen * b.leistung / b.stationen;
}

double mvamin_bei(const CVu_base& vu, const CStoerung& st, bool mva, CDauer& dauer)
{
    if (mva) {
        // Recorded minutes win over the product of duration and entered power.
        if (gesetzt(vu.gib_ausgef_mvamin_direkt())) return vu.gib_ausgef_mvamin_direkt();
        if (gesetzt(vu.gib_unterbr_scheinleistung_direkt()))
            return dauer.minuten() * vu.gib_unterbr_scheinleistung_direkt();
        return NICHT_GESETZT_D;
    }
    const SNetzwerte w = netz_der_stoerung(st);
    if (!w.netz) return NICHT_GESETZT_D;
    const SBezug b = bezug(st, *w.netz, vu.ist_netztrafo_stufe());
    if (b.stationen == 0 || !gesetzt(b.leistung)) return NICHT_GESETZT_D;
    // Recorded station minutes need no duration: 300 with a power of 60 over 120 stations gives
    // 150. Otherwise they are formed from duration and stations: 30 minutes and 4 stations give
    // 60.
    if (gesetzt(vu.gib_ausgef_stationenmin_direkt())) return vu.gib_ausgef_stationenmin_direkt() * b.leistung / b.stationen;
    if (vu.gib_anz_unterbr_stationen_direkt() == NICHT_GESETZT_U) return NICHT_GESETZT_D;
    return dauer.minuten() * b.leistung * vu.gib_anz_unterbr_stationen_direkt() / b.stationen;
}

double kundenmin_bei(const CVu_base& vu, uint32_t kunden, CDauer& dauer)
{
    if (gesetzt(vu.gib_ausgef_kundenmin_direkt())) return vu.gib_ausgef_kundenmin_direkt();
    // Stops the marker from being multiplied as if it were a count. A count of 0 goes through and
    // gives 0 minutes.
    if (kunden == NICHT_GESETZT_U) return NICHT_GESETZT_D;
    return dauer.minuten() * kunden;
}

}  // namespace

double CVu_base::gib_unterbr_scheinleistung() const
{
    const CStoerung* st = gib_stoerung();
    if (!st) return NICHT_GESETZT_D;
    return scheinleistung_bei(*this, *st, st->ist_mva_erfassung());
}

double CVu_base::gib_ausgef_mwmin() const
{
    if (gesetzt(fausgef_mwmin)) return fausgef_mwmin;
    if (gesetzt(funterbr_wirkleistung)) return gib_dauer_sekunden() / 60.0 * funterbr_wirkleistung;
    // Ends in 0 when nothing is known, while the MVA, customer and station minutes return the
    // not-set marker.
    return 0.0;
}

double CVu_base::gib_ausgef_mvamin() const
{
    const CStoerung* st = gib_stoerung();
    if (!st) return NICHT_GESETZT_D;
    CDauer dauer(*this);
    return mvamin_bei(*this, *st, st->ist_mva_erfassung(), dauer);
}

double CVu_base::gib_ausgef_kundenmin() const
{
    // Returns before the ruled customer count is worked out, since that may have to look up the
    // network record.
    if (gesetzt(fausgef_kundenmin)) return fausgef_kundenmin;
    CDauer dauer(*this);
    return kundenmin_bei(*this, gib_anz_unterbr_kunden_geregelt(), dauer);
}

CVu_base::SGeregelt CVu_base::gib_geregelte_werte(bool mit_kunden, bool mit_leistung, const CStoerung* fuer,
                                                  bool mva_erfassung) const
{
    SGeregelt w;
    CDauer dauer(*this);
    if (mit_kunden) {
        w.kunden = gib_anz_unterbr_kunden_geregelt();
        w.kundenmin = kundenmin_bei(*this, w.kunden, dauer);
    }
    if (mit_leistung) {
        const CStoerung* st = gib_stoerung();
        if (!st) return w;
        // A caller that already knows the answer for the fault fuer passes it in and saves asking
        // again per stage. For a stage of another fault it is ignored. The one dauer object serves
        // both groups of minutes.
        const bool mva = st == fuer ? mva_erfassung : st->ist_mva_erfassung();
        w.scheinleistung = scheinleistung_bei(*this, *st, mva);
        w.mvamin = mvamin_bei(*this, *st, mva, dauer);
    }
    return w;
}

double CVu_base::gib_ausgef_stationenmin() const
{
    if (gesetzt(fausgef_stationenmin)) return fausgef_stationenmin;
    if (fanz_unterbr_stationen == NICHT_GESETZT_U) return NICHT_GESETZT_D;
    return gib_dauer_sekunden() / 60.0 * fanz_unterbr_stationen;
}

// ---- stage type ----

namespace {

bool ist_oe(const CStoerung* st) { return st && st->ist_erfassungsmodus_2_oder_3(); }

}  // namespace

// In modes 2 and 3 each stage counts as a network transformer whatever fvutyp says, and the three
// questions below are false. Without a fault fvutyp alone decides.
bool CVu_base::ist_netztrafo_stufe() const { return ist_oe(gib_stoerung()) || fvutyp == 0; }
bool CVu_base::ist_letztverbraucher_trafo() const { return !ist_oe(gib_stoerung()) && fvutyp == 1; }
bool CVu_base::ist_weiterverteiler() const { return !ist_oe(gib_stoerung()) && fvutyp == 2; }
bool CVu_base::ist_lv_abgang() const { return !ist_oe(gib_stoerung()) && fvutyp == 4; }

bool CVu_base::ist_naturkatastrophe() const
{
    const CStoerung* st = gib_stoerung();
    return ist_oe(st) && !st->gib_naturkatastrophe().isEmpty();
}

void CVu_base::setze_vutyp_standard(bool mittelspannung)
{
    fvutyp = 0;
    if (mittelspannung && feigentuemer && feigentuemer->ist_mittelspannung()) fvutyp = 1;
}

// ---- setters ----

void CVu_base::setze_beginn(const CZeitVDN& zeit, bool ohne_pruefung, bool ende_mitziehen)
{
    // The old begin is needed to work out the duration that the end has to keep: 10:00 to 10:45
    // moved to 11:00 ends at 11:45.
    const CZeitVDN alt = fbeginn;
    fbeginn = zeit;
    if (ende_mitziehen) {
        int32_t d = CZeitVDN::gib_differenz_sekunden(fende, alt);
        // A missing or reversed old span is treated as zero length, so the end lands on the new
        // begin.
        if (d < 0 || d == 99999999) d = 0;
        CZeitVDN ende = zeit;
        ende.addiere_sekunden(d);
        ende.setze_millisek(fende->gib_millisek());
        setze_ende(ende, false);
    }
    CStoerung* st = gib_stoerung();
    if (!st) return;
    if (!ohne_pruefung) st->pruefe_nach_aenderung();
    if (!st->ist_erfassungsmodus_normal()) return;
    // From here on ta follows the stages, in normal mode only. An invalid ta takes the new begin;
    // customer version 11 leaves a valid ta alone.
    if (st->gib_ta().ist_ungueltig()) {
        st->setze_ta(zeit);
        return;
    }
    if (gib_kundenversion() == 11) return;
    const CZeitVDN frueh = st->gib_vu_beginn(0, 0);
    // gib_vu_beginn skips stages that are irrelevant or have no usable duration, and this stage
    // may be one of them. The new begin is therefore compared separately.
    st->setze_ta(frueh.ist_ungueltig() || zeit < frueh ? zeit : frueh);
}

void CVu_base::setze_ende(const CZeitVDN& zeit, bool ohne_pruefung)
{
    fende = zeit;
    if (ohne_pruefung) return;
    if (CStoerung* st = gib_stoerung()) st->pruefe_nach_aenderung();
}

namespace {

void pruefe(CVu_base& vu, bool ohne_pruefung)
{
    if (ohne_pruefung) return;
    if (CStoerung* st = vu.gib_stoerung()) st->pruefe_nach_aenderung();
}

}  // namespace

void CVu_base::setze_unterbr_wirkleistung(double wert, bool ohne_pruefung)
{
    if (wert == funterbr_wirkleistung) return;
    // Zero, negative values and NaN are stored as not set.
    funterbr_wirkleistung = wert > 0 ? wert : NICHT_GESETZT_D;
    pruefe(*this, ohne_pruefung);
}

void CVu_base::setze_unterbr_scheinleistung(double wert, bool ohne_pruefung)
{
    // Compared with the entered value: an entry equal to the estimate is
    // still an entry.
    if (wert == funterbr_scheinleistung) return;
    funterbr_scheinleistung = wert > 0 ? wert : NICHT_GESETZT_D;
    pruefe(*this, ohne_pruefung);
}

void CVu_base::setze_anz_unterbr_kunden(uint32_t anzahl, bool ohne_pruefung)
{
    if (!ohne_pruefung && anzahl == fanz_unterbr_kunden) return;
    // Unlike the powers, a count of 0 is kept as a real entry.
    fanz_unterbr_kunden = anzahl;
    pruefe(*this, ohne_pruefung);
}

void CVu_base::setze_anz_unterbr_stationen(uint32_t anzahl, bool ohne_pruefung)
{
    if (anzahl == fanz_unterbr_stationen) return;
    fanz_unterbr_stationen = anzahl;
    pruefe(*this, ohne_pruefung);
}

// ---- position in the fault ----

int CVu_base::gib_stufennummer() const
{
    const CStoerung* st = gib_stoerung();
    // Builds the table of places for the whole fault to answer for one stage. Code that numbers
    // all stages should build CStufenplaetze once.
    return st ? vu_auswahl::CStufenplaetze(*st).gib_nummer(*this) : 0;
}

CVersorgungsstufen* CVu_base::gib_vorherige_stufe() const
{
    const CStoerung* st = gib_stoerung();
    if (!st) return nullptr;
    const std::vector<CVersorgungsstufen*>& liste = st->gib_versorgungsstufen();
    // Goes by list order, not by time. Starting at 1 leaves the first stage without a predecessor.
    for (size_t i = 1; i < liste.size(); ++i)
        if (liste[i] == this) return liste[i - 1];
    return nullptr;
}

CVersorgungsstufen* CVu_base::finde_gleiche_stufe() const
{
    const CStoerung* st = gib_stoerung();
    if (!st) return nullptr;
    for (CVersorgungsstufen* v : st->gib_versorgungsstufen())
        if (v && v->fbeginn.wert() == fbeginn && v->fende.wert() == fende) return v;
    return nullptr;
}

bool CVu_base::ist_werte_leer() const
{
    // Only the marker counts as empty; a customer or station count of 0 is an entry.
    return fbeginn->ist_ungueltig() && fende->ist_ungueltig() && !gesetzt(funterbr_wirkleistung) &&
           !gesetzt(funterbr_scheinleistung) && fanz_unterbr_kunden == NICHT_GESETZT_U &&
           fanz_unterbr_stationen == NICHT_GESETZT_U;
}

// ---- Austrian customer classes ----

namespace {

int32_t klassenwert(const CVu_base& vu, int32_t anzahl)
{
    const CStoerung* st = vu.gib_stoerung();
    // For faults from 2015 on a missing count becomes 0, so its class gets 0 minutes instead of
    // none. The year is read when the value is set, so the stage needs its fault by then.
    return anzahl == 99999999 && st && st->gib_jahr() > 2014 ? 0 : anzahl;
}

}  // namespace

void CVersorgungsstufen::setze_rt_r_s(int32_t anzahl) { frt_r_s = klassenwert(*this, anzahl); }
void CVersorgungsstufen::setze_rt_r_i(int32_t anzahl) { frt_r_i = klassenwert(*this, anzahl); }
void CVersorgungsstufen::setze_rt_r_l(int32_t anzahl) { frt_r_l = klassenwert(*this, anzahl); }
void CVersorgungsstufen::setze_rt_k_e(int32_t anzahl) { frt_k_e = klassenwert(*this, anzahl); }
void CVersorgungsstufen::setze_rt_k_h(int32_t anzahl) { frt_k_h = klassenwert(*this, anzahl); }
void CVersorgungsstufen::setze_rt_k_g(int32_t anzahl) { frt_k_g = klassenwert(*this, anzahl); }
void CVersorgungsstufen::setze_rt_k_l(int32_t anzahl) { frt_k_l = klassenwert(*this, anzahl); }
void CVersorgungsstufen::setze_rt_k_s(int32_t anzahl) { frt_k_s = klassenwert(*this, anzahl); }

void CVersorgungsstufen::berechne_rt_minuten()
{
    // Clears all classes first, so that neither a stage of type 1 nor a class without a count
    // keeps minutes from an earlier calculation.
    for (int k = 0; k < ANZAHL_KLASSEN; ++k) *klasse_min_zeiger(k) = NICHT_GESETZT_D;
    if (fvutyp == 1) return;
    const double minuten = gib_dauer_sekunden() / 60.0;
    for (int k = 0; k < ANZAHL_KLASSEN; ++k) {
        const int32_t n = *klasse_zeiger(k);
        // A class without a count has no minutes.
        if (n != 99999999) *klasse_min_zeiger(k) = minuten * n;
    }
}

bool CVersorgungsstufen::ist_leer() const
{
    if (!ist_werte_leer()) return false;
    // Collected as pointers so that the strings are not copied.
    for (const CQString* t : {&fsttext, &fstkennung, &fdroenmel_station_text, &fuw, &fabgang, &fgemeinde,
                              &fgemeindeschluessel, &fkundenname})
        if (!t->isEmpty()) return false;
    return true;
}
