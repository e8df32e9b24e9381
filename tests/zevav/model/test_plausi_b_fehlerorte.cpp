// The scheme-B rules after the stage loop: the fault-level block and the
// two halves of the fault-location loop.
#include "tests/zevav/model/plausi_b_testhilfe.h"
#include "tests/zevav/model/pruef_testhilfe.h"

#include <gtest/gtest.h>

using plausi_b_test::codes;
using plausi_b_test::Feld;
using plausi_b_test::meldung;

namespace {

// Builds faults with stoerung(), anlass() and ort(), runs pruefe() and looks for particular rules
// in the text it returns. codes() reduces that text to rule codes, which are searched or counted,
// and meldung() fetches the full message of one rule, so further messages from incomplete faults
// mostly do not disturb a test. Form fields attached to the fault or its locations record locks,
// required marks and forced entries under numeric keys. Several tests run the same fault twice,
// since a run can change data or withdraw marks set earlier. Some tests also change the shared
// built-in catalogues.
class PlausiBFehlerorteTest : public plausi_b_test::PlausiBTest {};

}  // namespace

// For a planned cause the effect and fault type are to stay empty, and R40 lists the groups valid
// in the rule year. The messages are compared literally, including the blank after "g=" in the
// 2008 row.
TEST_F(PlausiBFehlerorteTest, PlannedCauseLeavesTheFieldsEmptyAndNamesItsGroups)
{
    struct Fall {
        unsigned jahr;
        const char* r40;
    };
    for (const Fall& f : {Fall{2005, "R40 : g=G0, G1, G2, G3"}, Fall{2008, "R40 : g= G1, G2, G3"},
                          Fall{2014, "R40 : g=G3, G4, G5, G6, G7, G8, G9"}}) {
        CStoerung& st = stoerung(1, 2, f.jahr);
        anlass(st, 47);  // "G2"
        st.setze_auswirkung(1);
        Feld auswirkung, fehlerart, unterbrechung;
        st.feingabe_auswirkung = &auswirkung;
        st.feingabe_fehlerart = &fehlerart;
        st.feingabe_unterbrechung = &unterbrechung;
        const QString text = pruefe(st);
        EXPECT_EQ(meldung(text, "R40"), QString(f.r40)) << f.jahr;
        EXPECT_TRUE(codes(text).contains("R44")) << f.jahr;
        EXPECT_FALSE(codes(text).contains("R42")) << f.jahr;
        EXPECT_FALSE(fergebnis);
        // Each key identifies one request: 256 locks the effect and 257 requires it, 258 and 259
        // do the same for the fault type, and 261 forces the interruption value. The same field
        // objects are used in both runs, so the later checks see whether the first run's marks
        // were really taken back.
        EXPECT_TRUE(auswirkung.gesperrt(256));
        EXPECT_FALSE(auswirkung.pflicht(257));
        EXPECT_TRUE(fehlerart.gesperrt(258));
        EXPECT_EQ(unterbrechung.eintrag(261), QString("1"));

        // An unplanned cause withdraws exactly these requests.
        st.setze_unterbrechung(1);
        anlass(st, 26);
        pruefe(st);
        EXPECT_FALSE(auswirkung.gesperrt(256));
        EXPECT_TRUE(auswirkung.pflicht(257));
        EXPECT_FALSE(fehlerart.gesperrt(258));
        EXPECT_TRUE(fehlerart.pflicht(259));
        EXPECT_EQ(unterbrechung.eintrag(261), QString("-"));
    }
}

// Interruption 1 is the value a planned cause asks for, so R44 disappears. The second half leaves
// effect, fault type and location empty: medium voltage reports these gaps, low voltage accepts
// them.
TEST_F(PlausiBFehlerorteTest, PlannedInterruptionOneAndLowVoltageWithoutEntries)
{
    CStoerung& geplant = stoerung(1, 2, 2015);
    anlass(geplant, 46);
    geplant.setze_unterbrechung(1);
    EXPECT_FALSE(codes(pruefe(geplant)).contains("R44"));

    struct Fall {
        int spgruppe;
        bool meldet;
    };
    for (const Fall& f : {Fall{0, false}, Fall{2, true}}) {
        CStoerung& st = stoerung(1, f.spgruppe, 2015);
        anlass(st, 26);
        const QStringList c = codes(pruefe(st));
        for (const char* code : {"R41", "R43", "R47"}) EXPECT_EQ(c.contains(code), f.meldet) << code << f.spgruppe;
    }
}

// R37 needs another fault in the list with the same gg and the same number, and is checked just
// when the second argument of pruefe() is true. Changing "7" to "8" in the other fault removes it.
TEST_F(PlausiBFehlerorteTest, NumberUniquenessAndStagesWithoutRelevance)
{
    CStoerung& st = stoerung(1, 2, 2015);
    st.setze_o(CQString("7"));
    CStoerung zweite(1, 2);
    zweite.setze_gg(st.gib_gg());
    zweite.setze_o(CQString("7"));
    gib_alle_stoerungen() = {&st, &zweite};
    EXPECT_TRUE(codes(pruefe(st, true)).contains("R37"));
    EXPECT_FALSE(codes(pruefe(st, false)).contains("R37"));
    zweite.setze_o(CQString("8"));
    EXPECT_FALSE(codes(pruefe(st, true)).contains("R37"));
    // The list holds the address of zweite, which ends with this test, so it has to be emptied
    // here.
    gib_alle_stoerungen().clear();

    struct Fall {
        int stufen;  // 0 none, 1 one not relevant, 2 one relevant
        int unterbrechung;
        bool s11;
    };
    for (const Fall& f : {Fall{0, 1, false}, Fall{1, 1, true}, Fall{2, 1, false}, Fall{1, 0, false}}) {
        // The flag is true before each row and therefore cannot decide the result alone. S11 needs
        // an existing stage that is not relevant together with interruption 1; no stage, a
        // relevant stage or interruption 0 each prevent it.
        fkeine_relevante_stufe = true;
        CStoerung& s = stoerung(1, 2, 2015);
        if (f.stufen > 0) stufe(s, f.stufen == 2);
        s.setze_unterbrechung(f.unterbrechung);
        EXPECT_EQ(codes(pruefe(s)).contains("S11"), f.s11) << f.stufen << " " << f.unterbrechung;
    }
}

// Adding XY1 with parent 010 turns 010 into a group code. R19 then hits 030 and 010, while 910 and
// the empty code pass, which gives 2; meldung() returns the first, for 030. R21 counts 030, 910
// and 010, hence 3. Customer 17 accepts the group 010, leaving one R19.
TEST_F(PlausiBFehlerorteTest, LocationCodeNamedPerInvalidLocation)
{
    gib_eingebaute_infobasis("Fehlerort_B").fuege_eintrag_an([] {
        CInfoEintrag e;
        e.fcode = CQString("XY1");
        e.fvater = CQString("010");
        return e;
    }());
    CStoerung& st = stoerung(1, 2, 2015);
    anlass(st, 26);
    st.setze_auswirkung(1);
    ort(st, "030", "1");
    ort(st, "910", "1");
    ort(st, "", "1");
    ort(st, "010", "1");
    const QString text = pruefe(st);
    EXPECT_EQ(codes(text).count("R19"), 2);
    EXPECT_EQ(meldung(text, "R19"), QString("R19 : g=030"));
    // The damage flag defaults to "undefined": every location with a code.
    EXPECT_EQ(codes(text).count("R21"), 3);

    // A group code passes only in the lenient sense.
    kunde(17);
    EXPECT_EQ(codes(pruefe(st)).count("R19"), 1);
}

// An outage type is refused for effect 0 (R93) and, in the 2010 row, also for effect 1 (R93A);
// effect 1 in 2015 may keep it. The run reports the value and clears it in one go. A
// write-protected fault is reported and its field locked too, but the "1" remains.
TEST_F(PlausiBFehlerorteTest, OutageTypeWithoutOutageIsLockedClearedAndReported)
{
    struct Fall {
        unsigned jahr;
        int auswirkung;
        bool schreibgeschuetzt;
        const char* regel;  // "" none
        const char* danach;
    };
    for (const Fall& f : {Fall{2015, 0, false, "R93", ""}, Fall{2015, 0, true, "R93", "1"},
                          Fall{2010, 1, false, "R93A", ""}, Fall{2015, 1, false, "", "1"}}) {
        CStoerung& st = stoerung(1, 2, f.jahr);
        anlass(st, 26);
        st.setze_auswirkung(f.auswirkung);
        CVDNFehlerort& fe = ort(st, "010", "1");
        Feld ausfallart;
        fe.feingabe_ausfallart = &ausfallart;
        st.setze_schreibstatus(!f.schreibgeschuetzt);
        pruef_test::PruefZaehler zaehler;
        zaehler.beobachte(st);
        // A reference, so the comparison after the run sees the current count. It must still be 0:
        // clearing the outage type inside the check must not start another check of the same
        // fault.
        const int& pruefungen = zaehler.laeufe;
        const QStringList c = codes(pruefe(st));
        EXPECT_EQ(c.contains("R93") || c.contains("R93A"), *f.regel != 0) << f.jahr << f.auswirkung;
        if (*f.regel) {
            EXPECT_TRUE(c.contains(f.regel));
        }
        EXPECT_EQ(fe.gib_ausfallart_code(), std::string(f.danach));
        EXPECT_EQ(ausfallart.gesperrt(2109), *f.regel != 0);
        EXPECT_EQ(pruefungen, 0);
        // Once cleared the next run is quiet.
        if (!f.schreibgeschuetzt && *f.regel) {
            const QStringList nochmal = codes(pruefe(st));
            EXPECT_FALSE(nochmal.contains("R93") || nochmal.contains("R93A"));
        }
    }
}

// Outage type "0" is accepted if another location has "5" or "7". The empty string means no second
// location, and "1" shows that a second location alone is not enough.
TEST_F(PlausiBFehlerorteTest, OutageTypeZeroBefore2012NeedsAFiveOrSeven)
{
    for (const char* weitere : {"", "5", "7", "1"}) {
        CStoerung& st = stoerung(1, 2, 2010);
        anlass(st, 26);
        st.setze_auswirkung(5);
        ort(st, "010", "0");
        if (*weitere) ort(st, "010", weitere);
        // Converted to std::string because comparing two const char* would compare addresses, not
        // text.
        const bool erwartet = std::string(weitere) != "5" && std::string(weitere) != "7";
        EXPECT_EQ(codes(pruefe(st)).contains("R96"), erwartet) << weitere;
    }
}

TEST_F(PlausiBFehlerorteTest, OutageTypeCatalogueAndDemandedOutageType)
{
    // With the outage type catalogue empty, "F" is unknown and KZ13 names it. The cause "12"
    // belongs to another catalogue, so KZ14 must stay away. The field is not marked as required as
    // long as something is entered, even an unknown code; emptying it brings R49 and the mark 265.
    gib_eingebaute_infobasis("Ausfallart").setze_eintraege({});
    CStoerung& st = stoerung(1, 2, 2015);
    anlass(st, 26);
    st.setze_auswirkung(5);
    CVDNFehlerort& fe = ort(st, "010", "F");
    fe.setze_ursache_code("12");
    Feld ausfallart;
    fe.feingabe_ausfallart = &ausfallart;
    const QString text = pruefe(st);
    EXPECT_EQ(meldung(text, "KZ13"), QString("KZ13 : g=F"));
    EXPECT_FALSE(codes(text).contains("KZ14"));
    EXPECT_FALSE(ausfallart.pflicht(265));

    fe.setze_ausfallart_code("", true);
    EXPECT_TRUE(codes(pruefe(st)).contains("R49"));
    EXPECT_TRUE(ausfallart.pflicht(265));
}

// Each run reads the catalogues' entries as they are then, for every location.
TEST_F(PlausiBFehlerorteTest, CataloguesAreReadAsTheyAreAtEachRun)
{
    for (const auto& [katalog, regel] : {std::pair<const char*, const char*>{"Ausfallart", "KZ13"},
                                         std::pair<const char*, const char*>{"Fehlerursache", "KZ14"}}) {
        CInfoBasis& k = gib_eingebaute_infobasis(katalog);
        // Taken without a reference, so this copy outlives the emptying below and can restore the
        // catalogue for the third run.
        const auto eintraege = k.gib_eintraege();
        CStoerung& st = stoerung(1, 2, 2015);
        anlass(st, 26);
        st.setze_auswirkung(5);
        for (int i = 0; i < 2; ++i) ort(st, "010", "F").setze_ursache_code("12");
        EXPECT_FALSE(codes(pruefe(st)).contains(regel)) << katalog;
        k.setze_eintraege({});
        // Two locations carry the code, so an emptied catalogue gives one message for each. A
        // lookup remembered from the first run would give 0 here.
        EXPECT_EQ(codes(pruefe(st)).count(regel), 2) << katalog;
        k.setze_eintraege(eintraege);
        EXPECT_FALSE(codes(pruefe(st)).contains(regel)) << katalog;
    }
}

// Outage types "2" and "4" must not stand alone: one "2" gives R98, one "4" gives R101, and a
// second location of the same type silences them. A single "4" adds R100 with fault type 5 but not
// with 6.
TEST_F(PlausiBFehlerorteTest, OutageTypeCountsAndForcedEntries)
{
    struct Fall {
        std::vector<const char*> arten;
        int fehlerart;
        std::vector<const char*> erwartet;
        std::vector<const char*> nicht;
    };
    const std::vector<Fall> faelle{
        {{"2"}, 6, {"R98"}, {}},
        {{"2", "2"}, 6, {}, {"R98"}},
        {{"4"}, 6, {"R101"}, {"R100"}},
        {{"4"}, 5, {"R101", "R100"}, {}},
        {{"4", "4"}, 6, {}, {"R101", "R100"}},
    };
    for (const Fall& f : faelle) {
        CStoerung& st = stoerung(1, 2, 2015);
        anlass(st, 26);
        st.setze_auswirkung(5);
        st.setze_fehlerart(f.fehlerart);
        Feld fehlerart;
        st.feingabe_fehlerart = &fehlerart;
        for (const char* a : f.arten) ort(st, "010", a);
        const QStringList c = codes(pruefe(st));
        for (const char* e : f.erwartet) EXPECT_TRUE(c.contains(e)) << e << " " << f.arten.size();
        for (const char* e : f.nicht) EXPECT_FALSE(c.contains(e)) << e << " " << f.arten.size();
        // The forced "40" depends on type "4" being present, not on how often it occurs or which
        // fault type is set. Each row repeats a single type, so looking at its first entry is
        // enough.
        EXPECT_EQ(fehlerart.eintrag(2116), QString(std::string(f.arten[0]) == "4" ? "40" : "-"));
    }
}

// The demand for 910 goes to the second location and leaves the first alone. It is reported once
// although both locations have type "5", and it is met as soon as the second one carries 910.
TEST_F(PlausiBFehlerorteTest, OutageTypeFiveWantsA910BehindTheFirstLocation)
{
    CStoerung& st = stoerung(1, 2, 2015);
    anlass(st, 26);
    st.setze_auswirkung(5);
    CVDNFehlerort& erster = ort(st, "010", "5");
    CVDNFehlerort& zweiter = ort(st, "010", "5");
    Feld f1, f2;
    erster.feingabe_fehlerort = &f1;
    zweiter.feingabe_fehlerort = &f2;
    EXPECT_EQ(codes(pruefe(st)).count("R104"), 1);
    EXPECT_EQ(f1.eintrag(2120), QString("-"));
    EXPECT_EQ(f2.eintrag(2120), QString("910"));
    zweiter.setze_vdn_code("910", true);
    EXPECT_EQ(codes(pruefe(st)).count("R104"), 0);
}

// Mode and year select the code: mode 3 gives R107, mode 1 gives R107B in 2020 and B107 in 2015.
// The run that reports the duration also resets it to the empty value, so the second run is silent
// unless the fault is read-only.
TEST_F(PlausiBFehlerorteTest, DurationOnSpecialLocationsIsReportedAndDropped)
{
    struct Fall {
        int modus;
        unsigned jahr;
        bool schreibgeschuetzt;
        const char* regel;
    };
    for (const Fall& f : {Fall{3, 2015, false, "R107"}, Fall{1, 2020, false, "R107B"},
                          Fall{1, 2015, false, "B107"}, Fall{1, 2015, true, "B107"}}) {
        CStoerung& st = stoerung(f.modus, 2, f.jahr);
        anlass(st, 26);
        st.setze_auswirkung(5);
        CVDNFehlerort& fe = ort(st, "000", "1");
        fe.setze_ausdauer_direkt(1.5);
        st.setze_schreibstatus(!f.schreibgeschuetzt);
        EXPECT_TRUE(codes(pruefe(st)).contains(f.regel)) << f.regel;
        // A read-only fault keeps its data and keeps being reported.
        EXPECT_EQ(fe.gib_ausdauer(), f.schreibgeschuetzt ? 1.5 : 99999999.0) << f.regel;
        EXPECT_EQ(codes(pruefe(st)).contains(f.regel), f.schreibgeschuetzt) << f.regel;
    }
}

// Outage type "0" is missing from the 2010 selection and is reported with R112. From the 2013 row
// on it is offered as the first choice and accepted, so the list and the message have to change
// together.
TEST_F(PlausiBFehlerorteTest, EffectsWithoutSupplyLossOfferTheirOutageTypes)
{
    struct Fall {
        unsigned jahr;
        bool r112;
        QStringList auswahl;
    };
    for (const Fall& f : {Fall{2010, true, {"2", "6", "7", "8", "9", "F", "U"}},
                          Fall{2013, false, {"0", "2", "6", "7", "8", "9", "F", "U"}}}) {
        CStoerung& st = stoerung(1, 2, f.jahr);
        anlass(st, 26);
        st.setze_auswirkung(18);  // "62"
        CVDNFehlerort& fe = ort(st, "010", "0");
        Feld ausfallart;
        fe.feingabe_ausfallart = &ausfallart;
        const QStringList c = codes(pruefe(st));
        EXPECT_EQ(c.contains("R112"), f.r112) << f.jahr;
        EXPECT_FALSE(c.contains("R112A")) << f.jahr;
        EXPECT_EQ(ausfallart.auswahl(11113), f.auswahl) << f.jahr;
    }

    // This branch needs customer 23 and the switch set to false. For effect "21" the selection
    // shrinks to "0", stored under its own key 11114, and the entered "1" is reported.
    kunde(23);
    setze_nicht_variante_23(false);
    CStoerung& st = stoerung(1, 2, 2015);
    st.setze_auswirkung(1);  // "21"
    CVDNFehlerort& fe = ort(st, "010", "1");
    Feld ausfallart;
    fe.feingabe_ausfallart = &ausfallart;
    EXPECT_TRUE(codes(pruefe(st)).contains("TYVOK93"));
    EXPECT_EQ(ausfallart.auswahl(11114), QStringList{"0"});
}

// Compares the whole text, so no rule at all may object to this low-voltage fault. Damage flag 0
// is set explicitly because the undefined default would bring R21.
TEST_F(PlausiBFehlerorteTest, CompleteFaultPassesAndHighVoltageStationsNameTheLimit)
{
    CStoerung& st = stoerung(1, 0, 2015);
    anlass(st, 26);
    st.setze_auswirkung(0);
    ort(st, "010").setze_schaden(0);
    EXPECT_EQ(pruefe(st), QString());
    EXPECT_TRUE(fergebnis);

    struct Fall {
        unsigned jahr;
        int t1;
        const char* r32;
    };
    // The limit in the R32 text follows the year: t1 6 in 2015 names 72,5 kV, t1 15 in 2005 names
    // 36 kV. The empty string expects no message, which works because Qt treats null and empty
    // strings as equal.
    for (const Fall& f : {Fall{2015, 6, "R32 : g=72,5 kV"}, Fall{2005, 15, "R32 : g=36 kV"}, Fall{2015, 5, ""}}) {
        CStoerung& hs = stoerung(1, 5, f.jahr);
        anlass(hs, 26);
        hs.neuer_fehlerort(true)->setze_t1(f.t1);
        EXPECT_EQ(meldung(pruefe(hs), "R32"), QString(f.r32)) << f.jahr << " " << f.t1;
    }
}
