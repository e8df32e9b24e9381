/*
 * Tests the plausibility checks of a fault that depend on the customer version, along with the
 * zuvkenn and statistics checks and the VDN status kept on the fault. A rule test selects the
 * version with kunde(), builds a fault with locations and stages, and passes it to evu(), which
 * runs plausi_evu. The result is compared as one whole string, so both the set of fired rules and
 * their order matter. The expected texts come from ob(), a() or b(); under version 2, low voltage
 * faults expect a() and medium or high voltage faults b(). Later steps of a test often change the
 * same fault, so earlier settings still apply.
 */
#include "tests/zevav/model/zusatz_testhilfe.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using namespace zusatz_test;

// Value for the first placeholder of texts such as RS1. The year table below expects this list for
// 2012 and G_NEU for 2013, so the two constants mark both sides of that change of year.
const QString G_ALT = QStringLiteral("G0, G1, G2, G3, G4");
const QString G_NEU = QStringLiteral("G3, G4, G5, G6, G7, G8, G9");

// Holds the two helpers the tests share. They are static and keep nothing themselves: whatever
// carries over between steps sits in the fault or in the settings made through the base fixture.
class PlausiZusatzTest : public ZusatzTest {
protected:
    // Runs the check on an empty text and hands back what it wrote. The result is verified twice,
    // as return value and as the entry under key 1 of the status map; at() throws if the check
    // left no such entry.
    static QString evu(CStoerung& st, bool erwartet)
    {
        CQString text("");
        EXPECT_EQ(plausi_evu(st, text), erwartet);
        EXPECT_EQ(st.gib_pruefstatus_vek().at(1), erwartet);
        return text;
    }
    // A location that breaks none of the rules of customer version 2.
    static CVDNFehlerort& voller_ort(CStoerung& st)
    {
        // The reference stays in use after this call, and tests keep several of them while adding
        // further locations or stages, so adding an element must not move the ones already handed
        // out.
        CVDNFehlerort& fe = ort(st);
        // Cause, place and street answer RS1, RS20 and RS21 in turn. A test that wants exactly one
        // of these rules to fire clears or omits the matching value.
        fe.setze_ursache(3);
        fe.fort = CQString("Ort");
        fe.fstrasse = CQString("Strasse");
        return fe;
    }
};

TEST_F(PlausiZusatzTest, Version24LocationsThenStages)
{
    kunde(24);
    CStoerung& st = stoerung(1, 2, 2023);
    // The two locations are incomplete in different ways: this one has fuwsw but no fstkabk and a
    // damage without a count, the other has fstkabk but no fuwsw.
    CVDNFehlerort& eins = ort(st);
    eins.fuwsw = CQString("UW");
    eins.setze_schaden(1);
    CVDNFehlerort& zwei = ort(st);
    zwei.fstkabk = CQString("K1");
    stufe(st);
    stufe(st).setze_sttext(CQString("Station"));
    // RS05 is expected once although neither the first nor this third stage is given a sttext;
    // this one is marked as not VDN-relevant.
    stufe(st).setze_vdnrelevant(false);
    EXPECT_EQ(evu(st, false), ob("RS04") + ob("RS06") + ob("RS03") + ob("RS05"));

    // A damaged location with a damage count passes RS06.
    zwei.fuwsw = CQString("UW");
    eins.fstkabk = CQString("K2");
    eins.setze_schadenart_direkt(1, 5);
    eins.setze_anzschaden_direkt(1, 1);
    EXPECT_EQ(evu(st, false), ob("RS05"));

    // Switched off by the third mark only; two marks switch nothing off.
    st.setze_keine_plausi(CQString("001"));
    EXPECT_EQ(evu(st, true), QString());
    // "00" is too short to have a third mark, and "110" has a 0 there, so in both cases RS05 must
    // come back. Only "001" carries the mark that silences the check.
    st.setze_keine_plausi(CQString("00"));
    EXPECT_EQ(evu(st, false), ob("RS05"));
    st.setze_keine_plausi(CQString("110"));
    EXPECT_EQ(evu(st, false), ob("RS05"));
}

TEST_F(PlausiZusatzTest, NoUtilityRulesOrNotRelevant)
{
    kunde(24);
    // High voltage under scheme A is not VDN-relevant for the check.
    CStoerung& hs = stoerung(0, 5, 2023, 0);
    ort(hs);
    EXPECT_EQ(evu(hs, true), QString());

    CStoerung& ms = stoerung(1, 2, 2023);
    ort(ms);
    // The mark outlives this fault, so it is set back before the next case. Otherwise the pass
    // expected for customer version 7 would prove nothing about the version.
    setze_vu_merker(false);
    EXPECT_EQ(evu(ms, true), QString());
    setze_vu_merker(true);
    kunde(7);
    EXPECT_EQ(evu(ms, true), QString());
}

TEST_F(PlausiZusatzTest, Version2SwitchingFailureAndNetworkYear)
{
    kunde(2);
    // The last argument -1 creates the fault without a network record. With the location left
    // blank and the fault marked as not VDN-relevant, only the year rule can bring the check to
    // run.
    CStoerung& st = stoerung(1, 0, 2023, -1);
    st.setze_vdnrelevant(false);
    ort(st);
    st.setze_anlass_nr(1);
    st.setze_murvask_eintreffen(CZeitVDN("01.06.2023 10:30:00"));
    // No network record: the year rule holds and the check runs although
    // the fault is not VDN-relevant.
    EXPECT_EQ(evu(st, false), a("RS1", {G_NEU}) + a("RS20") + a("RS21"));
    // A switching failure silences all three texts at once. It must be taken back afterwards, or
    // the rows of the table below that expect texts would pass without any.
    st.setze_schaltversager(true);
    EXPECT_EQ(evu(st, true), QString());
    st.setze_schaltversager(false);

    // One row changes only the year and the scheme of the network; the blank location and the
    // other values of the fault stay as set above, which is why the same three codes recur.
    struct Fall {
        int schema;
        uint32_t jahr;
        QString erwartet;
    };
    const std::vector<Fall> faelle = {
        {1, 2012, a("RS1", {G_ALT}) + a("RS20") + a("RS21")},
        {1, 2013, a("RS1", {G_NEU}) + a("RS20") + a("RS21")},
        // Austrian scheme: the year rule does not hold.
        {3, 2013, QString()},
        {1, 2005, QString()},
    };
    for (const Fall& f : faelle) {
        // The year goes into the key first, because the network record is then built from that
        // key. In the reverse order the record would carry the year of the previous row.
        st.schluessel().jahr = f.jahr;
        st.setze_gg(netz_test::netz(st.gib_schluessel(), static_cast<uint32_t>(f.schema)));
        // An empty expected text stands for a passed check, so the return value is derived from
        // it: the rows for scheme 3 and for 2005 must return true, the other two false.
        EXPECT_EQ(evu(st, f.erwartet.isEmpty()), f.erwartet) << f.schema << " " << f.jahr;
    }
}

TEST_F(PlausiZusatzTest, Version2LowVoltageNotificationAndArrival)
{
    kunde(2);
    // A row describes one low voltage fault that begins on 1 June at 10:00. A null pointer for
    // bekanntgabe or eintreffen leaves that time unset, which is different from setting an early
    // one.
    struct Fall {
        const char* was;
        uint32_t jahr;
        int anlass;
        int art_bekanntgabe;
        const char* bekanntgabe;
        const char* eintreffen;
        bool vor_vu;
        // Joined without a separator before the comparison, since the check appends its texts
        // directly to each other. An empty list means the check passes.
        QStringList erwartet;
    };
    const QString g_neu = G_NEU;
    // The limits differ at equality: an arrival at 10:00:00 passes, a notice at 10:00:00 fires RS8
    // because it must lie before the begin. RS2 goes with notice kind 2 and RS3 with a missing
    // notice time, so kind 1 without a time yields RS3 alone. Cause 48 asks for a notice in 2023
    // but not in 2012, while 45 asks in both years.
    const std::vector<Fall> faelle = {
        {"unplanned, no arrival", 2023, 1, NG, nullptr, nullptr, false, {a("RS4", {g_neu})}},
        {"arrival before the begin", 2023, 1, NG, nullptr, "01.06.2023 09:50:00", false, {a("RS9", {g_neu})}},
        {"arrival before, marked so", 2023, 1, NG, nullptr, "01.06.2023 09:50:00", true, {}},
        {"arrival after, marked before", 2023, 1, NG, nullptr, "01.06.2023 10:10:00", true, {a("RS10", {g_neu})}},
        {"arrival at the begin", 2023, 1, NG, nullptr, "01.06.2023 10:00:00", false, {}},
        {"planned G0 without notice", 2023, 45, 2, nullptr, nullptr, false, {a("RS2", {g_neu}), a("RS3", {g_neu})}},
        {"notice at the begin", 2023, 45, 1, "01.06.2023 10:00:00", nullptr, false, {a("RS8", {g_neu})}},
        {"notice before", 2023, 45, 1, "31.05.2023 10:00:00", nullptr, false, {}},
        {"G4 never", 2023, 49, 2, nullptr, nullptr, false, {}},
        {"G3 under the mode rule", 2023, 48, 2, nullptr, nullptr, false, {a("RS2", {g_neu}), a("RS3", {g_neu})}},
        {"G3 before 2013", 2012, 48, 2, nullptr, nullptr, false, {}},
        {"G0 before 2013", 2012, 45, 1, nullptr, nullptr, false, {a("RS3", {G_ALT})}},
    };
    for (const Fall& f : faelle) {
        // A new fault for each row, so that times and marks of an earlier row cannot leak in. The
        // filled location keeps RS1, RS20 and RS21 out of the expected texts.
        CStoerung& st = stoerung(1, 0, f.jahr);
        voller_ort(st);
        st.setze_anlass_nr(f.anlass);
        st.setze_murvask_cbekanntgabe(f.art_bekanntgabe);
        if (f.bekanntgabe) st.setze_murvask_bekanntgabe(CZeitVDN(f.bekanntgabe));
        if (f.eintreffen) st.setze_murvask_eintreffen(CZeitVDN(f.eintreffen));
        st.setze_murvask_eintreffen_vor_vu(f.vor_vu);
        EXPECT_EQ(evu(st, f.erwartet.isEmpty()), f.erwartet.join(QString())) << f.was;
    }
}

TEST_F(PlausiZusatzTest, Version2LocationRules)
{
    kunde(2);
    CStoerung& st = stoerung(1, 0, 2023);
    st.setze_anlass_nr(1);
    st.setze_murvask_eintreffen(CZeitVDN("01.06.2023 10:30:00"));
    // Each location breaks one rule: this one has place and street but no cause, giving RS1, and
    // the second has cause and place but no street, giving RS21.
    voller_ort(st).setze_ursache(NG);
    CVDNFehlerort& zwei = ort(st);
    zwei.setze_ursache(3);
    zwei.fort = CQString("Ort");
    EXPECT_EQ(evu(st, false), a("RS1", {G_NEU}) + a("RS21"));
    // Planned: no cause at the location needed.
    st.setze_anlass_nr(46);
    st.setze_murvask_cbekanntgabe(1);
    st.setze_murvask_bekanntgabe(CZeitVDN("31.05.2023 10:00:00"));
    EXPECT_EQ(evu(st, false), a("RS21"));
    // Medium voltage asks neither place nor street.
    CStoerung& ms = stoerung(1, 2, 2023);
    ms.setze_anlass_nr(1);
    // Without these two answers RS6 and RS7 would fire, as the high voltage fault in the stage
    // test shows, and would hide whether the location passes.
    ms.setze_murvask_zwangslage(1);
    ms.setze_murvask_meldung(1);
    ort(ms).setze_ursache(3);
    EXPECT_EQ(evu(ms, true), QString());
}

TEST_F(PlausiZusatzTest, Version2MediumVoltageStages)
{
    kunde(2);
    CStoerung& st = stoerung(1, 2, 2023);
    st.setze_anlass_nr(1);
    // This stage gets nothing but a count of 0, while the next has its name, code, count, customer
    // and feeder filled. A third, also blank, is not VDN-relevant and adds no texts.
    CVersorgungsstufen& leer = stufe(st);
    leer.setze_anz_unterbr_stationen_direkt(0);
    CVersorgungsstufen& voll = stufe(st);
    voll.setze_sttext(CQString("T"));
    voll.setze_stkennung(CQString("K"));
    voll.setze_anz_unterbr_stationen_direkt(5);
    voll.setze_kundenname(CQString("Kunde"));
    voll.setze_abgang(CQString("Abgang"));
    stufe(st).setze_vdnrelevant(false);
    // Starting with its stages and no municipality key on any: stations.
    EXPECT_EQ(evu(st, false), b("RS14") + b("RS15") + b("RS5") + b("RS6") + b("RS7"));
    // The key is put on the filled stage only, yet the expected codes change: RS5 gives way to
    // RS16, RS17 and RS19. RS6 and RS7 disappear because the two answers set next are no longer
    // missing.
    voll.setze_gemeindeschluessel(CQString("09162000"));
    st.setze_murvask_zwangslage(1);
    st.setze_murvask_meldung(2);
    EXPECT_EQ(evu(st, false), b("RS14") + b("RS15") + b("RS16") + b("RS17") + b("RS19"));
    // High voltage: no stage rules.
    CStoerung& hs = stoerung(1, 5, 2023);
    hs.setze_anlass_nr(1);
    stufe(hs);
    EXPECT_EQ(evu(hs, false), b("RS6") + b("RS7"));
}

TEST_F(PlausiZusatzTest, Version2MaloperationAndNotice)
{
    kunde(2);
    CStoerung& st = stoerung(1, 5, 2023);
    st.setze_murvask_zwangslage(1);
    st.setze_murvask_meldung(1);
    st.setze_anlass_nr(63);
    EXPECT_EQ(evu(st, false), b("RS11") + b("RS12") + b("RS13"));
    st.setze_anlass_nr(62);
    // This value stays set for the last step, where cause 63 passes only after the control centre
    // value and the text have been added to it.
    st.setze_murvask_fehlbedienung_kunde(1);
    EXPECT_EQ(evu(st, false), b("RS11"));
    st.setze_anlass_nr(63);
    st.setze_murvask_fehlbedienung_leitst(1);
    st.setze_murvask_fehlbedienung_text(CQString("Schalter"));
    EXPECT_EQ(evu(st, true), QString());
    // Planned, notice in set B.
    st.setze_anlass_nr(47);
    st.setze_murvask_cbekanntgabe(2);
    // One hour after the begin, hence RS8. RS3 stays silent because a time is given at all, and
    // RS2 fires for notice kind 2.
    st.setze_murvask_bekanntgabe(CZeitVDN("01.06.2023 11:00:00"));
    EXPECT_EQ(evu(st, false), b("RS2", {G_NEU}) + b("RS8", {G_NEU}));
}

TEST_F(PlausiZusatzTest, Version20)
{
    kunde(20);
    CStoerung& ns = stoerung(1, 0, 2023);
    // Under version 20 the low voltage rules are expected even for a fault that is not
    // VDN-relevant. The medium voltage fault further down passes with a blank location.
    ns.setze_vdnrelevant(false);
    ns.setze_anlass_nr(1);
    EXPECT_EQ(evu(ns, false), a("RS4", {G_NEU}));
    ns.setze_anlass_nr(45);
    ns.setze_murvask_cbekanntgabe(2);
    EXPECT_EQ(evu(ns, false), a("RS2", {G_NEU}) + a("RS3", {G_NEU}));
    CStoerung& ms = stoerung(1, 2, 2023);
    ms.setze_anlass_nr(1);
    ort(ms);
    EXPECT_EQ(evu(ms, true), QString());
}

TEST_F(PlausiZusatzTest, ZuvkennAlwaysPasses)
{
    CStoerung& st = stoerung(1, 2, 2023);
    for (const char* marken : {"", "010"}) {
        st.setze_keine_plausi(CQString(marken));
        // The map is emptied before each call, so the entry {3, true} compared below must come
        // from this call. The prefilled "x" shows that the check neither clears nor extends the
        // text.
        st.gib_pruefstatus_vek().clear();
        CQString text("x");
        EXPECT_TRUE(plausi_zuvkenn(st, text));
        EXPECT_EQ(QString(text), QStringLiteral("x"));
        EXPECT_EQ(st.gib_pruefstatus_vek(), (std::map<int, bool>{{3, true}}));
    }
    CQString text("");
    st.gib_pruefstatus_vek().clear();
    // Kind 4 passes as well but leaves no entry in the status map, unlike the kinds above that
    // record their result under their own number.
    EXPECT_TRUE(plausi_zusatz(4, st, text));
    EXPECT_TRUE(st.gib_pruefstatus_vek().empty());
}

TEST_F(PlausiZusatzTest, VdnStatusOfAReadFault)
{
    CStoerung& st = stoerung(1, 2, 2023);
    st.setze_vdnrelevant(false);  // not subject to the check: passes
    // Starting from 0 proves that the call itself stores the result: 1 after a pass, 2 after a
    // failure.
    st.setze_pruefstatus_vdn(0);
    EXPECT_TRUE(st.pruefe_vdn(false));
    EXPECT_EQ(st.gib_pruefstatus_vdn(), 1);
    st.setze_vdnrelevant(true);
    st.setze_vu_gruppiert(false);
    // The stages run from 10:00 to 12:00 and from 11:00 to 13:00, so they share the hour from
    // 11:00.
    for (int stunde : {10, 11}) {  // overlapping stages fail
        CVersorgungsstufen* vu = st.neue_versorgungsstufe(true);
        vu->setze_beginn_direkt(CZeitVDN(1, 3, 2023, stunde, 0, 0, 0));
        vu->setze_ende_direkt(CZeitVDN(1, 3, 2023, stunde + 2, 0, 0, 0));
    }
    EXPECT_FALSE(st.pruefe_vdn(true));
    EXPECT_EQ(st.gib_pruefstatus_vdn(), 2);
}

TEST_F(PlausiZusatzTest, ValuesAreFilledInOnePass)
{
    kunde(2);
    CStoerung& st = stoerung(1, 2, 2023);
    // The value itself looks like a placeholder. If the values were filled in one after the other,
    // the second step would replace the %2 inside it and turn "A%2" into "A1".
    st.setze_o(CQString("A%2"));
    stufe(st).setze_unterbr_scheinleistung_direkt(1.0);
    CQString text("");
    EXPECT_FALSE(plausi_statistik(st, text));
    EXPECT_EQ(QString(text), b("Stat16", {"A%2", "1", QStringLiteral(" 20"), "Ortsnetz-/Netzkuppeltrafo"}));
}

}  // namespace
