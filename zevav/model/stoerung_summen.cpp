// Sums of per-fault figures over sets of faults. A full fault answers with
// its stage sums; a base record with the stored values of its base stages,
// each stage in its own duration class.
#include "zevav/model/stoerung_summen.h"

#include "zevav/model/cst_base.h"
#include "zevav/model/cstoerung.h"
#include "zevav/model/vu_auswahl.h"

#include <functional>

using namespace vu_auswahl;

namespace {

// ---- the walk over the set ----

template <typename T>
using Wertfunktion = std::function<T(const CStoerung* voll, const CSt_base& basis)>;

// Walks the set once and returns the sum together with the number of faults that contributed, so a
// caller can form a mean. The value function gets a null voll for a base record and must then use
// basis. With the values 10, missing and 20 the result is 30 and 2; an empty set gives 0 and 0.
template <typename T>
std::pair<T, int> summiere(const CStoerungsmenge& stoerungen, const CZeitVDN& von, const CZeitVDN& bis, int auswahl,
                           int dauerklasse, const Wertfunktion<T>& wert, const std::function<bool(T)>& weglassen)
{
    const vu_auswahl::CLeselauf lauf;
    std::pair<T, int> ergebnis{T(0), 0};
    for (const CSt_base* element : stoerungen) {
        if (!element) continue;
        const CStoerung* voll = dynamic_cast<const CStoerung*>(element);
        // The begin depends on the duration class and the selection, so the same fault may lie
        // inside the period for one class and outside it for another.
        const CZeitVDN beginn =
            voll ? voll->gib_vu_beginn(dauerklasse, auswahl) : element->gib_vu_beginn(dauerklasse, auswahl);
        // The period includes von and excludes bis, so a fault on the border of two adjoining
        // periods is counted once.
        if (!(von <= beginn && beginn < bis)) continue;
        const T v = wert(voll, *element);
        // Must come before the addition: the marker is an ordinary number and would otherwise
        // swell both the sum and the count.
        if (weglassen(v)) continue;
        ergebnis.first += v;
        ++ergebnis.second;
    }
    return ergebnis;
}

// The markers are compared exactly, so a value function has to pass them on unchanged; any
// arithmetic on them would hide the gap.
bool ist_ng_ganz(int wert) { return wert == static_cast<int>(NG); }
bool ist_ng(double wert) { return wert == NGD; }

// Brings the unsigned figures of a full fault to the int that the base records deliver and that
// ist_ng_ganz compares.
int ganz(unsigned wert) { return static_cast<int>(wert); }

}  // namespace

// gebiet narrows the figure of full faults only; a base record answers with its stored count
// whatever area is asked for.
std::pair<int, int> summiere_vu_anzahl(const CStoerungsmenge& stoerungen, const CZeitVDN& von, const CZeitVDN& bis,
                                       int auswahl, int dauerklasse, unsigned gebiet)
{
    return summiere<int>(
        stoerungen, von, bis, auswahl, dauerklasse,
        [&](const CStoerung* voll, const CSt_base& basis) {
            return voll ? ganz(voll->gib_vu_anzahl(dauerklasse, auswahl, {}, gebiet))
                        : basis.gib_vu_anzahl(dauerklasse, auswahl);
        },
        ist_ng_ganz);
}

std::pair<double, int> summiere_vu_summe(const CStoerungsmenge& stoerungen, const CZeitVDN& von, const CZeitVDN& bis,
                                         int auswahl, int dauerklasse)
{
    return summiere<double>(
        stoerungen, von, bis, auswahl, dauerklasse,
        [&](const CStoerung* voll, const CSt_base& basis) {
            // The weight counts once: the engine weights itself unless the
            // fault's sum is split by kind (the kinds carry no weight).
            if (!voll) return basis.gib_vu_summe(dauerklasse, auswahl);
            const double s = voll->gib_vu_summe(dauerklasse, auswahl);
            if (!voll->teilt_vu_nach_arten(auswahl)) return s;
            const double w = voll->gib_gewichtung(auswahl);
            // A zero weight or a missing sum yields the marker, so the fault drops out of the
            // count as well. The test precedes the product because a weighted marker would no
            // longer be recognised. A weight of 0.5 and a sum of 120 give 60.
            return w == 0.0 || s == NGD ? NGD : w * s;
        },
        ist_ng);
}

std::pair<int, int> summiere_vu_stationen(const CStoerungsmenge& stoerungen, const CZeitVDN& von,
                                          const CZeitVDN& bis, int auswahl, int dauerklasse)
{
    return summiere<int>(
        stoerungen, von, bis, auswahl, dauerklasse,
        [&](const CStoerung* voll, const CSt_base& basis) {
            return voll ? ganz(voll->gib_vu_stationen(dauerklasse, auswahl))
                        : basis.gib_vu_stationen(dauerklasse, auswahl);
        },
        ist_ng_ganz);
}

// Full faults apply the area filter while computing their value; base records take the figure from
// their list and ignore gebiet.
std::pair<double, int> summiere_vu_kundenminuten(const CStoerungsmenge& stoerungen, const CZeitVDN& von,
                                                 const CZeitVDN& bis, int auswahl, int dauerklasse, unsigned gebiet)
{
    return summiere<double>(
        stoerungen, von, bis, auswahl, dauerklasse,
        [&](const CStoerung* voll, const CSt_base& basis) {
            return voll ? voll->gib_vu_wert_gefiltert(dauerklasse, auswahl, {}, gebiet)
                        : basis.gib_vu_kundenminuten_liste(dauerklasse, auswahl);
        },
        ist_ng);
}

// Unlike summiere_vu_kundenminuten this sum takes no area, and both kinds of record answer for the
// same duration class and selection.
std::pair<double, int> summiere_vu_wert(const CStoerungsmenge& stoerungen, const CZeitVDN& von, const CZeitVDN& bis,
                                        int auswahl, int dauerklasse)
{
    return summiere<double>(
        stoerungen, von, bis, auswahl, dauerklasse,
        [&](const CStoerung* voll, const CSt_base& basis) {
            return voll ? voll->gib_vu_wert(dauerklasse, auswahl) : basis.gib_vu_wert(dauerklasse, auswahl);
        },
        ist_ng);
}

std::pair<double, int> summiere_vu_stationenmin(const CStoerungsmenge& stoerungen, const CZeitVDN& von,
                                                const CZeitVDN& bis, int auswahl, int dauerklasse)
{
    return summiere<double>(
        stoerungen, von, bis, auswahl, dauerklasse,
        [&](const CStoerung* voll, const CSt_base& basis) {
            return voll ? voll->gib_vu_stationenmin(dauerklasse, auswahl) : basis.gib_vu_kundenminuten(dauerklasse, auswahl);
        },
        ist_ng);
}
