/*
 * Sorts a fault into the counters and duration samples of an evaluation instance and derives rates
 * from the further-location counters. zaehle_stoerung records the fault and passes a relevant one
 * to zaehle_relevant, which picks the branches by outage kind, effect and fault kind;
 * zaehle_ausfall and zaehle_hand do the counting for trips and manual switch-offs. Further
 * locations need the separate call zaehle_weitere_fehlerorte, whose counters feed the two rates.
 */
#include "zevav/model/betriebsmittel_zaehlung.h"

#include "zevav/model/auswertungbasis.h"
#include "zevav/model/cstoerung.h"
#include "zevav/model/cvdnfehlerort.h"
#include "zevav/model/fortcodes.h"
#include "zevav/model/stoerungscodes.h"

#include <algorithm>

namespace {

// Outage kinds (VDN codes "1", "2", "4", "8", "9", "U").
constexpr int32_t EINFACHAUSFALL = 100000001;
constexpr int32_t COMMON_MODE_AUSFALL = 100000002;
constexpr int32_t MEHRFACHAUSFALL = 100000003;
constexpr int32_t VERZOEGERTE_HANDAUSSCHALTUNG = 100000007;
constexpr int32_t SONSTIGER_AUSFALL = 100000008;
constexpr int32_t UNVERZOEGERTE_HANDAUSSCHALTUNG = 100000009;

// Consulted only for effect 19 of an other outage: a listed cause such as 2 makes it an undelayed
// switch-off, an unlisted one such as 11 a delayed one.
bool ist_aeusserer_anlass(int anlass)
{
    static const int werte[] = {2, 3, 4, 5, 6, 7, 8, 9, 10, 14, 15, 18, 19, 21, 22};
    return std::find(std::begin(werte), std::end(werte), anlass) != std::end(werte);
}

bool ist_schutzauswirkung(int auswirkung)
{
    static const int werte[] = {2, 4, 5, 6, 12, 13, 14, 22, 23, 24};
    return std::find(std::begin(werte), std::end(werte), auswirkung) != std::end(werte);
}

// The fault-kind test: kind "11" to "20" or "40", but a kind other than 0
// with effect 0 does not pass.
bool ist_erdschluss(const CStoerung& st)
{
    const int art = st.gib_fehlerart();
    if (art != 0 && st.gib_auswirkung() == 0) return false;
    return ist_fehlerart_11_bis_20_oder_40(art);
}

bool hat_schaden(const CStoerung& st)
{
    for (const CVDNFehlerort* fe : st.gib_fehlerorte())
        if (fe && fe->gib_schaden() != 0) return true;
    return false;
}

double dauer(const CStoerung& st) { return static_cast<double>(st.gib_stoerungsdauer(true)); }

// An outage with protection trip.
void zaehle_ausfall(CAuswertungBasis& b, const CStoerung& st, bool mit_vu, bool schaden)
{
    b.fanz_ausfall += 1.0;
    b.fanz_ausfall_gesamt += 1.0;
    if (schaden) b.fanz_ausfall_schaden += 1.0;
    if (mit_vu) b.fanz_ausfall_vu += 1;
    if (st.gib_fehlerart() == 16 && !mit_vu) b.fanz_fehlerart16 += 1.0;
    const double d = dauer(st);
    // A duration of 0 is not sampled, but the outage is already counted. Two outages of 0 and 30
    // minutes raise fanz_ausfall by 2 and leave one sample of 30, so the sample size cannot stand
    // in for the counter.
    if (d == 0) return;
    b.fdauer_ausfall.push_back(d);
    b.fdauer_gesamt.push_back(d);
    (schaden ? b.fdauer_ausfall_schaden : b.fdauer_ausfall_ohne_schaden).push_back(d);
}

// A manual switch-off, counted first by the caller.
void zaehle_handdauer(CAuswertungBasis& b, const CStoerung& st, bool verzoegert, bool erd, bool schaden)
{
    const double d = dauer(st);
    if (d == 0) return;
    b.fdauer_hand.push_back(d);
    // The samples ending in _fehlerart take the switch-offs that fail the fault-kind test, not
    // those that pass it.
    if (!erd) b.fdauer_hand_fehlerart.push_back(d);
    (schaden ? b.fdauer_hand_schaden : b.fdauer_hand_ohne_schaden).push_back(d);
    if (verzoegert) {
        b.fdauer_verzoegert.push_back(d);
        if (!erd) b.fdauer_verzoegert_fehlerart.push_back(d);
    } else {
        b.fdauer_unverzoegert.push_back(d);
        if (!erd) {
            b.fdauer_unverzoegert_fehlerart.push_back(d);
            // Delayed switch-offs and those passing the fault-kind test stay out of the total, in
            // step with zaehle_hand, which raises fanz_ausfall_gesamt for this same case alone.
            b.fdauer_gesamt.push_back(d);
        }
    }
}

// Raises exactly one of the four switch-off counters, chosen by delay and fault-kind test, before
// the duration is read.
void zaehle_hand(CAuswertungBasis& b, const CStoerung& st, bool verzoegert, bool erd, bool schaden)
{
    if (verzoegert) {
        (erd ? b.fanz_verzoegert : b.fanz_verzoegert_fehlerart) += 1;
    } else if (erd) {
        b.fanz_unverzoegert += 1;
    } else {
        b.fanz_unverzoegert_fehlerart += 1;
        b.fanz_ausfall_gesamt += 1.0;
    }
    zaehle_handdauer(b, st, verzoegert, erd, schaden);
}

// The relevant part; false for a common-mode outage (no further step).
bool zaehle_relevant(CAuswertungBasis& b, const CStoerung& st)
{
    const int a = st.gib_ausfallart_erster_fehlerort();
    const int e = st.gib_auswirkung();
    const bool mit_vu = ist_unterbrechung_1_oder_ohne(st.gib_unterbrechung());
    b.fanz_relevant += 1;
    if (ist_auswirkung_erfolglose_ku(e)) b.fanz_auswirkung_2_11 += 1;

    if (a == COMMON_MODE_AUSFALL) {
        // The class is recognised by its translated display name, so its gib_name must keep
        // returning the text of gib_name_freileitung_cm. For other classes the fault has by now
        // raised fanz_relevant, but no outage counter.
        if (b.gib_name() != gib_name_freileitung_cm()) return false;
        if (e == 18 || e == 19) {
            b.fanz_unverzoegert_fehlerart += 1;
            b.fanz_ausfall_gesamt += 1.0;
            const double d = dauer(st);
            if (d != 0) b.fdauer_unverzoegert.push_back(d);
            b.fdauer_gesamt.push_back(d);
        } else {
            b.fanz_ausfall += 1.0;
            b.fanz_ausfall_gesamt += 1.0;
            if (mit_vu) b.fanz_ausfall_vu += 1;
            const double d = dauer(st);
            if (d != 0) {
                b.fdauer_ausfall.push_back(d);
                b.fdauer_gesamt.push_back(d);
            }
        }
        return false;
    }

    const bool erd = ist_erdschluss(st);
    const bool schaden = hat_schaden(st);
    // Does not exclude the branches below: an other outage with effect 18 that passes the
    // fault-kind test raises fanz_fehlerart here and fanz_unverzoegert further down.
    if (erd && a != EINFACHAUSFALL) {
        b.fanz_fehlerart += 1.0;
        const double d = dauer(st);
        if (d != 0) b.fdauer_fehlerart.push_back(d);
        if (mit_vu) b.fanz_fehlerart_vu += 1;
    }
    if (a == EINFACHAUSFALL) zaehle_ausfall(b, st, mit_vu, schaden);
    // The effect decides what an other outage is. Effect 4 makes it a trip if the fault-kind test
    // fails; if it passes, nothing more is counted. Effect 18 makes it an undelayed switch-off,
    // and with effect 19 the cause decides. An effect outside these groups, such as 1, adds
    // nothing here.
    if (a == SONSTIGER_AUSFALL) {
        if (ist_schutzauswirkung(e) && !erd) {
            zaehle_ausfall(b, st, mit_vu, schaden);
        } else if (e == 18 || (e == 19 && ist_aeusserer_anlass(st.gib_anlass_nr()))) {
            zaehle_hand(b, st, false, erd, schaden);
        } else if (e == 19) {
            zaehle_hand(b, st, true, erd, schaden);
        }
    }
    if (ist_ausfallart_handausschaltung(a)) zaehle_hand(b, st, a == VERZOEGERTE_HANDAUSSCHALTUNG, erd, schaden);
    return true;
}

double folgerate(const CAuswertungBasis& b, double anzahl, double n)
{
    const double s2 = b.summiere_netzwert(b.fschluessel, 2);
    const double s4 = b.summiere_netzwert(b.fschluessel, 4);
    // Each of the three values ends up as a divisor, so a zero in one of them gives the rate 0.
    // With anzahl 12, s2 = 3, n = 20 and s4 = 10 the result is 12 / 3 / (20 / 10) = 2.
    if (s2 == 0.0 || s4 == 0.0 || n == 0.0) return 0.0;
    return anzahl / s2 / (n / s4);
}

}  // namespace

void zaehle_stoerung(CAuswertungBasis& b, CStoerung& st)
{
    // Comes before the relevance test, so fstoerungen also holds faults that raise none of the
    // outage counters.
    b.fstoerungen.push_back(&st);
    if (st.zaehlt_fuer_betriebsmittelstatistik() && st.gib_anlass_nr() != 26) {
        // A common-mode outage ends here and never reaches the counter for effects 1 and 3, while
        // a fault that is not relevant skips this block and still does.
        if (!zaehle_relevant(b, st)) return;
    }
    if (ist_auswirkung_automatisch_behoben(st.gib_auswirkung())) b.fanz_auswirkung_1_3 += 1;
}

void zaehle_weitere_fehlerorte(CAuswertungBasis& b, CStoerung& st)
{
    if (!st.zaehlt_fuer_betriebsmittelstatistik() || !ist_fehlerart_40(st.gib_fehlerart())) return;
    const std::vector<CVDNFehlerort*> orte = st.gib_fehlerorte();
    for (size_t i = 0; i < orte.size(); ++i) {
        const CVDNFehlerort* fe = orte[i];
        // Three locations that all belong to the class raise fanz_folgeorte by 2, as the first one
        // is left out.
        if (!fe || !b.ist_fehlerort(*fe) || i == 0) continue;
        b.fanz_folgeorte += 1.0;
        const double d = static_cast<double>(st.gib_stoerungsdauer(fe, true));
        if (d != 0) b.fdauer_folgeorte.push_back(d);
        if (fe->gib_ausfallart() == MEHRFACHAUSFALL) {
            b.fanz_folgeorte_mehrfach += 1.0;
            if (d != 0) b.fdauer_folgeorte_mehrfach.push_back(d);
        }
    }
}

double gib_folgeortrate(const CAuswertungBasis& b, double n) { return folgerate(b, b.fanz_folgeorte, n); }

double gib_mehrfachfolgeortrate(const CAuswertungBasis& b, double n)
{
    return folgerate(b, b.fanz_folgeorte_mehrfach, n);
}
