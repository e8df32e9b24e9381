/*
 * The tests check that the sums a fault reports stay right when its stages, its other fields, the
 * settings or the time zone change after the sums were first taken. The usual path builds a
 * four-stage fault, takes its figures, applies a change and compares the result with a twin that
 * got the same change before its first reading. Settings are shared by both faults, so the order
 * in which the twin and the tested fault are changed matters, and the table tests put the settings
 * back for each row. Other tests repeat the comparison inside and between read-only runs, over
 * several selections, and from several threads.
 */
#include "tests/zevav/model/vu_summen_testhilfe.h"
#include "foundation/widgets/czeitvdn.h"
#include "zevav/model/vu_auswahl.h"

#include "o2_zevav.pb.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>
#include <memory>
#include <new>
#include <ostream>
#include <string>
#include <thread>
#include <vector>

namespace {

using namespace vu_summen_test;

// The five stage sums of a fault that are kept.
struct SFiguren {
    double summe;
    unsigned anzahl;
    unsigned stationen;
    double wert;
    unsigned dauer;

    // Doubles are compared exactly, without a tolerance. A repeated or recomputed figure must come
    // out identical to the twin's, which holds because both add up the same inputs.
    bool operator==(const SFiguren& b) const
    {
        return summe == b.summe && anzahl == b.anzahl && stationen == b.stationen && wert == b.wert &&
               dauer == b.dauer;
    }
    bool operator!=(const SFiguren& b) const { return !(*this == b); }
};

// gtest finds this operator for SFiguren and prints the figures by name when a comparison fails,
// instead of raw bytes.
std::ostream& operator<<(std::ostream& os, const SFiguren& f)
{
    return os << "MVA " << f.summe << ", customers " << f.anzahl << ", stations " << f.stationen
              << ", MVA-minutes " << f.wert << ", seconds " << f.dauer;
}

// Takes the figures for duration class 0, the first argument of each getter. The values are listed
// in the order of the fields of SFiguren, so a reordered field needs the same move here. The five
// getters are asked one after another on the same fault, so a single call already covers repeated
// questions with unchanged inputs.
SFiguren figuren(const CStoerung& st, int auswahl = 0)
{
    return {st.gib_vu_summe(0, auswahl), st.gib_vu_anzahl(0, auswahl), st.gib_vu_stationen(0, auswahl),
            st.gib_vu_wert(0, auswahl), st.gib_vu_gesamtdauer(0, auswahl)};
}

// The using declarations make the two helpers public because the changes in the tables are lambdas
// that reach them through a reference to the fixture, where protected members of a base could not
// be called from a test body.
class VuSummenspeicherTest : public SummenTest {
public:
    // For the cases' changes.
    using SummenTest::fall;
    using VuTest::einstellung;

protected:
    // With this setting on, vier_stufen yields a fault with MVA capture, which
    // FiguresFollowEveryInput asserts before it measures anything. Tests that switch the setting
    // off have to switch it on again before they build the next fault.
    VuSummenspeicherTest() { einstellung("/Orvesta/Unterbrocheneenergie", true); }

    // Adds a stage through vu and fills in what the figures read. The direct setters write the
    // values as given. Stage text and identifier are set too, since evaluation by station depends
    // on telling the stages apart.
    static CVersorgungsstufen& stufe_mit(CStoerung& st, const char* von, const char* bis, int vutyp, double mva,
                                         uint32_t kunden, uint32_t stationen)
    {
        CVersorgungsstufen& v = vu(st, von, bis, vutyp);
        v.setze_unterbr_scheinleistung_direkt(mva);
        v.setze_anz_unterbr_kunden_direkt(kunden);
        v.setze_anz_unterbr_stationen_direkt(stationen);
        v.setze_sttext(CQString("Station"));
        // The identifier is the length of the list at this moment, so the stages of vier_stufen,
        // added one after another, get different identifiers. The DSO row relies on that when it
        // makes two of them equal.
        v.setze_stkennung(CQString(std::to_string(st.gib_versorgungsstufen().size())));
        return v;
    }
    // Medium voltage, MVA capture, a network record of its year: kinds 1 and
    // 2 overlapping, kind 3 after a pause, and a stage of one second.
    CStoerung& vier_stufen()
    {
        CStoerung& st = fall();
        stufe_mit(st, "10:00", "11:00", 0, 5, 100, 10);
        stufe_mit(st, "10:30", "11:30", 1, 3, 40, 4);
        stufe_mit(st, "12:00", "12:20", 2, 2, 30, 3);
        stufe_mit(st, "10:05:00", "10:05:01", 0, 1, 7, 1);
        st.setze_gg(netz(st, 0));
        return st;
    }
    // Gives the stage at a position of the list, counted from 0. The index is not checked, so it
    // must be below the current list length.
    static CVersorgungsstufen& nr(CStoerung& st, size_t i) { return *st.gib_versorgungsstufen()[i]; }
    // The figures of a twin of vier_stufen, changed before any was taken.
    SFiguren zwilling(const std::function<void(CStoerung&)>& aendere, int auswahl = 0)
    {
        CStoerung& st = vier_stufen();
        aendere(st);
        return figuren(st, auswahl);
    }
};

// Every input of the figures, changed after they were taken once: the fault
// answers as a fresh copy does, and the change is one the figures show.
TEST_F(VuSummenspeicherTest, FiguresFollowEveryInput)
{
    // The change gets the fixture besides the fault, because some rows alter a setting or need a
    // second fault. The name is only used to tell which row failed.
    struct Fall {
        const char* was;
        std::function<void(VuSummenspeicherTest&, CStoerung&)> aendere;
    };
    // A row must alter the figures of selection 0, or the check against the earlier figures fails.
    // The steps are often kept small: the third stage ends at 12:20:01 instead of 12:20:00, which
    // makes 1201 seconds out of 1200, and its customers go from 30 to 31.
    const Fall faelle[] = {
        {"stage begin", [](auto&, CStoerung& st) { nr(st, 0).setze_beginn_direkt(CZeitVDN("01.02.2016 09:50:00")); }},
        {"stage end by a second",
         [](auto&, CStoerung& st) { nr(st, 2).setze_ende_direkt(CZeitVDN("01.02.2016 12:20:01")); }},
        {"invalid stage end", [](auto&, CStoerung& st) { nr(st, 2).setze_ende_direkt(CZeitVDN()); }},
        {"MVA", [](auto&, CStoerung& st) { nr(st, 1).setze_unterbr_scheinleistung_direkt(7); }},
        {"entered MVA-minutes", [](auto&, CStoerung& st) { nr(st, 0).setze_ausgef_mvamin(12); }},
        {"customers", [](auto&, CStoerung& st) { nr(st, 2).setze_anz_unterbr_kunden_direkt(31); }},
        {"stations", [](auto&, CStoerung& st) { nr(st, 1).setze_anz_unterbr_stationen_direkt(9); }},
        {"not VDN-relevant", [](auto&, CStoerung& st) { nr(st, 2).setze_vdnrelevant(false); }},
        {"stage kind", [](auto&, CStoerung& st) { nr(st, 1).setze_vutyp(0); }},
        {"a further stage",
         [](auto&, CStoerung& st) { stufe_mit(st, "13:00", "13:10", 0, 1, 1, 1); }},
        {"a stage removed",
         [](auto&, CStoerung& st) {
             // The list holds plain pointers, so the stage is taken out first and then deleted by
             // hand. Deleting it while it is still listed would leave a dangling entry for the
             // next reading.
             CVersorgungsstufen* v = st.gib_versorgungsstufen().back();
             st.gib_versorgungsstufen().pop_back();
             delete v;
         }},
        {"a stage of another fault",
         [](auto& t, CStoerung& st) {
             // Only the owner changes. The stage stays in the list of the tested fault, so neither
             // the list nor the stage's own times and amounts show the difference.
             CStoerung& andere = t.fall();
             nr(st, 0).setze_eigentuemer(&andere);
         }},
        {"grouped by stations", [](auto&, CStoerung& st) { st.setze_vu_gruppiert(true); }},
        {"year before the kind split", [](auto&, CStoerung& st) { st.schluessel().jahr = 2005; }},
        {"low voltage", [](auto&, CStoerung& st) { st.schluessel().spgruppe = E_SPG_0_4KV; }},
        {"network record changed in place",
         [](auto&, CStoerung& st) { st.gib_gg()->gib_schluessel()->jahr = 2012; }},
        {"capture mode OA", [](auto&, CStoerung& st) { st.setze_erfassungsmodus_nr(2); }},
        {"no MVA capture",
         [](auto& t, CStoerung& st) {
             t.einstellung("/Orvesta/Unterbrocheneenergie", false);
             nr(st, 0).setze_unterbr_scheinleistung_direkt(NGD);
         }},
        {"duration class by stage",
         [](auto& t, CStoerung&) { t.einstellung("/Orvesta/Disqualgrenze VUStufe", true); }},
        {"DSO evaluation",
         [](auto& t, CStoerung& st) {
             // The setting alone is not the whole change: the third stage also takes the
             // identifier of the second, so two stages of the fault share a station.
             t.einstellung("/Orvesta/DSO Auswertung", true);
             nr(st, 2).setze_stkennung(nr(st, 1).gib_stkennung());
         }},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.was);
        // Rows further down change these settings and do not restore them, so each row starts by
        // setting all three to the same state.
        einstellung("/Orvesta/Disqualgrenze VUStufe", false);
        einstellung("/Orvesta/DSO Auswertung", false);
        einstellung("/Orvesta/Unterbrocheneenergie", true);
        CStoerung& st = vier_stufen();
        ASSERT_TRUE(st.ist_mva_erfassung());
        const SFiguren vorher = figuren(st);
        ASSERT_EQ(figuren(st), vorher);
        // The twin runs the change first, so a row that alters a setting has already altered it
        // for the tested fault too. Its figures from before must therefore be taken above this
        // line.
        const SFiguren erwartet = zwilling([&](CStoerung& z) { f.aendere(*this, z); });
        f.aendere(*this, st);
        EXPECT_NE(erwartet, vorher);
        EXPECT_EQ(figuren(st), erwartet);
        // The first reading after the change has to notice it; the second must repeat the result
        // with nothing changed in between.
        EXPECT_EQ(figuren(st), erwartet);
    }
}

// Each selection and duration class is its own figure.
TEST_F(VuSummenspeicherTest, SelectionsAndClassesAlternate)
{
    CStoerung& st = vier_stufen();
    CStoerung& z = vier_stufen();
    const auto keine = [](CStoerung&) {};
    // The second round asks for each selection again after the others were asked, so an answer for
    // one selection must not be returned for another.
    for (int runde = 0; runde < 2; ++runde) {
        for (int auswahl : {0, 1, 2, 3}) {
            SCOPED_TRACE(auswahl);
            EXPECT_EQ(figuren(st, auswahl), zwilling(keine, auswahl));
        }
        // The twin is asked through the overload that is handed the stage list, which gives a
        // second way to the same figure for classes 2 and 1.
        EXPECT_EQ(st.gib_vu_summe(2, 0), z.gib_vu_summe(2, 0, z.gib_versorgungsstufen()));
        EXPECT_EQ(st.gib_vu_wert(1, 0), z.gib_vu_wert(1, 0, z.gib_versorgungsstufen()));
    }
    // Without these two checks the test would also pass if the selection or the class were ignored
    // altogether.
    EXPECT_NE(figuren(st, 1), figuren(st, 3));
    EXPECT_NE(st.gib_vu_wert(1, 0), st.gib_vu_wert(0, 0));
}

// A read-only evaluation compares a fault's inputs once: selections and
// classes still alternate within it, and a change made between two runs is
// seen by the next one (and outside any run).
TEST_F(VuSummenspeicherTest, ReadOnlyRunsSeeChangesBetweenThem)
{
    CStoerung& st = vier_stufen();
    const auto keine = [](CStoerung&) {};
    const SFiguren vorher = figuren(st);
    {
        // The run lasts as long as this object lives, so the braces decide where it ends. The
        // tested fault must not be changed inside them; twins may be, since they are changed
        // before their first reading.
        const vu_auswahl::CLeselauf lauf;
        for (int runde = 0; runde < 2; ++runde) {
            for (int auswahl : {0, 1, 2}) {
                SCOPED_TRACE(auswahl);
                EXPECT_EQ(figuren(st, auswahl), zwilling(keine, auswahl));
            }
            // Runs may be nested. This one ends with each round of the loop, and the outer run has
            // to go on afterwards, which the check for a non-zero number below the loop confirms.
            const vu_auswahl::CLeselauf innen;
            EXPECT_EQ(figuren(st), vorher);
        }
        EXPECT_NE(vu_auswahl::gib_leselauf(), 0u);
    }
    EXPECT_EQ(vu_auswahl::gib_leselauf(), 0u);
    const auto aendere = [](CStoerung& f) { nr(f, 1).setze_unterbr_scheinleistung_direkt(7); };
    const SFiguren erwartet = zwilling(aendere);
    ASSERT_NE(erwartet, vorher);
    aendere(st);
    {
        const vu_auswahl::CLeselauf lauf;
        EXPECT_EQ(figuren(st), erwartet);
        EXPECT_EQ(figuren(st), erwartet);
    }
    // Puts the second stage back from 7 to 3 MVA outside a run. The figures must return to the
    // first state and not stay at those taken in the run just ended.
    nr(st, 1).setze_unterbr_scheinleistung_direkt(3);
    EXPECT_EQ(figuren(st), vorher);
    {
        const vu_auswahl::CLeselauf lauf;
        EXPECT_EQ(figuren(st), vorher);
    }
}

// The selections kept side by side all follow a change: between runs, in
// and outside a run, whichever selection is asked first.
TEST_F(VuSummenspeicherTest, KeptSelectionsFollowAChange)
{
    CStoerung& st = vier_stufen();
    const auto keine = [](CStoerung&) {};
    const auto aendere = [](CStoerung& f) { nr(f, 2).setze_anz_unterbr_kunden_direkt(90); };
    // The selections are asked in this order first and in nearly the reverse order after the
    // change, so no single selection can be the one that notices the change for the rest.
    const int auswahlen[] = {0, 1, 2, 3, 4, 7};
    {
        const vu_auswahl::CLeselauf lauf;
        for (int runde = 0; runde < 2; ++runde)
            for (int auswahl : auswahlen) EXPECT_EQ(figuren(st, auswahl), zwilling(keine, auswahl)) << auswahl;
    }
    aendere(st);
    {
        const vu_auswahl::CLeselauf lauf;
        for (int auswahl : {4, 3, 2, 1, 0, 7}) EXPECT_EQ(figuren(st, auswahl), zwilling(aendere, auswahl)) << auswahl;
    }
    // The count goes from 90 back to 30, this time read outside a run and starting with selection
    // 2.
    nr(st, 2).setze_anz_unterbr_kunden_direkt(30);
    for (int auswahl : {2, 0, 3}) EXPECT_EQ(figuren(st, auswahl), zwilling(keine, auswahl)) << auswahl;
    EXPECT_NE(zwilling(aendere, 0), zwilling(keine, 0));
}

// Across a change of the clock the net duration depends on the zone.
TEST_F(VuSummenspeicherTest, FiguresFollowTheZone)
{
    const char* alt = std::getenv("TZ");
    // The value is copied because setenv may invalidate the pointer that getenv returned.
    // Afterwards the pointer only serves to tell an unset variable from an empty one.
    const std::string vorher_tz = alt ? alt : "";
    CStoerung& st = fall();
    // In Berlin the clock jumps from 02:00 to 03:00 that night. From 01:30 to 03:30 are thus two
    // hours in UTC, 7200 seconds, but one hour in Berlin, 3600 seconds, and 6 MVA over 60 minutes
    // give 360 MVA-minutes.
    CVersorgungsstufen& v = stufe(st, "27.03.2016 01:30:00", "27.03.2016 03:30:00");
    v.setze_unterbr_scheinleistung_direkt(6);
    v.setze_anz_unterbr_stationen_direkt(1);
    setenv("TZ", "UTC", 1);
    const SFiguren utc = figuren(st);
    EXPECT_EQ(utc.dauer, 7200u);
    setenv("TZ", "Europe/Berlin", 1);
    const SFiguren berlin = figuren(st);
    EXPECT_EQ(berlin.dauer, 3600u);
    EXPECT_EQ(berlin.wert, 6 * 60.0);
    setenv("TZ", "UTC", 1);
    EXPECT_EQ(figuren(st), utc);
    // The zone belongs to the whole process, so it is put back for the tests that follow. The
    // checks above are EXPECT and do not leave the function, so a failure still reaches this
    // point.
    if (alt)
        setenv("TZ", vorher_tz.c_str(), 1);
    else
        unsetenv("TZ");
}

// Between two read-only runs (and outside them) every way of changing what
// the figures read is seen, whether it writes a stage, rebuilds one in its
// place, swaps the list's entries or changes the fault or a setting only.
// The spare is a stage of the fault outside its list, made before the
// figures are first taken.
TEST_F(VuSummenspeicherTest, FiguresFollowChangesBetweenRuns)
{
    using Ersatz = std::unique_ptr<CVersorgungsstufen>;
    // The spare is passed as a reference to its owning pointer, so that a row can hand it to the
    // list or take over a listed stage in exchange.
    struct Fall {
        const char* was;
        std::function<void(VuSummenspeicherTest&, CStoerung&, Ersatz&)> aendere;
    };
    const auto zeit = [](const char* uhr) { return CZeitVDN((std::string("01.02.2016 ") + uhr).c_str()); };
    const Fall faelle[] = {
        {"begin by the checked setter, the end kept at its distance",
         [&](auto&, CStoerung& st, Ersatz&) { nr(st, 0).setze_beginn(zeit("09:50:00"), true, true); }},
        {"end by the checked setter", [&](auto&, CStoerung& st, Ersatz&) { nr(st, 1).setze_ende(zeit("11:40:00"), true); }},
        {"pause closed", [&](auto&, CStoerung& st, Ersatz&) { nr(st, 2).setze_beginn_direkt(zeit("11:30:00")); }},
        {"pause opened", [&](auto&, CStoerung& st, Ersatz&) { nr(st, 1).setze_beginn_direkt(zeit("11:10:00")); }},
        {"span within a second",
         [&](auto&, CStoerung& st, Ersatz&) {
             // All four stages shrink to the same second, from 10:00:00 to 10:00:01, so overlap
             // and pause vanish together.
             for (CVersorgungsstufen* v : st.gib_versorgungsstufen()) {
                 v->setze_beginn_direkt(zeit("10:00:00"));
                 v->setze_ende_direkt(zeit("10:00:01"));
             }
         }},
        {"MVA by the checked setter",
         [](auto&, CStoerung& st, Ersatz&) { nr(st, 1).setze_unterbr_scheinleistung(4, true); }},
        {"customers by the checked setter",
         [](auto&, CStoerung& st, Ersatz&) { nr(st, 0).setze_anz_unterbr_kunden(55, true); }},
        {"stations by the checked setter",
         [](auto&, CStoerung& st, Ersatz&) { nr(st, 2).setze_anz_unterbr_stationen(6, true); }},
        {"entered MVA-minutes cleared",
         [](auto&, CStoerung& st, Ersatz&) { nr(st, 0).loesche_ausfallminuten(); }},
        {"first stage without power: no MVA capture",
         [](auto&, CStoerung& st, Ersatz&) { nr(st, 0).setze_unterbr_scheinleistung_direkt(NGD); }},
        {"generating plant", [](auto&, CStoerung& st, Ersatz&) { nr(st, 0).setze_vutyp_3(); }},
        {"not VDN-relevant", [](auto&, CStoerung& st, Ersatz&) { nr(st, 1).setze_vdnrelevant(false); }},
        {"stage read from a message",
         [](auto&, CStoerung& st, Ersatz& e) {
             // The message carries the values of the spare into the second stage, which stays the
             // same object in the same place of the list.
             o2_zevav::MCVu_base m;
             e->nach_message(m);
             nr(st, 1).von_message(m);
         }},
        {"values taken from a template",
         [](auto&, CStoerung& st, Ersatz& e) { nr(st, 2).uebernehme_werte(*e, true); }},
        {"stage rebuilt in its place",
         [](auto&, CStoerung& st, Ersatz& e) {
             // The new stage is built in the memory of the old one. Address and list entry stay
             // the same, so a comparison of pointers alone would not reveal the change.
             CVersorgungsstufen* v = st.gib_versorgungsstufen()[1];
             v->~CVersorgungsstufen();
             new (v) CVersorgungsstufen(&st, *e);
         }},
        {"list entry swapped for the spare",
         [](auto&, CStoerung& st, Ersatz& e) {
             // The slot is a reference, so the old pointer has to be saved before it is
             // overwritten. The spare passes to the list and the old stage to the unique_ptr,
             // which keeps one owner for each.
             CVersorgungsstufen*& platz = st.gib_versorgungsstufen()[1];
             CVersorgungsstufen* alt = platz;
             platz = e.release();
             e.reset(alt);
         }},
        {"spare added", [](auto&, CStoerung& st, Ersatz& e) { st.gib_versorgungsstufen().push_back(e.release()); }},
        {"stage taken out of the list",
         [](auto&, CStoerung& st, Ersatz& e) {
             // Here reset deletes the spare and takes over the last stage, which stays alive until
             // the row is finished, unlike the removed stage in FiguresFollowEveryInput.
             e.reset(st.gib_versorgungsstufen().back());
             st.gib_versorgungsstufen().pop_back();
         }},
        {"stage moved to another fault",
         [](auto& t, CStoerung& st, Ersatz&) { nr(st, 0).setze_eigentuemer(&t.fall()); }},
        {"grouped by stations", [](auto&, CStoerung& st, Ersatz&) { st.setze_vu_gruppiert(true); }},
        {"duration class by stage",
         [](auto& t, CStoerung&, Ersatz&) { t.einstellung("/Orvesta/Disqualgrenze VUStufe", true); }},
    };
    const auto grundeinstellung = [this] {
        einstellung("/Orvesta/Disqualgrenze VUStufe", false);
        einstellung("/Orvesta/DSO Auswertung", false);
        einstellung("/Orvesta/Unterbrocheneenergie", true);
    };
    // The spare's MVA, customers and stations, 9, 90 and 8, differ from those of all four stages,
    // so that taking it over shows in the figures. It knows its fault but is not in the list.
    const auto mit_ersatz = [&](CStoerung& st) {
        Ersatz e = std::make_unique<CVersorgungsstufen>(&st);
        e->setze_beginn_direkt(zeit("13:00:00"));
        e->setze_ende_direkt(zeit("13:40:00"));
        e->setze_vutyp(2);
        e->setze_unterbr_scheinleistung_direkt(9);
        e->setze_anz_unterbr_kunden_direkt(90);
        e->setze_anz_unterbr_stationen_direkt(8);
        return e;
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.was);
        grundeinstellung();
        // The twin is built by hand, as the method of the same name has no spare to offer. The
        // entered 12 MVA-minutes are set on both faults so that the row that clears them has
        // something to clear.
        CStoerung& zwilling = vier_stufen();
        nr(zwilling, 0).setze_ausgef_mvamin(12);
        Ersatz ersatz_zwilling = mit_ersatz(zwilling);
        f.aendere(*this, zwilling, ersatz_zwilling);
        const SFiguren erwartet = figuren(zwilling);
        // The twin's change may have altered a setting. Without this reset the earlier figures
        // would already be taken under the new setting, and the change to the tested fault would
        // alter nothing.
        grundeinstellung();

        CStoerung& st = vier_stufen();
        nr(st, 0).setze_ausgef_mvamin(12);
        Ersatz ersatz = mit_ersatz(st);
        SFiguren vorher;
        {
            const vu_auswahl::CLeselauf lauf;
            vorher = figuren(st);
        }
        {
            // The unchanged figures are confirmed in a second run and outside any run, so a later
            // difference can only come from the row's change.
            const vu_auswahl::CLeselauf lauf;
            ASSERT_EQ(figuren(st), vorher);
        }
        ASSERT_EQ(figuren(st), vorher);
        ASSERT_NE(erwartet, vorher);
        f.aendere(*this, st, ersatz);
        {
            const vu_auswahl::CLeselauf lauf;
            EXPECT_EQ(figuren(st), erwartet);
            EXPECT_EQ(figuren(st), erwartet);
        }
        EXPECT_EQ(figuren(st), erwartet);
    }
}

// Threads asking the same faults get what one thread gets.
TEST_F(VuSummenspeicherTest, ThreadsShareTheFaults)
{
    std::vector<CStoerung*> stoerungen;
    std::vector<SFiguren> erwartet;
    for (int i = 0; i < 8; ++i) {
        // The first stage gets 0 to 7 MVA, a different value for each fault, so that an answer
        // meant for another fault can be noticed.
        const auto aendere = [i](CStoerung& st) { nr(st, 0).setze_unterbr_scheinleistung_direkt(i); };
        // The figures of this fault are not taken here, only those of its twin. The first reading
        // thus happens in the threads, which may all ask at once.
        CStoerung& st = vier_stufen();
        aendere(st);
        stoerungen.push_back(&st);
        erwartet.push_back(zwilling(aendere));
    }
    // One counter per thread, so the threads never write to the same element and need no lock. The
    // checks themselves run in the main thread.
    std::vector<int> abweichungen(4, 0);
    std::vector<std::thread> threads;
    for (int t = 0; t < 4; ++t)
        threads.emplace_back([&, t] {
            // Each thread makes 200 times 8, or 1600, comparisons and goes through the faults in
            // the same order, which makes simultaneous questions to one fault likely.
            for (int runde = 0; runde < 200; ++runde)
                for (size_t i = 0; i < stoerungen.size(); ++i)
                    if (figuren(*stoerungen[i]) != erwartet[i]) ++abweichungen[static_cast<size_t>(t)];
        });
    // The counters may only be read once all threads have ended.
    for (std::thread& t : threads) t.join();
    for (int a : abweichungen) EXPECT_EQ(a, 0);
}

}  // namespace
