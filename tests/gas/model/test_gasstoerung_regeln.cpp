// The rules of a gas fault: interruption figures, damage and stage lists,
// classification, edit operations and the odour and critical-message rules.
#include "gas/model/cgasdokument.h"
#include "gas/model/cgasschaden.h"
#include "gas/model/cgasstoerung.h"
#include "gas/model/cgasversorgungsstufen.h"
#include "gas/model/gas_bezeichner.h"
#include "gas/model/gas_fremddienste.h"
#include "gas/model/gas_plausi_dienste.h"
#include "gas/model/registrierung_gas.h"
#include "sektor/sektor_dienste.h"

#include "foundation/core/sessionvars.h"
#include "foundation/gui/covmisc.h"
#include "foundation/widgets/czeitvdn.h"
#include "zevav/model/ceingabeinterface.h"

#include "tests/gas/model/gas_testzugriff.h"
#include "tests/support/logmitschnitt.h"

#include <gtest/gtest.h>

namespace {

using orvesta::test::CGasTestZugriff;

// Gives a time on 3 May 2022, day before month as in the other CZeitVDN calls. Since the date is
// fixed, expected durations follow from the clock alone: uhr(8, 0) to uhr(9, 0) is 3600 seconds.
CZeitVDN uhr(int stunde, int minute, int sekunde = 0) { return CZeitVDN(3, 5, 2022, stunde, minute, sekunde, 0); }

// Each test gets its own fault in fs, but the session mode, the customer version and the two
// registered services are process-wide. SetUp and TearDown therefore frame each test, so a test
// may change them freely without affecting the next one.
class GasStoerungRegeln : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The customer version is a session value: a store that keeps it.
        fmodus = CSessionVars::gib_instanz().gib_modus();
        CSessionVars::gib_instanz().setze_modus_wert(1);
        // Read only after the mode switch, so that the saved value comes from the same store that
        // the next line overwrites.
        fversion = gib_ovmisc_kundenversion();
        setze_kundenversion(11);
        fs = std::make_unique<CGasStoerung>(CGasSchluessel(4, CQString("E1"), CQString("00001"), 2022));
    }
    // Undoes SetUp in reverse: the version goes back while mode 1 is still set, and only then does
    // the mode change. With these two swapped, the old version would be written under the wrong
    // mode.
    void TearDown() override
    {
        fs.reset();
        setze_kundenversion(fversion);
        CSessionVars::gib_instanz().setze_modus_wert(fmodus);
        // Tests register lambdas that capture their local counters by reference. Those locals are
        // gone once the test body ends, so the registrations must be replaced before another test
        // can trigger them.
        registriere_gas_plausi_dienste(SGasPlausiDienste());
        registriere_gas_zuordnungseintrag(nullptr);
    }

    // Adds one stage to fs and returns it for later comparison or removal. Passing true on
    // creation keeps the plausibility service from running, which the run counters in the tests
    // depend on. An invalid von is allowed and gives a stage without a beginning.
    CGasVersorgungsstufen* stufe(const CZeitVDN& von, const CZeitVDN& bis, int lv = 1, int kg = 1, bool relevant = true)
    {
        CGasVersorgungsstufen* st = fs->neue_versorgungsstufe(true);
        st->setze_zeit(e_gv_v_tva, von);
        st->setze_zeit(e_gv_v_tve, bis);
        st->setze_uint(e_gv_i_lv, static_cast<unsigned>(lv));
        st->setze_uint(e_gv_i_kg, static_cast<unsigned>(kg));
        st->setze_bool(e_gv_b_relevant, relevant);
        return st;
    }

    void setze(unsigned spalte, const char* text) { fs->setze_string(static_cast<int>(spalte), CQString(text)); }

    CGasTestZugriff fzugriff;
    unsigned fversion = 0;
    int fmodus = 0;
    std::unique_ptr<CGasStoerung> fs;
};

// ---- interruption figures ----

TEST_F(GasStoerungRegeln, OhneStufenNichtBerechenbar)
{
    EXPECT_TRUE(fs->gib_vu_beginn(0, 0).ist_ungueltig());
    EXPECT_TRUE(fs->gib_vu_ende(0, 0, false).ist_ungueltig());
    // 99999999 is the marker for "not computable" and must not be taken as a real duration or
    // count.
    EXPECT_EQ(fs->gib_vu_dauer(0, 0), 99999999u);
    EXPECT_EQ(fs->gib_anzahl_lv(0, 0), 99999999u);
    // The two figures differ without stages: this one is 0.0, the minimum is the marker value. A
    // caller testing only for the marker would not notice the missing stages here.
    EXPECT_EQ(fs->gib_leistung(0), 0.0);
    EXPECT_EQ(fs->gib_leistungmin(0), 99999999.0);
}

TEST_F(GasStoerungRegeln, LueckeVerkuerztDasEnde)
{
    stufe(uhr(8, 0), uhr(9, 0), 3);
    stufe(uhr(10, 0), uhr(11, 0), 4);
    EXPECT_EQ(fs->gib_vu_beginn(0, 0), uhr(8, 0));
    EXPECT_EQ(fs->gib_vu_ende(0, 0, true), uhr(11, 0));
    // The third argument decides whether the gap counts. With true the end is the real 11:00; with
    // false the hour without interruption from 9:00 to 10:00 is taken off, which gives 10:00.
    EXPECT_EQ(fs->gib_vu_ende(0, 0, false), uhr(10, 0));
    // The duration follows the shortened end: 8:00 to 10:00 is 7200 seconds, the same as two
    // stages of 3600 seconds each.
    EXPECT_EQ(fs->gib_vu_dauer(0, 0), 7200u);
    // The consumers of both stages are added, 3 + 4 = 7.
    EXPECT_EQ(fs->gib_anzahl_lv(0, 0), 7u);
    // Only the second stage is longer than... both are 3600 s: class 6.
    EXPECT_EQ(fs->gib_anzahl_lv(6, 0), 7u);
    // A class without any matching stage gives the marker value, not 0.
    EXPECT_EQ(fs->gib_anzahl_lv(1, 0), 99999999u);
}

TEST_F(GasStoerungRegeln, VersorgungsluckenNachTabelle)
{
    struct SFall {
        CZeitVDN b1, e1, b2, e2;
        size_t eintraege;
    };
    // The second stage begins after the end of the first, inside it, exactly at its end, and
    // before its beginning. Only the first row leaves a gap; touching at 9:00 is none. In the last
    // row the later entry starts earlier, so list order must not be taken for time order.
    const SFall faelle[] = {
        {uhr(8, 0), uhr(9, 0), uhr(9, 30), uhr(10, 0), 1},
        {uhr(8, 0), uhr(9, 0), uhr(8, 30), uhr(10, 0), 0},
        {uhr(8, 0), uhr(9, 0), uhr(9, 0), uhr(10, 0), 0},
        {uhr(8, 0), uhr(9, 0), uhr(7, 0), uhr(9, 0), 0},
    };
    for (const SFall& f : faelle) {
        // All rows share one fault. Without clearing, stages of earlier rows would stay in the
        // list and could fill or open gaps in the next one.
        fs->loesche_alle_versorgungsstufen();
        stufe(f.b1, f.e1);
        stufe(f.b2, f.e2);
        const auto luecken = fs->gib_versorgungsluecken(0, 0);
        // Must be an ASSERT: the lines below dereference begin(), which is not allowed on an empty
        // result.
        ASSERT_EQ(luecken.size(), f.eintraege) << f.b2.gib_datum_zeit_text(true, false, false);
        if (f.eintraege == 1) {
            EXPECT_EQ(luecken.begin()->first, uhr(9, 0));
            EXPECT_EQ(luecken.begin()->second, uhr(9, 30));
        }
        // Holds for the first row as well, which does have a gap when the second argument is 0.
        EXPECT_TRUE(fs->gib_versorgungsluecken(0, 3).empty());
    }
    // Not relevant: takes no part.
    fs->loesche_alle_versorgungsstufen();
    stufe(uhr(8, 0), uhr(9, 0));
    // Same times as the first row of the table, so the relevant flag alone makes the gap
    // disappear.
    stufe(uhr(9, 30), uhr(10, 0), 1, 1, false);
    EXPECT_TRUE(fs->gib_versorgungsluecken(0, 0).empty());
}

// ---- lists ----

TEST_F(GasStoerungRegeln, SchadenZweimalEntfernenTutBeimZweitenNichts)
{
    int laeufe = 0;
    SGasPlausiDienste dienste;
    // Counts the plausibility runs. The bool given to the list operations suppresses the run when
    // true, so only calls with false may raise the counter.
    dienste.plausibilisiere = [&](CGasStoerung&, CGasPlausiErgebnisse&, QString&, bool) { ++laeufe; };
    registriere_gas_plausi_dienste(dienste);

    CGasSchaden* erster = fs->neuer_schaden(true);
    CGasSchaden* zweiter = fs->neuer_schaden(false);
    EXPECT_EQ(laeufe, 1);
    // Positions start at 1. Zero, negative numbers and positions past the end give a null pointer,
    // so callers have to test the result.
    EXPECT_EQ(fs->gib_schaden(1), erster);
    EXPECT_EQ(fs->gib_schaden(0), nullptr);
    EXPECT_EQ(fs->gib_schaden(-1), nullptr);
    EXPECT_EQ(fs->gib_schaden(3), nullptr);
    EXPECT_TRUE(fs->ist_erster_schaden(erster));
    EXPECT_FALSE(fs->ist_erster_schaden(zweiter));

    EXPECT_TRUE(fs->entferne_schaden(erster, true));
    EXPECT_EQ(laeufe, 1);
    orvesta::test::CLogMitschnitt log;
    // The damage is already out of the list, so the call returns false and logs a line. No check
    // runs although false asks for one: a removal that changes nothing must not trigger it.
    EXPECT_FALSE(fs->entferne_schaden(erster, false));
    EXPECT_EQ(laeufe, 1);
    EXPECT_TRUE(log.zeilen.join('\n').contains("Schaden ist nicht in Liste enthalten"));
    EXPECT_EQ(fs->gib_schaeden().size(), 1u);
    EXPECT_EQ(fs->gib_ersten_schaden(), zweiter);
}

TEST_F(GasStoerungRegeln, LetzteStufeEntferntSetztUnterbrechungAufNull)
{
    setze(e_gs_s_re, "1");
    CGasVersorgungsstufen* a = stufe(uhr(8, 0), uhr(9, 0));
    // Deliberately equal to the first stage in all values. Removal has to go by the object, or
    // taking out a twice would also take b.
    CGasVersorgungsstufen* b = stufe(uhr(8, 0), uhr(9, 0));
    EXPECT_EQ(fs->gib_unterbrechung(1).size(), 2u);
    EXPECT_TRUE(fs->gib_unterbrechung(2).empty());
    EXPECT_TRUE(fs->entferne_versorgungsstufe(a, true));
    // One stage is left, so the interruption column keeps its value. It drops to "0" only when the
    // last stage goes, and the failed second removal of a does not count.
    EXPECT_EQ(fs->gib_string(e_gs_s_re), QString("1"));
    EXPECT_FALSE(fs->entferne_versorgungsstufe(a, true));
    EXPECT_TRUE(fs->entferne_versorgungsstufe(b, true));
    EXPECT_EQ(fs->gib_string(e_gs_s_re), QString("0"));
}

TEST_F(GasStoerungRegeln, SortierungUndDauern)
{
    CGasVersorgungsstufen* spaet = stufe(uhr(10, 0), uhr(10, 5));
    CGasVersorgungsstufen* frueh = stufe(uhr(8, 0), uhr(9, 0), 1, 2);
    CGasVersorgungsstufen* offen = stufe(CZeitVDN(), uhr(9, 0));
    // Sorting goes by beginning, and a stage without a valid beginning comes first. The list
    // itself was filled in the order spaet, frueh, offen.
    EXPECT_EQ(fs->gib_versorgungsstufen_sortiert(), (std::vector<CGasVersorgungsstufen*>{offen, frueh, spaet}));
    EXPECT_EQ(fs->gib_sortierte_versorgungsstufe(2), frueh);
    // The stage without a beginning counts with duration 0, so it is the smallest, not the 300
    // seconds of spaet.
    EXPECT_EQ(fs->gib_kleinste_dauer(), 0u);
    EXPECT_EQ(fs->gib_groesste_dauer(), 3600u);
    // The pair holds the stages with kg 1 and those with another kg: spaet and offen give 2, frueh
    // gives 1. In class 6 only frueh with its 3600 seconds remains, hence 0 and 1.
    EXPECT_EQ(fs->zaehle_versorgungsstufen(0), std::make_pair(2u, 1u));
    EXPECT_EQ(fs->zaehle_versorgungsstufen(6), std::make_pair(0u, 1u));
    EXPECT_TRUE(fs->hat_stufe_mit_kg_1());
    EXPECT_TRUE(fs->hat_stufe_ohne_kg_1());

    CGasStoerung kopie(CGasSchluessel(4, CQString("E1"), CQString("00002"), 2022));
    kopie.kopiere_versorgungsstufen(*fs);
    ASSERT_EQ(kopie.gib_versorgungsstufen().size(), 3u);
    // Copied stages must point back to the fault that now holds them, not to the source fault.
    EXPECT_EQ(kopie.gib_versorgungsstufe(1)->gib_stoerung(), &kopie);
}

// ---- classification ----

TEST_F(GasStoerungRegeln, AnlassTabelle)
{
    struct SFall {
        const char* anlass;
        bool hg;
        bool a9x, a9x_ohne99, a20_30_80_9x, a30_g6_9x, geplant, geplant_ohne_g9;
        const char* bogen;
        const char* bna;
        const char* geplant_text;
    };
    // 99 is a 9x reason only for the first question; the other two groups with 9x in their name
    // leave it out, while 91 is in all of them. G9 is planned but dropped by the variant without
    // G9. In the G7 row the hg flag wins: form, BNA reason and text follow it, although
    // ist_geplant still says true.
    const SFall faelle[] = {
        {"99", false, true, false, false, false, false, false, "3", "FS", "Ungeplant"},
        {"91", false, true, true, true, true, false, false, "3", "FS", "Ungeplant"},
        {"G5", false, false, false, false, false, true, true, "5", "NichtGesetzt", "Geplant"},
        {"G9", false, false, false, false, false, true, false, "9", "GS", "Geplant"},
        {"G6", false, false, false, false, true, true, true, "6", "ZW", "Geplant"},
        {"G7", true, false, false, false, false, true, true, "4", "HG", "Ungeplant"},
        {"", false, false, false, false, false, false, false, "?", "NichtGesetzt", "Ungeplant"},
        {"20", false, false, false, true, false, false, false, "1", "VD", "Ungeplant"},
        {"30", false, false, false, true, true, false, false, "5", "US", "Ungeplant"},
        {"01", false, false, false, false, false, false, false, "2", "VN", "Ungeplant"},
    };
    for (const SFall& f : faelle) {
        setze(e_gs_s_a, f.anlass);
        // Written in both directions on each pass, otherwise the flag from the G7 row would still
        // be set for the rows after it.
        setze(e_gs_s_hg, f.hg ? "1" : "0");
        EXPECT_EQ(fs->ist_anlass_9x(), f.a9x) << f.anlass;
        EXPECT_EQ(fs->ist_anlass_9x_ohne_99(), f.a9x_ohne99) << f.anlass;
        EXPECT_EQ(fs->ist_anlass_20_30_80_9x(), f.a20_30_80_9x) << f.anlass;
        EXPECT_EQ(fs->ist_anlass_30_g6_9x(), f.a30_g6_9x) << f.anlass;
        EXPECT_EQ(fs->ist_geplant(), f.geplant) << f.anlass;
        EXPECT_EQ(fs->ist_geplant_ohne_g9(), f.geplant_ohne_g9) << f.anlass;
        EXPECT_EQ(fs->gib_erhebungsbogen_anlass(), QString(f.bogen)) << f.anlass;
        EXPECT_EQ(fs->gib_bna_anlass(), QString(f.bna)) << f.anlass;
        EXPECT_EQ(fs->gib_geplant_text(), QString(f.geplant_text)) << f.anlass;
    }
}

TEST_F(GasStoerungRegeln, StoerortNachTabelle)
{
    struct SFall {
        const char* ort;
        bool o12389, o1_8, zweistellig, o4_5;
    };
    // Places are compared as text, not as numbers: "01" and "1" both belong to 12389, but only "1"
    // to 1_8 and only "01" to zweistellig. Two characters alone are not enough for the latter, as
    // "98" shows.
    const SFall faelle[] = {
        {"01", true, false, true, false}, {"1", true, true, false, false},  {"98", false, false, false, false},
        {"5", false, false, false, true}, {"11", false, false, true, false}, {"x", false, false, false, false},
    };
    for (const SFall& f : faelle) {
        EXPECT_EQ(fs->ist_stoerort_12389(CQString(f.ort)), f.o12389) << f.ort;
        EXPECT_EQ(fs->ist_stoerort_1_8(CQString(f.ort)), f.o1_8) << f.ort;
        EXPECT_EQ(fs->ist_stoerort_zweistellig(CQString(f.ort)), f.zweistellig) << f.ort;
        EXPECT_EQ(fs->ist_stoerort_4_5(CQString(f.ort)), f.o4_5) << f.ort;
    }
    // An empty argument reads the column.
    setze(e_gs_s_stoerort, "8");
    EXPECT_TRUE(fs->ist_stoerort_8());
    EXPECT_FALSE(fs->ist_stoerort_leer());
    EXPECT_TRUE(fs->ist_ort_leitung());
    EXPECT_FALSE(fs->ist_ort_sonstig());
}

TEST_F(GasStoerungRegeln, UnfallartUndOrt)
{
    setze(e_gs_s_ua, "10");
    setze(e_gs_s_stoerort, "5");
    // Empty arguments make the method read the fault's own columns, here accident kind 10 at place
    // 5. This combination is excluded and gives category 0; the same kind at place 3 counts and
    // gives 1.
    EXPECT_EQ(fs->bewerte_unfallart_ort(CQString(), CQString()), 0);
    EXPECT_TRUE(fs->ist_ausgeschlossene_unfallart(CQString(), false));
    EXPECT_EQ(fs->gib_ereigniskategorie(CQString(), CQString()), 0);
    setze(e_gs_s_stoerort, "3");
    EXPECT_EQ(fs->bewerte_unfallart_ort(CQString(), CQString()), 1);
    EXPECT_FALSE(fs->ist_ausgeschlossene_unfallart(CQString(), false));
    EXPECT_EQ(fs->gib_ereigniskategorie(CQString(), CQString()), 1);
    // Given arguments take precedence over the columns, which still hold 10 and 3.
    EXPECT_EQ(fs->gib_ereigniskategorie(CQString("11"), CQString("12")), 2);
    EXPECT_EQ(fs->gib_ereigniskategorie(CQString("11"), CQString("4")), 3);
    setze(e_gs_s_ua, "");
    // The flag states how to treat an empty accident kind: with true it counts as excluded and as
    // 99, with false it is not 99.
    EXPECT_TRUE(fs->ist_ausgeschlossene_unfallart(CQString(), true));
    EXPECT_TRUE(fs->ist_unfallart_99(CQString(), true));
    EXPECT_FALSE(fs->ist_unfallart_99(CQString(), false));
}

TEST_F(GasStoerungRegeln, DvgwRelevanzVorUndAbG410a)
{
    fs->setze_bool(e_gs_b_DVGWrelevant, true);
    setze(e_gs_s_us, "3");
    // Changes the year in the fault's own key, which the relevance rule reads. The flag decides up
    // to 2010 and no longer from 2011, so the same data give different answers on either side of
    // that boundary.
    fs->gib_schluessel().setze_jahr(2010);
    EXPECT_TRUE(fs->ist_dvgw_relevant());
    fs->gib_schluessel().setze_jahr(2011);
    // Judged by the accident kind now, which is empty.
    EXPECT_FALSE(fs->ist_dvgw_relevant());
    fs->setze_bool(e_gs_b_DVGWrelevant, false);
    fs->gib_schluessel().setze_jahr(2010);
    EXPECT_FALSE(fs->ist_dvgw_relevant());
}

TEST_F(GasStoerungRegeln, FalschmeldungNachKundenversion)
{
    setze(e_gs_s_ursache, "Falschmeldung");
    EXPECT_TRUE(fs->ist_falschmeldung());
    setze_kundenversion(24);
    // Precondition for the rest: if the version switch did not take effect, the checks below would
    // test the rule of the other variant.
    ASSERT_EQ(gib_ovmisc_kundenversion(), 24u);
    ASSERT_TRUE(ist_oesterreich_variante());
    fs->setze_bool(e_gs_b_Statistikrelevant, false);
    EXPECT_TRUE(fs->ist_falschmeldung());
    setze(e_gs_s_ursache, "");
    // In the Austrian variant the cause plays no part: a fault that is not relevant for statistics
    // is a false report even with an empty cause. Under version 11 above, the cause text was
    // enough.
    EXPECT_TRUE(fs->ist_falschmeldung());
    fs->setze_bool(e_gs_b_Statistikrelevant, true);
    EXPECT_FALSE(fs->ist_falschmeldung());
    EXPECT_EQ(fs->gib_anlasskatalog_name(), QString("Stoerungsanlass_Huvanto"));
}

TEST_F(GasStoerungRegeln, KlassenAusZahlen)
{
    struct SFall {
        int wert;
        bool ha;
        const char* dn;
    };
    // Upper bounds belong to the lower class: 25 is still class 1, 26 already class 2. Both 0 and
    // 99999999 give an empty class, not the lowest or highest one.
    const SFall dn[] = {{25, true, "1"}, {26, true, "2"}, {51, true, "4"}, {100, false, "6"},
                        {1001, false, "12"}, {0, false, ""}, {99999999, true, ""}};
    for (const SFall& f : dn) EXPECT_EQ(CGasStoerung::gib_dn_klasse(f.wert, f.ha), QString(f.dn)) << f.wert;
    // Everything up to 1919 shown here is class 1, then the classes go by decade: 1999 is 2 + 79 /
    // 10 = 9 and 2029 is 2 + 109 / 10 = 12. From 2030 on there is no class, and 0 has none either.
    const std::pair<int, const char*> baujahre[] = {{1919, "1"}, {1920, "2"}, {1999, "9"}, {2029, "12"}, {2030, ""}, {0, ""}};
    for (const auto& f : baujahre) EXPECT_EQ(CGasStoerung::gib_baujahr_klasse(f.first), QString(f.second)) << f.first;
}

TEST_F(GasStoerungRegeln, PruefschalterNachTabelle)
{
    setze(e_gs_s_keine_plausi, "0100");
    // A "1" switches off the check at its position, counted from 1, so "0100" stops only check 2.
    // Position 0 lies outside the text and leaves the check active.
    EXPECT_TRUE(fs->ist_pruefung_aktiv(1));
    EXPECT_FALSE(fs->ist_pruefung_aktiv(2));
    EXPECT_TRUE(fs->ist_pruefung_aktiv(0));
    setze(e_gs_s_keine_plausi, "111");
    // With only three characters the text is not evaluated for this check, although its first one
    // is "1".
    EXPECT_TRUE(fs->ist_pruefung_aktiv(1));

    setze(e_gs_s_keine_plausi, "");
    fs->setze_pruefung_evu(true);
    // Switching on what was never off leaves an empty text empty. Only switching off creates the
    // four positions, and switching on again then leaves "0000".
    EXPECT_EQ(fs->gib_string(e_gs_s_keine_plausi), QString(""));
    fs->setze_pruefung_evu(false);
    EXPECT_EQ(fs->gib_string(e_gs_s_keine_plausi), QString("0010"));
    fs->setze_pruefung_evu(true);
    EXPECT_EQ(fs->gib_string(e_gs_s_keine_plausi), QString("0000"));
    // A text too short for the position is filled up, not overrun.
    setze(e_gs_s_keine_plausi, "1");
    fs->setze_pruefung_statistik(false);
    EXPECT_EQ(fs->gib_string(e_gs_s_keine_plausi), QString("1001"));
}

// ---- edits ----

TEST_F(GasStoerungRegeln, RueckabwickelnLeertListenOhnePruefung)
{
    int laeufe = 0;
    SGasPlausiDienste dienste;
    dienste.plausibilisiere = [&](CGasStoerung&, CGasPlausiErgebnisse&, QString&, bool) { ++laeufe; };
    registriere_gas_plausi_dienste(dienste);
    // Several entries in each list, because a loop that removes while it counts upwards would skip
    // some and leave them behind. All are created without a check, so any counted run would come
    // from rueckabwickeln itself.
    for (int i = 0; i < 3; ++i) stufe(uhr(8, 0), uhr(9, 0));
    fs->neuer_schaden(true);
    fs->neuer_schaden(true);
    setze(e_gs_s_a, "30");
    setze(e_gs_s_meld_art, "Gasgeruch");
    fs->setze_bool(e_gs_b_BNArelevant, true);
    fs->setze_zeit(e_gs_v_ta, uhr(8, 0));
    fs->rueckabwickeln();
    EXPECT_TRUE(fs->gib_versorgungsstufen().empty());
    EXPECT_TRUE(fs->gib_schaeden().empty());
    EXPECT_EQ(fs->gib_string(e_gs_s_re), QString("0"));
    EXPECT_EQ(fs->gib_string(e_gs_s_a), QString(""));
    EXPECT_FALSE(fs->gib_bool(e_gs_b_BNArelevant));
    EXPECT_TRUE(fs->gib_zeit(e_gs_v_ta).ist_ungueltig());
    // The report data survive; only the data of the interruption are reset.
    EXPECT_EQ(fs->gib_string(e_gs_s_meld_art), QString("Gasgeruch"));
    EXPECT_EQ(laeufe, 0);
}

TEST_F(GasStoerungRegeln, AnlassAusErhebungsbogen)
{
    fs->setze_anlass_aus_erhebungsbogen(4, CQString());
    // Form 4 without a reason text becomes reason 20 without the hg flag. It is therefore not read
    // back as form 4, since 20 alone belongs to form 1; only the text "Sturm" makes the way there
    // and back agree.
    EXPECT_EQ(fs->gib_string(e_gs_s_a), QString("20"));
    EXPECT_FALSE(fs->ist_hoehere_gewalt());
    fs->setze_anlass_aus_erhebungsbogen(4, CQString("Sturm"));
    EXPECT_TRUE(fs->ist_hoehere_gewalt());
    EXPECT_EQ(fs->gib_string(e_gs_s_hge), QString("Sturm"));
    EXPECT_EQ(fs->gib_erhebungsbogen_anlass(), QString("4"));
    fs->setze_anlass_aus_erhebungsbogen(10, CQString("x"));
    // An unknown form number clears the reason instead of keeping the 20 from before.
    EXPECT_EQ(fs->gib_string(e_gs_s_a), QString(""));
    fs->setze_anlass_aus_erhebungsbogen(5, CQString("Grund"));
    EXPECT_EQ(fs->gib_string(e_gs_s_a), QString("30"));
    // For form 5 the text goes into a different column than for form 4.
    EXPECT_EQ(fs->gib_string(e_gs_s_ae), QString("Grund"));
}

TEST_F(GasStoerungRegeln, MeldungsartAusCode)
{
    QString gefragt;
    // Stands in for the lookup and records list number and key, so the test sees what was asked
    // for and not just the resulting text.
    registriere_gas_zuordnungseintrag([&](int art, const CQString& schluessel) {
        gefragt = QString::number(art) + QLatin1Char('/') + schluessel;
        return CQString("Art " + schluessel);
    });
    // Text that is no number is treated like 0 and gives key 1. The codes are mapped, not passed
    // on: 3 asks for key 2, 14 for key 3 and 11 for key 4.
    const std::pair<const char*, const char*> faelle[] = {{"abc", "1"}, {"11", "4"}, {"0", "1"}, {"3", "2"}, {"14", "3"}};
    for (const auto& f : faelle) {
        fs->setze_meldungsart_aus_code(CQString(f.first));
        EXPECT_EQ(gefragt, QString("7/") + f.second) << f.first;
        EXPECT_EQ(fs->gib_string(e_gs_s_meld_art), QString("Art ") + f.second);
    }
    registriere_gas_zuordnungseintrag(nullptr);
    fs->setze_meldungsart_aus_code(CQString("3"));
    // Without a lookup service the column is emptied; the text from the last loop pass must not
    // stay.
    EXPECT_EQ(fs->gib_string(e_gs_s_meld_art), QString(""));
}

TEST_F(GasStoerungRegeln, IstGleichMitKopie)
{
    stufe(uhr(8, 0), uhr(9, 0));
    CGasSchaden* d1 = fs->neuer_schaden(true);
    d1->setze_string(e_go_s_so, CQString("A"));
    CGasSchaden* d2 = fs->neuer_schaden(true);
    d2->setze_string(e_go_s_so, CQString("B"));
    CGasStoerung kopie(*fs);
    EXPECT_TRUE(fs->ist_gleich(kopie, {}));
    // Set to the opposite of the copy's value, so the two differ whatever the default is. The
    // column list in the next calls names what the comparison should ignore.
    fs->setze_bool(e_gs_b_lock, !kopie.gib_bool(e_gs_b_lock));
    EXPECT_FALSE(fs->ist_gleich(kopie, {}));
    EXPECT_TRUE(fs->ist_gleich(kopie, {e_gs_b_lock}));
    // Same damages in another order.
    d1->setze_string(e_go_s_so, CQString("B"));
    d2->setze_string(e_go_s_so, CQString("A"));
    EXPECT_TRUE(fs->ist_gleich(kopie, {e_gs_b_lock}));
    // Three damages against two: ignoring the order must not mean ignoring the number.
    fs->neuer_schaden(true);
    EXPECT_FALSE(fs->ist_gleich(kopie, {e_gs_b_lock}));
}

TEST_F(GasStoerungRegeln, IstGleichVergleichtDokumenteAuchUnberuehrte)
{
    // A copy's documents are not made until asked for: untouched and empty
    // ones are equal, a document on either side is a difference.
    CGasStoerung kopie(*fs);
    CGasStoerung leer(*fs);
    EXPECT_TRUE(kopie.ist_gleich(leer, {}));
    EXPECT_TRUE(leer.gib_dokumente().gib_dokumente().isEmpty());
    EXPECT_TRUE(kopie.ist_gleich(leer, {}));
    leer.gib_dokumente().setze_dokumente({"plan.pdf"}, {"Plan"});
    EXPECT_FALSE(kopie.ist_gleich(leer, {}));
    EXPECT_FALSE(leer.ist_gleich(kopie, {}));
    const CGasStoerung& fest = kopie;
    // Also over const access the documents belong to the copy, not to the fault it was copied
    // from.
    EXPECT_EQ(fest.gib_dokumente().gib_stoerung(), &kopie);
    kopie.gib_dokumente().setze_dokumente({"plan.pdf"}, {"Plan"});
    EXPECT_TRUE(kopie.ist_gleich(leer, {}));
}

// ---- odour and critical messages ----

TEST_F(GasStoerungRegeln, KritischerInhaltNachTabelle)
{
    struct SFall {
        const char* inhalt;
        bool kritisch;
        bool kritisch_oe;
    };
    const SFall faelle[] = {{"", true, false}, {"8", true, true}, {"4", false, false}, {"x", true, false}, {"1", true, true}};
    for (const SFall& f : faelle) {
        // Needed on each pass, because the pass before ended with version 4.
        setze_kundenversion(11);
        EXPECT_EQ(fs->ist_kritischer_meldungsinhalt(CQString(f.inhalt)), f.kritisch) << f.inhalt;
        setze_kundenversion(4);
        EXPECT_EQ(fs->ist_kritischer_meldungsinhalt(CQString(f.inhalt)), f.kritisch_oe) << f.inhalt;
        setze(e_gs_s_meld_inhalt, f.inhalt);
        // Version 4 is still set here, yet the expected value is the one for version 11: this
        // method does not follow the customer version.
        EXPECT_EQ(fs->gib_meldungsinhalt_kritisch().first, f.kritisch) << f.inhalt;
    }
}

TEST_F(GasStoerungRegeln, GasgeruchNurMitGenauerArt)
{
    setze(e_gs_s_meld_art, "gasgeruch");
    setze(e_gs_s_meld_inhalt, "1");
    // Under version 11 the spelling must match exactly, including the capital letter; version 1
    // also accepts lower case.
    EXPECT_FALSE(fs->ist_gasgeruch());
    setze_kundenversion(1);
    EXPECT_TRUE(fs->ist_gasgeruch());
    setze_kundenversion(11);
    setze(e_gs_s_meld_art, "Gasgeruch");
    EXPECT_TRUE(fs->ist_gasgeruch());
}

TEST_F(GasStoerungRegeln, MinutenBisWeiterleitung)
{
    setze(e_gs_s_meld_inhalt, "4");
    // Content 4 is not critical, so there is nothing to wait for and the result is 0 even without
    // times. Critical content without times gives the marker value instead.
    EXPECT_EQ(fs->gib_minuten_bis_wl_um2(true), 0);
    setze(e_gs_s_meld_inhalt, "1");
    EXPECT_EQ(fs->gib_minuten_bis_wl_um2(true), 99999999);
    fs->setze_zeit(e_gs_v_meld_zeit, uhr(10, 0, 0));
    fs->setze_zeit(e_gs_v_wl_um2, uhr(10, 29, 59));
    // Only full minutes count: 29 minutes 59 seconds are 29, not 30. A forwarding time before the
    // report gives a negative number.
    EXPECT_EQ(fs->gib_minuten_bis_wl_um2(true), 29);
    fs->setze_zeit(e_gs_v_wl_um2, uhr(9, 59, 0));
    EXPECT_EQ(fs->gib_minuten_bis_wl_um2(false), -1);
}

TEST_F(GasStoerungRegeln, GasgeruchHinweise)
{
    CQString text;
    EXPECT_FALSE(fs->pruefe_gasgeruch_hinweise(text));
    EXPECT_EQ(text, QString("Genau ein Haken für Gasgeruch WO ist NICHT gesetzt!\n"
                            "Genau ein Haken für Gasgeruch WIE ist NICHT gesetzt!\n"));
    fs->setze_bool(e_gs_b_hinweis_wo1, true);
    fs->setze_bool(e_gs_b_hinweis_wo2, true);
    fs->setze_bool(e_gs_b_hinweis_wie1, true);
    fs->setze_bool(e_gs_b_hinweis_B_mit, true);
    fs->setze_bool(e_gs_b_hinweis_B_mas, true);
    // Two ticks for WO are as wrong as none. The text is rebuilt on each call: the WIE line from
    // the first call is gone, and on success the text is empty.
    EXPECT_FALSE(fs->pruefe_gasgeruch_hinweise(text));
    EXPECT_EQ(text, QString("Genau ein Haken für Gasgeruch WO ist NICHT gesetzt!\n"
                            "Haken für Gasgeruch Im Haus für Mitteilung an den Anrufer ist NICHT gesetzt!\n"
                            "Haken für Gasgeruch Im Haus für Eigene Maßnahmen ist NICHT gesetzt!\n"));
    fs->setze_bool(e_gs_b_hinweis_wo1, false);
    fs->setze_bool(e_gs_b_hinweis_wo2, false);
    fs->setze_bool(e_gs_b_hinweis_wo3, true);
    fs->setze_bool(e_gs_b_hinweis_C_mit, true);
    fs->setze_bool(e_gs_b_hinweis_C_mas, true);
    EXPECT_TRUE(fs->pruefe_gasgeruch_hinweise(text));
    EXPECT_TRUE(text.isEmpty());
}

TEST_F(GasStoerungRegeln, GeruchsmeldungKategorie)
{
    setze(e_gs_s_meld_art, "Gasgeruch");
    struct SFall {
        const char* undicht;
        const char* ort;
        unsigned kategorie;
    };
    // "JA" is recognised in any case. With a leak the place decides the category, and a place
    // outside the groups, such as 6, gives the marker value.
    const SFall faelle[] = {{"JA", "16", 1}, {"ja", "31", 2}, {"Ja", "4", 3}, {"ja", "9", 4},
                            {"ja", "6", 99999999}, {"Nein", "16", 0}, {"", "16", 0}};
    for (const SFall& f : faelle) {
        setze(e_gs_s_undichtigkeit, f.undicht);
        setze(e_gs_s_stoerort, f.ort);
        // An empty accident kind counts as excluded: no leak then is 0.
        EXPECT_EQ(fs->gib_geruchsmeldung_kategorie(), f.kategorie) << f.undicht << " " << f.ort;
    }
    setze(e_gs_s_meld_art, "Sonstiges");
    // Columns still hold the last row, which gave 0, so the report kind alone causes the marker
    // value.
    EXPECT_EQ(fs->gib_geruchsmeldung_kategorie(), 99999999u);
}

}  // namespace

namespace {

TEST_F(GasStoerungRegeln, KennzahlJeUnterbrechung)
{
    // 2 consumers for 60 minutes: 60 minutes per interrupted consumer,
    // over the whole year as period.
    stufe(uhr(8, 0), uhr(9, 0), 2);
    const CZeitVDN von(1, 1, 2022, 0, 0, 0, 0);
    CZeitVDN bis(31, 12, 2022, 23, 59, 59, 0);
    // 2 consumers × 60 minutes / 2 interrupted consumers = 60. The tolerance allows for rounding
    // in the division.
    EXPECT_NEAR(fs->gib_kennzahl_dauer_je_unterbrechung(1, von, bis, 0), 60.0, 1e-9);
    // A period of zero length gives 0.0 instead of a division by zero.
    EXPECT_EQ(fs->gib_kennzahl_dauer_je_unterbrechung(1, von, von, 0), 0.0);
    // No nets of the operator: no denominator.
    EXPECT_EQ(fs->gib_kennzahl_dauer(1, von, bis, 0), 0.0);
}

}  // namespace

namespace {

// An input field that remembers the write protection handed to it.
class CMerkfeld : public QWidget, public CEingabeInterface {
public:
    void sperre_feld(const bool&) override {}
    void setze_eingabemodus(const bool&) override {}
    void uebernimm_pflichteintrag(const CQString&) override {}
    void beschraenke_auswahl(const CEingabeAuswahl&) override {}
    void setze_schreibschutz(const bool& schreibgeschuetzt) override { fzuletzt = schreibgeschuetzt ? 1 : 0; }
    // -1 means never called, which keeps a missing call apart from a passed false.
    int fzuletzt = -1;
};

TEST_F(GasStoerungRegeln, SchreibschutzReichtAnFelderUndSchaedenWeiter)
{
    // The global write protection is not part of what the fixture restores, so the test saves it
    // and puts it back itself.
    const bool vorher = gib_globalen_schreibschutz();
    CMerkfeld feld;
    CMerkfeld schadensfeld;
    fs->setze_element(e_gs_s_a, &feld);
    fs->neuer_schaden(true)->setze_eingabe_schadensort(&schadensfeld);

    fs->setze_schreibschutz(false);
    // The column has the opposite sense of the argument: true means writing is allowed.
    EXPECT_TRUE(fs->gib_bool(e_gs_b_lock));
    EXPECT_TRUE(fs->hat_schreibberechtigung());
    EXPECT_FALSE(gib_globalen_schreibschutz());
    EXPECT_EQ(feld.fzuletzt, 0);
    EXPECT_EQ(schadensfeld.fzuletzt, 0);

    fs->setze_schreibschutz(true);
    EXPECT_FALSE(fs->gib_bool(e_gs_b_lock));
    EXPECT_TRUE(gib_globalen_schreibschutz());
    EXPECT_EQ(feld.fzuletzt, 1);
    // The fault outlives the local field, as it is only destroyed in TearDown. It must let go of
    // the field's address before the body ends.
    fs->loesche_elemente();
    setze_globalen_schreibschutz(vorher);
}

TEST_F(GasStoerungRegeln, BeginnErgaenzt)
{
    const EBool vorher = gib_sv_gas_meldungen().gib_wert();
    gib_sv_gas_meldungen().setze_wert(E_NEIN);
    stufe(uhr(8, 30), uhr(9, 0));
    EXPECT_TRUE(fs->ergaenze_beginn());
    EXPECT_EQ(fs->gib_zeit(e_gs_v_ta), uhr(8, 30));
    // The beginning already equals that of the stage; the return value reports a change, not a
    // valid beginning.
    EXPECT_FALSE(fs->ergaenze_beginn());
    gib_sv_gas_meldungen().setze_wert(E_JA);
    fs->setze_zeit(e_gs_v_meld_zeit, uhr(8, 10));
    // With gas reports switched on, the report time is the source and replaces the 8:30 already
    // entered.
    EXPECT_TRUE(fs->ergaenze_beginn());
    EXPECT_EQ(fs->gib_zeit(e_gs_v_ta), uhr(8, 10));
    // Reached even after a failed check, since EXPECT does not end the test; otherwise the session
    // value would carry over into later tests.
    gib_sv_gas_meldungen().setze_wert(vorher);
}

}  // namespace
