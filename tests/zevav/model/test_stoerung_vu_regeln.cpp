/*
 * Pins down what a CStoerung derives from its supply interruption stages: how they are grouped,
 * which stage types are permitted, how many stages count, how long they last, whether an outage
 * value exists and whether two stages are duplicates. The tests get a fault from stoerung(mode,
 * voltage group, year), add stages through vu() and then compare the answers of the fault. Since
 * vu() hands back a reference, a test can change one property of a stage and ask again, which
 * isolates the rule under test. The customer number, the supply mode setting and the rules loaded
 * into CStoerungen lie outside the fault, so the tests that depend on them set them first.
 */
#include "tests/zevav/model/vu_testhilfe.h"
#include "zevav/model/cstoerungen.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

// A stage value equal to this number counts as not entered: AusfallwertMittelspannungMitLeistung
// replaces 10.0 by it, and the fault stops reporting an outage value.
constexpr double NGD = 99999999.0;

class StoerungVuRegelnTest : public vu_test::VuTest {
protected:
    // CStoerungen is reached through static calls, so what DoppelteStufen imports would outlive
    // the fixture; emptying it here keeps one test from influencing the next.
    ~StoerungVuRegelnTest() override { CStoerungen::leere(); }

    // Lets the base fixture's stufe() create the stage inside the fault and then sets its type. A
    // null end leaves the stage open. The returned reference stays in use while further stages are
    // added, as AnzahlStufen does with its five stages.
    static CVersorgungsstufen& vu(CStoerung& st, const char* beginn, const char* ende, int typ = 0)
    {
        CVersorgungsstufen& v = stufe(st, beginn, ende);
        v.setze_vutyp(typ);
        return v;
    }
};

// Two stages that overlap in time give 2. Stages that merely touch (one ends at 11:00, the next
// begins at 11:00) give 1, and so does an overlap in which one stage has no end.
TEST_F(StoerungVuRegelnTest, GruppierungNachUeberlappung)
{
    struct Fall {
        const char* was;
        std::vector<std::pair<const char*, const char*>> zeiten;
        unsigned erwartet;
    };
    const std::vector<Fall> faelle = {
        {"overlap", {{"01.02.2023 10:00:00", "01.02.2023 11:00:00"}, {"01.02.2023 10:30:00", "01.02.2023 12:00:00"}}, 2},
        {"overlap reversed",
         {{"01.02.2023 10:30:00", "01.02.2023 12:00:00"}, {"01.02.2023 10:00:00", "01.02.2023 11:00:00"}},
         2},
        {"touching", {{"01.02.2023 10:00:00", "01.02.2023 11:00:00"}, {"01.02.2023 11:00:00", "01.02.2023 12:00:00"}}, 1},
        {"overlap with an open stage",
         {{"01.02.2023 10:00:00", nullptr}, {"01.02.2023 10:30:00", "01.02.2023 12:00:00"}},
         1},
    };
    // With this setting on, a fault with a single stage gives 2, as the next test shows. The 1
    // expected for touching stages therefore proves that the times decide once there are two
    // stages.
    setze_versorgungsmodus_us(true);
    for (const Fall& f : faelle) {
        CStoerung& st = stoerung(0, 2, 2023);
        // Stages are added in the order of the table, so the reversed case shows that the result
        // does not depend on the order of entry.
        for (const auto& z : f.zeiten) vu(st, z.first, z.second);
        st.bestimme_vu_gruppierung();
        EXPECT_EQ(st.gib_vu_gruppiert_nach_stationen(), f.erwartet) << f.was;
    }
}

TEST_F(StoerungVuRegelnTest, GruppierungNachModusUndEinstellung)
{
    struct Fall {
        int modus;
        int stufen;
        bool versorgungsmodus;
        unsigned erwartet;
    };
    // In mode 0 with no stage or one stage the setting decides: 2 when it is on, 1 when it is off.
    // Modes 2 and 3 give 2 although it is off, and mode 1 gives 1 although it is on.
    for (const Fall& f : {Fall{0, 1, true, 2}, Fall{0, 1, false, 1}, Fall{0, 0, true, 2}, Fall{0, 0, false, 1},
                          Fall{3, 1, false, 2}, Fall{2, 2, false, 2}, Fall{1, 2, true, 1}, Fall{4, 1, false, 1}}) {
        setze_versorgungsmodus_us(f.versorgungsmodus);
        CStoerung& st = stoerung(f.modus, 2, 2023);
        for (int i = 0; i < f.stufen; ++i) vu(st, "01.02.2023 10:00:00", "01.02.2023 10:10:00");
        // The loop gave both stages the same times, which would be an overlap. Moving the second
        // one to 10:10 until 10:20 makes them touch, so the overlap rule cannot produce the
        // expected value.
        if (f.stufen == 2) st.gib_versorgungsstufen()[1]->setze_beginn_direkt(CZeitVDN("01.02.2023 10:10:00"));
        if (f.stufen == 2) st.gib_versorgungsstufen()[1]->setze_ende_direkt(CZeitVDN("01.02.2023 10:20:00"));
        st.bestimme_vu_gruppierung();
        EXPECT_EQ(st.gib_vu_gruppiert_nach_stationen(), f.erwartet) << f.modus << " " << f.stufen;
    }
}

TEST_F(StoerungVuRegelnTest, ErlaubteTypenJeErfassungsschema)
{
    struct Fall {
        int modus;
        int spg;
        uint32_t netzjahr;  // 0: no network linked
        unsigned kunde;
        std::vector<int> typen;
        QStringList texte;
    };
    // Type 0 has a text that follows the voltage group: LV for 0, ONS-Trafo for 2, Netz-Trafo for
    // 5. In mode 0 type 2 is offered with a network of 2023 or with none, but not with one of
    // 2010. Customer 33 adds type 3. In mode 4 the order matters as well: low voltage lists 4
    // before 0.
    const std::vector<Fall> faelle = {
        {0, 2, 2023, 0, {0, 1, 2}, {"ONS-Trafo", "LV-Trafo", "Weiterverteiler"}},
        {0, 2, 2023, 33, {0, 1, 2, 3}, {"ONS-Trafo", "LV-Trafo", "Weiterverteiler", "Erzeugungsanlage"}},
        {0, 0, 2023, 0, {0, 2}, {"LV", "Weiterverteiler"}},
        {0, 5, 0, 0, {0, 1, 2}, {"Netz-Trafo", "LV-Trafo", "Weiterverteiler"}},
        // Mode rule does not hold (network of 2010).
        {0, 2, 2010, 0, {0, 1}, {"ONS-Trafo", "LV-Trafo"}},
        {0, 0, 2010, 0, {0}, {"LV"}},
        {3, 2, 2010, 0, {0, 1}, {"ONS-Trafo", "LV-Trafo"}},
        {2, 5, 2010, 0, {0}, {"Netz-Trafo"}},
        {2, 0, 2010, 0, {0}, {"LV"}},
        {1, 5, 2010, 33, {0, 1, 3}, {"Netz-Trafo", "LV-Trafo", "Erzeugungsanlage"}},
        {4, 2, 2023, 0, {0, 1, 3}, {"ONS-Trafo", "LV-Tr./sonst. LV", "Einspeiser"}},
        {4, 0, 2023, 0, {4, 0}, {"LV-Abgang", "LV"}},
        {4, 0, 0, 0, {4, 0}, {"LV-Abgang", "LV"}},
    };
    for (const Fall& f : faelle) {
        // Set again for each case, including back to 0, so that the extra type of customer 33 does
        // not reach the following rows.
        kunde(f.kunde);
        CStoerung& st = stoerung(f.modus, f.spg, 2023);
        // The fault stays in 2023 in all cases; the year varies only in the key of the linked
        // network, so a changed list comes from the network and not from the fault.
        if (f.netzjahr) st.setze_gg(netz_test::netz(netz_test::schluessel(f.spg, "100", "1", f.netzjahr), 0));
        EXPECT_EQ(st.gib_erlaubte_vutypen(), f.typen) << f.modus << " " << f.spg << " " << f.netzjahr;
        EXPECT_EQ(st.gib_erlaubte_vutyp_texte(), f.texte) << f.modus << " " << f.spg;
        // The selection pairs type and text, and position i must agree with position i of the two
        // separate lists.
        const auto auswahl = st.gib_erlaubte_vutyp_auswahl();
        // Stops the test on a size mismatch, because the at() calls below would otherwise read
        // past the end.
        ASSERT_EQ(auswahl.size(), f.typen.size());
        for (size_t i = 0; i < f.typen.size(); ++i) {
            EXPECT_EQ(auswahl.at(static_cast<int>(i)).first, f.typen[i]);
            EXPECT_EQ(QString(auswahl.at(static_cast<int>(i)).second), f.texte.at(static_cast<int>(i)));
        }
    }
}

// In mode 4 at low voltage one addition of 1.0 to network value 8 removes type 0 and leaves type 4
// alone; a second addition brings type 0 back.
TEST_F(StoerungVuRegelnTest, NiederspannungSchemaIOhneTyp0BeiNetzwert8)
{
    CStoerung& st = stoerung(4, 0, 2023);
    auto n = netz_test::netz(st.gib_schluessel(), 0);
    n->addiere_vdn_netzwert(8, 1.0);
    st.setze_gg(n);
    EXPECT_EQ(st.gib_erlaubte_vutypen(), std::vector<int>{4});
    EXPECT_EQ(st.gib_erlaubte_vutyp_texte(), QStringList{"LV-Abgang"});
    // The network is changed after it was linked, and the answer must follow. A list cached in the
    // fault at setze_gg would fail here.
    n->addiere_vdn_netzwert(8, 1.0);
    EXPECT_EQ(st.gib_erlaubte_vutypen(), (std::vector<int>{4, 0}));
}

TEST_F(StoerungVuRegelnTest, AnzahlStufen)
{
    CStoerung& st = stoerung(0, 2, 2023);
    CVersorgungsstufen& a = vu(st, "01.02.2023 10:00:00", "01.02.2023 10:10:00", 0);
    CVersorgungsstufen& b = vu(st, "01.02.2023 10:00:00", "01.02.2023 10:20:00", 0);
    CVersorgungsstufen& c = vu(st, "01.02.2023 10:00:00", "01.02.2023 10:30:00", 4);
    CVersorgungsstufen& d = vu(st, "01.02.2023 10:00:00", "01.02.2023 10:40:00", 3);
    CVersorgungsstufen& e = vu(st, "01.02.2023 10:00:00", "01.02.2023 10:40:00", 1);
    // This makes e the one stage that is left out of the counts, whatever its type.
    e.setze_vdnrelevant(false);
    // Stages a and b get the same station text and key, so the count of distinct stations must
    // take them as one.
    a.setze_sttext(CQString("Station A"));
    a.setze_stkennung(CQString("A\t1"));
    b.setze_sttext(CQString("Station A"));
    b.setze_stkennung(CQString("A\t1"));
    c.setze_sttext(CQString("Station C"));
    (void)d;
    // The first argument is a kind, not a stage type. Kind 0 takes all relevant stages, here a to
    // d; kind 1 takes type 0, which is a and b; kind 4 takes types 3 and 4 together, which is c
    // and d.
    EXPECT_EQ(st.gib_anzahl_vu(0, 0, false), 4u);
    EXPECT_EQ(st.gib_anzahl_vu(0, 0, true), 2u);  // A once, C, d has no key
    EXPECT_EQ(st.gib_anzahl_vu(1, 0, false), 2u);
    EXPECT_EQ(st.gib_anzahl_vu(4, 0, false), 2u);  // fvutyp 3 and 4
    EXPECT_EQ(st.gib_anzahl_vu(7, 0, false), 4u);  // kind 4 included
    // A relevant stage of type 2 raises the total for kind 0 from 4 to 5, while kind 7 stays at 4.
    vu(st, "01.02.2023 10:00:00", "01.02.2023 10:40:00", 2);
    EXPECT_EQ(st.gib_anzahl_vu(7, 0, false), 4u);  // kind 3 is not
    EXPECT_EQ(st.gib_anzahl_vu(0, 0, false), 5u);
    EXPECT_EQ(st.gib_anzahl_vu(2, 0, false), 0u);  // the type-1 stage is not relevant
    EXPECT_EQ(st.gib_anzahl_vu(5, 0, false), 0u);
    // With 4 as second argument the result equals the 5 obtained with 0 above, so it excludes none
    // of these stages.
    EXPECT_EQ(st.gib_anzahl_vu(0, 4, false), 5u);
}

TEST_F(StoerungVuRegelnTest, KuerzesteUndLaengsteStufe)
{
    CStoerung& st = stoerung(0, 2, 2023);
    // Without stages, and for an empty list, the duration is 0 and not a marker such as NGD.
    EXPECT_EQ(st.gib_min_vu_dauer(), 0u);
    EXPECT_EQ(st.gib_max_vu_dauer(), 0u);
    EXPECT_EQ(st.gib_min_vu_dauer({}), 0u);
    CVersorgungsstufen& a = vu(st, "01.02.2023 10:00:00", "01.02.2023 10:10:00");
    CVersorgungsstufen& b = vu(st, "01.02.2023 10:00:00", "01.02.2023 11:00:00");
    vu(st, "01.02.2023 10:00:00", "01.02.2023 10:05:00");
    // Durations are in seconds: the 5 minute stage gives 300, the one hour stage 3600.
    EXPECT_EQ(st.gib_min_vu_dauer(), 300u);
    EXPECT_EQ(st.gib_max_vu_dauer(), 3600u);
    // A list restricts the search to its members: of a (600) and b (3600) the shorter is 600,
    // although the fault also holds a stage of 300 seconds.
    EXPECT_EQ(st.gib_min_vu_dauer({&a, &b}), 600u);
    EXPECT_EQ(st.gib_max_vu_dauer({&a}), 600u);
}

TEST_F(StoerungVuRegelnTest, MonatDesBeginns)
{
    CStoerung& st = stoerung(0, 2, 2023);
    // The year passed at creation does not supply a begin, so the month is 0 until setze_ta is
    // called.
    EXPECT_EQ(st.gib_monat_ta(), 0);
    st.setze_ta(CZeitVDN("14.07.2023 10:00:00"));
    EXPECT_EQ(st.gib_monat_ta(), 7);
}

TEST_F(StoerungVuRegelnTest, AusfallwertGesetztJeEbene)
{
    struct Fall {
        int spg;
        int stufen;
        int gesetzt;  // 0 customers, 1 MVA, 2 stations, 3 MW minutes
        bool erwartet;
    };
    // Medium voltage: stations without power entered, so stations count.
    for (const Fall& f : {Fall{0, 1, 0, true}, Fall{0, 1, 3, false}, Fall{0, 2, 0, true}, Fall{0, 3, 0, false},
                          Fall{0, 0, 0, false}, Fall{2, 1, 2, true}, Fall{2, 1, 0, false}, Fall{5, 1, 3, true},
                          Fall{5, 1, 0, false}}) {
        CStoerung& st = stoerung(0, f.spg, 2023);
        for (int i = 0; i < f.stufen; ++i) {
            CVersorgungsstufen& v = vu(st, "01.02.2023 10:00:00", "01.02.2023 10:10:00");
            // The number of stations is entered in all cases and yet is no outage value by itself,
            // as medium voltage with customer minutes still gives false.
            v.setze_anz_unterbr_stationen_direkt(3);
            if (f.gesetzt == 0) v.setze_ausgef_kundenmin(10.0);
            if (f.gesetzt == 1) v.setze_ausgef_mvamin(10.0);
            if (f.gesetzt == 2) v.setze_ausgef_stationenmin(10.0);
            if (f.gesetzt == 3) v.setze_ausgef_mwmin(10.0);
        }
        EXPECT_EQ(st.ist_ausfallwert_gesetzt(), f.erwartet) << f.spg << " " << f.stufen << " " << f.gesetzt;
    }
}

TEST_F(StoerungVuRegelnTest, AusfallwertMittelspannungMitLeistung)
{
    CStoerung& st = stoerung(2, 2, 2023);  // Austrian scheme: power as entered
    // If the fault did not record power, station minutes would count and the expectations below
    // would fail for a different reason, so this is checked first.
    ASSERT_TRUE(st.erfasst_unterbrochene_leistung());
    CVersorgungsstufen& v = vu(st, "01.02.2023 10:00:00", "01.02.2023 10:10:00");
    // Once power is recorded, station minutes no longer suffice; the value in MVA minutes decides.
    v.setze_ausgef_stationenmin(10.0);
    EXPECT_FALSE(st.ist_ausfallwert_gesetzt());
    v.setze_ausgef_mvamin(10.0);
    EXPECT_TRUE(st.ist_ausfallwert_gesetzt());
    v.setze_ausgef_mvamin(NGD);
    EXPECT_FALSE(st.ist_ausfallwert_gesetzt());
}

TEST_F(StoerungVuRegelnTest, RelevanteStufenUndTypen)
{
    CStoerung& ns = stoerung(0, 0, 2023);
    EXPECT_FALSE(ns.hat_relevante_vu(0));
    EXPECT_TRUE(ns.hat_keine_stufe_lv_oder_wv());
    CVersorgungsstufen& a = vu(ns, "01.02.2023 10:00:00", "01.02.2023 10:10:00", 3);
    EXPECT_TRUE(ns.hat_relevante_vu(0));
    // These numbers differ from the kinds of gib_anzahl_vu, where 7 does count a type 3 stage.
    // Here type 3 answers to 9 and type 4 to 8, while 0 accepts either.
    EXPECT_FALSE(ns.hat_relevante_vu(7));
    EXPECT_FALSE(ns.hat_relevante_vu(8));
    EXPECT_TRUE(ns.hat_relevante_vu(9));
    a.setze_vutyp(4);
    EXPECT_TRUE(ns.hat_relevante_vu(8));
    EXPECT_TRUE(ns.hat_keine_stufe_lv_oder_wv());
    a.setze_vutyp(0);
    EXPECT_FALSE(ns.hat_keine_stufe_lv_oder_wv());
    // A stage that is not relevant is treated as absent, so the type 0 stage no longer counts as
    // LV and both answers flip back.
    a.setze_vdnrelevant(false);
    EXPECT_FALSE(ns.hat_relevante_vu(0));
    EXPECT_TRUE(ns.hat_keine_stufe_lv_oder_wv());

    CStoerung& ms = stoerung(0, 2, 2023);
    CVersorgungsstufen& b = vu(ms, "01.02.2023 10:00:00", "01.02.2023 10:10:00", 0);
    // Type 0 is LV at low voltage but a transformer at medium voltage, so the same type gives the
    // opposite answer here; type 2 is the one that counts.
    EXPECT_TRUE(ms.hat_keine_stufe_lv_oder_wv());
    b.setze_vutyp(2);
    EXPECT_FALSE(ms.hat_keine_stufe_lv_oder_wv());
}

TEST_F(StoerungVuRegelnTest, KategorieUndZeiten)
{
    CStoerung& st = stoerung(0, 2, 2023);
    CStoerung mit_anlass(0, 2);
    mit_anlass.setze_anlass_nr(47);
    EXPECT_FALSE(mit_anlass.hat_kategorie_und_vu_zeiten());
    CVersorgungsstufen& v = vu(mit_anlass, "01.02.2023 10:00:00", nullptr);
    // An open stage is not enough: the answer turns true only after its end has been set.
    EXPECT_FALSE(mit_anlass.hat_kategorie_und_vu_zeiten());
    v.setze_ende_direkt(CZeitVDN("01.02.2023 10:10:00"));
    EXPECT_TRUE(mit_anlass.hat_kategorie_und_vu_zeiten());
    // The stage is complete by now, so the false result comes from the cause number alone: 47 is
    // accepted, 13 is not.
    mit_anlass.setze_anlass_nr(13);
    EXPECT_FALSE(mit_anlass.hat_kategorie_und_vu_zeiten());
    EXPECT_FALSE(st.hat_kategorie_und_vu_zeiten());
}

TEST_F(StoerungVuRegelnTest, DoppelteStufen)
{
    // Supplies the message templates that the expected texts are built from; %1 and %2 receive the
    // numbers of the two stages.
    CStoerungen::importiere_regeln(CQString(""),
                                   datei("b.inf",
                                         "KU_VADRO_24;KU_VADRO_24 Stufe %1 = %2\n"
                                         "KU_VADRO_25;KU_VADRO_25 Stufe %1 = %2\n"),
                                   CQString(""), false);
    struct Fall {
        const char* was;
        int spg;
        bool gleich;
    };
    {
        CStoerung& ms = stoerung(0, 2, 2023);
        CVersorgungsstufen& s = vu(ms, "01.02.2023 10:00:00", "01.02.2023 10:10:00");
        CVersorgungsstufen& t = vu(ms, "01.02.2023 10:00:00", "01.02.2023 10:10:00");
        CVersorgungsstufen& u = vu(ms, "01.02.2023 10:00:00", "01.02.2023 10:10:00");
        s.setze_sttext(CQString("UW Nord"));
        t.setze_sttext(CQString("UW Nord"));
        // Only the station text sets u apart from s and t, so exactly one pair is reported.
        u.setze_sttext(CQString("UW Sued"));
        s.setze_nr(3);
        t.setze_nr(7);
        // The leading x shows that the message is appended to the text passed in and does not
        // replace it.
        CQString text("x");
        EXPECT_TRUE(ms.pruefe_doppelte_vu(text));
        // The doubled backslashes mean that the message ends in the characters backslash and n,
        // twice, and not in real line breaks.
        EXPECT_EQ(QString(text), QStringLiteral("xKU_VADRO_25 : KU_VADRO_25 Stufe 3 = 7\\n\\n"));
        // A different second: no duplicate.
        CZeitVDN ende(1, 2, 2023, 10, 10, 1, 0);
        t.setze_ende_direkt(ende);
        text = CQString("");
        EXPECT_FALSE(ms.pruefe_doppelte_vu(text));
        EXPECT_TRUE(text.isEmpty());
        // Restores the equal end time first, so that relevance is the only remaining reason for
        // finding no duplicate.
        t.setze_ende_direkt(s.gib_ende_direkt());
        t.setze_vdnrelevant(false);
        EXPECT_FALSE(ms.pruefe_doppelte_vu(text));
    }
    {
        CStoerung& ns = stoerung(0, 0, 2023);
        CVersorgungsstufen& s = vu(ns, "01.02.2023 10:00:00", "01.02.2023 10:10:00");
        CVersorgungsstufen& t = vu(ns, "01.02.2023 10:00:00", "01.02.2023 10:10:00");
        s.setze_nr(1);
        t.setze_nr(2);
        s.setze_anz_unterbr_kunden_direkt(10);
        t.setze_anz_unterbr_kunden_direkt(10);
        // At low voltage the key part after the tab is compared together with the customer count.
        // TS1 and TS2 before the tab and the station texts a and b differ, and the stages are
        // duplicates all the same.
        s.setze_stkennung(CQString("TS1\t42"));
        t.setze_stkennung(CQString("TS2\t42"));
        s.setze_sttext(CQString("a"));
        t.setze_sttext(CQString("b"));
        CQString text("");
        EXPECT_TRUE(ns.pruefe_doppelte_vu(text));
        EXPECT_EQ(QString(text), QStringLiteral("KU_VADRO_24 : KU_VADRO_24 Stufe 1 = 2\\n\\n"));
        // One customer more is enough to end the match; the count is set back before the key is
        // varied.
        t.setze_anz_unterbr_kunden_direkt(11);
        text = CQString("");
        EXPECT_FALSE(ns.pruefe_doppelte_vu(text));
        t.setze_anz_unterbr_kunden_direkt(10);
        t.setze_stkennung(CQString("TS1\t43"));
        EXPECT_FALSE(ns.pruefe_doppelte_vu(text));
        // Both without a station part: the default text compares equal.
        s.setze_stkennung(CQString("TS1"));
        t.setze_stkennung(CQString(""));
        EXPECT_TRUE(ns.pruefe_doppelte_vu(text));
    }
}

}  // namespace
