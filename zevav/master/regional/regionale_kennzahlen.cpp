/*
 * Computes interruption figures with one shared loop and a short closing formula. summiere filters
 * the stages and adds up what an FBeitrag made by einfach or dauer yields; jaehrlich then relates
 * the sum to one year and the regions' total, while mittel divides the two sums. The six public
 * figures just combine these pieces. gib_anzahl_stoerungen has its own loop because it counts
 * distinct faults, and gib_sr forms a power total by kind. No state is kept between calls.
 */
#include "zevav/master/regional/regionale_kennzahlen.h"

#include "zevav/model/cstoerung.h"
#include "zevav/model/cversorgungsstufen.h"

#include <QDate>

#include <functional>
#include <set>

namespace regionale_kennzahlen {

namespace {

// Marks a quantity without a value. A double holds this number exactly, so the == tests work as
// long as it is passed on without arithmetic.
constexpr double NICHT_GESETZT = 99999999.0;

// What a figure adds per counted stage: numerator and (Tu forms) the
// divisor; both already weighted.
using FBeitrag = std::function<bool(const CVu_base& stufe, double gewicht, double& zaehler, double& nenner)>;

struct SSumme {
    double zaehler = 0.0;
    double nenner = 0.0;
    int anzahl = 0;
};

// Only the start of a stage decides, and the period is half open: a start equal to von counts, one
// equal to bis does not. Adjoining periods therefore never count a stage twice.
bool im_zeitraum(const CVu_base& stufe, const CZeitVDN& von, const CZeitVDN& bis)
{
    const CZeitVDN& beginn = stufe.gib_beginn_direkt();
    if (beginn.ist_ungueltig()) return false;
    return beginn >= von && bis > beginn;
}

SSumme summiere(const std::vector<const CVu_base*>& stufen, const CZeitVDN& von, const CZeitVDN& bis, int art,
                int dauerklasse, const SRegeln& regeln, EFilter filter, const FBeitrag& beitrag)
{
    SSumme s;
    for (const CVu_base* stufe : stufen) {
        if (stufe == nullptr) continue;
        if (regeln.pruefe_vdn && !stufe->ist_vdnrelevant()) continue;
        if (!besteht_filter(*stufe, art, filter)) continue;
        if (!im_zeitraum(*stufe, von, bis)) continue;
        if (!stufe->ist_dauer_relevant(dauerklasse)) continue;
        const double gewicht = stufe->gib_gewichtung(art);
        double zaehler = 0.0;
        double nenner = 0.0;
        if (!beitrag(*stufe, gewicht, zaehler, nenner)) continue;
        // A weight of 0 would leave the sums alone but still raise anzahl, which counts stages
        // unweighted.
        if (gewicht == 0.0) continue;
        s.zaehler += zaehler;
        s.nenner += nenner;
        ++s.anzahl;
    }
    return s;
}

// Value scaled to one year: zaehler * Y / P / summe.
SKennzahl jaehrlich(const SSumme& s, const CZeitVDN& von, const CZeitVDN& bis, double summe)
{
    SKennzahl k;
    k.anzahl = s.anzahl;
    const double p = gib_zeitraumlaenge(von, bis);
    // The year length is that of von's year, even if the period runs on into another. For the
    // whole of 2023 both lengths are 31535999, so a sum of 500 against a total of 1000 gives 0.5.
    // With an unusable period or a total of 0 wert stays 0, while anzahl still tells the stages
    // found.
    if (p != 0.0 && summe != 0.0) k.wert = s.zaehler * gib_jahreslaenge(von.gib_jahr()) / p / summe;
    return k;
}

SKennzahl mittel(const SSumme& s)
{
    SKennzahl k;
    // Unlike in jaehrlich, anzahl stays 0 here as well, even if stages were counted.
    if (s.nenner == 0.0) return k;
    k.wert = s.zaehler / s.nenner;
    k.anzahl = s.anzahl;
    return k;
}

double kunden(const CVu_base& stufe)
{
    const uint32_t n = stufe.gib_anz_unterbr_kunden_geregelt();
    // Translates the unsigned mark into the double one, so that einfach and dauer need a single
    // test.
    return n == 99999999u ? NICHT_GESETZT : static_cast<double>(n);
}

// Numerator only, weighted.
FBeitrag einfach(double (*wert)(const CVu_base&))
{
    // The function pointer is captured by value because the lambda outlives this call. The divisor
    // is left at the 0 set by summiere.
    return [wert](const CVu_base& stufe, double gewicht, double& zaehler, double&) {
        const double w = wert(stufe);
        if (w == NICHT_GESETZT) return false;
        zaehler = gewicht * w;
        return true;
    };
}

// Duration form: the stage is taken by its divisor quantity; numerator and
// divisor carry the same weight, so that Tu = Qu / Hu.
FBeitrag dauer(double (*teiler)(const CVu_base&), double (*minuten)(const CVu_base&))
{
    return [teiler, minuten](const CVu_base& stufe, double gewicht, double& zaehler, double& nenner) {
        const double t = teiler(stufe);
        if (t == NICHT_GESETZT) return false;
        const double m = minuten(stufe);
        // Missing minutes count as 0, yet the stage still enters the divisor. Weight 1 with 100
        // customers and 6000 minutes, plus weight 0.5 with 200 customers and no minutes, gives
        // 6000 / (100 + 100) = 30.
        zaehler = m == NICHT_GESETZT ? 0.0 : gewicht * m;
        nenner = gewicht * t;
        return true;
    };
}

double kundenminuten(const CVu_base& stufe) { return stufe.gib_ausgef_kundenmin(); }
double leistung(const CVu_base& stufe) { return stufe.gib_unterbr_scheinleistung(); }
double mvaminuten(const CVu_base& stufe) { return stufe.gib_ausgef_mvamin(); }

}  // namespace

int gib_jahreslaenge(int jahr)
{
    // Whole days less one second: 366 * 86400 - 1 and 365 * 86400 - 1.
    return QDate::isLeapYear(jahr) ? 31622399 : 31535999;
}

double gib_zeitraumlaenge(const CZeitVDN& von, const CZeitVDN& bis)
{
    if (von.ist_ungueltig() || bis.ist_ungueltig()) return 0.0;
    const int32_t sekunden = CZeitVDN::gib_differenz_sekunden(bis, von);
    // 99999999 is taken as no result. The 0 returned keeps jaehrlich from dividing.
    if (sekunden == 99999999 || sekunden <= 0) return 0.0;
    return sekunden;
}

bool besteht_filter(const CVu_base& stufe, int art, EFilter filter)
{
    if (filter == EFilter::keiner) return true;
    switch (art) {
    case 1: return stufe.ist_netztrafo_stufe();
    case 2: return filter == EFilter::voll && stufe.ist_letztverbraucher_trafo();
    case 3: return stufe.ist_weiterverteiler();
    case 7:
    case 8:
    // The opposite of the test for kind 3, so under a filter a stage passes either kind 3 or kinds
    // 7 to 9, not both.
    case 9: return !stufe.ist_weiterverteiler();
    default: return true;
    }
}

SKennzahl gib_hu_lv(const std::vector<const CVu_base*>& stufen, const CZeitVDN& von, const CZeitVDN& bis, int art,
                    int dauerklasse, double summe, const SRegeln& regeln)
{
    return jaehrlich(summiere(stufen, von, bis, art, dauerklasse, regeln, regeln.filter, einfach(kunden)), von, bis,
                     summe);
}

SKennzahl gib_qu_lv(const std::vector<const CVu_base*>& stufen, const CZeitVDN& von, const CZeitVDN& bis, int art,
                    int dauerklasse, double summe, const SRegeln& regeln)
{
    return jaehrlich(summiere(stufen, von, bis, art, dauerklasse, regeln, regeln.filter, einfach(kundenminuten)), von,
                     bis, summe);
}

// Needs no regional total: it would stand in both Qu and Hu and cancel out.
SKennzahl gib_tu_lv(const std::vector<const CVu_base*>& stufen, const CZeitVDN& von, const CZeitVDN& bis, int art,
                    int dauerklasse, const SRegeln& regeln)
{
    return mittel(summiere(stufen, von, bis, art, dauerklasse, regeln, regeln.filter, dauer(kunden, kundenminuten)));
}

// The power figures fix the full filter, so of regeln only pruefe_vdn has an effect here.
SKennzahl gib_hu_sr(const std::vector<const CVu_base*>& stufen, const CZeitVDN& von, const CZeitVDN& bis, int art,
                    int dauerklasse, double summe, const SRegeln& regeln)
{
    return jaehrlich(summiere(stufen, von, bis, art, dauerklasse, regeln, EFilter::voll, einfach(leistung)), von, bis,
                     summe);
}

SKennzahl gib_qu_sr(const std::vector<const CVu_base*>& stufen, const CZeitVDN& von, const CZeitVDN& bis, int art,
                    int dauerklasse, double summe, const SRegeln& regeln)
{
    return jaehrlich(summiere(stufen, von, bis, art, dauerklasse, regeln, EFilter::voll, einfach(mvaminuten)), von,
                     bis, summe);
}

SKennzahl gib_tu_sr(const std::vector<const CVu_base*>& stufen, const CZeitVDN& von, const CZeitVDN& bis, int art,
                    int dauerklasse, const SRegeln& regeln)
{
    return mittel(summiere(stufen, von, bis, art, dauerklasse, regeln, EFilter::voll, dauer(leistung, mvaminuten)));
}

int gib_anzahl_stoerungen(bool niederspannung, const std::vector<const CVu_base*>& stufen, const CZeitVDN& von,
                          const CZeitVDN& bis, int art, int dauerklasse)
{
    // Faults are told apart by their address: three stages of one fault give 1. Weights are not
    // asked, so a stage of weight 0 still brings in its fault.
    std::set<const CStoerung*> stoerungen;
    for (const CVu_base* stufe : stufen) {
        if (stufe == nullptr || !stufe->ist_vdnrelevant()) continue;
        const CStoerung* st = stufe->gib_stoerung();
        if (st == nullptr || st->ist_niederspannung() != niederspannung) continue;
        if (!besteht_filter(*stufe, art, EFilter::voll)) continue;
        if (!im_zeitraum(*stufe, von, bis)) continue;
        if (!stufe->ist_dauer_relevant(dauerklasse)) continue;
        stoerungen.insert(st);
    }
    return static_cast<int>(stoerungen.size());
}

double summenwert(double wert) { return wert == NICHT_GESETZT ? 0.0 : wert; }

double gib_sr(ESummenform form, int art, bool mit_pl, double on, double lv, double wv, double lv_pl, double wv_pl)
{
    // Comes first, since a single unset 99999999 would otherwise swamp the sum.
    on = summenwert(on);
    lv = summenwert(lv);
    wv = summenwert(wv);
    lv_pl = summenwert(lv_pl);
    wv_pl = summenwert(wv_pl);
    if (form == ESummenform::oskil) {
        switch (art) {
        case 1: return on;
        case 2: return lv;
        case 3: return 0.0;
        default: return on + lv;
        }
    }
    switch (art) {
    // With on 10, lv 20, wv 30, lv_pl 4, wv_pl 5 and mit_pl set, this gives 69, kind 2 gives 24
    // and kind 3 gives 35.
    case 0: return on + lv + wv + (mit_pl ? lv_pl + wv_pl : 0.0);
    case 1: return on;
    case 2: return lv + (mit_pl ? lv_pl : 0.0);
    case 3: return wv + (mit_pl ? wv_pl : 0.0);
    case 4:
        // Returned whatever mit_pl says. In the municipalities' form the break leads to the sum at
        // the end.
        if (form == ESummenform::egebiet) return lv_pl;
        break;
    case 5:
        if (form == ESummenform::egebiet) return wv_pl;
        break;
    default: break;
    }
    // Leaves out wv and wv_pl, unlike kind 0: the same numbers give 34 here.
    return on + lv + (mit_pl ? lv_pl : 0.0);
}

}  // namespace regionale_kennzahlen
