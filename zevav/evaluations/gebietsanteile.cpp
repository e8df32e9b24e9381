/*
 * Works out the reference sums and the Hu and Qu shares of faults for earth-fault areas and
 * municipalities, and selects the records, stages and faults behind them. A share starts with a
 * divisor summed from the regional records, customers or rated power; teil passes it with the
 * stages and the period to berechne_teil, and the caller reads hu() or qu() from the result. The
 * selections go through the loaded faults or networks, drop those CAuswertungen does not permit,
 * and narrow by year, voltage level, class and municipality key. They return plain pointers, which
 * do not keep faults or stages alive.
 */
#include "zevav/evaluations/gebietsanteile.h"

#include "zevav/evaluations/causwertungen.h"
#include "zevav/model/ca_stanlass.h"
#include "zevav/model/cggdatensatz.h"
#include "zevav/model/cstoerung.h"
#include "zevav/model/cversorgungsstufen.h"
#include "zevav/model/netzliste.h"

#include <set>

namespace gebietsanteile {

using namespace disqual_regional;

namespace {

// The figures of this unit include the period's end.
constexpr STeilregeln kRegeln{true, false};
// Differs from kRegeln in the second flag, which makes customers count in whole numbers. Only
// berechne_unterbrechungshaeufigkeit passes it.
constexpr STeilregeln kRegelnGanzzahlig{true, true};

// The caller must choose bezug to fit kundenbasiert, customers for true and rated power for false,
// or the quotient mixes units.
SDisqualTeil teil(bool kundenbasiert, const Stufen& stufen, const CZeitVDN& von, const CZeitVDN& bis, int modus,
                  int dauerklasse, double bezug, const STeilregeln& regeln = kRegeln)
{
    return berechne_teil(kundenbasiert, stufen, SZeitfenster{von, bis}, modus, dauerklasse, bezug, regeln);
}

uint32_t summe_lv(const Gebiete& gebiete) { return static_cast<uint32_t>(summiere_lv(gebiete)); }

bool ist_im_ort(const CVersorgungsstufen& stufe, const SRegionalsatz& gemeinde)
{
    return stufe.gib_gemeindeschluessel() == gemeinde.nummer;
}

// The loaded faults this run may read.
template <typename Arbeit>
void fuer_alle_stoerungen(Arbeit&& arbeit)
{
    // The null test has to come first, since arbeit receives a reference.
    for (CStoerung* st : gib_alle_stoerungen())
        if (st && CAuswertungen::darf_stoerung_auswerten(st)) arbeit(*st);
}

// VDN-relevant stages in the municipality of the loaded faults of its year
// that pass passt.
template <typename Passt>
std::vector<CVersorgungsstufen*> stufen_des_jahres(const SRegionalsatz& gemeinde, Passt&& passt)
{
    std::vector<CVersorgungsstufen*> r;
    fuer_alle_stoerungen([&](CStoerung& st) {
        // The cheap tests on the fault come before its stages are searched. The year is compared
        // as int because the record keeps a signed year.
        if (static_cast<int>(st.gib_jahr()) != gemeinde.jahr || !st.ist_vdnrelevant(false) || !passt(st)) return;
        for (CVersorgungsstufen* vu : gib_relevante_stufen_in_gemeinde(gemeinde, st)) r.push_back(vu);
    });
    return r;
}

bool passt_klasse(const CStoerung& st, uint32_t klasse)
{
    // The unset value switches the class filter off. With 802, for example, a fault passes only if
    // gib_konzessionsklasse also yields 802.
    return klasse == NICHT_GESETZT_U || gib_konzessionsklasse(st) == static_cast<int>(klasse);
}

}  // namespace

Stufen als_basisstufen(const std::vector<CVersorgungsstufen*>& stufen)
{
    // The range constructor converts each pointer to its const base type; the stages themselves
    // are not copied.
    return Stufen(stufen.begin(), stufen.end());
}

// ---- earth-fault areas ----

std::optional<SRegionalsatz> gib_egebiet_des_jahres(int jahr, const CQString& name)
{
    // The loop variable is a non-const reference so that the hit can be moved out instead of
    // copied. The first match wins, and the year is compared again so that a record of another
    // year in the list is passed over.
    for (SRegionalsatz& s : gib_saetze(EListe::erdschlussgebiete, jahr))
        if (s.jahr == jahr && s.bezeichnung == name) return std::move(s);
    return std::nullopt;
}

CQString gib_egebiet_text(int jahr, const CQString& name)
{
    // Without this exit an empty name would match a record that has no designation.
    if (name.isEmpty()) return CQString();
    const std::optional<SRegionalsatz> gebiet = gib_egebiet_des_jahres(jahr, name);
    return gebiet ? gebiet->nummer : name;
}

CQString gib_erdschlussgebiet_nummer(int jahr, const CQString& name) { return gib_egebiet_text(jahr, name); }

uint32_t gib_egebiet_anz_lv(const Gebiete& gebiete) { return summe_lv(gebiete); }

double gib_egebiet_sr(const Gebiete& gebiete, int art, bool pseudolast)
{
    return summiere_sr(gebiete, ESummenform::egebiet, art, pseudolast);
}

double gib_egebiet_anteil_hu(bool ns, const Gebiete& gebiete, const Stufen& stufen, const CZeitVDN& von,
                             const CZeitVDN& bis, int variante, int dauerklasse, bool pseudolast)
{
    // The same variante picks the rated power here and the counting stages in teil, so divisor and
    // numerator cover the same kind of station. For low voltage the divisor is the customer count
    // and pseudolast has no effect.
    const double bezug = ns ? summiere_lv(gebiete) : gib_egebiet_sr(gebiete, variante, pseudolast);
    return teil(ns, stufen, von, bis, variante, dauerklasse, bezug).hu();
}

double gib_egebiet_anteil_qu(bool ns, const Gebiete& gebiete, const Stufen& stufen, const CZeitVDN& von,
                             const CZeitVDN& bis, int variante, int dauerklasse, bool pseudolast)
{
    const double bezug = ns ? summiere_lv(gebiete) : gib_egebiet_sr(gebiete, variante, pseudolast);
    return teil(ns, stufen, von, bis, variante, dauerklasse, bezug).qu();
}

CQString gib_gebietsservice_text(int id) { return gib_servicetext(id); }

// ---- municipalities ----

std::optional<SRegionalsatz> gib_gemeinde_des_jahres(int jahr, const CQString& schluessel)
{
    if (schluessel.isEmpty()) return std::nullopt;
    for (SRegionalsatz& s : gib_saetze(EListe::gemeinden, jahr))
        if (s.jahr == jahr && s.nummer == schluessel) return std::move(s);
    return std::nullopt;
}

double gib_gemeinde_anteil_qu(bool ns, const Gebiete& gemeinden, const Stufen& stufen, const CZeitVDN& von,
                              const CZeitVDN& bis, int methode, int dauerklasse, bool pseudolast)
{
    // Uses the municipality form of the power sum; the earth-fault areas use ESummenform::egebiet,
    // whose kinds are numbered differently.
    const double bezug = ns ? summiere_lv(gemeinden) : summiere_sr(gemeinden, ESummenform::gemeinde, methode, pseudolast);
    return teil(ns, stufen, von, bis, methode, dauerklasse, bezug).qu();
}

double gib_gemeinde_anteil_hu(bool ns, const Gebiete& gemeinden, const Stufen& stufen, const CZeitVDN& von,
                              const CZeitVDN& bis, int methode, int dauerklasse, bool pseudolast)
{
    const double bezug = ns ? summiere_lv(gemeinden) : summiere_sr(gemeinden, ESummenform::gemeinde, methode, pseudolast);
    return teil(ns, stufen, von, bis, methode, dauerklasse, bezug).hu();
}

std::vector<CVersorgungsstufen*> gib_stufen_in_gemeinde(const SRegionalsatz& gemeinde, const CStoerung& st)
{
    std::vector<CVersorgungsstufen*> r;
    // A record without a number would otherwise match the stages that have no municipality key.
    if (gemeinde.nummer.isEmpty()) return r;
    for (CVersorgungsstufen* vu : st.gib_versorgungsstufen())
        if (vu && ist_im_ort(*vu, gemeinde)) r.push_back(vu);
    return r;
}

std::vector<CVersorgungsstufen*> gib_relevante_stufen_in_gemeinde(const SRegionalsatz& gemeinde, const CStoerung& st)
{
    std::vector<CVersorgungsstufen*> r;
    // A fault that is not relevant contributes no stage, even if single stages of it are marked
    // relevant.
    if (!st.ist_vdnrelevant(false)) return r;
    for (CVersorgungsstufen* vu : gib_stufen_in_gemeinde(gemeinde, st))
        if (vu->ist_vdnrelevant()) r.push_back(vu);
    return r;
}

// ---- concession report ----

double gib_installierte_leistung(const SRegionalsatz& gemeinde, int gebietsauswahl, bool pseudolast)
{
    return summiere_sr({gemeinde}, ESummenform::gemeinde, gebietsauswahl, pseudolast);
}

double berechne_nichtverfuegbarkeit(bool kundenbasiert, const Gebiete& gemeinden, const Stufen& stufen,
                                    const CZeitVDN& beginn, const CZeitVDN& ende, int a, int d, bool pseudolast)
{
    const double bezug = kundenbasiert ? summiere_lv(gemeinden) : summiere_sr(gemeinden, ESummenform::gemeinde, a, pseudolast);
    return teil(kundenbasiert, stufen, beginn, ende, a, d, bezug).qu();
}

double berechne_unterbrechungshaeufigkeit(bool kundenbasiert, const Gebiete& gemeinden, const Stufen& stufen,
                                          const CZeitVDN& beginn, const CZeitVDN& ende, int a, int d, bool pseudolast)
{
    const double bezug = kundenbasiert ? summiere_lv(gemeinden) : summiere_sr(gemeinden, ESummenform::gemeinde, a, pseudolast);
    // The whole-number rules apply here but not in gib_gemeinde_anteil_hu, so the two can give
    // different frequencies for the same stages and period.
    return teil(kundenbasiert, stufen, beginn, ende, a, d, bezug, kRegelnGanzzahlig).hu();
}

int gib_konzessionsklasse(const CStoerung& st)
{
    // The order of the tests decides when several apply: a planned fault that is also force
    // majeure gets 804, not 805 or 806.
    if (st.ist_hoehere_gewalt()) return 804;
    if (st.pruefe_anlass_kategorie()) return st.gib_anlass_text() == "G4" ? 805 : 806;
    const CA_StAnlass* anlass = st.gib_anlass1();
    // A fault without a first cause falls through to 802, as does one whose cause fits none of the
    // three tests.
    if (anlass) {
        if (anlass->ist_atmosphaerisch()) return 800;
        if (anlass->ist_fremde_einwirkung()) return 801;
        if (anlass->ist_rueckwirkung()) return 803;
    }
    return 802;
}

std::vector<SRegionalsatz> gib_gemeinden_mit_stoerungen(int von_jahr, int bis_jahr, const CQString& betreiber)
{
    std::vector<SRegionalsatz> r;
    // Declared outside the year loop, so a key stays in force for the later years. With 2019 to
    // 2021 and a municipality first met in 2020, its records of 2020 and 2021 are returned, but
    // not that of 2019.
    std::set<CQString> schluessel;
    for (int jahr = von_jahr; jahr <= bis_jahr; ++jahr) {
        // A negative year would turn into a huge number in the cast to uint32_t below.
        if (jahr < 0) continue;
        for (const auto& netz : gib_netze_des_jahres(static_cast<uint32_t>(jahr))) {
            if (!netz || !CAuswertungen::darf_netz_auswerten(netz.get())) continue;
            if (!betreiber.isEmpty() && netz->gib_schluessel_wert().evunummer != betreiber) continue;
            for (const CStoerung* st : netz->gib_stoerungen(CGGDatensatzBasis::ALLE_URSACHEN)) {
                if (!st || !CAuswertungen::darf_stoerung_auswerten(st)) continue;
                for (const CVersorgungsstufen* vu : st->gib_versorgungsstufen())
                    if (vu && !vu->gib_gemeindeschluessel().isEmpty()) schluessel.insert(vu->gib_gemeindeschluessel());
            }
        }
        // The keys met so far, with the records of this year.
        const std::vector<SRegionalsatz> saetze = gib_saetze(EListe::gemeinden, jahr);
        // The set gives each key once and in ascending order, and the break takes one record per
        // key and year. A key without a record in this year adds nothing but stays in the set.
        for (const CQString& k : schluessel)
            for (const SRegionalsatz& s : saetze)
                if (s.jahr == jahr && s.nummer == k) {
                    r.push_back(s);
                    break;
                }
    }
    return r;
}

std::vector<SRegionalsatz> gib_gemeinden_des_jahres(int jahr)
{
    std::vector<SRegionalsatz> r;
    // Records are moved out of the list one by one, which keeps their order.
    for (SRegionalsatz& s : gib_saetze(EListe::gemeinden, jahr))
        if (jahr == 0 || s.jahr == jahr) r.push_back(std::move(s));
    return r;
}

std::vector<CVersorgungsstufen*> gib_ns_versorgungsstufen(const SRegionalsatz& gemeinde, uint32_t klasse)
{
    // Shares stufen_des_jahres with the medium-voltage selection; only the voltage test differs.
    // The year, the relevance and the municipality are checked there, not in the lambda.
    return stufen_des_jahres(gemeinde,
                             [klasse](const CStoerung& st) { return st.ist_niederspannung() && passt_klasse(st, klasse); });
}

std::vector<CVersorgungsstufen*> gib_ms_versorgungsstufen(const SRegionalsatz& gemeinde, uint32_t klasse)
{
    return stufen_des_jahres(gemeinde,
                             [klasse](const CStoerung& st) { return st.ist_mittelspannung() && passt_klasse(st, klasse); });
}

std::vector<CStoerung*> gib_stoerungen_der_gemeinde(const SRegionalsatz& gemeinde)
{
    std::vector<CStoerung*> r;
    std::set<const CStoerung*> gesehen;
    fuer_alle_stoerungen([&](CStoerung& st) {
        if (static_cast<int>(st.gib_jahr()) != gemeinde.jahr) return;
        // An empty result also covers a fault that is not relevant itself, so no separate test is
        // needed.
        if (gib_relevante_stufen_in_gemeinde(gemeinde, st).empty()) return;
        // insert reports true only for a pointer not yet in the set, so a fault listed twice is
        // returned once, at its first position.
        if (gesehen.insert(&st).second) r.push_back(&st);
    });
    return r;
}

std::vector<CVersorgungsstufen*> gib_versorgungsstufen_der_stoerung(const SRegionalsatz& gemeinde,
                                                                    const CStoerung& stoerung)
{
    return gib_relevante_stufen_in_gemeinde(gemeinde, stoerung);
}

uint32_t gib_anzahl_letztverbraucher(const SRegionalsatz& gemeinde) { return gemeinde.anz_lv; }

}  // namespace gebietsanteile
