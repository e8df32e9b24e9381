// What a fault contributes to the classification and fault-location columns
// of the fault statistics, and whether a fault location counts for a
// population value of its network.
#include "zevav/evaluations/causwertungen.h"

#include "zevav/evaluations/katalog_fehlerorte.h"
#include "zevav/evaluations/katalog_netzwerte.h"
#include "zevav/evaluations/katalog_spannung.h"
#include "zevav/model/cggdatensatz.h"
#include "zevav/model/cst_base.h"
#include "zevav/model/cstoerung.h"
#include "zevav/model/cversorgungsstufen.h"
#include "zevav/model/cvdnfehlerort.h"

#include <initializer_list>

namespace {

constexpr int kUngesetzt = CAuswertungen::NICHT_GESETZT;
constexpr int kNiederspannung = 10;

bool eins_von(int wert, std::initializer_list<int> werte)
{
    for (int w : werte)
        if (w == wert) return true;
    return false;
}

bool im_bereich(int wert, int von, int bis) { return wert >= von && wert <= bis; }

// Interruption indicator 1 or unset.
bool ist_mit_unterbrechung(int unterbrechung) { return unterbrechung == 1 || unterbrechung == kUngesetzt; }

// This list and the two below do not overlap. An effect in none of them, such as 7, adds to none
// of the effect columns.
bool ist_auswirkung_aus(int a) { return eins_von(a, {2, 4, 5, 6, 12, 13, 14, 18, 19, 22, 23, 24}); }
bool ist_auswirkung_awe(int a) { return a == 1 || a == 3; }
bool ist_auswirkung_ohne_aus(int a) { return eins_von(a, {0, 28, 29}); }

// Cause groups by internal cause number, in the order of the cause columns
// 00, 10, 20, 30, 40, 50, 60, 70, 90, G.
bool ist_anlass_geplant(int n) { return im_bereich(n, 45, 49) || im_bereich(n, 75, 79); }

// The group number is the column's offset within its block of ten, so the order of the cases must
// follow the order of the columns.
bool in_anlassgruppe(int gruppe, int n)
{
    switch (gruppe) {
    case 0: return eins_von(n, {0, 64, 65, 66});
    case 1: return im_bereich(n, 1, 12);
    case 2: return im_bereich(n, 13, 23);
    case 3: return n == 24;
    case 4: return n == 25;
    case 5: return im_bereich(n, 26, 32) || n == 62 || n == 63;
    case 6: return n == 33 || im_bereich(n, 80, 83);
    case 7: return im_bereich(n, 34, 40);
    case 8: return eins_von(n, {41, 42, 43, 44, 84, 86, 87});
    case 9: return ist_anlass_geplant(n);
    default: return false;
    }
}

// What the classification columns read of a fault or a bare record.
struct SStoerungsdaten {
    // The three codes are kept as read, including the unset marker; stoerungswert interprets them.
    // This lets full faults and bare records share one set of column rules.
    int unterbrechung;
    int auswirkung;
    int anlass;
    // Size of the location list, null entries included, whereas relevante_stufen skips null
    // entries.
    int fehlerorte;
    int relevante_stufen;
};

int stoerungswert(const SStoerungsdaten& d, int wert_id)
{
    // Example: with an unset indicator and effect 4 both flags are true, so columns 12, 13 and 292
    // give 1 and column 14 gives 0. With indicator 0 and effect 3 only the indicator-free columns
    // and 15 react among the effect columns.
    const bool mvu = ist_mit_unterbrechung(d.unterbrechung);
    const bool aus = ist_auswirkung_aus(d.auswirkung);
    switch (wert_id) {
    case 2: case 31: case 262: case 543: return 1;
    case 11: case 40: case 263: return mvu ? 1 : 0;
    case 410: return mvu ? 0 : 1;
    case 12: case 41: case 264: return aus ? 1 : 0;
    case 13: case 42: case 265: return mvu && aus ? 1 : 0;
    case 14: case 43: case 266: return !mvu && aus ? 1 : 0;
    case 15: case 44: case 267: return !mvu && ist_auswirkung_awe(d.auswirkung) ? 1 : 0;
    case 16: case 45: case 268: return !mvu && ist_auswirkung_ohne_aus(d.auswirkung) ? 1 : 0;
    case 292: return mvu || aus ? 1 : 0;
    case 174: return d.fehlerorte;
    case 206: return d.relevante_stufen;
    default: break;
    }
    // Both blocks cover the same ten groups: 478 and 488 each give group 7, that is causes 34 to
    // 40.
    if (im_bereich(wert_id, 471, 480)) return in_anlassgruppe(wert_id - 471, d.anlass) ? 1 : 0;
    if (im_bereich(wert_id, 481, 490)) return in_anlassgruppe(wert_id - 481, d.anlass) ? 1 : 0;
    // Unknown column, to be kept apart from 0, which means that the fault does not count.
    return -1;
}

// A template because faults and bare records hold lists of different stage types; both only need
// ist_vdnrelevant().
template <typename Stufe>
int zaehle_relevante(const std::vector<Stufe*>& stufen)
{
    int n = 0;
    for (const Stufe* s : stufen)
        if (s && s->ist_vdnrelevant()) ++n;
    return n;
}

// The group is resolved with year 0, not with the year of the fault.
bool ist_niederspannung_gruppe(int spgruppe) { return gib_spannungsebene(spgruppe, 0) == kNiederspannung; }

// Breaker and disconnector bays by the station element of the code.
bool ist_leistungsschalter(const CFe_base& fe) { return fe.gib_stationselement() == 9; }
bool ist_trennschalter(const CFe_base& fe)
{
    const int e = fe.gib_stationselement();
    return e == 10 || e == 11;
}

int zaehle_ort(const CFe_base& fe, bool geplant, bool niederspannung, int wert_id)
{
    // The columns are not exclusive: a transformer fault in a switchgear station counts both in
    // column 8 and in column 250.
    const bool uw = fe.ist_schaltanlage();
    const bool ons = fe.ist_ortsnetzstation();
    const bool trafo = fe.ist_transformatorfehler();
    switch (wert_id) {
    case 3: case 32: case 76: case 269: return fe.ist_freileitung() ? 1 : 0;
    case 4: case 33: case 77: case 270: return fe.ist_kabel() ? 1 : 0;
    // Low-voltage switchgear is left out here and picked up by the collective columns 9, 38, 81
    // and 279 instead, so it is not lost from the statistics.
    case 5: case 34: case 78: case 271: return uw && !niederspannung ? 1 : 0;
    case 249: case 251: case 272: return uw && !trafo ? 1 : 0;
    case 250: case 252: case 273: return uw && trafo ? 1 : 0;
    case 6: case 35: case 79: case 274: return ons ? 1 : 0;
    case 253: case 255: case 275: return ons && !trafo ? 1 : 0;
    case 254: case 256: case 276: return ons && trafo ? 1 : 0;
    case 7: case 36: case 80: case 278: return fe.ist_hausanschlussfehler() ? 1 : 0;
    case 8: case 37: case 277: return trafo ? 1 : 0;
    case 357: case 358: case 359: case 360: return fe.ist_verteilerfehler() ? 1 : 0;
    case 10: case 39: case 82: case 280: return 1;
    case 9: case 38: case 81: case 279: {
        // The three conditions are added up, so one location can contribute more than 1. Planned
        // faults skip the first two, but low-voltage switchgear counts for them too.
        int n = 0;
        if (!geplant) {
            if (fe.ist_sonstiger_fehlerort()) ++n;
            if (fe.ist_fehlerort_000()) ++n;
        }
        if (niederspannung && uw) ++n;
        return n;
    }
    // Unlike stoerungswert, an unknown column gives 0 here, so that it adds nothing to the sums in
    // zaehle_orte.
    default: return 0;
    }
}

bool ist_fehlerort_alle(int wert_id) { return wert_id == 10 || wert_id == 39 || wert_id == 82; }

bool passt_ortsart(const CFe_base& fe, int ortsart)
{
    // Type 1 takes locations with damage, type 2 those without, including any value other than 1;
    // other types do not filter.
    switch (ortsart) {
    case 1: return fe.gib_schaden() == 1;
    case 2: return fe.gib_schaden() != 1;
    default: return true;
    }
}

// Every eligible location adds its count; with nur_erster only the first
// location is looked at.
template <typename Ort, typename Zaehler>
int zaehle_orte(const std::vector<Ort*>& orte, bool geplant, bool nur_erster, int wert_id, int ortsart,
                Zaehler zaehle)
{
    // A planned fault without any location still counts once in the listed total columns; an
    // unplanned one gives 0.
    if (orte.empty()) return ist_fehlerort_alle(wert_id) && geplant ? 1 : 0;
    int summe = 0;
    for (Ort* fe : orte) {
        if (fe && passt_ortsart(*fe, ortsart)) summe += zaehle(fe);
        // Leaves the loop after the first entry even if that entry was null or filtered out, so
        // the result can be 0 although a later location would match.
        if (nur_erster) break;
    }
    return summe;
}

}  // namespace

int CAuswertungen::gib_stoerungswert(CStoerung* stoerung, int wert_id)
{
    // No fault gives -1, the same answer as for an unknown column.
    if (!stoerung) return -1;
    const SStoerungsdaten d{stoerung->gib_unterbrechung(), stoerung->gib_auswirkung(), stoerung->gib_anlass(),
                            static_cast<int>(stoerung->gib_fehlerorte().size()),
                            zaehle_relevante(stoerung->gib_versorgungsstufen())};
    return stoerungswert(d, wert_id);
}

int CAuswertungen::gib_stoerungswert_basis(CSt_base* datensatz, int wert_id)
{
    if (!datensatz) return -1;
    // Reads the same five values as gib_stoerungswert, but from the record's own location and
    // stage lists, so that both give equal results for equal data.
    const SStoerungsdaten d{datensatz->gib_unterbrechung(), datensatz->gib_auswirkung(), datensatz->gib_anlass(),
                            static_cast<int>(datensatz->gib_basisfe().size()),
                            zaehle_relevante(datensatz->gib_basevu())};
    return stoerungswert(d, wert_id);
}

int CAuswertungen::zaehle_fehlerort(CVDNFehlerort* fehlerort, bool geplant, bool niederspannung, int wert_id)
{
    return fehlerort ? zaehle_ort(*fehlerort, geplant, niederspannung, wert_id) : 0;
}

int CAuswertungen::zaehle_fehlerort_art(const CFe_base& fehlerort, bool geplant, bool niederspannung, int wert_id)
{
    return zaehle_ort(fehlerort, geplant, niederspannung, wert_id);
}

int CAuswertungen::zaehle_fehlerorte(CStoerung* stoerung, bool nur_erster, int wert_id, int ortsart)
{
    if (!stoerung) return 0;
    // Whether the fault is planned and its voltage class are worked out once and apply to all of
    // its locations.
    const bool geplant = stoerung->pruefe_anlass_kategorie();
    const bool ns = ist_niederspannung_gruppe(static_cast<int>(stoerung->schluessel().spgruppe));
    return zaehle_orte(stoerung->gib_fehlerorte(), geplant, nur_erster, wert_id, ortsart,
                       [&](CVDNFehlerort* fe) { return zaehle_fehlerort(fe, geplant, ns, wert_id); });
}

int CAuswertungen::zaehle_fehlerorte_basis(CSt_base* datensatz, bool nur_erster, int wert_id, int ortsart)
{
    if (!datensatz) return 0;
    // Here "planned" is derived from the cause number alone: 45 to 49 or 75 to 79.
    const bool geplant = ist_anlass_geplant(datensatz->gib_anlass());
    const bool ns = ist_niederspannung_gruppe(static_cast<int>(datensatz->schluessel().spgruppe));
    // Dereferencing is allowed because zaehle_orte calls the counter only for non-null entries.
    return zaehle_orte(datensatz->gib_basisfe(), geplant, nur_erster, wert_id, ortsart,
                       [&](CFe_base* fe) { return zaehle_ort(*fe, geplant, ns, wert_id); });
}

int CAuswertungen::hat_grundgesamtheit(const std::shared_ptr<CGGDatensatz>& netz, const CFe_base& fehlerort,
                                       int wert_id)
{
    // Results: -1 if the location does not belong to the population value or has no population id,
    // 0 if it belongs but the network's figure is not positive, 1 if it counts.
    const int a = gib_grundgesamtheit_id(fehlerort);
    if (a == kUngesetzt || !netz) return -1;
    const bool ns_klasse = ist_niederspannung_gruppe(static_cast<int>(netz->schluessel.spgruppe));
    const bool schema_a = netz->ist_schema_a();
    const bool ons = fehlerort.ist_ortsnetzstation();
    const bool uw = !ns_klasse && fehlerort.ist_schaltanlage();
    // In scheme A a switchgear station outside low voltage is treated as a bay as a whole;
    // otherwise the location itself must be a bay fault. Breaker and disconnector are recognised
    // only within a bay, a transformer only outside one.
    const bool feld = (schema_a && uw) || fehlerort.ist_feldfehler();
    const bool ls = feld && ist_leistungsschalter(fehlerort);
    const bool ts = feld && ist_trennschalter(fehlerort);
    const bool trafo = !feld && fehlerort.ist_transformatorfehler();
    const bool ohne_geraet = !ls && !ts && !trafo;

    // 64 and 73 accept each location that has an id, and its own id always matches. The finer
    // rules below are tried only if this fails.
    bool zaehlt = wert_id == 64 || wert_id == 73 || wert_id == a;
    if (!zaehlt && (ons || uw)) {
        switch (wert_id) {
        case 19: zaehlt = ls; break;
        case 20: zaehlt = ts; break;
        // Stations outside a bay count here only without a transformer fault; 41 and 69 take the
        // bay faults that are neither breaker nor disconnector.
        case 25: zaehlt = ons && !feld && ohne_geraet; break;
        case 26: zaehlt = uw && !feld && ohne_geraet; break;
        case 41: zaehlt = uw && feld && !ls && !ts; break;
        case 69: zaehlt = ons && feld && !ls && !ts; break;
        default: break;
        }
    }
    // Cable faults count for value 2 only outside scheme A.
    if (!zaehlt && wert_id == 2) zaehlt = fehlerort.ist_kabel() && !schema_a;
    if (!zaehlt) return -1;
    // The figure is looked up under the location's own id, not under wert_id: with id 19 and
    // wert_id 64, the network's value 19 decides.
    return gib_netzwert_des_netzes(netz, static_cast<uint32_t>(a)) > 0 ? 1 : 0;
}
