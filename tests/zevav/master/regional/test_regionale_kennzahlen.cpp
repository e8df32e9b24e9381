// The reliability figures over supply-interruption stages: worked examples
// (computed by hand in the comments), the stage filters by kind, the period
// bounds, the unset quantities, the weights and the power totals.
#include "zevav/master/regional/regionale_kennzahlen.h"

#include "zevav/model/cstoerung.h"
#include "zevav/model/cversorgungsstufen.h"

#include <gtest/gtest.h>

#include <memory>

namespace rk = regionale_kennzahlen;

namespace {

constexpr double NG = 99999999.0;

struct SStufe {
    CZeitVDN beginn;
    int minuten;
    uint32_t kunden;
    double kundenmin;
    double mva;
    double mvamin;
    int vutyp;
    bool relevant = true;
};

// A low-voltage fault (group 0) or a medium-voltage one (group 1) with its
// stages; the fault owns them.
std::unique_ptr<CStoerung> stoerung(int spgruppe, const std::vector<SStufe>& stufen)
{
    auto st = std::make_unique<CStoerung>(1, spgruppe);
    for (const SStufe& s : stufen) {
        auto* vu = new CVersorgungsstufen(st.get());
        vu->setze_beginn_direkt(s.beginn);
        CZeitVDN ende = s.beginn;
        ende.addiere_sekunden(s.minuten * 60);
        vu->setze_ende_direkt(ende);
        vu->setze_anz_unterbr_kunden_direkt(s.kunden);
        vu->setze_ausgef_kundenmin(s.kundenmin);
        vu->setze_unterbr_scheinleistung_direkt(s.mva);
        vu->setze_ausgef_mvamin(s.mvamin);
        vu->setze_vutyp(s.vutyp);
        vu->setze_vdnrelevant(s.relevant);
        st->gib_versorgungsstufen().push_back(vu);
    }
    return st;
}

std::vector<const CVu_base*> stufen_von(const std::vector<const CStoerung*>& stoerungen)
{
    std::vector<const CVu_base*> liste;
    for (const CStoerung* st : stoerungen)
        for (const CVersorgungsstufen* vu : st->gib_versorgungsstufen()) liste.push_back(vu);
    return liste;
}

const CZeitVDN kJahresbeginn(1, 1, 2021, 0, 0, 0, 0);
const CZeitVDN kJahresende(31, 12, 2021, 23, 59, 59, 0);

// Five stages of one low-voltage fault in 2021:
//   a  10.3. 10:00, 60 min, 100 customers, 6000 customer-min, 2.0 MVA, 120 MVA-min, ON
//   b   1.1. 00:00 (the period start: counts), 30 min, 50, 1500, 1.0, 30, WV
//   c  31.12. 23:59:59 (the period end: does not count), 1000 customers
//   d  not VDN-relevant, 70 customers
//   e  customers not set, 0.5 MVA, 10 MVA-min, LV transformer
class Kennzahlen : public ::testing::Test {
protected:
    void SetUp() override
    {
        fst = stoerung(0, {{CZeitVDN(10, 3, 2021, 10, 0, 0, 0), 60, 100, 6000, 2.0, 120, 0},
                           {kJahresbeginn, 30, 50, 1500, 1.0, 30, 2},
                           {kJahresende, 10, 1000, 10000, 9.0, 90, 0},
                           {CZeitVDN(5, 5, 2021, 8, 0, 0, 0), 10, 70, 700, 7.0, 70, 0, false},
                           {CZeitVDN(6, 6, 2021, 8, 0, 0, 0), 20, 99999999u, NG, 0.5, 10, 1}});
        fstufen = stufen_von({fst.get()});
    }
    std::unique_ptr<CStoerung> fst;
    std::vector<const CVu_base*> fstufen;
    const rk::SRegeln freduziert{rk::EFilter::reduziert, true};
    const rk::SRegeln fkeiner{rk::EFilter::keiner, true};
};

TEST_F(Kennzahlen, EinJahrKundenUndLeistungsbezogen)
{
    // One whole common year: Y / P = 1. Customer total 1000, power total 10.
    // Hu_lv = (100 + 50) / 1000 = 0.15 (a and b); Qu_lv = 7500 / 1000 = 7.5;
    // Tu_lv = 7500 / 150 = 50.
    auto hu = rk::gib_hu_lv(fstufen, kJahresbeginn, kJahresende, 0, 0, 1000, freduziert);
    EXPECT_DOUBLE_EQ(hu.wert, 0.15);
    EXPECT_EQ(hu.anzahl, 2);
    EXPECT_DOUBLE_EQ(rk::gib_qu_lv(fstufen, kJahresbeginn, kJahresende, 0, 0, 1000, freduziert).wert, 7.5);
    auto tu = rk::gib_tu_lv(fstufen, kJahresbeginn, kJahresende, 0, 0, freduziert);
    EXPECT_DOUBLE_EQ(tu.wert, 50.0);
    EXPECT_EQ(tu.anzahl, 2);
    // Power: a, b and e. Hu_sr = 3.5 / 10 = 0.35; Qu_sr = 160 / 10 = 16;
    // Tu_sr = 160 / 3.5 = 45.714285...
    auto husr = rk::gib_hu_sr(fstufen, kJahresbeginn, kJahresende, 0, 0, 10, freduziert);
    EXPECT_DOUBLE_EQ(husr.wert, 0.35);
    EXPECT_EQ(husr.anzahl, 3);
    EXPECT_DOUBLE_EQ(rk::gib_qu_sr(fstufen, kJahresbeginn, kJahresende, 0, 0, 10, freduziert).wert, 16.0);
    EXPECT_NEAR(rk::gib_tu_sr(fstufen, kJahresbeginn, kJahresende, 0, 0, freduziert).wert, 45.714285714, 1e-9);
}

TEST_F(Kennzahlen, KuerzererZeitraumSkaliertAufsJahr)
{
    // March 2021 (2678400 s) holds stage a only:
    // Hu_lv = 100 * 31535999 / 2678400 / 1000 = 1.1774193...
    // Qu_lv = 6000 * 31535999 / 2678400 / 1000 = 70.645159...
    const CZeitVDN von(1, 3, 2021, 0, 0, 0, 0);
    const CZeitVDN bis(1, 4, 2021, 0, 0, 0, 0);
    EXPECT_NEAR(rk::gib_hu_lv(fstufen, von, bis, 0, 0, 1000, freduziert).wert, 1.1774193175, 1e-9);
    EXPECT_NEAR(rk::gib_qu_lv(fstufen, von, bis, 0, 0, 1000, freduziert).wert, 70.6451590502, 1e-8);
    // Tu is not scaled: 6000 / 100.
    EXPECT_DOUBLE_EQ(rk::gib_tu_lv(fstufen, von, bis, 0, 0, freduziert).wert, 60.0);
}

TEST_F(Kennzahlen, FilterNachArt)
{
    const struct {
        int art;
        rk::EFilter filter;
        int anzahl_lv;  // customer-based count
        double hu_lv;
        int anzahl_sr;  // power-based count (always the full filter)
    } faelle[] = {
        // kind 1: ON only (a); power: a.
        {1, rk::EFilter::reduziert, 1, 0.1, 1},
        // kind 2 reduced: nothing customer-based; power (full): LV stage e.
        {2, rk::EFilter::reduziert, 0, 0.0, 1},
        // the earth-fault areas filter nothing customer-based: a and b.
        {2, rk::EFilter::keiner, 2, 0.15, 1},
        // kind 3: WV only (b).
        {3, rk::EFilter::reduziert, 1, 0.05, 1},
        // kinds 7 and 9 leave WV out: a; power a and e.
        {7, rk::EFilter::reduziert, 1, 0.1, 2},
        {9, rk::EFilter::reduziert, 1, 0.1, 2},
        // kind 5: no filter.
        {5, rk::EFilter::reduziert, 2, 0.15, 3},
    };
    for (const auto& f : faelle) {
        const rk::SRegeln regeln{f.filter, true};
        const auto hu = rk::gib_hu_lv(fstufen, kJahresbeginn, kJahresende, f.art, 0, 1000, regeln);
        EXPECT_EQ(hu.anzahl, f.anzahl_lv) << f.art;
        EXPECT_DOUBLE_EQ(hu.wert, f.hu_lv) << f.art;
        EXPECT_EQ(rk::gib_hu_sr(fstufen, kJahresbeginn, kJahresende, f.art, 0, 10, regeln).anzahl, f.anzahl_sr)
            << f.art;
    }
}

TEST_F(Kennzahlen, OhneVdnPruefungZaehltAuchNichtRelevante)
{
    // The customer-centre family tests no stage flag: d (70) counts too.
    const rk::SRegeln regeln{rk::EFilter::reduziert, false};
    EXPECT_DOUBLE_EQ(rk::gib_hu_lv(fstufen, kJahresbeginn, kJahresende, 0, 0, 1000, regeln).wert, 0.22);
}

TEST_F(Kennzahlen, NennerNullUndUngueltigerZeitraum)
{
    // A zero total keeps the count but gives the value 0.
    const auto hu = rk::gib_hu_lv(fstufen, kJahresbeginn, kJahresende, 0, 0, 0, freduziert);
    EXPECT_EQ(hu.wert, 0.0);
    EXPECT_EQ(hu.anzahl, 2);
    // An invalid period or one that ends before it starts gives 0, not a
    // value divided by the marker 99999999.
    const CZeitVDN ungueltig;
    const auto h2 = rk::gib_hu_lv(fstufen, kJahresbeginn, ungueltig, 0, 0, 1000, freduziert);
    EXPECT_EQ(h2.wert, 0.0);
    EXPECT_EQ(rk::gib_hu_lv(fstufen, kJahresende, kJahresbeginn, 0, 0, 1000, freduziert).wert, 0.0);
    // No stages.
    const std::vector<const CVu_base*> keine;
    EXPECT_EQ(rk::gib_tu_sr(keine, kJahresbeginn, kJahresende, 0, 0, freduziert).anzahl, 0);
    EXPECT_EQ(rk::gib_anzahl_stoerungen(true, keine, kJahresbeginn, kJahresende, 0, 0), 0);
}

TEST(KennzahlenTu, KeineUnterbrochenenKundenGebenNull)
{
    // Two stages with 0 interrupted customers: Tu value and count are 0.
    auto st = stoerung(0, {{CZeitVDN(2, 2, 2021, 8, 0, 0, 0), 10, 0, 0, 0.0, 0, 0},
                           {CZeitVDN(3, 2, 2021, 8, 0, 0, 0), 10, 0, 0, 0.0, 0, 0}});
    const auto tu = rk::gib_tu_lv(stufen_von({st.get()}), kJahresbeginn, kJahresende, 0, 0, {});
    EXPECT_EQ(tu.wert, 0.0);
    EXPECT_EQ(tu.anzahl, 0);
}

TEST(KennzahlenStoerungen, ZweiStufenEinerStoerungZaehlenEinmal)
{
    // Two stages of one low-voltage fault and one of a medium-voltage fault
    // in a leap year: Hu counts 3 interruptions, gib_anzahl_stoerungen one
    // low-voltage fault and one medium-voltage fault.
    auto ns = stoerung(0, {{CZeitVDN(2, 2, 2020, 8, 0, 0, 0), 10, 10, 100, 0.1, 1, 0},
                           {CZeitVDN(2, 2, 2020, 9, 0, 0, 0), 10, 20, 200, 0.2, 2, 0}});
    auto ms = stoerung(1, {{CZeitVDN(3, 3, 2020, 8, 0, 0, 0), 10, 30, 300, 0.3, 3, 0}});
    const auto stufen = stufen_von({ns.get(), ms.get()});
    const CZeitVDN von(1, 1, 2020, 0, 0, 0, 0);
    const CZeitVDN bis(31, 12, 2020, 23, 59, 59, 0);
    EXPECT_EQ(rk::gib_jahreslaenge(2020), 31622399);
    EXPECT_EQ(rk::gib_jahreslaenge(2021), 31535999);
    // (10 + 20 + 30) / 600 over the whole leap year: 0.1.
    const auto hu = rk::gib_hu_lv(stufen, von, bis, 0, 0, 600, {});
    EXPECT_DOUBLE_EQ(hu.wert, 0.1);
    EXPECT_EQ(hu.anzahl, 3);
    EXPECT_EQ(rk::gib_anzahl_stoerungen(true, stufen, von, bis, 0, 0), 1);
    EXPECT_EQ(rk::gib_anzahl_stoerungen(false, stufen, von, bis, 0, 0), 1);
}

TEST(KennzahlenGewicht, HoehereGewaltZaehltBeiArt8Nicht)
{
    // Kind 8 weighs a force-majeure fault 0: its stage is left out; the
    // same stage counts under kind 0.
    auto st = stoerung(0, {{CZeitVDN(2, 2, 2021, 8, 0, 0, 0), 10, 40, 400, 0.4, 4, 0}});
    st->setze_hg(1);
    ASSERT_TRUE(st->ist_hoehere_gewalt());
    const auto stufen = stufen_von({st.get()});
    EXPECT_EQ(rk::gib_hu_lv(stufen, kJahresbeginn, kJahresende, 8, 0, 100, {}).anzahl, 0);
    EXPECT_EQ(rk::gib_hu_lv(stufen, kJahresbeginn, kJahresende, 0, 0, 100, {}).anzahl, 1);
}

TEST(KennzahlenSummen, LeistungNachArtUndForm)
{
    // ON 1, LV 2, WV 4, LV-Pl. 8, WV-Pl. 16: every sum is a distinct set of bits.
    const struct {
        rk::ESummenform form;
        int art;
        bool mit_pl;
        double summe;
    } faelle[] = {
        {rk::ESummenform::egebiet, 0, false, 7},  {rk::ESummenform::egebiet, 0, true, 31},
        {rk::ESummenform::egebiet, 1, true, 1},   {rk::ESummenform::egebiet, 2, false, 2},
        {rk::ESummenform::egebiet, 2, true, 10},  {rk::ESummenform::egebiet, 3, true, 20},
        {rk::ESummenform::egebiet, 4, false, 8},  {rk::ESummenform::egebiet, 5, false, 16},
        {rk::ESummenform::egebiet, 7, true, 11},  {rk::ESummenform::gemeinde, 4, false, 3},
        {rk::ESummenform::gemeinde, 5, true, 11}, {rk::ESummenform::gemeinde, 3, false, 4},
        {rk::ESummenform::oskil, 0, true, 3},     {rk::ESummenform::oskil, 1, true, 1},
        {rk::ESummenform::oskil, 2, true, 2},     {rk::ESummenform::oskil, 3, true, 0},
        {rk::ESummenform::oskil, 9, false, 3},
    };
    for (const auto& f : faelle)
        EXPECT_DOUBLE_EQ(rk::gib_sr(f.form, f.art, f.mit_pl, 1, 2, 4, 8, 16), f.summe)
            << static_cast<int>(f.form) << " " << f.art << " " << f.mit_pl;
    // An unset value adds nothing.
    EXPECT_DOUBLE_EQ(rk::gib_sr(rk::ESummenform::egebiet, 0, false, 1, NG, 4, 0, 0), 5);
}

}  // namespace

namespace {

TEST(KennzahlenGewicht, HalbesGewichtZaehltHalbInZaehlerUndNenner)
{
    // Kind 8 weighs a planned fault (cause 45) 0.5. Stage p: 7 customers,
    // 70 customer-min, weight 0.5; stage f of another fault: 10 customers,
    // 200 customer-min, weight 1. Customer total 100, one whole year:
    //   Hu = (3.5 + 10) / 100 = 0.135 (the half customers are not cut off)
    //   Tu = (35 + 200) / (3.5 + 10) = 17.407407... (Tu = Qu / Hu)
    auto geplant = stoerung(0, {{CZeitVDN(2, 2, 2021, 8, 0, 0, 0), 10, 7, 70, 0.7, 7, 0}});
    geplant->setze_anlass_nr(45);
    auto normal = stoerung(0, {{CZeitVDN(3, 2, 2021, 8, 0, 0, 0), 10, 10, 200, 1.0, 20, 0}});
    ASSERT_DOUBLE_EQ(geplant->gib_versorgungsstufen()[0]->gib_gewichtung(8), 0.5);
    const auto stufen = stufen_von({geplant.get(), normal.get()});
    const rk::SRegeln regeln{rk::EFilter::reduziert, true};
    EXPECT_DOUBLE_EQ(rk::gib_hu_lv(stufen, kJahresbeginn, kJahresende, 8, 0, 100, regeln).wert, 0.135);
    EXPECT_DOUBLE_EQ(rk::gib_qu_lv(stufen, kJahresbeginn, kJahresende, 8, 0, 100, regeln).wert, 2.35);
    EXPECT_NEAR(rk::gib_tu_lv(stufen, kJahresbeginn, kJahresende, 8, 0, regeln).wert, 17.407407407, 1e-8);
    // Power: Tu_sr = (3.5 + 20) / (0.35 + 1.0).
    EXPECT_NEAR(rk::gib_tu_sr(stufen, kJahresbeginn, kJahresende, 8, 0, regeln).wert, 23.5 / 1.35, 1e-9);
}

}  // namespace
