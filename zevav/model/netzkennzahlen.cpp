// Reliability figures of networks: fault-set sums scaled to one year and
// divided by the networks' customers, installed power or stations; mean
// durations, line lengths and the faults of networks.
#include "zevav/model/netzkennzahlen.h"

#include "zevav/model/cggdatensatz.h"
#include "zevav/model/cst_base.h"
#include "zevav/model/cstoerung.h"
#include "zevav/model/cversorgungsstufen.h"
#include "zevav/model/infobasis_einstellungen.h"
#include "zevav/model/vu_auswahl.h"

#include <cmath>
#include <functional>

namespace {

// Marks an unset value. The helpers below compare with exactly this number, so that an unset entry
// does not enter a sum as almost a hundred million.
constexpr double NGD = 99999999.0;

// Drops the fraction of each entry, not of the total: 10.7 and 5.6 add up to 15, where truncating
// their sum would give 16.
void addiere_ganz(double& summe, double wert)
{
    if (wert != NGD) summe += std::trunc(wert);
}

bool eine_von(int auswahl, std::initializer_list<int> werte)
{
    for (int w : werte)
        if (auswahl == w) return true;
    return false;
}

// The seconds of the report year of von, times the years up to bis.
double jahressekunden(const CZeitVDN& von, const CZeitVDN& bis)
{
    const int jahr = von.gib_jahr();
    // Runs to 23:59:59 on 31 December, so a range from 1 January 0:00:00 to that same second has P
    // equal to Y and is left unscaled.
    double y = CZeitVDN::gib_differenz_sekunden(CZeitVDN(31, 12, jahr, 23, 59, 59, 0), CZeitVDN(1, 1, jahr, 0, 0, 0, 0));
    // The length of the first year stands for every year of the range: from 2021 to 2023 it is
    // taken three times.
    if (bis.gib_jahr() != jahr) y *= bis.gib_jahr() - jahr + 1;
    return y;
}

// Carries the fault count through on every path, so a value of 0 can come with a count above 0.
// Example: a sum of 500 over half a year with a divisor of 1000 gives 500 x 2 / 1000 = 1.0.
std::pair<double, int> skaliert(const std::pair<double, int>& summe, const CZeitVDN& von, const CZeitVDN& bis,
                                double teiler)
{
    if (von.ist_ungueltig() || bis.ist_ungueltig()) return {0.0, summe.second};
    const double p = CZeitVDN::gib_differenz_sekunden(bis, von);
    // Both numbers are divisors below. Networks without customers, power or stations therefore
    // give 0 instead of infinity or NaN.
    if (p == 0.0 || teiler == 0.0) return {0.0, summe.second};
    return {summe.first * jahressekunden(von, bis) / p / teiler, summe.second};
}

// The real network records of the list.
template <typename F>
void fuer_netze(const std::vector<CNetzZeiger>& netze, F f)
{
    // The cast yields null for an empty pointer as well as for a record of another class, so one
    // test skips both. n shares ownership of the record while f runs.
    for (const CNetzZeiger& zeiger : netze)
        if (const std::shared_ptr<CGGDatensatz> n = std::dynamic_pointer_cast<CGGDatensatz>(zeiger)) f(*n);
}

// For plain sums, where an unset value may count as 0. Where unset must be told apart from 0, as
// with the quantity in mittlere_dauer, compare with NGD first.
double term(double wert) { return wert == NGD ? 0.0 : wert; }

// The range is half open: a beginning exactly at von counts, one at bis does not, so two adjoining
// ranges never count the same beginning twice.
bool im_bereich(const CSt_base& st, const CZeitVDN& von, const CZeitVDN& bis, int auswahl, int dauerklasse)
{
    // The dynamic type decides which class is asked; records that are not a CStoerung answer
    // through the base. The duration figures below make the same distinction.
    const CStoerung* voll = dynamic_cast<const CStoerung*>(&st);
    const CZeitVDN beginn = voll ? voll->gib_vu_beginn(dauerklasse, auswahl) : st.gib_vu_beginn(dauerklasse, auswahl);
    return von <= beginn && beginn < bis;
}

// Sum of the minutes over the sum of the interrupted quantity of the faults
// in range; a fault counts when its quantity is set.
using Groesse = std::function<double(const CStoerung* voll, const CSt_base& basis)>;

// Divides the sums instead of averaging the single durations, so large interruptions weigh more.
// Two faults with 10 customers and 600 minutes, and 100 customers and 1000 minutes, give 1600 /
// 110 = 14.5, not the mean of 60 and 10. The callers supply quantity and minutes as functions,
// which are called only for faults in range.
std::pair<double, int> mittlere_dauer(const CStoerungsmenge& stoerungen, const CZeitVDN& von, const CZeitVDN& bis,
                                      int auswahl, int dauerklasse, const Groesse& menge, const Groesse& minuten,
                                      bool ohne_gewicht_0)
{
    const vu_auswahl::CLeselauf lauf;
    double mengen = 0.0;
    double dauer = 0.0;
    int n = 0;
    for (const CSt_base* st : stoerungen) {
        // The null test has to come first, since im_bereich takes a reference.
        if (!st || !im_bereich(*st, von, bis, auswahl, dauerklasse)) continue;
        const CStoerung* voll = dynamic_cast<const CStoerung*>(st);
        if (ohne_gewicht_0 && (voll ? voll->gib_gewichtung(auswahl) : st->gib_gewichtung(auswahl)) == 0.0) continue;
        const double a = menge(voll, *st);
        // Leaves before anything is added, so an unset quantity changes neither the count nor the
        // minutes. A quantity of 0 is set and does count.
        if (a == NGD) continue;
        ++n;
        mengen += a;
        // Unset minutes add 0 here, but the fault has already been counted and its quantity is
        // already part of the divisor.
        dauer += term(minuten(voll, *st));
    }
    // Resets the count too, even if faults with quantity 0 were counted; skaliert, in contrast,
    // keeps its count when the value is 0.
    if (mengen == 0.0) return {0.0, 0};
    return {dauer / mengen, n};
}

// An integer 99999999 becomes NGD, which mittlere_dauer then skips as unset. Other counts convert
// exactly, because a double holds every 32-bit integer.
double zahl(unsigned wert) { return wert == 99999999u ? NGD : static_cast<double>(wert); }
double zahl(int wert) { return wert == 99999999 ? NGD : static_cast<double>(wert); }

// The marker is ruled out before the class is tested, so that an unset duration cannot pass for a
// very long one.
bool in_dauerklasse(unsigned d, int klasse) { return d != 99999999u && ist_dauerklasse(d, klasse); }

// The result carries no year, so times from different years with the same number fall together.
int periode(const CZeitVDN& zeit, int art)
{
    switch (art) {
    case 1: return zeit.gib_tag_im_jahr();
    case 2: return zeit.gib_woche();
    case 3: return zeit.gib_monat();
    case 4: return zeit.gib_doppelmonat();
    default: return zeit.gib_quartal();
    }
}

}  // namespace

// Customers of the networks for the selection, each value truncated.
double gib_kunden(const std::vector<CNetzZeiger>& netze, int auswahl)
{
    double k = 0.0;
    fuer_netze(netze, [&](const CGGDatensatz& n) {
        // The three tests are independent, so one network can add several terms. With selection 0
        // and both record conditions met, values of 100.9, 20.5 and 3.2 add 123. A selection in
        // none of the lists leaves k at 0, and skaliert then returns the value 0.
        if (eine_von(auswahl, {0, 1, 7, 8, 9})) addiere_ganz(k, n.gib_vdn_netzwert(2));
        if (eine_von(auswahl, {0, 3}) && n.gilt_ab_2013(false)) addiere_ganz(k, n.gib_vdn_netzwert(6));
        if (eine_von(auswahl, {0, 4, 7, 8, 9}) && n.ist_schema_i()) addiere_ganz(k, n.gib_vdn_netzwert(7));
    });
    return k;
}

double gib_leistung(const std::vector<CNetzZeiger>& netze, int auswahl)
{
    double w = 0.0;
    fuer_netze(netze, [&](const CGGDatensatz& n) { w += term(n.gib_bemessungsscheinleistung(auswahl)); });
    return w;
}

// Divisor of both station figures. It takes no selection, so the figures of all selections are
// divided by the same number.
double gib_stationen(const std::vector<CNetzZeiger>& netze)
{
    double s = 0.0;
    fuer_netze(netze, [&](const CGGDatensatz& n) { s += n.gib_stationen_gesamt(); });
    return s;
}

std::pair<double, int> gib_haeufigkeit_kunden(const std::vector<CNetzZeiger>& netze,
                                              const CStoerungsmenge& stoerungen, const CZeitVDN& von,
                                              const CZeitVDN& bis, int auswahl, int dauerklasse)
{
    // gib_kunden has no term for selection 2, so the value would be 0 in any case; returning early
    // makes the count 0 as well.
    if (!ist_oesterreich() && auswahl == 2) return {0.0, 0};
    const std::pair<int, int> summe = summiere_vu_anzahl(stoerungen, von, bis, auswahl, dauerklasse, 99999999u);
    // The integer sum becomes a double here, before skaliert multiplies and divides it.
    return skaliert({summe.first, summe.second}, von, bis, gib_kunden(netze, auswahl));
}

// Example: 60000 customer-minutes over exactly one year with 10000 customers give 6 minutes per
// customer.
std::pair<double, int> gib_nichtverfuegbarkeit_kunden(const std::vector<CNetzZeiger>& netze,
                                                      const CStoerungsmenge& stoerungen, const CZeitVDN& von,
                                                      const CZeitVDN& bis, int auswahl, int dauerklasse)
{
    if (!ist_oesterreich() && auswahl == 2) return {0.0, 0};
    return skaliert(summiere_vu_kundenminuten(stoerungen, von, bis, auswahl, dauerklasse, 99999999u),
                    von, bis, gib_kunden(netze, auswahl));
}

std::pair<double, int> gib_nichtverfuegbarkeit_leistung(const std::vector<CNetzZeiger>& netze,
                                                        const CStoerungsmenge& stoerungen, const CZeitVDN& von,
                                                        const CZeitVDN& bis, int auswahl, int dauerklasse)
{
    // The selection goes to the sum and to the divisor alike, so both refer to the same part of
    // the power. The duration class narrows the sum only.
    return skaliert(summiere_vu_wert(stoerungen, von, bis, auswahl, dauerklasse), von, bis,
                    gib_leistung(netze, auswahl));
}

std::pair<double, int> gib_haeufigkeit_leistung(const std::vector<CNetzZeiger>& netze,
                                                const CStoerungsmenge& stoerungen, const CZeitVDN& von,
                                                const CZeitVDN& bis, int auswahl, int dauerklasse)
{
    return skaliert(summiere_vu_summe(stoerungen, von, bis, auswahl, dauerklasse), von, bis,
                    gib_leistung(netze, auswahl));
}

std::pair<double, int> gib_haeufigkeit_stationen(const std::vector<CNetzZeiger>& netze,
                                                 const CStoerungsmenge& stoerungen, const CZeitVDN& von,
                                                 const CZeitVDN& bis, int auswahl, int dauerklasse)
{
    const std::pair<int, int> summe = summiere_vu_stationen(stoerungen, von, bis, auswahl, dauerklasse);
    return skaliert({summe.first, summe.second}, von, bis, gib_stationen(netze));
}

std::pair<double, int> gib_nichtverfuegbarkeit_stationen(const std::vector<CNetzZeiger>& netze,
                                                         const CStoerungsmenge& stoerungen, const CZeitVDN& von,
                                                         const CZeitVDN& bis, int auswahl, int dauerklasse)
{
    return skaliert(summiere_vu_stationenmin(stoerungen, von, bis, auswahl, dauerklasse), von, bis,
                    gib_stationen(netze));
}

std::pair<double, int> gib_dauer_kunden(const CStoerungsmenge& stoerungen, const CZeitVDN& von, const CZeitVDN& bis,
                                        int auswahl, int dauerklasse)
{
    if (!ist_oesterreich() && auswahl == 2) return {0.0, 0};
    // Only the faults matter here: no networks and no scaling to a year enter, unlike in the
    // frequency and unavailability figures. The lambdas may capture by reference because
    // mittlere_dauer calls them before it returns.
    return mittlere_dauer(
        stoerungen, von, bis, auswahl, dauerklasse,
        [&](const CStoerung* voll, const CSt_base& basis) {
            return voll ? zahl(voll->gib_vu_anzahl(dauerklasse, auswahl)) : zahl(basis.gib_vu_anzahl(dauerklasse, auswahl));
        },
        [&](const CStoerung* voll, const CSt_base& basis) {
            return voll ? voll->gib_vu_wert_gefiltert(dauerklasse, auswahl)
                        : basis.gib_vu_kundenminuten_liste(dauerklasse, auswahl);
        },
        false);
}

std::pair<double, int> gib_dauer_leistung(const CStoerungsmenge& stoerungen, const CZeitVDN& von, const CZeitVDN& bis,
                                          int auswahl, int dauerklasse)
{
    // The closing true drops faults of weight 0 before their quantity is read, so they are missing
    // from MVA, minutes and count alike.
    return mittlere_dauer(
        stoerungen, von, bis, auswahl, dauerklasse,
        [&](const CStoerung* voll, const CSt_base& basis) {
            return voll ? voll->gib_vu_summe(dauerklasse, auswahl) : basis.gib_vu_summe(dauerklasse, auswahl);
        },
        [&](const CStoerung* voll, const CSt_base& basis) {
            return voll ? voll->gib_vu_wert(dauerklasse, auswahl) : basis.gib_vu_wert(dauerklasse, auswahl);
        },
        true);
}

std::pair<double, int> gib_dauer_stationen(const CStoerungsmenge& stoerungen, const CZeitVDN& von,
                                           const CZeitVDN& bis, int auswahl, int dauerklasse)
{
    return mittlere_dauer(
        stoerungen, von, bis, auswahl, dauerklasse,
        [&](const CStoerung* voll, const CSt_base& basis) {
            return voll ? zahl(voll->gib_vu_stationen(dauerklasse, auswahl))
                        : zahl(basis.gib_vu_stationen(dauerklasse, auswahl));
        },
        [&](const CStoerung* voll, const CSt_base& basis) {
            return voll ? voll->gib_vu_stationenmin(dauerklasse, auswahl)
                        : basis.gib_vu_kundenminuten(dauerklasse, auswahl);
        },
        false);
}

// Here von and bis only scale the mean; they do not filter, so the caller's fault set decides
// which faults enter. Example: durations of 30 and 90 have the mean 60, and over exactly one year
// the result is 60 / 60 = 1.0.
double gib_mittlere_unterbrechungsdauer(const CStoerungsmenge& stoerungen, const CZeitVDN& von, const CZeitVDN& bis,
                                        int auswahl, int dauerklasse)
{
    const vu_auswahl::CLeselauf lauf;
    double summe = 0.0;
    int n = 0;
    for (const CSt_base* st : stoerungen) {
        if (!st) continue;
        const CStoerung* voll = dynamic_cast<const CStoerung*>(st);
        const unsigned d =
            voll ? voll->gib_vu_gesamtdauer(dauerklasse, auswahl) : st->gib_vu_gesamtdauer(dauerklasse, auswahl);
        if (!in_dauerklasse(d, dauerklasse)) continue;
        summe += d;
        ++n;
    }
    if (n == 0) return 0.0;
    // The divisor of skaliert takes the fixed 60 here instead of a network size.
    return skaliert({summe / n, n}, von, bis, 60.0).first;
}

double gib_haeufigkeit(bool pro_kunde, const std::vector<CNetzZeiger>& netze, const CStoerungsmenge& stoerungen,
                       const CZeitVDN& von, const CZeitVDN& bis, int auswahl, int dauerklasse)
{
    return pro_kunde ? gib_haeufigkeit_kunden(netze, stoerungen, von, bis, auswahl, dauerklasse).first
                     : gib_haeufigkeit_leistung(netze, stoerungen, von, bis, auswahl, dauerklasse).first;
}

// Repeats the whole summation of gib_haeufigkeit to return the other half of the pair. Code that
// needs value and count gets both in one pass from the pair functions.
int gib_anzahl_haeufigkeit(bool pro_kunde, const std::vector<CNetzZeiger>& netze, const CStoerungsmenge& stoerungen,
                           const CZeitVDN& von, const CZeitVDN& bis, int auswahl, int dauerklasse)
{
    return pro_kunde ? gib_haeufigkeit_kunden(netze, stoerungen, von, bis, auswahl, dauerklasse).second
                     : gib_haeufigkeit_leistung(netze, stoerungen, von, bis, auswahl, dauerklasse).second;
}

double gib_mittlere_dauer(bool pro_kunde, const CStoerungsmenge& stoerungen, const CZeitVDN& von, const CZeitVDN& bis,
                          int auswahl, int dauerklasse)
{
    return pro_kunde ? gib_dauer_kunden(stoerungen, von, bis, auswahl, dauerklasse).first
                     : gib_dauer_leistung(stoerungen, von, bis, auswahl, dauerklasse).first;
}

int gib_anzahl_mittlere_dauer(bool pro_kunde, const CStoerungsmenge& stoerungen, const CZeitVDN& von,
                              const CZeitVDN& bis, int auswahl, int dauerklasse)
{
    return pro_kunde ? gib_dauer_kunden(stoerungen, von, bis, auswahl, dauerklasse).second
                     : gib_dauer_leistung(stoerungen, von, bis, auswahl, dauerklasse).second;
}

double gib_laenge_freileitung(const std::vector<CNetzZeiger>& netze)
{
    double l = 0.0;
    fuer_netze(netze, [&](const CGGDatensatz& n) { l += term(n.gib_vdn_freileitungwert(E_VDN_FREILEITUNG_SKL)); });
    return l;
}

double gib_laenge_kabel(const std::vector<CNetzZeiger>& netze)
{
    double l = 0.0;
    fuer_netze(netze, [&](const CGGDatensatz& n) { l += n.gib_kabellaenge(); });
    return l;
}

double gib_laenge_gesamt(const std::vector<CNetzZeiger>& netze)
{
    return gib_laenge_freileitung(netze) + gib_laenge_kabel(netze);
}

// Collects pointers, not copies of the faults, and removes no duplicates: a network listed twice
// gives its faults twice. Unlike the sums above, this asks every entry that is not null, not just
// CGGDatensatz records.
std::vector<CStoerung*> gib_stoerungen_der_netze(const std::vector<CNetzZeiger>& netze)
{
    std::vector<CStoerung*> alle;
    for (const CNetzZeiger& n : netze) {
        if (!n) continue;
        const std::vector<CStoerung*> eigene = n->gib_stoerungen(CGGDatensatzBasis::ALLE_URSACHEN);
        alle.insert(alle.end(), eigene.begin(), eigene.end());
    }
    return alle;
}

std::vector<CSt_base*> gib_basisstoerungen_der_netze(const std::vector<CNetzZeiger>& netze)
{
    std::vector<CSt_base*> alle;
    for (const CNetzZeiger& n : netze) {
        if (!n) continue;
        // A full record answers with gib_basisstoerungen, any other entry with its own base faults
        // only.
        const std::shared_ptr<CGGDatensatz> voll = std::dynamic_pointer_cast<CGGDatensatz>(n);
        const std::vector<CSt_base*> eigene = voll ? voll->gib_basisstoerungen(CGGDatensatzBasis::ALLE_URSACHEN)
                                                   : n->gib_eigene_basisstoerungen(CGGDatensatzBasis::ALLE_URSACHEN);
        alle.insert(alle.end(), eigene.begin(), eigene.end());
    }
    return alle;
}

int zaehle_stoerungen_im_zeitraum(const std::vector<CNetzZeiger>& netze, int art, int nummer)
{
    int anzahl = 0;
    for (const CStoerung* st : gib_stoerungen_der_netze(netze)) {
        if (!st || !st->ist_vdnrelevant(false) || st->gib_pruefstatus_vdn() == 2) continue;
        // The first change stands in only when the start is invalid. If both are invalid, the next
        // line leaves the fault out, since it has no period.
        const CZeitVDN& zeit = st->gib_ta().ist_ungueltig() ? st->gib_zeitersteaenderung() : st->gib_ta();
        if (!zeit.ist_ungueltig() && periode(zeit, art) == nummer) ++anzahl;
    }
    return anzahl;
}

double gib_nichtverfuegbarkeit(bool pro_kunde, const std::vector<CNetzZeiger>& netze,
                               const CStoerungsmenge& stoerungen, const CZeitVDN& von, const CZeitVDN& bis, int auswahl,
                               int dauerklasse)
{
    return pro_kunde ? gib_nichtverfuegbarkeit_kunden(netze, stoerungen, von, bis, auswahl, dauerklasse).first
                     : gib_nichtverfuegbarkeit_leistung(netze, stoerungen, von, bis, auswahl, dauerklasse).first;
}
