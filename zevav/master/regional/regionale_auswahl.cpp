/*
 * Selects the supply stages and faults that belong to a region (earth-fault area, municipality,
 * NC, office or district) and turns them into regional reliability figures. Most selections run
 * through one filter over the loaded faults, which keeps relevant stages and returns borrowed
 * pointers. The sums over the region records supply the reference quantity, customers or installed
 * power. A frequency figure combines the two: the caller passes the stages selected beforehand
 * together with the matching records, and the family of the record type decides the counting
 * rules. Nothing is cached, so a selection reflects the faults loaded at the time of the call.
 */
#include "zevav/master/regional/regionale_auswahl.h"

#include "zevav/db/servicegruppen.h"
#include "zevav/master/regional/regional_spalten.h"
#include "zevav/master/regional/regionale_datensaetze.h"
#include "zevav/model/ca_stanlass.h"
#include "zevav/model/cggdatensatz.h"
#include "zevav/model/cstoerung.h"
#include "zevav/model/cversorgungsstufen.h"
#include "zevav/model/netzkennzahlen.h"
#include "zevav/model/netzliste.h"

#include <functional>

namespace regionale_kennzahlen {

namespace {

using FStufe = std::function<bool(const CVersorgungsstufen&)>;
using FStoerung = std::function<bool(const CStoerung&)>;

// The VDN-relevant stages, of the VDN-relevant faults that pass, that pass.
CStufen waehle(const FStoerung& stoerung_passt, const FStufe& stufe_passt)
{
    // The cheap null and relevance tests come first, so stoerung_passt only ever sees relevant
    // faults. The list keeps the order of the faults and of the stages within them, and holds
    // pointers, not copies.
    CStufen stufen;
    for (const CStoerung* st : gib_alle_stoerungen()) {
        if (st == nullptr || !st->ist_vdnrelevant(false) || !stoerung_passt(*st)) continue;
        for (const CVersorgungsstufen* vu : st->gib_versorgungsstufen())
            if (vu != nullptr && vu->ist_vdnrelevant() && stufe_passt(*vu)) stufen.push_back(vu);
    }
    return stufen;
}

FStoerung im_jahr(int jahr)
{
    // The year is captured by value because the returned lambda outlives this call; a reference to
    // the parameter would dangle.
    return [jahr](const CStoerung& st) { return static_cast<int>(st.gib_jahr()) == jahr; };
}

int jahr_von(const CSpaltenwertDatensatz& g) { return static_cast<int>(g.gib_uint(e_vadrogem_i_jahr)); }

CStufen gemeinde_stufen(const CSpaltenwertDatensatz& g, const FStoerung& zusatz)
{
    // Key and year are read once, before the loop over the faults. Capturing them by reference is
    // fine here because waehle has finished with both lambdas before this function returns.
    const CQString schluessel = g.gib_string(e_vadrogem_s_sap_tp);
    const int jahr = jahr_von(g);
    return waehle([&](const CStoerung& st) { return static_cast<int>(st.gib_jahr()) == jahr && zusatz(st); },
                  [&](const CVersorgungsstufen& vu) { return vu.gib_gemeindeschluessel() == schluessel; });
}

bool passt_klasse(const CStoerung& st, unsigned int klasse)
{
    // 99999999 leaves the class open, so a fault of whatever cause passes. Other values must equal
    // the result of gib_ursachenklasse, which lies between 800 and 806.
    return klasse == 99999999u || gib_ursachenklasse(st) == klasse;
}

double wert(const CSpaltenwertDatensatz& r, unsigned int spalte) { return summenwert(r.gib_double(spalte)); }
// An unset count is stored as 99999999 and must not enter a sum: 1200, unset and 300 add up to
// 1500 here, not to 100001499.
unsigned int anzahl(unsigned int wert) { return wert == 99999999u ? 0u : wert; }

double sr_gemeinde(const CSpaltenwertDatensatz& g, ESummenform form, int art, bool mit_pl)
{
    // The five values are plain doubles, so a swapped pair would compile unnoticed; keep the order
    // on, lv, wv, lv_pl, wv_pl. Both municipality record types share these columns, only the form
    // tells them apart.
    return gib_sr(form, art, mit_pl, wert(g, e_vadrogem_d_sr_on), wert(g, e_vadrogem_d_sr_lv), wert(g, e_vadrogem_d_sr_wv),
                  wert(g, e_vadrogem_d_sr_lv_pl), wert(g, e_vadrogem_d_sr_wv_pl));
}

template <class T>
std::set<T*> betroffen(int von, int bis, const CQString& betreiber, T* (*suche)(int, const CQString&))
{
    // The result is a set of records, not of keys: suche is asked per year, so a key hit in 2019
    // and in 2020 is looked up as (2019, key) and (2020, key). With von greater than bis the loop
    // does not run and the set stays empty.
    std::set<T*> ergebnis;
    for (int jahr = von; jahr <= bis; ++jahr) {
        std::vector<CNetzZeiger> netze;
        // An empty operator admits the networks of every operator.
        for (const auto& n : gib_netze_des_jahres(static_cast<uint32_t>(jahr)))
            if (n && (betreiber.isEmpty() || n->gib_schluessel_wert().evunummer == betreiber)) netze.push_back(n);
        // Collected anew for each year, so a municipality touched by many stages is looked up only
        // once per year. Stages without a key are left out.
        std::set<CQString> schluessel;
        for (const CStoerung* st : gib_stoerungen_der_netze(netze))
            for (const CVersorgungsstufen* vu : st->gib_versorgungsstufen())
                if (vu != nullptr && !vu->gib_gemeindeschluessel().isEmpty())
                    schluessel.insert(vu->gib_gemeindeschluessel());
        // Keys without a record for that year are dropped silently.
        for (const CQString& s : schluessel)
            if (T* g = suche(jahr, s)) ergebnis.insert(g);
    }
    return ergebnis;
}

// The set is ordered by pointer, so the list has no meaningful order, but it holds no stage twice.
CStufen als_liste(const std::set<const CVu_base*>& s) { return CStufen(s.begin(), s.end()); }

// The summed power comes in ready-made because the gib_summe_sr overloads differ in their
// parameters, while gib_summe_lv takes just the records and can be resolved here from R. The
// caller therefore computes summe_sr even when kundenbezogen leaves it unused.
template <class R>
double frequenz(bool kundenbezogen, bool hu, EFamilie f, const std::vector<R*>& r, const CStufen& s, const CZeitVDN& von,
                const CZeitVDN& bis, int art, int dauerklasse, double summe_sr)
{
    const SRegeln regeln = gib_regeln(f);
    if (kundenbezogen) {
        const double lv = gib_summe_lv(r);
        return (hu ? gib_hu_lv(s, von, bis, art, dauerklasse, lv, regeln)
                   : gib_qu_lv(s, von, bis, art, dauerklasse, lv, regeln))
            .wert;
    }
    return (hu ? gib_hu_sr(s, von, bis, art, dauerklasse, summe_sr, regeln)
               : gib_qu_sr(s, von, bis, art, dauerklasse, summe_sr, regeln))
        .wert;
}

}  // namespace

SRegeln gib_regeln(EFamilie familie)
{
    // Municipalities and OSKIL municipalities both take the default branch, as would a family
    // added later without a case of its own.
    switch (familie) {
    case EFamilie::egebiet: return {EFilter::keiner, true};
    case EFamilie::nc: return {EFilter::reduziert, false};
    default: return {EFilter::reduziert, true};
    }
}

CStufen gib_versorgungsstufen(const CErdschlussGebiete& gebiet, int jahr)
{
    // The area is matched by its name against the station text of the stage; the year comes from
    // the parameter, not from the record.
    const CQString name = gebiet.gib_egebiet();
    return waehle(im_jahr(jahr), [&](const CVersorgungsstufen& vu) { return vu.gib_droenmel_station_text() == name; });
}

CStufen gib_versorgungsstufen(const CSpaltenwertDatensatz& gemeinde)
{
    return gemeinde_stufen(gemeinde, [](const CStoerung&) { return true; });
}

CStufen gib_versorgungsstufen_ns(const CSpaltenwertDatensatz& gemeinde, unsigned int klasse)
{
    // The voltage level is a property of the fault, not of the single stage, so it goes into the
    // fault condition together with the cause class.
    return gemeinde_stufen(gemeinde, [klasse](const CStoerung& st) { return st.ist_niederspannung() && passt_klasse(st, klasse); });
}

CStufen gib_versorgungsstufen_ms(const CSpaltenwertDatensatz& gemeinde, unsigned int klasse)
{
    return gemeinde_stufen(gemeinde, [klasse](const CStoerung& st) { return st.ist_mittelspannung() && passt_klasse(st, klasse); });
}

CStufen gib_versorgungsstufen_stoerung(const CSpaltenwertDatensatz& gemeinde, const CStoerung& st)
{
    CStufen stufen;
    // Applies the same relevance rules as waehle, but to one given fault. The year is not compared
    // here; a caller that needs it must check it first, as gib_stoerungen does.
    if (!st.ist_vdnrelevant(false)) return stufen;
    const CQString schluessel = gemeinde.gib_string(e_vadrogem_s_sap_tp);
    for (const CVersorgungsstufen* vu : st.gib_versorgungsstufen())
        if (vu != nullptr && vu->ist_vdnrelevant() && vu->gib_gemeindeschluessel() == schluessel) stufen.push_back(vu);
    return stufen;
}

std::vector<const CStoerung*> gib_stoerungen(const CSpaltenwertDatensatz& gemeinde)
{
    std::vector<const CStoerung*> stoerungen;
    const int jahr = jahr_von(gemeinde);
    for (const CStoerung* st : gib_alle_stoerungen()) {
        if (st == nullptr || static_cast<int>(st->gib_jahr()) != jahr) continue;
        // One matching stage is enough, and a fault with several of them still appears once. The
        // relevance of the fault is tested inside the call.
        if (!gib_versorgungsstufen_stoerung(gemeinde, *st).empty()) stoerungen.push_back(st);
    }
    return stoerungen;
}

std::set<const CVu_base*> gib_versorgungsstufen(const CVADRONC& nc, int jahr)
{
    const CQString name = nc.gib_string(e_vadronc_s_nc);
    std::set<const CVu_base*> stufen;
    // The NC is recognised at the fault, through the key text of its vadroideinsatz, so the stage
    // condition lets through all relevant stages of a matching fault.
    const CStufen liste = waehle(
        [&](const CStoerung& st) {
            return static_cast<int>(st.gib_jahr()) == jahr && gib_schluesseltext(st.gib_vadroideinsatz()) == name;
        },
        [](const CVersorgungsstufen&) { return true; });
    stufen.insert(liste.begin(), liste.end());
    return stufen;
}

CStufen gib_versorgungsstufen_amt(int jahr, const CQString& amt)
{
    // The office is compared with the uw text of the stage, the district below with its abgang
    // text.
    return waehle(im_jahr(jahr), [&](const CVersorgungsstufen& vu) { return vu.gib_uw() == amt; });
}

CStufen gib_versorgungsstufen_kreis(int jahr, const CQString& kreis)
{
    return waehle(im_jahr(jahr), [&](const CVersorgungsstufen& vu) { return vu.gib_abgang() == kreis; });
}

unsigned int gib_ursachenklasse(const CStoerung& st)
{
    // The order of the tests decides: a fault that is force majeure and also has an atmospheric
    // cause yields 804, not 800. The category test likewise goes before the cause itself.
    if (st.ist_hoehere_gewalt()) return 804;
    if (st.pruefe_anlass_kategorie()) return st.gib_anlass_text() == "G4" ? 805 : 806;
    const CA_StAnlass* anlass = st.gib_anlass1();
    // Must stand before the calls on anlass. A missing cause shares 802 with causes that none of
    // the three tests below recognises.
    if (anlass == nullptr) return 802;
    if (anlass->ist_atmosphaerisch()) return 800;
    if (anlass->ist_fremde_einwirkung()) return 801;
    if (anlass->ist_rueckwirkung()) return 803;
    return 802;
}

std::set<CVADROGemeinde*> gib_betroffene_gemeinden(int von, int bis, const CQString& betreiber)
{
    // suche is handed over as a plain function pointer, so it has to remain a static member with
    // exactly this signature.
    return betroffen<CVADROGemeinde>(von, bis, betreiber, &CVADRO_Gemeinden::suche);
}

std::set<COskilNetzGemeinde*> gib_betroffene_oskil_gemeinden(int von, int bis, const CQString& betreiber)
{
    return betroffen<COskilNetzGemeinde>(von, bis, betreiber, &COskilNetz_Gemeinden::suche);
}

unsigned int gib_summe_lv(const std::vector<CErdschlussGebiete*>& gebiete)
{
    unsigned int summe = 0;
    for (const CErdschlussGebiete* g : gebiete)
        if (g != nullptr) summe += anzahl(static_cast<unsigned int>(g->gib_anzlv()));
    return summe;
}

unsigned int gib_summe_lv(const std::vector<CVADROGemeinde*>& gemeinden)
{
    // Null entries are skipped. Records of several years are added up: 1000 customers in 2019 and
    // 1100 in 2020 give 2100, so a range of years yields customer-years rather than an average.
    unsigned int summe = 0;
    for (const CVADROGemeinde* g : gemeinden)
        if (g != nullptr) summe += anzahl(g->gib_uint(e_vadrogem_i_lv));
    return summe;
}

unsigned int gib_summe_lv(const std::vector<COskilNetzGemeinde*>& gemeinden)
{
    unsigned int summe = 0;
    for (const COskilNetzGemeinde* g : gemeinden)
        if (g != nullptr) summe += anzahl(g->gib_uint(e_vadrogem_i_lv));
    return summe;
}

unsigned int gib_summe_lv(const std::vector<CVADRONC*>& ncs)
{
    unsigned int summe = 0;
    for (const CVADRONC* n : ncs)
        if (n != nullptr) summe += anzahl(n->gib_uint(e_vadronc_i_lv));
    return summe;
}

double gib_summe_sr(const std::vector<CErdschlussGebiete*>& gebiete, int art, bool mit_pl)
{
    double summe = 0.0;
    for (const CErdschlussGebiete* g : gebiete)
        if (g != nullptr)
            summe += gib_sr(ESummenform::egebiet, art, mit_pl, g->gib_sron(), g->gib_srlv(), g->gib_srwv(),
                            g->gib_srlv_pl(), g->gib_srwv_pl());
    return summe;
}

double gib_summe_sr(const std::vector<CVADROGemeinde*>& gemeinden, int art, bool mit_pl)
{
    double summe = 0.0;
    for (const CVADROGemeinde* g : gemeinden)
        if (g != nullptr) summe += sr_gemeinde(*g, ESummenform::gemeinde, art, mit_pl);
    return summe;
}

double gib_summe_sr(const std::vector<COskilNetzGemeinde*>& gemeinden, int art)
{
    double summe = 0.0;
    // OSKIL sums never include the pl values, hence the fixed false and the missing mit_pl
    // parameter.
    for (const COskilNetzGemeinde* g : gemeinden)
        if (g != nullptr) summe += sr_gemeinde(*g, ESummenform::oskil, art, false);
    return summe;
}

double gib_summe_sr(const std::vector<CVADRONC*>& ncs, int art, bool mit_pl)
{
    double summe = 0.0;
    for (const CVADRONC* n : ncs)
        if (n != nullptr)
            summe += gib_sr(ESummenform::gemeinde, art, mit_pl, wert(*n, e_vadronc_d_sr_on), wert(*n, e_vadronc_d_sr_lv),
                            wert(*n, e_vadronc_d_sr_wv), wert(*n, e_vadronc_d_sr_lv_pl), wert(*n, e_vadronc_d_sr_wv_pl));
    return summe;
}

// The same summand that gib_summe_sr adds up, so a single row and the total agree.
double gib_sr(const CVADROGemeinde& g, int art, bool mit_pl) { return sr_gemeinde(g, ESummenform::gemeinde, art, mit_pl); }
double gib_sr(const COskilNetzGemeinde& g, int art) { return sr_gemeinde(g, ESummenform::oskil, art, false); }
// Returns the raw column value: an unset count arrives as 99999999 and not as 0, unlike in
// gib_summe_lv.
unsigned int gib_anz_lv(const CSpaltenwertDatensatz& g) { return g.gib_uint(e_vadrogem_i_lv); }

// The gib_hu and gib_qu overloads differ only in the family, which selects the rules, and in how
// the power is summed; k chooses customers instead of power as the reference.
double gib_hu(bool k, const std::vector<CErdschlussGebiete*>& r, const CStufen& s, const CZeitVDN& von,
              const CZeitVDN& bis, int art, int klasse, bool mit_pl)
{
    return frequenz(k, true, EFamilie::egebiet, r, s, von, bis, art, klasse, gib_summe_sr(r, art, mit_pl));
}
double gib_hu(bool k, const std::vector<CVADROGemeinde*>& r, const CStufen& s, const CZeitVDN& von,
              const CZeitVDN& bis, int art, int klasse, bool mit_pl)
{
    return frequenz(k, true, EFamilie::gemeinde, r, s, von, bis, art, klasse, gib_summe_sr(r, art, mit_pl));
}
// The unnamed last parameter keeps the call alike for all record types; its value has no effect.
double gib_hu(bool k, const std::vector<COskilNetzGemeinde*>& r, const CStufen& s, const CZeitVDN& von,
              const CZeitVDN& bis, int art, int klasse, bool)
{
    return frequenz(k, true, EFamilie::oskil, r, s, von, bis, art, klasse, gib_summe_sr(r, art));
}
// Takes the set that gib_versorgungsstufen returns for an NC and flattens it for the common
// calculation.
double gib_hu(bool k, const std::vector<CVADRONC*>& r, const std::set<const CVu_base*>& s, const CZeitVDN& von,
              const CZeitVDN& bis, int art, int klasse, bool mit_pl)
{
    return frequenz(k, true, EFamilie::nc, r, als_liste(s), von, bis, art, klasse, gib_summe_sr(r, art, mit_pl));
}
double gib_qu(bool k, const std::vector<CErdschlussGebiete*>& r, const CStufen& s, const CZeitVDN& von,
              const CZeitVDN& bis, int art, int klasse, bool mit_pl)
{
    return frequenz(k, false, EFamilie::egebiet, r, s, von, bis, art, klasse, gib_summe_sr(r, art, mit_pl));
}
double gib_qu(bool k, const std::vector<CVADROGemeinde*>& r, const CStufen& s, const CZeitVDN& von,
              const CZeitVDN& bis, int art, int klasse, bool mit_pl)
{
    return frequenz(k, false, EFamilie::gemeinde, r, s, von, bis, art, klasse, gib_summe_sr(r, art, mit_pl));
}
double gib_qu(bool k, const std::vector<COskilNetzGemeinde*>& r, const CStufen& s, const CZeitVDN& von,
              const CZeitVDN& bis, int art, int klasse, bool)
{
    return frequenz(k, false, EFamilie::oskil, r, s, von, bis, art, klasse, gib_summe_sr(r, art));
}
double gib_qu(bool k, const std::vector<CVADRONC*>& r, const std::set<const CVu_base*>& s, const CZeitVDN& von,
              const CZeitVDN& bis, int art, int klasse, bool mit_pl)
{
    return frequenz(k, false, EFamilie::nc, r, als_liste(s), von, bis, art, klasse, gib_summe_sr(r, art, mit_pl));
}

double gib_tu(EFamilie f, bool k, const CStufen& s, const CZeitVDN& von, const CZeitVDN& bis, int art, int klasse)
{
    // Needs no region records, since the figure comes from the stages alone; the family only
    // supplies the rules.
    const SRegeln regeln = gib_regeln(f);
    return (k ? gib_tu_lv(s, von, bis, art, klasse, regeln) : gib_tu_sr(s, von, bis, art, klasse, regeln)).wert;
}

int gib_anzahl_vu(EFamilie f, bool k, const CStufen& s, const CZeitVDN& von, const CZeitVDN& bis, int art, int klasse)
{
    const SRegeln regeln = gib_regeln(f);
    // Repeats the calculation of gib_tu and returns its count. With equal arguments the number
    // therefore belongs to the value shown there; change both selections together.
    return (k ? gib_tu_lv(s, von, bis, art, klasse, regeln) : gib_tu_sr(s, von, bis, art, klasse, regeln)).anzahl;
}

}  // namespace regionale_kennzahlen
