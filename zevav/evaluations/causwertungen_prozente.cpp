// Finishing steps of the fault statistics: counts as percentages of a
// reference count, and counts related to the network's size per 100 units.
#include "zevav/evaluations/causwertungen.h"

#include "zevav/evaluations/katalog_netzwerte.h"
#include "zevav/evaluations/katalog_spannung.h"
#include "zevav/model/cggdatensatz.h"
#include "zevav/model/netzliste.h"

#include <initializer_list>

namespace {

constexpr double kOhneWert = CAuswertungen::NICHT_GESETZT;
constexpr int kKlasseSeq = 0;
constexpr int kKlasseStochastisch = 28;

bool eins_von(int wert, std::initializer_list<int> werte)
{
    for (int w : werte)
        if (w == wert) return true;
    return false;
}

bool ist_prozentspalte(int id) { return (id >= 262 && id <= 280) || id == 292 || id == 360; }
bool ist_bezugsspalte(int id) { return id == 10 || id == 39 || id == 280; }

// 100 * e / b; a count 0 stays 0 against a valid reference.
double prozent(double e, double b)
{
    if (e == kOhneWert || !(b > 0) || b == kOhneWert) return kOhneWert;
    if (!(e > 0)) return e == 0 ? 0.0 : kOhneWert;
    return 100.0 * e / b;
}

double zelle(const std::vector<double>& zeile, int spalte)
{
    return spalte >= 0 && spalte < static_cast<int>(zeile.size()) ? zeile[static_cast<size_t>(spalte)] : kOhneWert;
}

// The eight fields that tie a row to its reference row.
bool gleiche_gruppe(const CASchluessel& a, const CASchluessel& b)
{
    return a.spgruppe == b.spgruppe && a.sternpunkt == b.sternpunkt && a.erdschluss == b.erdschluss &&
           a.evunummer == b.evunummer && a.netz_nr == b.netz_nr && a.netzart == b.netzart && a.jahr == b.jahr &&
           a.modus == b.modus;
}

// The network value a size or related column reads; -1 for other columns.
int netzwert_der_spalte(int id)
{
    if (eins_von(id, {0, 31, 38, 39, 470, 543})) return 1;
    if (eins_von(id, {242, 32})) return 9;
    if (eins_von(id, {243, 33})) return 2;
    if (eins_von(id, {245, 36})) return 6;
    if (eins_von(id, {246, 255, 35})) return 25;
    if (id == 247) return 26;
    if (eins_von(id, {248, 251, 34})) return 41;
    if (eins_von(id, {260, 252, 256, 37})) return 21;
    if (eins_von(id, {361, 359})) return 85;
    return -1;
}

bool ist_bestandsspalte(int id) { return eins_von(id, {0, 242, 243, 245, 246, 247, 248, 260, 361, 470}); }
bool ist_bezogene_spalte(int id)
{
    return (id >= 31 && id <= 39) || eins_von(id, {543, 251, 252, 255, 256, 359});
}

// A number field of a row key: unset matches every network.
bool passt_zahl(int32_t schluessel, int32_t netz)
{
    return schluessel == CAuswertungen::NICHT_GESETZT || schluessel == netz;
}

// The key's voltage field holds a group, a level or 20 for all voltages.
bool passt_spannung(int32_t schluessel, int32_t gruppe, uint32_t jahr)
{
    if (schluessel == CAuswertungen::NICHT_GESETZT || schluessel == 20) return true;
    if (schluessel >= 10 && schluessel <= 13)
        return gib_spannungsebene(static_cast<int>(gruppe), static_cast<int>(jahr)) == schluessel;
    return schluessel == gruppe;
}

bool passt_netz(const CASchluessel& k, const CGGDatensatzBasis& netz)
{
    const CSchluessel& n = netz.schluessel;
    return (k.jahr == 0 || k.jahr == n.jahr) && (k.evunummer.isEmpty() || k.evunummer == n.evunummer) &&
           (k.netz_nr.isEmpty() || k.netz_nr == n.netz_nr) && passt_spannung(k.spgruppe, n.spgruppe, n.jahr) &&
           passt_zahl(k.netzart, n.netzart) && passt_zahl(k.sternpunkt, n.sternpunkt) &&
           passt_zahl(k.erdschluss, n.erdschluss);
}

}  // namespace

bool CAuswertungen::berechne_prozente(int art)
{
    bool seq = false;
    bool stochastisch = false;
    const int n = std::min({num_of_settings, static_cast<int>(class_settings_vector.size()),
                            static_cast<int>(checked_settings_vector.size())});
    for (int i = 0; i < n; ++i) {
        if (class_settings_vector[i] == kKlasseSeq && checked_settings_vector[i]) seq = true;
        if (class_settings_vector[i] == kKlasseStochastisch) stochastisch = checked_settings_vector[i];
    }
    bool los = seq;
    if (art == 2 && seq) los = fprozent_merker == NICHT_GESETZT;
    if (!los || art < 0 || art > 2) return false;

    const int spalten = std::min(erg_col, static_cast<int>(erg_typ.size()));
    int r = -1;
    if (art == 0 || art == 2) {
        for (int i = 0; i < spalten; ++i)
            if (ist_bezugsspalte(erg_typ[i])) r = i;
        if (r < 0) return false;
    }
    std::vector<int> prozentspalten;
    for (int i = 0; i < spalten; ++i)
        if (ist_prozentspalte(erg_typ[i])) prozentspalten.push_back(i);
    if (prozentspalten.empty()) return false;

    // References are read from the counts, never from converted cells.
    const ErgebnisMap zaehlung = erg;
    auto referenz_von = [&](const CASchluessel& k) -> const std::vector<double>* {
        for (const auto& [rk, werte] : zaehlung) {
            const bool ist_referenz = art == 1 ? rk.spar == QStringLiteral("009")
                                               : rk.upar == (stochastisch ? 54 : 56);
            if (!ist_referenz || !gleiche_gruppe(rk, k)) continue;
            if (art == 1 && k.spar == QStringLiteral("009")) continue;
            return &werte;
        }
        return nullptr;
    };
    for (auto& [k, zeile] : erg) {
        const std::vector<double>* basis = nullptr;
        if (art == 0) {
            basis = &zaehlung.at(k);
        } else {
            if (art == 1 && k.spar == QStringLiteral("009")) continue;
            basis = referenz_von(k);
            if (!basis) continue;
        }
        const std::vector<double>& original = zaehlung.at(k);
        for (int i : prozentspalten) {
            if (i >= static_cast<int>(zeile.size())) continue;
            const double b = zelle(*basis, art == 1 ? i : r);
            zeile[static_cast<size_t>(i)] = prozent(zelle(original, i), b);
        }
    }
    return true;
}

double CAuswertungen::gib_bestandswert(const CASchluessel& schluessel, uint32_t netzwert)
{
    double summe = 0;
    for (const CNetzZeiger& netz : gib_netzliste()) {
        if (!netz || !std::dynamic_pointer_cast<CGGDatensatz>(netz) || !passt_netz(schluessel, *netz)) continue;
        summe += gib_netzwert_des_netzes(netz, netzwert);
    }
    return summe;
}

void CAuswertungen::beziehe_auf_bestand()
{
    const int spalten = std::min(erg_col, static_cast<int>(erg_typ.size()));
    for (auto& [k, zeile] : erg) {
        for (int c = 0; c < spalten && c < static_cast<int>(zeile.size()); ++c) {
            const int id = erg_typ[c];
            const int netzwert = netzwert_der_spalte(id);
            if (netzwert < 0) continue;
            const double n = gib_bestandswert(k, static_cast<uint32_t>(netzwert));
            const double f = n > 0 ? 100.0 / n : kOhneWert;
            double& e = zeile[static_cast<size_t>(c)];
            if (ist_bestandsspalte(id)) {
                e = n;
            } else if (ist_bezogene_spalte(id) && e != kOhneWert) {
                // No network size leaves no value; a count 0 stays 0.
                e = f == kOhneWert ? kOhneWert : e * f;
            }
        }
    }
}
