/*
 * Runs the Austrian check of supply stages and the network-fee loss of single stages on made-up
 * faults, and compares verdicts, message texts and amounts with fixed values. The first fixture
 * loads a short rule text, so the messages can be compared letter by letter; the second builds
 * faults whose one stage lasts a chosen number of seconds. Rules, the switch for zero customer
 * sums and the fee factors outlive a single test, so the fixtures clear them or put them back. The
 * value 99999999 marks an unset number.
 */
#include "tests/zevav/model/vu_testhilfe.h"
#include "zevav/model/cinfobasis.h"
#include "zevav/model/cvdnfehlerort.h"
#include "zevav/model/cversorgungsstufen.h"
#include "zevav/model/infobasis_einstellungen.h"
#include "zevav/model/stromglobal.h"
#include "zevav/model/vdnnetzwerte.h"
#include "zevav/model/vu_pruefung.h"

#include "zevav/model/cstoerungen.h"

#include <gtest/gtest.h>

#include <map>

namespace {

// Holds a backslash and an n twice, four characters in all, not two line breaks.
const QString ENDE = QStringLiteral("\\n\\n");

class VuPruefungTest : public vu_test::VuTest {
protected:
    VuPruefungTest() : fsumme_0(ist_summe_kunden_0_erlaubt())
    {
        // Emptied before the import, so that no rule loaded earlier can mix with the four below.
        CStoerungen::leere();
        CStoerungen::importiere_regeln(CQString(""),
                                       datei("ob.inf", "OE1;Typ 1 mit Kunden\n"
                                                       "K01;%1 Kunden der Klasse %2 über %3 des Netzes, Stufe %4\n"
                                                       "K02;regional %1 ungleich Komponenten %2, Stufe %3\n"
                                                       "V01;keine Kunden in Stufe %1\n"),
                                       CQString(""), true);
    }
    ~VuPruefungTest() override
    {
        CStoerungen::leere();
        setze_summe_kunden_0_erlaubt(fsumme_0);
    }

    // An Austrian scheme-B low-voltage fault linked with its network, whose
    // every matrix cell holds `zelle` customers.
    CVersorgungsstufen& oe_stufe(uint32_t jahr, int32_t zelle = 100, int spg = 0)
    {
        CStoerung& st = stoerung(3, spg, jahr);
        auto n = netz(st, 3);
        // The 15 cells are five component rows of three region columns. The default of 100 gives
        // 500 per region and 300 per component, so small class values stay clear of K01.
        n->setze_komponenten(std::vector<int32_t>(15, zelle), false);
        st.setze_gg(n);
        st.setze_schreibstatus(true);
        return stufe(st, "01.02.2016 10:00:00", "01.02.2016 10:30:00");
    }
    // Reads werte by index without a bounds check, so the list needs at least ANZAHL_KLASSEN
    // entries: the three regional classes first, then the component classes.
    static void klassen(CVersorgungsstufen& vu, std::vector<int32_t> werte)
    {
        for (int k = 0; k < CVersorgungsstufen::ANZAHL_KLASSEN; ++k) vu.setze_kundenklasse(k, werte[k]);
    }
    // The switch as found before the test; the destructor hands it back.
    bool fsumme_0;
};

TEST_F(VuPruefungTest, OnlyAustrianFaultsBelowExtraHighVoltageAreChecked)
{
    for (int modus : {0, 1}) {
        CStoerung& st = stoerung(modus, 0, 2016);
        st.setze_gg(netz(st, modus));
        CVersorgungsstufen& vu = stufe(st, nullptr, nullptr);
        CQString text("");
        EXPECT_TRUE(vu.pruefe_oe(text)) << modus;
        EXPECT_TRUE(text.isEmpty());
    }
    CVersorgungsstufen& hoes = oe_stufe(2016, 100, E_SPG_220KV);
    CQString text("");
    EXPECT_TRUE(hoes.pruefe_oe(text));
    EXPECT_TRUE(text.isEmpty());
    // A fault without a network, and below it a stage without a fault, must pass without a
    // message.
    CStoerung& ohne_netz = stoerung(3, 0, 2016);
    EXPECT_TRUE(stufe(ohne_netz, nullptr, nullptr).pruefe_oe(text));
    CVersorgungsstufen ohne(nullptr);
    EXPECT_TRUE(ohne.pruefe_oe(text));
    EXPECT_TRUE(text.isEmpty());
    EXPECT_EQ(fpruefungen, 0);
}

TEST_F(VuPruefungTest, TypeOneStageWithCustomersFrom2015)
{
    struct Fall {
        uint32_t jahr;
        uint32_t kunden;
        bool ok;
    };
    // OE1 needs both a year from 2015 on and a real count: 5 customers pass in 2014 and fail in
    // 2015, while 0 and the unset value pass in 2015 too.
    for (const Fall& f : {Fall{2014, 5, true}, Fall{2015, 5, false}, Fall{2015, 0, true}, Fall{2015, 99999999, true}}) {
        CVersorgungsstufen& vu = oe_stufe(f.jahr);
        vu.setze_vutyp(1);
        vu.setze_anz_unterbr_kunden_direkt(f.kunden);
        CQString text("");
        EXPECT_EQ(vu.pruefe_oe(text), f.ok) << f.jahr << " " << f.kunden;
        EXPECT_EQ(text, f.ok ? QString() : "OE1 : Typ 1 mit Kunden" + ENDE) << f.jahr << " " << f.kunden;
        EXPECT_EQ(vu.gib_anz_unterbr_kunden_direkt(), f.kunden);
    }
}

// The check reports only: the stage's customers stay as entered, on
// writable and on write-protected faults.
TEST_F(VuPruefungTest, ClassSumsAreCheckedWithoutChangingTheCustomers)
{
    struct Fall {
        std::vector<int32_t> klassen;
        bool summe_0_erlaubt;
        bool ok;
        QString text;
    };
    const int32_t NG = 99999999;
    // Entries 0 to 2 are summed against entries 3 to 7: 10+5+0 equals 3+12, but not 3+10, which
    // gives K02 with 15 and 13. V01 goes by the regional sum, so the last case reports it although
    // the components hold 4. The switch for zero sums silences V01 when all classes are unset.
    const Fall faelle[] = {
        {{10, 5, 0, 3, 12, 0, 0, 0}, false, true, ""},
        {{10, 5, 0, 3, 10, 0, 0, 0}, false, false, "K02 : regional 15 ungleich Komponenten 13, Stufe 1" + ENDE},
        {{NG, NG, NG, NG, NG, NG, NG, NG}, false, false, "V01 : keine Kunden in Stufe 1" + ENDE},
        {{NG, NG, NG, NG, NG, NG, NG, NG}, true, true, ""},
        {{0, 0, 0, 4, 0, 0, 0, 0}, false, false,
         "K02 : regional 0 ungleich Komponenten 4, Stufe 1" + ENDE + "V01 : keine Kunden in Stufe 1" + ENDE},
    };
    // A check that corrected the customers would show only on a writable fault, hence both states.
    for (bool schreibbar : {true, false}) {
        for (const Fall& f : faelle) {
            setze_summe_kunden_0_erlaubt(f.summe_0_erlaubt);
            CVersorgungsstufen& vu = oe_stufe(2016);
            vu.gib_stoerung()->setze_schreibstatus(schreibbar);
            vu.setze_anz_unterbr_kunden_direkt(7);
            klassen(vu, f.klassen);
            CQString text("");
            EXPECT_EQ(vu.pruefe_oe(text), f.ok) << f.text.toStdString();
            EXPECT_EQ(text, f.text);
            EXPECT_EQ(vu.gib_anz_unterbr_kunden_direkt(), 7u) << schreibbar << " " << f.text.toStdString();
        }
    }
    EXPECT_EQ(fpruefungen, 0);  // the check runs no fault check
}

TEST_F(VuPruefungTest, ClassCountAboveTheNetworkTotal)
{
    // Each region column of the matrix sums to 30, each component row to 18.
    CVersorgungsstufen& vu = oe_stufe(2016, 6);
    // This stage begins an hour before the checked one and so takes place 1; the messages below
    // therefore name stage 2.
    stufe(*vu.gib_stoerung(), "01.02.2016 09:00:00", "01.02.2016 09:10:00");
    // Only the first class breaks a limit: 40 is above 30, while 18 equals its limit and passes.
    // The components 18+18+4 also make 40, so K02 stays silent.
    klassen(vu, {40, 0, 0, 18, 18, 4, 0, 0});
    vu.setze_anz_unterbr_kunden_direkt(7);
    CQString text("");
    EXPECT_FALSE(vu.pruefe_oe(text));
    EXPECT_EQ(text, "K01 : 40 Kunden der Klasse regional städtisch über 30 des Netzes, Stufe 2" + ENDE);
    EXPECT_EQ(vu.gib_anz_unterbr_kunden_direkt(), 7u);

    // Three findings at once: 31 above 30, 19 above 18, and 31 unequal to 19. The K01 messages
    // come in class order, before K02.
    klassen(vu, {0, 0, 31, 0, 0, 0, 0, 19});
    text = CQString("");
    EXPECT_FALSE(vu.pruefe_oe(text));
    EXPECT_EQ(text, "K01 : 31 Kunden der Klasse regional ländlich über 30 des Netzes, Stufe 2" + ENDE +
                        "K01 : 19 Kunden der Klasse Komp. Sonstige über 18 des Netzes, Stufe 2" + ENDE +
                        "K02 : regional 31 ungleich Komponenten 19, Stufe 2" + ENDE);
}

TEST_F(VuPruefungTest, MissingRuleTextLeavesCodeAndEnd)
{
    CStoerungen::leere();
    EXPECT_EQ(gib_stoerungsregel_meldung(3, CQString("K02"), {"1", "2", "3"}), "K02 : " + ENDE);
    // Values are filled in one pass: a value holding a placeholder stays.
    CStoerungen::importiere_regeln(CQString(""), datei("ob2.inf", "K02;%1 und %2\n"), CQString(""), true);
    // Filling the values one after the other would replace the %2 brought in by the first value
    // and give "ab und b".
    EXPECT_EQ(gib_stoerungsregel_meldung(3, CQString("K02"), {"a%2", "b"}), "K02 : a%2 und b" + ENDE);
}

class VuNetzentgeltTest : public vu_test::VuTest {
protected:
    VuNetzentgeltTest() : ffaktoren(CInfoBasis::gib_netzentgeltfaktoren()) {}
    ~VuNetzentgeltTest() override { CInfoBasis::setze_netzentgeltfaktoren(ffaktoren); }

    // A VDN-relevant scheme-B fault of 2016 with one stage of `sekunden`.
    CVersorgungsstufen& fall(int spg, int sekunden)
    {
        CStoerung& st = stoerung(1, spg, 2016);
        CVersorgungsstufen& vu = stufe(st, "01.02.2016 10:00:00", nullptr);
        // The end is worked out from the begin, so a test can sit exactly on a limit given in
        // seconds.
        CZeitVDN ende("01.02.2016 10:00:00");
        ende.addiere_sekunden(sekunden);
        vu.setze_ende_direkt(ende);
        return vu;
    }

    // The factors as found before the test, restored by the destructor because
    // setze_netzentgeltfaktoren replaces shared state.
    std::map<CQString, double> ffaktoren;
};

TEST_F(VuNetzentgeltTest, WeightOfTheCountingKind)
{
    struct Fall {
        bool hg;
        bool geplant;
        int anlass;
        int fehlerort;
        double gewicht;
    };
    // Selection 8 is the only one weighted here. Force majeure counts 0, and so does a planned
    // fault with cause 49. Location 24 halves a planned fault but removes an unplanned one. Cause
    // 49 leaves an unplanned fault at 1.0.
    for (const Fall& f : {Fall{true, false, 0, 0, 0.0}, Fall{false, true, 49, 0, 0.0}, Fall{false, true, 3, 24, 0.5},
                          Fall{false, false, 3, 24, 0.0}, Fall{false, false, 3, 0, 1.0}, Fall{false, false, 49, 0, 1.0}}) {
        CVersorgungsstufen& vu = fall(0, 240);
        CStoerung& st = *vu.gib_stoerung();
        if (f.hg) st.setze_hg(1);
        st.setze_anlass_nr(f.anlass);
        stoerung_test::setze_geplant(st, f.geplant);
        st.neuer_fehlerort(true)->setze_ltg(f.fehlerort);
        EXPECT_EQ(vu.gib_gewichtung(8), f.gewicht) << f.hg << f.geplant << " " << f.anlass << " " << f.fehlerort;
        for (int art : {0, 1, 7, 9}) EXPECT_EQ(vu.gib_gewichtung(art), 1.0);
    }
}

TEST_F(VuNetzentgeltTest, LossOfALowVoltageStage)
{
    kunde(3);
    CVersorgungsstufen& vu = fall(0, 240);
    vu.setze_ausgef_kundenmin(600);
    // 600 customer-minutes times 0.19; the planned fault below counts half, 300 times 0.19.
    EXPECT_NEAR(vu.gib_netzentgeltverlust(), 114.0, 1e-9);
    stoerung_test::setze_geplant(*vu.gib_stoerung(), true);
    EXPECT_NEAR(vu.gib_netzentgeltverlust(), 57.0, 1e-9);
    stoerung_test::setze_geplant(*vu.gib_stoerung(), false);
    vu.setze_ausgef_kundenmin(99999999.0);  // no customers: nothing lost
    EXPECT_EQ(vu.gib_netzentgeltverlust(), 0.0);

    // A stage of 180 s is still too short to count, while the 240 s above are enough.
    CVersorgungsstufen& kurz = fall(0, 180);
    kurz.setze_ausgef_kundenmin(600);
    EXPECT_EQ(kurz.gib_netzentgeltverlust(), 0.0);
}

TEST_F(VuNetzentgeltTest, LossIsZeroForExcludedFaultsAndStages)
{
    struct Fall {
        const char* was;
        void (*aendere)(CStoerung&, CVersorgungsstufen&);
    };
    // Each entry changes one property of a fault that had a loss before, so the zero can only come
    // from that change. Cause 49 is excluded here although the unplanned fault keeps a weight of
    // 1.0 for selection 8.
    const Fall faelle[] = {
        {"fault not VDN-relevant", [](CStoerung& st, CVersorgungsstufen&) { st.setze_vdnrelevant(false); }},
        {"force majeure", [](CStoerung& st, CVersorgungsstufen&) { st.setze_hg(1); }},
        {"feedback cause", [](CStoerung& st, CVersorgungsstufen&) { st.setze_anlass_nr(49); }},
        {"excepted location", [](CStoerung& st, CVersorgungsstufen&) { st.neuer_fehlerort(true)->setze_ltg(26); }},
        {"stage not VDN-relevant", [](CStoerung&, CVersorgungsstufen& vu) { vu.setze_vdnrelevant(false); }},
        {"redistributor", [](CStoerung&, CVersorgungsstufen& vu) { vu.setze_vutyp(2); }},
        {"type 3", [](CStoerung&, CVersorgungsstufen& vu) { vu.setze_vutyp(3); }},
    };
    for (const Fall& f : faelle) {
        CVersorgungsstufen& vu = fall(0, 240);
        vu.setze_ausgef_kundenmin(600);
        ASSERT_GT(vu.gib_netzentgeltverlust(), 0.0) << f.was;
        f.aendere(*vu.gib_stoerung(), vu);
        EXPECT_EQ(vu.gib_netzentgeltverlust(), 0.0) << f.was;
    }
    // Switched on only after the loop, because the force majeure case there expects a loss of 0.
    // With it the full 600 times 0.19 is due.
    einstellung("/Orvesta/Zevav/netzentgeltberechnen_bei_HG", true);
    CVersorgungsstufen& hg = fall(0, 240);
    hg.setze_ausgef_kundenmin(600);
    hg.gib_stoerung()->setze_hg(1);
    EXPECT_NEAR(hg.gib_netzentgeltverlust(), 114.0, 1e-9);

    // Both minute values are set, so the zero comes from the voltage level and not from a missing
    // amount.
    CVersorgungsstufen& hs = fall(E_SPG_110KV, 240);
    hs.setze_ausgef_kundenmin(600);
    hs.setze_ausgef_mvamin(600);
    EXPECT_EQ(hs.gib_netzentgeltverlust(), 0.0);
}

TEST_F(VuNetzentgeltTest, MediumVoltageLossUsesTheOperatorsFactor)
{
    einstellung("/Orvesta/Unterbrocheneenergie", true);
    CVersorgungsstufen& vu = fall(E_SPG_20KV, 240);
    vu.setze_ausgef_mvamin(10.0);
    EXPECT_EQ(vu.gib_netzentgeltverlust(), 0.0);  // no factor for the operator
    // The key joins the year of the fault with the operator number; a factor of 3.0 then gives 10
    // times 3.0 times 0.19, which is 5.7.
    CInfoBasis::setze_netzentgeltfaktoren({{gib_netzentgelt_schluessel(2016, CQString("100")), 3.0}});
    EXPECT_NEAR(vu.gib_netzentgeltverlust(), 10.0 * 3.0 * 0.19, 1e-9);
    vu.setze_ausgef_mvamin(99999999.0);
    EXPECT_EQ(vu.gib_netzentgeltverlust(), 0.0);
}

}  // namespace
