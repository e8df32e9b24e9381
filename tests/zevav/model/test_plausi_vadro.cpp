/*
 * Runs plausi_evu, the checks tied to customer version 1, on faults built in memory. ms_stoerung()
 * and ms_ort() deliver a fault and a location without findings, from which a test takes away or
 * changes single values. evu() returns the collected messages, which are compared as one text, so
 * their order is tested along with their content. Rules outside a test's subject have to be
 * satisfied too, which is why many tests fill in texts they never look at.
 */
#include "tests/zevav/model/zusatz_testhilfe.h"
#include "zevav/model/schadencodes.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using namespace zusatz_test;

class PlausiVadroTest : public ZusatzTest {
protected:
    // A new fixture is built for each test, so a test may switch to another customer version
    // without affecting the next one.
    PlausiVadroTest() { kunde(1); }

    // Besides returning the text, each call verifies that the result, the empty text and slot 1 of
    // the status vector agree.
    static QString evu(CStoerung& st)
    {
        CQString text("");
        const bool ok = plausi_evu(st, text);
        EXPECT_EQ(ok, QString(text).isEmpty());
        EXPECT_EQ(st.gib_pruefstatus_vek().at(1), ok);
        return text;
    }
    // A medium-voltage fault of a scheme-B network without fault-level
    // findings.
    CStoerung& ms_stoerung(int netzschema = 1)
    {
        CStoerung& st = stoerung(1, 2, 2023, netzschema);
        // These values keep the fault-level messages away. FaultLevel builds its fault without
        // them and gets KU_VADRO_22 and KU_VADRO_12.
        st.setze_droenmel_betriebsstelle(CQString("Betrieb"));
        st.setze_anlass_nr(1);
        st.setze_te(CZeitVDN("01.06.2023 12:00:00"));
        return st;
    }
    // A medium-voltage location without findings.
    static CVDNFehlerort& ms_ort(CStoerung& st)
    {
        CVDNFehlerort& fe = ort(st);
        fe.fbetriebsmittelname = CQString("Trafo 1");
        fe.setze_impedanz(1.5);
        // The tab separates two parts of one text, and both are filled here.
        fe.fuwsw = CQString("UW Nord\tUW1");
        fe.fnetzgrp = CQString("N1");
        // The value 2 marks the location as not damaged, so no damage kinds are expected. Tests
        // that need them set 1.
        fe.setze_schaden(2);
        return fe;
    }
    // The texts the medium-voltage stage rules ask for.
    static void beschrifte(CVersorgungsstufen& vu)
    {
        // A stage with none of these four texts gives KU_VADRO_18 to KU_VADRO_21, one message for
        // each; with gemeinde and uw filled, 20 and 21 remain.
        vu.setze_gemeinde(CQString("G"));
        vu.setze_uw(CQString("U"));
        vu.setze_abgang(CQString("A"));
        vu.setze_droenmel_station_text(CQString("S"));
    }
    static void schaden(CVDNFehlerort& fe, int slot, const char* code)
    {
        // Kind and number go into the same slot, and the tests count slots from 1. The code is
        // first translated into the internal kind.
        fe.setze_schadenart_direkt(slot, gib_schaeden_zu_code(code));
        fe.setze_anzschaden_direkt(slot, 1);
    }
};

TEST_F(PlausiVadroTest, FaultLevel)
{
    CStoerung& st = stoerung(1, 2, 2023);
    st.setze_anlass_nr(1);
    st.setze_unterbrechung(0);
    st.setze_auswirkung(2);
    // Lies an hour before the default begin of 10:00, which causes KU_VADRO_12 as long as the end
    // test applies.
    st.setze_te(CZeitVDN("01.06.2023 09:00:00"));
    EXPECT_EQ(evu(st), b("KU_VADRO_22") + b("KU_VADRO_12"));
    // Removed automatically, or a scheme-A network: no end test.
    st.setze_auswirkung(1);
    EXPECT_EQ(evu(st), b("KU_VADRO_22"));
    st.setze_auswirkung(2);
    // Replaces the network by one with the same key but scheme 0; the value 2 was restored just
    // before, so the scheme alone makes the difference.
    st.setze_gg(netz_test::netz(st.gib_schluessel(), 0));
    EXPECT_EQ(evu(st), b("KU_VADRO_22"));
    // Not VDN-relevant: nothing asked.
    st.setze_vdnrelevant(false);
    EXPECT_EQ(evu(st), QString());
}

TEST_F(PlausiVadroTest, EnteredAgainstComputedPower)
{
    struct Fall {
        double eingabe;
        double stufe;
        bool meldung;
    };
    // An entered figure above the computed one reports, as 3.0 against 2.5 does. A smaller one
    // passes, as 1.0 does, but zero reports when the stages give a value. A positive entry without
    // stages reports too.
    const std::vector<Fall> faelle = {
        {0.0, 2.5, true}, {2.5, NGD, true}, {NGD, NGD, false}, {0.0, NGD, false},
        {3.0, 2.5, true}, {2.5, 2.5, false}, {1.0, 2.5, false},
    };
    for (const Fall& f : faelle) {
        CStoerung& st = ms_stoerung();
        st.setze_vadroausfall(f.eingabe);
        if (f.stufe != NGD) {
            CVersorgungsstufen& vu = stufe(st);
            vu.setze_unterbr_scheinleistung_direkt(f.stufe);
            beschrifte(vu);
        }
        EXPECT_EQ(evu(st), f.meldung ? b("KU_VADRO_13") : QString()) << f.eingabe << " " << f.stufe;
    }
}

TEST_F(PlausiVadroTest, LocationTexts)
{
    CStoerung& ns = stoerung(1, 0, 2023, 0);
    ort(ns);
    CVDNFehlerort& voll = ort(ns);
    // The first part before the tab is empty, and the second alone is enough. The four messages
    // expected below thus stem from the empty location.
    voll.fzwischenstat = CQString("\tZK");
    voll.fgemeinde = CQString("Gemeinde");
    voll.fundstat = CQString("US\tUK");
    voll.fbetriebsmittelname = CQString("Kabel");
    voll.fbetriebsmittelkenn = CQString("K7");
    EXPECT_EQ(evu(ns), b("KU_VADRO_05") + b("KU_VADRO_06") + b("KU_VADRO_07") + b("KU_VADRO_08"));

    CStoerung& ms = ms_stoerung();
    CVDNFehlerort& fe = ort(ms);
    fe.fuwsw = CQString("UW Nord");
    fe.setze_ltg(11);
    fe.setze_schaden(1);
    schaden(fe, 1, "301");
    EXPECT_EQ(evu(ms), b("KU_VADRO_02") + b("KU_VADRO_03") + b("KU_VADRO_01") + b("KU_VADRO_04") +
                           b("KU_VADRO_16") + b("KU_VADRO_17") + b("KU_VADRO_23"));
    // A feedback cause needs no equipment name; high voltage asks no
    // medium-voltage texts.
    ms.setze_anlass_nr(41);
    // Impedance and the change of ltg from 11 to 3 remove KU_VADRO_03 and KU_VADRO_23, while the
    // feedback cause removes KU_VADRO_02.
    fe.setze_impedanz(2.0);
    fe.setze_ltg(3);
    EXPECT_EQ(evu(ms), b("KU_VADRO_01") + b("KU_VADRO_04") + b("KU_VADRO_16") + b("KU_VADRO_17"));
    CStoerung& hs = stoerung(1, 5, 2023, 0);
    hs.setze_anlass_nr(1);
    ort(hs).setze_impedanz(2.0);
    EXPECT_EQ(evu(hs), b("KU_VADRO_02"));
}

TEST_F(PlausiVadroTest, DamagesFitTheLocation)
{
    struct Fall {
        const char* was;
        int netzschema;
        int schaden;
        int ltg;
        int t1;
        std::vector<const char*> codes;
        QString erwartet;
    };
    // An overhead line needs a damage of group 0 to 2, a cable one of group 3 and a station one of
    // group 4 to 9, going by the first digit of the code. One fitting code is enough: "301" alone
    // reports on a line, "301" with "101" does not.
    const std::vector<Fall> faelle = {
        {"no damage, scheme A", 0, 1, 3, NG, {}, QString()},
        {"no damage, scheme B", 1, 1, 3, NG, {}, b("KU_VADRO_09")},
        {"line with a cable damage", 1, 1, 2, NG, {"301"}, b("KU_VADRO_10")},
        {"line with a line damage", 1, 1, 2, NG, {"301", "101"}, QString()},
        {"cable with a line damage", 1, 1, 3, NG, {"101"}, b("KU_VADRO_11")},
        {"cable with a cable damage", 1, 1, 3, NG, {"310"}, QString()},
        {"station with a cable damage", 1, 1, NG, 3, {"310"}, b("KU_VADRO_15")},
        {"station with a station damage", 1, 1, NG, 8, {"500"}, QString()},
        {"not damaged but with damages", 1, 2, 3, NG, {"310"}, b("KU_VADRO_14")},
        // Scheme A asks the kind of the damages even without the mark.
        {"scheme A, not marked", 0, 2, 3, NG, {"101"}, b("KU_VADRO_11")},
        {"scheme A, not marked, none", 0, 2, 3, NG, {}, QString()},
    };
    for (const Fall& f : faelle) {
        CStoerung& st = ms_stoerung(f.netzschema);
        CVDNFehlerort& fe = ms_ort(st);
        fe.fzwischenstat = CQString("ZS");
        fe.fundstat = CQString("US");
        fe.setze_schaden(static_cast<uint32_t>(f.schaden));
        // Each row sets either ltg or t1 and leaves the other at NG; with ltg unset the location
        // counts as a station.
        fe.setze_ltg(f.ltg);
        fe.setze_t1(f.t1);
        int slot = 1;
        for (const char* code : f.codes) schaden(fe, slot++, code);
        EXPECT_EQ(evu(st), f.erwartet) << f.was;
    }
}

TEST_F(PlausiVadroTest, DamageGroupsOfCustomerVersion1)
{
    // Two damage kinds count as station damages for this customer only.
    for (int art : {98, 99}) {
        EXPECT_TRUE(ist_schaden_gruppe_4_9(art)) << art;
        EXPECT_FALSE(ist_schaden_gruppe_3(art)) << art;
    }
    kunde(0);
    // For other customers the first digit of the damage code decides whether the kind belongs to
    // group 3.
    for (int art : {98, 99}) EXPECT_EQ(ist_schaden_gruppe_3(art), gib_vdn_schaeden(art)[0] == '3') << art;
    EXPECT_TRUE(ist_schaden_gruppe_0_2(gib_schaeden_zu_code("210")));
    EXPECT_TRUE(ist_schaden_gruppe_4_9(gib_schaeden_zu_code("911")));
    for (int art : {NG, -1, 179}) {
        EXPECT_FALSE(ist_schaden_gruppe_0_2(art));
        EXPECT_FALSE(ist_schaden_gruppe_3(art));
        EXPECT_FALSE(ist_schaden_gruppe_4_9(art));
    }
}

TEST_F(PlausiVadroTest, MediumVoltageStages)
{
    CStoerung& st = ms_stoerung();
    stufe(st, "01.06.2023 11:00:00", "01.06.2023 12:00:00");
    CVersorgungsstufen& erste = stufe(st, "01.06.2023 10:00:00", "01.06.2023 12:00:00");
    erste.setze_gemeinde(CQString("G"));
    erste.setze_uw(CQString("U"));
    // This stage is skipped by the rules but still takes number 1. The messages follow the list
    // order, so number 3, added first, comes before number 2.
    stufe(st).setze_vdnrelevant(false);
    // Numbered among all stages by begin and end.
    EXPECT_EQ(evu(st), b("KU_VADRO_18", {"3"}) + b("KU_VADRO_19", {"3"}) + b("KU_VADRO_20", {"3"}) +
                           b("KU_VADRO_21", {"3"}) + b("KU_VADRO_20", {"2"}) + b("KU_VADRO_21", {"2"}));
}

TEST_F(PlausiVadroTest, ExternalInfluenceAndMessageNumbers)
{
    CStoerung& st = ms_stoerung();
    st.setze_anlass_nr(14);
    ms_ort(st).setze_ursache(3);
    ms_ort(st).setze_ursache(NG);
    EXPECT_EQ(evu(st), b("KU_VADRO_31") + b("KU_VADRO_26") + b("KU_VADRO_32") + b("KU_VADRO_30"));
    st.setze_bemerkung(CQString("Bagger"));
    st.gib_fehlerorte()[0]->setze_ursache(14);
    st.gib_fehlerorte()[1]->setze_ursache(14);
    // The first location still has no message number, so one number in the fault is enough.
    st.gib_fehlerorte()[1]->fmeldnum = CQString("1");
    EXPECT_EQ(evu(st), QString());

    // Every voltage level: a repeated number, except "9999".
    CStoerung& ns = stoerung(1, 0, 2023, 0);
    // The first "4711" is free and each repetition reports, so three of them give two messages.
    // The repeated "9999" gives none.
    for (const char* nummer : {"4711", "9999", "4711", "9999", "4711", ""}) {
        CVDNFehlerort& fe = ort(ns);
        fe.fmeldnum = CQString(nummer);
        fe.fzwischenstat = CQString("Z");
        fe.fundstat = CQString("U");
        fe.fbetriebsmittelname = CQString("B");
        fe.fbetriebsmittelkenn = CQString("K");
    }
    EXPECT_EQ(evu(ns), b("KU_VADRO_27") + b("KU_VADRO_27"));
    // Low voltage, cause "20": a remark.
    ns.setze_anlass_nr(13);
    EXPECT_EQ(evu(ns), b("KU_VADRO_27") + b("KU_VADRO_27") + b("KU_VADRO_28"));
}

TEST_F(PlausiVadroTest, PlannedNeedsARemarkWhenLarge)
{
    struct Fall {
        const char* ende;
        double mva;
        bool meldung;
    };
    // 0.4 MVA: 17999 s give 119.99 MVA-minutes.
    const std::vector<Fall> faelle = {
        {"01.06.2023 14:59:59", 0.4, false},
        {"01.06.2023 15:00:00", 0.4, true},
        {"01.06.2023 10:25:00", 6.0, true},
        {"01.06.2023 10:24:59", 6.0, false},
    };
    for (const Fall& f : faelle) {
        CStoerung& st = ms_stoerung();
        st.setze_anlass_nr(45);
        CVersorgungsstufen& vu = stufe(st, "01.06.2023 10:00:00", f.ende);
        vu.setze_unterbr_scheinleistung_direkt(f.mva);
        // The entered power equals the computed one, which keeps KU_VADRO_13 out of the result.
        st.setze_vadroausfall(f.mva);
        beschrifte(vu);
        EXPECT_EQ(evu(st), f.meldung ? b("KU_VADRO_29") : QString()) << f.ende << " " << f.mva;
        st.setze_bemerkung(CQString("angekuendigt"));
        EXPECT_EQ(evu(st), QString());
    }
    // Without stages neither figure is known: no remark asked.
    CStoerung& st = ms_stoerung();
    st.setze_anlass_nr(45);
    st.setze_vadroausfall(NGD);
    EXPECT_EQ(evu(st), QString());
}

TEST_F(PlausiVadroTest, DuplicatedStages)
{
    CStoerung& st = ms_stoerung();
    // The numbers 4 and 9 differ from the positions 1 and 2, which shows that KU_VADRO_25 names
    // the stages by their own number.
    for (int nr : {4, 9}) {
        CVersorgungsstufen& vu = stufe(st);
        vu.setze_nr(nr);
        // "%2" looks like a QString placeholder; the expected message must still contain the two
        // numbers and nothing from this text.
        vu.setze_sttext(CQString("Station %2"));
        beschrifte(vu);
    }
    EXPECT_EQ(evu(st), b("KU_VADRO_25", {"4", "9"}));
}

}  // namespace
