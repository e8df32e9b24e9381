/*
 * Runs plausi_statistik on faults built in memory and compares the returned text with the expected
 * messages. A test creates a fault, adds installed power and customer numbers to its network
 * through fnetz, appends stages or locations and passes the fault to statistik(). The comparison
 * covers the whole text, so an extra, missing or reordered message fails as well. Network values
 * are added right after the fault is created, before the next one is made. The fixture also
 * replaces a built-in catalogue while a test runs, since some messages quote its short texts.
 */
#include "tests/zevav/model/zusatz_testhilfe.h"
#include "zevav/model/cinfobasis.h"

#include "foundation/widgets/zeittexte.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using namespace zusatz_test;

// The leading blank belongs to the expected text: " 20" and " .4" are padded to the three
// characters of "110", which the high-voltage messages use without a blank.
const QString MS = QStringLiteral(" 20");
const QString NS = QStringLiteral(" .4");

class PlausiStatistikTest : public ZusatzTest {
protected:
    PlausiStatistikTest() : fkatalog(gib_eingebaute_infobasis("Fehlerort_B")), falt(fkatalog.gib_eintraege())
    {
        // Fixed entries make the expected texts independent of the catalogue's real content;
        // Stat06, Stat14 and Stat17 below quote "Freileitung" or "Kabel" literally.
        CInfoEintraege liste;
        for (const auto& [code, text] : {std::pair<const char*, const char*>{"010", "Freileitung"},
                                         {"030", "Kabel"},
                                         {"040", "Kabel PE"}}) {
            CInfoEintrag e;
            e.fcode = CQString(code);
            e.fkurztext = CQString(text);
            liste.push_back(e);
        }
        fkatalog.setze_eintraege(liste);
    }
    // Runs after a failed expectation too, so the next test finds the former entries in the
    // catalogue.
    ~PlausiStatistikTest() override { fkatalog.setze_eintraege(falt); }

    // Starts with an empty text on each call, so one fault can be checked repeatedly without old
    // messages piling up. Each call also verifies that the return value, the empty text and slot 2
    // of the status vector agree. It therefore cannot be used where the check passes without
    // writing that slot.
    static QString statistik(CStoerung& st)
    {
        CQString text("");
        const bool ok = plausi_statistik(st, text);
        EXPECT_EQ(ok, QString(text).isEmpty());
        EXPECT_EQ(st.gib_pruefstatus_vek().at(2), ok);
        return text;
    }
    // A medium-voltage fault with unplanned cause in a scheme-B network of
    // 2023 with the installed power of local-network transformers.
    CStoerung& ms_stoerung(double trafos = 100.0)
    {
        CStoerung& st = stoerung(1, 2, 2023);
        st.setze_anlass_nr(1);
        // NGD leaves the entry out of the network, while 0.0 adds a zero; the tests expect Stat16
        // in both cases. The default of 100.0 is large enough for the 1 to 3 MVA stages to stay
        // under the limits.
        if (trafos != NGD) fnetz->addiere_vdn_scheinleistungwert(5, trafos);
        return st;
    }
    static CVersorgungsstufen& ms_stufe(CStoerung& st, double mva, int typ = 0,
                                        const char* beginn = "01.06.2023 10:00:00",
                                        const char* ende = "01.06.2023 11:00:00")
    {
        CVersorgungsstufen& vu = stufe(st, beginn, ende);
        vu.setze_vutyp(typ);
        vu.setze_unterbr_scheinleistung_direkt(mva);
        return vu;
    }
    // A low-voltage fault with end consumers and redistributors.
    CStoerung& ns_stoerung(double letztverbraucher, double weiterverteiler = 50.0)
    {
        CStoerung& st = stoerung(1, 0, 2023);
        st.setze_anlass_nr(1);
        // NGD again means that no entry is added, which is how LowVoltageCustomers gets its Stat11
        // messages. Index 2 takes the end consumers, index 6 the redistributors.
        if (letztverbraucher != NGD) fnetz->addiere_vdn_netzwert(2, letztverbraucher);
        if (weiterverteiler != NGD) fnetz->addiere_vdn_netzwert(6, weiterverteiler);
        return st;
    }
    static CVersorgungsstufen& ns_stufe(CStoerung& st, unsigned kunden, int typ = 0)
    {
        CVersorgungsstufen& vu = stufe(st);
        vu.setze_vutyp(typ);
        vu.setze_anz_unterbr_kunden_direkt(kunden);
        return vu;
    }

    // Must stay declared before falt: members are initialised in declaration order, and falt is
    // filled through this reference.
    CInfoBasis& fkatalog;
    CInfoEintraege falt;
};

TEST_F(PlausiStatistikTest, WhenTheCheckRuns)
{
    // Without transformer power the stage gives Stat16 whenever the check runs, so the message
    // serves as a probe for each switch below.
    CStoerung& st = ms_stoerung(NGD);
    ms_stufe(st, 3.0);
    const QString meldung = b("Stat16", {"S7", "1", MS, "Ortsnetz-/Netzkuppeltrafo"});
    EXPECT_EQ(statistik(st), meldung);
    // The first character decides for this check: "100" silences it, while "011" leaves it running
    // although both other characters are set.
    st.setze_keine_plausi(CQString("100"));
    EXPECT_EQ(statistik(st), QString());
    st.setze_keine_plausi(CQString("011"));
    EXPECT_EQ(statistik(st), meldung);
    st.setze_schaltversager(true);
    EXPECT_EQ(statistik(st), QString());
    st.setze_schaltversager(false);
    st.setze_vdnrelevant(false);
    EXPECT_EQ(statistik(st), QString());
    // The fault is still not VDN-relevant here; customer version 2 has it checked all the same.
    kunde(2);
    EXPECT_EQ(statistik(st), meldung);

    // Austrian low voltage while such faults are not reported: passes
    // without recording its class.
    kunde(0);
    CStoerung& oe = stoerung(2, 0, 2023, 2);
    ns_stufe(oe, 5);
    // Set to false beforehand, so that a write to the slot would show. The check is called
    // directly because statistik() expects the slot to equal the result, which does not hold here.
    oe.gib_pruefstatus_vek()[2] = false;
    CQString text("");
    EXPECT_TRUE(plausi_statistik(oe, text));
    EXPECT_TRUE(text.isEmpty());
    EXPECT_FALSE(oe.gib_pruefstatus_vek().at(2));
}

TEST_F(PlausiStatistikTest, InterruptedPowerAgainstInstalledPower)
{
    struct Fall {
        const char* was;
        double trafos;
        double mva;
        QString erwartet;
    };
    const QString typ0 = QStringLiteral("Ortsnetz-/Netzkuppeltrafo");
    // For 3 MVA the limits lie at 9 and 3 MVA installed. With 8.0 a third is 2.67, so Stat02
    // appears; with 9.5 it is 3.17 and the stage passes. With 2.5 the stage exceeds the whole
    // power and Stat01 appears alone, without Stat02.
    const std::vector<Fall> faelle = {
        {"a third of the power", 8.0, 3.0, b("Stat02", {"1", "S7", "1", MS, "3", "8", typ0})},
        {"below a third", 9.5, 3.0, QString()},
        {"above the power", 2.5, 3.0, b("Stat01", {"1", "S7", "1", MS, "3 MVA", "2.5", typ0})},
        {"no installed power", 0.0, 3.0, b("Stat16", {"S7", "1", MS, typ0})},
    };
    for (const Fall& f : faelle) {
        CStoerung& st = ms_stoerung(f.trafos);
        ms_stufe(st, f.mva);
        EXPECT_EQ(statistik(st), f.erwartet) << f.was;
    }
    // After a message in the run no third-of-the-power rule; a feedback
    // location never has it.
    CStoerung& st = ms_stoerung(8.0);
    ms_stufe(st, 1.0, 1);
    // The same 3.0 of 8.0 gives Stat02 in the table. Here the type 1 stage has already reported
    // Stat16, because the network has no power for it, and that message suppresses the rule.
    ms_stufe(st, 3.0, 0);
    EXPECT_EQ(statistik(st), b("Stat16", {"S7", "1", MS, "Letztverbrauchertrafo"}));
    CStoerung& rw = ms_stoerung(8.0);
    ms_stufe(rw, 3.0, 0);
    ort(rw).setze_ltg(24);
    EXPECT_EQ(statistik(rw), QString());
    // High voltage: active power against the coupling transformers.
    CStoerung& hs = stoerung(1, 5, 2023);
    hs.setze_anlass_nr(1);
    fnetz->addiere_vdn_scheinleistungwert(16, 40.0);
    CVersorgungsstufen& vu = stufe(hs);
    vu.setze_vutyp(0);
    // High-voltage stages are measured in MW, so this sets the active power instead of the
    // apparent power used by ms_stufe().
    vu.setze_unterbr_wirkleistung_direkt(45.5);
    EXPECT_EQ(statistik(hs), b("Stat01", {"1", "S7", "1", "110", "45.5 MW", "40", typ0}));
    // Planned on high voltage.
    hs.setze_anlass_nr(46);
    // 10 of 40 is a quarter and so below both power limits, which leaves Stat07 as the single
    // message.
    vu.setze_unterbr_wirkleistung_direkt(10.0);
    EXPECT_EQ(statistik(hs), b("Stat07", {"S7", "1", "110"}));
}

TEST_F(PlausiStatistikTest, LowVoltageCustomers)
{
    struct Fall {
        const char* was;
        int anlass;
        double letztverbraucher;
        unsigned kunden;
        QString erwartet;
    };
    const QString lv = QStringLiteral("Letztverbraucher");
    // A fifth of 1000 is 200, so 201 reports and 200 passes. 1001 of 6000 stays below the fifth of
    // 1200 and meets just the fixed limit of 1000. 1001 of 1000 breaks all three limits but yields
    // Stat03 alone, so a stage gets one message for its customer number, not several.
    const std::vector<Fall> faelle = {
        {"a fifth", 1, 1000, 201, a("Stat04", {"1", "S7", "1", NS, "201", "1000", lv})},
        {"not above a fifth", 1, 1000, 200, QString()},
        {"more than 1000", 1, 6000, 1001, a("Stat07", {"1", "S7", "1", NS, "1001", lv})},
        {"more than the network", 1, 1000, 1001, a("Stat03", {"1", "S7", "1", NS, "1001", "1000", lv})},
        {"G4: no fifth", 49, 1000, 201, QString()},
        {"G4: more than the network", 49, 1000, 1500, a("Stat03", {"1", "S7", "1", NS, "1500", "1000", lv})},
    };
    for (const Fall& f : faelle) {
        CStoerung& st = ns_stoerung(f.letztverbraucher);
        st.setze_anlass_nr(f.anlass);
        ns_stufe(st, f.kunden);
        EXPECT_EQ(statistik(st), f.erwartet) << f.was;
    }
    // Without end consumers; a stage of type 1 keeps the label and limit
    // of the stage before it.
    CStoerung& st = ns_stoerung(NGD);
    ns_stufe(st, 5, 0);
    ns_stufe(st, 5, 1).setze_ende_direkt(CZeitVDN("01.06.2023 11:01:00"));
    // Type 2 is compared with the redistributors, for which ns_stoerung() entered 50 by default,
    // so 60 gives Stat03. The differing ends keep the three stages apart, and the message names
    // this one as number 3.
    ns_stufe(st, 60, 2).setze_ende_direkt(CZeitVDN("01.06.2023 11:02:00"));
    EXPECT_EQ(statistik(st), a("Stat11", {"S7", "1", NS, lv}) + a("Stat11", {"S7", "1", NS, lv}) +
                                 a("Stat03", {"3", "S7", "1", NS, "60", "50", "LV Weiterverteiler"}));
}

TEST_F(PlausiStatistikTest, AustrianCustomersAgainstTheNetwork)
{
    CStoerung& st = stoerung(3, 2, 2023, 3);
    st.setze_anlass_nr(1);
    // In this scheme the transformer power is entered at index 6 instead of 5. 1 MVA of 100 is
    // harmless, so the 150 customers against 100 are the one finding.
    fnetz->addiere_vdn_scheinleistungwert(6, 100.0);
    fnetz->addiere_vdn_netzwert(2, 100.0);
    CVersorgungsstufen& vu = ms_stufe(st, 1.0);
    vu.setze_anz_unterbr_kunden_direkt(150);
    EXPECT_EQ(statistik(st), a("Stat03", {"1", "S7", "1", MS, "150", "100", "Letztverbraucher"}));
}

TEST_F(PlausiStatistikTest, StageDurations)
{
    struct Fall {
        int modus;
        const char* beginn;
        const char* ende;
        bool meldung;
    };
    // Austrian schemes allow two days from May to September, else three.
    const std::vector<Fall> faelle = {
        {1, "01.06.2023 10:00:00", "02.06.2023 10:00:00", false},
        {1, "01.06.2023 10:00:00", "02.06.2023 10:00:01", true},
        {3, "01.06.2023 10:00:00", "03.06.2023 10:00:00", false},
        {3, "01.06.2023 10:00:00", "03.06.2023 10:00:01", true},
        {3, "01.10.2023 10:00:00", "04.10.2023 10:00:00", false},
        {3, "01.10.2023 10:00:00", "04.10.2023 10:00:01", true},
    };
    for (const Fall& f : faelle) {
        CStoerung& st = stoerung(f.modus, 2, 2023, f.modus);
        st.setze_anlass_nr(1);
        // Moves the fault's begin to that of the stage. Otherwise the October stages would start
        // months after the default begin in June.
        st.setze_ta(CZeitVDN(f.beginn));
        fnetz->addiere_vdn_scheinleistungwert(f.modus == 3 ? 6 : 5, 100.0);
        fnetz->addiere_vdn_netzwert(2, 1000.0);
        ms_stufe(st, 1.0, 0, f.beginn, f.ende);
        // Takes the duration from the fault and formats it as hours and minutes, so the expected
        // text needs no fixed figure for each row.
        const QString gesamt = formatiere_dauer_hhmm(st.gib_vu_gesamtdauer(0, 0), false);
        EXPECT_EQ(statistik(st), f.meldung ? b("Stat05", {"1", "S7", "1", MS, gesamt, "1 MVA"}) : QString())
            << f.modus << " " << f.ende;
    }
    // Low voltage names the customers; force majeure is not looked at.
    CStoerung& ns = ns_stoerung(1000);
    // From 10:00 to 11:00 on the next day makes 25:00. Ten of 1000 customers stay far below a
    // fifth, so the duration is the one finding.
    ns_stufe(ns, 10).setze_ende_direkt(CZeitVDN("02.06.2023 11:00:00"));
    EXPECT_EQ(statistik(ns), a("Stat05", {"1", "S7", "1", NS, "25:00", "10"}));
    ns.setze_hg(1);
    EXPECT_EQ(statistik(ns), QString());
}

TEST_F(PlausiStatistikTest, TimeToTheFirstInterruption)
{
    struct Fall {
        int netzschema;
        int anlass;
        const char* beginn;
        bool meldung;
    };
    // The fault begins on 01.06. at 10:00, so the limit of 48 hours ends on 03.06. at 10:00:00 and
    // one second more reports. The message still reads "48:00" because seconds are not shown.
    const std::vector<Fall> faelle = {
        {1, 1, "03.06.2023 10:00:01", true},
        {1, 1, "03.06.2023 10:00:00", false},
        {1, 45, "03.06.2023 10:00:01", false},
        {0, 1, "03.06.2023 10:00:01", false},
    };
    for (const Fall& f : faelle) {
        CStoerung& st = ms_stoerung();
        if (f.netzschema == 0) fnetz->fschema = 0;
        st.setze_anlass_nr(f.anlass);
        // The later stage is added first to show that the earliest begin counts, not the list
        // order; the message names the 1 MVA of the stage added second.
        ms_stufe(st, 2.0, 0, "04.06.2023 10:00:00", "04.06.2023 11:00:00");
        ms_stufe(st, 1.0, 0, f.beginn, "03.06.2023 11:00:00");
        const QString beginn = QString::fromStdString(CZeitVDN(f.beginn).gib_datum_zeit_text(false, false, false));
        EXPECT_EQ(statistik(st), f.meldung ? b("Stat08", {"S7", "1", MS, "48:00", "1 MVA", beginn}) : QString())
            << f.beginn << " " << f.anlass << " " << f.netzschema;
    }
    // A stage at the fault's begin counts outside scheme A.
    CStoerung& st = ms_stoerung();
    ms_stufe(st, 1.0);
    ms_stufe(st, 1.0, 0, "04.06.2023 10:00:00", "04.06.2023 11:00:00");
    EXPECT_EQ(statistik(st), QString());
}

TEST_F(PlausiStatistikTest, FeedbackFromOwnNetworks)
{
    // An own network of voltage group 3 and one of its faults.
    auto quelle = netz_test::geladen(netz_test::schluessel(3, "10042", "2", 2023), 1);
    // The unique_ptr owns the fault and the list of all faults receives a plain pointer. The
    // reference taken next refers to the object itself, so it stays valid when this vector grows.
    fstoerungen.push_back(std::make_unique<CStoerung>(1, 3));
    CStoerung& andere = *fstoerungen.back();
    andere.setze_gg(quelle);
    gib_alle_stoerungen().push_back(&andere);

    struct Fall {
        const char* beginn;
        int schema;
        bool meldung;
    };
    // The checked fault begins at 10:00, so a fault in the other network fits from 08:00:00 to
    // 12:00:00, both ends included; one second outside gives Stat09.
    const std::vector<Fall> faelle = {
        {"01.06.2023 08:00:00", 1, false},
        {"01.06.2023 07:59:59", 1, true},
        {"01.06.2023 12:00:00", 1, false},
        {"01.06.2023 12:00:01", 1, true},
        // A scheme-A network of the group: no rule.
        {"01.06.2023 07:59:59", 0, false},
    };
    for (const Fall& f : faelle) {
        andere.setze_ta(CZeitVDN(f.beginn));
        quelle->fschema = static_cast<uint32_t>(f.schema);
        CStoerung& st = ms_stoerung();
        st.setze_anlass_nr(42);
        st.setze_hr(3);
        EXPECT_EQ(statistik(st), f.meldung ? b("Stat09", {"S7", "1", MS, "3", "S7"}) : QString()) << f.beginn;
        // The other network belongs to group 3, so naming group 4 finds nothing to compare with
        // and gives no message.
        st.setze_hr(4);
        EXPECT_EQ(statistik(st), QString());
    }
}

TEST_F(PlausiStatistikTest, LocationsAndMultipleEarthFaults)
{
    struct Fall {
        std::vector<std::pair<double, int>> orte;
        bool meldung;
    };
    // Rows two and three differ just in the second location's kind of outage, and the one with
    // 100000002 reports. An unset duration or a fault without locations gives no message.
    const std::vector<Fall> faelle = {
        {{{5.0, NG}, {0.5, NG}}, false},
        {{{5.0, NG}, {1.0, 100000002}}, true},
        {{{5.0, NG}, {1.0, 100000003}}, false},
        {{{5.0, NG}, {NGD, NG}}, false},
        {{}, false},
    };
    for (const Fall& f : faelle) {
        CStoerung& st = ms_stoerung();
        st.setze_fehlerart(6);
        for (const auto& [dauer, ausfall] : f.orte) {
            CVDNFehlerort& fe = ort(st);
            fe.setze_ausdauer_direkt(dauer);
            fe.setze_ausfallart(ausfall);
        }
        EXPECT_EQ(statistik(st), f.meldung ? b("Stat12", {"S7", "1", MS}) : QString()) << f.orte.size();
    }
    // Other fault type or a solidly earthed network: no rule.
    CStoerung& st = ms_stoerung();
    ort(st).setze_ausdauer_direkt(5.0);
    EXPECT_EQ(statistik(st), QString());
    st.setze_fehlerart(6);
    fnetz->schluessel.sternpunkt = static_cast<ESternpunkt>(3);
    EXPECT_EQ(statistik(st), QString());

    // An overhead line where the network has none.
    CStoerung& fl = ms_stoerung();
    // ms_stoerung() enters no overhead line value for the network, so a location with ltg 2
    // contradicts it and gives Stat06.
    ort(fl).setze_ltg(2);
    EXPECT_EQ(statistik(fl), b("Stat06", {"S7", "1", MS, "Freileitung"}));
}

TEST_F(PlausiStatistikTest, NaturalCatastropheIdentifier)
{
    struct Fall {
        uint32_t jahr;
        int hg;
        const char* text;
        bool meldung;
    };
    // For 2016, "Orkan 12345" passes with its five digits, while four digits with hg 2 and six
    // digits with hg 4 both report. The year 2015 and hg 3 show where the rule does not apply.
    const std::vector<Fall> faelle = {
        {2016, 2, "Orkan 12345", false}, {2016, 2, "Orkan 1234", true}, {2016, 4, "123456", true},
        {2015, 2, "Orkan 1234", false},  {2016, 3, "Orkan", false},
    };
    for (const Fall& f : faelle) {
        CStoerung& st = stoerung(1, 2, f.jahr);
        st.setze_anlass_nr(1);
        // ms_stoerung() fixes the year at 2023, so this test builds its fault itself and has to
        // add the transformer power by hand.
        fnetz->addiere_vdn_scheinleistungwert(5, 100.0);
        st.setze_hg(f.hg);
        st.setze_naturkatastrophe(CQString(f.text));
        EXPECT_EQ(statistik(st), f.meldung ? b("Stat13", {"S7", "1", MS}) : QString()) << f.jahr << " " << f.text;
    }
}

TEST_F(PlausiStatistikTest, NoRecognisableCause)
{
    CStoerung& st = ms_stoerung();
    st.setze_anlass_nr(0);
    fnetz->addiere_vdn_netzwert(3, 10.0);
    CVDNFehlerort& kabel = ort(st);
    kabel.setze_ltg(3);
    CVDNFehlerort& beschaedigt = ort(st);
    beschaedigt.setze_ltg(3);
    beschaedigt.setze_schaden(1);
    // The two locations with ltg 2 end up in one Stat17 that lists "Freileitung" twice; the cable
    // between them is not listed there. Stat14 likewise names a single cable, although two cable
    // locations precede this loop.
    for (int ltg : {2, 3, 2}) {
        CVDNFehlerort& fe = ort(st);
        fe.setze_ltg(ltg);
        fe.setze_ausfallart(100000002);
        fe.setze_schaden(1);
    }
    // Without this value the overhead line locations would contradict the network, as in the
    // Stat06 case above.
    fnetz->addiere_vdn_freileitungwert(0, 10.0);
    EXPECT_EQ(statistik(st), b("Stat14", {"1", MS, "S7", "Kabel"}) + b("Stat17", {"1", MS, "S7", "Freileitung", "Freileitung"}));
    // Scheme A: no rule.
    fnetz->fschema = 0;
    EXPECT_EQ(statistik(st), QString());
}

}  // namespace
