/*
 * Checks how one fault is spread over the counters and duration samples of an evaluation, and the
 * rates for further fault locations. A case sets up a fault, runs the counting routine and
 * compares a text of the non-zero results, so an unexpected counter fails the test as surely as a
 * missing one. Expected texts depend on the order in which zaehler writes its entries. Separate
 * tests cover the common mode class, negative durations and faults with several locations.
 */
#include "tests/zevav/model/auswertung_testhilfe.h"

#include "foundation/core/cfehler.h"

#include <gtest/gtest.h>

#include <sstream>

namespace {

using namespace auswertung_test;

constexpr int32_t EINFACH = 100000001;
constexpr int32_t COMMON_MODE = 100000002;
constexpr int32_t MEHRFACH = 100000003;
// Counts as an earth fault in the table below: it raises fehlerart and leaves ausfall alone.
constexpr int32_t SONSTIG_6 = 100000005;
constexpr int32_t VERZOEGERT = 100000007;
// Has no fixed group of its own: effect and fault kind decide. Effect 12 with kind 16 counts as an
// outage, with kind 0 as an earth fault, and effects 18 and 19 lead to the manual counters.
constexpr int32_t ANDERER = 100000008;
constexpr int32_t UNVERZOEGERT = 100000009;

// The counters that are not 0 and the samples that are not empty.
std::string zaehler(const CAuswertungBasis& b)
{
    // Entries appear in the fixed order of the calls below; a new counter belongs here too, or the
    // tests will not notice it.
    std::ostringstream os;
    auto zahl = [&os](const char* name, double wert) {
        // Zero is left out, so a name missing from an expected text asserts that the counter is 0.
        if (wert != 0) os << name << '=' << wert << ' ';
    };
    auto probe = [&os](const char* name, const CStatistik<double>& s) {
        // Tests for emptiness, not for a zero value: a recorded duration of 0 still shows as [0]
        // and differs from no entry.
        if (s.empty()) return;
        os << name << '[';
        for (size_t i = 0; i < s.size(); ++i) os << (i ? "," : "") << s[i];
        os << "] ";
    };
    zahl("relevant", b.fanz_relevant);
    zahl("fehlerart", b.fanz_fehlerart);
    zahl("fehlerart_vu", b.fanz_fehlerart_vu);
    zahl("ausfall", b.fanz_ausfall);
    zahl("ausfall_vu", b.fanz_ausfall_vu);
    zahl("ausfall_schaden", b.fanz_ausfall_schaden);
    zahl("gesamt", b.fanz_ausfall_gesamt);
    zahl("fa16", b.fanz_fehlerart16);
    zahl("verz", b.fanz_verzoegert);
    zahl("verz_fa", b.fanz_verzoegert_fehlerart);
    zahl("unverz", b.fanz_unverzoegert);
    zahl("unverz_fa", b.fanz_unverzoegert_fehlerart);
    zahl("aw13", b.fanz_auswirkung_1_3);
    zahl("aw211", b.fanz_auswirkung_2_11);
    zahl("folge", b.fanz_folgeorte);
    zahl("folge_m", b.fanz_folgeorte_mehrfach);
    probe("d_ausfall", b.fdauer_ausfall);
    probe("d_ausfall_s", b.fdauer_ausfall_schaden);
    probe("d_ausfall_os", b.fdauer_ausfall_ohne_schaden);
    probe("d_gesamt", b.fdauer_gesamt);
    probe("d_fehlerart", b.fdauer_fehlerart);
    probe("d_hand", b.fdauer_hand);
    probe("d_hand_fa", b.fdauer_hand_fehlerart);
    probe("d_hand_s", b.fdauer_hand_schaden);
    probe("d_hand_os", b.fdauer_hand_ohne_schaden);
    probe("d_verz", b.fdauer_verzoegert);
    probe("d_verz_fa", b.fdauer_verzoegert_fehlerart);
    probe("d_unverz", b.fdauer_unverzoegert);
    probe("d_unverz_fa", b.fdauer_unverzoegert_fehlerart);
    probe("d_folge", b.fdauer_folgeorte);
    probe("d_folge_m", b.fdauer_folgeorte_mehrfach);
    std::string text = os.str();
    // Drops the blank after the last entry. The check is needed because pop_back on an empty
    // string is undefined.
    if (!text.empty()) text.pop_back();
    return text;
}

class ZaehlungTest : public AuswertungTest {
protected:
    // Rows are filled by position, and several neighbouring members are plain ints, so swapping
    // two values in a row compiles without complaint.
    struct Fall {
        const char* name;
        int32_t ausfallart;
        int auswirkung;
        int fehlerart;
        int unterbrechung;
        int anlass;
        // Given in hours, but the samples hold minutes: 0.5 appears as 30.
        double stunden;
        uint32_t schaden;
        const char* erwartet;
    };
    std::string zaehle(const Fall& f, const char* klassenname = "Freileitung")
    {
        // Has to come before the new object is made, as it deletes whatever is registered. Each
        // case thus starts from zero counters.
        loesche_auswertungsklassen();
        auto* b = new CTestAuswertung(gib_auswertungsschluessel(2, 2), 2, klassenname);
        CStoerung& st = stoerung();
        st.setze_auswirkung(f.auswirkung);
        st.setze_fehlerart(f.fehlerart);
        st.setze_unterbrechung(f.unterbrechung);
        st.setze_anlass_nr(f.anlass);
        ort(st, 2, f.ausfallart, f.stunden).setze_schaden(f.schaden);
        zaehle_stoerung(*b, st);
        // The fault is stored even if it is not relevant and raises no counter, as with cause 26
        // or fault kind 11.
        EXPECT_EQ(b->fstoerungen.size(), 1u) << f.name;
        return zaehler(*b);
    }
};

TEST_F(ZaehlungTest, CountersOfOneFault)
{
    // The plain single outage with effect 2 and 0.5 hours raises ausfall and gesamt and puts 30
    // into three samples. Interruption 0 drops ausfall_vu, and damage moves the duration to the
    // damage sample. With no duration the counters still rise, but the samples stay empty.
    const Fall faelle[] = {
        // effect 1 / 3: never relevant, only the automatic clearing counts
        {"effect 1", EINFACH, 1, 0, 1, 1, 0.5, 0, "aw13=1"},
        {"effect 3", EINFACH, 3, 0, 1, 1, 0.5, 0, "aw13=1"},
        {"cause 26", EINFACH, 2, 0, 1, 26, 0.5, 0, ""},
        {"single outage", EINFACH, 2, 0, 1, 1, 0.5, 0,
         "relevant=1 ausfall=1 ausfall_vu=1 gesamt=1 aw211=1 d_ausfall[30] d_ausfall_os[30] d_gesamt[30]"},
        {"single outage, no duration, damage, interruption 0", EINFACH, 12, 0, 0, 1, 0.0, 1,
         "relevant=1 ausfall=1 ausfall_schaden=1 gesamt=1"},
        {"single outage, kind 16 without interruption", EINFACH, 12, 16, 0, 1, 1.0, 1,
         "relevant=1 ausfall=1 ausfall_schaden=1 gesamt=1 fa16=1 d_ausfall[60] d_ausfall_s[60] d_gesamt[60]"},
        {"earth fault", SONSTIG_6, 2, 0, 1, 1, 0.5, 0, "relevant=1 fehlerart=1 fehlerart_vu=1 aw211=1 d_fehlerart[30]"},
        {"earth fault kind 6 without interruption", SONSTIG_6, 12, 6, 0, 1, 0.5, 0, "relevant=1 fehlerart=1 d_fehlerart[30]"},
        {"other outage, protection effect", ANDERER, 12, 16, 1, 1, 0.5, 0,
         "relevant=1 ausfall=1 ausfall_vu=1 gesamt=1 d_ausfall[30] d_ausfall_os[30] d_gesamt[30]"},
        {"other outage, protection effect, earth fault", ANDERER, 12, 0, 1, 1, 0.5, 0,
         "relevant=1 fehlerart=1 fehlerart_vu=1 d_fehlerart[30]"},
        {"other outage, effect 18", ANDERER, 18, 16, 1, 1, 0.5, 0,
         "relevant=1 gesamt=1 unverz_fa=1 d_gesamt[30] d_hand[30] d_hand_fa[30] d_hand_os[30] d_unverz[30] d_unverz_fa[30]"},
        {"other outage, effect 19, external cause", ANDERER, 19, 0, 1, 2, 0.5, 0,
         "relevant=1 fehlerart=1 fehlerart_vu=1 unverz=1 d_fehlerart[30] d_hand[30] d_hand_os[30] d_unverz[30]"},
        {"other outage, effect 19, own cause", ANDERER, 19, 16, 1, 1, 0.5, 1,
         "relevant=1 verz_fa=1 d_hand[30] d_hand_fa[30] d_hand_s[30] d_verz[30] d_verz_fa[30]"},
        {"delayed manual, earth fault", VERZOEGERT, 18, 0, 1, 1, 0.5, 0,
         "relevant=1 fehlerart=1 fehlerart_vu=1 verz=1 d_fehlerart[30] d_hand[30] d_hand_os[30] d_verz[30]"},
        {"undelayed manual without earth fault", UNVERZOEGERT, 18, 16, 1, 1, 0.5, 0,
         "relevant=1 gesamt=1 unverz_fa=1 d_gesamt[30] d_hand[30] d_hand_fa[30] d_hand_os[30] d_unverz[30] d_unverz_fa[30]"},
        {"undelayed manual, no duration", UNVERZOEGERT, 18, 16, 1, 1, 0.0, 0, "relevant=1 gesamt=1 unverz_fa=1"},
        {"common mode outside its class", COMMON_MODE, 2, 0, 1, 1, 0.5, 0, "relevant=1 aw211=1"},
        {"not relevant: fault kind 11", EINFACH, 2, 11, 1, 1, 0.5, 0, ""},
    };
    for (const Fall& f : faelle) EXPECT_EQ(zaehle(f), f.erwartet) << f.name;
}

TEST_F(ZaehlungTest, CommonModeOutagesCountOnlyInTheCommonModeClass)
{
    // Expected texts apply to the common mode class. Unlike single outages, these put nothing into
    // the samples split by damage.
    const Fall faelle[] = {
        {"protection", COMMON_MODE, 2, 0, 1, 1, 0.5, 0,
         "relevant=1 ausfall=1 ausfall_vu=1 gesamt=1 aw211=1 d_ausfall[30] d_gesamt[30]"},
        {"protection without interruption", COMMON_MODE, 12, 0, 0, 1, 0.5, 0,
         "relevant=1 ausfall=1 gesamt=1 d_ausfall[30] d_gesamt[30]"},
        {"manual", COMMON_MODE, 19, 0, 1, 1, 0.5, 0, "relevant=1 gesamt=1 unverz_fa=1 d_gesamt[30] d_unverz[30]"},
        // The manual common-mode duration enters the total sample also as 0.
        {"manual without duration", COMMON_MODE, 18, 0, 1, 1, 0.0, 0, "relevant=1 gesamt=1 unverz_fa=1 d_gesamt[0]"},
    };
    // The class name alone switches the counting on. The string is kept in a variable because the
    // loop passes its c_str() on.
    const std::string cm = gib_name_freileitung_cm().toStdString();
    for (const Fall& f : faelle) {
        EXPECT_EQ(zaehle(f, cm.c_str()), f.erwartet) << f.name;
        // In another class the fault is still relevant, and effect 2 still counts as automatic
        // clearing, but no outage counter or sample changes.
        EXPECT_EQ(zaehle(f, "Freileitung"), f.auswirkung == 2 ? "relevant=1 aw211=1" : "relevant=1") << f.name;
    }
}

TEST_F(ZaehlungTest, NegativeDurationThrowsAfterTheFirstCounters)
{
    auto* b = new CTestAuswertung(gib_auswertungsschluessel(2, 2), 2);
    CStoerung& st = stoerung();
    // The negative duration is noticed only when the samples are filled. By then the counters have
    // been raised, and they are not taken back, while the samples remain empty.
    ort(st, 2, EINFACH, -1.0);
    EXPECT_THROW(zaehle_stoerung(*b, st), CFehler);
    EXPECT_EQ(zaehler(*b), "relevant=1 ausfall=1 ausfall_vu=1 gesamt=1 aw211=1");
}

TEST_F(ZaehlungTest, FurtherLocationsOfMultipleEarthFaults)
{
    auto* b = new CTestAuswertung(gib_auswertungsschluessel(2, 2), 2);
    CStoerung& st = stoerung();
    st.setze_fehlerart(6);
    // The first location is not a further one, so its 60 minutes do not appear in the result.
    ort(st, 2, SONSTIG_6, 1.0);
    ort(st, 3, MEHRFACH, 1.0);  // a cable: not of the class
    // The only further location with both a duration and kind MEHRFACH; it enters both counters
    // and both samples with 30.
    ort(st, 2, MEHRFACH, 0.5);
    // Counted without a duration: folge becomes 2, but the sample keeps a single value.
    ort(st, 2, SONSTIG_6, 0.0);
    zaehle_weitere_fehlerorte(*b, st);
    EXPECT_EQ(zaehler(*b), "folge=2 folge_m=1 d_folge[30] d_folge_m[30]");
    // Unlike zaehle_stoerung, this routine does not store the fault in the object.
    EXPECT_TRUE(b->fstoerungen.empty());

    // Only relevant faults of kind "40".
    auto* c = new CTestAuswertung(gib_auswertungsschluessel(2, 2), 2);
    // First the wrong fault kind, then the right kind with effect 1, which is not relevant. One
    // object serves both calls, as neither may count anything.
    st.setze_fehlerart(0);
    zaehle_weitere_fehlerorte(*c, st);
    st.setze_fehlerart(6);
    st.setze_auswirkung(1);
    zaehle_weitere_fehlerorte(*c, st);
    EXPECT_EQ(zaehler(*c), "");
}

TEST_F(ZaehlungTest, FurtherLocationRates)
{
    auto* b = new CTestAuswertung(gib_auswertungsschluessel(2, 2), 2);
    b->fanz_folgeorte = 6;
    b->fanz_folgeorte_mehrfach = 3;
    EXPECT_EQ(gib_folgeortrate(*b, 100.0), 0.0);  // no networks
    // The returned handle allows entries 2 and 4 to be changed later; the rates pick up the new
    // values on the next call.
    auto netz = kumuliertes_netz(netz_test::schluessel(2, "1", "1", 2016, 2), {{2, 4.0}, {4, 0.0}});
    EXPECT_EQ(gib_folgeortrate(*b, 100.0), 0.0);  // S4 = 0
    netz->fschutz.setze(4, 2.0);
    // 6 / 4 = 1.5 locations per unit of entry 2, divided by 100 / 2 = 50, gives 0.03. The
    // multiple-outage rate uses 3 instead of 6 and gives 0.015.
    EXPECT_DOUBLE_EQ(gib_folgeortrate(*b, 100.0), 6.0 / 4.0 / (100.0 / 2.0));
    EXPECT_DOUBLE_EQ(gib_mehrfachfolgeortrate(*b, 100.0), 3.0 / 4.0 / (100.0 / 2.0));
    // The second argument is a divisor as well, so 0 gives a rate of 0 instead of infinity.
    EXPECT_EQ(gib_folgeortrate(*b, 0.0), 0.0);
    // Clears the remaining divisor, entry 2, with the same result.
    netz->fschutz.setze(2, 0.0);
    EXPECT_EQ(gib_mehrfachfolgeortrate(*b, 100.0), 0.0);
}

}  // namespace
