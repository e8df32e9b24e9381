// DISQUAL per office and per district of the Oskil network: rows per year
// and group of the municipality table, the sums of its records, Hu, Qu and
// Tu of the stages assigned to the group with each part over its own
// voltage, the duration class, the total row, and the same rows on the
// server.
#include "zevav/evaluations/causwertdisqualamt_oskilnetz.h"
#include "zevav/evaluations/causwertdisqualkreis_oskilnetz.h"

#include "lokal_server_testhilfe.h"
#include "statistik_testhilfe.h"

#include "zevav/model/cversorgungsstufen.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

using namespace statistik_test;
using disqual_regional::SRegionalsatz;

constexpr int MS = 2;
constexpr int NS = 0;

SRegionalsatz satz(const char* amt, const char* kreis, uint32_t lv, double sr_on, double sr_lv, int jahr = 2016)
{
    SRegionalsatz s;
    s.jahr = jahr;
    s.amt = CQString(amt);
    s.kreis = CQString(kreis);
    s.anz_lv = lv;
    s.sr_on = sr_on;
    s.sr_lv = sr_lv;
    return s;
}

class DisqualOskil : public Statistik {
protected:
    DisqualOskil() : fvorher(disqual_regional::gib_regionallisten_anbindung())
    {
        fsaetze = {satz("A", "K1", 100, 4, 1), satz("A", "K2", 300, 6, OHNE), satz("B", "K1", 50, 2, 0),
                   satz("C", "K3", 10, 1, 1, 2017)};
        disqual_regional::gib_regionallisten_anbindung().gib_saetze = [this](disqual_regional::EListe liste, int jahr) {
            std::vector<SRegionalsatz> r;
            if (liste != disqual_regional::EListe::oskil_gemeinden) return r;
            for (const SRegionalsatz& s : fsaetze)
                if (jahr == 0 || s.jahr == jahr) r.push_back(s);
            return r;
        };
    }
    ~DisqualOskil() override { disqual_regional::gib_regionallisten_anbindung() = fvorher; }

    // A fault with one stage from 3 March 10:00 of length minuten.
    CVersorgungsstufen& stufe(int spg, const char* amt, const char* kreis, int minuten, uint32_t kunden,
                              double mva)
    {
        CStoerung& st = fehler(netz(spg), 1, {});
        CVersorgungsstufen* vu = st.neue_versorgungsstufe(true);
        const CZeitVDN beginn(CQString("03.03.2016 10:00"));
        vu->setze_beginn_direkt(beginn);
        CZeitVDN ende = beginn;
        ende.addiere_sekunden(minuten * 60);
        vu->setze_ende_direkt(ende);
        vu->setze_uw(CQString(amt));
        vu->setze_abgang(CQString(kreis));
        vu->setze_anz_unterbr_kunden(kunden, true);
        vu->setze_unterbr_scheinleistung(mva, true);
        return *vu;
    }

    template <typename T>
    std::unique_ptr<T> auswertung(int jahr = 2016)
    {
        auto a = std::make_unique<T>();
        a->setze_jahr(static_cast<unsigned>(jahr));
        a->setze_auswerteevu(CQString("Alle"));
        a->setze_auswertespg(20);
        nur_spalten(*a, {1150, 1153, 1154, 1147, 1145, 1146, 407, 408, 56, 57, 58});
        return a;
    }

    // The cell of column id in the row of the group.
    static QVariant wert(const CAuswertungen& a, const char* gruppe, int id, uint32_t jahr = 2016)
    {
        int spalte = -1;
        for (int c = 0; c < a.erg_col; ++c)
            if (a.erg_typ[c] == id) spalte = c;
        for (const auto& [k, werte] : a.ergv)
            if (k.netz_nr == QLatin1String(gruppe) && k.jahr == jahr)
                return spalte >= 0 && spalte < static_cast<int>(werte.size()) ? werte[static_cast<size_t>(spalte)]
                                                                               : QVariant(QStringLiteral("?"));
        return QVariant(QStringLiteral("no row"));
    }

    disqual_regional::SRegionallistenAnbindung fvorher;
    std::vector<SRegionalsatz> fsaetze;
};

// Office A, 2016 (a leap year; the period is the whole year, factor 1):
// municipalities 100 + 300 end consumers, Sr ON 4 + 6 = 10 MVA, Sr LV 1 MVA
// (the second record has none: left out, not added as 99999999).
//   LV stage: 10 customers, 60 min -> 10 interrupted, 600 customer-min
//   MV stage: 2 MVA, 30 min -> 2 MVA interrupted, 60 MVA-min
//   MV stage of 2 min: not longer than 3 min, not counted
// The LV part counts only the LV stage, the MV part only the MV stage
// (their other values, 5 customers and 0.5 MVA, stay out):
//   Hu = 10/400 + 2/11 = 0.025 + 0.181818 = 0.206818
//   Qu = 600/400 + 60/11 = 1.5 + 5.454545 = 6.954545
//   Tu = Qu / Hu = 33.6264 (not the sum of the part means 60 + 30)
TEST_F(DisqualOskil, AmtRechenbeispiel)
{
    stufe(NS, "A", "K1", 60, 10, 0.5);
    stufe(MS, "A", "K1", 30, 5, 2);
    stufe(MS, "A", "K1", 2, 50, 7);
    auto a = auswertung<CAuswertDisqualAmt_OskilNetz>();
    ASSERT_TRUE(a->werte_aus(false));
    ASSERT_EQ(a->num_of_rows, 3) << "offices A and B of 2016 and the total";

    EXPECT_EQ(wert(*a, "A", 1147).toInt(), 400);
    EXPECT_DOUBLE_EQ(wert(*a, "A", 1145).toDouble(), 10);
    EXPECT_DOUBLE_EQ(wert(*a, "A", 1146).toDouble(), 1);
    EXPECT_EQ(wert(*a, "A", 1154).toString(), QStringLiteral("K1")) << "district of the first record";
    EXPECT_EQ(wert(*a, "A", 1153).toString(), QStringLiteral("A"));
    EXPECT_EQ(wert(*a, "A", 1150).toInt(), 2016);
    const double hu = 10.0 / 400 + 2.0 / 11;
    const double qu = 600.0 / 400 + 60.0 / 11;
    EXPECT_NEAR(wert(*a, "A", 57).toDouble(), hu, 1e-9);
    EXPECT_NEAR(wert(*a, "A", 58).toDouble(), qu, 1e-9);
    EXPECT_NEAR(wert(*a, "A", 56).toDouble(), qu / hu, 1e-9);
    EXPECT_DOUBLE_EQ(wert(*a, "A", 407).toDouble(), 2);
    EXPECT_DOUBLE_EQ(wert(*a, "A", 408).toDouble(), 2);

    // Office B has no stages: rates 0, counts without value.
    EXPECT_DOUBLE_EQ(wert(*a, "B", 57).toDouble(), 0);
    EXPECT_DOUBLE_EQ(wert(*a, "B", 56).toDouble(), 0);
    EXPECT_DOUBLE_EQ(wert(*a, "B", 407).toDouble(), OHNE);
    EXPECT_DOUBLE_EQ(wert(*a, "B", 1146).toDouble(), 0);
}

// A stage without known duration passes no duration class; voltage group
// 10 admits only the LV stage.
TEST_F(DisqualOskil, UnbekannteDauerUndSpannungsgruppe)
{
    stufe(NS, "A", "K1", 60, 10, 0);
    CVersorgungsstufen& offen = stufe(NS, "A", "K1", 60, 40, 0);
    offen.setze_ende_direkt(CZeitVDN());
    stufe(MS, "A", "K1", 30, 0, 2);
    auto a = auswertung<CAuswertDisqualAmt_OskilNetz>();
    a->setze_auswertespg(10);
    ASSERT_TRUE(a->werte_aus(false));
    EXPECT_NEAR(wert(*a, "A", 57).toDouble(), 10.0 / 400, 1e-12);
    EXPECT_DOUBLE_EQ(wert(*a, "A", 408).toDouble(), 1);
}

// The total row adds the quantities, not the rates: office A 10 customers
// for 60 min of 400, office B 5 customers for 60 min of 50:
//   Hu = 15/450 (not 10/400 + 5/50), Qu = 900/450 = 2, Tu = Qu/Hu = 60.
// The view sums nothing itself; with SEQ there is no total row.
TEST_F(DisqualOskil, SummenzeileAusSummiertenGroessen)
{
    stufe(NS, "A", "K1", 60, 10, 0);
    stufe(NS, "B", "K1", 60, 5, 0);
    auto a = auswertung<CAuswertDisqualAmt_OskilNetz>();
    ASSERT_TRUE(a->werte_aus(false));
    ASSERT_EQ(a->num_of_rows, 3);
    EXPECT_EQ(QString(a->ergv.rbegin()->first.netz_nr), QStringLiteral("Summe")) << "last row";
    EXPECT_NEAR(wert(*a, "Summe", 57).toDouble(), 15.0 / 450, 1e-12);
    EXPECT_NEAR(wert(*a, "Summe", 58).toDouble(), 2, 1e-9);
    EXPECT_NEAR(wert(*a, "Summe", 56).toDouble(), 60, 1e-9);
    EXPECT_EQ(wert(*a, "Summe", 1147).toInt(), 450);
    EXPECT_DOUBLE_EQ(wert(*a, "Summe", 1145).toDouble(), 12);
    EXPECT_DOUBLE_EQ(wert(*a, "Summe", 407).toDouble(), 2);
    EXPECT_FALSE(wert(*a, "Summe", 1150).isValid()) << "no year";
    for (int c = 0; c < a->erg_col; ++c) EXPECT_FALSE(a->ist_summierbar(c)) << a->erg_typ[c];

    auto seq = auswertung<CAuswertDisqualAmt_OskilNetz>();
    setze_einstellung(*seq, 0, true);
    ASSERT_TRUE(seq->werte_aus(false));
    EXPECT_EQ(seq->num_of_rows, 2);
}

// Evaluation year 0: one row per year of the networks and office, each
// with its own year's figures; "nur Amt" keeps only that office.
TEST_F(DisqualOskil, JahreUndNurAmt)
{
    netz(MS, 2016);
    netz(MS, 2017);
    auto a = auswertung<CAuswertDisqualAmt_OskilNetz>(0);
    ASSERT_TRUE(a->werte_aus(false));
    EXPECT_EQ(a->num_of_rows, 4) << "A and B of 2016, C of 2017, the total";
    EXPECT_EQ(wert(*a, "C", 1147, 2017).toInt(), 10);

    auto b = auswertung<CAuswertDisqualAmt_OskilNetz>();
    const int i = einstellung(*b, 167);
    ASSERT_GE(i, 0);
    b->setze_filter_gewaehlt(i, true);
    b->fuege_filtereintrag_an(CQString("B"), 167);
    b->waehle_filterwert(i, CQString("B"));
    ASSERT_TRUE(b->werte_aus(false));
    EXPECT_EQ(b->num_of_rows, 1);
    EXPECT_EQ(wert(*b, "B", 1147).toInt(), 50);
}

// District K1: the records of A (first) and B; the stage counts by its
// "Kreis (VU)" text.
TEST_F(DisqualOskil, KreisRechenbeispiel)
{
    stufe(NS, "A", "K1", 60, 15, 0);
    stufe(NS, "A", "K2", 60, 99, 0);
    auto a = auswertung<CAuswertDisqualKreis_OskilNetz>();
    ASSERT_TRUE(a->werte_aus(false));
    EXPECT_EQ(a->gib_aktuelle_auswertung(), 49);
    EXPECT_EQ(a->num_of_rows, 3);
    EXPECT_EQ(wert(*a, "K1", 1147).toInt(), 150);
    EXPECT_EQ(wert(*a, "K1", 1154).toString(), QStringLiteral("K1"));
    EXPECT_NEAR(wert(*a, "K1", 57).toDouble(), 15.0 / 150, 1e-12);
    EXPECT_NEAR(wert(*a, "K1", 58).toDouble(), 15.0 * 60 / 150, 1e-9);
    EXPECT_NEAR(wert(*a, "K2", 57).toDouble(), 99.0 / 300, 1e-12);
}

TEST_F(DisqualOskil, AbbruchAntwortetFalsch)
{
    auto a = auswertung<CAuswertDisqualAmt_OskilNetz>();
    a->fabbruch = true;
    EXPECT_FALSE(a->werte_aus(false));
}

TEST_F(DisqualOskil, LokalWieAmServer)
{
    stufe(NS, "A", "K1", 60, 10, 0.5);
    stufe(MS, "A", "K1", 30, 5, 2);
    for (bool kreis : {false, true}) {
        const auto r = orvesta::test::rechne_lokal_und_am_server([this, kreis]() -> std::unique_ptr<CAuswertungen> {
            if (kreis) return auswertung<CAuswertDisqualKreis_OskilNetz>();
            return auswertung<CAuswertDisqualAmt_OskilNetz>();
        });
        EXPECT_EQ(r.lokal.size(), 3u) << kreis;
        EXPECT_EQ(r.lokal, r.server) << kreis;
    }
}

}  // namespace

namespace {

TEST(DisqualOskilSpalten, KatalogspaltenUndListen)
{
    CAuswertDisqualAmt_OskilNetz amt;
    CAuswertDisqualKreis_OskilNetz kreis;
    EXPECT_EQ(amt.erg_all, 11);
    EXPECT_EQ(kreis.erg_all, 10);
    EXPECT_EQ(amt.gib_aktuelle_auswertung(), 48);
    struct Fall {
        int id;
        const char* kopf;
        int genauigkeit;
    };
    // In declared order.
    const Fall faelle[] = {
        {407, "Anzahl\nStörungen", 0}, {56, "Tu [min]", 2}, {57, "Hu [1/a]", 6}, {58, "Qu [min/a]", 6}};
    nur_spalten(amt, {56, 57, 58, 407});
    for (int i = 0; i < amt.erg_col; ++i) {
        const Fall& f = faelle[i];
        ASSERT_EQ(amt.erg_typ[i], f.id);
        EXPECT_EQ(QString(amt.gib_aktive_ueberschrift(i)), QString::fromUtf8(f.kopf)) << f.id;
        EXPECT_EQ(amt.gib_aktives_format(i), f.genauigkeit) << f.id;
    }
    EXPECT_EQ(QString(amt.gib_aktive_ueberschrift(9)), QStringLiteral("???"));
    EXPECT_EQ(amt.gib_aktives_format(9), 0);
    EXPECT_EQ(amt.gib_filterkennung(0), 167u);
    EXPECT_EQ(kreis.gib_filterkennung(0), 168u);
    EXPECT_EQ(amt.num_of_settings, 9);
    EXPECT_TRUE(amt.ist_variation_gesperrt(0));
}

}  // namespace
