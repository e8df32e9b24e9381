// Reliability indices of customer version 23 on faults of many shapes in
// several networks of two operators and two voltage levels: every
// cell of the run equals a plain reading of the stages through the
// record's own getters and CZeitVDN's comparisons, with the duration rule
// on the fault's span and on each stage, with and without the area split.
// The shapes include times without a packed key and more stages than the
// single pass keeps, which take the general reading.
#include "zevav/evaluations/causwertdisqtyvok.h"

#include "auswertung_testdaten.h"

#include "zevav/evaluations/disqual_kennzahlen.h"
#include "zevav/model/stromglobal.h"
#include "zevav/model/vdnnetzwerte.h"
#include "zevav/model/vu_auswahl.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <string>
#include <vector>

namespace {

using auswertung_test::AuswertungTestdaten;
using auswertung_test::netzschluessel;

constexpr double kOhne = 99999999.0;
constexpr uint32_t kOhneU = 99999999;

// A stage: begin and end as parts (day, month, year, hour, minute, second),
// year 0 an empty time; VDN relevance, customers, MVA, area.
struct SStufe {
    int beginn[6];
    int ende[6];
    bool relevant = true;
    uint32_t kunden = 100;
    double mva = 1.0;
    int gebiet = 0;
};

CZeitVDN zeit(const int* t)
{
    if (t[2] == 0) return CZeitVDN();
    CZeitVDN z;
    // Stored as given: also parts no calendar has.
    z.setze_werte(t[0], t[1], t[2], t[3], t[4], t[5], 0);
    return z;
}

class DisqTYVOKLesen : public AuswertungTestdaten {
protected:
    DisqTYVOKLesen() : fje_stufe(ist_disqualgrenze_je_vustufe()) {}
    ~DisqTYVOKLesen() override { setze_disqualgrenze_je_vustufe(fje_stufe); }

    std::shared_ptr<CGGDatensatz> netz(int spg, const char* evu, const char* nr, uint32_t schema, double kunden,
                                       double sr)
    {
        auto n = CGGDatensaetze::neuesNetz(netzschluessel(spg, evu, nr, 2023));
        EXPECT_TRUE(n);
        n->setze_schema(schema);
        n->setze_vdn_netzwert(E_VDN_NETZ_NETZKUNDEN, kunden);
        n->setze_vdn_scheinleistungwert(E_VDN_SL_NETZTRAFOS, sr);
        fnetze.push_back(n);
        return n;
    }
    CStoerung* stoerung(const std::shared_ptr<CGGDatensatz>& n, const std::vector<SStufe>& stufen)
    {
        CStoerung* st = unterbrechungsstoerung(n);
        for (const SStufe& x : stufen) {
            CVersorgungsstufen* vu = st->neue_versorgungsstufe(true);
            vu->setze_vutyp(0);
            vu->setze_beginn_direkt(zeit(x.beginn));
            vu->setze_ende_direkt(zeit(x.ende));
            vu->setze_vdnrelevant(x.relevant);
            vu->setze_anz_unterbr_kunden_direkt(x.kunden);
            vu->setze_unterbr_scheinleistung_direkt(x.mva);
            vu->setze_area(x.gebiet);
        }
        return st;
    }

    bool fje_stufe;
};

// The faults: shapes that the reading of the stages tells apart.
std::vector<std::vector<SStufe>> formen()
{
    using V = std::vector<SStufe>;
    std::vector<V> f;
    // Three overlapping stages of 40 s to 7 min, all thresholds apart.
    for (int d : {40, 100, 200, 250, 400, 420}) {
        f.push_back(V{{{1, 3, 2023, 8, 0, 0}, {1, 3, 2023, 8, d / 60, d % 60}, true, 120, 1.5, 0},
                      {{1, 3, 2023, 8, 0, 10}, {1, 3, 2023, 8, 0, 30}, true, 30, 0.25, 1},
                      {{1, 3, 2023, 8, 0, 5}, {1, 3, 2023, 8, 0, 50}, true, 7, 0.5, 2}});
    }
    // Equal begins, the longest stage not VDN-relevant (outside the span).
    f.push_back(V{{{2, 4, 2023, 9, 0, 0}, {2, 4, 2023, 9, 0, 50}, true, 10, 0.1, 0},
                  {{2, 4, 2023, 9, 0, 0}, {2, 4, 2023, 9, 30, 0}, false, 500, 5, 0},
                  {{2, 4, 2023, 9, 0, 0}, {2, 4, 2023, 9, 0, 55}, true, 11, 0.2, 1}});
    // A stage begun in the year before: not counted, but in the span.
    f.push_back(V{{{31, 12, 2022, 23, 58, 0}, {1, 1, 2023, 0, 0, 30}, true, 40, 0.4, 0},
                  {{1, 1, 2023, 0, 0, 10}, {1, 1, 2023, 0, 0, 40}, true, 20, 0.3, 2}});
    // An open stage (no end) and an empty begin.
    f.push_back(V{{{5, 5, 2023, 10, 0, 0}, {0, 0, 0, 0, 0, 0}, true, 60, 0.6, 1},
                  {{0, 0, 0, 0, 0, 0}, {5, 5, 2023, 10, 9, 0}, true, 70, 0.7, 1},
                  {{5, 5, 2023, 10, 1, 0}, {5, 5, 2023, 10, 4, 0}, true, 80, 0.8, 1}});
    // An end before its begin.
    f.push_back(V{{{6, 6, 2023, 11, 5, 0}, {6, 6, 2023, 11, 0, 0}, true, 90, 0.9, 2},
                  {{6, 6, 2023, 11, 0, 0}, {6, 6, 2023, 11, 2, 0}, true, 15, 0.15, 0}});
    // Over midnight and over several days.
    f.push_back(V{{{30, 6, 2023, 23, 58, 30}, {1, 7, 2023, 0, 2, 0}, true, 33, 0.33, 0},
                  {{30, 6, 2023, 23, 59, 0}, {2, 7, 2023, 6, 0, 0}, true, 3, 0.03, 1}});
    // On the first and on the last second of the year.
    f.push_back(V{{{1, 1, 2023, 0, 0, 0}, {1, 1, 2023, 0, 5, 1}, true, 44, 0.44, 2},
                  {{31, 12, 2023, 23, 59, 59}, {1, 1, 2024, 0, 3, 0}, true, 55, 0.55, 0}});
    // Parts no calendar has (hour 40, month 14): compared as stored.
    f.push_back(V{{{7, 7, 2023, 40, 0, 0}, {7, 7, 2023, 41, 0, 0}, true, 66, 0.66, 1},
                  {{7, 7, 2023, 8, 0, 0}, {7, 7, 2023, 8, 4, 0}, true, 77, 0.77, 1}});
    f.push_back(V{{{7, 14, 2023, 8, 0, 0}, {7, 14, 2023, 8, 2, 0}, true, 12, 0.12, 0}});
    // Customers not known.
    f.push_back(V{{{8, 8, 2023, 8, 0, 0}, {8, 8, 2023, 8, 10, 0}, true, kOhneU, 2.0, 0}});
    // More stages than the single pass keeps.
    V viele;
    for (int s = 0; s < 20; ++s)
        viele.push_back({{9, 9, 2023, 8, s, 0}, {9, 9, 2023, 8, s + 1 + s % 7, 0}, true, 5u + s, 0.05 * s, s % 3});
    f.push_back(viele);
    return f;
}

// The indices of one row read plainly: the stages of the group's faults,
// VDN-relevant, begun within the range, both times valid; the duration of
// the stage or the span of the fault's VDN-relevant stages with valid times.
struct SErwartung {
    double werte[6];
};

SErwartung erwartet(const std::vector<CStoerung*>& faelle, const std::vector<std::shared_ptr<CGGDatensatz>>& netze,
                    bool je_stufe, int kurz, int lang, int gebiet)
{
    const CZeitVDN von(1, 1, 2023, 0, 0, 0, 0);
    const CZeitVDN bis(31, 12, 2023, 23, 59, 59, 0);
    double kunden_kurz = 0, kunden_lang = 0, minuten_lang = 0, caidi_k = 0, caidi_m = 0;
    double alle_kunden = 0, alle_minuten = 0, alle_mva = 0, alle_mvamin = 0;
    for (CStoerung* st : faelle) {
        if (!st->ist_vdnrelevant(false) || st->gib_pruefstatus_vdn() == 2) continue;
        const CZeitVDN* b = nullptr;
        const CZeitVDN* e = nullptr;
        for (const CVersorgungsstufen* v : st->gib_versorgungsstufen()) {
            if (!v->ist_vdnrelevant() || v->gib_beginn_direkt().ist_ungueltig() || v->gib_ende_direkt().ist_ungueltig())
                continue;
            if (!b || v->gib_beginn_direkt() < *b) b = &v->gib_beginn_direkt();
            if (!e || *e < v->gib_ende_direkt()) e = &v->gib_ende_direkt();
        }
        uint32_t spanne = 0;
        if (b && !(*e < *b)) {
            spanne = vu_auswahl::sekunden_oder_ng(*b, *e);
            if (spanne == kOhneU) spanne = 0;
        }
        for (const CVersorgungsstufen* v : st->gib_versorgungsstufen()) {
            const CZeitVDN& beginn = v->gib_beginn_direkt();
            if (!v->ist_vdnrelevant() || beginn.ist_ungueltig() || beginn < von || bis < beginn ||
                v->gib_ende_direkt().ist_ungueltig())
                continue;
            const uint32_t d = je_stufe ? v->gib_dauer_sekunden() : spanne;
            const uint32_t k = v->gib_anz_unterbr_kunden_geregelt();
            const double km = v->gib_ausgef_kundenmin();
            const double mva = v->gib_unterbr_scheinleistung();
            const double mvamin = v->gib_ausgef_mvamin();
            const bool im_gebiet = gebiet < 0 || v->gib_area() == gebiet;
            if (im_gebiet && ist_dauerklasse(d, kurz) && k != kOhneU) kunden_kurz += k;
            if (!ist_dauerklasse(d, lang)) continue;
            if (k != kOhneU) alle_kunden += k;
            if (km != kOhne) alle_minuten += km;
            if (mva != kOhne) alle_mva += mva;
            if (mvamin != kOhne) alle_mvamin += mvamin;
            if (!im_gebiet) continue;
            if (k != kOhneU) kunden_lang += k;
            if (km != kOhne) minuten_lang += km;
            if (k != kOhneU && km != kOhne) {
                caidi_k += k;
                caidi_m += km;
            }
        }
    }
    double kunden = 0, leistung = 0;
    for (const auto& n : netze) {
        kunden += n->gib_vdn_netzwert(E_VDN_NETZ_NETZKUNDEN);
        leistung += n->gib_bemessungsscheinleistung(0);
    }
    using disqual_kennzahlen::teile;
    // One whole year: factor 1; medium voltage: ASIFI and ASIDI on power.
    return {{teile(kunden_kurz, kunden, kOhne), teile(kunden_lang, kunden, kOhne), teile(minuten_lang, kunden, kOhne),
             teile(caidi_m, caidi_k, kOhne), teile(alle_mva, leistung, kOhne), teile(alle_mvamin, leistung, kOhne)}};
}

TEST_F(DisqTYVOKLesen, JedeZelleWieDieStufenSieGeben)
{
    // Operator 0100: two 20 kV networks; operator 0200: a 30 kV network (the
    // run takes the networks of scheme B).
    std::map<std::string, std::vector<std::shared_ptr<CGGDatensatz>>> netze;
    netze["0100"] = {netz(2, "0100", "1", 1, 4000, 60), netz(2, "0100", "2", 1, 1500, 25)};
    netze["0200"] = {netz(3, "0200", "7", 1, 2500, 35)};
    std::map<std::string, std::vector<CStoerung*>> faelle;
    const std::vector<std::shared_ptr<CGGDatensatz>> reihe = {netze["0100"][0], netze["0200"][0],
                                                              netze["0100"][1]};
    const auto f = formen();
    for (size_t i = 0; i < f.size() * 3; ++i) {
        const auto& n = reihe[i % reihe.size()];
        faelle[QString(n->gib_schluessel_wert().evunummer).toStdString()].push_back(stoerung(n, f[i % f.size()]));
    }
    // One fault not VDN-relevant and one checked as excluded (status 2).
    stoerung(reihe[0], f[0])->setze_vdnrelevant(false);
    stoerung(reihe[1], f[1])->setze_pruefstatus_vdn(2);

    struct SSchwelle {
        const char* text;
        int kurz, lang;
    };
    const std::map<QString, SSchwelle> schwellen = {
        {"VU>1Min", {"VU>1Min", 1, 2}}, {"VU>3Min", {"VU>3Min", 3, 4}}, {"VU>5Min", {"VU>5Min", 5, 6}}};
    for (bool je_stufe : {false, true}) {
        setze_disqualgrenze_je_vustufe(je_stufe);
        for (bool gebiete : {false, true}) {
            CAuswertDisqTYVOK a;
            a.setze_jahr(2023);
            a.setze_auswerteevu(CQString("Alle"));
            a.setze_auswertespg(20);
            for (int i = 0; i < a.erg_all; ++i) a.ergall[i].second = true;
            a.baue_aktive_varianten();
            for (int i = 0; i < a.num_of_variation; ++i) {
                const unsigned id = a.gib_variationskennung(i);
                if (id == 1) a.setze_variation_gewaehlt(i, true);
                if (id == 23) a.setze_variation_gewaehlt(i, gebiete);
            }
            ASSERT_TRUE(a.werte_aus(false));
            // SEQ, operator, threshold[, area], then the six indices.
            int zeilen = 0;
            for (bool ok = a.erste_zeile(); ok; ok = a.naechste_zeile(), ++zeilen) {
                const std::string evu = a.value_vector.value(1).toString().toStdString();
                const QString schwelle = a.value_vector.value(2).toString();
                const QString gebiet_text = gebiete ? a.value_vector.value(3).toString() : QString();
                const int gebiet = gebiet_text == "I" ? 0 : gebiet_text == "S" ? 1 : gebiet_text == "C" ? 2 : -1;
                ASSERT_TRUE(netze.count(evu)) << evu;
                ASSERT_TRUE(schwellen.count(schwelle)) << schwelle.toStdString();
                const SSchwelle& s = schwellen.at(schwelle);
                const SErwartung soll = erwartet(faelle[evu], netze[evu], je_stufe, s.kurz, s.lang, gebiet);
                for (int c = 0; c < 6; ++c) {
                    const double ist = a.value_vector.value(a.var_col + c).toDouble();
                    EXPECT_NEAR(ist, soll.werte[c], 1e-12 * std::max(1.0, std::fabs(soll.werte[c])))
                        << "per stage " << je_stufe << " operator " << evu << " " << s.text << " area "
                        << gebiet_text.toStdString() << " column " << c;
                }
            }
            EXPECT_EQ(zeilen, gebiete ? 18 : 6);
        }
    }
}

}  // namespace
